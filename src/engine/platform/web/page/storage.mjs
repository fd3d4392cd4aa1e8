// The game's files that outlive the page: saves, preferences, logs and the content cache. The module reads and writes
// them as ordinary files below one folder, in memory; each change that the module has finished with is written to
// the browser's IndexedDB in one transaction, so that a page closed in the middle of it keeps the files as they were
// before or after it, never half. Each of those transactions also counts the page's own generation, noted as begun in
// the site's synchronous storage before it starts: a generation begun but never counted, by a page that has gone, was
// lost with it. Pages of the game in other tabs share both stores, and one that is still open may be writing now.
import { holdWhileOpen, openLocks } from './openPages.mjs';
import { Directory, File, PreopenDirectory } from './shim/index.js';

const DatabaseVersion = 2;
const Files = 'files';
/** The generation of the last write of each page that the browser kept, under the page's name. */
const Kept = 'kept';
/** Where pages that counted one generation for all of them kept it, with their note under the bare key. */
const SharedGeneration = 'generation';
/** Calls after which the module has finished with a change. */
const Finishing = ['fd_close', 'fd_sync', 'path_rename', 'path_unlink_file', 'path_remove_directory', 'path_create_directory'];
/** Calls that change a file's bytes. */
const Writing = ['fd_write', 'fd_pwrite', 'fd_allocate', 'fd_filestat_set_size'];

const request = (asked) => new Promise((resolve, reject) => {
  asked.onsuccess = () => resolve(asked.result);
  asked.onerror = () => reject(asked.error);
});

export class PageStorage {
  #changed = new Set();
  /** What the database holds: path to the file or folder as it was last written. */
  #written = new Map();
  #scheduled = false;
  #writing = Promise.resolve();
  /** The generations of the writes that the browser has not yet answered, the last one begun and the last one kept. */
  #pending = new Set();
  #generation = 0;
  #kept = 0;
  /** What the database held that was no file or folder of the game's, left out and then removed from it. */
  #damaged = [];

  /** Fails when the browser refuses storage to the page. */
  static async open(folder, databaseName) {
    const opening = indexedDB.open(databaseName, DatabaseVersion);
    opening.onupgradeneeded = () => {
      for (const name of [Files, Kept]) {
        if (!opening.result.objectStoreNames.contains(name)) opening.result.createObjectStore(name);
      }
    };
    const database = await request(opening);
    const name = Array.from(crypto.getRandomValues(new Uint8Array(16)), (byte) => byte.toString(16).padStart(2, '0'));
    const storage = new PageStorage(folder, database, databaseName, name.join(''));
    // Held before the page notes any write, so that another page never judges its notes while it is open.
    await holdWhileOpen(storage.#lockOf(storage.name));
    await storage.#load();
    return storage;
  }

  constructor(folder, database, databaseName, name) {
    this.database = database;
    this.databaseName = databaseName;
    /** This page's, among the pages of the site that write the same files. */
    this.name = name;
    /**
     * Whether a page of the game that has gone, at the last visit or in another tab, was closed before the browser had
     * kept a write that it had begun.
     */
    this.closedWhileWriting = false;
    this.preopen = new PreopenDirectory(folder, new Map());
    this.onFailure = (error) => console.warn(`The game's files were not kept: ${error}`);
    this.onKept = () => {};
  }

  /** Makes the shim's file calls note what they change. */
  watch(wasi) {
    const calls = wasi.wasiImport;
    for (const name of Writing) {
      const call = calls[name];
      calls[name] = (fd, ...rest) => {
        const file = wasi.fds[fd]?.file;
        if (file) this.#changed.add(file);
        return call(fd, ...rest);
      };
    }
    for (const name of Finishing) {
      const call = calls[name];
      calls[name] = (...args) => {
        const result = call(...args);
        this.schedule();
        return result;
      };
    }
    document.addEventListener('visibilitychange', () => document.hidden && this.flush());
    window.addEventListener('pagehide', () => this.flush());
  }

  /** Writes the changes once the module has returned to the page. */
  schedule() {
    if (this.#scheduled) return;
    this.#scheduled = true;
    setTimeout(() => this.flush());
  }

  /** Writes what changed since the last time; resolves once the browser has it. */
  flush() {
    this.#scheduled = false;
    const now = this.#walk(this.preopen.dir);
    const puts = [...now].filter(([path, inode]) => this.#written.get(path) !== inode || this.#changed.has(inode));
    const before = this.#written;
    const deletes = [...before.keys()].filter((path) => !now.has(path));
    this.#changed.clear();
    this.#written = now;
    if (puts.length === 0 && deletes.length === 0) return this.#writing;
    // The bytes are copied now, as they stand between two of the module's calls.
    const records = puts.map(([path, inode]) => [path, inode instanceof File ? inode.data.slice() : 'folder']);
    const generation = ++this.#generation;
    this.#pending.add(generation);
    this.#noteBegun();
    const answered = () => {
      this.#pending.delete(generation);
      this.#noteBegun();
    };
    const failed = (error) => {
      answered();
      // Written again whole next time; what the database may still hold is known, so that what has gone goes there too.
      this.#written = new Map([...before.keys(), ...this.#written.keys()].map((path) => [path, null]));
      this.onFailure(error);
    };
    let transaction;
    try {
      transaction = this.database.transaction([Files, Kept], 'readwrite');
      const store = transaction.objectStore(Files);
      for (const [path, value] of records) store.put(value, path);
      for (const path of deletes) store.delete(path);
      transaction.objectStore(Kept).put(generation, this.name);
      // Told that nothing more comes, the browser keeps the write even when the page goes the moment after, as it does
      // once the game has saved on the way out; a write left to end by itself goes with the page. An older browser
      // without the call ends it by itself.
      transaction.commit?.();
    } catch (error) {
      // A browser that is out of room, or has closed the database, may refuse at once.
      try {
        transaction?.abort();
      } catch {
        // Already ended.
      }
      failed(error);
      return this.#writing;
    }
    this.#writing = new Promise((resolve) => {
      transaction.oncomplete = () => {
        this.#kept = Math.max(this.#kept, generation);
        answered();
        this.onKept();
        resolve();
      };
      transaction.onerror = transaction.onabort = () => {
        failed(transaction.error);
        resolve();
      };
    });
    return this.#writing;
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
    return name === SharedGeneration ? `${this.databaseName}.begun` : `${this.databaseName}.begun.${name}`;
  }

  #lockOf(name) {
    return `${this.databaseName}.open.${name}`;
  }

