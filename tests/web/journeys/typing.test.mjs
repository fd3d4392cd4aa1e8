// Typing into the browser game's text fields in headless Chromium against the real server, through the browser's own
// clipboard: what is pasted arrives once, in Thai and in English, and what is copied or cut there reaches the browser.
// On a phone, whose keyboard shows only for a focus given inside the player's own tap, a tap on a field focuses the
// page's input element in the tap itself, a tap beside it takes the focus away, and a page that the browser does not
// let the game open is offered to the player's own tap.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { BrowserGame, serverAndBrowser } from './BrowserGame.mjs';
import { reachNameBox } from './Player.mjs';

const Field = 'NameBox/Window/NameInput';
/** Beside the field, in its window: a tap there takes the focus from it and does nothing else. */
const BesideField = 'NameBox/Window/Hint';
/** Frames enough for anything more that one press would type to have arrived. */
const SettleFrames = 3;

/** The title's name box, which a newcomer types their name into, with the focus in its field. */
async function nameField(game) {
  await reachNameBox(game);
  await game.untilShown(Field);
  await game.tap(Field);
  await game.page.waitForFunction(() => window.tirvastPage.textEntry.typing);
}

/** Whether the page's input element has the focus and takes text, once the game has had frames to judge a tap. */
async function typingSettled(game) {
  await game.afterFrames(SettleFrames);
  return game.page.evaluate(() => window.tirvastPage.textEntry.typing && document.activeElement.id === 'typing');
}

/** Keeps, for each call of an element's `focus` that gave it the focus, the event that was being handled then. */
function recordFocusing() {
  const focus = HTMLElement.prototype.focus;
  window.focusedIn = [];
  HTMLElement.prototype.focus = function (...options) {
    const had = document.activeElement === this;
    focus.apply(this, options);
    if (!had && document.activeElement === this) window.focusedIn.push(window.event?.type ?? null);
  };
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

  it('on a phone, focuses in the tap on a field, not while the finger is down, takes Thai, leaves the field at a tap ' +
    'beside it, and offers a page that the browser would not open', async () => {
    const game = await BrowserGame.open(browser, server, { phone: true, language: 'th-TH' });
    const focusedIn = () => game.page.evaluate(() => window.focusedIn.splice(0));
    await reachNameBox(game);
    await game.untilShown(Field);
    await game.page.evaluate(recordFocusing);
    await game.tap(Field);
    assert.ok(await typingSettled(game), 'the game gives the field the focus');
    assert.deepEqual(await focusedIn(), ['touchend'], 'the element gains the focus in the tap: the keyboard shows');
    await game.type('ปลาทอง');
    await game.until(async () => (await game.fields(Field, 'InputField')).text.includes('ปลาทอง'), 'the typed Thai');

    await game.tap(BesideField);
    await game.until(async () => !(await typingSettled(game)), 'the focus to leave the field');
    assert.equal(await game.page.evaluate(() => document.activeElement.id), '', 'the element lets the focus go');

    // The game gives the field the focus as the finger goes down, and the page waits for it to be lifted.
    const finger = await game.context.newCDPSession(game.page);
    const onField = { ...(await game.where(Field)), id: 1 };
    await finger.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [onField] });
    await game.page.waitForFunction(() => window.tirvastPage.textEntry.typing);
    await game.afterFrames(SettleFrames);
    assert.deepEqual(await focusedIn(), [], 'no frame focuses the element while the finger is down');
    await finger.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await finger.detach();
    assert.deepEqual(await focusedIn(), ['touchend']);
    assert.ok(await typingSettled(game));

    // As a blocker of pop-ups answers a tab that the page opens by itself.
    await game.page.evaluate(() => { window.open = () => null; });
    await game.tap('TermsLink');
    const offer = game.page.locator('#offer');
    await offer.waitFor();
    assert.equal(await offer.locator('p').textContent(), 'เบราว์เซอร์ไม่ให้เกมเปิดหน้านี้');
    const [opened] = await Promise.all([game.context.waitForEvent('page'), offer.locator('a').tap()]);
    await opened.waitForLoadState();
    assert.equal(new URL(opened.url()).pathname, '/terms.html');
    await offer.waitFor({ state: 'hidden' });
    await game.expectNoTrouble();
    await game.close();
  });
});
