// The browser game as a journey plays it: the real server hands out the page with the test module, which answers the
// driver's questions (what is shown, where a thing is, a component's fields, the log), and the player acts only through
// the browser's own mouse, touch screen and keyboard.
import assert from 'node:assert/strict';
import { cpSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { gzipSync } from 'node:zlib';

import { chromium } from 'playwright-core';

import { Scope, ServerProcess, temporaryFolder } from '../../server/outside/ServerProcess.mjs';

const root = fileURLToPath(new URL('../../..', import.meta.url));
export const TestModule = 'tirvast-inspect.wasm';
/**
 * How long one wait may last, a whole walk or the whole tutorial among them: on a processor that draws, and on a busy
 * machine, a frame may take seconds.
 */
const Patience = 600_000;
const PollMilliseconds = 250;
/** How far a thumb pushes the on-screen stick, in the page's pixels. */
const StickReach = 60;
const StickSteps = 8;
/** A press is still down in the frame after the one that began it, whenever its events came between them. */
const PressFrames = 2;
/** Between the frames that a left tab plays until its game writes nothing more, in milliseconds. */
const LeavingMilliseconds = 500;
/** Frames in a row that write nothing, after which what the game holds is all in the browser's storage. */
const QuietFrames = 2;
/** At most this many frames are played in a left tab before it closes. */
const LeavingFrames = 60;
/** What the actions are on a keyboard, and on a touch screen's buttons: the fight's, and the quick bar's first slot. */
const Actions = { Attack: 'Space', Capture: 'e', Skill: 'z', Item1: '1' };

/** Chromium as the page's own tests start it: WebGL 2 on the processor, sound without a gesture. */
export function launchBrowser() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--autoplay-policy=no-user-gesture-required', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
}

/**
 * The real server on a free port until `scope` ends, serving the web build's folder with the test module added, and
 * compressed as the build compresses the game's: a copy of its own, since the folder that players get never holds the
 * test module. Answers the server, with `play`, the folder.
 */
export async function startServer(scope) {
  const folder = temporaryFolder(scope);
  const play = join(folder, 'play');
  cpSync(join(root, 'build/web/play'), play, { recursive: true });
  const module = readFileSync(join(root, 'build/web/bin', TestModule));
  writeFileSync(join(play, TestModule), module);
  writeFileSync(join(play, `${TestModule}.gz`), gzipSync(module, { level: 9 }));
  writeFileSync(join(folder, 'settings.yaml'), `play: ${play}\n`);
  const settings = join(folder, 'settings.yaml');
  const server = await ServerProcess.start(scope, { data: join(folder, 'data'), config: settings });
  // A server that does not stop cleanly, or in whose output a sanitizer spoke, fails the journeys that it served.
  scope.after(async () => {
    const { status, output } = await server.stop();
    assert.equal(status, 0, output);
    assert.doesNotMatch(output, /Sanitizer|runtime error/);
  });
  return Object.assign(server, { play });
}

/**
 * For the tests of a suite: the real server and a browser, started before the first and handed to `started`, and
 * stopped after the last, with all else that the scope that this answers was given.
 */
export function serverAndBrowser(started) {
  const scope = new Scope();
  before(async () => {
    const server = await startServer(scope);
    const browser = await launchBrowser();
    scope.after(() => browser.close());
    started({ server, browser });
  });
  after(() => scope.end());
  return scope;
}

export class BrowserGame {
  /**
   * Opens the game in a context of its own: `phone` is a touch screen of a phone's size; `language` the browser's.
   * Another game in the same `context` shares its storage, as a reload does. `files` are the game's own files, by
   * name, that the browser's storage holds before the game starts.
   */
  static async open(browser, server, { phone = false, language = 'en-US', context, files } = {}) {
    const device = phone
      ? { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true }
      : { viewport: { width: 1280, height: 720 } };
    context ??= await browser.newContext({ ...device, locale: language });
    const game = new BrowserGame(await context.newPage(), context, phone);
    if (files) await game.store(server, files);
    await game.load(server);
    return game;
  }

  constructor(page, context, phone) {
    this.page = page;
    this.context = context;
    this.phone = phone;
    this.pageErrors = [];
    this.watch(page);
  }

  /** The page's own failures, and what it said on its console as warnings or errors. */
  watch(page) {
    page.on('pageerror', (error) => this.pageErrors.push(`[page] ${error.stack ?? error.message}`));
    page.on('console', (message) => {
      const kind = message.type();
      if (kind === 'error' || kind === 'warning') this.pageErrors.push(`[console ${kind}] ${message.text()}`);
    });
  }

  async load(server) {
    const started = performance.now();
    await this.page.goto(`${server.url}/play/?module=${TestModule}`);
    await this.page.waitForFunction(() => window.tirvastPage, null, { timeout: Patience });
    this.startSeconds = (performance.now() - started) / 1000;
  }

