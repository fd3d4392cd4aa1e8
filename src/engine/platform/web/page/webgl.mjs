// The renderer's OpenGL ES 3.0 calls on the canvas's WebGL 2 context. The module knows objects by number, as the
// calls do, and hands over arrays as places in its memory.

const FLOAT = 0x1406, HALF_FLOAT = 0x140b, UNSIGNED_INT = 0x1405, UNSIGNED_SHORT = 0x1403, INT = 0x1404;
const INFO_LOG_LENGTH = 0x8b84, SHADER_SOURCE_LENGTH = 0x8b88;
const VENDOR = 0x1f00, RENDERER = 0x1f01, VERSION = 0x1f02, SHADING_LANGUAGE_VERSION = 0x8b8c;

/** Numbers for one kind of object; 0 stands for none. */
class Names {
  #objects = new Map();
  #next = 1;
  add(object) {
    const name = this.#next++;
    this.#objects.set(name, object);
    return name;
  }
  get(name) {
    return name === 0 ? null : (this.#objects.get(name) ?? null);
  }
  nameOf(object) {
    for (const [name, held] of this.#objects) if (held === object) return name;
    return 0;
  }
  remove(name) {
    const object = this.get(name);
    this.#objects.delete(name);
    return object;
  }
}

/** The module's pixels as the typed array that WebGL wants for `type`, with the offset in its elements. */
function pixelSource(memory, type, pointer) {
  const buffer = memory.memory.buffer;
  switch (type) {
    case FLOAT: return [new Float32Array(buffer), pointer >> 2];
    case HALF_FLOAT:
    case UNSIGNED_SHORT: return [new Uint16Array(buffer), pointer >> 1];
    case UNSIGNED_INT: return [new Uint32Array(buffer), pointer >> 2];
    case INT: return [new Int32Array(buffer), pointer >> 2];
    default: return [new Uint8Array(buffer), pointer];
  }
}

/** A number, a flag, a list or an object of WebGL as the integers that the call writes. */
function asIntegers(value, objectName) {
  if (value === null || value === undefined) return [0];
  if (typeof value === 'boolean') return [value ? 1 : 0];
  if (typeof value === 'number') return [value];
  if (ArrayBuffer.isView(value) || Array.isArray(value)) return Array.from(value, Number);
  return [objectName(value)];
}

export function webglImports(gl, memory) {
  const buffers = new Names(), textures = new Names(), framebuffers = new Names(), renderbuffers = new Names();
  const programs = new Names(), shaders = new Names(), locations = new Names();
  const objectName = (object) =>
    [buffers, textures, framebuffers, renderbuffers, programs].reduce((found, names) => found || names.nameOf(object), 0);
  const generate = (names, make) => (count, pointer) => {
    const out = memory.uint32s(pointer, count);
    for (let i = 0; i < count; i++) out[i] = names.add(make());
  };
  const remove = (names, destroy) => (count, pointer) => {
    for (const name of memory.uint32s(pointer, count)) destroy(names.remove(name));
  };
  const debugInfo = gl.getExtension('WEBGL_debug_renderer_info');
  const strings = {
    [VENDOR]: () => gl.getParameter(debugInfo ? debugInfo.UNMASKED_VENDOR_WEBGL : gl.VENDOR),
    [RENDERER]: () => gl.getParameter(debugInfo ? debugInfo.UNMASKED_RENDERER_WEBGL : gl.RENDERER),
    [VERSION]: () => gl.getParameter(gl.VERSION),
    [SHADING_LANGUAGE_VERSION]: () => gl.getParameter(gl.SHADING_LANGUAGE_VERSION),
  };
  const writeLog = (log, room, lengthPointer, pointer) => {
    const bytes = new TextEncoder().encode(log).subarray(0, Math.max(room - 1, 0));
    if (room > 0) {
      memory.bytes(pointer, bytes.length).set(bytes);
      memory.bytes(pointer + bytes.length, 1)[0] = 0;
    }
    if (lengthPointer) memory.int32s(lengthPointer, 1)[0] = bytes.length;
  };
  const parameter = (pname, ask, infoLog, source) => {
    if (pname === INFO_LOG_LENGTH) return (infoLog() || '').length + 1;
    if (pname === SHADER_SOURCE_LENGTH) return (source() || '').length + 1;
    return ask();
  };

  return {
    activeTexture: (unit) => gl.activeTexture(unit),
    attachShader: (program, shader) => gl.attachShader(programs.get(program), shaders.get(shader)),
    bindBuffer: (target, buffer) => gl.bindBuffer(target, buffers.get(buffer)),
    bindBufferBase: (target, index, buffer) => gl.bindBufferBase(target, index, buffers.get(buffer)),
    bindFramebuffer: (target, framebuffer) => gl.bindFramebuffer(target, framebuffers.get(framebuffer)),
    bindRenderbuffer: (target, renderbuffer) => gl.bindRenderbuffer(target, renderbuffers.get(renderbuffer)),
    bindTexture: (target, texture) => gl.bindTexture(target, textures.get(texture)),
    blendColor: (r, g, b, a) => gl.blendColor(r, g, b, a),
    blendFuncSeparate: (sourceRgb, targetRgb, sourceAlpha, targetAlpha) =>
      gl.blendFuncSeparate(sourceRgb, targetRgb, sourceAlpha, targetAlpha),
    blitFramebuffer: (x0, y0, x1, y1, toX0, toY0, toX1, toY1, mask, filter) =>
      gl.blitFramebuffer(x0, y0, x1, y1, toX0, toY0, toX1, toY1, mask, filter),
    bufferData: (target, size, pointer, usage) =>
      pointer ? gl.bufferData(target, memory.bytes(pointer, size), usage) : gl.bufferData(target, size, usage),
    bufferSubData: (target, offset, size, pointer) => gl.bufferSubData(target, offset, memory.bytes(pointer, size)),
    clear: (mask) => gl.clear(mask),
    clearColor: (r, g, b, a) => gl.clearColor(r, g, b, a),
    compileShader: (shader) => gl.compileShader(shaders.get(shader)),
    createProgram: () => programs.add(gl.createProgram()),
    createShader: (type) => shaders.add(gl.createShader(type)),
    cullFace: (face) => gl.cullFace(face),
    deleteBuffers: remove(buffers, (buffer) => gl.deleteBuffer(buffer)),
    deleteFramebuffers: remove(framebuffers, (framebuffer) => gl.deleteFramebuffer(framebuffer)),
    deleteProgram: (program) => gl.deleteProgram(programs.remove(program)),
    deleteRenderbuffers: remove(renderbuffers, (renderbuffer) => gl.deleteRenderbuffer(renderbuffer)),
    deleteShader: (shader) => gl.deleteShader(shaders.remove(shader)),
    deleteTextures: remove(textures, (texture) => gl.deleteTexture(texture)),
    depthFunc: (test) => gl.depthFunc(test),
    depthMask: (on) => gl.depthMask(!!on),
    disable: (capability) => gl.disable(capability),
    disableVertexAttribArray: (index) => gl.disableVertexAttribArray(index),
    drawArrays: (mode, first, count) => gl.drawArrays(mode, first, count),
    drawElementsInstanced: (mode, count, type, offset, instances) =>
      gl.drawElementsInstanced(mode, count, type, offset, instances),
    enable: (capability) => gl.enable(capability),
    enableVertexAttribArray: (index) => gl.enableVertexAttribArray(index),
    flush: () => gl.flush(),
    framebufferRenderbuffer: (target, attachment, renderbufferTarget, renderbuffer) =>
      gl.framebufferRenderbuffer(target, attachment, renderbufferTarget, renderbuffers.get(renderbuffer)),
    framebufferTexture2D: (target, attachment, textureTarget, texture, level) =>
      gl.framebufferTexture2D(target, attachment, textureTarget, textures.get(texture), level),
    frontFace: (mode) => gl.frontFace(mode),
    genBuffers: generate(buffers, () => gl.createBuffer()),
    genFramebuffers: generate(framebuffers, () => gl.createFramebuffer()),
    genRenderbuffers: generate(renderbuffers, () => gl.createRenderbuffer()),
    genTextures: generate(textures, () => gl.createTexture()),
    generateMipmap: (target) => gl.generateMipmap(target),
    getActiveUniformsiv: (program, count, indicesPointer, pname, pointer) => {
      const values = gl.getActiveUniforms(programs.get(program), Array.from(memory.uint32s(indicesPointer, count)), pname);
      memory.int32s(pointer, count).set(values.map(Number));
    },
    getFramebufferAttachmentParameteriv: (target, attachment, pname, pointer) => {
      const value = gl.getFramebufferAttachmentParameter(target, attachment, pname);
      memory.int32s(pointer, 1)[0] = asIntegers(value, objectName)[0];
    },
    getIntegerv: (pname, pointer) => {
      const values = asIntegers(gl.getParameter(pname), objectName);
      memory.int32s(pointer, values.length).set(values);
    },
    getProgramInfoLog: (program, room, lengthPointer, pointer) =>
      writeLog(gl.getProgramInfoLog(programs.get(program)) || '', room, lengthPointer, pointer),
    getProgramiv: (program, pname, pointer) => {
      const object = programs.get(program);
      const value = parameter(pname, () => gl.getProgramParameter(object, pname), () => gl.getProgramInfoLog(object));
      memory.int32s(pointer, 1)[0] = asIntegers(value, objectName)[0];
    },
    getShaderInfoLog: (shader, room, lengthPointer, pointer) =>
      writeLog(gl.getShaderInfoLog(shaders.get(shader)) || '', room, lengthPointer, pointer),
    getShaderiv: (shader, pname, pointer) => {
      const object = shaders.get(shader);
      const value = parameter(pname, () => gl.getShaderParameter(object, pname), () => gl.getShaderInfoLog(object),
        () => gl.getShaderSource(object));
      memory.int32s(pointer, 1)[0] = asIntegers(value, objectName)[0];
    },
    getString: (name, pointer, room) => (strings[name] ? memory.writeText(String(strings[name]()), pointer, room) : -1),
    getUniformIndices: (program, count, namesPointer, pointer) => {
      const names = Array.from(memory.uint32s(namesPointer, count), (text) => memory.text(text));
      memory.uint32s(pointer, count).set(gl.getUniformIndices(programs.get(program), names));
    },
    getUniformLocation: (program, namePointer) => {
      const location = gl.getUniformLocation(programs.get(program), memory.text(namePointer));
      return location === null ? -1 : locations.add(location);
    },
    linkProgram: (program) => gl.linkProgram(programs.get(program)),
    pixelStorei: (pname, value) => gl.pixelStorei(pname, value),
    polygonOffset: (factor, units) => gl.polygonOffset(factor, units),
    readPixels: (x, y, width, height, format, type, pointer) =>
      gl.readPixels(x, y, width, height, format, type, ...pixelSource(memory, type, pointer)),
    renderbufferStorageMultisample: (target, samples, format, width, height) =>
      gl.renderbufferStorageMultisample(target, samples, format, width, height),
    scissor: (x, y, width, height) => gl.scissor(x, y, width, height),
    shaderSource: (shader, count, textsPointer, lengthsPointer) => {
      const texts = memory.uint32s(textsPointer, count);
      const lengths = lengthsPointer ? memory.int32s(lengthsPointer, count) : null;
      let source = '';
      for (let i = 0; i < count; i++) source += memory.text(texts[i], lengths ? lengths[i] : undefined);
      gl.shaderSource(shaders.get(shader), source);
    },
    stencilFunc: (test, reference, mask) => gl.stencilFunc(test, reference, mask),
    stencilOp: (fail, depthFail, pass) => gl.stencilOp(fail, depthFail, pass),
    texImage2D: (target, level, internalFormat, width, height, border, format, type, pointer) =>
      pointer
        ? gl.texImage2D(target, level, internalFormat, width, height, border, format, type,
          ...pixelSource(memory, type, pointer))
        : gl.texImage2D(target, level, internalFormat, width, height, border, format, type, null),
    texParameteri: (target, pname, value) => gl.texParameteri(target, pname, value),
    texStorage2D: (target, levels, format, width, height) => gl.texStorage2D(target, levels, format, width, height),
    texSubImage2D: (target, level, x, y, width, height, format, type, pointer) =>
      gl.texSubImage2D(target, level, x, y, width, height, format, type, ...pixelSource(memory, type, pointer)),
    uniform1f: (location, value) => gl.uniform1f(locations.get(location), value),
    uniform1i: (location, value) => gl.uniform1i(locations.get(location), value),
    uniform3fv: (location, count, pointer) =>
      gl.uniform3fv(locations.get(location), memory.floats(pointer, count * 3)),
    uniform4fv: (location, count, pointer) =>
      gl.uniform4fv(locations.get(location), memory.floats(pointer, count * 4)),
    useProgram: (program) => gl.useProgram(programs.get(program)),
    vertexAttrib4fv: (index, pointer) => gl.vertexAttrib4fv(index, memory.floats(pointer, 4)),
    vertexAttribDivisor: (index, divisor) => gl.vertexAttribDivisor(index, divisor),
    vertexAttribPointer: (index, size, type, normalized, stride, offset) =>
      gl.vertexAttribPointer(index, size, type, !!normalized, stride, offset),
    viewport: (x, y, width, height) => gl.viewport(x, y, width, height),
  };
}
