// The browser build's figures, side by side in one run: the sizes of what the
// page downloads (raw and gzipped), the time from the first byte to the menu
// unthrottled and throttled to 20 Mbit/s with 40 ms of latency, the time to
// fetch a picture, the main thread's busy share in the menu, in play and in
// the intro's roll, the time a save waits for IndexedDB, and the tab's memory.
// Figures only, never a pass or a fail.
// Usage: node bench/web_figures.mjs SITE_DIR   (after tools/setup.sh web)
import { spawn } from 'node:child_process';
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch } from '../tests/web/cdp.mjs';

const site = process.argv[2];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const kB = (n) => `${(n / 1000).toFixed(0)} kB`;

console.log('size (raw / gzipped):');
for (const f of ['zamianka.wasm', 'zamianka.js', 'zamianka.data', 'index.html']) {
  const bytes = readFileSync(join(site, f));
  console.log(`  ${f.padEnd(14)} ${kB(bytes.length).padStart(8)} / ${kB(gzipSync(bytes, { level: 9 }).length)}`);
}
const pictures = readdirSync(join(site, 'bajki')).map((f) => statSync(join(site, 'bajki', f)).size);
console.log(`  pictures: ${pictures.length} in bajki/, ${kB(pictures.reduce((a, b) => a + b) / pictures.length)} each on average`);
{
  const wasm = gzipSync(readFileSync(join(site, 'zamianka.wasm')), { level: 9 }).length;
  const js = gzipSync(readFileSync(join(site, 'zamianka.js')), { level: 9 }).length;
  console.log(`  wasm + JS gzipped: ${kB(wasm + js)}`);
}

const server = spawn('node', [new URL('../tools/web/serve.mjs', import.meta.url).pathname, site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
process.on('exit', () => server.kill());
const url = await new Promise((r) => server.stdout.once('data', (d) => r(String(d).trim())));

async function session(throttled) {
  const page = await launch();
  await page.send('Page.enable');
  await page.send('Runtime.enable');
  await page.send('Network.enable');
  await page.send('Performance.enable');
  await page.send('Network.setCacheDisabled', { cacheDisabled: true });
  // The service worker's own fetches would escape the throttling.
  await page.send('Network.setBypassServiceWorker', { bypass: true });
  await page.send('Emulation.setDeviceMetricsOverride', { width: 800, height: 600, deviceScaleFactor: 1, mobile: false });
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 2 });
  if (throttled)
    await page.send('Network.emulateNetworkConditions', { offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8 });
  const js = async (expression) => (await page.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true })).result.value;
  await page.send('Page.navigate', { url });
  // From the page's first byte (responseStart) to the first lit frame of the canvas.
  for (;;) {
    const lit = await js(`(function () { var c = document.getElementById('canvas'); if (!c || !c.width) return false;
      var d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data; for (var i = 0; i < d.length; i += 388) if (d[i] | d[i + 1] | d[i + 2]) return true; return false; })()`);
    if (lit) break;
    await sleep(20);
  }
  const [menu, shownAt] = await js(`[performance.now() - performance.getEntriesByType('navigation')[0].responseStart, performance.now()]`);
  return { page, js, menu, shownAt };
}

async function busy(page, ms) {
  const metric = async () => Object.fromEntries((await page.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const a = await metric();
  await sleep(ms);
  const b = await metric();
  return `${(((b.TaskDuration - a.TaskDuration) * 1000) / ms * 100).toFixed(1)} %`;
}
async function tap(page, x, y) {
  await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await sleep(150);
  await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

const fast = await session(false);
console.log(`time to the menu, unthrottled: ${fast.menu.toFixed(0)} ms`);
await sleep(1000);
console.log(`main thread busy, menu (5 s): ${await busy(fast.page, 5000)}`);
await tap(fast.page, 390, 433);
console.log(`main thread busy, the intro's roll (2 s): ${await busy(fast.page, 2000)}`);
await sleep(4000);
await tap(fast.page, 785, 300);
await sleep(2000);
console.log(`main thread busy, play, idle board (5 s): ${await busy(fast.page, 5000)}`);
// A save is in the page's memory before IndexedDB has it: the window in which
// a tab closed loses it is each keepFile's time, from its start to the commit.
await fast.js(`(function () { var z = Module.zamianka, keep = z.keepFile; window.keepTimes = [];
  z.keepFile = async function (path) { var t = performance.now(); await keep.call(z, path); keepTimes.push(performance.now() - t); }; })()`);
for (let move = 0; move < 8; move++) {
  const [fx, fy, tx, ty] = move % 2 ? [310, 120, 130, 120] : [130, 120, 310, 120];
  await fast.page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: fx, y: fy }] });
  await sleep(120);
  for (let step = 1; step <= 3; step++) {
    await fast.page.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: fx + ((tx - fx) * step) / 3, y: fy }] });
    await sleep(60);
  }
  await fast.page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await sleep(400);
}
const keeps = (await fast.js('keepTimes')).sort((a, b) => a - b);
if (keeps.length)
  console.log(`a save's IndexedDB commit after the file is written (${keeps.length} moves): median ${keeps[keeps.length >> 1].toFixed(1)} ms, ` +
              `longest ${keeps[keeps.length - 1].toFixed(1)} ms`);
const heap = await fast.js('({ wasm: HEAP8.length, js: performance.memory ? performance.memory.usedJSHeapSize : 0 })');
// The tab is the renderer process of this browser's profile.
function rendererRss(profile) {
  let rss = 0;
  for (const pid of readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      const cmd = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      if (cmd.includes('--type=renderer') && cmd.includes(profile))
        rss += Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))[1]) * 1024;
    } catch {}
  }
  return rss;
}
const inPlay = rendererRss(fast.page.profile);
await fast.page.close();
const blank = await launch();
await sleep(1500);
console.log(`memory: the tab's renderer ${kB(inPlay)} resident in play (a blank page's: ${kB(rendererRss(blank.profile))}); ` +
            `wasm heap ${kB(heap.wasm)}, JS heap ${kB(heap.js)}`);
await blank.close();

const slow = await session(true);
console.log(`time to the menu, 20 Mbit/s and 40 ms: ${slow.menu.toFixed(0)} ms`);
// The first round's picture: fetched while the menu shows, or once the round is chosen.
const fetchOf = (name) => slow.js(`(function () { var e = performance.getEntriesByType('resource').filter((r) => /bajki\\/${name}/.test(r.name))[0];
  return e ? [e.duration, e.transferSize || e.encodedBodySize, e.startTime, e.responseEnd] : null; })()`);
let picture = null;
for (let waited = 0; !picture && waited < 5000; waited += 100) {
  await sleep(100);
  picture = await fetchOf('b1\\.jpg');
}
if (picture) {
  console.log(`picture 1, fetched while the menu shows, throttled: ${picture[0].toFixed(0)} ms (${kB(picture[1])}), ` +
              `started ${(picture[2] - slow.shownAt).toFixed(0)} ms after the menu showed, ready ${(picture[3] - slow.shownAt).toFixed(0)} ms after`);
  await tap(slow.page, 390, 433);
} else {
  console.log('picture 1: not fetched while the menu shows (5 s)');
  const tapped = await slow.js('performance.now()');
  await tap(slow.page, 390, 433);
  await sleep(8000);
  picture = await fetchOf('b1\\.jpg');
  if (picture) console.log(`picture 1, fetched once its level was chosen, throttled: ${picture[0].toFixed(0)} ms (${kB(picture[1])}), ` +
                           `ready ${(picture[3] - tapped).toFixed(0)} ms after the tap`);
}
await slow.page.close();
server.kill();