  /**
   * Puts the files where the page keeps the game's folder, as the page itself writes them. Another page of the same
   * site does it, so that its own troubles (the server has no icon for it) are not counted as the game's.
   */
  async store(server, files) {
    const page = await this.context.newPage();
    await page.goto(`${server.url}/healthz`);
    await page.evaluate(({ database, folder, files }) => new Promise((resolve, reject) => {
      const opening = indexedDB.open(database, 1);
      opening.onupgradeneeded = () => opening.result.createObjectStore('files');
      opening.onerror = () => reject(opening.error);
      opening.onsuccess = () => {
        const writing = opening.result.transaction('files', 'readwrite');
        const store = writing.objectStore('files');
        store.put('folder', folder);
        const bytes = (text) => new TextEncoder().encode(text);
        for (const [name, text] of Object.entries(files)) store.put(bytes(text), `${folder}/${name}`);
        writing.oncomplete = () => resolve();
        writing.onerror = () => reject(writing.error);
      };
    }), { database: 'tirvast', folder: 'tirvast', files });
    await page.close();
  }

  /**
   * Closes the page and opens the game again in the same storage; `meanwhile` runs while no page is open. The player
   * first switches away from the tab, as the browser tells the page when they do: the game saves on leaving, and the
   * page keeps that before it closes. Closed while it was visible, the game would save on the way out, and a browser
   * that lets that write go with the page is rightly told of on the way back. What reaches a left game, such as its
   * server's answers, it takes in at its next frame, which the page plays as it closes: so the left tab plays frames of
   * its own until they write nothing more.
   */
  async reload(server, meanwhile = async () => {}) {
    await this.page.evaluate(async ({ leaving, quiet, most }) => {
      const nextFrame = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = () => 0;
      // The frame that the game has already asked for comes first.
      await new Promise((resolve) => nextFrame(() => nextFrame(resolve)));
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
      const { storage, instance } = window.tirvastPage;
      // The last write that the page has begun, as it notes them where a closing page leaves them.
      const begun = () => Object.keys(localStorage).filter((key) => key.startsWith('tirvast.begun.'))
        .map((key) => localStorage.getItem(key)).join();
      // By now the game has saved: without a note, the notes are kept elsewhere and every frame here would seem calm.
      if (!begun()) throw new Error('The page noted none of the writes that it began');
      for (let played = 0, calm = 0; calm < quiet && played < most; ++played) {
        await new Promise((resolve) => setTimeout(resolve, leaving));
        await storage.flush();
        const before = begun();
        instance.exports.tirvast_frame(performance.now());
        await storage.flush();
        calm = begun() === before ? calm + 1 : 0;
      }
    }, { leaving: LeavingMilliseconds, quiet: QuietFrames, most: LeavingFrames });
    await this.page.close();
    await meanwhile();
    this.page = await this.context.newPage();
    this.watch(this.page);
    await this.load(server);
  }

  /** The module's answer to one of the driver's questions; throws its error unless `mayFail`. */
  async ask(question, { mayFail = false } = {}) {
    const answer = await this.page.evaluate((asked) => {
      const { exports } = window.tirvastPage.instance;
      const { memory } = exports;
      const bytes = new TextEncoder().encode(asked);
      const room = exports.tirvast_inspect_room(bytes.length);
      new Uint8Array(memory.buffer, room, bytes.length).set(bytes);
      const told = exports.tirvast_inspect();
      const all = new Uint8Array(memory.buffer, told);
      return new TextDecoder().decode(all.subarray(0, all.indexOf(0)));
    }, question);
    const told = JSON.parse(answer);
    if (!told.ok && !mayFail) throw new Error(`${question}: ${told.error}`);
    return told;
  }

  /** How many frames the game has played. */
  async frame() {
    return (await this.ask('frame')).frame;
  }

  /** Waits for the game to play `count` more frames, however slowly they come. */
  async afterFrames(count) {
    const from = await this.frame();
    await this.until(async () => (await this.frame()) >= from + count, `${count} frames`);
  }

  async texts() {
    return (await this.ask('texts')).texts;
  }

  /** Where the target is, in the page's pixels, or null when it is hidden, covered or off the screen. */
  async where(target) {
    const told = await this.ask(`where ${target}`, { mayFail: true });
    if (!told.ok) return null;
    const { x, y, width, height } = told.point;
    const box = await this.page.locator('#game').boundingBox();
    return { x: box.x + (x * box.width) / width, y: box.y + (y * box.height) / height };
  }

  async shown(target) {
    return (await this.where(target)) !== null;
  }

  /** Waits until `check` answers true, or fails naming what it waited for. */
  async until(check, what, patience = Patience) {
    const deadline = performance.now() + patience;
    while (!(await check())) {
      if (performance.now() > deadline) {
        const picture = join(root, 'build/failures', `${what.replace(/\W+/g, '-')}.png`);
        await this.page.screenshot({ path: picture }).catch(() => {});
        const shown = JSON.stringify(await this.texts().catch(() => []));
        assert.fail(`Waited in vain for ${what}; shown: ${shown}; the page said: ${this.pageErrors.join('\n')}`);
      }
      await new Promise((wake) => setTimeout(wake, PollMilliseconds));
    }
  }

