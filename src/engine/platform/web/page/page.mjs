// What the page tells the game about itself: its canvas, language and address, whether it is hidden, the clipboard
// and the frame loop.
import { EventKind } from './events.mjs';
import { offerLink } from './linkOffer.mjs';

export class PageFrame {
  #framesWanted = false;
  #inFrame = false;
  /** The page's clock at the last frame, which an animation frame's own time may trail. */
  #lastTime = 0;
  #wakeLock = null;

  constructor(canvas, textEntry, events) {
    this.canvas = canvas;
    this.textEntry = textEntry;
    this.events = events;
    this.onFailure = (error) => console.error(error);
    this.onStartFailed = (reason) => console.error(reason);
  }

  /** The drawing buffer follows the canvas's size on the screen, in the screen's own pixels. */
  fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const box = this.canvas.getBoundingClientRect();
    const width = Math.max(1, Math.round(box.width * ratio)), height = Math.max(1, Math.round(box.height * ratio));
    if (this.canvas.width === width && this.canvas.height === height) return false;
    this.canvas.width = width;
    this.canvas.height = height;
    return true;
  }

  imports(memory, frame) {
    return {
      canvasSize: (width, height, ratio) => {
        this.fitCanvas();
        memory.int32s(width, 1)[0] = this.canvas.width;
        memory.int32s(height, 1)[0] = this.canvas.height;
        memory.floats(ratio, 1)[0] = window.devicePixelRatio || 1;
      },
      language: (pointer, room) => memory.writeText((navigator.language || 'en').split('-')[0].toLowerCase(), pointer, room),
      origin: (pointer, room) => memory.writeText(location.origin, pointer, room),
      openUrl: (pointer, bytes) => {
        const url = memory.text(pointer, bytes);
        // Refused by a blocker of pop-ups, it is null: a tab may open only from the player's own tap.
        const opened = window.open(url, '_blank');
        if (opened) opened.opener = null;
        else offerLink(url);
      },
      hidden: () => (document.hidden ? 1 : 0),
      touchScreen: () => (navigator.maxTouchPoints > 0 ? 1 : 0),
      keyboard: () => (matchMedia('(hover: none) and (pointer: coarse)').matches ? 0 : 1),
      keepAwake: () => {
        if (this.#wakeLock || !navigator.wakeLock) return;
        navigator.wakeLock.request('screen').then((lock) => { this.#wakeLock = lock; }, () => {});
      },
      setTyping: (typing) => this.textEntry.setTyping(!!typing),
      setTextFields: (pointer, count) => this.textEntry.setFields(memory.floats(pointer, 4 * count)),
      setClipboardText: (pointer, bytes) => navigator.clipboard?.writeText(memory.text(pointer, bytes)).catch(() => {}),
      failed: (pointer, bytes) => this.onStartFailed(memory.text(pointer, bytes)),
      requestFrames: (on) => {
        const starting = on && !this.#framesWanted;
        this.#framesWanted = !!on;
        if (starting) requestAnimationFrame((time) => this.#frame(time, frame));
      },
    };
  }

  /**
   * One frame now, out of the animation frames' turn, for the moments when the page is left: a hidden page gets no
   * more animation frames, and may be closed before it is shown again, so the game must hear of it at once.
   */
  frameNow(frame, then) {
    if (this.#inFrame) return queueMicrotask(() => this.frameNow(frame, then));
    if (this.#framesWanted) this.#step(performance.now(), frame);
    then();
  }

  #frame(time, frame) {
    if (!this.#framesWanted) return;
    if (this.fitCanvas()) this.events.push(EventKind.Resize);
    this.events.pollGamepads();
    if (this.#step(time, frame)) requestAnimationFrame((next) => this.#frame(next, frame));
  }

  /** True while the frames go on. */
  #step(time, frame) {
    this.#lastTime = Math.max(time, this.#lastTime);
    this.#inFrame = true;
    try {
      frame(this.#lastTime);
    } catch (error) {
      // The module cannot go on from a fault in the middle of a frame.
      this.#framesWanted = false;
      this.onFailure(error);
      return false;
    } finally {
      this.#inFrame = false;
    }
    return this.#framesWanted;
  }
}
