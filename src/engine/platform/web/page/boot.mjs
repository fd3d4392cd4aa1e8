// Starts the game's module in the page: its WASI calls, its WebGL 2 drawing, input, sound, requests, live link and
// kept files, and the frame loop.
import { ConsoleStdout, File, OpenFile, PreopenDirectory, WASI } from '@bjorn3/browser_wasi_shim';

import { PageAudio } from './audio.mjs';
import { deviceImports } from './device.mjs';
import { PageEvents } from './events.mjs';
import { PageFetch } from './fetch.mjs';
import { Memory } from './memory.mjs';
import { PageFrame } from './page.mjs';
import { PageSockets } from './socket.mjs';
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
    en: 'This browser keeps nothing for the game, so what is not on the server is lost when the page closes.',
    th: 'เบราว์เซอร์นี้ไม่เก็บข้อมูลของเกมไว้ สิ่งที่ไม่ได้อยู่บนเซิร์ฟเวอร์จะหายไปเมื่อปิดหน้านี้',
  },
  failed: { en: 'The game could not start.', th: 'เริ่มเกมไม่ได้' },
  stopped: { en: 'The game has stopped. Reload the page to play on.', th: 'เกมหยุดทำงาน โหลดหน้านี้ใหม่เพื่อเล่นต่อ' },
};

export function say(notice, message) {
  const language = (navigator.language || 'en').toLowerCase().startsWith('th') ? 'th' : 'en';
  notice.textContent = Messages[message][language];
  notice.hidden = false;
}

/**
 * `module` is the address of the game's module; `folder` is where its kept files appear to it. Resolves with the
 * running page once the module has started.
 */
export async function boot({ module, canvas, input, notice, folder = '/data', database = 'tirvast', args = [] }) {
  const gl = canvas.getContext('webgl2', { alpha: false, antialias: false, depth: true, stencil: true });
  if (!gl) {
    say(notice, 'noWebGl');
    throw new Error('no WebGL 2');
  }
  let storage;
  try {
    storage = await PageStorage.open(folder, database);
  } catch {
    say(notice, 'noStorage');
    storage = null;
  }

  const lines = [];
  const output = ConsoleStdout.lineBuffered((line) => {
    lines.push(line);
    console.log(line);
  });
  // Without storage the files still work, for as long as the page is open.
  const files = storage?.preopen ?? new PreopenDirectory(folder, new Map());
  const wasi = new WASI(args, [], [new OpenFile(new File([])), output, output, files], { debug: false });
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
  frame.onFailure = (error) => {
    say(notice, 'stopped');
    console.error(error);
  };
  frame.fitCanvas();
  events.listen(() => textEntry.typing);

  const imports = {
    wasi_snapshot_preview1: wasi.wasiImport,
    webgl: webglImports(gl, memory),
    events: { next: (record, text, room) => events.take(memory, record, text, room) },
    page: frame.imports(memory, (time) => exports().tirvast_frame(time)),
    audio: audio.imports(memory),
    fetch: requests.imports(memory),
    socket: sockets.imports(memory),
    device: deviceImports(gl, memory),
  };
  try {
    ({ instance } = await WebAssembly.instantiateStreaming(fetch(module), imports));
    memory.memory = instance.exports.memory;
    wasi.initialize(instance);
    instance.exports.tirvast_start?.();
  } catch (error) {
    say(notice, 'failed');
    throw error;
  }
  return { instance, gl, lines, audio, storage, events, textEntry };
}
