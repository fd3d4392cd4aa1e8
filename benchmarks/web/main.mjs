// The browser game's start in headless Chromium on loopback, against the real server: what a new player downloads
// before the title, compressed, how long the title takes to show, and the frame time there. Prints one "key value"
// line each.
import { statSync } from 'node:fs';
import { join } from 'node:path';

import { Scope } from '../../tests/server/outside/ServerProcess.mjs';
import { BrowserGame, launchBrowser, startServer, TestModule } from '../../tests/web/journeys/BrowserGame.mjs';
import { reachTitle } from '../../tests/web/journeys/Player.mjs';

const MeasuredFrames = 120;
const BytesPerMegabyte = 1e6;

/** The time between the page's animation frames, on average. */
function frameMilliseconds(page) {
  return page.evaluate(
    (count) =>
      new Promise((done) => {
        const times = [];
        const next = (time) =>
          times.push(time) < count ? requestAnimationFrame(next) : done((times.at(-1) - times[0]) / (count - 1));
        requestAnimationFrame(next);
      }),
    MeasuredFrames,
  );
}

const scope = new Scope();
try {
  const server = await startServer(scope);
  const browser = await launchBrowser();
  scope.after(() => browser.close());

  // The test module knows where the title is. It is the player's module with a few questions more, so the player
  // downloads the difference between their compressed sizes less.
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  // A request's sizes come some time after it has finished.
  const sizes = [];
  context.on('requestfinished', (request) => sizes.push(request.sizes()));
  const started = performance.now();
  const game = await BrowserGame.open(browser, server, { context });
  await reachTitle(game);
  const titleSeconds = (performance.now() - started) / 1000;
  const bytes = (await Promise.all(sizes)).reduce((sum, size) => sum + size.responseHeadersSize + size.responseBodySize, 0);
  const compressed = (name) => statSync(join(server.play, `${name}.gz`)).size;
  const playerBytes = bytes - compressed(TestModule) + compressed('tirvast.wasm');
  const frame = await frameMilliseconds(game.page);

  console.log(`download_mb ${(playerBytes / BytesPerMegabyte).toFixed(2)}`);
  console.log(`title_seconds ${titleSeconds.toFixed(1)}`);
  console.log(`frame_ms ${frame.toFixed(1)}`);
} finally {
  await scope.end();
}
