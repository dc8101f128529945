// Debian's Chromium, headless, driven by playwright-core (which downloads no browser), and the
// site's own loopback-only server.
import { execFileSync } from 'node:child_process';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';

import { serve } from '../../serve.mjs';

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
    // The sandbox stays on except for root, which Chromium refuses to sandbox.
    chromiumSandbox: process.getuid?.() !== 0,
    // WebGL through SwiftShader in headless mode; nothing that reaches out to the network.
    args: [
      '--enable-unsafe-swiftshader',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
    ],
  });
}

// Serves dir on 127.0.0.1 at a free port as `web.sh --serve` does (compressed copies, cache
// headers); resolves to { url, close, stop }. `count(path, bytes)` hears of each file sent.
export function serveSite(dir = siteDir, count) {
  return serve(dir, 0, count);
}
