// Journeys of the browser game in headless Chromium against the real server, by the player's own input: a new player
// to a capture, a reload that keeps it all, the same on a phone in Thai, and a browser and a desktop player together.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';

import { Scope, temporaryFolder } from '../../server/outside/ServerProcess.mjs';
import { BrowserGame, launchBrowser, startServer } from './BrowserGame.mjs';
import { followTutorial, huntAndCapture, positionOf, signIn, skipStory } from './Player.mjs';

const drive = fileURLToPath(new URL('../../../build/bin/tirvast-drive', import.meta.url));
/** The tests' own scenes, the empty one among them. */
const testContent = fileURLToPath(new URL('../../../build/content/tests', import.meta.url));
const JourneyMilliseconds = 20 * 60_000;
const SaveFile = 'tirvast_save.json';
const TutorialSteps = 14;

/** A new player's way into the world and to the first partner of their own. */
async function newPlayerToACapture(game, { name, bonded }) {
  await signIn(game, name);
  await skipStory(game);
  await followTutorial(game);
  await huntAndCapture(game, 'Wild_RippletsLake', 'Ripplet', bonded);
}

/** The desktop game in real time on the same server, spoken to in the driver's language. */
class DesktopGame {
  constructor(server, data, name) {
    const args = ['--data', data, '--server', server.url, '--content', testContent, '--scene', 'Empty'];
    this.process = spawn(drive, args, { stdio: ['pipe', 'pipe', 'inherit'] });
    this.answers = createInterface({ input: this.process.stdout })[Symbol.asyncIterator]();
    this.name = name;
  }

  async do(command) {
    this.process.stdin.write(`${command}\n`);
    const { value } = await this.answers.next();
    const answer = JSON.parse(value);
    assert.ok(answer.ok, `${command}: ${answer.error}`);
    return answer;
  }

  async say(line) {
    for (const command of ['key Enter', `type ${line}`, 'key Enter', 'key Escape']) await this.do(command);
  }

  close() {
    this.process.kill();
  }
}

describe('the browser game', { timeout: JourneyMilliseconds }, () => {
  const scope = new Scope();
  let server, browser;
  before(async () => {
    server = await startServer(scope);
    browser = await launchBrowser();
    scope.after(() => browser.close());
  });
  after(() => scope.end());

  it('keeps each save in the browser\'s storage, and a save that cannot be written loses nothing', async () => {
    const game = await BrowserGame.open(browser, server);
    await signIn(game, 'Dao');
    const stored = () => game.page.evaluate((file) => new Promise((resolve, reject) => {
      const opening = indexedDB.open('tirvast');
      opening.onerror = () => reject(opening.error);
      opening.onsuccess = () => {
        const asked = opening.result.transaction('files').objectStore('files').get(`tirvast/${file}`);
        asked.onerror = () => reject(asked.error);
        asked.onsuccess = () => resolve(asked.result ? new TextDecoder().decode(asked.result) : null);
      };
    }), SaveFile);
    await game.until(async () => (await stored()) !== null, 'the first save in storage');

    // A folder that is not empty where the save is staged makes every save fail until it goes.
    const staging = `${SaveFile}.tmp`;
    await game.page.evaluate(async (name) => {
      const { Directory, File } = await import('./shim/index.js');
      const held = new Directory(new Map([['held', new File([])]]));
      window.tirvastPage.files.dir.contents.get('tirvast').contents.set(name, held);
    }, staging);
    const before = await stored();
    await skipStory(game);
    await game.until(async () => (await game.troubles()).some((line) => line.includes('Save failed')), 'a failed save');
    assert.equal(await stored(), before, 'the save that was kept stays');

    // What the server answered comes back with the next sign-in.
    await game.page.evaluate((name) => window.tirvastPage.files.dir.contents.get('tirvast').contents.delete(name),
      staging);
    await game.page.evaluate(() => window.tirvastPage.storage.flush());
    const troubles = await game.troubles();
    await game.reload(server);
    await signIn(game, 'Dao');
    await game.untilText(`/ ${TutorialSteps}`);
    assert.equal(await game.shown('~StoryUI/Skip'), false, 'the story runs again');
    await game.until(async () => (await stored()) !== before, 'the next save in storage');
    assert.equal(JSON.parse(await stored()).characterCreated, true);
    const failedSave = /Save failed: \/data\/tirvast\/tirvast_save\.json\.tmp: /;
    assert.deepEqual(troubles.filter((line) => !failedSave.test(line)), []);
    await game.expectNoTrouble();
    await game.close();
  });

  it('takes a new player from empty storage to a capture, and keeps it all across a reload', async () => {
    const game = await BrowserGame.open(browser, server);
    await newPlayerToACapture(game, { name: 'Mali', bonded: 'Bonded with Ripplet' });
    await game.expectNoTrouble();

    await game.reload(server);
    await signIn(game, 'Mali');
    await game.untilShown('OnlinePill');
    assert.equal(await game.shown('~StoryUI/Skip'), false, 'the story runs again');
    assert.equal(await game.shown('TutorialGuideCanvas/Card'), false, 'the tutorial runs again');
    await game.key('u');
    await game.untilText('Ripplet');
    await game.expectNoTrouble();
    await game.close();
  });

  it('plays the same on a phone in Thai, with a name typed in Thai', async () => {
    const game = await BrowserGame.open(browser, server, { phone: true, language: 'th-TH' });
    await newPlayerToACapture(game, { name: 'มะลิ', bonded: 'ผูกพันกับ' });
    assert.ok((await game.texts()).some((text) => text.includes('มะลิ')), 'the Thai name is not shown');
    await game.expectNoTrouble();
    await game.close();
  });

  it('lets a player in the browser and one on the desktop see and chat with each other', async () => {
    const game = await BrowserGame.open(browser, server);
    await signIn(game, 'Mali');
    await skipStory(game);
    await followTutorial(game);

    const niran = new DesktopGame(server, temporaryFolder(scope), 'Niran');
    scope.after(() => niran.close());
    await niran.do('enter Tirvast_SecretForest Niran');
    // Where the tutorial left Mali, so that each has the other in view.
    const mali = await positionOf(game, 'Player/Tamer');
    await niran.do(`walk ${mali.x} ${mali.z}`);
    await niran.do('until Mali');
    await game.untilText('Niran');

    // Each key waits for the frame that takes it: the chat opens, the words are in its box, and then they go.
    await game.key('Enter');
    await game.untilShown('ChatPanel/Controls/Input');
    await game.type('สวัสดี Niran');
    await game.untilText('สวัสดี Niran');
    await game.key('Enter');
    await game.key('Escape');
    await niran.do('until สวัสดี Niran');
    await niran.say('hello Mali');
    await game.untilText('hello Mali');

    assert.deepEqual((await niran.do('log')).log, []);
    await game.expectNoTrouble();
    await game.close();
  });
});
