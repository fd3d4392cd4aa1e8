// Typing into the browser game's text fields in headless Chromium against the real server, through the browser's own
// clipboard: what is pasted arrives once, in Thai and in English, and what is copied or cut there reaches the browser.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { BrowserGame, serverAndBrowser } from './BrowserGame.mjs';
import { reachNameBox } from './Player.mjs';

const Field = 'NameBox/Window/NameInput';
/** Frames enough for anything more that one press would type to have arrived. */
const SettleFrames = 3;

/** The title's name box, which a newcomer types their name into, with the focus in its field. */
async function nameField(game) {
  await reachNameBox(game);
  await game.untilShown(Field);
  await game.tap(Field);
  await game.page.waitForFunction(() => window.tirvastPage.textEntry.typing);
}

describe('the browser game\'s text fields', { timeout: 20 * 60_000 }, () => {
  let server, browser;
  serverAndBrowser((started) => ({ server, browser } = started));

  it('takes each paste once, Thai or English, and copies and cuts to the browser\'s clipboard', async () => {
    const context = await browser.newContext({
      viewport: { width: 1280, height: 720 }, permissions: ['clipboard-read', 'clipboard-write'],
    });
    const game = await BrowserGame.open(browser, server, { context });
    await nameField(game);
    const field = async () => (await game.fields(Field, 'InputField')).text;
    const clipboard = () => game.page.evaluate(() => navigator.clipboard.readText());
    /** Presses the keys, and answers the field once it has changed and any more that they would type has come. */
    const afterPress = async (keys) => {
      const before = await field();
      await game.page.keyboard.press(keys);
      await game.until(async () => (await field()) !== before, `${keys} to change the field`);
      await game.afterFrames(SettleFrames);
      return field();
    };

    for (const words of ['ปลาทอง', 'Mali']) {
      await game.page.evaluate((words) => navigator.clipboard.writeText(words), words);
      await game.page.keyboard.press('Control+A');
      assert.equal(await afterPress('Control+V'), words, 'the paste takes the place of all that was there');
    }
    await game.page.keyboard.press('Control+A');
    await game.page.keyboard.press('Control+C');
    await game.until(async () => (await clipboard()) === 'Mali', 'the copy');
    await game.page.keyboard.press('Home');
    assert.equal(await afterPress('Control+V'), 'MaliMali');
    await game.page.keyboard.press('Control+A');
    assert.equal(await afterPress('Control+X'), '');
    await game.until(async () => (await clipboard()) === 'MaliMali', 'the cut');
    await game.expectNoTrouble();
    await game.close();
  });
});
