// Journeys of the browser game in headless Chromium against the real server, by the player's own input: a new player
// to a capture and through a reload that keeps it all, the same on a phone in Thai, and a browser and a desktop player
// together.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';

import { Scope, temporaryFolder } from '../../server/outside/ServerProcess.mjs';
import { BrowserGame, launchBrowser, startServer, storedFile } from './BrowserGame.mjs';
import {
  capturedEggsIn, earnedIn, placeIn, placeSavedBy, recordOnServer, tokenIn, tonicsTold,
} from './Earnings.mjs';
import {
  fighting, followTutorial, huntAndCapture, metresBetween, positionOf, signIn, signInAgain, skipStory, tonicsIn,
  tutorialRuns, watchFight,
} from './Player.mjs';

const drive = fileURLToPath(new URL('../../../build/bin/tirvast-drive', import.meta.url));
/** The tests' own scenes, the empty one among them. */
const testContent = fileURLToPath(new URL('../../../build/content/tests', import.meta.url));
/** Each journey's, as it plays on a busy machine, well before the whole run's. */
const Journey = { timeout: 20 * 60_000 };
const SaveFile = 'tirvast_save.json';
/** What a device keeps of its player: who signed in on it, and the save. */
const PlayerFiles = ['preferences.json', SaveFile];
/** Where the story's lines are tapped on, in the desktop game's pixels: clear of its buttons. */
const ReadingSpot = '40 400';
/** What takes a new player on, in the order that it is pressed when more than one shows. */
const Onward = ['~StoryUI/Skip', 'Confirm/Choose', 'Tag_0', 'Card/Skip'];
const LookSeconds = 0.2;
const PatientLooks = 600;
const TutorialSteps = 14;
/** The game saves where the tamer stands once it is this far from the spot that it saved last, in metres. */
const SavedMetres = 1.5;
/** Within this many frames of a world's first the game puts a returning tamer back, or leaves it where it starts. */
const ResumeFrames = 300;
/**
 * Earnings that stay the same over these frames with no fight going on are all that the game has earned: a kill is
 * earned, and told to the server, a little later.
 */
const CalmFrames = 60;

/**
 * A new player's way into the world and to the first partner of their own, with a Bond Tonic or more spent on the
 * way: the quick bar counts down by each that the game told its server was spent, and up by each that it was dropped.
 */
async function newPlayerToACapture(game, { name, bonded }) {
  await signIn(game, name);
  await skipStory(game);
  await followTutorial(game);
  const tonics = await tonicsIn(game);
  const told = tonicsTold(game);
  await huntAndCapture(game, 'Wild_RippletsLake', 'Ripplet', bonded);
  await game.until(async () => {
    const { used, dropped } = told();
    return (await tonicsIn(game)) === tonics - used + dropped;
  }, 'the quick bar to count the Bond Tonics that the server was told of');
  assert.ok(told().used > 0, 'no Bond Tonic was spent');
}

const where = ({ map, x, z }) => `${map} ${x.toFixed(1)}, ${z.toFixed(1)}`;

/**
 * Reloads the page once no fight goes on, the game has saved where the tamer stands and it earns no more, and checks
 * that the player comes back to it all: the story and the tutorial done, what they earned as the game shows it and the
 * server holds it, the Bond Tonics among it, and their place. The lake's other Ripplets may still fight the partner,
 * whom the player heals meanwhile: a fight may outlast the frames of calm between two kills.
 */
