// What a player does in the browser game, through nothing but the page's input: from the title into the world, the
// story, the tutorial, walking, and a fight that ends in a capture.
import assert from 'node:assert/strict';

/** Where the story's lines are tapped on, as shares of the screen: clear of its buttons. */
const ReadingSpot = { x: 40 / 1280, y: 400 / 720 };
const TutorialSteps = 14;
/** How close to a place counts as there, in metres. */
const NearEnough = 4;
const CaptureBelowHealth = 0.5;
/**
 * A partner below this share of its HP takes a Bond Tonic from the quick bar, as a player heals one who fights a pack
 * above its level: a tonic gives back 40% of its HP, and its exhaustion is rescued by one too.
 */
const HealBelowHealth = 0.5;
/** The quick bar's first slot, which holds a new player's Bond Tonics. */
const Tonic = 'Item1';
const TonicCount = `HUD_Canvas/QuickItemBar/${Tonic}/Count`;
/** A tamer this far from the spawner has been knocked out and woken at a rest point, in metres. */
const AwayMetres = 30;
/** Beyond the reach of the monsters that stay by their spawner, in metres: they chase no further from home. */
const ClearOfTheDen = 25;
/** A tamer held towards a place who has gone less than this in these frames is blocked, in metres. */
const BlockedFrames = 10;
const BlockedMetres = 0.3;
/** How far a blocked tamer steps aside before heading for the place again, in metres. */
const SidestepMetres = 3;
/** A button that fades in takes no press until it has: a press not answered in these frames is made again. */
const AnswerFrames = 3;
/** Frames between two presses in a fight: its attacks and throws take longer than that to begin. */
const FightFrames = 10;
const Tamer = 'Player/Tamer';

/** Presses with `press` until `answered`, pressing again only once the game has had frames enough to answer. */
async function pressUntil(game, answered, press, what) {
  await game.until(async () => {
    if (await answered()) return true;
    if (await press()) await game.afterFrames(AnswerFrames);
    return false;
  }, what);
}

/** Through the intro and the patch screen to the title's tap area. */
export async function reachTitle(game) {
  await pressUntil(game, () => game.shown('Login/TapArea'), async () => (await game.tapIfShown('Intro/Screen')) ||
    (await game.tapIfShown('Buttons/Secondary')) || game.tapIfShown('Buttons/Primary'), 'the title screen');
}

/** Taps the title until its window asks something of the player, and answers whether `asked` is shown. */
async function untilAsked(game, asked) {
  await reachTitle(game);
  const answered = async () => (await game.shown('Window/Guest')) || (await game.shown('Window/Continue')) ||
    (await game.shown('Buttons/Create')) || (await game.shown('NameBox'));
  await pressUntil(game, answered, () => game.tapIfShown('TapArea'), 'the sign-in');
  return game.shown(asked);
}

/** From the title to the name box of a player new to this browser, through the guest button that must be offered. */
export async function reachNameBox(game) {
  const offered = await untilAsked(game, 'Window/Guest');
  assert.ok(offered, `a new player is not offered to play as a guest; shown: ${await game.texts()}`);
  if (await game.tapIfShown('Window/Terms')) await game.untilShown('Window/Guest');
  await pressUntil(game, () => game.shown('NameBox'), () => game.tapIfShown('Window/Guest'), 'the name box');
}

/** From the title into the world, as a player new to this browser, under `name`, to a character of their own. */
export async function signIn(game, name) {
  await reachNameBox(game);
  await game.tap('NameBox');
  for (let erased = 0; erased < 16; ++erased) await game.key('Backspace');
  await game.type(name);
  await game.untilText(name);
  await game.tap('Window/Confirm');
  await game.until(() => game.tapIfShown('Buttons/Create'), 'the character screen');
}

/** From the title into the world, as a player whom this browser knows, to the character that they made. */
export async function signInAgain(game) {
  const known = await untilAsked(game, 'Window/Continue');
  assert.ok(known, `a known player is not taken to their character; shown: ${await game.texts()}`);
  await game.tap('Window/Continue');
}

