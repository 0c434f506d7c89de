// The web page (build/web) played in Debian's chromium, headless, through
// its DevTools protocol (puppeteer-core), served on 127.0.0.1. Compares the
// page with the native program (FR_NATIVE, facility-run) where both play the
// same thing. Run by tests/web/run.sh.
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync, spawn} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, statSync, readdirSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const pageDir = process.env.FR_WEB_DIR || path.join(root, 'build/web');
const native = process.env.FR_NATIVE;
const chromium = process.env.FR_CHROMIUM || '/usr/bin/chromium';
const work = mkdtempSync(path.join(tmpdir(), 'fr-web-test-'));

// The design screen; the page is looked at in a window of that size.
const W = 1280, H = 720;
// Where the menu's buttons are, in page pixels (the design's, with the
// window at the design size).
const kConsentNo = {x: 840, y: 428};
const kStart = {x: 640, y: 450};
// The menu as the page draws it (WebGL) against the desktop's own picture
// (SDL's software renderer): the two rasterise edges and scaled pictures a
// little differently. A pixel counts as different when a channel is off by
// more than kChannelTolerance; at most kDifferentShare of them may be.
const kChannelTolerance = 48;
const kDifferentShare = 0.03;
// A whole run of the bot, for seeds that end quickly.
const kBotSeed = 3;

let server, browser, base;

before(async () => {
  assert.ok(native, 'FR_NATIVE must name the native facility-run');
  const port = 20000 + Math.floor(Math.random() * 20000);
  server = spawn('/usr/bin/python3', [path.join(root, 'platform/web/serve.py'), pageDir, String(port), '--quiet'],
                 {stdio: ['ignore', 'pipe', 'inherit']});
  await new Promise((resolve, reject) => {
    server.stdout.once('data', resolve);
    server.once('exit', code => reject(new Error(`the server stopped (${code})`)));
  });
  base = `http://127.0.0.1:${port}/`;
  const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
                '--disable-component-update', '--no-first-run', '--disable-sync', '--disable-quic',
                '--autoplay-policy=user-gesture-required'];
  // Chromium's sandbox cannot start as root; nobody else needs it off.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  browser = await puppeteer.launch({executablePath: chromium, headless: true, args,
                                    userDataDir: path.join(work, 'profile')});
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.kill();
  rmSync(work, {recursive: true, force: true});
});

// A page in `context` with everything it says to the console kept; errors
// apart.
async function open(context, query = '', {blockStorage = false, touch = false} = {}) {
  const page = await context.newPage();
  await page.setViewport({width: W, height: H, deviceScaleFactor: 1, hasTouch: touch});
  const seen = {lines: [], errors: []};
  page.on('console', m => {
    seen.lines.push(m.text());
    if (m.type() === 'error') seen.errors.push(m.text());
  });
  page.on('pageerror', e => seen.errors.push(`uncaught: ${e.message}`));
  page.on('requestfailed', r => seen.errors.push(`request failed: ${r.url()}`));
  if (blockStorage) {
    // As a browser that refuses a page its storage (blocked cookies and
    // site data): touching IndexedDB throws.
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', {
        get() { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); },
      });
    });
  }
  page.seen = seen;
  await page.goto(base + query);
  return page;
}

async function untilLevel(page, level, timeout = 30000) {
  await page.waitForFunction(l => document.body.dataset.level === l, {timeout}, level);
}

const stored = (page, key) => page.evaluate(k => Module.ccall('fr_web_stored_int', 'number', ['string'], [k]), key);
const sleep = ms => new Promise(r => setTimeout(r, ms));

function noErrors(page) {
  assert.deepEqual(page.seen.errors, [], 'the page logged errors');
}

// Share of pixels that differ beyond the tolerance, compared in the browser.
async function difference(context, a, b) {
  const page = await context.newPage();
  const share = await page.evaluate(async (a, b, tolerance) => {
    const load = src => new Promise((ok, no) => {
      const i = new Image();
      i.onload = () => ok(i);
      i.onerror = no;
      i.src = src;
    });
    const pixels = img => {
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, img.width, img.height);
    };
    const [pa, pb] = [pixels(await load(a)), pixels(await load(b))];
    if (pa.width !== pb.width || pa.height !== pb.height) return 1;
    let off = 0;
    for (let i = 0; i < pa.data.length; i += 4)
      for (let c = 0; c < 3; ++c)
        if (Math.abs(pa.data[i + c] - pb.data[i + c]) > tolerance) { ++off; break; }
    return off / (pa.width * pa.height);
  }, a, b, kChannelTolerance);
  await page.close();
  return share;
}

const dataUrl = file => 'data:image/png;base64,' + readFileSync(file).toString('base64');

test('the menu comes up and looks as the desktop game draws it', async () => {
  const context = await browser.createBrowserContext();
  const page = await open(context);
  await untilLevel(page, 'Menu');
  const shownAt = await page.evaluate(() => window.frMenuShownAt);
  // One second of the menu, as the desktop's picture after 60 frames.
  await sleep(1000);
  await page.addStyleTag({content: '#full { display: none !important; }'});
  const shot = path.join(work, 'menu-web.png');
  await page.screenshot({path: shot});
  const desktop = path.join(work, 'menu-desktop.png');
  execFileSync(native, ['--screenshot', desktop, '--frames', '60', '--seed', '1'], {stdio: 'ignore'});
  const share = await difference(context, dataUrl(shot), dataUrl(desktop));
  console.log(`# menu's first frame ${shownAt.toFixed(0)} ms after the page was opened; ` +
              `${(share * 100).toFixed(2)} % of its pixels differ from the desktop's`);
  assert.ok(share <= kDifferentShare, `${(share * 100).toFixed(2)} % of the pixels differ`);
  noErrors(page);
  await context.close();
});

