// Which of the site's pages are open: each holds a lock of its own name for as long as it is, which the browser lets
// go when the page goes. A browser without locks tells of none.

/** Takes the lock `name` for the rest of the page's life; resolves once it is held, or at once without locks. */
export async function holdWhileOpen(name) {
  try {
    await new Promise((held, refused) => {
      navigator.locks.request(name, () => {
        held();
        return new Promise(() => {});
      }).catch(refused);
    });
  } catch {
    // No locks here: the page is told of as gone.
  }
}

/** The names of the locks that open pages hold or wait for. */
export async function openLocks() {
  try {
    const { held, pending } = await navigator.locks.query();
    return new Set([...held, ...pending].map(({ name }) => name));
  } catch {
    return new Set();
  }
}
