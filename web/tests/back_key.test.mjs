// The back key in a browser, by key events: Escape and Backspace each take the game back one
// screen, from a room to the level screen and from there to the title, as the desktop runner's
// back key does, with the same log; on the title, where the desktop runner (and Android) end
// the game, the page launches the game again instead of freezing: a page has no exit.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchBrowser, projectRoot, serveSite } from './support/browser.mjs';
import { runDesktop, seed } from './support/desktop.mjs';
import { GamePage } from './support/game_page.mjs';
import { playScript, readScript } from './support/script.mjs';

// Title, level screen, Kids room, then the back key on each of them: the last one on the title.
const menusScript = join(projectRoot, 'tests/e2e/scenarios/menus.script');
const screensDir = process.env.TIDY_WEB_SCREENS || join(projectRoot, 'build/web/screens');
const work = mkdtempSync(join(tmpdir(), 'tidy-web-back-'));

describe('the back key in a browser', { concurrency: false }, () => {
  let site, browser, desktopLines;

  before(async () => {
    desktopLines = runDesktop(work, menusScript).filter((l) => l !== '');
    site = await serveSite();
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    await site?.close();
    rmSync(work, { recursive: true, force: true });
  });

  for (const key of ['Escape', 'Backspace']) {
    test(`${key} goes back a screen as on the desktop, and on the title launches the game again`, async () => {
      const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
      try {
        const game = await GamePage.open(context, `${site.url}?seed=${seed}&fixed-step&stepped`);
        game.backKey = key;
        const reloaded = game.page.waitForEvent('load', { timeout: 60000 });
        const commands = readScript(menusScript);
        // Up to the last back key, which the title takes.
        const last = commands.findLastIndex(([c]) => c === 'key');
        await playScript(game, commands.slice(0, last));
        const lines = [...game.lines];
        await playScript(game, commands.slice(last, last + 1));
        // The title's frames run on: the game ends, is stopped, and the page loads again.
        await game.page.evaluate(() => tidyWeb.runUntil(tidyWeb.state.clock + 1));
        await reloaded;
        // The room, the level screen and the title heard the key as the desktop's did: the
        // same log to the game's end.
        assert.deepEqual([...lines, ...game.lines.slice(lines.length, desktopLines.length)], desktopLines);
        assert.equal(game.lines.length, desktopLines.length, `lines after the end: ${game.lines.slice(desktopLines.length)}`);
        game.lines = [];
        await game.waitForFirstFrame();
        const state = await game.state();
        assert.equal(state.ended, false);
        assert.equal(game.lines[0], 'native entry: creating the game application');
        await game.readArea();
        await game.wait(2.5);
        mkdirSync(screensDir, { recursive: true });
        await game.shot(join(screensDir, `back-key-${key.toLowerCase()}-title-again.png`));
        // The new launch plays: a tap on empty space is logged.
        await game.tap(952, 700);
        await game.wait(0.1);
        await game.waitForLine('pos[0]=Vec2(1062.00,700.00);');
        assert.deepEqual(game.errors.filter((e) => !e.startsWith('Failed to load resource')), []);
      } finally {
        await context.close();
      }
    });
  }
});
