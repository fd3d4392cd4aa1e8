// The browser game in trouble, in headless Chromium against the real server: a browser without WebGL 2, a server that
// cannot give the page its content, a page reloaded while a save is on its way to the browser's storage, content that
// was damaged in the browser's storage, and the server gone in the middle of play. Each says so in the player's
// language and loses nothing that the server answered.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { chromium } from 'playwright-core';

import { holdWrites } from '../HeldWrite.mjs';
import { BrowserGame, serverAndBrowser, storedFile } from './BrowserGame.mjs';
import { positionOf, signIn, signInAgain, skipStory } from './Player.mjs';

/** All the troubles', one after another, as they play on a busy machine. */
const TroubleMilliseconds = 30 * 60_000;
const SaveFile = 'tirvast_save.json';
/** What the game says while its server is gone and once it is back, in each language. */
const Said = {
  'en-US': {
    lost: 'Lost connection to the server. Retrying...',
    room: 'Lost the online room, reconnecting…',
    back: 'Reconnected to the server',
  },
  'th-TH': {
    lost: 'ขาดการเชื่อมต่อเซิร์ฟเวอร์ กำลังลองใหม่...',
    room: 'หลุดจากห้องออนไลน์ กำลังเชื่อมต่อใหม่…',
    back: 'เชื่อมต่อเซิร์ฟเวอร์ได้อีกครั้ง',
  },
};
/** What the page says at the next visit when it was closed while the game was saving. */
const ClosedWhileSaving =
  'The game was closed while it was saving. It goes on from the save before and from what the server kept.';
/** What the game says when content that it kept was found damaged, and is downloaded again, in each language. */
const Redownloaded = {
  th: 'ข้อมูลเกมที่เก็บไว้ในเครื่องเสียหาย จึงดาวน์โหลดใหม่อีกครั้ง',
  en: 'Game content kept on this device was damaged, so it is downloaded again',
};
/** What the game logs of each copy that it found damaged. */
const FoundDamaged =
  /^\[Warning\] \[Tirvast\] The downloaded content \w+\.zip was damaged, so it is downloaded again$/;
/** How far a second's walk must take the tamer to count as walking, in metres. */
const Walked = 0.5;

/** Skips the guide, which takes no press while its card fades in. */
async function skipTutorial(game) {
  await game.until(async () => !(await game.shown('TutorialGuideCanvas/Card')) ||
    (await game.tapIfShown('Card/Skip'), false), 'the tutorial skipped');
}

/** Resolves once the server has answered the game's word that the tutorial is done. */
function tutorialDoneAnswered(game) {
  return game.page.waitForResponse((response) => response.url().endsWith('/v1/script/tirvast') &&
    response.request().postData().includes('\\"tutorialDone\\":true'), { timeout: 0 });
}

/**
 * How far the tamer walks in a second of holding forward. A second, not frames: a game that waits for its server may
 * play no frames at all.
 */
async function walkedInASecond(game) {
  const from = await positionOf(game, 'Player/Tamer');
  const hold = await game.steer({ forward: 1, right: 0 });
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await hold.release();
  const to = await positionOf(game, 'Player/Tamer');
  return Math.hypot(to.x - from.x, to.z - from.z);
}

/** What `during` answers, with the game's page frozen meanwhile, as a browser freezes a tab in the background. */
async function frozenWhile(game, during) {
  const devtools = await game.context.newCDPSession(game.page);
  await devtools.send('Page.setWebLifecycleState', { state: 'frozen' });
  try {
    return await during();
  } finally {
    await devtools.send('Page.setWebLifecycleState', { state: 'active' });
    await devtools.detach();
  }
}

/**
 * The bundles of content that the browser's storage holds for the game, each named by the hash of its bytes, and
 * whether its bytes still have that hash. With `damage`, each is overwritten with as many other bytes first.
 */