async function reloadKeepingItAll(game, server) {
  const token = await tokenIn(game);
  await game.expectNoTrouble();
  let place, earned = await earnedIn(game);
  await game.until(async () => {
    if (await fighting(game)) {
      await watchFight(game);
      return false;
    }
    await game.afterFrames(CalmFrames);
    const before = earned;
    earned = await earnedIn(game);
    place = await placeIn(game);
    const saved = await placeSavedBy(game);
    return earned.summary === before.summary && !(await fighting(game)) && saved?.map === place.map &&
      metresBetween(saved, place) < SavedMetres;
  }, 'the fight to end, the earnings to stay the same, and the place saved');

  let held;
  await game.reload(server, async () => (held = await recordOnServer(server, token)));
  assert.equal(held.name, earned.tamer, 'the server holds another name');
  assert.equal(held.summary, earned.summary, 'the server holds other earnings');
  assert.equal(String(held.tonics), earned.tonics, 'the server holds another count of Bond Tonics');
  assert.ok(held.place?.map === place.map && metresBetween(held.place, place) < SavedMetres,
    `the server holds the tamer at ${held.place && where(held.place)}, not ${where(place)}`);

  const notice = game.page.locator('#notice');
  assert.equal(await notice.isVisible(), false, `the page tells of trouble: ${await notice.textContent()}`);
  await signInAgain(game);
  await game.untilShown('OnlinePill');
  assert.equal(await game.shown('~StoryUI/Skip'), false, 'the story runs again');
  assert.equal(await tutorialRuns(game), false, 'the tutorial runs again');
  const from = await game.frame();
  let back;
  await game.until(async () => {
    back = await placeIn(game);
    return metresBetween(back, place) < SavedMetres || (await game.frame()) - from > ResumeFrames;
  }, 'the tamer back in place');
  assert.ok(back.map === place.map && metresBetween(back, place) < SavedMetres,
    `the tamer is back at ${where(back)}, not ${where(place)}`);
  assert.deepEqual(await earnedIn(game), earned);
}

/** The desktop game in real time on the same server, spoken to in the driver's language. */
class DesktopGame {
  /** From the tests' empty scene, which `enter` leaves for a world scene; `platform` is the one it takes itself for. */
  constructor(server, data, platform = 'desktop') {
    const args = ['--data', data, '--server', server.url, '--content', testContent, '--scene', 'Empty'];
    this.process = spawn(drive, [...args, '--platform', platform], { stdio: ['pipe', 'pipe', 'inherit'] });
    this.data = data;
    this.ended = new Promise((done) => this.process.on('close', done));
    this.answers = createInterface({ input: this.process.stdout })[Symbol.asyncIterator]();
  }

  /** The answer to a command, whether it did or failed. */
  async attempt(command) {
    this.process.stdin.write(`${command}\n`);
    const { value, done } = await this.answers.next();
    assert.ok(!done, `${command}: the desktop game has ended`);
    return JSON.parse(value);
  }

  async do(command) {
    const answer = await this.attempt(command);
    assert.ok(answer.ok, `${command}: ${answer.error}`);
    return answer;
  }

  /** Taps the target, if it is shown, and tells whether it was. */
  async tapIfShown(target) {
    return (await this.attempt(`tap ${target}`)).ok;
  }

  /** Plays on until `check` answers true, taking the frames of a few game seconds between two looks. */
  async until(check, what) {
    for (let looked = 0; !(await check()); ++looked) {
      assert.ok(looked < PatientLooks, `The desktop game waited in vain for ${what}`);
      await this.do(`wait ${LookSeconds}`);
    }
  }

  async say(line) {
    for (const command of ['key Enter', `type ${line}`, 'key Enter', 'key Escape']) await this.do(command);
  }

  /** Ends the game as a player closes it, with its files written. */
  async quit() {
    this.process.stdin.end();
    await this.ended;
  }

  close() {
    this.process.kill();
  }
}

/** Takes a new player in the desktop game past the story and the tutorial, both skipped. */
async function pastTheTutorial(game) {
  const save = join(game.data, SaveFile);
  const guided = () => existsSync(save) && JSON.parse(readFileSync(save, 'utf8')).tutorialDone;
  // What fades in takes no tap until it has, so each is tapped for as long as it shows, and the lines between them.
  await game.until(async () => {
    if (guided()) return true;
    for (const target of Onward) if (await game.tapIfShown(target)) return false;
    await game.do(`tap ${ReadingSpot}`);
    return false;
  }, 'the end of the tutorial');
}

/**
 * A new player whom the desktop game takes past the story and the tutorial on this server: the files that the game
 * left, which a browser's storage holds as well as a desktop's data folder.
 */
async function playerPastTheTutorial(server, scope, name) {
  const data = temporaryFolder(scope);
  const game = new DesktopGame(server, data, 'web');
  scope.after(() => game.close());
  await game.do(`enter Tirvast_SecretForest ${name}`);
  await pastTheTutorial(game);
  await game.quit();
  return Object.fromEntries(PlayerFiles.map((file) => [file, readFileSync(join(data, file), 'utf8')]));
}

