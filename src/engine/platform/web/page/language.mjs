// The page's own words come in the game's two languages, picked by the browser's.

/** 'th' for a browser set to Thai, and 'en' for any other. */
export function pageLanguage() {
  return (navigator.language || 'en').toLowerCase().startsWith('th') ? 'th' : 'en';
}
