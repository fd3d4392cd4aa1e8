// The server as a stranger's client sees it: the real program, plain HTTP and WebSocket, and no code of the game.
import assert from "node:assert/strict";
import { mkdirSync, readFileSync, statSync, symlinkSync, writeFileSync } from "node:fs";
import { connect } from "node:net";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";

import { runServer, Scope, ServerProcess, temporaryFolder } from "./ServerProcess.mjs";
import { WebSocketClient } from "./WebSocketClient.mjs";

const Password = "Sprout-4-ever";

// A site folder with a page, a link to it, and links that lead out of the folder.
function makeSite(folder) {
  const site = join(folder, "site");
  mkdirSync(site);
  writeFileSync(join(site, "index.html"), "<p>Tirvast</p>");
  symlinkSync("index.html", join(site, "latest.html"));
  symlinkSync("/etc/passwd", join(site, "passwd"));
  symlinkSync("/etc", join(site, "etc"));
  return site;
}

// Opens `count` bare connections at once, and notes when the server closes each.
function flood(url, count) {
  const { port } = new URL(url);
  const opening = Array.from({ length: count }, () => {
    const socket = connect({ host: "127.0.0.1", port: Number(port) });
    socket.on("error", () => {});
    socket.on("close", () => (socket.closedAt = performance.now()));
    return new Promise((done) => socket.on("connect", () => done(socket)));
  });
  return Promise.all(opening);
}

// The status line of a request on a socket that is already open.
function statusOn(socket, path) {
  return new Promise((done) => {
    let text = "";
    socket.on("data", (bytes) => {
      text += bytes;
      if (text.includes("\r\n")) done(text.slice(0, text.indexOf("\r\n")));
    });
    socket.on("close", () => done(text || "closed"));
    socket.write(`GET ${path} HTTP/1.1\r\nHost: tirvast\r\n\r\n`);
  });
}

const settle = (ms) => new Promise((wake) => setTimeout(wake, ms));

describe("a server that players reach through a proxy", () => {
  const scope = new Scope();
  let server;
  before(async () => {
    const folder = temporaryFolder(scope);
    writeFileSync(join(folder, "settings.yaml"), `behindProxy: true\nsite: ${makeSite(folder)}\n`);
    server = await ServerProcess.start(scope, { data: join(folder, "data"), config: join(folder, "settings.yaml") });
  });
  after(() => scope.end());

  it("lets an honest player play and go live", async (t) => {
    const mali = await server.guest();
    await mali.createCharacter("Mali");
    assert.equal((await mali.send({ t: "prefs", tutorialDone: true })).ok, true);
    assert.equal((await mali.load()).ok, true);
    const live = await WebSocketClient.open(server.url, "/v1/live", mali.token);
    t.after(() => live.close());
    assert.equal(await live.ping("tirvast"), "tirvast");
  });

  it("a position at the edge of a float leaves the player able to go on", async () => {
    for (const lastX of [3.4028234e38, 1e39, -1e300]) {
      const mali = await server.guest();
      await mali.createCharacter("Mali");
      await mali.send({ t: "prefs", hasLastPos: true, lastX, lastY: 0, lastZ: 0, lastYaw: 0 });
      const loaded = await mali.load();
      assert.equal(loaded.ok, true, `after lastX ${lastX}: ${JSON.stringify(loaded)}`);
      assert.ok(Number.isFinite(loaded.state.lastX) && Math.abs(loaded.state.lastX) <= 3.4028234e38);
      assert.equal((await mali.send({ t: "prefs", tutorialDone: true })).ok, true);
    }
  });

  it("a batch id far ahead leaves the player able to go on", async () => {
    const mali = await server.guest();
    await mali.createCharacter("Mali");
    await mali.call("events", { events: [{ t: "prefs", tutorialDone: true }] }, 2n ** 53n);
    assert.equal((await mali.load()).ok, true);
    const next = await mali.send({ t: "prefs", prologueDone: true });
    assert.equal(next.ok, true, JSON.stringify(next));
  });

  it("preferences keep nothing that the player may not have", async () => {
    const mali = await server.guest();
    await mali.createCharacter("Mali");
    await mali.send({ t: "prefs", equippedCostume: "male_paladin", lastScene: "Tirvast_Boot" });
    const { state } = await mali.load();
    assert.notEqual(state.equippedCostume, "male_paladin");
    assert.notEqual(state.lastScene, "Tirvast_Boot");
  });

  it("a burst of claimed kills does not make a new character level 60", async () => {
    const mali = await server.guest();
    await mali.createCharacter("Mali");
    await mali.send({ t: "first", memberId: "floret" });
    const kills = Array.from({ length: 40 }, () => ({ t: "kill", lvl: 60, exp: 82, active: "floret" }));
    let taken = 0;
    for (let batch = 0; batch < 8; ++batch) taken += 40 - (await mali.send(...kills)).rejected.length;
    const { state } = await mali.load();
    assert.ok(state.tamer.level < 60, `level ${state.tamer.level}`);
    assert.ok(taken <= kills.length, `${taken} of ${8 * kills.length} kills taken`);
  });

  it("a boss won right after the character was made pays no gold", async () => {
    for (const id of ["sperm_cell", "pyroclast"]) {
      const mali = await server.guest();
      await mali.createCharacter("Mali");
      const { gold } = (await mali.load()).state.purse;
      await mali.send({ t: "boss_defeat", id, secs: 30 });
      assert.equal((await mali.load()).state.purse.gold, gold, id);
    }
  });

  it("slows whoever guesses a password, and never its owner", async () => {
    const owner = await server.guest();
    const added = await server.post("/v1/auth/password/add", JSON.stringify({ username: "Mali", password: Password }), {
      token: owner.token,
    });
    assert.equal(added.status, 200);
    const signIn = (from, password) =>
      server.post("/v1/auth/password/sign-in", JSON.stringify({ username: "mali", password }), { from });

    const guesser = "203.0.113.9";
    for (let guess = 0; guess < 10; ++guess) assert.equal((await signIn(guesser, `Guess-${guess}-now`)).status, 403);
    assert.equal((await signIn(guesser, "Guess-10-now")).status, 429);
    const signedIn = await signIn("198.51.100.4", Password);
    assert.equal(signedIn.status, 200);
    assert.equal(signedIn.body.playerId, owner.id);
  });

  it("serves no file whose link leads out of the site", async () => {
    assert.deepEqual(await server.get("/latest.html"), { status: 200, text: "<p>Tirvast</p>" });
    for (const path of ["/passwd", "/etc/passwd", "/etc/hostname"]) {
      const { status, text } = await server.get(path);
      assert.equal(status, 404, path);
      assert.doesNotMatch(text, /root:/);
    }
  });

  it("stops at SIGTERM with nothing amiss", async () => {
    const { status, output } = await server.stop();
    assert.equal(status, 0, output);
    assert.doesNotMatch(output, /Sanitizer|runtime error/);
  });
});

