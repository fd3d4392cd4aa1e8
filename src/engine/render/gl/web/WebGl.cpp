// The OpenGL ES 3.0 calls of the renderer, for the web build: each goes to the page's WebGL 2 context, which takes
// the names of objects and the module's memory in place of its own objects and arrays.
#include <map>
#include <string>

#include <GLES3/gl3.h>

#include "base/web/PageImport.h"
#include "base/web/PageText.h"

namespace webgl {

// These declarations have no body here: the page supplies each function under the two quoted
// names, so renaming one or changing its parameters has to be done on both sides.
PAGE_IMPORT("webgl", "activeTexture") void ActiveTexture(GLenum texture);
PAGE_IMPORT("webgl", "attachShader") void AttachShader(GLuint program, GLuint shader);
PAGE_IMPORT("webgl", "bindBuffer") void BindBuffer(GLenum target, GLuint buffer);
PAGE_IMPORT("webgl", "bindBufferBase") void BindBufferBase(GLenum target, GLuint index, GLuint buffer);
PAGE_IMPORT("webgl", "bindFramebuffer") void BindFramebuffer(GLenum target, GLuint framebuffer);
PAGE_IMPORT("webgl", "bindRenderbuffer") void BindRenderbuffer(GLenum target, GLuint renderbuffer);
PAGE_IMPORT("webgl", "bindTexture") void BindTexture(GLenum target, GLuint texture);
PAGE_IMPORT("webgl", "blendColor") void BlendColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
PAGE_IMPORT("webgl", "blendFuncSeparate")
void BlendFuncSeparate(GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha);
PAGE_IMPORT("webgl", "blitFramebuffer")
void BlitFramebuffer(GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1,
                     GLint dstY1, GLbitfield mask, GLenum filter);
PAGE_IMPORT("webgl", "bufferData") void BufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage);
PAGE_IMPORT("webgl", "bufferSubData")
void BufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data);
PAGE_IMPORT("webgl", "clear") void Clear(GLbitfield mask);
PAGE_IMPORT("webgl", "clearColor") void ClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
PAGE_IMPORT("webgl", "compileShader") void CompileShader(GLuint shader);
// WebGL creates objects where OpenGL ES returns numbers, so what comes back here is a number that
// stands for the page's object in later calls.
PAGE_IMPORT("webgl", "createProgram") GLuint CreateProgram();
PAGE_IMPORT("webgl", "createShader") GLuint CreateShader(GLenum type);
PAGE_IMPORT("webgl", "cullFace") void CullFace(GLenum mode);
PAGE_IMPORT("webgl", "deleteBuffers") void DeleteBuffers(GLsizei n, const GLuint* buffers);
PAGE_IMPORT("webgl", "deleteFramebuffers") void DeleteFramebuffers(GLsizei n, const GLuint* framebuffers);
PAGE_IMPORT("webgl", "deleteProgram") void DeleteProgram(GLuint program);
PAGE_IMPORT("webgl", "deleteRenderbuffers") void DeleteRenderbuffers(GLsizei n, const GLuint* renderbuffers);
PAGE_IMPORT("webgl", "deleteShader") void DeleteShader(GLuint shader);
PAGE_IMPORT("webgl", "deleteTextures") void DeleteTextures(GLsizei n, const GLuint* textures);
PAGE_IMPORT("webgl", "depthFunc") void DepthFunc(GLenum func);
PAGE_IMPORT("webgl", "depthMask") void DepthMask(GLboolean flag);
PAGE_IMPORT("webgl", "disable") void Disable(GLenum cap);
PAGE_IMPORT("webgl", "disableVertexAttribArray") void DisableVertexAttribArray(GLuint index);
PAGE_IMPORT("webgl", "drawArrays") void DrawArrays(GLenum mode, GLint first, GLsizei count);
PAGE_IMPORT("webgl", "drawElementsInstanced")
void DrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instancecount);
PAGE_IMPORT("webgl", "enable") void Enable(GLenum cap);
PAGE_IMPORT("webgl", "enableVertexAttribArray") void EnableVertexAttribArray(GLuint index);
PAGE_IMPORT("webgl", "flush") void Flush();
PAGE_IMPORT("webgl", "framebufferRenderbuffer")
void FramebufferRenderbuffer(GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer);
PAGE_IMPORT("webgl", "framebufferTexture2D")
void FramebufferTexture2D(GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level);
PAGE_IMPORT("webgl", "frontFace") void FrontFace(GLenum mode);
// The names travel through memory: the caller provides room for `n` of them, and the page writes
// them there.
PAGE_IMPORT("webgl", "genBuffers") void GenBuffers(GLsizei n, GLuint* buffers);
PAGE_IMPORT("webgl", "genFramebuffers") void GenFramebuffers(GLsizei n, GLuint* framebuffers);
PAGE_IMPORT("webgl", "genRenderbuffers") void GenRenderbuffers(GLsizei n, GLuint* renderbuffers);
PAGE_IMPORT("webgl", "genTextures") void GenTextures(GLsizei n, GLuint* textures);
PAGE_IMPORT("webgl", "generateMipmap") void GenerateMipmap(GLenum target);
PAGE_IMPORT("webgl", "getActiveUniformsiv")
void GetActiveUniformsiv(GLuint program, GLsizei uniformCount, const GLuint* uniformIndices, GLenum pname,
                         GLint* params);
