// Serves a folder of static files (the game's site) on 127.0.0.1, for a player
// on this computer or for the tests; prints the address once it listens.
// Usage: node serve.mjs FOLDER [PORT]
import { createServer } from 'node:http';
import { createReadStream, readFileSync, statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { extname, join, normalize, resolve, sep } from 'node:path';

const root = resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 0);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.jpg': 'image/jpeg', '.svg': 'image/svg+xml', '.data': 'application/octet-stream',
  '.ogg': 'audio/ogg', '.wav': 'audio/wav',
};

const compressed = new Set(['.html', '.js', '.mjs', '.wasm', '.json', '.webmanifest', '.svg']);
const gzipCache = new Map();
function gzipped(file, info) {
  const kept = gzipCache.get(file);
  if (kept && kept.mtime === info.mtimeMs) return kept.body;
  const body = gzipSync(readFileSync(file), { level: 6 });
  gzipCache.set(file, { mtime: info.mtimeMs, body });
  return body;
}

createServer((req, res) => {
  let path;
  try {
    path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
  } catch {
    res.writeHead(400).end();
    return;
  }
  if (path.endsWith('/'))
    path += 'index.html';
  // Nothing outside the folder, whatever the request's dots and slashes say.
  const file = normalize(join(root, path));
  let info;
  if (!file.startsWith(root + sep) || !(info = statSync(file, { throwIfNoEntry: false })) || !info.isFile()) {
    res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
    return;
  }
  const type = types[extname(file)] || 'application/octet-stream';
  // Asked again every time, answered "not modified" while the file stays as it is.
  const modified = new Date(Math.floor(info.mtimeMs / 1000) * 1000);
  const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache', 'Last-Modified': modified.toUTCString() };
  const since = Date.parse(req.headers['if-modified-since'] || '');
  if (since >= modified.getTime()) {
    res.writeHead(304, headers).end();
    return;
  }
  // The game and its script go gzipped, as any web server sends them; the
  // pictures and the packed data are compressed already.
  if (/gzip/.test(req.headers['accept-encoding'] || '') && compressed.has(extname(file))) {
    const body = gzipped(file, info);
    res.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': body.length, Vary: 'Accept-Encoding' });
    res.end(req.method === 'HEAD' ? undefined : body);
    return;
  }
  res.writeHead(200, { ...headers, 'Content-Length': info.size });
  if (req.method === 'HEAD')
    res.end();
  else
    createReadStream(file).pipe(res);
}).listen(port, '127.0.0.1', function () {
  console.log(`http://127.0.0.1:${this.address().port}/`);
});
