// Opens an address in Chromium, and prints the tirvast:// link that the page ends up handing to the desktop.
const { chromium } = require('playwright-core');

const PatienceMilliseconds = 120_000;

async function linkFrom(browser, address) {
  const page = await browser.newPage();
  const protocol = await page.context().newCDPSession(page);
  await protocol.send('Page.enable');
  return new Promise((resolve, reject) => {
    protocol.on('Page.frameRequestedNavigation', ({ url }) => url.startsWith('tirvast:') && resolve(url));
    page.on('pageerror', reject);
    setTimeout(() => reject(new Error(`No link came from ${page.url()}`)), PatienceMilliseconds).unref();
    page.goto(address, { waitUntil: 'commit', timeout: 0 }).catch(reject);
  });
}

(async () => {
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
  try {
    console.log(await linkFrom(browser, process.argv[2]));
  } finally {
    await browser.close();
  }
})();
