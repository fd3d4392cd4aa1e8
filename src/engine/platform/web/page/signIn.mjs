// The player's sign-in, copied to the site's small synchronous storage while the browser keeps none of the game's
// files, refused or full: the few files that let the next visit sign in as the same player, whose progress the server
// holds. The copies stay only until the browser keeps the game's files again, which then hold the sign-in themselves.
import { File } from './shim/index.js';

/** In the game's folder: its token at the server, and the preferences that name the account on this device. */
const SignInFiles = ['tirvast_token', 'preferences.json'];

const text = (bytes) => btoa(Array.from(bytes, (byte) => String.fromCharCode(byte)).join(''));
const bytes = (text) => Uint8Array.from(atob(text), (letter) => letter.charCodeAt(0));

export class SignInCopy {
  #folder = null;
  /** Whether the copies are the newest sign-in, which the browser's storage of the game's files lacks. */
  #holding = false;

  constructor(databaseName) {
    this.keyOf = (name) => `${databaseName}.signIn.${name}`;
  }

  /** Puts the copies of the last visit in `folder`, over what the browser's storage gave it, and copies from it. */
  restore(folder) {
    this.#folder = folder;
    for (const name of SignInFiles) {
      const copy = this.#read(name);
      if (!copy) continue;
      folder.contents.set(name, new File(copy));
      this.#holding = true;
    }
  }

  /** Copies the sign-in as the game's folder holds it now; false when the browser refuses that too. */
  keep() {
    this.#holding = true;
    try {
      for (const name of SignInFiles) {
        const file = this.#folder?.contents.get(name);
        if (file instanceof File) localStorage.setItem(this.keyOf(name), text(file.data));
        else localStorage.removeItem(this.keyOf(name));
      }
      return true;
    } catch (error) {
      console.warn(`The sign-in was not kept either: ${error}`);
      return false;
    }
  }

  /** Copies it again when the copies are what the next visit signs in with. */
  refresh() {
    if (this.#holding) this.keep();
  }

  /** Drops the copies once the browser has kept the game's files, the sign-in among them. */
  forget() {
    if (!this.#holding) return;
    this.#holding = false;
    try {
      for (const name of SignInFiles) localStorage.removeItem(this.keyOf(name));
    } catch {
      // Refused: there were none.
    }
  }

  /** The copy's bytes; null when there is none, or the browser refuses it or has damaged it. */
  #read(name) {
    try {
      const copy = localStorage.getItem(this.keyOf(name));
      return copy === null ? null : bytes(copy);
    } catch {
      return null;
    }
  }
}