  /** The pages that have noted writes, by name, as the site's synchronous storage holds them. */
  #noted() {
    const names = [];
    const pages = `${this.databaseName}.begun.`;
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
      const clearing = this.database.transaction(Kept, 'readwrite');
      for (const name of gone) clearing.objectStore(Kept).delete(name);
      clearing.commit?.();
    } catch {
      // Left behind, and never judged.
    }
  }

  async #load() {
    // Only the pages whose notes were there before they were found gone are judged: each of their writes began before
    // this page reads, so that it reads what came of them, and their notes are final.
    const noted = this.#noted();
    const open = await openLocks();
    const gone = noted.filter((name) => !open.has(this.#lockOf(name)));
    const transaction = this.database.transaction([Files, Kept], 'readonly');
    const store = transaction.objectStore(Files);
    const counted = transaction.objectStore(Kept);
    const [paths, values, ...kept] = await Promise.all([
      request(store.getAllKeys()), request(store.getAll()), ...gone.map((name) => request(counted.get(name))),
    ]);
    const begun = gone.map((name) => Number(localStorage.getItem(this.#noteOf(name))));
    this.closedWhileWriting = begun.some((generation, i) => generation > (kept[i] ?? 0));
    this.#forget(gone);
    paths.forEach((path, i) => {
      if (!this.#sound(path, values[i])) return;
      const names = path.split('/');
      const parent = this.#folder(names.slice(0, -1));
      const name = names.at(-1);
      const inode = values[i] === 'folder' ? (parent.contents.get(name) ?? new Directory(new Map())) : new File(values[i]);
      if (inode instanceof Directory) inode.parent = parent;
      parent.contents.set(name, inode);
    });
    this.#written = this.#walk(this.preopen.dir);
    // Removed with the next write, as a file that has gone is.
    for (const path of this.#damaged) this.#written.set(path, null);
  }

  /** Whether a stored entry is one that the page wrote: a file's bytes under its path, or a folder. */
  #sound(path, value) {
    if (typeof path === 'string' && (value === 'folder' || ArrayBuffer.isView(value))) return true;
    console.warn(`The game's file ${String(path)} was damaged in the browser's storage and is left out.`);
    this.#damaged.push(path);
    return false;
  }

  #folder(names) {
    let folder = this.preopen.dir;
    for (const name of names) {
      let next = folder.contents.get(name);
      if (!(next instanceof Directory)) {
        next = new Directory(new Map());
        next.parent = folder;
        folder.contents.set(name, next);
      }
      folder = next;
    }
    return folder;
  }

  #walk(folder, prefix = '', into = new Map()) {
    for (const [name, inode] of folder.contents) {
      const path = prefix + name;
      into.set(path, inode);
      if (inode instanceof Directory) this.#walk(inode, `${path}/`, into);
    }
    return into;
  }
}
