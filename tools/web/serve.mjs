// Serves a folder of static files (the game's site) on 127.0.0.1, for a player
// on this computer or for the tests; prints the address once it listens.
// Usage: node serve.mjs FOLDER [PORT]
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, normalize, resolve, sep } from 'node:path';

const root = resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || 0);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.jpg': 'image/jpeg', '.svg': 'image/svg+xml', '.data': 'application/octet-stream',
  '.ogg': 'audio/ogg', '.wav': 'audio/wav',
};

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
  res.writeHead(200, {
    'Content-Type': types[extname(file)] || 'application/octet-stream',
    'Content-Length': info.size,
    'Cache-Control': 'no-cache',
  });
  if (req.method === 'HEAD')
    res.end();
  else
    createReadStream(file).pipe(res);
}).listen(port, '127.0.0.1', function () {
  console.log(`http://127.0.0.1:${this.address().port}/`);
});