// Two journeys play at once, the longest first, each on a server of its own so that their players never share a map's
// room: frames come slowly here, and most of a journey's time is spent waiting for them.
describe('the browser game', { concurrency: 2 }, () => {
  const scope = new Scope();
  let meeting, prepared, browser;
  before(async () => {
    // The player whom the desktop game makes ready meanwhile, for the players who meet.
    meeting = await startServer(scope);
    prepared = playerPastTheTutorial(meeting, scope, 'Ploy');
    prepared.catch(() => {});
    browser = await launchBrowser();
    scope.after(() => browser.close());
  });
  after(() => scope.end());

  it('takes a new player from empty storage to a capture, and keeps it all across a reload', Journey, async () => {
    const server = await startServer(scope);
    const game = await BrowserGame.open(browser, server);
    await newPlayerToACapture(game, { name: 'Mali', bonded: 'Bonded with Ripplet' });
    await game.expectNoTrouble();

    await reloadKeepingItAll(game, server);
    assert.deepEqual(await capturedEggsIn(game), ['ripplet'], 'the captured Ripplet is not in the incubator');
    await game.expectNoTrouble();
    await game.close();
  });

  it('plays the same on a phone in Thai, with a name typed in Thai, and keeps it all across a reload', Journey,
    async () => {
      const server = await startServer(scope);
      const game = await BrowserGame.open(browser, server, { phone: true, language: 'th-TH' });
      await newPlayerToACapture(game, { name: 'มะลิ', bonded: 'ผูกพันกับ' });
      assert.ok((await game.texts()).some((text) => text.includes('มะลิ')), 'the Thai name is not shown');
      await reloadKeepingItAll(game, server);
      assert.deepEqual(await capturedEggsIn(game), ['ripplet'], 'the captured Ripplet is not in the incubator');
      await game.expectNoTrouble();
      await game.close();
    });

  it('keeps each save in the browser\'s storage, and one that cannot be written loses nothing', Journey, async () => {
    const server = await startServer(scope);
    const game = await BrowserGame.open(browser, server);
    await signIn(game, 'Dao');
    const stored = () => storedFile(game, SaveFile);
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
    await signInAgain(game);
    await game.untilText(`/ ${TutorialSteps}`);
    assert.equal(await game.shown('~StoryUI/Skip'), false, 'the story runs again');
    await game.until(async () => (await stored()) !== before, 'the next save in storage');
    assert.equal(JSON.parse(await stored()).characterCreated, true);
    const failedSave = /Save failed: \/data\/tirvast\/tirvast_save\.json\.tmp: /;
    assert.deepEqual(troubles.filter((line) => !failedSave.test(line)), []);
    await game.expectNoTrouble();
    await game.close();
  });

  it('lets a player in the browser and one on the desktop see and chat with each other', Journey, async () => {
    const game = await BrowserGame.open(browser, meeting, { files: await prepared });
    await signInAgain(game);
    await game.untilShown('OnlinePill');
    assert.equal(await tutorialRuns(game), false, 'the tutorial runs again');

    const niran = new DesktopGame(meeting, temporaryFolder(scope));
    scope.after(() => niran.close());
    await niran.do('enter Tirvast_SecretForest Niran');
    await pastTheTutorial(niran);
    // Where the story left Ploy, so that each has the other in view.
    const ploy = await positionOf(game, 'Player/Tamer');
    await niran.do(`walk ${ploy.x} ${ploy.z}`);
    await niran.do('until Ploy');
    await game.untilText('Niran');

    // Each key waits for the frame that takes it: the chat opens, the words are in its box, and then they go.
    await game.key('Enter');
    await game.untilShown('ChatPanel/Controls/Input');
    await game.type('สวัสดี Niran');
    await game.untilText('สวัสดี Niran');
    await game.key('Enter');
    await game.key('Escape');
    await niran.do('until สวัสดี Niran');
    await niran.say('hello Ploy');
    await game.untilText('hello Ploy');

    assert.deepEqual((await niran.do('log')).log, []);
    await game.expectNoTrouble();
    await game.close();
  });
});
