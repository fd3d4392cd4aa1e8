// The game module's memory, as the page's imports read and write it. Views are made anew for each call, since the
// memory's buffer is replaced whenever it grows.
const encoder = new TextEncoder();
const decoder = new TextDecoder();

export class Memory {
  /** Set once the module is instantiated. */
  memory = null;

  bytes(pointer = 0, length) {
    return new Uint8Array(this.memory.buffer, pointer, length);
  }
  view() {
    return new DataView(this.memory.buffer);
  }
  int32s(pointer, count) {
    return new Int32Array(this.memory.buffer, pointer, count);
  }
  uint32s(pointer, count) {
    return new Uint32Array(this.memory.buffer, pointer, count);
  }
  floats(pointer, count) {
    return new Float32Array(this.memory.buffer, pointer, count);
  }

  /** UTF-8 text of a known length, or up to its terminating zero. */
  text(pointer, length) {
    if (length === undefined || length < 0) {
      const all = this.bytes(pointer);
      length = all.indexOf(0);
    }
    return decoder.decode(this.bytes(pointer, length));
  }

  /**
   * Writes as much of `text` as fits in `room` bytes and answers with the length of all of it, so that the module
   * can ask again with more room.
   */
  writeText(text, pointer, room) {
    const encoded = encoder.encode(text);
    if (encoded.length <= room) this.bytes(pointer, encoded.length).set(encoded);
    return encoded.length;
  }
}

/** Splits UTF-8 text into parts of at most `room` bytes, between characters. */
export function splitText(text, room) {
  const parts = [];
  let part = '';
  for (const character of text) {
    if (encoder.encode(part + character).length > room) {
      parts.push(part);
      part = '';
    }
    part += character;
  }
  if (part) parts.push(part);
  return parts;
}

export { encoder, decoder };
