// The page as a web app in headless Chromium: the loading bar advances with the real download
// on a slow network and goes once the game draws; the title plays from the first download and
// its play button waits for the second; a failed download says so and its retry loads the game; the manifest and its icons are what platforms ask for; the service worker
// keeps this build so the game starts and plays with the server stopped, and a new build's
// worker replaces the old cache, while a redeploy of the same build costs no download.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launchBrowser, serveSite, siteDir } from './support/browser.mjs';
import { GamePage } from './support/game_page.mjs';

const viewport = { width: 844, height: 390 };

describe('the web app', { concurrency: false }, () => {
  let site, browser;

  before(async () => {
    site = await serveSite();
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    await site?.close();
  });

  test('on a slow network the loading bar shows and advances until the first frame', async () => {
    const context = await browser.newContext({ viewport, serviceWorkers: 'block' });
    try {
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      // 3 Mbit/s with 40 ms of latency: the first download (about 1 MB compressed) takes a few
      // seconds.
      await cdp.send('Network.emulateNetworkConditions',
        { offline: false, latency: 40, downloadThroughput: 375000, uploadThroughput: 375000 });
      // Every change of the bar, seen in the page as it happens: its width, whether the loading
      // screen shows, and when.
      await page.addInitScript(() => {
        window.barChanges = [];
        addEventListener('DOMContentLoaded', () => {
          const fill = document.querySelector('#loading .fill');
          new MutationObserver(() => barChanges.push({
            at: performance.now(), width: parseFloat(fill.style.width) || 0,
            shown: getComputedStyle(document.getElementById('loading')).display !== 'none',
          })).observe(fill, { attributes: true, attributeFilter: ['style'] });
        });
      });
      const game = new GamePage(page);
      await page.goto(site.url);
      await page.waitForFunction(() => tidyLoader.state.playing, null, { timeout: 60000 });
      const seen = await page.evaluate(() => barChanges);
      // (The last change, to a full bar, is seen once the first frame has taken the screen away.)
      assert.ok(seen.filter((s) => s.width < 100).every((s) => s.shown), 'the loading screen went before the first frame');
      const widths = seen.map((s) => s.width);
      for (let i = 1; i < widths.length; i++) assert.ok(widths[i] >= widths[i - 1], `the bar went back: ${widths}`);
      const downloading = seen.filter((s) => s.width > 0 && s.width < 90);
      assert.ok(new Set(downloading.map((s) => s.width)).size >= 10,
        `the bar moved in only ${downloading.length} steps while downloading: ${widths}`);
      // The throttled download takes seconds, and the bar moves all through it.
      const span = downloading[downloading.length - 1].at - downloading[0].at;
      assert.ok(span > 1000, `the bar moved over only ${span.toFixed(0)} ms`);
      assert.equal(widths[widths.length - 1], 100);
      assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('loading')).display), 'none');
      assert.equal(await page.evaluate(() => tidyLoader.state.progress), 1);
      assert.deepEqual(game.errors, []);
    } finally {
      await context.close();
    }
  });

  test('the title plays from the first download alone, and its play button waits for the rest', async () => {
    const context = await browser.newContext({ viewport, serviceWorkers: 'block' });
    try {
      const page = await context.newPage();
      let release;
      const released = new Promise((resolve) => { release = resolve; });
      await page.route('**/rooms.data', async (route) => { await released; await route.continue(); });
      const game = await GamePage.open(context, site.url, page);
      await game.wait(2.5);
      const waiting = (l) => /not downloaded yet|^Cannot /.test(l);
      assert.deepEqual(game.lines.filter(waiting), [], 'the title read a file of the second download');
      const bar = () => page.evaluate(() => getComputedStyle(document.getElementById('more-files')).display);
      assert.equal(await bar(), 'block');

      await game.tap(511.2, 248);  // play
      await game.wait(3);
      assert.ok(!game.lines.includes('DesktopHost: showing interstitial'), 'the menu opened without its files');
      assert.equal((await game.state()).clock > 5, true, 'the title went on');
      release();
      await game.waitForLine('DesktopHost: showing interstitial');
      assert.equal(await page.evaluate(() => tidyLoader.state.restIn), true);
      assert.equal(await bar(), 'none');

      // A room's pictures, sounds and particles, all from the second download.
      await game.wait(3);
      const before = game.lines.length;
      await game.tap(227.2, 632);
      await game.wait(3);
      assert.ok(game.lines.slice(before).includes('DesktopHost: interstitial requested'), game.lines.join('\n'));
      assert.deepEqual(game.lines.filter((l) => /^Cannot /.test(l)), []);
      assert.deepEqual(game.errors.filter((e) => !e.startsWith('Failed to load resource')), []);
    } finally {
      await context.close();
    }
  });

  test('the WebGL and audio contexts and the data folder\'s database opened while loading are the ones the game uses', async () => {
    const context = await browser.newContext({ viewport, serviceWorkers: 'block' });
    try {
      // Every context the page makes, with what was asked and whether the game's script ran yet
      // (its page side, tidyWeb, comes with it).
      await context.addInitScript(() => {
        window.madeContexts = { drawing: [], sound: [], databases: [] };
        const open = IDBFactory.prototype.open;
        IDBFactory.prototype.open = function (name, version) {
          madeContexts.databases.push({ name, version, byGame: typeof tidyWeb !== 'undefined' });
          return open.apply(this, arguments);
        };
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (type, attributes) {
          const made = getContext.call(this, type, attributes);
          madeContexts.drawing.push({ type, attributes: { ...attributes }, made, byGame: typeof tidyWeb !== 'undefined' });
          return made;
        };
        const Audio = window.AudioContext;
        window.AudioContext = function (...args) {
          const made = new Audio(...args);
          madeContexts.sound.push({ made, byGame: typeof tidyWeb !== 'undefined' });
          return made;
        };
        window.AudioContext.prototype = Audio.prototype;
      });
      const page = await context.newPage();
      const game = new GamePage(page);
      await page.goto(site.url);
      await game.waitForFirstFrame();
      const seen = await page.evaluate(() => {
        const [first, ...later] = madeContexts.drawing;
        return {
          drawing: madeContexts.drawing.map((c) => ({ type: c.type, attributes: c.attributes, byGame: c.byGame })),
          oneDrawingContext: later.every((c) => c.made === first.made),
          sound: madeContexts.sound.map((c) => ({ byGame: c.byGame })),
          gamePlaysOnIt: madeContexts.sound.length === 1 && Module.SDL2.audioContext === madeContexts.sound[0].made,
          databases: madeContexts.databases,
          dataFolderKept: IDBFS.dbs['/data'] !== undefined && FS.readdir('/data').length > 2,
        };
      });
      assert.equal(seen.drawing[0].byGame, false, 'the WebGL context was not made while loading');
      const asked = seen.drawing.filter((c) => c.byGame);
      assert.ok(asked.length >= 1, 'the game asked for no WebGL context');
      assert.ok(seen.oneDrawingContext, 'the game got a context of its own');
      // What the game's SDL asks for, the loader asked for too (the version is the type's).
      for (const c of asked) {
        assert.equal(c.type, seen.drawing[0].type);
        for (const [key, value] of Object.entries(c.attributes))
          if (!/Version$/.test(key)) assert.equal(seen.drawing[0].attributes[key], value, `attribute ${key}`);
      }
      assert.deepEqual(seen.sound, [{ byGame: false }], 'one AudioContext, made while loading');
      assert.ok(seen.gamePlaysOnIt, 'the game\'s sound is not on the loader\'s AudioContext');
      // One opening of the data folder's database, while loading; the game's file system keeps
      // the folder in it (the settings file is written at launch).
      assert.deepEqual(seen.databases, [{ name: '/data', version: 21, byGame: false }]);
      assert.ok(seen.dataFolderKept, 'the data folder is not in the database opened while loading');
      // A browser that holds a page's sound until the player acts: the first key resumes it.
      await page.evaluate(() => Module.SDL2.audioContext.suspend());
      await page.keyboard.press('Shift');
      await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 10000 });
      assert.deepEqual(game.errors, []);
    } finally {
      await context.close();
    }
  });

  // The first download fails before the game starts, on the loading screen; the second behind
  // the playing title, in a box over it.
  const failures = [
    { failing: 'index.data', box: '#loading .failed', words: 'game could not be loaded' },
    { failing: 'rooms.data', box: '#more-failed', words: 'rooms could not be loaded' },
  ];
  for (const { failing, box, words } of failures) {
    test(`a failed download (${failing}) says so, and its retry loads the game`, async () => {
      const context = await browser.newContext({ viewport, serviceWorkers: 'block' });
      try {
        const page = await context.newPage();
        let refused = 0;
        await page.route(`**/${failing}`, (route) => { refused++; return route.abort('connectionreset'); });
        const game = new GamePage(page);
        await page.goto(site.url);
        await page.waitForSelector(`${box} .retry`, { state: 'visible' });
        assert.match(await page.textContent(box), new RegExp(`${words} \\(${failing.replace('.', '\\.')}\\)`));
        assert.equal(await page.evaluate(() => tidyLoader.state.restIn), false);
        await page.unroute(`**/${failing}`);
        await page.click(`${box} .retry`);
        await game.waitForFirstFrame();
        await page.waitForFunction(() => tidyLoader.state.restIn);
        assert.ok(refused >= 1);
        assert.equal(await page.isVisible('#loading'), false);
        assert.equal(await page.isVisible('#more-failed'), false);
        assert.ok(game.lines.includes('native entry: creating the game application'), game.lines.join('\n'));
        assert.deepEqual(game.lines.filter((l) => /^Cannot /.test(l)), []);
      } finally {
        await context.close();
      }
    });
  }

  test('the manifest names the app, full screen in landscape, with icons at their sizes', async () => {
    const context = await browser.newContext({ viewport, serviceWorkers: 'block' });
    try {
      const page = await context.newPage();
      await page.goto(site.url);
      const found = await page.evaluate(async () => {
        const link = document.querySelector('link[rel=manifest]');
        const response = await fetch(link.href);
        const manifest = await response.json();
        const icons = [];
        for (const icon of manifest.icons) {
          const bitmap = await createImageBitmap(await (await fetch(new URL(icon.src, link.href))).blob());
          icons.push({ sizes: icon.sizes, purpose: icon.purpose, drawn: `${bitmap.width}x${bitmap.height}` });
        }
        const touch = await createImageBitmap(await (await fetch(document.querySelector('link[rel=apple-touch-icon]').href)).blob());
        const favicon = await fetch(document.querySelector('link[rel=icon]').href);
        return {
          type: response.headers.get('content-type'), manifest, icons,
          touch: `${touch.width}x${touch.height}`, favicon: favicon.ok,
          theme: document.querySelector('meta[name=theme-color]').content,
        };
      });
      assert.equal(found.type, 'application/manifest+json');
      const m = found.manifest;
      assert.equal(m.name, 'Tidy Rooms');
      assert.ok(m.short_name && m.short_name.length <= 12);
      assert.equal(m.display, 'fullscreen');
      assert.equal(m.orientation, 'landscape');
      assert.match(m.theme_color, /^#[0-9a-f]{6}$/);
      assert.equal(m.theme_color, found.theme);
      assert.match(m.background_color, /^#[0-9a-f]{6}$/);
      assert.ok(new URL(m.start_url, site.url).href.startsWith(new URL(m.scope, site.url).href));
      for (const icon of found.icons) assert.equal(icon.drawn, icon.sizes, JSON.stringify(icon));
      const sizes = found.icons.map((i) => `${i.sizes} ${i.purpose}`);
      for (const wanted of ['192x192 any', '512x512 any', '512x512 maskable'])
        assert.ok(sizes.includes(wanted), `no ${wanted} icon in ${sizes}`);
      assert.equal(found.touch, '180x180');
      assert.ok(found.favicon);
    } finally {
      await context.close();
    }
  });

  test('after one visit the game starts and plays with the server stopped', async () => {
    // A server of its own, to stop; the context keeps the service worker and its cache.
    const own = await serveSite();
    const context = await browser.newContext({ viewport });
    try {
      const first = await GamePage.open(context, own.url);
      const cached = await first.page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        const name = `tidy-rooms ${(await navigator.serviceWorker.ready).scope} ${tidyBuild.version}`;
        const cache = await caches.open(name);
        const keys = (await cache.keys()).map((r) => new URL(r.url).pathname);
        return { name, names: await caches.keys(), keys, state: tidyApp.state };
      });
      assert.deepEqual(cached.names, [cached.name]);
      for (const file of ['/', '/index.wasm', '/index.data', '/index.js', '/turn.svg', '/manifest.webmanifest'])
        assert.ok(cached.keys.includes(file), `${file} is not kept: ${cached.keys}`);
      assert.equal(cached.state.worker, 'ready');
      await first.page.close();
      await own.stop();

      const offline = await GamePage.open(context, `${own.url}?seed=1`);
      assert.ok(await offline.page.evaluate(() => !!navigator.serviceWorker.controller));
      await offline.wait(2.5);
      await offline.tap(511.2, 248);
      await offline.waitForLine('DesktopHost: showing interstitial');
      assert.deepEqual(offline.errors.filter((e) => !e.startsWith('Failed to load resource')), []);
    } finally {
      await context.close();
      await own.stop();
    }
  });

  test('a new build\'s service worker replaces the old cache', async () => {
    const copy = mkdtempSync(join(tmpdir(), 'tidy-web-site-'));
    cpSync(siteDir, copy, { recursive: true });
    const own = await serveSite(copy);
    const context = await browser.newContext({ viewport });
    try {
      const version = readFileSync(join(copy, 'version.txt'), 'utf8').trim();
      const game = await GamePage.open(context, own.url);
      const names = () => game.page.evaluate(async () => { await navigator.serviceWorker.ready; return caches.keys(); });
      assert.deepEqual(await names(), [`tidy-rooms ${own.url} ${version}`]);
      // The next build: another version in the worker and the page (the compressed copies go,
      // so the server sends the files as they are now).
      for (const name of ['sw.js', 'index.html']) {
        const file = join(copy, name);
        writeFileSync(file, readFileSync(file, 'utf8').replaceAll(version, 'nextbuild000'));
        rmSync(`${file}.gz`, { force: true });
        rmSync(`${file}.br`, { force: true });
      }
      await game.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      const start = Date.now();
      let now = await names();
      while (now.join() !== `tidy-rooms ${own.url} nextbuild000`) {
        assert.ok(Date.now() - start < 30000, `the caches are still ${now}`);
        await new Promise((r) => setTimeout(r, 200));
        now = await game.page.evaluate(() => caches.keys());
      }
      await game.reload();
      assert.equal(await game.page.evaluate(() => tidyBuild.version), 'nextbuild000');
    } finally {
      await context.close();
      await own.stop();
      rmSync(copy, { recursive: true, force: true });
    }
  });

  // A returning player's browser checks for a new worker; the same build deployed again (the
  // same bytes, new file times) is no new worker, so nothing else is fetched. (Headless
  // Chromium makes its first worker update check only about a minute after it started: this
  // test comes late in the file, whose browser is older by then.)
  test('a redeploy of the same build costs a returning player no download: the worker fetches only its own script', async () => {
    const copy = mkdtempSync(join(tmpdir(), 'tidy-web-site-'));
    cpSync(siteDir, copy, { recursive: true });
    const sent = [];
    const own = await serveSite(copy, (path) => sent.push(path));
    const context = await browser.newContext({ viewport });
    try {
      const game = await GamePage.open(context, own.url);
      await game.page.evaluate(() => navigator.serviceWorker.ready);
      await game.page.waitForFunction(() => !!navigator.serviceWorker.controller);
      // The same files uploaded again: new times, so the server's validators change too.
      for (const f of readdirSync(copy)) writeFileSync(join(copy, f), readFileSync(join(copy, f)));
      sent.length = 0;
      await game.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
      await game.reload();
      await game.wait(1);
      assert.deepEqual(sent, ['/sw.js']);
      assert.equal(await game.page.evaluate(() => tidyBuild.version), readFileSync(join(copy, 'version.txt'), 'utf8').trim());
    } finally {
      await context.close();
      await own.stop();
      rmSync(copy, { recursive: true, force: true });
    }
  });
});