PAGE_IMPORT("webgl", "getFramebufferAttachmentParameteriv")
void GetFramebufferAttachmentParameteriv(GLenum target, GLenum attachment, GLenum pname, GLint* params);
PAGE_IMPORT("webgl", "getIntegerv") void GetIntegerv(GLenum pname, GLint* data);
PAGE_IMPORT("webgl", "getProgramInfoLog")
void GetProgramInfoLog(GLuint program, GLsizei bufSize, GLsizei* length, GLchar* infoLog);
PAGE_IMPORT("webgl", "getProgramiv") void GetProgramiv(GLuint program, GLenum pname, GLint* params);
PAGE_IMPORT("webgl", "getShaderInfoLog")
void GetShaderInfoLog(GLuint shader, GLsizei bufSize, GLsizei* length, GLchar* infoLog);
PAGE_IMPORT("webgl", "getShaderiv") void GetShaderiv(GLuint shader, GLenum pname, GLint* params);
// The names are an array of pointers to zero-terminated strings, so the page has to follow two
// levels of addresses.
PAGE_IMPORT("webgl", "getUniformIndices")
void GetUniformIndices(GLuint program, GLsizei uniformCount, const GLchar* const* uniformNames, GLuint* uniformIndices);
PAGE_IMPORT("webgl", "getUniformLocation") GLint GetUniformLocation(GLuint program, const GLchar* name);
PAGE_IMPORT("webgl", "linkProgram") void LinkProgram(GLuint program);
PAGE_IMPORT("webgl", "pixelStorei") void PixelStorei(GLenum pname, GLint param);
PAGE_IMPORT("webgl", "polygonOffset") void PolygonOffset(GLfloat factor, GLfloat units);
PAGE_IMPORT("webgl", "readPixels")
void ReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels);
PAGE_IMPORT("webgl", "renderbufferStorageMultisample")
void RenderbufferStorageMultisample(GLenum target, GLsizei samples, GLenum internalformat, GLsizei width,
                                    GLsizei height);
PAGE_IMPORT("webgl", "scissor") void Scissor(GLint x, GLint y, GLsizei width, GLsizei height);
PAGE_IMPORT("webgl", "shaderSource")
void ShaderSource(GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length);
PAGE_IMPORT("webgl", "stencilFunc") void StencilFunc(GLenum func, GLint ref, GLuint mask);
PAGE_IMPORT("webgl", "stencilOp") void StencilOp(GLenum fail, GLenum zfail, GLenum zpass);
PAGE_IMPORT("webgl", "texImage2D")
void TexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border,
                GLenum format, GLenum type, const void* pixels);
