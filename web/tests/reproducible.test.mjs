// Builds that repeat byte for byte: a second run of the pack's recompression touches no file
// (so nothing that depends on the pack is made again); the site finished twice, each time from
// a fresh run of emscripten's packager (which writes a random package id), is the same files,
// byte for byte, with the same version, and a changed file changes the version. (That a
// redeploy of the same build costs a returning player no download is web_app.test.mjs's.)
import assert from 'node:assert/strict';
import { execFile, execFileSync } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { after, describe, test } from 'node:test';

import { projectRoot, siteDir } from './support/browser.mjs';

const run = promisify(execFile);
const packDir = process.env.TIDY_WEB_PACK || join(projectRoot, 'build/web-pack');
const work = mkdtempSync(join(tmpdir(), 'tidy-web-repro-'));
const packageId = /("package_uuid": ?")[0-9a-f-]+"/;

function filesOf(dir) {
  return readdirSync(dir, { recursive: true }).filter((f) => statSync(join(dir, f)).isFile()).sort();
}

// The site's last steps, as the build runs them (web/CMakeLists.txt): the rooms' pack made
// again by emscripten's packager, and the site finished. The game's own pack loader, index.js,
// gets a random package id, as a new link writes it.
async function remakeSite(dir) {
  const emscripten = execFileSync('em-config', ['EMSCRIPTEN_ROOT'], { encoding: 'utf8' }).trim();
  await run(join(emscripten, 'tools/file_packager'),
    ['rooms.data', '--preload', `${join(packDir, 'rooms')}@/assets`, '--js-output=rooms.js'], { cwd: dir });
  const index = join(dir, 'index.js');
  writeFileSync(index, readFileSync(index, 'utf8').replace(packageId, `$1${randomUUID()}"`));
  await run('cmake', [`-DSITE=${dir}`, `-DPAGE=${join(projectRoot, 'web/page')}`,
    `-DAPP=${join(projectRoot, 'web/app')}`, '-P', join(projectRoot, 'web/finish_site.cmake')]);
}

describe('builds that repeat', { concurrency: false }, () => {
  after(() => rmSync(work, { recursive: true, force: true }));

  test('a second run of the pack\'s recompression leaves every file as it was, its time too', () => {
    const pack = join(work, 'pack');
    cpSync(packDir, pack, { recursive: true, preserveTimestamps: true });
    cpSync(`${packDir}-stamps`, `${pack}-stamps`, { recursive: true, preserveTimestamps: true });
    const before = filesOf(pack).map((f) => [f, statSync(join(pack, f)).mtimeMs, readFileSync(join(pack, f))]);
    assert.ok(before.some(([f]) => f.endsWith('.mp3')) && before.some(([f]) => f.endsWith('.png')));
    execFileSync('/usr/bin/python3', [join(projectRoot, 'web/recompress_pack.py'), join(projectRoot, 'assets'), pack,
      join(projectRoot, 'web/title_pack.txt')]);
    const changed = before.filter(([f, time, bytes]) => statSync(join(pack, f)).mtimeMs !== time ||
      !readFileSync(join(pack, f)).equals(bytes)).map(([f]) => f);
    assert.deepEqual(changed, []);
    assert.deepEqual(filesOf(pack), before.map(([f]) => f));
  });

  test('the site finished twice from fresh packer runs is the same bytes and version; a changed file, another', async () => {
    const [a, b] = ['a', 'b'].map((n) => join(work, n));
    for (const dir of [a, b]) cpSync(siteDir, dir, { recursive: true });
    await Promise.all([remakeSite(a), remakeSite(b)]);
    const files = filesOf(a);
    assert.deepEqual(filesOf(b), files);
    for (const f of files) assert.ok(readFileSync(join(a, f)).equals(readFileSync(join(b, f))), `${f} differs`);
    // The same as the build's own site, whose pack loaders the packager and the link wrote.
    for (const f of files) assert.ok(readFileSync(join(a, f)).equals(readFileSync(join(siteDir, f))), `${f} differs from the build's`);
    const version = readFileSync(join(a, 'version.txt'), 'utf8').trim();
    assert.match(readFileSync(join(a, 'sw.js'), 'utf8'), new RegExp(`'${version}'`));

    // One room's picture changed: the rooms' pack, and with it the version.
    const room = join(b, 'rooms.data');
    const bytes = readFileSync(room);
    bytes[bytes.length - 1] ^= 1;
    writeFileSync(room, bytes);
    await run('cmake', [`-DSITE=${b}`, `-DPAGE=${join(projectRoot, 'web/page')}`,
      `-DAPP=${join(projectRoot, 'web/app')}`, '-P', join(projectRoot, 'web/finish_site.cmake')]);
    assert.notEqual(readFileSync(join(b, 'version.txt'), 'utf8').trim(), version);
  });
});
