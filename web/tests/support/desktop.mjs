// The desktop runner's headless run of a script with the browser tests' seed, for pictures and
// log lines to hold the browser's against. Its window is the game's area of a 1280x800 page.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { basename, join } from 'node:path';

import { projectRoot } from './browser.mjs';

export const seed = 1;
export const desktopSize = '1280x768';
export const desktopRunner = process.env.TIDY_DESKTOP_RUNNER || join(projectRoot, 'build/default/desktop/tidy-rooms');

// Runs the script in `work` (its shots land there); returns the log's lines.
export function runDesktop(work, script) {
  assert.ok(existsSync(desktopRunner), `no desktop runner at ${desktopRunner}`);
  const log = join(work, basename(script).replace(/\.script$/, '.desktop.log'));
  const run = spawnSync(desktopRunner, ['--headless', '--fixed-step', '--seed', String(seed),
    '--size', desktopSize, '--data', join(work, 'desktop-data'), '--log', log, '--script', script],
  { cwd: work, encoding: 'utf8' });
  assert.equal(run.status, 0, `desktop runner failed: ${run.stderr}`);
  return readFileSync(log, 'utf8').split('\n');
}
