// A small client of Chromium's DevTools protocol over a WebSocket of node's
// own http module (no package): headless Chromium started on a private
// profile, its pages (tabs), commands awaited by id, events by name.
import { spawn } from 'node:child_process';
import { request } from 'node:http';
import { randomBytes } from 'node:crypto';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// A WebSocket client: text frames only, as the protocol sends nothing else.
function connect(url) {
  return new Promise((resolve, reject) => {
    const u = new URL(url);
    const req = request({
      host: u.hostname, port: u.port, path: u.pathname,
      headers: { Connection: 'Upgrade', Upgrade: 'websocket', 'Sec-WebSocket-Version': '13',
                 'Sec-WebSocket-Key': randomBytes(16).toString('base64') },
    });
    req.on('error', reject);
    req.on('response', (res) => reject(new Error(`no WebSocket at ${url}: ${res.statusCode}`)));
    req.on('upgrade', (res, socket, head) => {
      const listeners = { message: [], close: [] };
      let buffer = head;
      let parts = [];
      socket.setNoDelay(true);
      socket.on('data', (chunk) => {
        buffer = Buffer.concat([buffer, chunk]);
        for (;;) {
          if (buffer.length < 2) return;
          let length = buffer[1] & 127, at = 2;
          if (length === 126) {
            if (buffer.length < 4) return;
            length = buffer.readUInt16BE(2); at = 4;
          } else if (length === 127) {
            if (buffer.length < 10) return;
            length = Number(buffer.readBigUInt64BE(2)); at = 10;
          }
          if (buffer.length < at + length) return;
          const fin = buffer[0] & 128, opcode = buffer[0] & 15;
          const payload = buffer.subarray(at, at + length);
          buffer = buffer.subarray(at + length);
          if (opcode === 8) { socket.end(); continue; }
          if (opcode === 9) { send(payload, 10); continue; }
          if (opcode === 1 || opcode === 0) {
            parts.push(payload);
            if (fin) {
              const text = Buffer.concat(parts).toString('utf8');
              parts = [];
              for (const f of listeners.message) f(text);
            }
          }
        }
      });
      socket.on('close', () => { for (const f of listeners.close) f(); });
      function send(data, opcode = 1) {
        const body = Buffer.isBuffer(data) ? data : Buffer.from(data, 'utf8');
        const mask = randomBytes(4);
        let header;
        if (body.length < 126) {
          header = Buffer.from([128 | opcode, 128 | body.length]);
        } else if (body.length < 65536) {
          header = Buffer.alloc(4); header[0] = 128 | opcode; header[1] = 128 | 126; header.writeUInt16BE(body.length, 2);
        } else {
          header = Buffer.alloc(10); header[0] = 128 | opcode; header[1] = 128 | 127; header.writeBigUInt64BE(BigInt(body.length), 2);
        }
        const masked = Buffer.alloc(body.length);
        for (let i = 0; i < body.length; i++) masked[i] = body[i] ^ mask[i & 3];
        socket.write(Buffer.concat([header, mask, masked]));
      }
      resolve({ send, on: (name, f) => listeners[name].push(f), close: () => socket.end() });
    });
    req.end();
  });
}

function getText(port, path, method = 'GET') {
  return new Promise((resolve, reject) => {
    request({ host: '127.0.0.1', port, path, method }, (res) => {
      let text = '';
      res.on('data', (c) => (text += c));
      res.on('end', () => resolve(text));
    }).on('error', reject).end();
  });
}
const getJson = async (port, path, method) => JSON.parse(await getText(port, path, method));

// One page's session: commands awaited by id, events by name.
function session(ws) {
  let next = 1;
  const waiting = new Map();
  const handlers = new Map();
  ws.on('message', (text) => {
    const m = JSON.parse(text);
    if (m.id && waiting.has(m.id)) {
      const { resolve, reject, method } = waiting.get(m.id);
      waiting.delete(m.id);
      if (m.error) reject(new Error(`${method}: ${m.error.message}`));
      else resolve(m.result);
    } else if (m.method) {
      for (const f of handlers.get(m.method) || []) f(m.params);
    }
  });
  return {
    send(method, params = {}) {
      const id = next++;
      ws.send(JSON.stringify({ id, method, params }));
      return new Promise((resolve, reject) => waiting.set(id, { resolve, reject, method }));
    },
    on(event, f) {
      if (!handlers.has(event)) handlers.set(event, []);
      handlers.get(event).push(f);
    },
  };
}

// Starts headless Chromium with a window of width x height CSS pixels and
// returns its first page: { send(method, params), on(event, f), openPage(), close({ keep }) }.
// A `profile` left by an earlier browser (closed with keep) is started again,
// as a browser restarted on the same computer.
export async function launch({ width = 800, height = 600, args = [], profile = mkdtempSync(join(tmpdir(), 'zamianka-chromium-')) } = {}) {
  const browser = spawn('chromium', [
    '--headless=new', '--no-sandbox', '--remote-debugging-port=0', `--user-data-dir=${profile}`,
    `--window-size=${width},${height}`, '--no-first-run', '--no-default-browser-check',
    '--disable-gpu', '--autoplay-policy=no-user-gesture-required', '--mute-audio',
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding', ...args, 'about:blank',
  ], { stdio: ['ignore', 'ignore', 'pipe'] });
  // The browser goes with the robot, however the robot ends.
  process.on('exit', () => browser.kill('SIGKILL'));
  for (const signal of ['SIGTERM', 'SIGINT', 'SIGHUP'])
    process.once(signal, () => process.exit(128 + 15));
  let log = '';
  const port = await new Promise((resolve, reject) => {
    browser.stderr.on('data', (c) => {
      log += c;
      const m = /DevTools listening on ws:\/\/[^:]+:(\d+)\//.exec(log);
      if (m) resolve(Number(m[1]));
    });
    browser.on('exit', (code) => reject(new Error(`chromium ended (${code}) before it listened:\n${log}`)));
  });
  const pages = await getJson(port, '/json/list');
  const page = pages.find((p) => p.type === 'page');
  const ws = await connect(page.webSocketDebuggerUrl);
  const client = {
    pid: browser.pid,
    profile,
    ...session(ws),
    // Brings the page to the front, as a click on its tab does: only the
    // front one is drawn.
    activate: () => getText(port, `/json/activate/${page.id}`),
    // Another page (a tab) of the same browser and profile, blank: { send, on, activate(), close() }.
    async openPage() {
      const target = await getJson(port, '/json/new?about:blank', 'PUT');
      const other = await connect(target.webSocketDebuggerUrl);
      return {
        ...session(other),
        activate: () => getText(port, `/json/activate/${target.id}`),
        async close() {
          other.close();
          await getText(port, `/json/close/${target.id}`);
        },
      };
    },
    // Ends the browser as a player quits it; with keep, its profile stays for the next launch.
    async close({ keep = false } = {}) {
      ws.close();
      browser.kill('SIGTERM');
      await new Promise((r) => (browser.exitCode !== null ? r() : browser.on('exit', r)));
      if (keep)
        return;
      // Its helper processes may still be writing to the profile for a moment;
      // a profile that will not go is left in the temporary folder.
      for (let attempt = 0; ; attempt++) {
        try {
          rmSync(profile, { recursive: true, force: true });
          break;
        } catch (e) {
          if (attempt === 50) break;
          await new Promise((r) => setTimeout(r, 100));
        }
      }
    },
  };
  return client;
}
