// The browser build played in headless Chromium by touch: the title, the menus into a room, the
// Kids room to completion, pictures that agree with the desktop runner's, and a data folder
// that outlasts a reload.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchBrowser, projectRoot, serveSite } from './support/browser.mjs';
import { runDesktop, seed } from './support/desktop.mjs';
import { GamePage } from './support/game_page.mjs';
import { comparePictures } from './support/pictures.mjs';
import { playScript, readScript } from './support/script.mjs';

const kidsRoomScript = join(projectRoot, 'tests/e2e/scenarios/kids_room.script');
// The run's pictures, both sides; kept (and named) when a test fails.
const work = mkdtempSync(join(tmpdir(), 'tidy-web-'));
let failed = false;

// The title 2.5 s after launch, as both runs wait for it.
const titleScript = 'wait 2.5\nshot title.png\n';
// A 1280x800 page gives the game a 1280x768 area, the desktop window's size in these runs.
const pageViewport = { width: 1280, height: 800 };

// The desktop runner's headless pictures of the same moments, with the same seed.
function desktopShots() {
  writeFileSync(join(work, 'title.script'), titleScript);
  for (const script of [join(work, 'title.script'), kidsRoomScript]) runDesktop(work, script);
  return { title: join(work, 'title.png'), kidsRoom: join(work, 'kids_room_start.png') };
}

// A stepped page with the desktop run's seed shows the same frames; they differ only where the
// two GL drivers rasterise edges differently, and by the one frame the desktop's shot is later.
async function compareWithDesktop(game, desktopShot) {
  const shot = desktopShot.replace(/\.png$/, '.browser.png');
  await game.shot(shot);
  const result = await comparePictures(game.page, desktopShot, shot);
  result.what = `${desktopShot} and ${shot}`;
  return result;
}

// Same frame: pixels differ only where the two GL drivers rasterise edges differently.
const sameFrame = { pixels: 0.02, blocks: 0.02, mean: 3 };
// Same moment of play: a browser delivers a finger in whole pixels (and never off the
// screen), the desktop script in fractions, so stains wear off a few frames apart and the
// celebration's confetti falls differently; a different room or a missing layer is far off
// (the start and the end of the Kids room differ in 19% of pixels, 28% of blocks).
const sameMoment = { pixels: 0.08, blocks: 0.12, mean: 6 };

function assertAlike(result, limits = sameFrame) {
  const alike = result.sameSize && result.differingShare < limits.pixels &&
    result.blocksOffShare < limits.blocks && result.meanDifference < limits.mean;
  if (!alike) failed = true;
  assert.ok(result.sameSize, `sizes differ: ${result.size} (${result.what})`);
  assert.ok(alike, `${(result.differingShare * 100).toFixed(1)}% of pixels and ` +
    `${(result.blocksOffShare * 100).toFixed(1)}% of blocks differ, mean difference ` +
    `${result.meanDifference.toFixed(1)} (${result.what})`);
}