PAGE_IMPORT("webgl", "texParameteri") void TexParameteri(GLenum target, GLenum pname, GLint param);
PAGE_IMPORT("webgl", "texStorage2D")
void TexStorage2D(GLenum target, GLsizei levels, GLenum internalformat, GLsizei width, GLsizei height);
PAGE_IMPORT("webgl", "texSubImage2D")
void TexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height,
                   GLenum format, GLenum type, const void* pixels);
PAGE_IMPORT("webgl", "uniform1f") void Uniform1f(GLint location, GLfloat v0);
PAGE_IMPORT("webgl", "uniform1i") void Uniform1i(GLint location, GLint v0);
PAGE_IMPORT("webgl", "uniform3fv") void Uniform3fv(GLint location, GLsizei count, const GLfloat* value);
PAGE_IMPORT("webgl", "uniform4fv") void Uniform4fv(GLint location, GLsizei count, const GLfloat* value);
PAGE_IMPORT("webgl", "useProgram") void UseProgram(GLuint program);
PAGE_IMPORT("webgl", "vertexAttrib4fv") void VertexAttrib4fv(GLuint index, const GLfloat* v);
PAGE_IMPORT("webgl", "vertexAttribDivisor") void VertexAttribDivisor(GLuint index, GLuint divisor);
PAGE_IMPORT("webgl", "vertexAttribPointer")
void VertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                         const void* pointer);
PAGE_IMPORT("webgl", "viewport") void Viewport(GLint x, GLint y, GLsizei width, GLsizei height);
// This signature differs from `glGetString`: the text is written into room that the caller
// provides, since a string of the page has no address in the module's memory.
PAGE_IMPORT("webgl", "getString") int GetString(GLenum name, char* text, int room);

}  // namespace webgl

extern "C" {

// The definitions carry the names and C linkage that the GLES header declares, so the renderer
// calls them as it would a native driver.
void glActiveTexture(GLenum texture) {
    webgl::ActiveTexture(texture);
}

void glAttachShader(GLuint program, GLuint shader) {
    webgl::AttachShader(program, shader);
}

// OpenGL ES unbinds with the name 0, where WebGL's own call takes null.
void glBindBuffer(GLenum target, GLuint buffer) {
    webgl::BindBuffer(target, buffer);
}

// Binds the buffer to the numbered slot and to the general target as well, so a later
// `glBufferData` on that target reaches this buffer.
void glBindBufferBase(GLenum target, GLuint index, GLuint buffer) {
    webgl::BindBufferBase(target, index, buffer);
}

// The name 0 stands for the default framebuffer, which on a page is the canvas.
void glBindFramebuffer(GLenum target, GLuint framebuffer) {
    webgl::BindFramebuffer(target, framebuffer);
}

void glBindRenderbuffer(GLenum target, GLuint renderbuffer) {
    webgl::BindRenderbuffer(target, renderbuffer);
}

// Applies to the unit last chosen with `glActiveTexture`, so the order of the two calls matters.
void glBindTexture(GLenum target, GLuint texture) {
    webgl::BindTexture(target, texture);
}

// The constant is read only by factors such as `GL_CONSTANT_ALPHA`, which `Painter::SetBlending`
// uses for radiant materials.
void glBlendColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    webgl::BlendColor(red, green, blue, alpha);
}

// WebGL refuses a constant colour and a constant alpha factor together in the RGB pair.
// `Painter::SetBlending` uses constant alpha for the source alpha alone.
void glBlendFuncSeparate(GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha) {
    webgl::BlendFuncSeparate(sfactorRGB, dfactorRGB, sfactorAlpha, dfactorAlpha);
}

// Copies from the framebuffer bound for reading to the one bound for drawing. When the source is
// multisampled, both rectangles must be the same.
void glBlitFramebuffer(GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1,
                       GLint dstY1, GLbitfield mask, GLenum filter) {
    webgl::BlitFramebuffer(srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask, filter);
}

