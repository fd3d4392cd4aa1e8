// What a player does in the browser game, through nothing but the page's input: from the title into the world, the
// story, the tutorial, walking, and a fight that ends in a capture.
import assert from 'node:assert/strict';

/** Where the story's lines are tapped on, as shares of the screen: clear of its buttons. */
const ReadingSpot = { x: 40 / 1280, y: 400 / 720 };
const TutorialSteps = 14;
/** How close to a place counts as there, in metres. */
const NearEnough = 4;
const LongestWalkSeconds = 90;
const LongestHuntSeconds = 300;
const CaptureBelowHealth = 0.5;

const sleep = (seconds) => new Promise((wake) => setTimeout(wake, seconds * 1000));

/** Through the intro and the patch screen to the title's tap area. */
export async function reachTitle(game) {
  await game.until(async () => {
    if (!(await game.tapIfShown('Intro/Screen')) && !(await game.tapIfShown('Buttons/Secondary'))) {
      await game.tapIfShown('Buttons/Primary');
    }
    return game.shown('Login/TapArea');
  }, 'the title screen');
}

/** From the title into the world: a newcomer as a guest named `name`, typed into the name box. */
export async function signIn(game, name) {
  await reachTitle(game);
  // The title takes no tap while it fades in, so it is tapped again until it answers.
  const answered = async () => (await game.shown('Window/Guest')) || (await game.shown('Window/Continue')) ||
    (await game.shown('Buttons/Create')) || (await game.shown('NameBox'));
  await game.until(async () => (await answered()) || (await game.tapIfShown('TapArea'), false), 'the sign-in');
  if (await game.tapIfShown('Window/Terms')) await game.untilShown('Window/Guest');
  if (await game.tapIfShown('Window/Guest')) await game.until(async () => !(await game.shown('LoginBox')), 'the guest');
  if (await game.shown('NameBox')) {
    await game.tap('NameBox');
    for (let erased = 0; erased < 16; ++erased) await game.key('Backspace');
    await game.type(name);
    await game.untilText(name);
    await game.tap('Window/Confirm');
  }
  await game.until(async () => (await game.tapIfShown('Window/Continue')) || (await game.tapIfShown('Buttons/Create')),
    'the character screen');
}

/** Skips the story to the eggs, keeps the first, and taps through the rest. */
export async function skipStory(game) {
  await game.untilShown('~StoryUI/Skip');
  const readOn = () => game.tapAtShare(ReadingSpot);
  // Skip takes no press while it fades in, and hides once it has taken one, so it is pressed for as long as it shows.
  await game.until(async () => (await game.shown('Tag_0')) ||
    ((await game.tapIfShown('~StoryUI/Skip')) || (await readOn()), false), 'the eggs');
  await sleep(1);
  await game.tap('Tag_0');
  await game.untilShown('~StoryUI/Confirm');
  await game.tap('Confirm/Choose');
  await game.until(async () => (await game.texts()).some((text) => text.includes(`1 / ${TutorialSteps}`)) ||
    (await readOn(), false), 'the tutorial');
}

/** Every step of the tutorial: a tap on its button, or a walk where it asks for one. */
export async function followTutorial(game) {
  await game.untilText(`1 / ${TutorialSteps}`);
  // A card takes no press while it fades in, and frames are slow here, so each card is pressed, or walked past,
  // until the guide has gone.
  let lastSeen = 0;
  await game.until(async () => {
    if (!(await game.shown('TutorialGuideCanvas/Card'))) return true;
    for (const text of await game.texts()) {
      const step = text.match(new RegExp(`^(\\d+) / ${TutorialSteps}$`));
      if (step) lastSeen = Math.max(lastSeen, Number(step[1]));
    }
    if (!(await game.tapIfShown('Card/Next'))) await game.move({ forward: 1, right: 0 }, 2);
    await sleep(1);
    return false;
  }, 'the end of the tutorial');
  assert.equal(lastSeen, TutorialSteps, 'the guide ended before its last card');
}

/** Where an entity stands on the ground's plane. */
export async function positionOf(game, name) {
  const { position } = await game.fields(name, 'Transform');
  const [x, , z] = Array.isArray(position) ? position : [position.x, position.y, position.z];
  return { x, z };
}

/**
 * Walks the tamer to a place by the player's own controls: one short move finds which way "forward" leads on this
 * camera, and then each move heads straight for the place.
 */
export async function walkTo(game, place) {
  const start = await positionOf(game, 'Player/Tamer');
  await game.move({ forward: 1, right: 0 }, 0.6);
  const moved = await positionOf(game, 'Player/Tamer');
  const length = Math.hypot(moved.x - start.x, moved.z - start.z);
  assert.ok(length > 0.1, 'the tamer does not move');
  const forward = { x: (moved.x - start.x) / length, z: (moved.z - start.z) / length };
  const right = { x: forward.z, z: -forward.x };
  const deadline = performance.now() + LongestWalkSeconds * 1000;
  for (;;) {
    const here = await positionOf(game, 'Player/Tamer');
    const gap = { x: place.x - here.x, z: place.z - here.z };
    const distance = Math.hypot(gap.x, gap.z);
    if (distance < NearEnough) return;
    assert.ok(performance.now() < deadline, `the tamer stopped ${distance.toFixed(1)} m short`);
    const along = (axis) => (gap.x * axis.x + gap.z * axis.z) / distance;
    await game.move({ forward: along(forward), right: along(right) }, Math.min(1.5, distance / 6));
  }
}

/** The tamer's target with its health, or null. */
async function targetOf(game) {
  const { target } = await game.fields('Player/Tamer', 'TamerCombat');
  if (!target) return null;
  const told = await game.ask(`get ${target} Combatant`, { mayFail: true });
  return told.ok ? { name: told.fields.displayName, health: told.fields.hp / told.fields.maxHp } : null;
}

/** Fights at a spawner until a monster of the species is weak enough, captures it, and waits for the bond. */
export async function huntAndCapture(game, spawner, species, bonded) {
  await walkTo(game, await positionOf(game, spawner));
  const deadline = performance.now() + LongestHuntSeconds * 1000;
  while (!(await game.texts()).some((text) => text.includes(bonded))) {
    assert.ok(performance.now() < deadline, `no ${species} was captured`);
    const target = await targetOf(game);
    if (target?.name === species && target.health < CaptureBelowHealth) await game.press('Capture');
    else await game.press('Attack');
    await sleep(0.5);
  }
}
