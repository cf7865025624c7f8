// The web robot: plays the game's site in headless Chromium through the
// DevTools protocol, with touches as a tablet sends them and its eyes on the
// canvas. It checks that the first menu frame is the desktop build's at 1x,
// that a tap chooses level 1 and the intro rolls the picture in, that touch
// drags solve it, that the progress and a board left in the middle of a round
// outlive a reload and a restart of the browser, that the menu fetches the
// next round's picture, and that the console stays free of errors.
// Usage: node web_e2e.mjs SITE_URL DESKTOP_MENU_PNG ARTIFACTS_DIR SITE_DIR
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { launch } from './cdp.mjs';

const [url, menuPng, artifacts, site] = process.argv.slice(2);
mkdirSync(artifacts, { recursive: true });
const eyes = readFileSync(new URL('./page_eyes.js', import.meta.url), 'utf8');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The robot's hands and eyes are on one page at a time (`page`): the first
// one, or the second tab of the game, brought to the front as a player would.
let first = await launch();
let page = first;
async function turnTo(p) {
  page = p;
  await p.activate();
}
const errors = [];
// Every page's console, the second tab's too.
function watchConsole(p) {
  p.on('Runtime.exceptionThrown', (e) => errors.push(`exception: ${e.exceptionDetails.exception?.description || e.exceptionDetails.text} at ${(e.exceptionDetails.stackTrace?.callFrames || []).slice(0, 6).map((f) => `${f.functionName}:${f.lineNumber}`).join(' < ')}`));
  p.on('Runtime.consoleAPICalled', (e) => {
    const text = e.args.map((a) => a.value ?? a.description).join(' ');
    // The game's error output comes as warnings: none is expected either.
    if (e.type === 'error' || e.type === 'assert' || e.type === 'warning') errors.push(`console.${e.type}: ${text}`);
    else console.log(`page: ${text}`);
  });
  p.on('Log.entryAdded', (e) => { if (e.entry.level === 'error') errors.push(`log: ${e.entry.text} ${e.entry.url || ''}`); });
}
watchConsole(first);

async function shot(name) {
  const s = await page.send('Page.captureScreenshot', { format: 'png' });
  writeFileSync(join(artifacts, name), Buffer.from(s.data, 'base64'));
}
async function fail(message) {
  console.error(`web robot: ${message}`);
  await Promise.race([shot('failure.png').catch(() => {}), sleep(5000)]);
  if (errors.length) console.error(`console:\n  ${errors.join('\n  ')}`);
  await first.close();
  process.exit(1);
}
async function js(expression) {
  const r = await page.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
  if (r.exceptionDetails) await fail(`the robot's own script failed: ${r.exceptionDetails.exception?.description}`);
  return r.result.value;
}
// A reload, waited for until the new page has loaded: until then the old page,
// still busy with what it was showing, may answer the robot's eyes.
let loads = 0;
first.on('Page.loadEventFired', () => loads++);
async function reload() {
  const before = loads;
  await page.send('Page.reload');
  const deadline = Date.now() + 30000;
  while (loads === before) {
    if (Date.now() > deadline) await fail('the page did not load again');
    await sleep(50);
  }
}
// Polls `test` (an expression) until it gives a truthy value or `ms` pass.
async function until(expression, ms, what) {
  const deadline = Date.now() + ms;
  for (;;) {
    const v = await js(expression);
    if (v) return v;
    if (Date.now() > deadline) await fail(`timed out waiting for ${what}`);
    await sleep(50);
  }
}

// A finger on the glass: down, moved in steps, lifted, with pauses that let the
// game's frames see each state, as the desktop robot's mouse does.
async function touch(type, x, y) {
  await page.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
}
async function tap(x, y) {
  await touch('touchStart', x, y);
  await sleep(150);
  await touch('touchEnd');
  await sleep(100);
}
async function drag(fx, fy, tx, ty) {
  await touch('touchStart', fx, fy);
  await sleep(120);
  for (let step = 1; step <= 3; step++) {
    await touch('touchMove', fx + ((tx - fx) * step) / 3, fy + ((ty - fy) * step) / 3);
    await sleep(60);
  }
  await touch('touchEnd');
  await sleep(120);
}