// Null `data` reserves storage without filling it, as `StreamBuffer::Fill` does when it grows.
void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    webgl::BufferData(target, size, data, usage);
}

// Cannot enlarge a buffer: `offset` plus `size` must lie within the storage that `glBufferData`
// reserved.
void glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data) {
    webgl::BufferSubData(target, offset, size, data);
}

// Clearing obeys the scissor box and the write masks, so depth stays as it was while `glDepthMask`
// is off.
void glClear(GLbitfield mask) {
    webgl::Clear(mask);
}

void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    webgl::ClearColor(red, green, blue, alpha);
}

// Failure is not reported here; it shows only when `GL_COMPILE_STATUS` is asked for.
void glCompileShader(GLuint shader) {
    webgl::CompileShader(shader);
}

// 0 is never the name of a program, and means that none could be created.
GLuint glCreateProgram() {
    return webgl::CreateProgram();
}

GLuint glCreateShader(GLenum type) {
    return webgl::CreateShader(type);
}

// Has no effect until `GL_CULL_FACE` is enabled.
void glCullFace(GLenum mode) {
    webgl::CullFace(mode);
}

// Reads `n` names from memory. GL passes over zeros and unknown names in silence.
void glDeleteBuffers(GLsizei n, const GLuint* buffers) {
    webgl::DeleteBuffers(n, buffers);
}

void glDeleteFramebuffers(GLsizei n, const GLuint* framebuffers) {
    webgl::DeleteFramebuffers(n, framebuffers);
}

// A program in use is deleted only once another takes its place.
void glDeleteProgram(GLuint program) {
    webgl::DeleteProgram(program);
}

void glDeleteRenderbuffers(GLsizei n, const GLuint* renderbuffers) {
    webgl::DeleteRenderbuffers(n, renderbuffers);
}

// A shader that is still attached lives on until its program lets go of it, which
// `Program::Attach` relies on.
void glDeleteShader(GLuint shader) {
    webgl::DeleteShader(shader);
}

void glDeleteTextures(GLsizei n, const GLuint* textures) {
    webgl::DeleteTextures(n, textures);
}

void glDepthFunc(GLenum func) {
    webgl::DepthFunc(func);
}

void glDepthMask(GLboolean flag) {
    webgl::DepthMask(flag);
}

void glDisable(GLenum cap) {
    webgl::Disable(cap);
}

void glDisableVertexAttribArray(GLuint index) {
    webgl::DisableVertexAttribArray(index);
}

// `Painter::DrawWholePicture` asks for three vertices this way and sends no geometry for them.
void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    webgl::DrawArrays(mode, first, count);
}

// `indices` is a byte offset into the bound element buffer, not an address, as WebGL draws from
// buffers alone. Starting at index 6 with 32-bit indices means offset 24.
void glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instancecount) {
    webgl::DrawElementsInstanced(mode, count, type, indices, instancecount);
}

void glEnable(GLenum cap) {
    webgl::Enable(cap);
}

void glEnableVertexAttribArray(GLuint index) {
    webgl::EnableVertexAttribArray(index);
}

// Starts the queued work without waiting for it to finish.
void glFlush() {
    webgl::Flush();
}

void glFramebufferRenderbuffer(GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer) {
    webgl::FramebufferRenderbuffer(target, attachment, renderbuffertarget, renderbuffer);
}

void glFramebufferTexture2D(GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level) {
    webgl::FramebufferTexture2D(target, attachment, textarget, texture, level);
}

// Counter-clockwise is the default; `Painter::SetCulling` sets the direction anew each time.
void glFrontFace(GLenum mode) {
    webgl::FrontFace(mode);
}

void glGenBuffers(GLsizei n, GLuint* buffers) {
    webgl::GenBuffers(n, buffers);
}

void glGenFramebuffers(GLsizei n, GLuint* framebuffers) {
    webgl::GenFramebuffers(n, framebuffers);
}

void glGenRenderbuffers(GLsizei n, GLuint* renderbuffers) {
    webgl::GenRenderbuffers(n, renderbuffers);
}

