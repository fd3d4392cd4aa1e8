// The game opens this page with ?p=PROVIDER&ret=tirvast://auth&s=STATE&lang=LANGUAGE. The page sends the player to the
// provider, who sends them back here with an identity token in the fragment, which the page hands to the game.

const GameAddress = "tirvast://auth";
/** The browser game's page on this site, from which its players come. */
const BrowserGamePage = `${location.origin}/play/`;
const PendingKey = "tirvast.login";
/** The channel on which the browser game's pages of this site take links. */
const LinkChannel = "tirvast.links";
/** How long a page of the browser game has to say that it took the link. */
const TakingMilliseconds = 500;

const providerParameters = new Map([
  ["google", { response_type: "id_token", scope: "openid", prompt: "select_account" }],
  ["apple", { response_type: "code id_token", response_mode: "fragment" }],
]);

const errors = {
  cancelled: { th: "ยกเลิกการเข้าสู่ระบบแล้ว", en: "Sign-in was cancelled" },
  refused: { th: "ผู้ให้บริการไม่อนุญาตให้เข้าสู่ระบบ", en: "The provider refused the sign-in" },
  notSetUp: { th: "เซิร์ฟเวอร์นี้ยังไม่เปิดให้เข้าสู่ระบบด้วยวิธีนี้", en: "This way of signing in is not set up on this server" },
  offline: { th: "เชื่อมต่อเซิร์ฟเวอร์ไม่ได้", en: "Couldn't connect to the server" },
};

function show(step) {
  for (const section of document.querySelectorAll("section")) section.hidden = section.id !== step;
}

// Whether a page of the browser game on this site took the link, in which case the app is not opened.
async function handToBrowserGame(address) {
  if (typeof BroadcastChannel === "undefined") return false;
  const channel = new BroadcastChannel(LinkChannel);
  const taken = new Promise((resolve) => {
    channel.onmessage = ({ data }) => data?.taken === address && resolve(true);
    setTimeout(() => resolve(false), TakingMilliseconds);
  });
  channel.postMessage({ link: address });
  const answer = await taken;
  channel.close();
  return answer;
}

// A phone may keep the browser game's tab asleep in the background until the player goes back to it, so the link goes
// to it again whenever they leave this page, and the page closes once a tab has taken it.
function keepHandingToBrowserGame(address) {
  const channel = new BroadcastChannel(LinkChannel);
  let taken = false;
  channel.onmessage = ({ data }) => {
    taken ||= data?.taken === address;
    if (taken) window.close();
  };
  document.addEventListener("visibilitychange", () => document.hidden && !taken && channel.postMessage({ link: address }));
}

// Some browsers open an app only from a click, so the same address also goes on a button. No browser opens the app's
// address for a player of the browser game: their button hands the link over again, or else opens the game's page.
async function returnToGame(step, answer, browserGame) {
  const address = `${GameAddress}?${new URLSearchParams(answer)}`;
  const button = document.querySelector(`#${step} .button`);
  button.href = browserGame ? BrowserGamePage : address;
  show(step);
  // Only a tab of the browser game's asked for it: the desktop game's sign-in is never given to one.
  if (browserGame && (await handToBrowserGame(address))) {
    // The game's page opened this one, so it may close it.
    window.close();
    return;
  }
  if (!browserGame) {
    location.href = address;
    return;
  }
  keepHandingToBrowserGame(address);
  button.addEventListener("click", async (event) => {
    event.preventDefault();
    if (await handToBrowserGame(address)) window.close();
    else location.href = BrowserGamePage;
  });
}

function fail(state, reason, browserGame) {
  const error = errors[reason][document.documentElement.lang];
  document.getElementById("reason").textContent = error;
  returnToGame("failed", { s: state, error }, browserGame);
}

async function leaveForProvider(query) {
  const name = query.get("p");
  const state = query.get("s") ?? "";
  if (query.get("ret") !== GameAddress || !providerParameters.has(name) || !/^[0-9a-f]{32}$/.test(state)) {
    return show("stray");
  }

  // The browser names the page that opened this one: the browser game's, for its players.
  const browserGame = document.referrer.startsWith(BrowserGamePage);
  const providers = await fetch("v1/auth/providers").then((answer) => (answer.ok ? answer.json() : null)).catch(() => null);
  if (!providers) return fail(state, "offline", browserGame);
  if (!providers[name]) return fail(state, "notSetUp", browserGame);

  const address = new URL(providers[name].authorizeUrl);
  const parameters = {
    client_id: providers[name].clientId,
    redirect_uri: location.origin + location.pathname,
    state,
    nonce: state,
    ...providerParameters.get(name),
  };
  for (const [key, value] of Object.entries(parameters)) address.searchParams.set(key, value);
  sessionStorage.setItem(PendingKey, JSON.stringify({ state, browserGame, language: document.documentElement.lang }));
  location.replace(address);
}

function comeBackFromProvider(fragment) {
  history.replaceState(null, "", location.pathname);
  const pending = JSON.parse(sessionStorage.getItem(PendingKey));
  sessionStorage.removeItem(PendingKey);
  if (pending?.state !== fragment.get("state")) return show("stray");

  document.documentElement.lang = pending.language;
  const token = fragment.get("id_token");
  if (token) return returnToGame("done", { s: pending.state, token }, pending.browserGame);
  fail(pending.state, /denied|cancel/.test(fragment.get("error")) ? "cancelled" : "refused", pending.browserGame);
}

if (location.hash) {
  comeBackFromProvider(new URLSearchParams(location.hash.slice(1)));
} else {
  leaveForProvider(new URLSearchParams(location.search));
}
