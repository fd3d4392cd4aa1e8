// Just enough of a WebSocket client to open the live connection and ask it for a pong.
import { createHash, randomBytes } from "node:crypto";
import { connect } from "node:net";

const Handshake = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
const Opcodes = { close: 0x8, ping: 0x9, pong: 0xa };

export class WebSocketClient {
  // Opens `path` with the player's token, or throws what the server answered instead. A page's socket offers the
  // token as its `protocol` and names its page's `origin`; its answer's head stays in `head`.
  static open(url, path, token, { asPage = false, origin } = {}) {
    const { hostname, port } = new URL(url);
    const key = randomBytes(16).toString("base64");
    const socket = connect({ host: hostname, port: Number(port) });
    return new Promise((opened, failed) => {
      let received = Buffer.alloc(0);
      const read = (bytes) => {
        received = Buffer.concat([received, bytes]);
        const end = received.indexOf("\r\n\r\n");
        if (end < 0) return;
        socket.off("data", read);
        const head = received.subarray(0, end).toString();
        const accept = createHash("sha1").update(key + Handshake).digest("base64");
        if (!head.startsWith("HTTP/1.1 101") || !head.includes(`Sec-WebSocket-Accept: ${accept}`)) {
          socket.destroy();
          return failed(new Error(`no WebSocket: ${head.split("\r\n")[0]}`));
        }
        opened(Object.assign(new WebSocketClient(socket, received.subarray(end + 4)), { head }));
      };
      socket.on("data", read);
      socket.on("error", failed);
      socket.on("connect", () =>
        socket.write(
          `GET ${path} HTTP/1.1\r\nHost: ${hostname}:${port}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n` +
            `Sec-WebSocket-Key: ${key}\r\nSec-WebSocket-Version: 13\r\n` +
            (asPage ? `Sec-WebSocket-Protocol: tirvast, bearer.${token}\r\n` : `Authorization: Bearer ${token}\r\n`) +
            (origin ? `Origin: ${origin}\r\n` : "") +
            "\r\n",
        ),
      );
    });
  }

  constructor(socket, early) {
    this.socket = socket;
    this.buffer = early;
    this.waiting = [];
    this.closed = new Promise((done) => socket.on("close", done));
    socket.on("data", (bytes) => {
      this.buffer = Buffer.concat([this.buffer, bytes]);
      this.#takeFrames();
    });
  }

  // The payload of the next pong, which must answer this ping.
  async ping(payload) {
    this.#write(Opcodes.ping, Buffer.from(payload));
    for (;;) {
      const frame = await new Promise((take) => this.waiting.push(take));
      if (frame.opcode === Opcodes.pong) return frame.payload.toString();
      if (frame.opcode === Opcodes.close) throw new Error("closed instead of a pong");
    }
  }

  close() {
    this.socket.destroy();
  }

  // A client's frames are masked; this one's are short, so a 7-bit length does.
  #write(opcode, payload) {
    const mask = randomBytes(4);
    const masked = payload.map((byte, i) => byte ^ mask[i % 4]);
    this.socket.write(Buffer.concat([Buffer.from([0x80 | opcode, 0x80 | payload.length]), mask, masked]));
  }

  // The server's frames come unmasked, with a length of 7, 16 or 64 bits.
  #takeFrames() {
    while (this.buffer.length >= 2) {
      const short = this.buffer[1] & 0x7f;
      const header = short === 126 ? 4 : short === 127 ? 10 : 2;
      if (this.buffer.length < header) return;
      const length =
        short === 126 ? this.buffer.readUInt16BE(2) : short === 127 ? Number(this.buffer.readBigUInt64BE(2)) : short;
      if (this.buffer.length < header + length) return;
      const frame = { opcode: this.buffer[0] & 0x0f, payload: this.buffer.subarray(header, header + length) };
      this.buffer = this.buffer.subarray(header + length);
      this.waiting.shift()?.(frame);
    }
  }
}