async function keptBundles(game, { damage = false } = {}) {
  return game.page.evaluate(async (damage) => {
    const asked = (request) => new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const database = await asked(indexedDB.open('tirvast'));
    const files = (mode) => database.transaction('files', mode).objectStore('files');
    const kept = files('readonly');
    const [paths, values] = await Promise.all([asked(kept.getAllKeys()), asked(kept.getAll())]);
    const bundles = [];
    for (const [i, path] of paths.entries()) {
      const name = path.match(/^tirvast\/bundles\/(\w+)\.zip$/)?.[1];
      if (!name) continue;
      const hash = [...new Uint8Array(await crypto.subtle.digest('SHA-256', values[i]))]
        .map((byte) => byte.toString(16).padStart(2, '0')).join('');
      bundles.push({ name, sound: hash === name });
      if (damage) await asked(files('readwrite').put(new Uint8Array(values[i].length).fill(120), path));
    }
    database.close();
    return bundles;
  }, damage);
}

/** Signs in again after a reload and checks that the story and the guide are done for good. */
async function backInTheWorld(game) {
  await signInAgain(game);
  await game.untilShown('OnlinePill');
  assert.equal(await game.shown('~StoryUI/Skip'), false, 'the story runs again');
  assert.equal((await game.ask('tree TutorialGuide', { mayFail: true })).ok, false, 'the tutorial runs again');
}