// The menu: the canvas lit and standing still for a moment.
async function waitMenu() {
  const deadline = Date.now() + 30000;
  let last = 0;
  for (;;) {
    await until('window.robotEyes && robotEyes.lit()', 30000, 'the menu');
    await sleep(150);
    const h = await js('window.robotEyes ? robotEyes.hash() : 0');
    if (h !== 0 && h === last) return;
    last = h;
    if (Date.now() > deadline) await fail('the menu did not come to rest');
  }
}
// What IndexedDB keeps of a player's file (its text, or null): the file in the
// page's memory is written a moment before its transaction completes, and only
// what IndexedDB holds outlives a reload.
const storedFile = (path) => `new Promise((resolve) => {
  const open = indexedDB.open('zamianka', 1);
  open.onerror = () => resolve(null);
  open.onsuccess = () => {
    const db = open.result;
    try {
      const get = db.transaction('files', 'readonly').objectStore('files').get(${JSON.stringify(path)});
      get.onsuccess = () => { db.close(); resolve(get.result ? new TextDecoder().decode(get.result) : null); };
      get.onerror = () => { db.close(); resolve(null); };
    } catch (e) { db.close(); resolve(null); }
  };
})`;
// The text of a file in the page's memory, null when there is none.
const playerFileText = (name) => `(function () { try { return FS.readFile(${JSON.stringify(name)}, { encoding: 'utf8' }); } catch (e) { return null; } })()`;
const playerFile = (name) => js(playerFileText(name));

// From the menu to a shuffled board of picture n at level 1.
async function startLevel1(n) {
  await tap(390, 433);
  const picture = `bajki/b${n}.jpg`;
  await until(`robotEyes.boardDiffers(${JSON.stringify(picture)}).then((d) => d < 14)`, 30000, `the intro to roll in ${picture}`);
  // Beside the board, where a tap does nothing in play (the corner above holds
  // the full-screen button). On a busy machine the game may not have come to
  // its wait for the tap yet: until the board is dealt, the tap is given again.
  for (let attempt = 1; attempt <= 3; attempt++) {
    await tap(785, 300);
    for (const deadline = Date.now() + 5000; Date.now() < deadline; await sleep(200))
      if (await js(`robotEyes.boardDiffers(${JSON.stringify(picture)}).then((d) => d > 14)`)) return picture;
  }
  await fail(`three taps beside ${picture} did not start its round`);
}
async function readBoard(picture) {
  const deadline = Date.now() + 20000;
  for (;;) {
    await sleep(200);
    const b = await js(`robotEyes.readBoard(${JSON.stringify(picture)})`);
    if (b.margin > 10 && new Set(b.cells).size === 12 && b.cells.some((t, i) => t !== i + 1)) return b.cells;
    if (Date.now() > deadline) await fail(`the board of ${picture} could not be read: ${JSON.stringify(b)}`);
  }
}
async function centre(c) {
  return js(`robotEyes.cellCentre(${c})`);
}
// One drag for each tile out of place: the tile that belongs in cell c is brought there.
async function solve(picture) {
  for (let attempt = 0; attempt < 3; attempt++) {
    const cells = await readBoard(picture);
    for (let c = 1; c <= 12; c++) {
      if (cells[c - 1] === c) continue;
      const from = cells.indexOf(c) + 1;
      const [fx, fy] = await centre(from);
      const [tx, ty] = await centre(c);
      await drag(fx, fy, tx, ty);
      [cells[c - 1], cells[from - 1]] = [cells[from - 1], cells[c - 1]];
      if (attempt === 0 && c === 6) await shot('play.png');
    }
    // Solved, the picture is shown whole on the whole canvas.
    const deadline = Date.now() + 5000;
    while (Date.now() < deadline) {
      if ((await js(`robotEyes.boardDiffers(${JSON.stringify(picture)}, true)`)) < 14) return;
      await sleep(100);
    }
  }
  await fail(`touch drags did not solve ${picture}`);
}

