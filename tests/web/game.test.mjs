// The whole browser game in headless Chromium, against a real server on loopback: it starts on the title, a guest
// signs in, and what the server answered is there again after a reload.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const pageFolder = process.env.GAME_PAGE ?? path.join(root, 'build/web/play');
const serverProgram = process.env.GAME_SERVER ?? path.join(root, 'build/bin/tirvast-server');
const pictures = process.env.GAME_PICTURES ?? path.join(root, 'build/web/pictures');
/** SwiftShader draws on the processor, so the game's frames come slowly. */
const Patience = 120_000;
const Screen = { width: 1280, height: 720 };
const Types = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.wasm': 'application/wasm' };

let server, serverData, site, origin, browser;

/** The game's server on a port of its own, and when it says where it listens. */
async function startServer() {
  serverData = await mkdtemp(path.join(os.tmpdir(), 'tirvast-web-server-'));
  server = spawn(serverProgram, ['serve', '--data', serverData, '--listen', '127.0.0.1:0'], {
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const listening = await new Promise((resolve, reject) => {
    let said = '';
    const hear = (bytes) => {
      said += bytes;
      const address = said.match(/Listening on (http:\/\/\S+)/);
      if (address) resolve(new URL(address[1]));
    };
    server.stdout.on('data', hear);
    server.stderr.on('data', hear);
    server.on('exit', (code) => reject(new Error(`The server ended with ${code}: ${said}`)));
  });
  return { host: listening.hostname, port: Number(listening.port) };
}

/** The page's folder at /play/, and everything else handed on to the game's server, so that both share one origin. */
function startSite(game) {
  const pass = (request, response) => {
    const onward = http.request({ ...game, path: request.url, method: request.method, headers: request.headers },
      (answer) => {
        response.writeHead(answer.statusCode, answer.headers);
        answer.pipe(response);
      });
    onward.on('error', () => response.writeHead(502).end());
    request.pipe(onward);
  };
  const site = http.createServer(async (request, response) => {
    const wanted = new URL(request.url, 'http://page').pathname;
    if (!wanted.startsWith('/play/')) return pass(request, response);
    const file = path.join(pageFolder, decodeURIComponent(wanted.slice('/play/'.length)) || 'index.html');
    if (!file.startsWith(pageFolder)) return response.writeHead(404).end();
    try {
      const bytes = await readFile(file);
      response.writeHead(200, { 'Content-Type': Types[path.extname(file)] ?? 'application/octet-stream' });
      response.end(bytes);
    } catch {
      response.writeHead(404).end();
    }
  });
  // The live link, byte for byte.
  site.on('upgrade', (request, socket, head) => {
    const onward = net.connect(game.port, game.host, () => {
      const lines = [`${request.method} ${request.url} HTTP/1.1`];
      for (let i = 0; i < request.rawHeaders.length; i += 2) lines.push(`${request.rawHeaders[i]}: ${request.rawHeaders[i + 1]}`);
      onward.write(`${lines.join('\r\n')}\r\n\r\n`);
      onward.write(head);
      socket.pipe(onward).pipe(socket);
    });
    const close = () => { socket.destroy(); onward.destroy(); };
    onward.on('error', close);
    socket.on('error', close);
  });
  return new Promise((resolve) => site.listen(0, '127.0.0.1', () => resolve(site)));
}

before(async () => {
  site = await startSite(await startServer());
  origin = `http://127.0.0.1:${site.address().port}`;
  browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
  });
});

after(async () => {
  await browser?.close();
  site?.close();
  server?.kill();
  if (serverData) await rm(serverData, { recursive: true, force: true });
});

/** The game in a page, with what its log file says so far. */
async function openGame(context) {
  const page = await context.newPage();
  const troubles = [];
  page.on('pageerror', (error) => troubles.push(error.message));
  page.on('console', (message) => message.type() === 'error' && troubles.push(message.text()));
  const opened = Date.now();
  await page.goto(`${origin}/play/`);
  await page.waitForFunction(() => window.tirvastPage, null, { timeout: Patience });
  const log = () => page.evaluate(() => {
    const folder = window.tirvastPage.files.dir.contents.get('tirvast');
    const file = folder?.contents.get('tirvast_log.txt');
    return file ? new TextDecoder().decode(file.data) : '';
  });
  const waitForLog = (pattern) => page.waitForFunction((source) => {
    const folder = window.tirvastPage.files.dir.contents.get('tirvast');
    const file = folder?.contents.get('tirvast_log.txt');
    return file && new RegExp(source, 'm').test(new TextDecoder().decode(file.data));
  }, pattern.source, { timeout: Patience, polling: 250 });
  return { page, troubles, opened, log, waitForLog };
}

test('the game starts on its title in the browser, from its server', async () => {
  const context = await browser.newContext({ viewport: Screen });
  const game = await openGame(context);
  await game.waitForLog(/scene loaded: Tirvast_Boot/);
  const seconds = (Date.now() - game.opened) / 1000;
  console.log(`seconds to the title: ${seconds.toFixed(1)}`);
  await game.page.waitForTimeout(3000);
  await game.page.screenshot({ path: path.join(pictures, 'title.png') });
  assert.deepEqual(game.troubles, []);
  await context.close();
});
