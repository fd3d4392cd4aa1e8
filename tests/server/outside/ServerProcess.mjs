// The real tirvast-server in a process of its own, started as an operator would, and spoken to as any client would.
import { spawn } from "node:child_process";
import { randomBytes } from "node:crypto";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const StopSeconds = 10;
const program = process.env.TIRVAST_SERVER ?? new URL("../../../build/bin/tirvast-server", import.meta.url).pathname;

// What a group of tests keeps until it ends, as a test's own context does: `after` runs when it ends, last first,
// every one of them even when one fails, and the first failure is the end's.
export class Scope {
  #ends = [];

  after(end) {
    this.#ends.push(end);
  }

  async end() {
    const failures = [];
    while (this.#ends.length > 0) {
      try {
        await this.#ends.pop()();
      } catch (failure) {
        failures.push(failure);
      }
    }
    if (failures.length > 0) throw failures[0];
  }
}

// A folder that is gone once `scope` ends.
export function temporaryFolder(scope) {
  const folder = mkdtempSync(join(tmpdir(), "tirvast-outside-"));
  scope.after(() => rmSync(folder, { recursive: true, force: true }));
  return folder;
}

// `files` is "SOFT:HARD", the open files that the process starts with and may raise itself to.
function launch(args, files) {
  const [command, all] = files ? ["prlimit", [`--nofile=${files}`, program, ...args]] : [program, args];
  const child = spawn(command, all, { stdio: ["ignore", "pipe", "pipe"] });
  const output = { text: "" };
  for (const stream of [child.stdout, child.stderr]) stream.on("data", (bytes) => (output.text += bytes));
  const ended = new Promise((done) => child.on("close", (status) => done({ status, output: output.text })));
  return { child, output, ended };
}

// How a process ended, which must be within a few seconds; it is killed after them.
async function endingSoon({ child, ended }) {
  const late = setTimeout(() => child.kill("SIGKILL"), StopSeconds * 1000);
  const ending = await ended;
  clearTimeout(late);
  return ending;
}

// Runs a command of the program to its end.
export function runServer(args, files) {
  return endingSoon(launch(args, files));
}

export class ServerProcess {
  // Serves `data` on a free port until `scope` ends.
  static async start(scope, { data, config, files }) {
    const server = new ServerProcess(["serve", "--data", data, ...(config ? ["--config", config] : [])], files);
    scope.after(() => server.stop());
    await server.#listen("127.0.0.1:0");
    return server;
  }

  constructor(args, files) {
    this.args = args;
    this.files = files;
  }

  async #listen(address) {
    ({ child: this.child, output: this.log, ended: this.ended } = launch([...this.args, "--listen", address], this.files));
    const listening = /^Listening on (\S+)\n/m;
    while (!listening.test(this.log.text)) {
      const why = await Promise.race([this.ended, new Promise((wake) => setTimeout(wake, 20))]);
      if (why) throw new Error(`the server did not start: ${why.output}`);
    }
    this.url = this.log.text.match(listening)[1];
  }

  // Starts it again after `stop`, on the same data and address, as an operator brings a server back.
  restart() {
    return this.#listen(new URL(this.url).host);
  }

  get output() {
    return this.log.text;
  }

  // Stops it with SIGTERM, or SIGKILL if that is not enough, and answers how it ended.
  stop() {
    if (this.child.exitCode === null) this.child.kill("SIGTERM");
    return endingSoon(this);
  }

  // Status and JSON body of a POST.
  async post(path, body, { token, from } = {}) {
    const headers = { "content-type": "application/json" };
    if (token) headers.authorization = `Bearer ${token}`;
    if (from) headers["x-forwarded-for"] = from;
    const answer = await fetch(this.url + path, { method: "POST", headers, body });
    return { status: answer.status, body: await answer.json() };
  }

  async get(path) {
    const answer = await fetch(this.url + path);
    return { status: answer.status, text: await answer.text() };
  }

  // A new guest.
  async guest() {
    const { status, body } = await this.post("/v1/auth/anonymous", "{}");
    if (status !== 200) throw new Error(`no guest: ${status} ${JSON.stringify(body)}`);
    return new Player(this, body);
  }
}

// A player as the game is to the server: a token, a run of the game, and its batches in turn.
export class Player {
  constructor(server, { playerId, token }) {
    this.server = server;
    this.id = playerId;
    this.token = token;
    this.session = randomBytes(8).toString("hex");
    this.lastBatch = 0n;
  }

  // The answer of a script call. The batch id is written as a whole number of any size.
  async call(action, payload = {}, batchId = 0n) {
    const text = JSON.stringify({ ...payload, _sid: this.session });
    const body = `{"action":${JSON.stringify(action)},"payload":${JSON.stringify(text)},"batchId":${batchId}}`;
    const { status, body: answer } = await this.server.post("/v1/script/tirvast", body, { token: this.token });
    if (status !== 200) throw new Error(`${action} answered ${status}: ${JSON.stringify(answer)}`);
    if (answer.lastBatch !== undefined) this.lastBatch = BigInt(answer.lastBatch);
    return answer;
  }

  load() {
    return this.call("load");
  }

  // The next batch of events.
  send(...events) {
    return this.call("events", { events }, this.lastBatch + 1n);
  }

  async createCharacter(name) {
    await this.load();
    const made = await this.call("newCharacter", { gender: "female", name }, this.lastBatch + 1n);
    if (!made.ok) throw new Error(`no character: ${JSON.stringify(made)}`);
    return made;
  }
}
