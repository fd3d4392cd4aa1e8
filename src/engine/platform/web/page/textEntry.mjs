// Text that the player types or pastes into the game's text fields. It goes through an input element of the page, so
// that a phone shows its keyboard and the system's input methods compose Thai as they do anywhere else, and so that a
// paste, by keys, a menu or a phone's own button, reaches the game once, as typed text: the page may not read the
// clipboard itself. The game keeps the text itself: the element only ever holds what is being composed.
//
// A phone shows its keyboard only for a focus given inside the handler of the player's own touch, never from a frame.
// So the game tells each frame where its text fields are, and a touch that begins and ends on one focuses the element
// as it ends. The game still judges the focus by the touch that it reads: the frame after it has read one, its word
// goes again.
import { EventKind } from './events.mjs';

const Backspace = 42;

export class TextEntry {
  /** The element takes text: the game says that a field has the focus, or a tap on one awaits its word. */
  #typing = false;
  #composing = false;
  /** The game's text fields, as it last told of them: [left, bottom, right, top] in the canvas's pixels. */
  #fields = [];
  /** The fingers on the canvas, to whether each went down on a text field. */
  #fingers = new Map();
  /** The game's words on typing to let pass before its word on a tap's focus: it took the tap, then it judged it. */
  #unjudged = 0;

  constructor(input, events) {
    this.input = input;
    this.events = events;
    input.addEventListener('compositionstart', () => { this.#composing = true; });
    input.readOnly = true;
    input.addEventListener('compositionend', (event) => {
      this.#composing = false;
      if (event.data && this.#typing) this.events.pushText(event.data);
      input.value = '';
    });
    input.addEventListener('input', (event) => {
      if (this.#composing || event.isComposing) return;
      if (!this.#typing) {
        input.value = '';
        return;
      }
      // A phone's keyboard deletes through the element, with no key of its own.
      if (event.inputType === 'deleteContentBackward' && !input.value) {
        this.events.push(EventKind.Key, Backspace, 1);
        this.events.push(EventKind.Key, Backspace, 0);
      } else if (input.value) {
        this.events.pushText(input.value);
      }
      input.value = '';
    });
    // The game follows its own focus; the element must not keep a phone's keyboard up after it.
    input.addEventListener('blur', () => { if (this.#typing) queueMicrotask(() => this.#typing && input.focus()); });

    const canvas = events.canvas;
    canvas.addEventListener('touchstart', (event) => {
      for (const finger of event.changedTouches) this.#fingers.set(finger.identifier, this.#onField(finger));
    });
    canvas.addEventListener('touchend', (event) => this.#lifted(event, true));
    canvas.addEventListener('touchcancel', (event) => this.#lifted(event, false));
  }

  get typing() {
    return this.#typing;
  }

  /**
   * Follows the game: while one of its text fields has the focus, so does the element. While a finger is down, the
   * focus waits for it to be lifted, which shows the keyboard.
   */
  setTyping(typing) {
    if (this.#unjudged > 0) {
      this.#unjudged -= 1;
      return;
    }
    if (typing === this.#typing) return;
    this.#take(typing);
    if (!typing) this.input.blur();
    else if (this.#fingers.size === 0) this.input.focus({ preventScroll: true });
  }

  /** Four numbers for each field, as the game writes them. */
  setFields(areas) {
    this.#fields = Array.from({ length: areas.length / 4 }, (_, i) => areas.slice(4 * i, 4 * i + 4));
  }

  #take(typing) {
    this.#typing = typing;
    this.input.value = '';
    // Nothing can be typed into it meanwhile, not even by a browser that keeps it as the place for text.
    this.input.readOnly = !typing;
  }

  #onField({ clientX, clientY }) {
    const [x, y] = this.events.toScreen(clientX, clientY);
    return this.#fields.some(([left, bottom, right, top]) => x >= left && x <= right && y >= bottom && y <= top);
  }

  #lifted(event, ended) {
    let tapped = false;
    for (const finger of event.changedTouches) {
      tapped ||= ended && this.#fingers.get(finger.identifier) && this.#onField(finger);
      this.#fingers.delete(finger.identifier);
    }
    if (tapped) {
      // The frame that takes the tap still speaks of the one before it.
      this.#unjudged = 1;
      this.#take(true);
      // Focusing the element again shows no keyboard, as after the player put it away: it must gain the focus anew.
      if (document.activeElement === this.input) this.input.blur();
    } else if (!this.#typing || this.#fingers.size > 0 || document.activeElement === this.input) {
      return;
    }
    this.input.focus({ preventScroll: true });
  }
}
