// The web platform layer in headless Chromium, through the probe module: drawing, input, typed Thai text, sound,
// requests and files kept across a reload.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';
import { WebSocketServer } from 'ws';

import { holdWrites } from './HeldWrite.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const probeFolder = process.env.PROBE_FOLDER ?? path.join(root, 'build/web-probe');
const pictures = path.join(probeFolder, 'pictures');
const Patience = 20_000;
/**
 * How long a site's page may take to load beside the game's tab, with which it shares a renderer and its thread: on a
 * busy machine each of the game's frames may take seconds.
 */
const BesideTheGame = 120_000;

/**
 * The page's folder, the shim, the probe and its fixture, on loopback; and as the server lays them out, the site's pages
 * and the game's page at /play/, whose module is the probe there too.
 */
const Routes = [
  ['/shim/', path.join(root, 'node_modules/@bjorn3/browser_wasi_shim/dist/')],
  ['/probe/', path.join(root, 'tests/web/fixture/')],
  ['/probe.wasm', path.join(probeFolder, 'probe.wasm')],
  ['/site/', path.join(root, 'content/web/')],
  ['/play/shim/', path.join(root, 'node_modules/@bjorn3/browser_wasi_shim/dist/')],
  ['/play/tirvast.wasm', path.join(probeFolder, 'probe.wasm')],
  ['/play/game.zip', path.join(root, 'tests/web/fixture/greeting.txt')],
  ['/play/', path.join(root, 'src/engine/platform/web/page/')],
  ['/', path.join(root, 'src/engine/platform/web/page/')],
];
const Types = {
  '.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm',
};

let server, origin, browser;
/** The addresses that the server was asked for. */
const heard = [];

