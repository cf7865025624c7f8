// The web robot's eyes, run inside the page: they read the game's canvas and
// compare it with pictures, as the desktop robot reads the X server's screen.
// The board and the level-1 grid as the game lays them out at 1x.
window.robotEyes = (function () {
  var board = { x: 40, y: 30, w: 720, h: 540 };
  var cols = 4, rows = 3, tile = 180;

  function canvasPixels() {
    var c = document.getElementById('canvas');
    return c.getContext('2d').getImageData(0, 0, c.width, c.height);
  }

  // A picture at `url` scaled to w x h as the game shows it: each pixel taken
  // from floor(d * size / new size), in 16-bit colour (5-6-5) widened back to 8 bits.
  async function picture(url, w, h, asShown) {
    var img = new Image();
    img.src = url;
    await img.decode();
    var c = document.createElement('canvas');
    c.width = img.naturalWidth;
    c.height = img.naturalHeight;
    var ctx = c.getContext('2d');
    ctx.drawImage(img, 0, 0);
    var whole = ctx.getImageData(0, 0, c.width, c.height);
    var d = new ImageData(w, h);
    for (var y = 0; y < h; y++)
      for (var x = 0; x < w; x++) {
        var i = (y * w + x) * 4, j = (Math.floor(y * c.height / h) * c.width + Math.floor(x * c.width / w)) * 4;
        var r = whole.data[j], g = whole.data[j + 1], b = whole.data[j + 2];
        if (asShown) {
          r = (r >> 3 << 3) | (r >> 5);
          g = (g >> 2 << 2) | (g >> 6);
          b = (b >> 3 << 3) | (b >> 5);
        }
        d.data[i] = r;
        d.data[i + 1] = g;
        d.data[i + 2] = b;
        d.data[i + 3] = 255;
      }
    return d;
  }

  // Mean absolute difference per channel of a w x h block at (ax, ay) of a and (bx, by) of b, every `step` pixels.
  function mad(a, ax, ay, b, bx, by, w, h, step) {
    var sum = 0, n = 0;
    for (var y = 0; y < h; y += step)
      for (var x = 0; x < w; x += step) {
        var i = ((ay + y) * a.width + ax + x) * 4, j = ((by + y) * b.width + bx + x) * 4;
        sum += Math.abs(a.data[i] - b.data[j]) + Math.abs(a.data[i + 1] - b.data[j + 1]) +
               Math.abs(a.data[i + 2] - b.data[j + 2]);
        n += 3;
      }
    return sum / n;
  }

  var refs = {};
  async function ref(url) {
    if (!refs[url])
      refs[url] = await picture(url, board.w, board.h, true);
    return refs[url];
  }

  return {
    size: function () {
      var c = document.getElementById('canvas');
      return [c.width, c.height];
    },
    // Whether the canvas shows anything but black.
    lit: function () {
      var c = document.getElementById('canvas');
      if (!c || !c.width)
        return false;
      var d = canvasPixels().data;
      for (var i = 0; i < d.length; i += 4 * 97)
        if (d[i] | d[i + 1] | d[i + 2]) return true;
      return false;
    },
    // A fingerprint of the whole canvas, to see it stand still.
    hash: function () {
      var c = document.getElementById('canvas');
      if (!c || !c.width)
        return 0;
      var d = canvasPixels().data, h = 0;
      for (var i = 0; i < d.length; i += 4)
        h = (h * 31 + d[i] * 65536 + d[i + 1] * 256 + d[i + 2]) | 0;
      return h;
    },
    // How many pixels differ between the canvas and the picture at `url` (the same size).
    // Pixels inside `skip` ([x, y, w, h]), if given, are left out.
    differingPixels: async function (url, skip) {
      var shown = canvasPixels();
      var want = await picture(url, shown.width, shown.height, false);
      var n = 0, first = null;
      for (var i = 0; i < shown.data.length; i += 4) {
        var x = (i / 4) % shown.width, y = Math.floor(i / 4 / shown.width);
        if (skip && x >= skip[0] && y >= skip[1] && x < skip[0] + skip[2] && y < skip[1] + skip[3])
          continue;
        if (shown.data[i] !== want.data[i] || shown.data[i + 1] !== want.data[i + 1] || shown.data[i + 2] !== want.data[i + 2]) {
          n++;
          if (!first) first = [x, y];
        }
      }
      return { n: n, first: first, size: [want.width, want.height] };
    },
    // How far the board (or with `whole` the whole canvas, as a solved picture
    // is shown) is from showing the picture at `url`: the worst band of 20 rows.
    boardDiffers: async function (url, whole) {
      var a = whole ? { x: 0, y: 0, w: 800, h: 600 } : board;
      var shown = canvasPixels(), want = whole ? await picture(url, 800, 600, true) : await ref(url), worst = 0;
      // The bands of the click wait's prompt (x 300..500, y 280..305) are read beside it.
      for (var y = 0; y < a.h; y += 20) {
        if (a.y + y + 20 > 280 && a.y + y < 305) {
          worst = Math.max(worst, mad(shown, a.x, a.y + y, want, 0, y, 300 - a.x, 20, 3),
                           mad(shown, 500, a.y + y, want, 500 - a.x, y, a.x + a.w - 500, 20, 3));
          continue;
        }
        worst = Math.max(worst, mad(shown, a.x, a.y + y, want, 0, y, a.w, 20, 3));
      }
      return worst;
    },
    // The mean difference over the whole board from the picture at `url`: a
    // pointer or a pixel's shift in the scaling weighs little here.
    boardMean: async function (url) {
      return mad(canvasPixels(), board.x, board.y, await ref(url), 0, 0, board.w, board.h, 2);
    },
    // The level-1 board read against the picture: for each cell (1..12, row by
    // row) the tile it shows, and how sure that is (the gap to the second best).
    readBoard: async function (url) {
      var shown = canvasPixels(), want = await ref(url), cells = [], margin = 1e9;
      for (var c = 0; c < cols * rows; c++) {
        var cx = board.x + (c % cols) * tile, cy = board.y + Math.floor(c / cols) * tile;
        var scores = [];
        for (var t = 0; t < cols * rows; t++)
          scores.push([mad(shown, cx + 4, cy + 4, want, (t % cols) * tile + 4, Math.floor(t / cols) * tile + 4,
                           tile - 8, tile - 8, 4), t + 1]);
        scores.sort(function (a, b) { return a[0] - b[0]; });
        cells.push(scores[0][1]);
        margin = Math.min(margin, scores[1][0] - scores[0][0]);
      }
      return { cells: cells, margin: margin };
    },
    // The board's pixels, every other one, as text the robot keeps across a
    // reload, and how far the board is from such a copy.
    keepBoard: function () {
      var d = canvasPixels(), out = [];
      for (var y = 0; y < board.h; y += 2)
        for (var x = 0; x < board.w; x += 2) {
          var i = ((board.y + y) * d.width + board.x + x) * 4;
          out.push(String.fromCharCode(d.data[i], d.data[i + 1], d.data[i + 2]));
        }
      return btoa(out.join(''));
    },
    boardSame: function (kept) {
      var d = canvasPixels(), k = atob(kept), sum = 0, n = 0;
      for (var y = 0; y < board.h; y += 2)
        for (var x = 0; x < board.w; x += 2) {
          var i = ((board.y + y) * d.width + board.x + x) * 4;
          for (var c = 0; c < 3; c++)
            sum += Math.abs(d.data[i + c] - k.charCodeAt(n++));
        }
      return sum / n;
    },
    cellCentre: function (c) {
      return [board.x + ((c - 1) % cols) * tile + tile / 2, board.y + Math.floor((c - 1) / cols) * tile + tile / 2];
    },
  };
})();
