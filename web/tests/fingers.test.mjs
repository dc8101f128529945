// Several fingers on the browser build's canvas, by touch events: the game follows the first
// finger down until it lifts, and every other finger's down, moves and lift reach nothing (a
// child often rests a second finger on a tablet).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { launchBrowser, serveSite } from './support/browser.mjs';
import { seed } from './support/desktop.mjs';
import { GamePage } from './support/game_page.mjs';

// The Kids room's pieces of trash (each hangs 100 points above the finger holding it) and its
// bin's mouth, from tests/e2e/scenarios/kids_room.script.
const trash = [{ x: 337.6, y: 539 }, { x: 578.4, y: 304 }, { x: 256, y: 288 }];
const bin = { x: 47.2, y: 130 };
const toward = (from, to, share) => ({ x: from.x + (to.x - from.x) * share, y: from.y + (to.y - from.y) * share });

describe('fingers in a browser', { concurrency: false }, () => {
  let site, browser, game;

  before(async () => {
    site = await serveSite();
    browser = await launchBrowser();
    const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
    game = await GamePage.open(context, `${site.url}?seed=${seed}&fixed-step&stepped`);
    await game.wait(2.5);
    await game.tap(511.2, 248);  // play
    await game.wait(3);
    await game.tap(227.2, 632);  // the Kids room
    await game.wait(3);
  });

  after(async () => {
    await browser?.close();
    await site?.close();
  });

  const inTheBin = (from) => game.lines.slice(from).filter((l) => /^item count\d+$/.test(l));

  test('finger A holds a piece of trash still while finger B goes to the bin and lifts', async () => {
    const from = game.lines.length;
    const a = { id: 1, ...trash[0] };
    await game.touches('touchStart', [a]);
    await game.wait(0.05);
    await game.touches('touchStart', [a, { id: 2, ...trash[1] }]);
    await game.wait(0.05);
    for (let step = 1; step <= 10; ++step) {
      await game.touches('touchMove', [a, { id: 2, ...toward(trash[1], bin, step / 10) }]);
      await game.wait(1 / 60);
    }
    await game.touches('touchMove', [a]);  // B lifts over the bin
    await game.wait(0.1);
    assert.deepEqual(inTheBin(from), [], 'B took something to the bin');
    // A still holds its piece: it goes in the bin when A takes it there.
    for (let step = 1; step <= 5; ++step) {
      await game.touches('touchMove', [{ id: 1, ...toward(trash[0], bin, step / 5) }]);
      await game.wait(1 / 60);
    }
    await game.touches('touchEnd', []);
    await game.wait(0.2);
    assert.deepEqual(inTheBin(from), ['item count1'], game.lines.slice(from).join('\n'));
  });

  test('of ten fingers at once only the first is followed', async () => {
    const from = game.lines.length;
    const first = { id: 10, ...trash[2] };
    const others = Array.from({ length: 9 }, (_, i) => ({ id: 11 + i, x: 120 + 90 * i, y: i === 0 ? 539 : 600 }));
    others[0].x = trash[1].x;  // one of them on another piece
    others[0].y = trash[1].y;
    const down = [first];
    await game.touches('touchStart', down);
    for (const f of others) {
      down.push(f);
      await game.touches('touchStart', down);
    }
    await game.wait(0.05);
    await game.touches('touchMove', [first, ...others.map((f) => ({ id: f.id, ...bin }))]);
    await game.wait(0.05);
    await game.touches('touchMove', [first]);  // the nine lift over the bin together
    await game.wait(0.1);
    assert.deepEqual(inTheBin(from), [], 'another finger took something to the bin');
    await game.touches('touchMove', [{ id: 10, ...bin }]);
    await game.wait(0.05);
    await game.touches('touchEnd', []);
    await game.wait(0.2);
    assert.deepEqual(inTheBin(from), ['item count2'], game.lines.slice(from).join('\n'));
    assert.deepEqual(game.errors.filter((e) => !e.startsWith('Failed to load resource')), []);
  });
});