  async untilText(text, patience) {
    await this.until(async () => (await this.texts()).some((shown) => shown.includes(text)), `"${text}"`, patience);
  }

  async untilShown(target, patience) {
    await this.until(() => this.shown(target), target, patience);
  }

  /** A tap by mouse or finger, as the screen is; on a target that is hidden it fails, as the driver's does. */
  async tap(target) {
    const point = await this.where(target);
    assert.ok(point, `${target} is not shown`);
    await this.tapAt(point);
  }

  async tapAt({ x, y }) {
    if (this.phone) await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
  }

  /** A tap at a share of the screen's width and height, from its top left. */
  async tapAtShare({ x, y }) {
    const box = await this.page.locator('#game').boundingBox();
    await this.tapAt({ x: box.x + x * box.width, y: box.y + y * box.height });
  }

  /** An action of the fight, by its key, or on a touch screen by its button. */
  async press(action) {
    if (this.phone) await this.tap(action);
    else await this.key(Actions[action]);
  }

  /**
   * Starts walking in a direction of the camera's, as shares of full speed, and holds it until told otherwise: by the
   * arrow keys' letters, or on a touch screen with a finger on the stick. Answers the hold, to aim it anew or let go.
   */
  async steer(direction) {
    const hold = this.phone ? await StickHold.take(this) : new KeysHold(this.page);
    await hold.aim(direction);
    return hold;
  }

  /** Taps the target if it is shown, and tells whether it was. */
  async tapIfShown(target) {
    const point = await this.where(target);
    if (point) await this.tapAt(point);
    return point !== null;
  }

  /** A key held for the frames that take it. */
  async key(name) {
    await this.page.keyboard.down(name);
    await this.afterFrames(PressFrames);
    await this.page.keyboard.up(name);
  }

  /** Text through the page's input element, as a keyboard or an input method gives it, Thai included. */
  async type(text) {
    await this.page.keyboard.type(text);
  }

  async fields(name, component) {
    return (await this.ask(`get ${name} ${component}`)).fields;
  }

  /** The warnings and errors that the game has logged, and the page's own failures. */
  async troubles() {
    return [...(await this.ask('log')).log, ...this.pageErrors];
  }

  async expectNoTrouble(expected = []) {
    const unexpected = (await this.troubles()).filter((line) => !expected.some((pattern) => pattern.test(line)));
    assert.deepEqual(unexpected, []);
  }

  async close() {
    await this.context.close();
  }
}

/** A file of the game's as the browser's storage holds it, or null. */
export function storedFile(game, file) {
  return game.page.evaluate((path) => new Promise((resolve, reject) => {
    const opening = indexedDB.open('tirvast');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const asked = opening.result.transaction('files').objectStore('files').get(path);
      asked.onerror = () => reject(asked.error);
      asked.onsuccess = () => resolve(asked.result ? new TextDecoder().decode(asked.result) : null);
      opening.result.close();
    };
  }), `tirvast/${file}`);
}

/** The letters held for a direction: those of its larger shares. */
class KeysHold {
  #held = new Set();

  constructor(page) {
    this.page = page;
  }

  async aim({ forward, right }) {
    const wanted = new Set([forward > 0.3 && 'w', forward < -0.3 && 's', right > 0.3 && 'd', right < -0.3 && 'a']);
    wanted.delete(false);
    for (const key of this.#held) if (!wanted.has(key)) await this.page.keyboard.up(key);
    for (const key of wanted) if (!this.#held.has(key)) await this.page.keyboard.down(key);
    this.#held = wanted;
  }

  async release() {
    await this.aim({ forward: 0, right: 0 });
  }
}

/** A finger on the stick, moved in steps to where it pushes, as a thumb slides. */
class StickHold {
  static async take(game) {
    const centre = await game.where('Joystick');
    assert.ok(centre, 'the stick is not shown');
    const touch = await game.context.newCDPSession(game.page);
    await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...centre, id: 1 }] });
    return new StickHold(touch, centre);
  }

  constructor(touch, centre) {
    this.touch = touch;
    this.centre = centre;
    this.pushed = { forward: 0, right: 0 };
  }

  async aim(direction) {
    const from = this.pushed;
    for (let step = 1; step <= StickSteps; ++step) {
      const share = step / StickSteps;
      const forward = from.forward + (direction.forward - from.forward) * share;
      const right = from.right + (direction.right - from.right) * share;
      const point = { x: this.centre.x + right * StickReach, y: this.centre.y - forward * StickReach, id: 1 };
      await this.touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point] });
    }
    this.pushed = direction;
  }

  async release() {
    await this.touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await this.touch.detach();
  }
}
