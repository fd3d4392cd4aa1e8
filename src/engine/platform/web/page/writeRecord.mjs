// The page's record of the writes of the game's files that it has begun and that the browser has kept, so that a later
// page can tell whether one was lost when the page went. Each write is a generation of the page's, noted as begun in
// the site's synchronous storage before it starts, where a page that closes leaves the note at once, and counted in
// the same transaction as the files in IndexedDB: a generation begun but never counted, by a page that has gone, was
// lost with it. Pages of the game in other tabs note and count theirs under names of their own, and one that is still
// open may be writing now: only the pages that have gone are judged, and then forgotten.
import { answer } from './answer.mjs';
import { holdWhileOpen, openLocks } from './openPages.mjs';

/** The generation of the last write of each page that the browser kept, under the page's name. */
export const Kept = 'kept';
/** Where pages that counted one generation for all of them kept it, with their note under the bare key. */
const SharedGeneration = 'generation';

export class WriteRecord {
  /** The generations of the writes that the browser has not yet answered, the last one begun and the last one kept. */
  #pending = new Set();
  #generation = 0;
  #kept = 0;
  #database;

  /** Kept in `database`, whose name the notes and locks of its pages begin with. */
  static async open(database) {
    const name = Array.from(crypto.getRandomValues(new Uint8Array(16)), (byte) => byte.toString(16).padStart(2, '0'));
    const record = new WriteRecord(database, name.join(''));
    // Held before the page notes any write, so that another page never judges its notes while it is open.
    await holdWhileOpen(record.#lockOf(record.name));
    return record;
  }

  constructor(database, name) {
    this.#database = database;
    /** This page's, among the pages of the site that write the same files. */
    this.name = name;
  }

  /** The generation of a write about to start, noted as begun. */
  begin() {
    const generation = ++this.#generation;
    this.#pending.add(generation);
    this.#noteBegun();
    return generation;
  }

  /** Counts `generation` in `transaction`, which holds the store `Kept`, so that it is kept just when the files are. */
  count(transaction, generation) {
    transaction.objectStore(Kept).put(generation, this.name);
  }

  /** Told once the browser has kept the write of `generation`. */
  kept(generation) {
    this.#kept = Math.max(this.#kept, generation);
    this.#answered(generation);
  }

  /** Told once the browser has refused the write of `generation`, or the page could not begin it. */
  failed(generation) {
    this.#answered(generation);
  }

  /**
   * The pages that have gone, leaving notes, by name. Only the pages whose notes were there before they were found gone
   * are judged: each of their writes began before this page reads, so that it reads what came of them, and their notes
   * are final.
   */
  async gone() {
    const noted = this.#noted();
    const open = await openLocks();
    return noted.filter((name) => !open.has(this.#lockOf(name)));
  }

  /**
   * Whether one of the pages `gone` was closed before the browser had kept a write that it had begun. What they counted
   * is read in `transaction`, the one that reads the game's files, so that their last writes are seen; once judged,
   * they are forgotten.
   */
  async judge(gone, transaction) {
    const counted = transaction.objectStore(Kept);
    const kept = await Promise.all(gone.map((name) => answer(counted.get(name))));
    const begun = gone.map((name) => Number(localStorage.getItem(this.#noteOf(name))));
    const lost = begun.some((generation, i) => generation > (kept[i] ?? 0));
    this.#forget(gone);
    return lost;
  }

  #answered(generation) {
    this.#pending.delete(generation);
    this.#noteBegun();
  }

  /**
   * Notes the latest generation that may still be on its way, or the last one kept once none is, where a page that
   * closes leaves it at once. A browser that refuses the page that storage has nothing noted, and nothing told.
   */
  #noteBegun() {
    try {
      localStorage.setItem(this.#noteOf(this.name), String(Math.max(this.#kept, ...this.#pending)));
    } catch {
      // Refused or full: a write that goes with the page is then not told of.
    }
  }

  #noteOf(name) {
    return name === SharedGeneration ? `${this.#database.name}.begun` : `${this.#database.name}.begun.${name}`;
  }

  #lockOf(name) {
    return `${this.#database.name}.open.${name}`;
  }

  /** The pages that have noted writes, by name, as the site's synchronous storage holds them. */
  #noted() {
    const names = [];
    const pages = `${this.#database.name}.begun.`;
    try {
      for (let i = 0; i < localStorage.length; ++i) {
        const key = localStorage.key(i);
        if (key === this.#noteOf(SharedGeneration)) names.push(SharedGeneration);
        else if (key.startsWith(pages)) names.push(key.slice(pages.length));
      }
    } catch {
      // Refused: nothing was noted either.
    }
    return names;
  }

  /** Clears what pages that have gone noted and counted, once judged: a count with no note is never judged. */
  #forget(gone) {
    for (const name of gone) localStorage.removeItem(this.#noteOf(name));
    if (gone.length === 0) return;
    try {
      const clearing = this.#database.transaction(Kept, 'readwrite');
      for (const name of gone) clearing.objectStore(Kept).delete(name);
      clearing.commit?.();
    } catch {
      // Left behind, and never judged.
    }
  }
}