// A page as a tablet shows the game, with the robot's eyes in it.
async function prepare(p) {
  await p.send('Runtime.enable');
  await p.send('Log.enable');
  await p.send('Page.enable');
  await p.send('Emulation.setDeviceMetricsOverride', { width: 800, height: 600, deviceScaleFactor: 1, mobile: false });
  await p.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 2 });
  await p.send('Page.addScriptToEvaluateOnNewDocument', { source: eyes });
  await p.send('Page.navigate', { url });
}
await prepare(first);

// 1. The first menu frame, pixel for pixel the desktop build's at 1x.
await waitMenu();
const size = await js('robotEyes.size()');
if (size[0] !== 800 || size[1] !== 600) await fail(`the canvas is ${size}, not 800 x 600`);
await shot('menu.png');
const desktop = `data:image/png;base64,${readFileSync(menuPng).toString('base64')}`;
// The desktop robot's pointer rested on the entry for the youngest, which lights
// it: first everything else, then, with the mouse there too, the whole frame.
const youngest = [240, 418, 302, 33];
let differing = await js(`robotEyes.differingPixels(${JSON.stringify(desktop)}, ${JSON.stringify(youngest)})`);
if (differing.n !== 0) await fail(`the first menu frame differs from the desktop build's in ${differing.n} pixels, the first at ${differing.first}`);
await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: 390, y: 433 });
const deadline = Date.now() + 5000;
while ((differing = await js(`robotEyes.differingPixels(${JSON.stringify(desktop)})`)).n !== 0 && Date.now() < deadline)
  await sleep(100);
if (differing.n !== 0) await fail(`the lit menu differs from the desktop build's in ${differing.n} pixels, the first at ${differing.first}`);
await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: 795, y: 595 });
console.log('web robot: the menu is the desktop build\'s');

// 2. A tap chooses level 1, the intro rolls picture 1 in, touch drags solve it.
let picture = await startLevel1(1);
await solve(picture);
await until(`(function () { try { return FS.readFile('/gracz/zamianka/gracz1/data.txt', { encoding: 'utf8' }) === '2\\n0\\n0\\n0\\n0\\n'; } catch (e) { return false; } })()`,
  10000, 'data.txt to hold the progress 2');
await until(`${storedFile('/gracz/zamianka/gracz1/data.txt')}.then((t) => t === '2\\n0\\n0\\n0\\n0\\n')`, 10000,
  'IndexedDB to keep the progress 2');
console.log('web robot: picture 1 solved by touch');

// 3. After a reload the progress is 2: level 1 goes on with picture 2.
await reload();
await waitMenu();
const progress = await playerFile('/gracz/zamianka/gracz1/data.txt');
if (progress !== '2\n0\n0\n0\n0\n') await fail(`after a reload data.txt holds ${JSON.stringify(progress)}`);
// Picture 2 is fetched while the menu shows, before the level is chosen, so
// that the round finds it there.
await until(`performance.getEntriesByType('resource').some((e) => /\\/bajki\\/b2\\.jpg$/.test(e.name))`, 10000,
  'picture 2 to be fetched while the menu shows');
picture = await startLevel1(2);

// A finger held still on the board shows the picture whole while it stays.
const cells = await readBoard(picture);
await touch('touchStart', 400, 300);
const apart = await js(`robotEyes.boardMean(${JSON.stringify(picture)})`);
await until(`robotEyes.boardMean(${JSON.stringify(picture)}).then((d) => d < 6)`, 5000, `the picture whole under a long press (the shuffled board differs by ${apart.toFixed(1)})`);
await touch('touchEnd');
await until(`robotEyes.boardMean(${JSON.stringify(picture)}).then((d) => d > 12)`, 5000, 'the board again after the long press');
console.log(`web robot: a long press shows the picture whole (the shuffled board differed from it by ${apart.toFixed(1)})`);

