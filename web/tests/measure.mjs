// Figures of the browser build (a measurement, not a test), each beside the plain SDL2 page
// built the same way (web/measure/minimal.cpp) so they read as ratios from one run: the sizes
// of the files, plain, gzip -9 and as shipped (.gz and .br beside them); the bytes one fresh
// visit transfers; the time from page load to the first frame drawn (fresh loads, the game's
// and the plain page's taken in turn, over the loopback and over a home connection); and the
// frame time in the Kids room in headless Chromium. Run by `bash scripts/web.sh --measure`.
import { existsSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { launchBrowser, serveSite, siteDir } from './support/browser.mjs';
import { GamePage } from './support/game_page.mjs';

const minimalDir = process.env.TIDY_WEB_MINIMAL || join(siteDir, '../../web/minimal');
const kib = (n) => `${(n / 1024).toFixed(0)} KiB`;
const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
};
const median = (values) => percentile(values, 50);
const ms = (v) => `${v.toFixed(2)} ms`;
const ratio = (a, b) => `${(a / b).toFixed(2)}x`;
const shipped = (file, suffix) => (existsSync(file + suffix) ? statSync(file + suffix).size : 0);

function sizes(dir, name) {
  const file = join(dir, name);
  const bytes = readFileSync(file);
  return { plain: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length, gz: shipped(file, '.gz'), br: shipped(file, '.br') };
}

const game = Object.fromEntries(['index.wasm', 'index.data', 'index.js', 'index.html'].map((n) => [n, sizes(siteDir, n)]));
const minimal = Object.fromEntries(['index.wasm', 'index.js'].map((n) => [n, sizes(minimalDir, n)]));
for (const [name, s] of Object.entries(game)) {
  const extra = (s.gz ? `, ${kib(s.gz)} .gz` : '') + (s.br ? `, ${kib(s.br)} .br` : '');
  const against = minimal[name] ? ` (plain page: ${kib(minimal[name].plain)} plain, ${kib(minimal[name].gzip)} gzip; ` +
    `ratio ${ratio(s.plain, minimal[name].plain)} plain, ${ratio(s.gzip, minimal[name].gzip)} gzip)` : '';
  console.log(`${name}: ${kib(s.plain)} plain, ${kib(s.gzip)} gzip -9${extra}${against}`);
}