describe('the game in a browser', { concurrency: false }, () => {
  let site, browser, context, desktop;
  let stepped;  // in the desktop runner's frames, for pictures and the whole room
  let game;     // in real time, as a player sees it

  before(async () => {
    desktop = desktopShots();
    site = await serveSite();
    browser = await launchBrowser();
    context = await browser.newContext({ viewport: pageViewport, acceptDownloads: true });
    stepped = await GamePage.open(context, `${site.url}?seed=${seed}&fixed-step&stepped`);
  });

  after(async () => {
    await browser?.close();
    await site?.close();
    if (failed) console.log(`# the pictures are kept in ${work}`);
    else rmSync(work, { recursive: true, force: true });
  });

  test('the title shows, as on the desktop, and a tap on it is logged with the game\'s own line', async () => {
    assert.equal(stepped.lines[0], 'native entry: creating the game application');
    await stepped.wait(2.5);
    assertAlike(await compareWithDesktop(stepped, desktop.title));
    // Empty space: only the touch's position is logged, in the layer's squeezed space.
    await stepped.tap(952, 700);
    await stepped.wait(0.1);
    await stepped.waitForLine('pos[0]=Vec2(1062.00,700.00);');
  });

  test('the Kids room is played to completion by touch, its pictures as on the desktop', async () => {
    await stepped.reload();
    const shots = {};
    await playScript(stepped, readScript(kidsRoomScript), async (name) => {
      shots[name] = await compareWithDesktop(stepped, join(work, name));
    });
    const lines = stepped.lines;
    writeFileSync(join(work, 'kids_room.browser.log'), lines.join('\n') + '\n');
    assert.deepEqual(Object.keys(shots), ['kids_room_start.png', 'kids_room_complete.png']);
    assertAlike(shots['kids_room_start.png']);
    assertAlike(shots['kids_room_complete.png'], sameMoment);
    for (const line of ['item count10', 'BoxItemCount count10', 'itemcount10'])
      assert.ok(lines.includes(line), `no "${line}" in\n${lines.join('\n')}`);
    assert.ok(!lines.includes('itemcount11'));
    // The wall stains and the floor stains both count as "walldust".
    assert.equal(lines.filter((l) => l === 'walldust 4').length, 2, lines.join('\n'));
    assert.ok(!lines.includes('walldust 5'));
    // The next button led on to the bed room, which logged its first touch.
    await stepped.waitForLine('BoxItemPos[0]=Vec2(747.00,740.00);');
    assert.deepEqual(stepped.errors.filter((e) => !e.startsWith('Failed to load resource')), []);
    await stepped.page.close();
  });

  test('in real time, play and then a room\'s tile open the room', async () => {
    game = await GamePage.open(context, site.url);
    await game.wait(2.5);
    await game.tap(511.2, 248);
    await game.waitForLine('DesktopHost: showing interstitial');
    await game.wait(3);
    const before = game.lines.length;
    await game.tap(227.2, 632);
    await game.wait(3);
    // The room asks the host for its interstitial as it opens, and logs a touch's end.
    assert.ok(game.lines.slice(before).includes('DesktopHost: interstitial requested'), game.lines.join('\n'));
    await game.tap(700, 740);
    await game.wait(0.2);
    assert.ok(game.lines.slice(before).some((l) => /^BoxItemPos\[\d+\]=Vec2\(/.test(l)), game.lines.join('\n'));
    // The web host answers as the desktop one: the rewarded video closes a second later.
    await game.tap(126.4, 708);
    await game.waitForLine('DesktopHost: showing rewarded video');
    await game.wait(0.5);
    assert.ok(!game.lines.includes('DesktopHost: rewarded video closed'), 'the video closed at once');
    await game.wait(0.7);
    await game.waitForLine('DesktopHost: rewarded video closed', 1000);
  });

  test('share offers the saved picture as a download', async () => {
    await game.reload();
    await game.wait(2.5);
    const download = game.page.waitForEvent('download');
    await game.tap(421, 74);
    const file = await download;
    assert.equal(file.suggestedFilename(), 'imageNameToSave.png');
    await game.waitForLine('DesktopHost: sharing /data/imageNameToSave.png');
    const saved = join(work, 'shared.png');
    await file.saveAs(saved);
    const picture = await comparePictures(game.page, saved, saved);
    assert.ok(picture.sameSize && picture.meanDifference === 0, 'the download is not a picture');
  });

  test('after a reload the settings of the first launch are still there', async () => {
    const settled = () => game.page.waitForFunction(() => tidyWeb.state.syncs > 0 && !tidyWeb.state.syncing);
    const readData = () => game.page.evaluate(() => ({
      settings: FS.readFile('/data/settings.txt', { encoding: 'utf8' }),
      picture: FS.analyzePath('/data/imageNameToSave.png').exists,
    }));
    await settled();
    const before = await readData();
    assert.match(before.settings, /^b FirstLaunch 1$/m);
    await game.reload();  // to the first frame: the launch is over
    const after = await readData();
    assert.equal(after.settings, before.settings);
    assert.ok(after.picture, 'the saved picture is gone');
    // A launch that finds its first-launch defaults, and changes no value, writes no settings.
    assert.equal((await game.state()).writes, 0);
  });
});
