// The README's picture of molspin-open's page: a browser window showing a protein (4HHB, the
// cartoon by chain) dropped onto the page, as the page draws it.
// usage: node picture.js OUTPUT.png
'use strict';
const path = require('path');
const driver = require('./opendriver');

async function main(output) {
  const browser = await driver.launch();
  try {
    const page = await driver.openpage(browser, 'size=800x600');
    await driver.upload(page, [path.join(driver.FIXTURES, 'real/4HHB.pdb.gz')]);
    await driver.waittitle(page, /DEOXYHAEMOGLOBIN/);
    // c once: the chain scheme, drawn when the frame after the key is shown.
    const pictures = await page.evaluate(() => molspinopen.pictures);
    await page.keyboard.press('KeyC');
    await driver.waitfor(page, (before) => molspinopen.pictures > before, pictures);
    await page.screenshot({ path: output });
  } finally {
    await browser.close();
  }
}

main(process.argv[2]).catch((error) => { console.error(error); process.exit(1); });
