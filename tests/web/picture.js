// The README's picture of the page: a browser window showing benzocaine turned, one atom
// highlighted, as the page draws it.
// usage: node picture.js OUTPUT.png
'use strict';
const driver = require('./pagedriver');
const { pad, Keys } = require('./keys');

const Typed = [...Array(8).fill(Keys.space), ...Array(16).fill(Keys.padminus), pad(8), pad(8), pad(6), pad(6), pad(6), Keys.enter];

async function main(output) {
  const browser = await driver.launch();
  try {
    const page = await driver.openpage(browser, { width: 960, height: 680 });
    await driver.presskeys(page, Typed);
    await driver.waitfor(page, (n) => molspin.frames === n + 1, Typed.length);
    await page.screenshot({ path: output });
  } finally {
    await browser.close();
  }
}

main(process.argv[2]).catch((error) => { console.error(error); process.exit(1); });