test('a tap on start begins a run and Esc opens the pause panel', async () => {
  const context = await browser.createBrowserContext();
  const page = await open(context, '', {touch: true});
  await untilLevel(page, 'Menu');
  await sleep(300);
  // A finger, as on a phone.
  await page.touchscreen.tap(kConsentNo.x, kConsentNo.y);
  await sleep(300);
  await page.touchscreen.tap(kStart.x, kStart.y);
  await untilLevel(page, 'SampleScene');
  await sleep(500);
  assert.notEqual(await page.evaluate(() => document.body.dataset.paused), '1');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => document.body.dataset.paused === '1', {timeout: 5000});
  noErrors(page);
  await context.close();
});

test('the bot plays a whole run in the page as the native bot does, and a reload keeps its coins', async () => {
  const nativeLines = execFileSync(native, ['--bot', '1', '--seed', String(kBotSeed)], {stdio: ['ignore', 'pipe', 'ignore']})
                        .toString().split('\n');
  const runLine = nativeLines.find(l => l.startsWith('run 1 '));
  const scenesLine = nativeLines.find(l => l.trimStart().startsWith('scenes: '));
  assert.ok(runLine && scenesLine, 'the native bot printed no run');
  const coins = Number(/coins (\d+)/.exec(runLine)[1]);

  const context = await browser.createBrowserContext();
  const page = await open(context, `?bot=1&seed=${kBotSeed}`);
  await untilLevel(page, 'Menu', 60000);
  assert.ok(page.seen.lines.includes(runLine), `no "${runLine}" in the page's console`);
  assert.ok(page.seen.lines.includes(scenesLine), 'the page played other scenes');
  assert.equal(await stored(page, 'coins'), coins);
  noErrors(page);
  // A new visit to the page, the bot's run long over.
  await sleep(500);
  await page.goto(base);
  await untilLevel(page, 'Menu');
  assert.equal(await stored(page, 'coins'), coins);
  assert.equal(await page.evaluate(() => document.body.dataset.saving), '1');
  noErrors(page);
  await context.close();
});

test('with storage blocked the page still plays and says that nothing is saved', async () => {
  const context = await browser.createBrowserContext();
  const page = await open(context, '?bot=0&colour=red', {blockStorage: true});
  await untilLevel(page, 'Menu');
  assert.equal(await page.evaluate(() => document.body.dataset.saving), '0');
  assert.ok(page.seen.lines.some(l => l.includes('the browser keeps no storage for this page')));
  // The unknown parameter is named, and otherwise ignored.
  assert.ok(page.seen.lines.some(l => l.includes('"colour"')));
  await page.mouse.click(kConsentNo.x, kConsentNo.y);
  await sleep(300);
  await page.mouse.click(kStart.x, kStart.y);
  await untilLevel(page, 'SampleScene');
  await sleep(500);
  await page.addStyleTag({content: '#full, #notice { display: none !important; }'});
  await page.screenshot({path: path.join(work, 'no-storage.png')});
  if (process.env.FR_WEB_SHOTS) await page.screenshot({path: path.join(process.env.FR_WEB_SHOTS, 'no-storage.png')});
  noErrors(page);
  await context.close();
});

test('storage that fills up mid-run: the notice while it refuses, the save once it takes it again', async () => {
  const context = await browser.createBrowserContext();
  const page = await open(context);
  await untilLevel(page, 'Menu');
  await sleep(300);
  assert.equal(await page.evaluate(() => document.body.dataset.saving), '1');
  await page.evaluate(() => {
    window.realPut = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function () {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
  // Answering the consent panel changes the save.
  await page.mouse.click(kConsentNo.x, kConsentNo.y);
  await page.waitForFunction(() => document.body.dataset.saving === '0', {timeout: 10000});
  assert.ok(page.seen.lines.some(l => l.includes('QuotaExceededError')));
  await page.evaluate(() => { IDBObjectStore.prototype.put = window.realPut; });
  await page.waitForFunction(() => document.body.dataset.saving === '1', {timeout: 10000});
  assert.ok(page.seen.lines.some(l => l.includes('saving in the browser works again')));
  const consent = await stored(page, 'gdpr');
  assert.ok(consent > 0, 'the consent was not stored');
  await page.reload();
  await untilLevel(page, 'Menu');
  assert.equal(await stored(page, 'gdpr'), consent);
  noErrors(page);
  await context.close();
});

test('a browser without WebAssembly or WebGL gets a message, not a blank page', async () => {
  const cases = [
    {lacks: 'WebAssembly', script: () => { delete window.WebAssembly; }},
    {lacks: 'WebGL', script: () => {
      const real = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return /webgl/.test(kind) ? null : real.call(this, kind, ...rest);
      };
    }},
  ];
  for (const c of cases) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(c.script);
    await page.goto(base);
    const text = await page.$eval('#message', m => getComputedStyle(m).display !== 'none' ? m.textContent : '');
    assert.match(text, new RegExp(`needs .*${c.lacks}`), `no message for a browser without ${c.lacks}`);
    await context.close();
  }
});

test('the page is small: every file it loads', () => {
  const files = readdirSync(pageDir).map(f => ({f, size: statSync(path.join(pageDir, f)).size}));
  const total = files.reduce((s, x) => s + x.size, 0);
  console.log(`# the page's files: ${files.map(x => `${x.f} ${(x.size / 1024).toFixed(0)} KiB`).join(', ')}; ` +
              `${(total / 1048576).toFixed(2)} MiB in all`);
  assert.ok(files.some(x => x.f === 'facility-run.wasm'));
  // What a phone downloads on a slow line: at most 6 MiB.
  assert.ok(total <= 6 * 1048576, `the page is ${(total / 1048576).toFixed(2)} MiB`);
});
