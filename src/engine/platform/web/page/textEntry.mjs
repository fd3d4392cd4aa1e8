// Text that the player types or pastes into the game's text fields. It goes through an input element of the page, so
// that a phone shows its keyboard and the system's input methods compose Thai as they do anywhere else, and so that a
// paste, by keys, a menu or a phone's own button, reaches the game once, as typed text: the page may not read the
// clipboard itself. The game keeps the text itself: the element only ever holds what is being composed.
import { EventKind } from './events.mjs';

const Backspace = 42;

export class TextEntry {
  #typing = false;
  #composing = false;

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
  }

  get typing() {
    return this.#typing;
  }

  /** Follows the game: while one of its text fields has the focus, so does the element. */
  setTyping(typing) {
    if (typing === this.#typing) return;
    this.#typing = typing;
    this.input.value = '';
    // Nothing can be typed into it meanwhile, not even by a browser that keeps it as the place for text.
    this.input.readOnly = !typing;
    if (typing) this.input.focus({ preventScroll: true });
    else this.input.blur();
  }
}
