// The game on the screens families use, by touch: a 1280x800 desktop, a 1024x768 tablet, an
// 844x390 phone on its side and a 390x844 phone held upright, each at pixel ratios 1 and 2.
// On each the game's area is the largest 5:3 rectangle, centred, drawn in device pixels, and
// shows the desktop runner's title scaled; a piece of trash goes in the bin; the upright phone
// shows the turn picture over the paused game, which goes on where it was once turned. The
// first touch takes the page to full screen (and the full-screen button away).
// Each screen's pictures are kept in build/web/screens/ for review.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchBrowser, projectRoot, serveSite } from './support/browser.mjs';
import { runDesktop, seed } from './support/desktop.mjs';
import { GamePage } from './support/game_page.mjs';
import { comparePictures } from './support/pictures.mjs';

const screensDir = process.env.TIDY_WEB_SCREENS || join(projectRoot, 'build/web/screens');
const work = mkdtempSync(join(tmpdir(), 'tidy-web-screens-'));

const screens = [
  { name: 'desktop-1280x800', width: 1280, height: 800, mobile: false },
  { name: 'tablet-1024x768', width: 1024, height: 768, mobile: true },
  { name: 'phone-844x390', width: 844, height: 390, mobile: true },
  { name: 'upright-phone-390x844', width: 390, height: 844, mobile: true, turned: { width: 844, height: 390 } },
];
const ratios = [1, 2];

// The title against the desktop's 1280x768 shot drawn at the area's size: the game draws at
// the area's own resolution, so edges and thin lines differ a little more than at one size;
// a stretched, cut or off-centre picture differs in most blocks.
const scaledTitle = { pixels: 0.05, blocks: 0.04, mean: 5 };

// From the title into the Kids room, and the first piece of trash dragged into the bin (the
// Kids room script's first drag); the room logs the bin's count.
const intoKidsRoom = [['wait', 2.5], ['tap', 511.2, 248], ['wait', 3], ['tap', 227.2, 632], ['wait', 3]];
const firstTrash = [['down', 337.6, 539], ['wait', 0.05], ['move', 47.2, 130], ['wait', 0.05],
  ['up'], ['wait', 0.5]];

async function play(game, steps) {
  for (const [what, ...args] of steps) await game[what](...args);
}

// The largest 5:3 rectangle of whole CSS pixels, 5k by 3k, centred.
function expectedArea(width, height) {
  const k = Math.floor(Math.min(width / 5, height / 3));
  return { left: Math.floor((width - 5 * k) / 2), top: Math.floor((height - 3 * k) / 2), width: 5 * k, height: 3 * k };
}

async function assertArea(game, viewport, ratio) {
  const placed = await game.page.evaluate(() => {
    const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, pixels: [c.width, c.height] };
  });
  const want = expectedArea(viewport.width, viewport.height);
  assert.deepEqual({ left: placed.left, top: placed.top, width: placed.width, height: placed.height }, want,
    `the game's area on a ${viewport.width}x${viewport.height} page`);
  assert.equal(placed.width * 3, placed.height * 5, 'not 5:3');
  assert.deepEqual(placed.pixels, [want.width * ratio, want.height * ratio], 'the canvas is not in device pixels');
}

describe('the game on every screen', { concurrency: false }, () => {
  let site, browser, desktopTitle;

  before(async () => {
    mkdirSync(screensDir, { recursive: true });
    writeFileSync(join(work, 'title.script'), 'wait 2.5\nshot title.png\n');
    runDesktop(work, join(work, 'title.script'));
    desktopTitle = join(work, 'title.png');
    site = await serveSite();
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    await site?.close();
    rmSync(work, { recursive: true, force: true });
    console.log(`# the screens' pictures are in ${screensDir}`);
  });

  for (const screen of screens) {
    for (const ratio of ratios) {
      const label = `${screen.name} at pixel ratio ${ratio}`;
      const contextFor = () => browser.newContext({
        viewport: { width: screen.width, height: screen.height }, deviceScaleFactor: ratio,
        hasTouch: true, isMobile: screen.mobile,
      });

      if (!screen.turned) {
        test(`${label}: a centred 5:3 area in device pixels, the desktop's title, trash into the bin`, async () => {
          const context = await contextFor();
          try {
            const game = await GamePage.open(context, `${site.url}?seed=${seed}&fixed-step&stepped`);
            await assertArea(game, screen, ratio);
            await game.wait(2.5);
            const shot = join(screensDir, `${screen.name}@${ratio}x.png`);
            await game.shot(shot);
            await game.page.screenshot({ path: join(screensDir, `${screen.name}@${ratio}x-page.png`) });
            const title = await comparePictures(game.page, shot, desktopTitle, 48, true);
            assert.ok(title.differingShare < scaledTitle.pixels && title.blocksOffShare < scaledTitle.blocks &&
              title.meanDifference < scaledTitle.mean, `the title differs from the desktop's: ${JSON.stringify(title)}`);
            const fullScreen = () => game.page.evaluate(() => ({
              button: getComputedStyle(document.getElementById('fullscreen')).display !== 'none',
              full: !!document.fullscreenElement, asked: tidyApp.state.fullScreenAsked,
            }));
            assert.deepEqual(await fullScreen(), { button: true, full: false, asked: 0 });
            await play(game, intoKidsRoom.slice(1).concat(firstTrash));
            await game.waitForLine('item count1');
            // The first touch took the page to full screen, once; the button has gone.
            assert.deepEqual(await fullScreen(), { button: false, full: true, asked: 1 });
            assert.deepEqual(game.errors.filter((e) => !e.startsWith('Failed to load resource')), []);
          } finally {
            await context.close();
          }
        });
        continue;
      }

      test(`${label}: the turn picture over the paused game, which goes on when turned`, async () => {
        const context = await contextFor();
        try {
          const game = await GamePage.open(context, `${site.url}?seed=${seed}`);
          await assertArea(game, screen, ratio);
          const turn = () => game.page.evaluate(() => {
            const box = document.getElementById('turn'), img = box.querySelector('img');
            return { shown: getComputedStyle(box).display !== 'none', drawn: img.complete && img.naturalWidth > 0 };
          });
          await game.page.waitForFunction(() => !tidyWeb.state.running);
          assert.deepEqual(await turn(), { shown: true, drawn: true });
          await game.page.screenshot({ path: join(screensDir, `${screen.name}@${ratio}x-turn.png`) });
          const paused = await game.state();
          assert.equal(paused.background, 1, 'the game did not go to the background');
          await new Promise((r) => setTimeout(r, 700));
          const later = await game.state();
          assert.equal(later.clock, paused.clock, 'the game ran on while upright');
          assert.equal(later.frames, paused.frames);

          await game.resize(screen.turned);
          await assertArea(game, screen.turned, ratio);
          assert.deepEqual(await turn(), { shown: false, drawn: true });
          await game.wait(0.5);
          const resumed = await game.state();
          assert.ok(resumed.running && resumed.clock > paused.clock, JSON.stringify(resumed));
          await play(game, intoKidsRoom.concat(firstTrash));
          await game.waitForLine('item count1');
          await game.shot(join(screensDir, `${screen.name}@${ratio}x-turned.png`));
          assert.deepEqual(game.errors.filter((e) => !e.startsWith('Failed to load resource')), []);
        } finally {
          await context.close();
        }
      });
    }
  }
});