// F11 in play takes the game to full screen through the browser's own, and
// back again; the board stays as it was.
async function pressKey(key, code, keyCode) {
  await page.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', key, code, windowsVirtualKeyCode: keyCode });
  await sleep(100);
  await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code, windowsVirtualKeyCode: keyCode });
}
const beforeF11 = await js('robotEyes.keepBoard()');
await pressKey('F11', 'F11', 122);
await until(`document.fullscreenElement && document.fullscreenElement.id === 'canvas'`, 5000, 'F11 to show the game in full screen');
await until(`robotEyes.boardSame(${JSON.stringify(beforeF11)}) < 3`, 5000, 'the board in full screen');
await pressKey('F11', 'F11', 122);
await until('!document.fullscreenElement', 5000, 'F11 again to leave full screen');
await until(`robotEyes.boardSame(${JSON.stringify(beforeF11)}) < 3`, 5000, 'the board after full screen');
console.log('web robot: F11 goes to full screen and back');

// 4. A board left in the middle of a round comes back after a reload.
const wrong = cells.findIndex((t, i) => t !== i + 1) + 1;
const [fx, fy] = await centre(cells.indexOf(wrong) + 1);
const [tx, ty] = await centre(wrong);
await drag(fx, fy, tx, ty);
await sleep(500);
const kept = await js('robotEyes.keepBoard()');
await until(`(function () { try { return /moves 1/.test(FS.readFile('/gracz/zamianka/gracz1/board.txt', { encoding: 'utf8' })); } catch (e) { return false; } })()`,
  5000, 'board.txt after the move');
await until(`${storedFile('/gracz/zamianka/gracz1/board.txt')}.then((t) => /moves 1/.test(t || ''))`, 10000,
  'IndexedDB to keep the board after the move');
await reload();
await waitMenu();
await startLevel1(2);
await until(`robotEyes.boardSame(${JSON.stringify(kept)}) < 3`, 30000, 'the board left before the reload');
await shot('resumed.png');
console.log('web robot: the board left mid-round came back after a reload');

// 5. Two tabs of the game at once: each save is kept whole, and the later one
// wins. The second tab finds the kept board; the first moves, then the second,
// from the board as it found it, and is closed the moment its save is in its
// memory. What IndexedDB holds is the second's file, byte for byte, and the
// first tab, loaded again, plays on from it.
const boardFile = '/gracz/zamianka/gracz1/board.txt';
const second = await first.openPage();
watchConsole(second);
await turnTo(second);
await prepare(second);
await waitMenu();
await startLevel1(2);
await until(`robotEyes.boardSame(${JSON.stringify(kept)}) < 3`, 30000, 'the second tab to find the kept board');
const found = await readBoard(picture);
await turnTo(first);
const misplaced = found.findIndex((t, i) => t !== i + 1) + 1;
const itsTile = found.indexOf(misplaced) + 1;
await drag(...(await centre(itsTile)), ...(await centre(misplaced)));
const firstText = await until(`(function () { var t = ${playerFileText(boardFile)}; return /moves 2/.test(t || '') && t; })()`, 5000,
  'the first tab to save its move');
await until(`${storedFile(boardFile)}.then((t) => t === ${JSON.stringify(firstText)})`, 10000, "IndexedDB to keep the first tab's board");
await turnTo(second);
// Two other cells swapped, leaving the picture unsolved.
const others = found.map((t, i) => i + 1).filter((c) => c !== misplaced && c !== itsTile);
let later = null, pair = null;
for (const a of others)
  for (const b of others) {
    const after = [...found];
    [after[a - 1], after[b - 1]] = [after[b - 1], after[a - 1]];
    if (!pair && a < b && after.some((t, i) => t !== i + 1)) [pair, later] = [[a, b], after];
  }
await drag(...(await centre(pair[0])), ...(await centre(pair[1])));
const secondText = await until(`(function () { var t = ${playerFileText(boardFile)}; return /moves 2/.test(t || '') && t; })()`, 5000,
  'the second tab to save its move');
await second.close();
await turnTo(first);
if (secondText === firstText) await fail('the two tabs saved the same board');
await until(`${storedFile(boardFile)}.then((t) => t === ${JSON.stringify(secondText)})`, 10000,
  "IndexedDB to hold the later board, of the tab closed as it saved, whole");
