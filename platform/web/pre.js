// The page's side of the game: the data folder holds the files the menu needs,
// packed beside the game, and the pictures, fetched from the site when the game
// first reads them; the player's folder is kept in IndexedDB, each file the
// game saves written there whole before the game goes on, and all of them
// brought back before it starts.
Module.arguments = Module.arguments || [];
// The game draws into a surface of the window's size in CSS pixels, which SDL
// puts on a canvas of that size; at a device pixel ratio above 1 it would make
// the canvas larger than what is drawn, leaving the picture in one corner. The
// browser enlarges the canvas to the screen's pixels instead.
Object.defineProperty(window, 'devicePixelRatio', { get: function () { return 1; } });
Module.zamianka = (function () {
  var data = '/zamianka';
  // The game finds its player's folder, zamianka, here (as in XDG_DATA_HOME).
  var playerHome = '/gracz';
  var player = playerHome + '/zamianka';
  var pending = new Map();
  var fetched = new Set();
  var store = null;

  // One object store of whole files by their absolute path in the player's folder; every
  // write is a transaction of its own, so of two tabs the later write wins whole.
  function openStore() {
    if (!store)
      store = new Promise(function (resolve) {
        var request;
        try {
          request = indexedDB.open('zamianka', 1);
        } catch (e) {
          console.warn('zamianka: no IndexedDB, the progress lasts until the page closes');
          resolve(null);
          return;
        }
        request.onupgradeneeded = function () {
          request.result.createObjectStore('files');
        };
        request.onsuccess = function () {
          resolve(request.result);
        };
        request.onerror = function () {
          console.warn('zamianka: IndexedDB cannot be opened, the progress lasts until the page closes');
          resolve(null);
        };
      });
    return store;
  }

  function finished(transaction) {
    return new Promise(function (resolve) {
      transaction.oncomplete = function () { resolve(true); };
      transaction.onerror = transaction.onabort = function () { resolve(false); };
    });
  }

  // Only plain names below a folder: no part starts with a dot.
  function plainPath(path) {
    return /^[A-Za-z0-9_-][A-Za-z0-9_. -]*(\/[A-Za-z0-9_-][A-Za-z0-9_. -]*)*$/.test(path);
  }

  // A file at the absolute `path`, with the folders it lies in.
  function write(path, bytes) {
    FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
    FS.writeFile(path, bytes);
  }

  function exists(path) {
    return FS.analyzePath(path).exists;
  }

  function download(path) {
    var url = path.split('/').map(encodeURIComponent).join('/');
    return fetch(url).then(function (response) {
      return response.ok ? response.arrayBuffer() : null;
    }).catch(function () {
      return null;
    });
  }

  return {
    data: data,
    playerHome: playerHome,
    // The data file `name` from the site, written at `path`.
    fetchFile: async function (name, path) {
      if (!plainPath(name))
        return false;
      var coming = pending.get(name) || download(name);
      pending.delete(name);
      var bytes = await coming;
      if (!bytes)
        return false;
      write(path, new Uint8Array(bytes));
      fetched.add(name);
      return true;
    },
    fetchAhead: function (name) {
      if (plainPath(name) && !pending.has(name) && !fetched.has(name))
        pending.set(name, download(name));
    },
    // The player's file at the absolute `path`, as it is now (or its absence).
    keepFile: async function (path) {
      if (path.indexOf(player + '/') !== 0)
        return;
      var db = await openStore();
      if (!db)
        return;
      var transaction = db.transaction('files', 'readwrite');
      var files = transaction.objectStore('files');
      if (exists(path))
        files.put(FS.readFile(path), path);
      else
        files.delete(path);
      if (!(await finished(transaction)))
        console.warn('zamianka: ' + path + ' could not be kept in IndexedDB');
    },
    // The round's picture, which a parent's photo may take the place of.
    pictureInPlay: function (name) {
      this.picture = name;
      var button = document.getElementById('photo-button');
      if (button)
        button.hidden = false;
    },
    // A parent's photo (a JPEG or a PNG, of any size: the game's own loader
    // scales it and stands it upright) becomes the picture in play: it goes to
    // the player's folder under the picture's name, where every read looks
    // first, is kept, and the game starts afresh with it.
    usePhoto: async function (file) {
      if (!this.picture || !file)
        return;
      var bytes = new Uint8Array(await file.arrayBuffer());
      var jpeg = bytes[0] === 0xFF && bytes[1] === 0xD8;
      var png = bytes[0] === 0x89 && bytes[1] === 0x50 && bytes[2] === 0x4E && bytes[3] === 0x47;
      if (!jpeg && !png) {
        alert('To nie jest zdj\u0119cie JPEG ani PNG.');
        return;
      }
      var path = player + '/' + this.picture;
      write(path, bytes);
      await this.keepFile(path);
      location.reload();
    },
    // Resolves at the next input the page gets, once the browser has handed it
    // to SDL (the listeners below SDL's run first, the game after the event),
    // or after `ms` milliseconds (-1: only at input).
    waitForInput: function (ms) {
      return new Promise(function (resolve) {
        var timer = null;
        var kinds = ['mousedown', 'mouseup', 'mousemove', 'wheel', 'keydown', 'keyup', 'touchstart', 'touchmove',
                     'touchend', 'touchcancel', 'resize', 'focus', 'blur', 'visibilitychange', 'fullscreenchange'];
        function wake() {
          kinds.forEach(function (kind) { window.removeEventListener(kind, wake, true); });
          clearTimeout(timer);
          setTimeout(resolve, 0);
        }
        kinds.forEach(function (kind) { window.addEventListener(kind, wake, true); });
        if (ms >= 0)
          timer = setTimeout(wake, ms);
      });
    },
    // A failure that stopped the game, said on the page.
    showFailure: function (message) {
      var box = document.getElementById('failure');
      if (!box)
        return;
      box.textContent = 'Gra nie mo\u017ce dzia\u0142a\u0107: ' + message + '. Od\u015bwie\u017c stron\u0119, aby spr\u00f3bowa\u0107 ponownie.';
      box.hidden = false;
    },
    // Every kept file back into the player's folder, before the game starts.
    restore: async function () {
      var db = await openStore();
      if (!db)
        return;
      var transaction = db.transaction('files', 'readonly');
      var files = transaction.objectStore('files');
      var keys = files.getAllKeys();
      var values = files.getAll();
      await finished(transaction);
      for (var i = 0; i < keys.result.length; i++) {
        var path = keys.result[i];
        if (path.indexOf(player + '/') === 0 && plainPath(path.substring(player.length + 1)))
          write(path, values.result[i]);
      }
    }
  };
})();

