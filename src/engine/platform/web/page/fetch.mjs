// The game's HTTP requests through the page's fetch. The answer's bytes wait here until the module takes them.
const Failure = { None: 0, Unreachable: 1, TimedOut: 2, TooLarge: 3, Cancelled: 4, NotWebAddress: 5 };

export class PageFetch {
  #requests = new Map();
  #next = 1;

  /** `exports` are the module's, which hear how each request goes. */
  constructor(exports) {
    this.exports = () => exports();
  }

  imports(memory) {
    return {
      start: (url, urlBytes, body, bodyBytes, hasBody, token, tokenBytes, timeout, mostBytes) =>
        this.#start(memory.text(url, urlBytes), hasBody ? memory.bytes(body, bodyBytes).slice() : null,
          memory.text(token, tokenBytes), timeout, mostBytes),
      cancel: (id) => this.#requests.get(id)?.controller.abort(Failure.Cancelled),
      take: (id, pointer) => {
        const request = this.#requests.get(id);
        this.#requests.delete(id);
        if (request?.body) memory.bytes(pointer, request.body.length).set(request.body);
      },
    };
  }

  #start(url, body, token, timeout, mostBytes) {
    const id = this.#next++;
    const controller = new AbortController();
    this.#requests.set(id, { controller, body: null });
    const timer = timeout > 0 ? setTimeout(() => controller.abort(Failure.TimedOut), timeout) : null;
    this.#run(id, url, body, token, mostBytes, controller)
      .then(({ status, bytes }) => this.#end(id, status, bytes, Failure.None))
      .catch((failure) => this.#end(id, 0, null, typeof failure === 'number' ? failure : Failure.Unreachable))
      .finally(() => timer && clearTimeout(timer));
    return id;
  }

  async #run(id, url, body, token, mostBytes, controller) {
    if (!/^https?:\/\//i.test(url)) throw Failure.NotWebAddress;
    const headers = {};
    if (token) headers.Authorization = `Bearer ${token}`;
    if (body) headers['Content-Type'] = 'application/json';
    const reason = () => (typeof controller.signal.reason === 'number' ? controller.signal.reason : Failure.Unreachable);
    let response;
    try {
      response = await fetch(url, { method: body ? 'POST' : 'GET', headers, body, signal: controller.signal });
    } catch {
      throw reason();
    }
    const expected = Number(response.headers.get('Content-Length') ?? 0);
    if (expected > mostBytes) throw Failure.TooLarge;
    const parts = [];
    let received = 0;
    try {
      for (const reader = response.body.getReader(); ;) {
        const { done, value } = await reader.read();
        if (done) break;
        received += value.length;
        if (received > mostBytes) {
          controller.abort(Failure.TooLarge);
          throw Failure.TooLarge;
        }
        parts.push(value);
        this.exports().tirvast_fetch_progress(id, received, expected);
      }
    } catch (failure) {
      throw typeof failure === 'number' ? failure : reason();
    }
    const bytes = new Uint8Array(received);
    parts.reduce((at, part) => (bytes.set(part, at), at + part.length), 0);
    return { status: response.status, bytes };
  }

  #end(id, status, bytes, failure) {
    const request = this.#requests.get(id);
    if (!request) return;
    request.body = bytes;
    this.exports().tirvast_fetch_done(id, status, bytes ? bytes.length : 0, failure);
    this.#requests.delete(id);
  }
}
