// The game opens this page with ?p=PROVIDER&ret=tirvast://auth&s=STATE&lang=LANGUAGE. The page sends the player to the
// provider, who sends them back here with an identity token in the fragment, which the page hands to the game.

const GameAddress = "tirvast://auth";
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

// Some browsers open an app only from a click, so the same address also goes on a button.
async function returnToGame(step, answer) {
  const address = `${GameAddress}?${new URLSearchParams(answer)}`;
  document.querySelector(`#${step} .button`).href = address;
  show(step);
  if (await handToBrowserGame(address)) {
    // The game's page opened this one, so it may close it.
    window.close();
    return;
  }
  location.href = address;
}

function fail(state, reason) {
  const error = errors[reason][document.documentElement.lang];
  document.getElementById("reason").textContent = error;
  returnToGame("failed", { s: state, error });
}

async function leaveForProvider(query) {
  const name = query.get("p");
  const state = query.get("s") ?? "";
  if (query.get("ret") !== GameAddress || !providerParameters.has(name) || !/^[0-9a-f]{32}$/.test(state)) {
    return show("stray");
  }

  const providers = await fetch("v1/auth/providers").then((answer) => (answer.ok ? answer.json() : null)).catch(() => null);
  if (!providers) return fail(state, "offline");
  if (!providers[name]) return fail(state, "notSetUp");

  const address = new URL(providers[name].authorizeUrl);
  const parameters = {
    client_id: providers[name].clientId,
    redirect_uri: location.origin + location.pathname,
    state,
    nonce: state,
    ...providerParameters.get(name),
  };
  for (const [key, value] of Object.entries(parameters)) address.searchParams.set(key, value);
  sessionStorage.setItem(PendingKey, JSON.stringify({ state, language: document.documentElement.lang }));
  location.replace(address);
}

function comeBackFromProvider(fragment) {
  history.replaceState(null, "", location.pathname);
  const pending = JSON.parse(sessionStorage.getItem(PendingKey));
  sessionStorage.removeItem(PendingKey);
  if (pending?.state !== fragment.get("state")) return show("stray");

  document.documentElement.lang = pending.language;
  if (fragment.get("id_token")) return returnToGame("done", { s: pending.state, token: fragment.get("id_token") });
  fail(pending.state, /denied|cancel/.test(fragment.get("error")) ? "cancelled" : "refused");
}

if (location.hash) {
  comeBackFromProvider(new URLSearchParams(location.hash.slice(1)));
} else {
  leaveForProvider(new URLSearchParams(location.search));
}
