// Starts the game's module in the page: its WASI calls, its WebGL 2 drawing, input, sound, requests, live link and
// kept files, and the frame loop.
import { ConsoleStdout, File, OpenFile, PreopenDirectory, WASI } from './shim/index.js';

import { PageAudio } from './audio.mjs';
import { deviceImports } from './device.mjs';
import { PageEvents } from './events.mjs';
import { PageFetch } from './fetch.mjs';
import { pageLanguage } from './language.mjs';
import { PageLinks } from './links.mjs';
import { Memory } from './memory.mjs';
import { PageFrame } from './page.mjs';
import { PageSockets } from './socket.mjs';
import { SignInCopy } from './signIn.mjs';
import { PageStorage } from './storage.mjs';
import { TextEntry } from './textEntry.mjs';
import { webglImports } from './webgl.mjs';

/** In the game's languages; the page picks by the browser's. */
const Messages = {
  noWebGl: {
    en: 'This browser cannot show the game: it has no WebGL 2.',
    th: 'เบราว์เซอร์นี้แสดงเกมไม่ได้ เพราะไม่มี WebGL 2',
  },
  noStorage: {
    en: 'This browser keeps only your sign-in for the game: what is not on the server is lost when the page closes.',
    th: 'เบราว์เซอร์นี้เก็บไว้เพียงการเข้าสู่ระบบของเกม สิ่งที่ไม่ได้อยู่บนเซิร์ฟเวอร์จะหายไปเมื่อปิดหน้านี้',
  },
  storageFull: {
    en: 'The browser has no more room for the game and keeps only your sign-in: what is not on the server is lost when '
      + 'the page closes.',
    th: 'เบราว์เซอร์ไม่มีที่เก็บข้อมูลของเกมแล้ว จึงเก็บไว้เพียงการเข้าสู่ระบบ สิ่งที่ไม่ได้อยู่บนเซิร์ฟเวอร์จะหายไปเมื่อปิดหน้านี้',
  },
  nothingKept: {
    en: 'This browser keeps nothing for the game, not even your sign-in: a guest\'s progress is lost when the page '
      + 'closes. Sign in with an account to find yours on the server again.',
    th: 'เบราว์เซอร์นี้ไม่เก็บข้อมูลของเกมไว้เลย แม้แต่การเข้าสู่ระบบ ความคืบหน้าของ Guest จะหายไปเมื่อปิดหน้านี้ '
      + 'เข้าสู่ระบบด้วยบัญชีเพื่อเล่นต่อจากความคืบหน้าบนเซิร์ฟเวอร์',
  },
  closedWhileSaving: {
    en: 'The game was closed while it was saving. It goes on from the save before and from what the server kept.',
    th: 'เกมถูกปิดระหว่างที่กำลังบันทึก จึงเล่นต่อจากบันทึกครั้งก่อนและจากสิ่งที่เซิร์ฟเวอร์เก็บไว้',
  },
  offline: {
    en: "The game's server cannot be reached. Reload the page to try again.",
    th: 'ติดต่อเซิร์ฟเวอร์ของเกมไม่ได้ โหลดหน้านี้ใหม่เพื่อลองอีกครั้ง',
  },
  failed: { en: 'The game could not start.', th: 'เริ่มเกมไม่ได้' },
  stopped: { en: 'The game has stopped. Reload the page to play on.', th: 'เกมหยุดทำงาน โหลดหน้านี้ใหม่เพื่อเล่นต่อ' },
};

/** With `detail` after it, as it comes: the reason a call gave. */
export function say(notice, message, detail = '') {
  notice.textContent = [Messages[message][pageLanguage()], detail].filter(Boolean).join('\n');
  notice.dataset.message = message;
  notice.hidden = false;
}

/** Says so until the player's first press on the page, which goes on to the game as well. */
function sayUntilPlaying(notice, message) {
  say(notice, message);
  const played = () => {
    if (notice.dataset.message === message) notice.hidden = true;
  };
  for (const kind of ['pointerdown', 'keydown']) window.addEventListener(kind, played, { capture: true, once: true });
}

/** The shipped content, downloaded whole before the start; null when the server cannot give it. */
async function download(address) {
  try {
    const answer = await fetch(address);
    return answer.ok ? new Uint8Array(await answer.arrayBuffer()) : null;
  } catch {
    return null;
  }
}

/**
 * The game's module, compiled as it comes; null when the server cannot give it whole, and a fault when it does not
 * compile.
 */