// Bytes on the wire for one fresh visit, as the server sends them: up to the first frame, and
// with the rooms' files the page downloads after it.
const sent = {};
const site = await serveSite(siteDir, (path, bytes) => { sent[path] = (sent[path] || 0) + bytes; });
const plainSite = await serveSite(minimalDir);
const browser = await launchBrowser();
const viewport = { width: 1280, height: 800 };
const loadCount = Number(process.env.TIDY_MEASURE_LOADS || 7);
try {
  const firstFrame = async (url, ready, after = async () => {}, network = null) => {
    const context = await browser.newContext({ viewport, serviceWorkers: 'block' });
    const page = await context.newPage();
    if (network) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', { offline: false, ...network });
    }
    await page.goto(url);
    await page.waitForFunction(ready, null, { timeout: 60000 });
    const at = await page.evaluate(ready);
    await after(page);
    await context.close();
    return at;
  };
  const gameDrawn = () => window.tidyWeb && tidyWeb.state.firstFrameAt;
  const plainDrawn = () => window.firstFrameAt;
  const loads = { game: [], minimal: [] };
  const steps = [];  // when each file and each step of one fresh load was done
  const sum = (bytes) => Object.values(bytes).reduce((a, b) => a + b, 0);
  for (let i = 0; i < loadCount; i++) {
    let beforeFirstFrame = null;
    loads.game.push(await firstFrame(site.url, gameDrawn, async (page) => {
      // The files the page had in hand by its first frame (the page itself included).
      const early = await page.evaluate(() => ['/'].concat(performance.getEntriesByType('resource')
        .filter((e) => e.responseEnd <= tidyWeb.state.firstFrameAt).map((e) => new URL(e.name).pathname)));
      beforeFirstFrame = Object.fromEntries(early.filter((p) => p in sent).map((p) => [p, sent[p]]));
      // Every file in, so the step times and the bytes have the rooms' files too.
      await page.waitForFunction(() => !window.tidyLoader || tidyLoader.state.restIn !== false, null, { timeout: 60000 });
      const t = await page.evaluate(() => window.tidyLoader && tidyLoader.state.times);
      if (t) steps.push(t);
    }));
    loads.minimal.push(await firstFrame(plainSite.url, plainDrawn));
    if (i === 0) {
      const total = sum(sent);
      console.log(`one fresh visit transfers ${kib(total)} (${(total / 1e6).toFixed(2)} MB), ` +
        `${kib(sum(beforeFirstFrame))} of it before the first frame: ` +
        Object.entries(sent).map(([p, b]) => `${p} ${kib(b)}`).join(', '));
    }
  }
  // A first visit as a player makes it: the service worker then keeps the game for offline
  // play, revalidating what the page has just downloaded (a build without one: no figure).
  if (existsSync(join(siteDir, 'sw.js'))) {
    for (const k of Object.keys(sent)) delete sent[k];
    const context = await browser.newContext({ viewport });
    const page = await context.newPage();
    await page.goto(site.url);
    await page.waitForFunction(() => window.tidyApp && tidyApp.state.worker === 'ready', null, { timeout: 60000 });
    const total = Object.values(sent).reduce((a, b) => a + b, 0);
    console.log(`a first visit with the service worker keeping the game transfers ${kib(total)} ` +
      `(${(total / 1e6).toFixed(2)} MB)`);
    await context.close();
  }
  console.log(`page load to first frame: game ${loads.game.map(ms).join(', ')}; plain SDL2 page ` +
    `${loads.minimal.map(ms).join(', ')}; medians ${ms(median(loads.game))} and ` +
    `${ms(median(loads.minimal))}, ratio ${ratio(median(loads.game), median(loads.minimal))}`);
  if (steps.length) {
    const names = Object.keys(steps[0]).sort((a, b) => steps[0][a] - steps[0][b]);
    console.log('the game\'s load, median time each was done: ' +
      names.map((n) => `${n} ${ms(median(steps.map((t) => t[n])))}`).join(', '));
  }
  // The same over a home connection (20 Mbit/s, 40 ms each way), where the download is most of
  // the wait: what the page does meanwhile is hidden behind it.
  const home = { latency: 40, downloadThroughput: 2.5e6, uploadThroughput: 2.5e6 };
  const homeLoads = { game: [], minimal: [] };
  for (let i = 0; i < Math.max(3, Math.ceil(loadCount / 2)); i++) {
    homeLoads.game.push(await firstFrame(site.url, gameDrawn, undefined, home));
    homeLoads.minimal.push(await firstFrame(plainSite.url, plainDrawn, undefined, home));
  }
  console.log(`page load to first frame at 20 Mbit/s with 40 ms latency: medians game ` +
    `${ms(median(homeLoads.game))}, plain SDL2 page ${ms(median(homeLoads.minimal))}, ratio ` +
    `${ratio(median(homeLoads.game), median(homeLoads.minimal))}`);

  const context = await browser.newContext({ viewport });
  const play = await GamePage.open(context, site.url);
  await play.wait(2.5);
  await play.tap(511.2, 248);
  await play.wait(3);
  await play.tap(227.2, 632);
  await play.wait(4);
  // Ten seconds of the Kids room left alone: the browser's frame-to-frame intervals, and the
  // work of each frame in the frame callback (input, tick, draw, present).
  const intervals = await play.page.evaluate(() => new Promise((done) => {
    const times = [];
    const step = (t) => {
      times.push(t);
      if (times.length < 600) requestAnimationFrame(step);
      else done(times.slice(1).map((v, i) => v - times[i]));
    };
    requestAnimationFrame(step);
  }));
  const work = await play.page.evaluate(() => tidyWeb.recentFrameTimes(600));
  console.log(`Kids room, frame interval: median ${ms(percentile(intervals, 50))}, ` +
    `95th ${ms(percentile(intervals, 95))} (${intervals.length} frames)`);
  console.log(`Kids room, work in the frame callback: median ${ms(percentile(work, 50))}, ` +
    `95th ${ms(percentile(work, 95))}, worst ${ms(Math.max(...work))}`);
} finally {
  await browser.close();
  await site.close();
  await plainSite.close();
}
