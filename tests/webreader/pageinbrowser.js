// A page of a test's own in Debian's headless Chromium, served over http from 127.0.0.1 (a worker
// cannot start from a file: page), with the files it asks for.
// openpage(html, files): files maps each URL path to the file served for it; resolves to
// {page, close} once the page is loaded, close() ending the browser and the server.
'use strict';
const fs = require('fs');
const http = require('http');
const puppeteer = require('puppeteer-core');

function serve(html, files) {
  const server = http.createServer((request, response) => {
    const file = files[request.url];
    if (request.url !== '/page.html' && !file) {
      response.writeHead(404);
      response.end();
      return;
    }
    const type = !file ? 'text/html' : request.url.endsWith('.js') ? 'text/javascript' : 'application/octet-stream';
    response.writeHead(200, {'Content-Type': type});
    response.end(file ? fs.readFileSync(file) : html);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function openpage(html, files) {
  const server = await serve(html, files);
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    // Chromium's sandbox refuses to start as root.
    args: ['--disable-gpu', ...(process.getuid() === 0 ? ['--no-sandbox'] : [])],
  });
  const close = async () => {
    await browser.close();
    server.close();
  };
  try {
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/page.html`);
    return {page, close};
  } catch (error) {
    await close();
    throw error;
  }
}

module.exports = {openpage};
