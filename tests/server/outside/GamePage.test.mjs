// The browser game as a browser gets it from the real server: its page at /play/, compressed, typed and guarded, and
// the calls and the WebSocket of that page.
import assert from "node:assert/strict";
import { mkdirSync, symlinkSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { connect } from "node:net";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { gunzipSync, gzipSync } from "node:zlib";

import { Scope, ServerProcess, temporaryFolder } from "./ServerProcess.mjs";
import { WebSocketClient } from "./WebSocketClient.mjs";

// Large enough that its gzip copy is plainly smaller.
const module = Buffer.concat([Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]), Buffer.alloc(20_000, 7)]);

// The folder that the web build lays out: a page, a module and its gzip copy, a secret beside it and links out.
function makePlayFolder(folder) {
  const play = join(folder, "play");
  mkdirSync(play);
  writeFileSync(join(play, "index.html"), "<!doctype html><title>Tirvast</title>");
  writeFileSync(join(play, "boot.mjs"), "export const booted = true;\n");
  writeFileSync(join(play, "tirvast.wasm"), module);
  writeFileSync(join(play, "tirvast.wasm.gz"), gzipSync(module));
  writeFileSync(join(play, ".notes"), "hidden");
  writeFileSync(join(folder, "secret.txt"), "the operator's own");
  symlinkSync(join(folder, "secret.txt"), join(play, "secret.txt"));
  symlinkSync("/etc", join(play, "etc"));
  return play;
}

// Status, headers and the body's bytes as they came, undecoded.
function fetchRaw(url, { method = "GET", headers = {}, body } = {}) {
  return new Promise((done, failed) => {
    const asked = request(url, { method, headers }, (answer) => {
      const parts = [];
      answer.on("data", (part) => parts.push(part));
      answer.on("end", () => done({ status: answer.statusCode, headers: answer.headers, body: Buffer.concat(parts) }));
    });
    asked.on("error", failed);
    asked.end(body);
  });
}

// The status line of a path sent exactly as written, which a URL would have tidied.
function statusOf(url, path) {
  const { port } = new URL(url);
  return new Promise((done) => {
    const socket = connect({ host: "127.0.0.1", port: Number(port) });
    let text = "";
    socket.on("data", (bytes) => (text += bytes));
    socket.on("close", () => done(text));
    socket.write(`GET ${path} HTTP/1.1\r\nHost: tirvast\r\nConnection: close\r\n\r\n`);
  });
}