/** Skips the story to the eggs, keeps the first, and taps through the rest. */
export async function skipStory(game) {
  await game.untilShown('~StoryUI/Skip');
  const readOn = async () => (await game.tapAtShare(ReadingSpot), true);
  // Skip hides once it has taken a press; the lines after it are tapped on.
  await pressUntil(game, () => game.shown('Tag_0'), async () => (await game.tapIfShown('~StoryUI/Skip')) || readOn(),
    'the eggs');
  await pressUntil(game, () => game.shown('~StoryUI/Confirm'), () => game.tapIfShown('Tag_0'), 'the question');
  await pressUntil(game, () => game.shown('TutorialGuideCanvas/Card'),
    async () => (await game.tapIfShown('Confirm/Choose')) || (!(await game.shown('~StoryUI/Confirm')) && readOn()),
    'the tutorial');
}

/** The number of the tutorial's card that is shown, or 0. */
async function stepShown(game) {
  for (const text of await game.texts()) {
    const step = text.match(new RegExp(`^(\\d+) / ${TutorialSteps}$`));
    if (step) return Number(step[1]);
  }
  return 0;
}

/** Whether the tutorial's guide is there, from the world's loading until its last card, whether a card shows or not. */
export async function tutorialRuns(game) {
  return (await game.ask('tree TutorialGuide', { mayFail: true })).ok;
}

/** Every step of the tutorial: a press on its button, or a walk where it asks for one. */
export async function followTutorial(game) {
  await game.untilText(`1 / ${TutorialSteps}`);
  // Between two cards none is shown, so the guide is over only once it has gone.
  const seen = new Set();
  let walk = null;
  await game.until(async () => {
    if (!(await tutorialRuns(game))) return true;
    const step = await stepShown(game);
    if (step === 0) return false;
    seen.add(step);
    const next = await game.where('Card/Next');
    if (next) {
      await walk?.release();
      walk = null;
      await game.tapAt(next);
      await game.afterFrames(AnswerFrames);
    } else {
      walk ??= await game.steer({ forward: 1, right: 0 });
    }
    return false;
  }, 'the end of the tutorial');
  await walk?.release();
  assert.ok(seen.has(TutorialSteps), `the guide ended after card ${Math.max(...seen)}`);
}

export const metresBetween = (a, b) => Math.hypot(a.x - b.x, a.z - b.z);

/** Where an entity stands on the ground's plane. */
export async function positionOf(game, name) {
  const { position } = await game.fields(name, 'Transform');
  const [x, , z] = Array.isArray(position) ? position : [position.x, position.y, position.z];
  return { x, z };
}

/** The camera's forward and right on the ground, from its compass angle: where W and D lead. */
async function cameraAxes(game) {
  const { yaw } = await game.fields('CameraRig', 'IsoCameraRig');
  const angle = (yaw * Math.PI) / 180;
  return { forward: { x: Math.sin(angle), z: Math.cos(angle) }, right: { x: Math.cos(angle), z: -Math.sin(angle) } };
}

/** The ground's direction `turns` right angles clockwise of `gap`, seen from above. */
function turned({ x, z }, turns) {
  return turns === 0 ? { x, z } : { x: turns * z, z: -turns * x };
}

/**
 * Walks the tamer to a place by the player's own controls, held down and aimed again at the place as it goes. Scenery
 * stops a tamer who walks straight into it, as a player sees; then the tamer steps aside, to one hand and, if that is
 * blocked too, to the other, and heads for the place again. At each step `tend` answers what the player stops to do on
 * the way, or null: the controls are let go for it, and taken again after.
 */
export async function walkTo(game, place, tend = async () => null) {
  let walk = await game.steer({ forward: 0, right: 0 });
  let aside = 0;
  let mark = { here: await positionOf(game, Tamer), frame: await game.frame() };
  let sidestepFrom = mark.here;
  await game.until(async () => {
    const deed = await tend();
    if (deed) {
      await walk.release();
      await deed();
      walk = await game.steer({ forward: 0, right: 0 });
      mark = { here: await positionOf(game, Tamer), frame: await game.frame() };
      return false;
    }
    const here = await positionOf(game, Tamer);
    const gap = { x: place.x - here.x, z: place.z - here.z };
    const distance = Math.hypot(gap.x, gap.z);
    if (distance < NearEnough) return true;
    if (aside !== 0 && metresBetween(here, sidestepFrom) > SidestepMetres) aside = 0;
    const frame = await game.frame();
    if (frame - mark.frame >= BlockedFrames) {
      if (metresBetween(here, mark.here) < BlockedMetres) {
        aside = aside === 0 ? 1 : -aside;
        sidestepFrom = here;
      }
      mark = { here, frame };
    }
    const heading = turned(gap, aside);
    const { forward, right } = await cameraAxes(game);
    const along = (axis) => (heading.x * axis.x + heading.z * axis.z) / distance;
    await walk.aim({ forward: along(forward), right: along(right) });
    return false;
  }, `the walk to ${place.x.toFixed(1)}, ${place.z.toFixed(1)}`);
  await walk.release();
}