void glGenTextures(GLsizei n, GLuint* textures) {
    webgl::GenTextures(n, textures);
}

// Works on the texture bound to `target` on the active unit, from its base level, so that level
// has to be filled first.
void glGenerateMipmap(GLenum target) {
    webgl::GenerateMipmap(target);
}

// Writes one value for each index. `IsScalar` in Program.cpp passes a single index and so needs
// room for one.
void glGetActiveUniformsiv(GLuint program, GLsizei uniformCount, const GLuint* uniformIndices, GLenum pname,
                           GLint* params) {
    webgl::GetActiveUniformsiv(program, uniformCount, uniformIndices, pname, params);
}

void glGetFramebufferAttachmentParameteriv(GLenum target, GLenum attachment, GLenum pname, GLint* params) {
    webgl::GetFramebufferAttachmentParameteriv(target, attachment, pname, params);
}

// Some parameters have several values, such as the four of `GL_VIEWPORT`, and `data` needs room
// for all of them.
void glGetIntegerv(GLenum pname, GLint* data) {
    webgl::GetIntegerv(pname, data);
}

// `bufSize` includes the closing zero, and `length` may be null, which is how the renderer calls
// it.
void glGetProgramInfoLog(GLuint program, GLsizei bufSize, GLsizei* length, GLchar* infoLog) {
    webgl::GetProgramInfoLog(program, bufSize, length, infoLog);
}

void glGetProgramiv(GLuint program, GLenum pname, GLint* params) {
    webgl::GetProgramiv(program, pname, params);
}

void glGetShaderInfoLog(GLuint shader, GLsizei bufSize, GLsizei* length, GLchar* infoLog) {
    webgl::GetShaderInfoLog(shader, bufSize, length, infoLog);
}

// WebGL answers a status with a boolean, while callers here expect an integer to test.
void glGetShaderiv(GLuint shader, GLenum pname, GLint* params) {
    webgl::GetShaderiv(shader, pname, params);
}

// A name that is not an active uniform yields `GL_INVALID_INDEX` rather than an error.
void glGetUniformIndices(GLuint program, GLsizei uniformCount, const GLchar* const* uniformNames,
                         GLuint* uniformIndices) {
    webgl::GetUniformIndices(program, uniformCount, uniformNames, uniformIndices);
}

// WebGL gives an object or null, OpenGL ES a number or -1. `Program::FindUniforms` leaves out
// properties with a negative location, so a missing uniform must come back as -1. A location is
// valid only for the program it was asked of.
GLint glGetUniformLocation(GLuint program, const GLchar* name) {
    return webgl::GetUniformLocation(program, name);
}

// Linking resets the uniforms to zero and may change their locations, so both have to be set up
// after it.
void glLinkProgram(GLuint program) {
    webgl::LinkProgram(program);
}

// Stays in force for later uploads or reads. The Painter sets the unpack alignment to 1 once for
// all textures.
void glPixelStorei(GLenum pname, GLint param) {
    webgl::PixelStorei(pname, param);
}

// Counts only while `GL_POLYGON_OFFSET_FILL` is enabled.
void glPolygonOffset(GLfloat factor, GLfloat units) {
    webgl::PolygonOffset(factor, units);
}

// Rows are padded to the pack alignment, 4 by default: five RGB texels of 15 bytes take 16, except
// in the last row. `pixels` needs room for that.
void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels) {
    webgl::ReadPixels(x, y, width, height, format, type, pixels);
}

void glRenderbufferStorageMultisample(GLenum target, GLsizei samples, GLenum internalformat, GLsizei width,
                                      GLsizei height) {
    webgl::RenderbufferStorageMultisample(target, samples, internalformat, width, height);
}

// Counted in pixels from the lower left corner, and applied only while `GL_SCISSOR_TEST` is
// enabled.
void glScissor(GLint x, GLint y, GLsizei width, GLsizei height) {
    webgl::Scissor(x, y, width, height);
}