await reload();
await waitMenu();
await startLevel1(2);
let resumed = null;
for (const deadline = Date.now() + 10000; Date.now() < deadline && JSON.stringify(resumed) !== JSON.stringify(later);)
  resumed = await readBoard(picture);
if (JSON.stringify(resumed) !== JSON.stringify(later))
  await fail(`after a reload the first tab plays ${JSON.stringify(resumed)}, not the later board ${JSON.stringify(later)}`);
console.log('web robot: of two tabs the later save wins whole');

// 6. The page never ends: Esc in play, and then Esc in the menu, where the
// desktop game would end, show the menu again afresh (a new page), the board kept.
async function escapeToMenu(where) {
  // The game loads the page again itself: its load event is waited for too, so
  // that it does not come late and pass for the robot's own next reload.
  const before = loads;
  await js('window.robotBefore = true');
  await pressKey('Escape', 'Escape', 27);
  await until('window.robotBefore === undefined', 10000, `the game to start afresh after Esc ${where}`);
  const deadline = Date.now() + 30000;
  while (loads === before) {
    if (Date.now() > deadline) await fail(`the page did not load again after Esc ${where}`);
    await sleep(50);
  }
  await waitMenu();
}
await escapeToMenu('in play');
if (!/moves 2/.test(await playerFile('/gracz/zamianka/gracz1/board.txt'))) await fail('Esc in play did not keep the board');
await escapeToMenu('in the menu');
console.log('web robot: Esc in play and in the menu show the menu afresh');

// 7. Once loaded it plays offline: the service worker answers for the site,
// the picture of the next round included.
await until(`navigator.serviceWorker.getRegistration().then((r) => !!(r && r.active))`, 20000, 'the service worker');
await until(`caches.open('zamianka').then((c) => c.keys()).then((k) => k.length >= 8)`, 20000, 'the service worker to keep the site');
await page.send('Network.enable');
await page.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
await reload();
await waitMenu();
await startLevel1(2);
await page.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
console.log('web robot: the page plays offline');

// 8. "Twoje zdjęcie": a photo chosen for the picture in play (picture 2) takes
// its place: the next round of it rolls the photo in.
const { root } = await page.send('DOM.getDocument');
const { nodeId } = await page.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#photo' });
await js('window.robotBefore = true');
await page.send('DOM.setFileInputFiles', { nodeId, files: [join(site, 'bajki', 'b5.jpg')] });
await until('window.robotBefore === undefined', 10000, 'the game to start afresh with the photo');
await waitMenu();
await tap(390, 433);
await until(`robotEyes.boardDiffers('bajki/b5.jpg').then((d) => d < 14)`, 30000, 'the intro to roll the photo in');
console.log('web robot: a photo of the player\'s own took the place of picture 2');

// 9. A browser restart loses nothing: the browser is quit and started again
// on the same profile, and the progress, the board and the photo are all there.
const fileBytes = (path) => js(`(function () { try { return Array.from(FS.readFile(${JSON.stringify(path)})).join(','); } catch (e) { return null; } })()`);
const before = {};
for (const name of ['/gracz/zamianka/gracz1/data.txt', boardFile, '/gracz/zamianka/bajki/b2.jpg'])
  before[name] = await fileBytes(name);
if (Object.values(before).some((v) => v === null)) await fail(`before the restart a player's file is missing: ${JSON.stringify(Object.keys(before).filter((k) => before[k] === null))}`);
await first.close({ keep: true });
first = await launch({ profile: first.profile });
page = first;
watchConsole(first);
first.on('Page.loadEventFired', () => loads++);
await prepare(first);
await waitMenu();
for (const name of Object.keys(before)) {
  const after = await fileBytes(name);
  if (after !== before[name]) await fail(`after the browser's restart ${name} is ${after === null ? 'gone' : 'not as it was'}`);
}
console.log('web robot: a browser restart kept the progress, the board and the photo');

// 10. The console.
if (errors.length) await fail('the console shows errors');
await first.close();
console.log('web robot: passed');
