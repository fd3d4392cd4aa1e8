// The links that the site's other pages hand to the game, as the web login page does with a player's sign-in. They
// come over one channel of the site, and the page that takes one says so, so that the sender need not open it.
export const LinkChannel = 'tirvast.links';

export class PageLinks {
  #waiting = [];

  constructor() {
    this.channel = new BroadcastChannel(LinkChannel);
    this.channel.onmessage = ({ data }) => {
      if (typeof data?.link !== 'string') return;
      this.#waiting.push(data.link);
      this.channel.postMessage({ taken: data.link });
    };
  }

  imports(memory) {
    return {
      next: (pointer, room) => {
        if (this.#waiting.length === 0) return -1;
        const length = memory.writeText(this.#waiting[0], pointer, room);
        if (length <= room) this.#waiting.shift();
        return length;
      },
    };
  }
}
