// A page that the game would open in another tab, offered to the player instead when the browser refuses the game
// the tab: a link that they tap themselves opens it. It goes once they have used it or put it away.
import { pageLanguage } from './language.mjs';

/** In the game's languages; the page picks by the browser's. */
const Words = {
  en: { told: 'The browser did not let the game open this page.', open: 'Open the page', close: 'Not now' },
  th: { told: 'เบราว์เซอร์ไม่ให้เกมเปิดหน้านี้', open: 'เปิดหน้าเว็บ', close: 'ไว้ทีหลัง' },
};

let offer = null;

function makeOffer() {
  const words = Words[pageLanguage()];
  const box = document.createElement('div');
  box.id = 'offer';
  const told = document.createElement('p');
  told.textContent = words.told;
  const link = document.createElement('a');
  link.target = '_blank';
  link.rel = 'noopener';
  link.textContent = words.open;
  const close = document.createElement('button');
  close.type = 'button';
  close.textContent = words.close;
  box.append(told, link, close);
  const putAway = () => { box.hidden = true; };
  link.addEventListener('click', putAway);
  close.addEventListener('click', putAway);
  document.body.append(box);
  return box;
}

/** Shows the offer of `url`, in the place of any that is shown. */
export function offerLink(url) {
  offer ??= makeOffer();
  offer.querySelector('a').href = url;
  offer.hidden = false;
}