async function compile(address) {
  let answer;
  try {
    answer = await fetch(address);
  } catch {
    return null;
  }
  if (!answer.ok) return null;
  return WebAssembly.compileStreaming(answer).catch((error) => {
    // Only a module that came whole can fail to compile; any other fault is its download's.
    if (error instanceof WebAssembly.CompileError) throw error;
    return null;
  });
}

/**
 * `module` is the address of the game's module; `folder` is where its kept files appear to it, `untold` those of them
 * whose loss with a closing page is not worth telling the player of, and `content` names the files to download into
 * its folder "/content" before it starts. Resolves with the running page once the module
 * has started, or with null when the game cannot start here and the notice has told the player why.
 */
export async function boot({
  module, canvas, input, notice, folder = '/data', database = 'tirvast', untold = [], content = {}, args = [],
}) {
  const gl = canvas.getContext('webgl2', { alpha: false, antialias: false, depth: true, stencil: true });
  if (!gl) {
    say(notice, 'noWebGl');
    return null;
  }
  const downloads = Promise.all(Object.entries(content).map(async ([name, address]) => [name, await download(address)]));
  // Told once the server has given everything: a module that did not come as the server gone, one that does not
  // compile at the start.
  const compiling = compile(module).then((compiled) => ({ compiled }), (error) => ({ error }));
  // While the browser keeps none of the files, the sign-in is kept where it can be, and the notice says which.
  const signIn = new SignInCopy(database);
  const lost = (message) => say(notice, signIn.keep() ? message : 'nothingKept');
  let storage;
  try {
    storage = await PageStorage.open(folder, database, untold);
    if (storage.closedWhileWriting) sayUntilPlaying(notice, 'closedWhileSaving');
    storage.onFailure = (error) => lost(error?.name === 'QuotaExceededError' ? 'storageFull' : 'noStorage');
    // Once the browser keeps the files again, nothing is lost on closing, and they hold the sign-in.
    storage.onKept = () => {
      signIn.forget();
      if (['storageFull', 'noStorage', 'nothingKept'].includes(notice.dataset.message)) notice.hidden = true;
    };
  } catch {
    storage = null;
  }
  const [compiled, downloaded] = await Promise.all([compiling, downloads]);
  if (compiled.compiled === null || downloaded.some(([, bytes]) => !bytes)) {
    say(notice, 'offline');
    return null;
  }
  const shipped = new Map(downloaded.map(([name, bytes]) => [name, new File(bytes, { readonly: true })]));

  const lines = [];
  const output = ConsoleStdout.lineBuffered((line) => {
    lines.push(line);
    console.log(line);
  });
  // Without storage the files still work, for as long as the page is open.
  const files = storage?.preopen ?? new PreopenDirectory(folder, new Map());
  signIn.restore(files.dir);
  if (!storage) lost('noStorage');
  const shippedFiles = new PreopenDirectory('/content', shipped);
  const wasi = new WASI(args, [], [new OpenFile(new File([])), output, output, files, shippedFiles], { debug: false });
  storage?.watch(wasi);

  const memory = new Memory();
  let instance = null;
  const exports = () => instance.exports;
  const events = new PageEvents(canvas);
  const textEntry = new TextEntry(input, events);
  const frame = new PageFrame(canvas, textEntry, events);
  const audio = new PageAudio();
  const requests = new PageFetch(exports);
  const sockets = new PageSockets(exports);
  const links = new PageLinks();
  frame.onStartFailed = (reason) => say(notice, 'failed', reason);
  frame.onFailure = (error) => {
    say(notice, 'stopped');
    console.error(error);
  };
  frame.fitCanvas();
  events.listen(() => textEntry.typing);
  const playFrame = (time) => exports().tirvast_frame(time);
  // The game saves what it holds when the page is left, and those files must reach the browser before it may close.
  events.onLeft = () => frame.frameNow(playFrame, () => {
    signIn.refresh();
    storage?.flush();
  });

  const imports = {
    wasi_snapshot_preview1: wasi.wasiImport,
    webgl: webglImports(gl, memory),
    events: { next: (record, text, room) => events.take(memory, record, text, room) },
    page: frame.imports(memory, playFrame),
    audio: audio.imports(memory),
    fetch: requests.imports(memory),
    socket: sockets.imports(memory),
    links: links.imports(memory),
    device: deviceImports(gl, memory),
  };
  try {
    if (compiled.error) throw compiled.error;
    instance = await WebAssembly.instantiate(compiled.compiled, imports);
    memory.memory = instance.exports.memory;
    wasi.initialize(instance);
    instance.exports.tirvast_start?.();
  } catch (error) {
    say(notice, 'failed');
    throw error;
  }
  return { instance, gl, lines, audio, storage, files, events, textEntry, links };
}
