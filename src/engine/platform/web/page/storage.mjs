// The game's files that outlive the page: saves, preferences, logs and the content cache. The module reads and writes
// them as ordinary files below one folder, in memory; each change that the module has finished with is written to
// the browser's IndexedDB in one transaction, so that a page closed in the middle of it keeps the files as they were
// before or after it, never half. Each of those transactions also counts the write in the page's record of the writes
// that it has begun and that were kept, from which a later page tells whether one was lost with a page that has gone:
// all but those that change only files whose loss nobody need be told of, such as the game's log of its run.
// Pages of the game in other tabs share the files.
import { answer } from './answer.mjs';
import { Directory, File, PreopenDirectory } from './shim/index.js';
import { Kept, WriteRecord } from './writeRecord.mjs';

const DatabaseVersion = 2;
const Files = 'files';
/** Calls after which the module has finished with a change. */
const Finishing = ['fd_close', 'fd_sync', 'path_rename', 'path_unlink_file', 'path_remove_directory', 'path_create_directory'];
/** Calls that change a file's bytes. */
const Writing = ['fd_write', 'fd_pwrite', 'fd_allocate', 'fd_filestat_set_size'];

export class PageStorage {
  #changed = new Set();
  /** What the database holds: path to the file or folder as it was last written. */
  #written = new Map();
  #scheduled = false;
  #writing = Promise.resolve();
  /** The page's record of the writes that it has begun and that were kept. */
  #record;
  /** What the database held that was no file or folder of the game's, left out and then removed from it. */
  #damaged = [];
  /** The paths of the files whose writes are not told of when a page that has gone lost them. */
  #untold;

  /** Fails when the browser refuses storage to the page. `untold` are paths below `folder`, as `#untold`. */
  static async open(folder, databaseName, untold = []) {
    const opening = indexedDB.open(databaseName, DatabaseVersion);
    opening.onupgradeneeded = () => {
      for (const name of [Files, Kept]) {
        if (!opening.result.objectStoreNames.contains(name)) opening.result.createObjectStore(name);
      }
    };
    const database = await answer(opening);
    const storage = new PageStorage(folder, database, await WriteRecord.open(database), untold);
    await storage.#load();
    return storage;
  }

  constructor(folder, database, record, untold) {
    this.database = database;
    this.#record = record;
    this.#untold = new Set(untold);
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
    const told = [...puts.map(([path]) => path), ...deletes].some((path) => !this.#untold.has(path));
    const generation = told ? this.#record.begin() : 0;
    const failed = (error) => {
      if (told) this.#record.failed(generation);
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
      if (told) this.#record.count(transaction, generation);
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
        if (told) this.#record.kept(generation);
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

  async #load() {
    // The pages found gone before the files are read are judged in the transaction that reads them.
    const gone = await this.#record.gone();
    const transaction = this.database.transaction([Files, Kept], 'readonly');
    const store = transaction.objectStore(Files);
    const [paths, values, closedWhileWriting] = await Promise.all([
      answer(store.getAllKeys()), answer(store.getAll()), this.#record.judge(gone, transaction),
    ]);
    this.closedWhileWriting = closedWhileWriting;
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