// Null `length` means that each string ends with a zero, which is how `Program::Attach` passes its
// one string. Several strings count as one text, and WebGL's own call takes just one.
void glShaderSource(GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length) {
    webgl::ShaderSource(shader, count, string, length);
}

// The mask applies to both sides of the comparison: with mask 15, a reference of 19 is compared as
// 3.
void glStencilFunc(GLenum func, GLint ref, GLuint mask) {
    webgl::StencilFunc(func, ref, mask);
}

void glStencilOp(GLenum fail, GLenum zfail, GLenum zpass) {
    webgl::StencilOp(fail, zfail, zpass);
}

// Null `pixels` reserves the level without filling it, and `border` must be 0.
void glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels) {
    webgl::TexImage2D(target, level, internalformat, width, height, border, format, type, pixels);
}

void glTexParameteri(GLenum target, GLenum pname, GLint param) {
    webgl::TexParameteri(target, pname, param);
}

// Fixes size, format and number of levels for good. Afterwards the texels can be filled with
// `glTexSubImage2D`, but `glTexImage2D` fails on that texture.
void glTexStorage2D(GLenum target, GLsizei levels, GLenum internalformat, GLsizei width, GLsizei height) {
    webgl::TexStorage2D(target, levels, internalformat, width, height);
}

void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height,
                     GLenum format, GLenum type, const void* pixels) {
    webgl::TexSubImage2D(target, level, xoffset, yoffset, width, height, format, type, pixels);
}

// Like the other uniform calls, writes to the program in use and ignores location -1.
void glUniform1f(GLint location, GLfloat v0) {
    webgl::Uniform1f(location, v0);
}

// Samplers are set with this call too, and the value is the number of the texture unit, not the
// name of a texture.
void glUniform1i(GLint location, GLint v0) {
    webgl::Uniform1i(location, v0);
}

// `count` is in vectors, not floats, so a count of 1 reads three floats.
void glUniform3fv(GLint location, GLsizei count, const GLfloat* value) {
    webgl::Uniform3fv(location, count, value);
}

// Four vectors, as `Program::SetLamps` sends at the least, are sixteen floats read from `value`.
void glUniform4fv(GLint location, GLsizei count, const GLfloat* value) {
    webgl::Uniform4fv(location, count, value);
}

void glUseProgram(GLuint program) {
    webgl::UseProgram(program);
}

// This value is used for every vertex while the attribute's array is disabled; an enabled array
// takes precedence.
void glVertexAttrib4fv(GLuint index, const GLfloat* v) {
    webgl::VertexAttrib4fv(index, v);
}

// 0 advances the attribute with each vertex, 1 with each instance. The setting stays with the
// index, so it has to go back to 0 before per-vertex data uses that index.
void glVertexAttribDivisor(GLuint index, GLuint divisor) {
    webgl::VertexAttribDivisor(index, divisor);
}

// Remembers the buffer bound to `GL_ARRAY_BUFFER` at this moment, with `pointer` as a byte offset
// into it. Binding another buffer later does not change the attribute.
void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                           const void* pointer) {
    webgl::VertexAttribPointer(index, size, type, normalized, stride, pointer);
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    webgl::Viewport(x, y, width, height);
}

/// The page's answer, kept for as long as the module runs as the call promises.
const GLubyte* glGetString(GLenum name) {
    // Entries of a map do not move when others are added, so pointers returned earlier stay valid.
    // Nothing may erase or change an entry.
    static std::map<GLenum, std::string> answers;
    const auto known = answers.find(name);
    if (known != answers.end()) return reinterpret_cast<const GLubyte*>(known->second.c_str());
    auto text = base::ReadPageText([name](char* into, int room) { return webgl::GetString(name, into, room); });
    // A missing answer is not stored, so the next call asks the page again.
    if (!text) return nullptr;
    // The pointer is taken from the string inside the map, because `text` has been moved from and
    // ends with this call.
    return reinterpret_cast<const GLubyte*>(answers.emplace(name, std::move(*text)).first->second.c_str());
}

}  // extern "C"
