// The live connection through the page's WebSockets. A browser cannot give a WebSocket an Authorization header, so
// the player's token goes as the one protocol that the socket offers, which the server answers with.
export const TokenProtocolPrefix = 'bearer.';

export class PageSockets {
  #sockets = new Map();
  #next = 1;

  constructor(exports) {
    this.exports = () => exports();
  }

  imports(memory) {
    return {
      open: (url, urlBytes, token, tokenBytes) => this.#open(memory.text(url, urlBytes), memory.text(token, tokenBytes)),
      send: (id, pointer, count) => {
        const held = this.#sockets.get(id);
        const bytes = memory.bytes(pointer, count).slice();
        if (held?.socket.readyState === WebSocket.OPEN) held.socket.send(bytes);
        else held?.waiting.push(bytes);
      },
      close: (id) => this.#sockets.get(id)?.socket.close(),
      take: (id, pointer) => {
        const held = this.#sockets.get(id);
        if (held?.message) memory.bytes(pointer, held.message.length).set(held.message);
      },
    };
  }

  #open(url, token) {
    const id = this.#next++;
    let socket;
    try {
      socket = new WebSocket(url, token ? [TokenProtocolPrefix + token] : []);
    } catch {
      queueMicrotask(() => this.exports().tirvast_socket_closed(id, 0));
      return id;
    }
    socket.binaryType = 'arraybuffer';
    const held = { socket, waiting: [], message: null, opened: false };
    this.#sockets.set(id, held);
    socket.onopen = () => {
      held.opened = true;
      for (const bytes of held.waiting.splice(0)) socket.send(bytes);
    };
    socket.onmessage = (event) => {
      held.message = typeof event.data === 'string' ? new TextEncoder().encode(event.data) : new Uint8Array(event.data);
      this.exports().tirvast_socket_received(id, held.message.length);
      held.message = null;
    };
    socket.onclose = () => {
      this.#sockets.delete(id);
      this.exports().tirvast_socket_closed(id, held.opened ? 1 : 0);
    };
    return id;
  }
}
