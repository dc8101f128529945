// The site's static server, on the loopback address only unless asked (--lan, to try the game on
// a phone or tablet on the same network): sends a file's precompressed copy
// (.br, else .gz, made by the build) when the browser accepts that encoding, with
// Content-Encoding and Vary set; the page, the service worker and the manifest are checked
// again on every load (no-cache), the game's files are revalidated by their ETag, the icons
// kept a day. Used by `bash scripts/web.sh --serve PORT` and by the browser tests.
//
//   node web/serve.mjs SITE_DIR PORT [--lan]
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { networkInterfaces } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.ico': 'image/x-icon', '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8',
};
const encodings = [['br', '.br'], ['gzip', '.gz']];
const longLived = new Set(['.png', '.ico', '.svg']);

function cacheControl(file) {
  return longLived.has(extname(file)) ? 'public, max-age=86400' : 'no-cache';
}

// Answers one request from dir; `count` (optional) adds the bytes sent per path.
export function handler(dir, count = () => {}) {
  const root = resolve(dir);
  return (req, res) => {
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!file.startsWith(root + '/') || !existsSync(file) || !statSync(file).isFile() ||
        (req.method !== 'GET' && req.method !== 'HEAD')) {
      res.writeHead(404).end();
      return;
    }
    const accepted = String(req.headers['accept-encoding'] || '');
    let sent = file, encoding = '';
    for (const [name, suffix] of encodings) {
      if (new RegExp(`\\b${name}\\b`).test(accepted) && existsSync(file + suffix)) {
        sent = file + suffix;
        encoding = name;
        break;
      }
    }
    const stat = statSync(sent);
    const etag = `"${stat.size.toString(16)}-${stat.mtimeMs.toString(16)}${encoding ? '-' + encoding : ''}"`;
    const headers = {
      'content-type': types[extname(file)] || 'application/octet-stream',
      'cache-control': cacheControl(file),
      'etag': etag,
      'vary': 'Accept-Encoding',
      'x-content-type-options': 'nosniff',
    };
    if (encoding) headers['content-encoding'] = encoding;
    if (req.headers['if-none-match'] === etag) {
      res.writeHead(304, headers).end();
      return;
    }
    headers['content-length'] = stat.size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') { res.end(); return; }
    count(path, stat.size);
    createReadStream(sent).pipe(res);
  };
}

// Serves dir on 127.0.0.1, or with lan on every address (port 0: a free one); resolves to
// { url, port, close, stop }.
export function serve(dir, port = 0, count, lan = false) {
  if (!existsSync(join(dir, 'index.html')))
    throw new Error(`no site in ${dir}: run bash scripts/web.sh first`);
  const server = createServer(handler(dir, count));
  const sockets = new Set();
  server.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, lan ? '0.0.0.0' : '127.0.0.1', () => {
      const url = `http://127.0.0.1:${server.address().port}/`;
      ok({
        url,
        port: server.address().port,
        close: () => new Promise((done) => server.close(done)),
        // Stops at once, open connections too (the browser keeps them alive).
        stop: () => new Promise((done) => { server.close(done); sockets.forEach((s) => s.destroy()); }),
      });
    });
  });
}

// This machine's IPv4 addresses on its networks (not the loopback), as a tablet would reach it.
export function lanAddresses() {
  return Object.values(networkInterfaces()).flat()
    .filter((a) => a && a.family === 'IPv4' && !a.internal).map((a) => a.address);
}

if (process.argv[1] && resolve(process.argv[1]) === resolve(new URL(import.meta.url).pathname)) {
  const [dir, port, ...rest] = process.argv.slice(2);
  const lan = rest.length === 1 && rest[0] === '--lan';
  if (!dir || !/^\d+$/.test(port || '') || Number(port) < 1 || Number(port) > 65535 || (rest.length && !lan)) {
    console.error('usage: node web/serve.mjs SITE_DIR PORT [--lan]');
    process.exit(2);
  }
  const site = await serve(dir, Number(port), undefined, lan);
  console.log(`serving ${resolve(dir)} at ${site.url} (Ctrl-C stops)`);
  if (lan) {
    const addresses = lanAddresses();
    if (!addresses.length) console.log('no network address besides the loopback: is this machine on a network?');
    for (const a of addresses) console.log(`on the same network: http://${a}:${site.port}/`);
  }
}
