// Shows the page in the language of "?lang=", or else in the browser's.
const asked = new URLSearchParams(location.search).get("lang") ?? navigator.language;
document.documentElement.lang = asked.startsWith("th") ? "th" : "en";