/** The tamer's target with its health, or null. */
async function targetOf(game) {
  const { target } = await game.fields(Tamer, 'TamerCombat');
  if (!target) return null;
  const told = await game.ask(`get ${target} Combatant`, { mayFail: true });
  return told.ok ? { name: told.fields.displayName, health: told.fields.hp / told.fields.maxHp } : null;
}

/** Whether the tamer or the partner out in the field is fighting anything. */
export async function fighting(game) {
  const { target } = await game.fields(Tamer, 'TamerCombat');
  const { activeBody } = await game.fields('Player/Party', 'PartyFieldController');
  return Boolean(target || (activeBody && (await game.fields(activeBody, 'CompanionCombatAI')).target));
}

/** The share of its HP that the partner out in the field has; it fails once no partner is out. */
async function partnerHealth(game) {
  const { activeBody } = await game.fields('Player/Party', 'PartyFieldController');
  assert.ok(activeBody, `the partner fainted; shown: ${await game.texts()}`);
  const { hp, maxHp } = await game.fields(activeBody, 'Combatant');
  return hp / maxHp;
}

/**
 * Waits out a fight's frames, as a player watches the partner meanwhile: the wait ends early once it needs a tonic,
 * however slowly frames come, so that a pack cannot take the rest of its HP while no one looks.
 */
async function fightFor(game, frames) {
  const from = await game.frame();
  await game.until(async () => (await game.frame()) >= from + frames || (await partnerHealth(game)) < HealBelowHealth,
    `${frames} frames of the fight`);
}

/** The Bond Tonics that the quick bar shows. */
export async function tonicsIn(game) {
  return Number((await game.fields(TonicCount, 'Text')).text);
}

/** Presses the quick bar's Bond Tonic, and tells whether one was spent. */
async function takeTonic(game) {
  const tonics = await tonicsIn(game);
  await game.press(Tonic);
  await game.afterFrames(FightFrames);
  return (await tonicsIn(game)) < tonics;
}

/** Watches a fight that goes on by itself for some of its frames, or heals the partner if it has run low. */
export async function watchFight(game) {
  if ((await partnerHealth(game)) < HealBelowHealth) await takeTonic(game);
  else await fightFor(game, FightFrames);
}

/**
 * Fights at a spawner until a monster of the species is weak enough, captures it, and waits for the bond. The
 * spawner's monsters may stand above the partner's level and come at it together, as may others on the way there:
 * the partner is healed before it is lost, and a tamer whom they knocked out walks back. The fight goes on until the
 * player has spent a Bond Tonic too, on the partner's first wound if none was low enough for one: a press that the
 * quick bar's count answers, since the monsters drop tonics as well. Then the tamer walks back the way it came, clear
 * of the den, whose monsters would fight on for as long as the team stayed.
 */
export async function huntAndCapture(game, spawner, species, bonded) {
  const den = await positionOf(game, spawner);
  const from = await positionOf(game, Tamer);
  let bond = false, spent = false;
  const heal = async () => {
    spent = (await takeTonic(game)) || spent;
  };
  const healIfLow = async () => ((await partnerHealth(game)) < HealBelowHealth ? heal : null);
  await walkTo(game, den, healIfLow);
  await game.until(async () => {
    bond ||= (await game.texts()).some((text) => text.includes(bonded));
    if (bond && spent) return true;
    if (metresBetween(await positionOf(game, Tamer), den) > AwayMetres) {
      await walkTo(game, den, healIfLow);
      return false;
    }
    const target = await targetOf(game);
    const weak = !bond && target?.name === species && target.health < CaptureBelowHealth;
    const health = await partnerHealth(game);
    if (health < HealBelowHealth || (!spent && health < 1)) {
      await heal();
      return false;
    }
    await game.press(weak ? 'Capture' : 'Attack');
    await fightFor(game, FightFrames);
    return false;
  }, `a bond with a ${species} and a Bond Tonic spent`);
  const back = Math.min(1, ClearOfTheDen / metresBetween(from, den));
  await walkTo(game, { x: den.x + (from.x - den.x) * back, z: den.z + (from.z - den.z) * back }, healIfLow);
}