before(async () => {
  server = http.createServer(async (request, response) => {
    heard.push(request.url);
    // The site's list of providers, and a provider that signs the player in at once.
    if (request.url === '/site/v1/auth/providers') {
      response.writeHead(200, { 'Content-Type': 'application/json' });
      return response.end(JSON.stringify({ google: { clientId: 'probe', authorizeUrl: `${origin}/authorize` } }));
    }
    if (request.url.startsWith('/authorize?')) {
      const asked = new URL(request.url, origin).searchParams;
      const answer = new URLSearchParams({ state: asked.get('state'), id_token: 'the.identity.token' });
      return response.writeHead(302, { Location: `${asked.get('redirect_uri')}#${answer}` }).end();
    }
    if (request.url === '/large') return response.end('x'.repeat(100_000));
    if (request.url === '/silent') return;
    // The game's module, cut off halfway as a connection that drops.
    if (request.url === '/halfway') {
      const bytes = await readFile(path.join(probeFolder, 'probe.wasm'));
      response.writeHead(200, { 'Content-Type': 'application/wasm', 'Content-Length': bytes.length });
      response.write(bytes.subarray(0, bytes.length / 2));
      return setTimeout(() => request.socket.destroy(), 100);
    }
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
  // The live route answers each message with its own words, to a socket that offers the player's token.
  const live = new WebSocketServer({
    server,
    path: '/v1/live',
    handleProtocols: (offered) => [...offered].find((protocol) => protocol === 'bearer.probe-token') ?? false,
  });
  live.on('connection', (socket) => socket.on('message', (bytes) => socket.send(`you said ${bytes}`)));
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

const KeepsOnlySignIn =
  'This browser keeps only your sign-in for the game: what is not on the server is lost when the page closes.';
const NoRoomButSignIn = 'The browser has no more room for the game and keeps only your sign-in: what is not on the '
  + 'server is lost when the page closes.';
const KeepsNothing = 'This browser keeps nothing for the game, not even your sign-in: a guest\'s progress is lost when '
  + 'the page closes. Sign in with an account to find yours on the server again.';

/**
 * Makes the pages of `context` refuse what `refuse` names: WebGL 2, the storage of the game's files, room in it, or
 * all storage, the site's synchronous storage too.
 */
function refuseStorage(context, refuse) {
  return context.addInitScript((refuse) => {
    const refused = () => { throw new DOMException('refused', 'SecurityError'); };
    if (refuse === 'webgl') HTMLCanvasElement.prototype.getContext = () => null;
    if (['storage', 'everything'].includes(refuse)) indexedDB.open = refused;
    if (refuse === 'everything') Object.defineProperty(window, 'localStorage', { get: refused });
    const full = () => { throw new DOMException('no room', 'QuotaExceededError'); };
    if (refuse === 'room') IDBObjectStore.prototype.put = full;
  }, refuse);
}

/** The files as the browser's storage holds them once the page's writes are done, as text by their paths. */
function storedFiles(page) {
  return page.evaluate(async () => {
    await window.tirvastPage.storage.flush();
    const database = await window.gameDatabase();
    const store = database.transaction('files').objectStore('files');
    const read = (asked) => new Promise((resolve) => { asked.onsuccess = () => resolve(asked.result); });
    const [paths, values] = await Promise.all([read(store.getAllKeys()), read(store.getAll())]);
    database.close();
    const text = (value) => (ArrayBuffer.isView(value) ? new TextDecoder().decode(value) : String(value));
    return Object.fromEntries(paths.map((path, i) => [path, text(values[i])]));
  });
}

/** A page of the probe, with the lines that it has printed; `reach` brings the page to it. */
async function openProbe(context, reach = (page) => page.goto(`${origin}/index.html?module=probe.wasm`)) {
  const page = await context.newPage();
  page.on('pageerror', (error) => assert.fail(`The page failed: ${error.message}`));
  // The game's database, as a test reaches into it from the page.
  await page.addInitScript(() => {
    window.gameDatabase = () => new Promise((resolve, reject) => {
      const opening = indexedDB.open('tirvast');
      opening.onsuccess = () => resolve(opening.result);
      opening.onerror = () => reject(opening.error);
    });
  });
  // WebGL tells of a call that it refused on the console, and carries on.
  const refusals = [];
  page.on('console', (message) => /^WebGL: /.test(message.text()) && refusals.push(message.text()));
  await reach(page);
  await page.waitForFunction(() => window.tirvastPage, null, { timeout: Patience });
  const lines = () => page.evaluate(() => window.tirvastPage.lines.slice());
  const waitForLine = async (pattern) => {
    await page.waitForFunction((source) => window.tirvastPage.lines.some((line) => new RegExp(source).test(line)),
      pattern.source, { timeout: Patience });
    return (await lines()).filter((line) => pattern.test(line));
  };
  const call = (name, ...args) =>
    page.evaluate(([name, args]) => window.tirvastPage.instance.exports[name](...args), [name, args]);
  return { page, lines, waitForLine, call, refusals };
}

test('draws through the renderer\'s calls on WebGL 2', async () => {
  const context = await browser.newContext({ viewport: { width: 480, height: 320 } });
  const probe = await openProbe(context);
  const [drew] = await probe.waitForLine(/^probe: drew/);
  assert.equal(drew, 'probe: drew 255 128 0', 'the lower left texel shows in the middle of the canvas');
  assert.deepEqual(await probe.waitForLine(/copies/), ['probe: copies 230 51 153, 230 51 153; beside them 13 26 51']);
  assert.deepEqual(await probe.waitForLine(/uBlending/), ['probe: uBlending is a float']);
  assert.deepEqual(await probe.waitForLine(/screen samples/), ['probe: screen samples 0 depth 24 stencil 8']);
  assert.deepEqual(await probe.waitForLine(/resolved/), ['probe: resolved 255 0 255, bound as made']);
  assert.deepEqual(await probe.waitForLine(/depths on the screen/),
    ['probe: depths on the screen: behind them hidden, where there are none shown']);
  const [device] = await probe.waitForLine(/device/);
  assert.match(device, /^probe: device [1-9]\d* processors, .*SwiftShader.*, WebGL 2$/);
  assert.deepEqual((await probe.lines()).filter((line) => /failed/.test(line)), []);
  assert.deepEqual(probe.refusals, []);
  assert.deepEqual(await probe.waitForLine(/^probe: input/), ['probe: input keyboard']);
  await probe.page.screenshot({ path: path.join(pictures, 'drawn.png') });
  await context.close();
});

test('keys, clicks and fingers reach the game with their ids and phases', async () => {
  const context = await browser.newContext({ viewport: { width: 400, height: 300 }, hasTouch: true });
  // A gamepad whose left stick rests inside its slack until the test pushes it right and back.
  await context.addInitScript(() => {
    window.padAxes = [0.05, 0.1];
    navigator.getGamepads = () => [null, { axes: window.padAxes, buttons: [] }];
  });
  const probe = await openProbe(context);
  await probe.waitForLine(/^probe: drew/);
  await probe.page.keyboard.press('Space');
  await probe.page.keyboard.press('KeyW');
  await probe.waitForLine(/key 26 up/);
  const keys = (await probe.lines()).filter((line) => line.startsWith('probe: key '));
  assert.deepEqual(keys, ['probe: key 44 down', 'probe: key 44 up', 'probe: key 26 down', 'probe: key 26 up']);
  // Named as the desktop names them, for the driver.
  assert.deepEqual(await probe.waitForLine(/keys named/), ['probe: keys named 26 39 225 40 88 79 none none']);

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
  await probe.page.evaluate(() => { window.padAxes = [0.5, 0.25]; });
  assert.deepEqual(await probe.waitForLine(/stick/), ['probe: stick 0.500 -0.25']);

  // The page's focus, for the game's moments to save its preferences.
  await probe.page.evaluate(() => window.dispatchEvent(new Event('blur')));
  await probe.page.evaluate(() => window.dispatchEvent(new Event('focus')));
  await probe.waitForLine(/notice 8 1/);
  const focus = (await probe.lines()).filter((line) => line.startsWith('probe: notice 8'));
  assert.deepEqual(focus, ['probe: notice 8 0', 'probe: notice 8 1']);
  await probe.page.waitForTimeout(200);
  await probe.page.screenshot({ path: path.join(pictures, 'touched.png') });
  await context.close();
});

test('on a phone the canvas has the screen\'s own pixels, and a finger lands on them', async () => {
  const context = await browser.newContext({
    viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
  });
  const probe = await openProbe(context);
  assert.deepEqual(await probe.waitForLine(/canvas/), ['probe: canvas 720x1280 at 2.00']);
  assert.deepEqual(await probe.waitForLine(/^probe: input/), ['probe: input touch screen'], 'a phone has no keyboard');
  await probe.page.touchscreen.tap(100, 40);
  const [tap] = await probe.waitForLine(/phase 0/);
  assert.match(tap, /^probe: touch \d+ phase 0 at 200 1200$/);
  await probe.page.waitForTimeout(200);
  await probe.page.screenshot({ path: path.join(pictures, 'phone.png') });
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

test('the sound starts on the player\'s first gesture, and the browser warns of it at most once', async () => {
  // A browser of its own that keeps the sound still until a gesture, as a player's does.
  const strict = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required'],
  });
  try {
    const page = await (await strict.newContext()).newPage();
    const warnings = [];
    const opened = new Promise((resolve) => page.on('console', (message) => {
      if (/AudioContext/.test(message.text())) warnings.push(message.text());
      if (/^probe: opening queued 4$/.test(message.text())) resolve();
    }));
    // Nothing is asked of the page before the gesture: a question from the test would count as one.
    await page.goto(`${origin}/index.html?module=probe.wasm`);
    await opened;
    await page.waitForTimeout(1000);
    assert.ok(warnings.length <= 1, warnings.join('\n'));
    assert.equal(await page.evaluate(() => window.tirvastPage.audio.context.state), 'suspended');
    await page.mouse.click(10, 10);
    await page.waitForFunction(() => window.tirvastPage.audio.context.state === 'running', null, { timeout: Patience });
    await page.waitForTimeout(300);
    const loudest = await page.evaluate(() => {
      const { analyser } = window.tirvastPage.audio;
      const levels = new Float32Array(analyser.frequencyBinCount);
      analyser.getFloatFrequencyData(levels);
      return Math.max(...levels);
    });
    assert.ok(loudest > -60, `what was queued before the gesture is heard after it, at ${loudest} dB`);
    assert.ok(warnings.length <= 1, warnings.join('\n'));
  } finally {
    await strict.close();
  }
});

test('requests answer with the body and status, or say why none came', async () => {
  const context = await browser.newContext();
  const probe = await openProbe(context);
  await probe.waitForLine(/^probe: drew/);
  await probe.call('probe_fetch');
  await probe.waitForLine(/fetched 404/);
  await probe.waitForLine(/silent: /);
  await probe.waitForLine(/:9\/: /);
  const answers = (await probe.lines()).filter((line) => line.startsWith('probe: fetch')).sort();
  assert.deepEqual(answers, [
    `probe: fetch failed ${origin}/large: The answer is too large`,
    `probe: fetch failed ${origin}/silent: The request timed out`,
    'probe: fetch failed http://127.0.0.1:9/: The server cannot be reached',
    'probe: fetched 200 สวัสดี Tirvast',
    'probe: fetched 404 ',
  ]);
  await context.close();
});

test('the live link talks through the page\'s WebSocket with the token as its protocol', async () => {
  const context = await browser.newContext();
  const probe = await openProbe(context);
  await probe.waitForLine(/^probe: drew/);
  await probe.call('probe_socket', 1);
  await probe.waitForLine(/socket closed/);
  await probe.call('probe_socket', 0);
  await probe.waitForLine(/Cannot reach/);
  const talk = (await probe.lines()).filter((line) => /heard|socket/.test(line));
  assert.deepEqual(talk, [
    'probe: heard you said hello',
    'probe: heard you said สวัสดี',
    'probe: socket closed: The connection was lost',
    'probe: socket closed: Cannot reach the server',
  ]);
  await context.close();
});

test('a link that another page of the site hands over reaches the game, which says that it took it', async () => {
  const context = await browser.newContext();
  const probe = await openProbe(context);
  await probe.waitForLine(/^probe: drew/);
  const sender = await context.newPage();
  await sender.goto(`${origin}/probe/greeting.txt`);
  // As the web login page hands over a sign-in, with a token long enough to be asked for again with more room.
  const link = `tirvast://auth?s=0123&token=${'ต'.repeat(200)}`;
  const taken = await sender.evaluate((link) => new Promise((resolve) => {
    const channel = new BroadcastChannel('tirvast.links');
    channel.onmessage = ({ data }) => resolve(data.taken);
    channel.postMessage({ link });
    channel.postMessage({ nonsense: true });
  }), link);
  assert.equal(taken, link);
  await probe.call('probe_links');
  assert.deepEqual(await probe.waitForLine(/^probe: link/), [`probe: link ${link}`]);
  await probe.call('probe_links');
  assert.equal((await probe.lines()).filter((line) => line.startsWith('probe: link')).length, 1, 'each comes once');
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
  assert.equal(await probe.page.locator('#notice').isVisible(), false, 'a reload after a whole write says something');
  await context.close();
});

test('a page closed while its files were on their way to storage says so at the next visit, in Thai', async () => {
  const context = await browser.newContext({ locale: 'th-TH' });
  // The first page's write of the count is held until the page goes.
  await context.addInitScript(() => {
    window.holdWrite = !sessionStorage.getItem('opened');
    sessionStorage.setItem('opened', 'yes');
  });
  await holdWrites(context, 'probe/visits.txt');
  const probe = await openProbe(context);
  assert.deepEqual(await probe.waitForLine(/visit/), ['probe: visit 1']);
  await probe.page.waitForFunction(() => window.held, null, { timeout: Patience });
  await probe.page.reload();
  await probe.page.waitForFunction(() => window.tirvastPage, null, { timeout: Patience });
  assert.deepEqual(await probe.waitForLine(/visit/), ['probe: visit 1'], 'the held count reached storage');
  const shown = probe.page.locator('#notice');
  assert.equal(await shown.textContent(),
    'เกมถูกปิดระหว่างที่กำลังบันทึก จึงเล่นต่อจากบันทึกครั้งก่อนและจากสิ่งที่เซิร์ฟเวอร์เก็บไว้');
  assert.equal(await shown.isVisible(), true);
  await probe.page.mouse.click(10, 10);
  assert.equal(await shown.isVisible(), false, 'the notice stays once the player plays on');
  await context.close();
});

test('a page closed while only the game\'s log was on its way to storage says nothing of it, and tells the rest',
  async () => {
    for (const [files, told] of [[['tirvast_log.txt'], false], [['tirvast_log.txt', 'tirvast_save.json'], true]]) {
      const context = await browser.newContext();
      await holdWrites(context, 'tirvast/tirvast_log.txt');
      const probe = await openProbe(context);
      await probe.waitForLine(/visit/);
      // The player leaves the tab, and what the game keeps on leaving reaches storage; it keeps nothing more on closing.
      await probe.page.evaluate(async () => {
        Object.defineProperty(document, 'hidden', { value: true });
        document.dispatchEvent(new Event('visibilitychange'));
        await window.tirvastPage.storage.flush();
      });
      await probe.waitForLine(/notice 9 1/);
      await probe.page.evaluate(async (names) => {
        const { Directory, File } = await import('./shim/index.js');
        const folder = new Directory(new Map());
        window.tirvastPage.files.dir.contents.set('tirvast', folder);
        await window.tirvastPage.storage.flush();
        window.holdWrite = true;
        for (const name of names) folder.contents.set(name, new File(new TextEncoder().encode(name)));
        window.tirvastPage.storage.flush();
      }, files);
      await probe.page.waitForFunction(() => window.held, null, { timeout: Patience });
      await probe.page.reload();
      await probe.page.waitForFunction(() => window.tirvastPage, null, { timeout: Patience });
      const stored = await storedFiles(probe.page);
      assert.deepEqual(files.filter((name) => `tirvast/${name}` in stored), [], 'the held write reached storage');
      assert.equal(await probe.page.locator('#notice').isVisible(), told, `a lost write of ${files} is told: ${!told}`);
      await context.close();
    }
  });

test('another tab\'s write on its way is not told as lost while the tab is open, and is once it has closed', async () => {
  const context = await browser.newContext();
  // The first tab's first write of the count is held; each tab counts the transactions that it has begun.
  await context.addInitScript(() => {
    window.holdWrite = !localStorage.getItem('opened');
    localStorage.setItem('opened', 'yes');
    const { transaction } = IDBDatabase.prototype;
    window.transactions = 0;
    IDBDatabase.prototype.transaction = function (...args) {
      ++window.transactions;
      return transaction.apply(this, args);
    };
  });
  await holdWrites(context, 'probe/visits.txt');
  const write = (probe, name) => probe.page.evaluate(async (name) => {
    const { File } = await import('./shim/index.js');
    window.tirvastPage.files.dir.contents.get('probe').contents.set(name, new File(new TextEncoder().encode(name)));
    window.tirvastPage.storage.flush();
  }, name);
  const first = await openProbe(context);
  await first.page.waitForFunction(() => window.held, null, { timeout: Patience });

  // The second tab reads behind the held write, and the first begins another before that read is answered.
  const second = { page: await context.newPage() };
  await second.page.goto(`${origin}/index.html?module=probe.wasm`);
  await second.page.waitForFunction(() => window.transactions > 0, null, { timeout: Patience });
  await write(first, 'more.txt');
  await first.page.evaluate(() => { window.held = null; });
  await second.page.waitForFunction(() => window.tirvastPage, null, { timeout: Patience });
  assert.equal(await second.page.locator('#notice').isVisible(), false, 'an open tab\'s write is told as lost');

  // The first tab goes in the middle of a write, while the second writes after it.
  await first.page.evaluate(() => { window.holdWrite = true; });
  await write(first, 'visits.txt');
  await first.page.waitForFunction(() => window.held, null, { timeout: Patience });
  await write(second, 'second.txt');
  await first.page.close();
  await second.page.evaluate(() => window.tirvastPage.storage.flush());
  const third = await openProbe(context);
  const notice = third.page.locator('#notice');
  assert.equal(await notice.isVisible(), true, 'the write lost with the first tab is not told');
  assert.equal(await notice.getAttribute('data-message'), 'closedWhileSaving');
  await context.close();
});

test('a write lost by a page of before is told once, from the one count and note that all its tabs shared', async () => {
  const context = await browser.newContext();
  const probe = await openProbe(context);
  assert.deepEqual(await probe.waitForLine(/visit/), ['probe: visit 1']);
  await probe.page.evaluate(async () => {
    const writing = (await window.gameDatabase()).transaction('kept', 'readwrite');
    writing.objectStore('kept').put(4, 'generation');
    localStorage.setItem('tirvast.begun', '5');
    await new Promise((resolve) => { writing.oncomplete = resolve; });
  });
  const notices = [];
  for (let visit = 2; visit <= 3; ++visit) {
    await probe.page.reload();
    await probe.page.waitForFunction(() => window.tirvastPage, null, { timeout: Patience });
    assert.deepEqual(await probe.waitForLine(/visit/), [`probe: visit ${visit}`]);
    notices.push(await probe.page.locator('#notice').isVisible());
  }
  assert.deepEqual(notices, [true, false]);
  await context.close();
});

test('a page that is hidden has the game\'s last files in the browser at once, with no more frames to come', async () => {
  const context = await browser.newContext();
  const probe = await openProbe(context);
  await probe.waitForLine(/^probe: drew/);
  // As the browser does for a hidden page: no animation frame comes again, and the tab may then be closed.
  const kept = await probe.page.evaluate(async () => {
    window.requestAnimationFrame = () => 0;
    Object.defineProperty(document, 'hidden', { value: true });
    document.dispatchEvent(new Event('visibilitychange'));
    await window.tirvastPage.storage.flush();
    const database = await window.gameDatabase();
    const file = await new Promise((resolve) => {
      database.transaction('files').objectStore('files').get('probe/hidden.txt').onsuccess = (event) => resolve(event.target.result);
    });
    return file ? new TextDecoder().decode(file) : null;
  });
  assert.equal(kept, 'hidden');
  assert.deepEqual(await probe.waitForLine(/notice 9/), ['probe: notice 9 1']);
  await context.close();
});

test('storage that is full says so, and keeps everything once it has room again', async () => {
  const context = await browser.newContext({ locale: 'th-TH' });
  // Full for the first page only, until the test makes room.
  await context.addInitScript(() => {
    window.storageFull = !sessionStorage.getItem('opened');
    sessionStorage.setItem('opened', 'yes');
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (window.storageFull) throw new DOMException('no room', 'QuotaExceededError');
      return put.apply(this, args);
    };
  });
  const probe = await openProbe(context);
  assert.deepEqual(await probe.waitForLine(/visit/), ['probe: visit 1']);
  const shown = probe.page.locator('#notice');
  await shown.waitFor({ state: 'visible', timeout: Patience });
  assert.equal(await shown.textContent(),
    'เบราว์เซอร์ไม่มีที่เก็บข้อมูลของเกมแล้ว จึงเก็บไว้เพียงการเข้าสู่ระบบ สิ่งที่ไม่ได้อยู่บนเซิร์ฟเวอร์จะหายไปเมื่อปิดหน้านี้');
  await probe.page.evaluate(() => {
    window.storageFull = false;
    return window.tirvastPage.storage.flush();
  });
  assert.equal(await shown.isVisible(), false, 'the notice goes once the files are kept');
  await probe.page.reload();
  await probe.page.waitForFunction(() => window.tirvastPage, null, { timeout: Patience });
  assert.deepEqual(await probe.waitForLine(/visit/), ['probe: visit 2']);
  assert.equal(await shown.isVisible(), false, 'the writes that were refused are told as a page closed mid-save');
  await context.close();
});

test('a file that the game removes while the storage is full stays removed once there is room again', async () => {
  const context = await browser.newContext();
  const probe = await openProbe(context);
  assert.deepEqual(await probe.waitForLine(/visit/), ['probe: visit 1']);
  await probe.page.evaluate(async () => {
    const { File } = await import('./shim/index.js');
    const { storage, files } = window.tirvastPage;
    await storage.flush();
    // The count goes in the same change as a new file, which finds no room.
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = () => { throw new DOMException('no room', 'QuotaExceededError'); };
    const folder = files.dir.contents.get('probe').contents;
    folder.delete('visits.txt');
    folder.set('new.txt', new File(new TextEncoder().encode('new')));
    await storage.flush();
    IDBObjectStore.prototype.put = put;
    await storage.flush();
  });
  await probe.page.reload();
  await probe.page.waitForFunction(() => window.tirvastPage, null, { timeout: Patience });
  assert.deepEqual(await probe.waitForLine(/visit/), ['probe: visit 1'], 'the count that went is back');
  await context.close();
});

test('a fault in a frame stops the frames and says that the game has stopped', async () => {
  const context = await browser.newContext({ locale: 'th-TH' });
  const probe = await openProbe(context);
  await probe.waitForLine(/^probe: drew/);
  await probe.call('probe_fault');
  await probe.page.locator('#notice').waitFor({ state: 'visible', timeout: Patience });
  assert.equal(await probe.page.locator('#notice').textContent(), 'เกมหยุดทำงาน โหลดหน้านี้ใหม่เพื่อเล่นต่อ');
  await context.close();
});

test('a browser without WebGL 2, storage or room in it says so in the player\'s language', async () => {
  const cases = [
    { refuse: 'webgl', locale: 'th-TH', notice: 'เบราว์เซอร์นี้แสดงเกมไม่ได้ เพราะไม่มี WebGL 2', starts: false },
    { refuse: 'webgl', locale: 'en-GB', notice: 'This browser cannot show the game: it has no WebGL 2.', starts: false },
    {
      refuse: 'storage', locale: 'th-TH', starts: true,
      notice: 'เบราว์เซอร์นี้เก็บไว้เพียงการเข้าสู่ระบบของเกม สิ่งที่ไม่ได้อยู่บนเซิร์ฟเวอร์จะหายไปเมื่อปิดหน้านี้',
    },
    { refuse: 'storage', locale: 'en-GB', starts: true, notice: KeepsOnlySignIn },
    {
      refuse: 'room', locale: 'th-TH', starts: true,
      notice: 'เบราว์เซอร์ไม่มีที่เก็บข้อมูลของเกมแล้ว จึงเก็บไว้เพียงการเข้าสู่ระบบ สิ่งที่ไม่ได้อยู่บนเซิร์ฟเวอร์จะหายไปเมื่อปิดหน้านี้',
    },
    { refuse: 'room', locale: 'en-GB', starts: true, notice: NoRoomButSignIn },
    {
      refuse: 'everything', locale: 'th-TH', starts: true,
      notice: 'เบราว์เซอร์นี้ไม่เก็บข้อมูลของเกมไว้เลย แม้แต่การเข้าสู่ระบบ ความคืบหน้าของ Guest จะหายไปเมื่อปิดหน้านี้ '
        + 'เข้าสู่ระบบด้วยบัญชีเพื่อเล่นต่อจากความคืบหน้าบนเซิร์ฟเวอร์',
    },
    { refuse: 'everything', locale: 'en-GB', starts: true, notice: KeepsNothing },
  ];
  for (const { refuse, locale, notice, starts } of cases) {
    const context = await browser.newContext({ locale });
    await refuseStorage(context, refuse);
    const page = await context.newPage();
    await page.goto(`${origin}/index.html?module=probe.wasm`);
    const shown = page.locator('#notice');
    await shown.waitFor({ state: 'visible', timeout: Patience });
    assert.equal(await shown.textContent(), notice, `${refuse} in ${locale}`);
    await page.screenshot({ path: path.join(pictures, `notice-${refuse}-${locale}.png`) });
    if (starts) {
      await page.waitForFunction(() => window.tirvastPage?.lines.some((line) => line === 'probe: visit 1'), null,
        { timeout: Patience });
    } else {
      assert.equal(await page.evaluate(() => window.tirvastPage), undefined);
    }
    await context.close();
  }
});

test('with the game\'s files refused or without room, the sign-in is there again after a reload', async () => {
  const cases = [
    { refuse: 'storage', notice: KeepsOnlySignIn, kept: true },
    { refuse: 'room', notice: NoRoomButSignIn, kept: true },
    { refuse: 'everything', notice: KeepsNothing, kept: false },
  ];
  for (const { refuse, notice, kept } of cases) {
    const context = await browser.newContext({ locale: 'en-GB' });
    await refuseStorage(context, refuse);
    const probe = await openProbe(context);
    assert.deepEqual(await probe.waitForLine(/visit/), ['probe: visit 1']);
    const shown = probe.page.locator('#notice');
    await shown.waitFor({ state: 'visible', timeout: Patience });
    assert.equal(await shown.textContent(), notice, refuse);
    // As the game signs a guest in: its token at the server, and its account in the preferences.
    await probe.page.evaluate(async () => {
      const { File } = await import('./shim/index.js');
      const folder = window.tirvastPage.files.dir.contents;
      folder.set('tirvast_token', new File(new TextEncoder().encode('token of the guest')));
      folder.set('preferences.json', new File(new TextEncoder().encode('{"account": "guest-7"}')));
    });
    await probe.page.reload();
    await probe.page.waitForFunction(() => window.tirvastPage, null, { timeout: Patience });
    assert.deepEqual(await probe.waitForLine(/visit/), ['probe: visit 1'], `${refuse}: the other files went`);
    const signIn = await probe.page.evaluate(() => ['tirvast_token', 'preferences.json'].map((name) => {
      const file = window.tirvastPage.files.dir.contents.get(name);
      return file && new TextDecoder().decode(file.data);
    }));
    assert.deepEqual(signIn, kept ? ['token of the guest', '{"account": "guest-7"}'] : [undefined, undefined], refuse);
    await context.close();
  }
});

test('a sign-in kept while the storage had no room goes there once it has, and its copy goes', async () => {
  const context = await browser.newContext();
  // Full for the first page only.
  await context.addInitScript(() => {
    window.storageFull = !sessionStorage.getItem('opened');
    sessionStorage.setItem('opened', 'yes');
    const { put } = IDBObjectStore.prototype;
    IDBObjectStore.prototype.put = function (...args) {
      if (window.storageFull) throw new DOMException('no room', 'QuotaExceededError');
      return put.apply(this, args);
    };
  });
  const probe = await openProbe(context);
  await probe.waitForLine(/visit/);
  await probe.page.evaluate(async () => {
    const { File } = await import('./shim/index.js');
    window.tirvastPage.files.dir.contents.set('tirvast_token', new File(new TextEncoder().encode('token')));
  });
  await probe.page.reload();
  await probe.page.waitForFunction(() => window.tirvastPage, null, { timeout: Patience });
  await probe.waitForLine(/visit/);
  assert.equal((await storedFiles(probe.page)).tirvast_token, 'token');
  const copies = await probe.page.evaluate(() => Object.keys(localStorage).filter((key) => /signIn/.test(key)));
  assert.deepEqual(copies, []);
  await context.close();
});

test('a damaged entry in the storage is left out with a warning and removed, and the other files load', async () => {
  const context = await browser.newContext();
  const probe = await openProbe(context);
  assert.deepEqual(await probe.waitForLine(/visit/), ['probe: visit 1']);
  await probe.page.evaluate(async () => {
    const database = await window.gameDatabase();
    const store = database.transaction('files', 'readwrite').objectStore('files');
    // No bytes at all, and a number that no bytes can be made of.
    store.put('words', 'probe/words.txt');
    store.put(2n ** 70n, 'probe/number.txt');
    await new Promise((resolve) => { store.transaction.oncomplete = resolve; });
    database.close();
  });
  const damaged = async () => Object.keys(await storedFiles(probe.page)).filter((path) => /words|number/.test(path));
  assert.deepEqual(await damaged(), ['probe/number.txt', 'probe/words.txt']);
  const warnings = [];
  probe.page.on('console', (message) => message.type() === 'warning' && warnings.push(message.text()));
  await probe.page.reload();
  await probe.page.waitForFunction(() => window.tirvastPage, null, { timeout: Patience });
  assert.deepEqual(await probe.waitForLine(/visit/), ['probe: visit 2']);
  assert.equal(await probe.page.locator('#notice').isVisible(), false);
  assert.deepEqual(warnings.filter((line) => /damaged/.test(line)).sort(), [
    'The game\'s file probe/number.txt was damaged in the browser\'s storage and is left out.',
    'The game\'s file probe/words.txt was damaged in the browser\'s storage and is left out.',
  ]);
  assert.deepEqual(await damaged(), [], 'the damaged entries went with the next write');
  await context.close();
});

test('a module that does not come whole, or content with it, says that the server cannot be reached', async () => {
  const Offline = "The game's server cannot be reached. Reload the page to try again.";
  for (const cut of [['tirvast.wasm'], ['tirvast.wasm', 'game.zip'], ['half of tirvast.wasm']]) {
    const context = await browser.newContext({ locale: 'en-GB' });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    // The module is refused first, so that its fault comes while the page still waits for the content.
    let moduleRefused;
    const refused = new Promise((resolve) => { moduleRefused = resolve; });
    await page.route('**/play/tirvast.wasm', async (route) => {
      await (cut.includes('half of tirvast.wasm') ? route.continue({ url: `${origin}/halfway` })
        : route.abort('connectionrefused'));
      moduleRefused();
    });
    await page.route('**/play/game.zip', async (route) => {
      await refused;
      return cut.includes('game.zip') ? route.abort('connectionrefused') : route.continue();
    });
    await page.goto(`${origin}/play/`);
    const shown = page.locator('#notice');
    await shown.waitFor({ state: 'visible', timeout: Patience });
    assert.equal(await shown.textContent(), Offline, cut.join(' and '));
    await page.evaluate(() => window.tirvastStarting);
    assert.deepEqual(errors, [], cut.join(' and '));
    await context.close();
  }
});

test('a sign-in for a player of the browser game goes to its tab once that wakes, and never to the server',
  async () => {
    const context = await browser.newContext();
    const game = await openProbe(context, (page) => page.goto(`${origin}/play/`));
    await game.waitForLine(/^probe: drew/);
    // The game's tab is asleep, as a phone keeps one in the background, and hears nothing.
    const sleep = (asleep) => game.page.evaluate((asleep) => {
      const { channel } = window.tirvastPage.links;
      window.awake ??= channel.onmessage;
      channel.onmessage = asleep ? null : window.awake;
    }, asleep);
    const leaves = [];
    context.on('page', async (page) => {
      const protocol = await context.newCDPSession(page);
      protocol.on('Page.frameRequestedNavigation', ({ url }) => leaves.push(url));
      await protocol.send('Page.enable');
    });
    const state = '0123456789abcdef0123456789abcdef';
    const signIn = async () => {
      const [login] = await Promise.all([context.waitForEvent('page'), game.page.evaluate((state) => {
        window.open(`/site/app-login.html?p=google&ret=tirvast%3A%2F%2Fauth&s=${state}&lang=en`, '_blank');
      }, state)]);
      await login.locator('#done').waitFor({ state: 'visible', timeout: BesideTheGame });
      // Longer than the page waits for a tab to take the link.
      await login.waitForTimeout(1000);
      return login;
    };
    const link = `tirvast://auth?s=${state}&token=the.identity.token`;

    await sleep(true);
    const login = await signIn();
    await sleep(false);
    // The player goes back to the game's tab.
    const closed = login.waitForEvent('close', { timeout: BesideTheGame });
    await login.evaluate(() => {
      Object.defineProperty(document, 'hidden', { value: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await closed;
    await game.call('probe_links');
    assert.deepEqual(await game.waitForLine(/^probe: link/), [`probe: link ${link}`]);

    // A tab that never takes it: the button opens the game's page.
    await sleep(true);
    const again = await signIn();
    await again.locator('#done .button').click();
    await again.waitForURL(`${origin}/play/`, { timeout: BesideTheGame });
    assert.deepEqual(leaves.filter((url) => url.startsWith('tirvast:')), [], 'no browser opens the app\'s link');
    assert.deepEqual(heard.filter((address) => address.includes('identity')), [], 'the server never had the token');

    // Any other way back, as one that would take the token elsewhere, is refused at the start.
    const stray = await context.newPage();
    const elsewhere = encodeURIComponent('https://elsewhere.example/play/');
    await stray.goto(`${origin}/site/app-login.html?p=google&ret=${elsewhere}&s=${state}&lang=en`,
      { timeout: BesideTheGame });
    await stray.locator('#stray').waitFor({ state: 'visible', timeout: BesideTheGame });

    // The desktop game's sign-in, on a page that the browser game did not open, goes to the app, not to the tab.
    await sleep(false);
    await game.page.evaluate(() => {
      window.offered = 0;
      new BroadcastChannel('tirvast.links').onmessage = ({ data }) => { if (data?.link) window.offered += 1; };
    });
    const desktop = await context.newPage();
    // It leaves for the app's link as soon as no tab takes it, which may be before it has loaded.
    await desktop.goto(`${origin}/site/app-login.html?p=google&ret=tirvast%3A%2F%2Fauth&s=${state}&lang=en`,
      { timeout: BesideTheGame, waitUntil: 'commit' });
    await desktop.locator('#done').waitFor({ state: 'visible', timeout: BesideTheGame });
    await desktop.waitForTimeout(1000);
    assert.equal(await game.page.evaluate(() => window.offered), 0, 'the browser game was offered the desktop\'s sign-in');
    assert.ok(leaves.includes(link), 'the desktop game gets its link');
    await context.close();
  });