describe('the browser game in trouble', { timeout: TroubleMilliseconds }, () => {
  let server, browser;
  const scope = serverAndBrowser((started) => ({ server, browser } = started));

  it('says in the player\'s language why the game cannot start: no WebGL 2, or no content from its server',
    async () => {
      // A real browser that has WebGL but not WebGL 2.
      const old = await chromium.launch({
        executablePath: '/usr/bin/chromium',
        args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-webgl2'],
      });
      scope.after(() => old.close());
      const noWebGl = { browser: old, expected: [] };
      // The page came, and then the server went before the content that the game downloads before its start.
      const noContent = { browser, cut: '**/play/game.zip', expected: [/net::ERR_CONNECTION_REFUSED/] };
      const cases = [
        { ...noWebGl, locale: 'en-GB', notice: 'This browser cannot show the game: it has no WebGL 2.' },
        { ...noWebGl, locale: 'th-TH', notice: 'เบราว์เซอร์นี้แสดงเกมไม่ได้ เพราะไม่มี WebGL 2' },
        { ...noContent, locale: 'en-GB', notice: "The game's server cannot be reached. Reload the page to try again." },
        { ...noContent, locale: 'th-TH', notice: 'ติดต่อเซิร์ฟเวอร์ของเกมไม่ได้ โหลดหน้านี้ใหม่เพื่อลองอีกครั้ง' },
      ];
      for (const { browser, cut, expected, locale, notice } of cases) {
        const context = await browser.newContext({ locale });
        const page = await context.newPage();
        if (cut) await page.route(cut, (route) => route.abort('connectionrefused'));
        const troubles = [];
        page.on('pageerror', (error) => troubles.push(error.message));
        page.on('console', (message) => ['error', 'warning'].includes(message.type()) && troubles.push(message.text()));
        await page.goto(`${server.url}/play/`);
        const shown = page.locator('#notice');
        await shown.waitFor({ state: 'visible' });
        assert.equal(await shown.textContent(), notice);
        assert.equal(await page.evaluate(() => window.tirvastPage), undefined, 'the game starts all the same');
        assert.deepEqual(troubles.filter((line) => !expected.some((pattern) => pattern.test(line))), []);
        await context.close();
      }
    });

  it('keeps the last whole save and what the server answered when a page is reloaded mid-save, and says so',
    async () => {
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, locale: 'en-US' });
      // The next save that the test asks for is held on its way to storage until the page goes.
      await holdWrites(context, `tirvast/${SaveFile}`);
      const game = await BrowserGame.open(browser, server, { context });
      await signIn(game, 'Ploy');
      await skipStory(game);
      const stored = () => storedFile(game, SaveFile);
      await game.until(async () => JSON.parse(await stored() ?? '{}').prologueDone === true, 'the story kept');
      const before = await stored();

      await game.page.evaluate(() => { window.holdWrite = true; });
      const answered = tutorialDoneAnswered(game);
      await skipTutorial(game);
      await answered;
      await game.until(() => game.page.evaluate(() => Boolean(window.held)), 'the save held');
      const troubles = await game.troubles();
      await game.load(server);

      assert.equal(await stored(), before, 'the save in storage is the last one written whole');
      assert.equal(await game.page.locator('#notice:visible').textContent(), ClosedWhileSaving);
      await backInTheWorld(game);
      await game.until(async () => JSON.parse(await stored()).tutorialDone === true, 'the server\'s answer kept');
      assert.deepEqual(troubles, []);
      await game.expectNoTrouble();
      await game.close();
    });

  it('says in Thai and in English that content kept in the browser was damaged, downloads it again and plays on',
    async () => {
      const game = await BrowserGame.open(browser, server, { language: 'th-TH' });
      await signIn(game, 'ดาว');
      await skipStory(game);
      const answered = tutorialDoneAnswered(game);
      await skipTutorial(game);
      await answered;

      const damaged = await keptBundles(game, { damage: true });
      assert.ok(damaged.length > 0 && damaged.every(({ sound }) => sound), JSON.stringify(damaged));
      await game.reload(server);
      // The notice shows for a few seconds only, whenever it comes on the way in.
      await Promise.all([game.untilText(Redownloaded.th), backInTheWorld(game)]);
      // Each that the game has needed since is kept whole again, and each that it has not is left for when it does.
      await game.until(async () => {
        const sound = new Set((await keptBundles(game)).filter((bundle) => bundle.sound).map((bundle) => bundle.name));
        const found = (await game.troubles()).filter((line) => FoundDamaged.test(line)).length;
        return found > 0 && damaged.filter(({ name }) => sound.has(name)).length === found;
      }, 'what was downloaded again kept whole');
      await game.expectNoTrouble([FoundDamaged]);

      // A player who has not chosen a language has the page's: the next visit is from a page in English.
      await game.context.addInitScript(() => {
        Object.defineProperty(Navigator.prototype, 'language', { get: () => 'en-US' });
      });
      await keptBundles(game, { damage: true });
      await game.reload(server);
      await Promise.all([game.untilText(Redownloaded.en), backInTheWorld(game)]);
      await game.expectNoTrouble([FoundDamaged]);
      await game.close();
    });

  it('says that the server is gone, waits for it, and plays on once it is back, in English and on a phone in Thai',
    async () => {
      const enter = async (name, language, phone = false) => {
        const game = await BrowserGame.open(browser, server, { language, phone });
        await signIn(game, name);
        await skipStory(game);
        return Object.assign(game, { name, said: Said[language] });
      };
      // One game is drawn at a time on the way in, since the processor draws them.
      const english = await enter('Anong', 'en-US');
      const games = [english, await frozenWhile(english, () => enter('อรุณ', 'th-TH', true))];

      await server.stop();
      // What the player does while the server is gone is sent again until it is answered.
      await Promise.all(games.map(async (game) => {
        await skipTutorial(game);
        await game.untilText(game.said.room);
        await game.untilText(game.said.lost);
        await game.until(async () => (await walkedInASecond(game)) < 0.01, 'the game to wait for its server');
      }));

      await server.restart();
      await Promise.all(games.map(async (game) => {
        await game.untilText(game.said.back);
        await game.until(async () => (await walkedInASecond(game)) > Walked, 'the tamer to walk again');
      }));
      // Each call, each join and each update of the player's presence that found no server, and nothing else: an
      // update comes only when its time falls while the server is gone.
      const gone = [
        /^\[Warning\] \[Tirvast\] Server call 'events' failed: The server cannot be reached$/,
        /^\[Warning\] \[Tirvast\] Presence: couldn't join the forest room: Cannot reach the server$/,
        /^\[Warning\] \[Tirvast\] Presence not updated: Cannot reach the server$/,
        /Failed to load resource: net::ERR_CONNECTION_REFUSED/,
        /WebSocket connection to 'ws:\/\/127\.0\.0\.1:\d+\/v1\/live' failed/,
      ];
      for (const game of games) await game.expectNoTrouble(gone);
      await english.reload(server);
      await backInTheWorld(english);
      await english.expectNoTrouble(gone);
      await Promise.all(games.map((game) => game.close()));
    });
});
