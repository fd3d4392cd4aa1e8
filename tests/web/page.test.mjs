// The web platform layer in headless Chromium, through the probe module: drawing, input, typed Thai text, sound,
// requests and files kept across a reload.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const probeFolder = process.env.PROBE_FOLDER ?? path.join(root, 'build/web-probe');
const pictures = path.join(probeFolder, 'pictures');
const Patience = 20_000;

/** The page's folder, the shim, the probe and its fixture, on loopback. */
const Routes = [
  ['/shim/', path.join(root, 'node_modules/@bjorn3/browser_wasi_shim/dist/')],
  ['/probe/', path.join(root, 'tests/web/fixture/')],
  ['/probe.wasm', path.join(probeFolder, 'probe.wasm')],
  ['/', path.join(root, 'src/engine/platform/web/page/')],
];
const Types = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.wasm': 'application/wasm' };

let server, origin, browser;

before(async () => {
  server = http.createServer(async (request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, 'http://page').pathname).replace(/\/$/, '/index.html');
    const [prefix, folder] = Routes.find(([route]) => wanted.startsWith(route));
    const file = folder.endsWith('/') ? path.join(folder, wanted.slice(prefix.length)) : folder;
    try {
      const bytes = await readFile(file);
      response.writeHead(200, { 'Content-Type': Types[path.extname(file)] ?? 'text/plain; charset=utf-8' });
      response.end(bytes);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--autoplay-policy=no-user-gesture-required', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

/** A page of the probe, with the lines that it has printed. */
async function openProbe(context, { language = 'en' } = {}) {
  const page = await context.newPage();
  page.on('pageerror', (error) => assert.fail(`The page failed: ${error.message}`));
  await page.goto(`${origin}/index.html?module=probe.wasm`);
  await page.waitForFunction(() => window.tirvastPage, null, { timeout: Patience });
  const lines = () => page.evaluate(() => window.tirvastPage.lines.slice());
  const waitForLine = async (pattern) => {
    await page.waitForFunction((source) => window.tirvastPage.lines.some((line) => new RegExp(source).test(line)),
      pattern.source, { timeout: Patience });
    return (await lines()).filter((line) => pattern.test(line));
  };
  const call = (name, ...args) =>
    page.evaluate(([name, args]) => window.tirvastPage.instance.exports[name](...args), [name, args]);
  return { page, lines, waitForLine, call, language };
}

test('draws through the renderer\'s calls on WebGL 2', async () => {
  const context = await browser.newContext({ viewport: { width: 480, height: 320 } });
  const probe = await openProbe(context);
  await probe.waitForLine(/program linked/);
  const [drew] = await probe.waitForLine(/^probe: drew/);
  assert.equal(drew, 'probe: drew 255 128 0', 'the lower left texel shows in the middle of the canvas');
  await probe.page.screenshot({ path: path.join(pictures, 'drawn.png') });
  await context.close();
});

test('keys, clicks and fingers reach the game with their ids and phases', async () => {
  const context = await browser.newContext({ viewport: { width: 400, height: 300 }, hasTouch: true });
  const probe = await openProbe(context);
  await probe.waitForLine(/^probe: drew/);
  await probe.page.keyboard.press('Space');
  await probe.page.keyboard.press('KeyW');
  await probe.waitForLine(/key 26 up/);
  const keys = (await probe.lines()).filter((line) => line.startsWith('probe: key'));
  assert.deepEqual(keys, ['probe: key 44 down', 'probe: key 44 up', 'probe: key 26 down', 'probe: key 26 up']);

  // Two fingers at once, each known by its own id, on the screen's pixels from the bottom left.
  const protocol = await context.newCDPSession(probe.page);
  const touch = (type, points) => protocol.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  await touch('touchStart', [{ x: 100, y: 50, id: 7 }]);
  await touch('touchStart', [{ x: 100, y: 50, id: 7 }, { x: 300, y: 250, id: 9 }]);
  await touch('touchMove', [{ x: 120, y: 60, id: 7 }, { x: 300, y: 250, id: 9 }]);
  await touch('touchEnd', [{ x: 300, y: 250, id: 9 }]);
  await touch('touchEnd', []);
  await probe.waitForLine(/phase 3 at 120 240/);
  const fingers = (await probe.lines()).filter((line) => line.startsWith('probe: touch')).map((line) => line.slice(13));
  const [first, second] = fingers.filter((line) => line.includes('phase 0')).map((line) => Number(line.split(' ')[0]));
  assert.notEqual(first, second);
  assert.deepEqual(fingers, [
    `${first} phase 0 at 100 250`,
    `${second} phase 0 at 300 50`,
    `${first} phase 1 at 120 240`,
    `${second} phase 3 at 300 50`,
    `${first} phase 3 at 120 240`,
  ]);
  await probe.page.mouse.click(200, 150);
  await probe.waitForLine(/button 0 up/);
  await probe.page.waitForTimeout(200);
  await probe.page.screenshot({ path: path.join(pictures, 'touched.png') });
  await context.close();
});

test('typed Thai text reaches the game only while a text field has the focus, composed or not', async () => {
  const context = await browser.newContext({ viewport: { width: 400, height: 300 }, locale: 'th-TH' });
  const probe = await openProbe(context);
  await probe.waitForLine(/^probe: drew/);
  await probe.page.keyboard.insertText('ไม่');
  await probe.call('probe_typing', 1);
  await probe.page.keyboard.insertText('สวัสดี');
  // An input method shows what it composes, and the game gets only what the player settles on.
  const protocol = await context.newCDPSession(probe.page);
  await protocol.send('Input.imeSetComposition', { text: 'ก', selectionStart: 1, selectionEnd: 1 });
  await protocol.send('Input.imeSetComposition', { text: 'กา', selectionStart: 2, selectionEnd: 2 });
  await protocol.send('Input.insertText', { text: 'กาย' });
  await probe.waitForLine(/text กาย/);
  await probe.call('probe_typing', 0);
  await probe.page.keyboard.insertText('ไม่');
  await probe.page.keyboard.press('Space');
  await probe.waitForLine(/key 44 up/);
  const texts = (await probe.lines()).filter((line) => line.startsWith('probe: text'));
  assert.deepEqual(texts, ['probe: text สวัสดี', 'probe: text กาย']);
  assert.deepEqual(await probe.waitForLine(/language/), ['probe: language th']);
  await context.close();
});

test('a tone plays through the page\'s sound', async () => {
  const context = await browser.newContext();
  const probe = await openProbe(context);
  await probe.waitForLine(/^probe: drew/);
  await probe.call('probe_tone');
  assert.deepEqual(await probe.waitForLine(/tone queued/), ['probe: tone queued 1']);
  await probe.page.waitForTimeout(400);
  const heard = await probe.page.evaluate(() => {
    const { analyser, context } = window.tirvastPage.audio;
    const levels = new Float32Array(analyser.frequencyBinCount);
    analyser.getFloatFrequencyData(levels);
    const loudest = levels.indexOf(Math.max(...levels));
    return { state: context.state, hertz: (loudest * context.sampleRate) / analyser.fftSize };
  });
  assert.equal(heard.state, 'running');
  assert.ok(Math.abs(heard.hertz - 440) < 30, `the loudest is at ${heard.hertz} Hz`);
  await context.close();
});

test('requests answer with the body and status, or say why none came', async () => {
  const context = await browser.newContext();
  const probe = await openProbe(context);
  await probe.waitForLine(/^probe: drew/);
  await probe.call('probe_fetch');
  await probe.waitForLine(/fetched 404/);
  await probe.waitForLine(/fetch failed/);
  const answers = (await probe.lines()).filter((line) => line.startsWith('probe: fetch')).sort();
  assert.deepEqual(answers, [
    'probe: fetch failed http://127.0.0.1:9/: The server cannot be reached',
    'probe: fetched 200 สวัสดี Tirvast',
    'probe: fetched 404 ',
  ]);
  await context.close();
});

test('files that the game writes are there again after a reload', async () => {
  const context = await browser.newContext();
  const probe = await openProbe(context);
  assert.deepEqual(await probe.waitForLine(/visit/), ['probe: visit 1']);
  await probe.page.waitForTimeout(100);
  await probe.page.reload();
  await probe.page.waitForFunction(() => window.tirvastPage, null, { timeout: Patience });
  assert.deepEqual(await probe.waitForLine(/visit/), ['probe: visit 2']);
  await context.close();
});