describe("a server that runs short of files", () => {
  it("refuses the connections beyond what it can open, at once, and still serves those it took", async (t) => {
    const folder = temporaryFolder(t);
    writeFileSync(join(folder, "settings.yaml"), `site: ${makeSite(folder)}\n`);
    const server = await ServerProcess.start(t, {
      data: join(folder, "data"),
      config: join(folder, "settings.yaml"),
      files: "256:1024",
    });
    const player = await server.guest();
    const live = await WebSocketClient.open(server.url, "/v1/live", player.token);
    t.after(() => live.close());

    const opened = performance.now();
    const sockets = await flood(server.url, 1200);
    t.after(() => sockets.forEach((socket) => socket.destroy()));
    await settle(2000);
    const refused = sockets.filter((socket) => socket.closedAt !== undefined);
    assert.ok(refused.length >= 1200 - 1024, `${refused.length} refused`);
    assert.ok(refused.every((socket) => socket.closedAt - opened < 2000));

    const [first, second] = sockets;
    assert.equal(await statusOn(first, "/index.html"), "HTTP/1.1 200 OK");
    assert.equal(await statusOn(second, "/healthz"), "HTTP/1.1 200 OK");
    assert.equal(await live.ping("still here"), "still here");
    assert.ok(server.output.split("Too many open files").length <= 2, server.output);

    sockets.forEach((socket) => socket.destroy());
    await settle(200);
    assert.equal((await server.get("/healthz")).status, 200);
  });

  it("will not start with too few files to serve anyone", async (t) => {
    const data = join(temporaryFolder(t), "data");
    const { status, output } = await runServer(["serve", "--data", data, "--listen", "127.0.0.1:0"], "200:200");
    assert.equal(status, 1, output);
    assert.match(output, /^tirvast-server: .*ulimit -n\)\n$/);
  });
});

describe("a server on a store that is not sound", () => {
  // The one line that the start ends with.
  async function refusal(data) {
    const { status, output } = await runServer(["serve", "--data", data, "--listen", "127.0.0.1:0"]);
    assert.equal(status, 1, output);
    assert.equal(output.trimEnd().split("\n").length, 1, output);
    assert.ok(output.includes(join(data, "tirvast.db")) && output.includes("backup"), output);
    return output;
  }

  it("refuses an empty store, and leaves it for the operator", async (t) => {
    const data = join(temporaryFolder(t), "data");
    mkdirSync(data);
    writeFileSync(join(data, "tirvast.db"), "");
    assert.match(await refusal(data), /empty/);
    assert.equal(statSync(join(data, "tirvast.db")).size, 0);
  });

  it("refuses a store with damaged pages, and leaves it for the operator", async (t) => {
    const data = join(temporaryFolder(t), "data");
    const server = await ServerProcess.start(t, { data });
    for (let i = 0; i < 30; ++i) await (await server.guest()).createCharacter(`Mali ${i}`);
    assert.equal((await server.stop()).status, 0);

    const file = join(data, "tirvast.db");
    const bytes = readFileSync(file);
    const pageBytes = 4096;
    for (let i = 2 * pageBytes; i < Math.min(bytes.length, 32 * pageBytes); ++i) bytes[i] = (i * 7) & 0xff;
    writeFileSync(file, bytes);
    assert.match(await refusal(data), /damaged/);
    assert.deepEqual(readFileSync(file), bytes);
  });
});
