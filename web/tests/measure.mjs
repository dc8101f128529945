// Figures of the browser build (a measurement, not a test): the sizes of the .wasm and the
// preloaded data, plain and gzip; the time from page load to the first frame drawn; and the
// frame time in the Kids room in headless Chromium. Run by `bash scripts/web.sh --measure`.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { launchBrowser, serveSite, siteDir } from './support/browser.mjs';
import { GamePage } from './support/game_page.mjs';

const kib = (n) => `${(n / 1024).toFixed(0)} KiB`;
const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
};
const ms = (v) => `${v.toFixed(2)} ms`;

for (const file of ['index.wasm', 'index.data', 'index.js']) {
  const bytes = readFileSync(join(siteDir, file));
  console.log(`${file}: ${kib(bytes.length)} plain, ${kib(gzipSync(bytes, { level: 9 }).length)} gzip`);
}

const site = await serveSite();
const browser = await launchBrowser();
try {
  const loads = [];
  for (let i = 0; i < 3; i++) {
    const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
    const game = await GamePage.open(context, site.url);
    loads.push((await game.state()).firstFrameAt);
    await context.close();
  }
  console.log(`page load to first frame: ${loads.map(ms).join(', ')} (three fresh loads)`);

  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const game = await GamePage.open(context, site.url);
  await game.wait(2.5);
  await game.tap(511.2, 248);
  await game.wait(3);
  await game.tap(227.2, 632);
  await game.wait(4);
  // Ten seconds of the Kids room left alone: the browser's frame-to-frame intervals, and the
  // work of each frame in the frame callback (input, tick, draw, present).
  const intervals = await game.page.evaluate(() => new Promise((done) => {
    const times = [];
    const step = (t) => {
      times.push(t);
      if (times.length < 600) requestAnimationFrame(step);
      else done(times.slice(1).map((v, i) => v - times[i]));
    };
    requestAnimationFrame(step);
  }));
  const work = await game.page.evaluate(() => tidyWeb.recentFrameTimes(600));
  console.log(`Kids room, frame interval: median ${ms(percentile(intervals, 50))}, ` +
    `95th ${ms(percentile(intervals, 95))} (${intervals.length} frames)`);
  console.log(`Kids room, work in the frame callback: median ${ms(percentile(work, 50))}, ` +
    `95th ${ms(percentile(work, 95))}, worst ${ms(Math.max(...work))}`);
} finally {
  await browser.close();
  await site.close();
}