describe("the browser game on the server", () => {
  const scope = new Scope();
  let server, own;
  before(async () => {
    const folder = temporaryFolder(scope);
    writeFileSync(join(folder, "settings.yaml"), `play: ${makePlayFolder(folder)}\n`);
    server = await ServerProcess.start(scope, { data: join(folder, "data"), config: join(folder, "settings.yaml") });
    own = server.url;
  });
  after(() => scope.end());

  it("serves the page's files at /play/ with their types, and a page that may compile its module", async () => {
    const types = [
      ["/play/", "text/html; charset=utf-8"],
      ["/play/index.html", "text/html; charset=utf-8"],
      ["/play/boot.mjs", "text/javascript; charset=utf-8"],
      ["/play/tirvast.wasm", "application/wasm"],
    ];
    for (const [path, type] of types) {
      const { status, headers } = await fetchRaw(own + path);
      assert.equal(status, 200, path);
      assert.equal(headers["content-type"], type, path);
      assert.equal(headers["x-content-type-options"], "nosniff", path);
      assert.equal(headers["cache-control"], "no-cache", path);
      assert.match(headers["content-security-policy"], /script-src 'self' 'wasm-unsafe-eval'/, path);
      assert.match(headers["content-security-policy"], /frame-ancestors 'none'/, path);
    }
    const bare = await fetchRaw(own + "/play");
    assert.equal(bare.status, 308);
    assert.equal(bare.headers.location, "/play/");
    // The site's own pages keep their stricter rule.
    assert.doesNotMatch((await fetchRaw(own + "/app-login.html")).headers["content-security-policy"] ?? "", /wasm/);
  });

  it("sends the compressed copy to a browser that takes gzip, and the plain file to one that does not", async () => {
    const packed = await fetchRaw(own + "/play/tirvast.wasm", { headers: { "accept-encoding": "gzip, deflate, br" } });
    assert.equal(packed.headers["content-encoding"], "gzip");
    assert.equal(packed.headers.vary, "Accept-Encoding");
    assert.ok(packed.body.length < module.length / 10, `${packed.body.length} bytes`);
    assert.deepEqual(gunzipSync(packed.body), module);

    for (const encoding of [undefined, "identity", "gzip;q=0, br"]) {
      const headers = encoding ? { "accept-encoding": encoding } : {};
      const plain = await fetchRaw(own + "/play/tirvast.wasm", { headers });
      assert.equal(plain.headers["content-encoding"], undefined, encoding);
      assert.deepEqual(plain.body, module, encoding);
    }
    // A file with no copy goes as it is.
    const page = await fetchRaw(own + "/play/boot.mjs", { headers: { "accept-encoding": "gzip" } });
    assert.equal(page.headers["content-encoding"], undefined);
    assert.equal(page.body.toString(), "export const booted = true;\n");
  });

  it("answers a cache that still holds the file with no body", async () => {
    const gzip = { "accept-encoding": "gzip" };
    const first = await fetchRaw(own + "/play/tirvast.wasm", { headers: gzip });
    const plain = await fetchRaw(own + "/play/tirvast.wasm");
    assert.notEqual(first.headers.etag, plain.headers.etag);
    const held = { ...gzip, "if-none-match": first.headers.etag };
    const again = await fetchRaw(own + "/play/tirvast.wasm", { headers: held });
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
    const other = await fetchRaw(own + "/play/tirvast.wasm", { headers: { "if-none-match": first.headers.etag } });
    assert.equal(other.status, 200);
  });

  it("serves nothing outside its folder, nor hidden in it", async () => {
    const paths = [
      "/play/../data/tirvast.db",
      "/play/%2e%2e/secret.txt",
      "/play/..%2fsecret.txt",
      "/play/secret.txt",
      "/play/etc/passwd",
      "/play/.notes",
      "/play//etc/passwd",
      "/playground",
    ];
    for (const path of paths) {
      const answer = await statusOf(server.url, path);
      assert.match(answer, /^HTTP\/1\.1 40[04] /, path);
      assert.doesNotMatch(answer, /operator's own|root:|hidden/, path);
    }
  });

  it("takes calls from its own page and from programs, and refuses another site's", async () => {
    const anonymous = (headers) =>
      fetchRaw(own + "/v1/auth/anonymous", {
        method: "POST",
        headers: { "content-type": "application/json", ...headers },
        body: "{}",
      });
    assert.equal((await anonymous({})).status, 200);
    assert.equal((await anonymous({ origin: own })).status, 200);
    for (const origin of ["https://evil.example", own.replace("http:", "https:"), "null", `${own}.evil.example`]) {
      const refused = await anonymous({ origin });
      assert.equal(refused.status, 403, origin);
      assert.equal(JSON.parse(refused.body).code, "other site", origin);
    }
  });

  it("opens the page's WebSocket with the token as its protocol, and names that protocol in its answer", async (t) => {
    const mali = await server.guest();
    const live = await WebSocketClient.open(server.url, "/v1/live", mali.token, { asPage: true, origin: own });
    t.after(() => live.close());
    assert.match(live.head, new RegExp(`^Sec-WebSocket-Protocol: bearer\\.${mali.token}\\r?$`, "mi"));
    assert.equal(await live.ping("from the page"), "from the page");

    const evil = "https://evil.example";
    const stranger = WebSocketClient.open(server.url, "/v1/live", mali.token, { asPage: true, origin: evil });
    await assert.rejects(stranger, /no WebSocket: HTTP\/1\.1 403/);
    const unknown = WebSocketClient.open(server.url, "/v1/live", "0".repeat(64), { asPage: true, origin: own });
    await assert.rejects(unknown, /no WebSocket: HTTP\/1\.1 401/);
    assert.ok(!server.output.includes(mali.token), server.output);
  });
});

describe("the browser game behind a proxy that ends TLS", () => {
  const scope = new Scope();
  let server;
  before(async () => {
    const folder = temporaryFolder(scope);
    writeFileSync(join(folder, "settings.yaml"), `behindProxy: true\nplay: ${makePlayFolder(folder)}\n`);
    server = await ServerProcess.start(scope, { data: join(folder, "data"), config: join(folder, "settings.yaml") });
  });
  after(() => scope.end());

  it("takes calls from the page at the address that the proxy names, and from no other", async () => {
    const cases = [
      [{ origin: "https://game.example", "x-forwarded-host": "game.example" }, 200],
      [{ origin: "https://game.example", "x-forwarded-host": "evil.example, game.example" }, 200],
      [{ origin: "https://game.example" }, 403],
      [{ origin: "https://evil.example", "x-forwarded-host": "game.example" }, 403],
      [{ origin: "https://game.example", "x-forwarded-host": "game.example, evil.example" }, 403],
    ];
    for (const [headers, status] of cases) {
      const answer = await fetchRaw(server.url + "/v1/auth/anonymous", {
        method: "POST",
        headers: { "content-type": "application/json", "x-forwarded-for": "198.51.100.7", ...headers },
        body: "{}",
      });
      assert.equal(answer.status, status, JSON.stringify(headers));
    }
  });
});