// A finger is a mouse of its own making, as the game knows only a mouse: a
// tap is a click, a finger that moves drags with the left button, and a finger
// held still for a moment is the right button, which shows the picture whole
// while it stays down. SDL's own translation is off (SDL_TOUCH_MOUSE_EVENTS),
// as it knows no long press.
Module.zamianka.touchAsMouse = function (canvas) {
  var hold_ms = 450, slop = 10;
  var finger = null;
  // The browser's own scrolling and zooming stay off the canvas; a touch it has
  // already made uncancellable (its scrolling under way) is only passed over.
  function quiet(event) {
    if (event.cancelable)
      event.preventDefault();
  }
  function send(type, button, x, y) {
    canvas.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, view: window, clientX: x, clientY: y,
                                                button: button, buttons: type === 'mouseup' ? 0 : button === 2 ? 2 : 1 }));
  }
  function mine(event) {
    for (var i = 0; i < event.changedTouches.length; i++)
      if (finger && event.changedTouches[i].identifier === finger.id)
        return event.changedTouches[i];
    return null;
  }
  canvas.addEventListener('touchstart', function (event) {
    quiet(event);
    if (finger)
      return;
    var t = event.changedTouches[0];
    finger = { id: t.identifier, x0: t.clientX, y0: t.clientY, x: t.clientX, y: t.clientY, button: -1 };
    send('mousemove', 0, t.clientX, t.clientY);
    finger.timer = setTimeout(function () {
      if (finger && finger.button < 0) {
        finger.button = 2;
        send('mousedown', 2, finger.x, finger.y);
      }
    }, hold_ms);
  }, { passive: false });
  canvas.addEventListener('touchmove', function (event) {
    quiet(event);
    var t = mine(event);
    if (!t)
      return;
    finger.x = t.clientX;
    finger.y = t.clientY;
    if (finger.button < 0 && Math.hypot(t.clientX - finger.x0, t.clientY - finger.y0) > slop) {
      clearTimeout(finger.timer);
      finger.button = 0;
      send('mousedown', 0, finger.x0, finger.y0);
    }
    if (finger.button >= 0)
      send('mousemove', finger.button, t.clientX, t.clientY);
  }, { passive: false });
  function lift(event) {
    quiet(event);
    var t = mine(event);
    if (!t)
      return;
    clearTimeout(finger.timer);
    if (finger.button < 0) {
      finger.button = 0;
      send('mousedown', 0, finger.x0, finger.y0);
    }
    send('mouseup', finger.button, t.clientX, t.clientY);
    finger = null;
  }
  canvas.addEventListener('touchend', lift, { passive: false });
  canvas.addEventListener('touchcancel', lift, { passive: false });
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // Once the browser's own handlers have sized the canvas for full screen or
  // back, which clears it, and before the game wakes for the change (the timer
  // is set first): the game shows its whole picture again.
  window.addEventListener('fullscreenchange', function () {
    setTimeout(function () { Module._zamianka_show_again(); }, 0);
  }, true);
  ENV.SDL_TOUCH_MOUSE_EVENTS = '0';
  Module.zamianka.touchAsMouse(Module.canvas);
  ENV.ZAMIANKA_DATA = Module.zamianka.data;
  ENV.XDG_DATA_HOME = Module.zamianka.playerHome;
  FS.mkdirTree(Module.zamianka.data);
  FS.chdir(Module.zamianka.data);
  addRunDependency('zamianka-player-files');
  Module.zamianka.restore().catch(function (e) {
    console.warn('zamianka: the kept files could not be read: ' + e);
  }).then(function () {
    removeRunDependency('zamianka-player-files');
  });
});
