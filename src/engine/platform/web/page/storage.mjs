// The game's files that outlive the page: saves, preferences, logs and the content cache. The module reads and writes
// them as ordinary files below one folder, in memory; each change that the module has finished with is written to
// the browser's IndexedDB in one transaction, so that a page closed in the middle of it keeps the files as they were
// before or after it, never half.
import { Directory, File, PreopenDirectory } from './shim/index.js';

const DatabaseVersion = 1;
const Files = 'files';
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

  /** Fails when the browser refuses storage to the page. */
  static async open(folder, databaseName) {
    const opening = indexedDB.open(databaseName, DatabaseVersion);
    opening.onupgradeneeded = () => opening.result.createObjectStore(Files);
    const database = await request(opening);
    const storage = new PageStorage(folder, database);
    await storage.#load();
    return storage;
  }

  constructor(folder, database) {
    this.database = database;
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
    const failed = (error) => {
      // Written again whole next time; what the database may still hold is known, so that what has gone goes there too.
      this.#written = new Map([...before.keys(), ...this.#written.keys()].map((path) => [path, null]));
      this.onFailure(error);
    };
    let transaction;
    try {
      transaction = this.database.transaction(Files, 'readwrite');
      const store = transaction.objectStore(Files);
      for (const [path, value] of records) store.put(value, path);
      for (const path of deletes) store.delete(path);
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
    const transaction = this.database.transaction(Files, 'readonly');
    const store = transaction.objectStore(Files);
    const [paths, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
    paths.forEach((path, i) => {
      const names = path.split('/');
      const parent = this.#folder(names.slice(0, -1));
      const name = names.at(-1);
      const inode = values[i] === 'folder' ? (parent.contents.get(name) ?? new Directory(new Map())) : new File(values[i]);
      if (inode instanceof Directory) inode.parent = parent;
      parent.contents.set(name, inode);
    });
    this.#written = this.#walk(this.preopen.dir);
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
