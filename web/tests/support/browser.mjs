// Debian's Chromium, headless, driven by playwright-core (which downloads no browser), and a
// loopback-only static server for the built site.
import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve } from 'node:path';
import { chromium } from 'playwright-core';

const here = new URL('.', import.meta.url).pathname;
export const projectRoot = resolve(here, '../../..');
export const siteDir = process.env.TIDY_WEB_SITE || join(projectRoot, 'build/web/web/site');

// TIDY_CHROMIUM names the browser; otherwise the first chromium on PATH.
export function chromiumPath() {
  if (process.env.TIDY_CHROMIUM) return process.env.TIDY_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this name
    }
  }
  throw new Error('no chromium on PATH (install Debian\'s chromium, or set TIDY_CHROMIUM)');
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    // WebGL through SwiftShader in headless mode; nothing that reaches out to the network.
    // (playwright-core adds --no-sandbox itself, which a root user needs.)
    args: [
      '--enable-unsafe-swiftshader',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
    ],
  });
}

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png',
};

// Serves dir on 127.0.0.1 at a free port; resolves to { url, close }.
export function serveSite(dir = siteDir) {
  if (!existsSync(join(dir, 'index.html')))
    throw new Error(`no site in ${dir}: run bash scripts/web.sh first`);
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = normalize(join(dir, path === '/' ? 'index.html' : path));
    if (!file.startsWith(dir) || !existsSync(file) || !statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'content-type': types[extname(file)] || 'application/octet-stream' });
    createReadStream(file).pipe(res);
  });
  return new Promise((ok) => {
    server.listen(0, '127.0.0.1', () => {
      ok({
        url: `http://127.0.0.1:${server.address().port}/`,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}
