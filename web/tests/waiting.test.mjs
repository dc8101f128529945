// Waiting, shown as pictures, on a 1.5 Mbit/s line: a play tap before the rooms' files are in
// puts a turning ring on the play button until the menu opens; a failed download of the rooms
// leaves the title playing, with a picture button that tries again. And the "turn your device"
// picture only where a finger drives a page taller than wide: a narrow desktop window driven by
// a mouse letterboxes the game's area and plays on. Each picture is kept in build/web/screens/.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchBrowser, projectRoot, serveSite } from './support/browser.mjs';
import { GamePage } from './support/game_page.mjs';

const screensDir = process.env.TIDY_WEB_SCREENS || join(projectRoot, 'build/web/screens');
const viewport = { width: 1280, height: 800 };
const play = [511.2, 248];  // the title's play button, in canvas points

// 1.5 Mbit/s down, 40 ms of latency: a slow line, the rooms' files take seconds.
async function slowLine(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 40, downloadThroughput: 1.5e6 / 8, uploadThroughput: 1.5e6 / 8 });
}

// What shows at a page point: the canvas (the game), or what covers it.
const topAt = (page, { x, y }) => page.evaluate(([x, y]) => document.elementFromPoint(x, y)?.id || '', [x, y]);

describe('waiting shown as pictures', { concurrency: false }, () => {
  let site, browser;

  before(async () => {
    mkdirSync(screensDir, { recursive: true });
    site = await serveSite();
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    await site?.close();
  });

  test('at 1.5 Mbit/s a play tap before the rooms are in turns a ring on the play button until the menu opens', async () => {
    const context = await browser.newContext({ viewport, serviceWorkers: 'block', hasTouch: true });
    try {
      const page = await context.newPage();
      await slowLine(context, page);
      const game = await GamePage.open(context, site.url, page);
      await game.wait(2.5);
      assert.equal(await page.evaluate(() => tidyLoader.state.restIn), false, 'the rooms were in before the tap');
      assert.equal(await page.isVisible('#waiting'), false, 'a ring before any tap');
      await game.tap(...play);
      await page.waitForSelector('#waiting', { state: 'visible', timeout: 5000 });
      const ring = await page.evaluate(() => {
        // Its layout box: the turning makes its bounding box larger.
        const r = document.getElementById('waiting');
        return { x: r.offsetLeft + r.offsetWidth / 2, y: r.offsetTop + r.offsetHeight / 2, size: r.offsetWidth,
                 turning: document.getElementById('waiting').getAnimations().some((a) => a.playState === 'running'),
                 restIn: tidyLoader.state.restIn, waiting: tidyWeb.state.waitingForFiles };
      });
      assert.equal(ring.restIn, false);
      assert.equal(ring.waiting, true, 'the game is not waiting for the files');
      assert.ok(ring.turning, 'the ring does not turn');
      // On the button: around the tapped point, the button's size (200 of the area's 768 points).
      const tapped = game.toPage(...play);
      assert.ok(Math.hypot(ring.x - tapped.x, ring.y - tapped.y) < 3, `the ring is at ${ring.x},${ring.y}, the tap at ${tapped.x},${tapped.y}`);
      const button = (game.area.height * 200) / 768;
      assert.ok(ring.size > button && ring.size < 1.5 * button, `a ring of ${ring.size} px round a button of ${button} px`);
      await page.screenshot({ path: join(screensDir, 'waiting-ring-on-play.png') });
      await game.waitForLine('DesktopHost: showing interstitial', 60000);
      assert.equal(await page.evaluate(() => tidyLoader.state.restIn), true);
      await page.waitForSelector('#waiting', { state: 'hidden', timeout: 2000 });
      assert.equal((await game.state()).waitingForFiles, false);
    } finally {
      await context.close();
    }
  });

  test('at 1.5 Mbit/s a failed download of the rooms leaves the title playing, with a picture to try again', async () => {
    const context = await browser.newContext({ viewport, serviceWorkers: 'block', hasTouch: true });
    try {
      const page = await context.newPage();
      await slowLine(context, page);
      await page.route('**/rooms.data', (route) => route.abort('connectionreset'));
      const game = await GamePage.open(context, site.url, page);
      await page.waitForSelector('#more-failed .retry img', { state: 'visible', timeout: 30000 });
      const retry = await page.evaluate(() => {
        const img = document.querySelector('#more-failed .retry img');
        return { drawn: img.complete && img.naturalWidth > 0, text: document.getElementById('more-failed').textContent };
      });
      assert.ok(retry.drawn, 'the retry picture is not drawn');
      assert.match(retry.text, /rooms could not be loaded \(rooms\.data\)/);
      // The title is not covered, and plays: its clock runs and a tap on it is heard.
      assert.equal(await topAt(page, game.toPage(...play)), 'canvas');
      assert.equal(await page.isVisible('#loading'), false);
      await game.wait(2.5);
      await game.tap(952, 700);
      await game.wait(0.1);
      await game.waitForLine('pos[0]=Vec2(1062.00,700.00);');
      // A play tap waits for the rooms, which the retry fetches: the box says it, not a ring.
      await game.tap(...play);
      await game.wait(0.5);
      assert.equal((await game.state()).waitingForFiles, true);
      assert.equal(await page.isVisible('#waiting'), false, 'a ring turns for a download that failed');
      await page.screenshot({ path: join(screensDir, 'rooms-failed-retry-picture.png') });
      await page.unroute('**/rooms.data');
      await page.click('#more-failed .retry');
      await page.waitForSelector('#more-failed', { state: 'hidden' });
      await game.waitForLine('DesktopHost: showing interstitial', 60000);
      assert.deepEqual(game.lines.filter((l) => /^Cannot /.test(l)), []);
    } finally {
      await context.close();
    }
  });

  // A page taller than wide: the turn picture where a finger drives it, the game on where a
  // mouse does.
  const tall = { width: 700, height: 900 };
  for (const { name, touch, turn } of [
    { name: 'a mouse-driven desktop window', touch: false, turn: false },
    { name: 'a touch screen', touch: true, turn: true },
  ]) {
    test(`700x900, ${name}: ${turn ? 'the turn picture over the paused game' : 'the game letterboxed and playing'}`, async () => {
      const context = await browser.newContext({ viewport: tall, serviceWorkers: 'block', hasTouch: touch, isMobile: touch });
      try {
        const page = await context.newPage();
        const game = new GamePage(page);
        await page.goto(site.url);
        await game.waitForFirstFrame();
        const area = await game.readArea();
        // The largest 5:3 area, centred, whatever drives it.
        assert.deepEqual({ left: area.left, top: area.top, width: area.width, height: area.height },
          { left: 0, top: 240, width: 700, height: 420 });
        const clock = (await game.state()).clock;
        await page.waitForTimeout(1000);
        const state = await game.state();
        assert.equal(await page.isVisible('#turn'), turn);
        assert.equal(state.background, turn ? 1 : 0);
        if (turn) assert.ok(state.clock - clock < 0.1, 'the game ran under the turn picture');
        else assert.ok(state.clock - clock > 0.5, `the game's clock went from ${clock} to ${state.clock}`);
        await page.screenshot({ path: join(screensDir, `narrow-700x900-${touch ? 'touch' : 'mouse'}.png`) });
        if (!turn) {
          // The mouse plays it: a click on empty space is heard.
          await game.wait(2.5);
          const at = game.toPage(952, 700);
          await page.mouse.click(at.x, at.y);
          // Logged in the layer's squeezed space (x 952 is 1062 there), within the rounding to
          // the small area's whole pixels.
          const heard = async () => game.lines.map((l) => /^pos\[0\]=Vec2\(([\d.]+),([\d.]+)\);$/.exec(l)).filter(Boolean);
          for (let i = 0; i < 100 && !(await heard()).length; i++) await page.waitForTimeout(50);
          const [, x, y] = (await heard())[0] || [];
          assert.ok(Math.hypot(x - 1062, y - 700) < 3, `the click was heard at ${x},${y}: ${game.lines}`);
        }
      } finally {
        await context.close();
      }
    });
  }
});
