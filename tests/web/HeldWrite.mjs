// A write to the browser's storage held on its way, as a slow disk holds it, until its page goes.

/**
 * Makes the next write of `key` in a page of `context` wait once the page's `holdWrite` is set, for as long as the page
 * is there or until its `held` is cleared: a transaction kept busy and never told to commit does not end. The page's
 * `held` is then that transaction.
 */
export function holdWrites(context, key) {
  return context.addInitScript((key) => {
    const { put } = IDBObjectStore.prototype;
    const { commit } = IDBTransaction.prototype;
    IDBTransaction.prototype.commit = function () {
      if (this !== window.held) commit.call(this);
    };
    IDBObjectStore.prototype.put = function (value, kept) {
      const asked = put.call(this, value, kept);
      if (window.holdWrite && kept === key) {
        window.holdWrite = false;
        const held = this.transaction;
        window.held = held;
        const busy = () => {
          if (window.held === held) this.count().onsuccess = busy;
        };
        busy();
      }
      return asked;
    };
  }, key);
}
