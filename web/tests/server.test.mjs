// The site's server (web/serve.mjs, behind `web.sh --serve`): the compressed copy only to a
// browser that accepts it, and then with its encoding named; the right types and cache rules;
// revalidation by ETag; nothing outside the site; the loopback address only.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { brotliCompressSync, brotliDecompressSync, gunzipSync, gzipSync } from 'node:zlib';

import { serve } from '../serve.mjs';

function get(url, headers = {}, path = null) {
  return new Promise((ok, fail) => {
    const target = new URL(url);
    const req = request({ host: target.hostname, port: target.port, path: path ?? target.pathname, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => ok({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', fail);
    req.end();
  });
}

describe('the site server', () => {
  const dir = mkdtempSync(join(tmpdir(), 'tidy-serve-'));
  const wasm = Buffer.from('\0asm' + 'the game '.repeat(400));
  let site;

  before(async () => {
    writeFileSync(join(dir, 'index.html'), '<!doctype html><title>Tidy Rooms</title>');
    writeFileSync(join(dir, 'index.wasm'), wasm);
    writeFileSync(join(dir, 'index.wasm.gz'), gzipSync(wasm));
    writeFileSync(join(dir, 'index.wasm.br'), brotliCompressSync(wasm));
    writeFileSync(join(dir, 'icon-192.png'), Buffer.from('png'));
    writeFileSync(join(dir, 'manifest.webmanifest'), '{}');
    site = await serve(dir);
  });

  after(async () => {
    await site.close();
    rmSync(dir, { recursive: true, force: true });
  });

  test('listens on the loopback address only', () => {
    assert.match(site.url, /^http:\/\/127\.0\.0\.1:\d+\/$/);
  });

  const encodings = [
    { accept: '', encoding: undefined, decode: (b) => b },
    { accept: 'gzip, deflate', encoding: 'gzip', decode: gunzipSync },
    { accept: 'gzip, deflate, br', encoding: 'br', decode: brotliDecompressSync },
    { accept: 'identity', encoding: undefined, decode: (b) => b },
  ];
  for (const { accept, encoding, decode } of encodings) {
    test(`Accept-Encoding "${accept}": sent ${encoding || 'as it is'}, the same bytes once decoded`, async () => {
      const r = await get(`${site.url}index.wasm`, accept ? { 'accept-encoding': accept } : {});
      assert.equal(r.status, 200);
      assert.equal(r.headers['content-encoding'], encoding);
      assert.equal(r.headers['content-type'], 'application/wasm');
      assert.equal(r.headers.vary, 'Accept-Encoding');
      assert.equal(Number(r.headers['content-length']), r.body.length);
      assert.deepEqual(decode(r.body), wasm);
    });
  }

  test('the page and the game are revalidated, the icons kept a day; a matching ETag is a 304', async () => {
    const cases = [['', 'text/html; charset=utf-8', 'no-cache'], ['index.wasm', 'application/wasm', 'no-cache'],
      ['manifest.webmanifest', 'application/manifest+json', 'no-cache'], ['icon-192.png', 'image/png', 'public, max-age=86400']];
    for (const [path, type, cache] of cases) {
      const r = await get(site.url + path);
      assert.equal(r.headers['content-type'], type, path);
      assert.equal(r.headers['cache-control'], cache, path);
      const again = await get(site.url + path, { 'if-none-match': r.headers.etag });
      assert.equal(again.status, 304, path);
      assert.equal(again.body.length, 0);
    }
    const plain = await get(`${site.url}index.wasm`);
    const zipped = await get(`${site.url}index.wasm`, { 'accept-encoding': 'gzip' });
    assert.notEqual(plain.headers.etag, zipped.headers.etag, 'two encodings share an ETag');
  });

  test('nothing outside the site, nothing that is not there', async () => {
    for (const path of ['/../package.json', '/%2e%2e/%2e%2e/etc/passwd', '/nothing.js', '/%E0%A4%A']) {
      const r = await get(site.url, {}, path);
      assert.ok(r.status === 404 || r.status === 400, `${path}: ${r.status}`);
    }
  });
});
