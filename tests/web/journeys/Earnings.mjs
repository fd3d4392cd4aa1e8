// What a player has earned and where the tamer stands: as the browser game shows it and holds it in its record, and as
// the server holds it.
import { Player } from '../../server/outside/ServerProcess.mjs';
import { positionOf } from './Player.mjs';
import { storedFile } from './BrowserGame.mjs';

/** The HUD's texts that tell what the player has earned, by what they tell. */
const Shown = {
  tamer: 'TamerCard/Name',
  tamerLevel: 'TamerCard/Level',
  tamerExp: 'TamerCard/Exp/Value',
  partner: 'PartnerCard/Name',
  partnerLevel: 'PartnerCard/Level',
  partnerExp: 'PartnerCard/Exp/Value',
  tonics: 'QuickItemBar/Item1/Count',
  gold: 'Gold/Amount',
};
const Tamer = 'Player/Tamer';

/**
 * What the game shows of the player's earnings, with its record's summary: the purse, the tamer's and each partner's
 * level and EXP, every count in the bag and the eggs, to the unit.
 */
export async function earnedIn(game) {
  const earned = {};
  for (const [what, name] of Object.entries(Shown)) {
    earned[what] = (await game.fields(`HUD_Canvas/${name}`, 'Text')).text;
  }
  earned.summary = (await game.fields('Player', 'SaveSession')).summary;
  return earned;
}

/** The map that the game plays, and where its tamer stands on it. */
export async function placeIn(game) {
  return { map: (await game.ask('scene')).scene, ...(await positionOf(game, Tamer)) };
}

/** The place that the game's save file holds, or null. */
export async function placeSavedBy(game) {
  const save = JSON.parse((await storedFile(game, 'tirvast_save.json')) ?? '{}');
  return save.hasLastPos ? { map: save.lastScene, x: save.lastX, z: save.lastZ } : null;
}

/** The species of the captured eggs that the game's save file holds, in the incubator or waiting for a nest. */
export async function capturedEggsIn(game) {
  const { eggs } = JSON.parse(await storedFile(game, 'tirvast_save.json'));
  return eggs.filter((egg) => egg.captured).map((egg) => egg.memberId);
}

/** The server's record of the player whom this browser signed in, and its summary; asked as the game asks it. */
export async function recordOnServer(server, token) {
  const { state, summary } = await new Player(server, { token }).load();
  return {
    name: state.playerName,
    summary,
    tonics: state.items.find((stack) => stack.id === 'bond_tonic')?.count ?? 0,
    place: state.hasLastPos ? { map: state.lastScene, x: state.lastX, z: state.lastZ } : null,
  };
}

/**
 * Counts the Bond Tonics that the game tells its server of from now until its page closes, as it tells them: those
 * that the player used, and those that the monsters dropped. Each batch of the game's events counts once, however
 * often it is sent. Answers a function that answers the counts so far.
 */
export function tonicsTold(game) {
  const byBatch = new Map();
  game.page.on('request', (request) => {
    const body = request.postData();
    if (!request.url().endsWith('/v1/script/tirvast') || !body) return;
    const { events = [] } = JSON.parse(JSON.parse(body).payload);
    const counted = (kind) => events.filter((event) => event.t === kind && event.id === 'bond_tonic').length;
    if (events.length > 0) byBatch.set(body.match(/"batchId":\s*(\d+)/)[1], { used: counted('use'), dropped: counted('loot') });
  });
  return () => [...byBatch.values()].reduce(
    (sum, batch) => ({ used: sum.used + batch.used, dropped: sum.dropped + batch.dropped }), { used: 0, dropped: 0 });
}

/** The sign-in token that the browser keeps for the game. */
export async function tokenIn(game) {
  return (await storedFile(game, 'tirvast_token')).trim();
}
