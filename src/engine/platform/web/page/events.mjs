// The player's keyboard, mouse, fingers and gamepad, and the page's own notices, queued for the game to take at
// the start of its next frame.
import { KeyUsages } from './keys.mjs';
import { splitText } from './memory.mjs';

export const EventKind = {
  Key: 1, Text: 2, MouseMove: 3, MouseButton: 4, Wheel: 5, Touch: 6, Stick: 7, Focus: 8, Visibility: 9, Resize: 10,
};
export const TouchPhase = { Began: 0, Moved: 1, Stationary: 2, Ended: 3, Cancelled: 4 };

/** As many bytes of text as the game takes in one event. */
const TextRoom = 256;
/** A wheel's notch, in the page's pixels. */
const PixelsPerNotch = 100;
/** A stick that is let go comes to rest about this far from its centre. */
const StickSlack = 0.125;
/** Keys that the page would otherwise use itself, to scroll or to leave the canvas. */
const KeptFromPage = new Set(['Space', 'Tab', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Backspace']);

export class PageEvents {
  #queue = [];
  #stick = [0, 0];

  constructor(canvas) {
    this.canvas = canvas;
    /** Called when the page is left (hidden, closed or out of focus), once the notice is queued. */
    this.onLeft = () => {};
  }

  push(kind, id = 0, state = 0, x = 0, y = 0, text = '') {
    this.#queue.push({ kind, id, state, x, y, text });
  }

  pushText(text) {
    for (const part of splitText(text, TextRoom)) this.push(EventKind.Text, 0, 0, 0, 0, part);
  }

  /** The canvas's pixels from its bottom left corner. */
  toScreen(clientX, clientY) {
    const box = this.canvas.getBoundingClientRect();
    const x = ((clientX - box.left) * this.canvas.width) / Math.max(box.width, 1);
    const y = this.canvas.height - ((clientY - box.top) * this.canvas.height) / Math.max(box.height, 1);
    return [x, y];
  }

  /** Writes the oldest event into the module's record; false when there is none. */
  take(memory, recordPointer, textPointer, textRoom) {
    const event = this.#queue.shift();
    if (!event) return 0;
    const record = memory.view();
    const textBytes = memory.writeText(event.text, textPointer, textRoom);
    [event.kind, event.id, event.state].forEach((value, i) => record.setInt32(recordPointer + 4 * i, value, true));
    record.setFloat32(recordPointer + 12, event.x, true);
    record.setFloat32(recordPointer + 16, event.y, true);
    record.setInt32(recordPointer + 20, Math.min(textBytes, textRoom), true);
    return 1;
  }

  /** Listens to the page for as long as it lives. `typing` tells whether a text field has the focus. */
  listen(typing) {
    const key = (down) => (event) => {
      const usage = KeyUsages[event.code];
      if (usage) this.push(EventKind.Key, usage, down ? 1 : 0);
      // While typing, the text comes through the input element, so the keys must reach it.
      if (!typing() && KeptFromPage.has(event.code)) event.preventDefault();
    };
    window.addEventListener('keydown', key(true));
    window.addEventListener('keyup', key(false));

    const canvas = this.canvas;
    canvas.addEventListener('pointermove', (event) => {
      if (event.pointerType === 'mouse') this.push(EventKind.MouseMove, 0, 0, ...this.toScreen(event.clientX, event.clientY));
    });
    const button = (down) => (event) => {
      if (event.pointerType !== 'mouse') return;
      this.push(EventKind.MouseMove, 0, 0, ...this.toScreen(event.clientX, event.clientY));
      this.push(EventKind.MouseButton, event.button, down ? 1 : 0);
    };
    canvas.addEventListener('pointerdown', button(true));
    window.addEventListener('pointerup', button(false));
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    canvas.addEventListener('wheel', (event) => {
      event.preventDefault();
      const perNotch = event.deltaMode === WheelEvent.DOM_DELTA_PIXEL ? PixelsPerNotch : 1;
      this.push(EventKind.Wheel, 0, 0, -event.deltaX / perNotch, -event.deltaY / perNotch);
    }, { passive: false });

    const touch = (phase) => (event) => {
      event.preventDefault();
      for (const finger of event.changedTouches) {
        this.push(EventKind.Touch, finger.identifier, phase, ...this.toScreen(finger.clientX, finger.clientY));
      }
    };
    const options = { passive: false };
    canvas.addEventListener('touchstart', touch(TouchPhase.Began), options);
    canvas.addEventListener('touchmove', touch(TouchPhase.Moved), options);
    canvas.addEventListener('touchend', touch(TouchPhase.Ended), options);
    canvas.addEventListener('touchcancel', touch(TouchPhase.Cancelled), options);

    const notice = (kind, state, leaving) => {
      this.push(kind, 0, state);
      if (leaving) this.onLeft();
    };
    window.addEventListener('focus', () => notice(EventKind.Focus, 1, false));
    window.addEventListener('blur', () => notice(EventKind.Focus, 0, true));
    document.addEventListener('visibilitychange', () => notice(EventKind.Visibility, document.hidden ? 1 : 0, document.hidden));
    window.addEventListener('pagehide', () => notice(EventKind.Visibility, 1, true));
    new ResizeObserver(() => this.push(EventKind.Resize)).observe(canvas);
  }

  /** Gamepads are read rather than heard: once a frame, before the game takes its events. */
  pollGamepads() {
    const pad = [...(navigator.getGamepads?.() ?? [])].find((found) => found && found.axes.length >= 2);
    const stick = pad ? [pad.axes[0], -pad.axes[1]] : [0, 0];
    const resting = Math.hypot(...stick) <= StickSlack ? [0, 0] : stick;
    if (resting[0] === this.#stick[0] && resting[1] === this.#stick[1]) return;
    this.#stick = resting;
    this.push(EventKind.Stick, 0, 0, ...resting);
  }
}
