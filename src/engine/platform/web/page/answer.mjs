// What the browser's IndexedDB answers to one request: its result, or its error.

/** Resolves with the result of `asked`, or rejects with its error. */
export const answer = (asked) => new Promise((resolve, reject) => {
  asked.onsuccess = () => resolve(asked.result);
  asked.onerror = () => reject(asked.error);
});
