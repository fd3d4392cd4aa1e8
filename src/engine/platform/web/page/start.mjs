// Starts the game on its page; the page's own rules allow no script written into it.
import { boot } from './boot.mjs';

// Only a module of this page's own folder: the page's storage holds the player's sign-in.
const asked = new URLSearchParams(location.search).get('module');
const module = /^[\w-]+\.wasm$/.test(asked ?? '') ? asked : 'tirvast.wasm';
// The game downloads what ships before it starts; a module of the page's own tests has nothing to download.
const content = module.startsWith('tirvast') ? { game: 'game.zip' } : {};
// The log of the run, which the game writes to every second; a closing page may lose its last lines.
const untold = ['tirvast/tirvast_log.txt', 'tirvast/tirvast_log_prev.txt'];
window.tirvastStarting = boot({
  module,
  canvas: document.getElementById('game'),
  input: document.getElementById('typing'),
  notice: document.getElementById('notice'),
  untold,
  content,
}).then((running) => {
  if (running) window.tirvastPage = running;
});
