// Publishing the site: Debian's nginx (run as this user from a temporary folder) sends the
// precompressed copies with their encodings, which halves a fresh visit's transfer before the
// title; two builds in two folders of one origin each keep their own offline cache and are two
// apps (the manifest's id is the folder); the portal zip plays from a sub-path inside a
// cross-site frame where storage is blocked, with its settings in memory and one console line;
// `--lan` serves beyond the loopback address, and nothing else does.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { chmodSync, cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { request, createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { lanAddresses, serve } from '../serve.mjs';
import { launchBrowser, projectRoot, siteDir } from './support/browser.mjs';
import { GamePage } from './support/game_page.mjs';

const work = mkdtempSync(join(tmpdir(), 'tidy-web-hosting-'));
// nginx started by root reads the files as its workers' user (nobody).
chmodSync(work, 0o755);
const brotliModule = '/usr/lib/nginx/modules/ngx_http_brotli_static_module.so';
const viewport = { width: 1280, height: 800 };

function freePort() {
  return new Promise((ok) => {
    const s = createServer().listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => ok(port)); });
  });
}

function get(url, headers = {}) {
  return new Promise((ok, fail) => {
    const req = request(url, { headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => ok({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', fail);
    req.end();
  });
}

// The publishing guide's nginx configuration (web/README.md), with this run's folders; without
// precompressed, a plain static host that sends every file as it is.
function nginxConfig(dir, root, port, precompressed) {
  const brotli = precompressed && existsSync(brotliModule);
  return `${brotli ? `load_module ${brotliModule};\n` : ''}pid ${dir}/nginx.pid;
error_log ${dir}/error.log;
events {}
http {
  include /etc/nginx/mime.types;
  types { application/manifest+json webmanifest; }
  access_log ${dir}/access.log;
  client_body_temp_path ${dir}/body;
  proxy_temp_path ${dir}/proxy;
  fastcgi_temp_path ${dir}/fastcgi;
  uwsgi_temp_path ${dir}/uwsgi;
  scgi_temp_path ${dir}/scgi;
  server {
    listen 127.0.0.1:${port};
    root ${root};
    location / {
      add_header Cache-Control no-cache;
${precompressed ? `      gzip_static on;\n      gzip_vary on;\n${brotli ? '      brotli_static on;\n' : ''}` : ''}    }
  }
}
`;
}

async function startNginx(root, precompressed) {
  const dir = mkdtempSync(join(work, 'nginx-'));
  const port = await freePort();
  writeFileSync(join(dir, 'nginx.conf'), nginxConfig(dir, root, port, precompressed));
  const nginx = spawn('nginx', ['-p', dir, '-c', join(dir, 'nginx.conf'), '-e', join(dir, 'error.log'), '-g', 'daemon off;'],
    { stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  nginx.stderr.on('data', (d) => { stderr += d; });
  const url = `http://127.0.0.1:${port}/`;
  for (let i = 0; ; i++) {
    try { await get(url); break; } catch (e) {
      if (i > 100 || nginx.exitCode !== null) throw new Error(`nginx did not start: ${stderr}${readFileSync(join(dir, 'error.log'), 'utf8')}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }
  return {
    url,
    stop: () => new Promise((ok) => { if (nginx.exitCode !== null) ok(); else { nginx.once('exit', ok); nginx.kill('SIGTERM'); } }),
  };
}

// The bytes a fresh visit takes over the network (response bodies as sent, with headers), up
// to the first frame and up to the rooms' files being in (and the icons after them).
async function freshVisit(browser, url) {
  const context = await browser.newContext({ viewport, serviceWorkers: 'block' });
  try {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => tidyLoader.state.restIn, null, { timeout: 60000 });
    await page.waitForTimeout(500);  // the icons and the manifest after the rooms
    // The browser's own count of each response's bytes (headers and body as they came).
    return page.evaluate(() => {
      const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
      const sum = (list) => list.reduce((n, e) => n + e.transferSize, 0);
      return { title: sum(entries.filter((e) => e.responseEnd <= tidyWeb.state.firstFrameAt)), whole: sum(entries) };
    });
  } finally {
    await context.close();
  }
}

describe('publishing the site', { concurrency: false }, () => {
  let browser;
  const root = join(work, 'root');

  before(async () => {
    // Two builds on one origin, in two folders.
    for (const folder of ['tidy', 'tidy-beta']) cpSync(siteDir, join(root, 'games', folder), { recursive: true });
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    rmSync(work, { recursive: true, force: true });
  });

  test('nginx with gzip_static (and brotli_static) sends the precompressed copies with their encodings', async (t) => {
    const nginx = await startNginx(root, true);
    try {
      const base = `${nginx.url}games/tidy/`;
      const brotli = existsSync(brotliModule);
      if (!brotli) t.diagnostic(`no ${brotliModule} (Debian's libnginx-mod-http-brotli-static): gzip only`);
      const cases = [['', undefined, ''], ['gzip', 'gzip', '.gz'], ['gzip, deflate, br', brotli ? 'br' : 'gzip', brotli ? '.br' : '.gz']];
      for (const name of ['index.wasm', 'index.data', 'rooms.data', 'index.js', 'index.html']) {
        for (const [accept, encoding, suffix] of cases) {
          const r = await get(base + name, accept ? { 'accept-encoding': accept } : {});
          assert.equal(r.status, 200, name);
          assert.equal(r.headers['content-encoding'], encoding, `${name} for "${accept}"`);
          assert.ok(r.body.equals(readFileSync(join(root, 'games/tidy', name + suffix))), `${name}${suffix} is not what was sent`);
          if (encoding) assert.match(r.headers.vary || '', /Accept-Encoding/);
        }
      }
      // Streaming compilation needs the WebAssembly's type; the manifest's for installing.
      assert.equal((await get(`${base}index.wasm`)).headers['content-type'], 'application/wasm');
      assert.equal((await get(`${base}manifest.webmanifest`)).headers['content-type'], 'application/manifest+json');

      const plain = await startNginx(root, false);
      try {
        const sent = await freshVisit(browser, base);
        const unsent = await freshVisit(browser, `${plain.url}games/tidy/`);
        t.diagnostic(`a fresh visit from nginx: ${sent.title} bytes before the title, ${sent.whole} in all with the ` +
          `precompressed copies; ${unsent.title} and ${unsent.whole} from a plain static host`);
        assert.ok(sent.title < 0.7 * unsent.title, `${sent.title} bytes before the title against ${unsent.title}`);
      } finally {
        await plain.stop();
      }
    } finally {
      await nginx.stop();
    }
  });

  test('two builds in two folders of one origin keep their own offline caches, as two apps; each plays with nginx stopped', async () => {
    const nginx = await startNginx(root, true);
    const context = await browser.newContext({ viewport });
    try {
      const games = {};
      for (const folder of ['tidy', 'tidy-beta']) {
        const url = `${nginx.url}games/${folder}/`;
        games[folder] = await GamePage.open(context, url);
        await games[folder].page.evaluate(() => navigator.serviceWorker.ready);
        const { appId } = await games[folder].cdp.send('Page.getAppId');
        assert.equal(appId, url, `the app's id of ${folder}`);
      }
      const version = readFileSync(join(siteDir, 'version.txt'), 'utf8').trim();
      const names = await games.tidy.page.evaluate(() => caches.keys());
      assert.deepEqual(names.sort(), ['tidy', 'tidy-beta'].map((f) => `tidy-rooms ${nginx.url}games/${f}/ ${version}`).sort());
      await nginx.stop();
      for (const game of Object.values(games)) {
        await game.reload();
        await game.wait(2.5);
        await game.tap(511.2, 248);
        await game.waitForLine('DesktopHost: showing interstitial');
      }
    } finally {
      await context.close();
      await nginx.stop();
    }
  });

  test('the portal zip plays from a sub-path in a cross-site frame with storage blocked: settings in memory, one console line', async () => {
    const zip = join(work, 'tidy-rooms-web.zip');
    execFileSync('/usr/bin/python3', [join(projectRoot, 'web/portal_zip.py'), siteDir, zip]);
    const portal = join(work, 'portal');
    const game = join(portal, 'play/tidy-rooms');
    mkdirSync(game, { recursive: true });
    writeFileSync(join(portal, 'index.html'), '<!doctype html><title>The portal\'s games</title>');
    execFileSync('cmake', ['-E', 'tar', 'xf', zip], { cwd: game });
    const names = execFileSync('/usr/bin/python3', ['-c', 'import sys, zipfile; print("\\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))', zip],
      { encoding: 'utf8' }).trim().split('\n');
    assert.ok(names.includes('index.html'), 'no index.html at the root');
    assert.deepEqual(names.filter((n) => /\.(gz|br)$/.test(n) || n.includes('/')), []);
    // Every address the page names is relative to its folder.
    const page = readFileSync(join(game, 'index.html'), 'utf8');
    const addresses = [...page.matchAll(/(?:src|href)="([^"]+)"/g)].map((m) => m[1]);
    assert.ok(addresses.length > 5);
    assert.deepEqual(addresses.filter((a) => /^(\/|[a-z]+:)/.test(a)), []);

    // The portal's page on another site (localhost against 127.0.0.1) frames the game.
    const host = await serve(portal);
    const framing = join(work, 'framing');
    mkdirSync(framing, { recursive: true });
    writeFileSync(join(framing, 'index.html'), `<!doctype html><title>A portal</title>
<iframe src="${host.url}play/tidy-rooms/" width="1000" height="600" allow="autoplay; fullscreen"></iframe>`);
    const parent = await serve(framing);
    const context = await browser.newContext({ viewport });
    // The game's frame may keep nothing, as a browser that blocks a cross-site frame's storage.
    await context.addInitScript(() => {
      if (location.hostname !== '127.0.0.1') return;
      const denied = () => new DOMException('access to storage is denied in this context', 'SecurityError');
      IDBFactory.prototype.open = function () { throw denied(); };
      CacheStorage.prototype.open = function () { return Promise.reject(denied()); };
      ServiceWorkerContainer.prototype.register = function () { return Promise.reject(denied()); };
    });
    try {
      const top = await context.newPage();
      const messages = [];
      // The game frame's messages (the portal's page asks for a favicon it does not have).
      top.on('console', (m) => { if (m.location().url.startsWith(host.url)) messages.push({ type: m.type(), text: m.text() }); });
      top.on('pageerror', (e) => messages.push({ type: 'exception', text: String(e) }));
      await top.goto(parent.url.replace('127.0.0.1', 'localhost'));
      const frame = top.frames().find((f) => f.url().startsWith(host.url));
      assert.ok(frame, 'no game frame');
      await frame.waitForFunction(() => window.tidyWeb && tidyWeb.state.firstFrameAt > 0, null, { timeout: 30000 });
      const state = await frame.evaluate(() => ({
        dataKept: tidyWeb.state.dataKept, worker: tidyApp.state.worker,
        settings: FS.analyzePath('/data/settings.txt').exists,
      }));
      assert.deepEqual(state, { dataKept: false, worker: 'storage blocked', settings: true });
      // It plays: empty space, then play, by the mouse on the frame.
      await frame.waitForFunction(() => tidyWeb.state.clock > 2.5);
      const box = await (await top.$('iframe')).boundingBox();
      const area = await frame.evaluate(() => tidyArea.current());
      const click = (x, y) => top.mouse.click(box.x + area.left + (x * area.width) / 1024, box.y + area.top + area.height - (y * area.height) / 768);
      const heard = async (what) => {
        const start = Date.now();
        while (!messages.some((m) => what.test(m.text))) {
          assert.ok(Date.now() - start < 15000, `no ${what}: ${JSON.stringify(messages)}`);
          await new Promise((r) => setTimeout(r, 50));
        }
      };
      await click(952, 700);
      await heard(/^pos\[0\]=Vec2\(/);
      await click(511.2, 248);
      await heard(/^DesktopHost: showing interstitial$/);
      // One line says what the page cannot do; nothing fails.
      const told = messages.filter((m) => m.text.startsWith('tidy-rooms:') || ['error', 'exception'].includes(m.type));
      assert.equal(told.length, 1, JSON.stringify(told));
      assert.equal(told[0].type, 'warning');
      assert.match(told[0].text, /^tidy-rooms: this page may not store anything here \(SecurityError.*\): the settings last until the page is closed/);
    } finally {
      await context.close();
      await host.stop();
      await parent.stop();
    }
  });

  test('--lan serves on this machine\'s network addresses; without it only the loopback answers', async (t) => {
    const addresses = lanAddresses();
    for (const lan of [false, true]) {
      const port = await freePort();
      const server = spawn('node', [join(projectRoot, 'web/serve.mjs'), siteDir, String(port), ...(lan ? ['--lan'] : [])],
        { stdio: ['ignore', 'pipe', 'inherit'] });
      try {
        let out = '';
        server.stdout.on('data', (d) => { out += d; });
        while (!out.includes('serving')) {
          assert.equal(server.exitCode, null, out);
          await new Promise((r) => setTimeout(r, 50));
        }
        await new Promise((r) => setTimeout(r, 100));
        assert.equal((await get(`http://127.0.0.1:${port}/`)).status, 200);
        if (lan) for (const a of addresses) assert.ok(out.includes(`http://${a}:${port}/`), out);
        if (!addresses.length) { t.diagnostic('this machine has no network address besides the loopback'); continue; }
        const answer = await get(`http://${addresses[0]}:${port}/`).then((r) => r.status, (e) => e.code);
        assert.equal(answer, lan ? 200 : 'ECONNREFUSED');
      } finally {
        server.kill();
      }
    }
  });
});
