// Loads the game behind a progress bar fed by the real downloads: the game's script, its
// WebAssembly (compiled while it streams in) and the asset pack, counted in bytes against the
// sizes the build wrote into the page; then the preparation (instantiating, starting, the first
// frame). A failed download shows a message and a button that tries the failed files again;
// a game that fails once started offers a reload. While the files download, the game's WebGL
// context, its sound's AudioContext and the database of its data folder are opened, which its
// start would otherwise wait for.
// The pack comes in two: index.data holds the title's files; rooms.data (with rooms.js,
// emscripten's loader that puts its files beside them) the rest, downloaded after the first
// frame, so nothing of it slows the title, with a thin bar of its own. The game's menu waits for
// them; if they fail, the title stays playable and a picture button over it tries again. A stepped page (tests) has every file before the game starts, so its frames are the
// same however fast the files come.
var tidyLoader = (function () {
  var box = document.getElementById('loading');
  var restBox = document.getElementById('more-failed');
  var fill = box.querySelector('.fill');
  var sizes = (window.tidyBuild && tidyBuild.sizes) || {};
  var more = document.getElementById('more-files').querySelector('.fill');
  var stepped = new URLSearchParams(location.search).has('stepped');
  var restFiles = ['rooms.js', 'rooms.data'];
  var files = ['index.js', 'index.wasm', 'index.data'].concat(stepped ? restFiles : []);
  var restStarted = false;  // the thin bar shows the rest's download, behind the title
  var downloadShare = 0.9;  // of the bar; the preparation is the rest
  var preparation = { compiled: 0.3, instantiated: 0.7, firstFrame: 1 };
  var received = {}, expected = {};
  var retries = [];
  // times: when each file arrived and each step of the preparation was done (performance.now()).
  // restIn: the rest of the files are in the game's file system.
  var state = { progress: 0, failed: '', started: false, playing: false, restIn: false,
                storageBlocked: false, shownProgress: [], times: {} };

  function fraction(list) {
    var got = 0, want = 0;
    list.forEach(function (f) {
      want += expected[f] || 0;
      got += Math.min(received[f] || 0, expected[f] || 0);
    });
    return want ? got / want : 0;
  }
  function show() {
    if (restStarted) more.style.width = (fraction(restFiles) * 100).toFixed(1) + '%';
    var p = downloadShare * fraction(files) + (1 - downloadShare) * state.prepared;
    if (p <= state.progress) return;
    state.progress = p;
    state.shownProgress.push(Math.round(p * 1000) / 1000);
    fill.style.width = (p * 100).toFixed(1) + '%';
    box.setAttribute('aria-valuenow', String(Math.round(p * 100)));
  }
  state.prepared = 0;
  function prepared(step) {
    state.times[step] = performance.now();
    state.prepared = Math.max(state.prepared, preparation[step]);
    show();
  }

  // Counts the response's body as it arrives, from a copy, so the browser hands the body itself
  // to its user (the compiler streams the WebAssembly in off the page's thread, even while the
  // page is busy).
  function counted(name, response) {
    if (!expected[name]) expected[name] = Number(response.headers.get('content-length')) || 0;
    var reader = response.clone().body.getReader();
    (function next() {
      reader.read().then(function (chunk) {
        if (chunk.done) { state.times[name] = performance.now(); return; }
        received[name] += chunk.value.byteLength;
        show();
        next();
      }, function () {});  // a failed download is reported by its user
    })();
    return response;
  }

  function fetchFile(name) {
    received[name] = 0;
    expected[name] = sizes[name] || 0;
    return fetch(name, { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error('the server answered ' + response.status);
      return counted(name, response);
    });
  }

  // The context the game's SDL asks the canvas for, with the attributes it asks for (a canvas
  // has only one context, so SDL is handed this one): made while the files are still on their
  // way. The canvas is 1x1 then, the size SDL gives it before its real one, since every new size
  // of a canvas with a context makes its buffers again. Without WebGL the game reports it itself.
  function prepareDrawing() {
    try {
      Module.canvas.width = Module.canvas.height = 1;
      Module.canvas.getContext('webgl', { alpha: false, depth: true, stencil: false, antialias: false });
    } catch (e) {}
  }

  // The sound device's AudioContext, made the same way: SDL plays on the one it finds in
  // Module.SDL2 (the first one a browser makes takes tens of ms). A browser lets a page's sound
  // start only after a touch, a click or a key, so the first of them resumes it, as SDL does for
  // its own.
  function prepareSound() {
    var Context = window.AudioContext || window.webkitAudioContext;
    var audio;
    try {
      audio = Context && new Context();
    } catch (e) {}
    if (!audio) return;
    Module.SDL2 = { audioContext: audio };
    ['keydown', 'mousedown', 'touchstart', 'pointerdown'].forEach(function (type) {
      document.addEventListener(type, function () {
        if (audio.state === 'suspended') audio.resume();
      }, true);
    });
  }

  // The IndexedDB database the data folder is kept in (web/page_support.js), opened as
  // emscripten's IDBFS opens it: the browser takes tens of ms to open a page's first database.
  // Resolves to null where the page may not keep a database (storage blocked, as in a portal's
  // cross-site frame): the game then plays with its data folder in memory, and says so once.
  function prepareData() {
    return new Promise(function (resolve) {
      function blocked(why) {
        console.warn('tidy-rooms: this page may not store anything here (' + why + '): the ' +
          'settings last until the page is closed, and there is no offline play');
        state.storageBlocked = true;
        resolve(null);
      }
      try {
        var request = indexedDB.open(dataFolder.name, dataFolder.version);
        request.onupgradeneeded = function () {
          var db = request.result;
          if (!db.objectStoreNames.contains(dataFolder.store))
            db.createObjectStore(dataFolder.store).createIndex('timestamp', 'timestamp', { unique: false });
        };
        request.onsuccess = function () { resolve(request.result); };
        request.onerror = function () { blocked(String(request.error)); };
      } catch (e) {
        blocked(String(e));
      }
    });
  }
  var dataFolder = { name: '/data', version: 21, store: 'FILE_DATA' };

  // Before the first frame the loading screen says so; behind a playing title (the rooms'
  // files), a box over the title's corner does, and the title plays on.
  function failed(what, error, again) {
    console.error('tidy-rooms: cannot load ' + what + ': ' + error);
    state.failed = what;
    if (again) retries.push(again);
    var behindTitle = state.playing && restFiles.indexOf(what) >= 0;
    var shown = behindTitle ? restBox : box;
    shown.querySelector('.why').textContent = what ? ' (' + what + ')' : '';
    if (behindTitle) document.body.classList.add('more-failed');
    else box.classList.add('failed');
  }

  // One file, fetched again after a failure when the player asks; resolves once it is in.
  function piece(name, use) {
    return new Promise(function (resolve) {
      function attempt() { fetchFile(name).then(use).then(resolve, function (e) { failed(name, e, attempt); }); }
      attempt();
    });
  }

  function retry() {
    var again = retries;
    retries = [];
    state.failed = '';
    box.classList.remove('failed');
    document.body.classList.remove('more-failed');
    if (!again.length) location.reload();  // the game itself stopped: start afresh
    else again.forEach(function (f) { f(); });
  }
  box.querySelector('.retry').addEventListener('click', retry);
  restBox.querySelector('.retry').addEventListener('click', retry);

  var compiled = piece('index.wasm', function (response) {
    var compiling = WebAssembly.compileStreaming && response.headers.get('content-type') === 'application/wasm'
      ? WebAssembly.compileStreaming(response)
      : response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
    return compiling.then(function (module) { prepared('compiled'); return module; });
  });
  var pack = piece('index.data', function (response) { return response.arrayBuffer(); });
  var script = piece('index.js', function (response) { return response.text(); });
  prepareDrawing();
  prepareSound();
  var dataBase = prepareData();

  // Each pack's loader asks for its data by name, once.
  var packs = {};
  Module.getPreloadedPackage = function (name) { var d = packs[name]; packs[name] = null; return d; };
  function runScript(text) {
    var tag = document.createElement('script');
    tag.textContent = text;
    document.body.appendChild(tag);
  }
  var firstFrameDrawn = new Promise(function (resolve) {
    document.addEventListener('tidy-playing', resolve, { once: true });
  });
  var rest = (stepped ? Promise.resolve() : firstFrameDrawn).then(function () {
    restStarted = !stepped;
    document.body.classList.add('more-files');
    return Promise.all([piece('rooms.data', function (r) { return r.arrayBuffer(); }),
                        piece('rooms.js', function (r) { return r.text(); })]);
  });
  // Before the game's script runs, rooms.js leaves its files for the game's start; after, it puts
  // them in at once, and the game hears that every file is in.
  function putRestIn(got) {
    packs['rooms.data'] = got[0];
    runScript(got[1]);
    state.restIn = true;
    state.times.restIn = performance.now();
    document.body.classList.remove('more-files');
    if (state.started && Module._tidy_web_files_arrived) Module._tidy_web_files_arrived();
  }

  // The pack must be in hand when the game's script runs (its loader asks for it at once).
  Promise.all([pack, script].concat(stepped ? [rest] : [])).then(function (got) {
    if (stepped) putRestIn(got[2]);
    packs['index.data'] = got[0];
    Module.instantiateWasm = function (imports, receive) {
      compiled.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          prepared('instantiated');
          receive(instance, module);
        });
      }).catch(function (e) { failed('', e); });
      return {};
    };
    Module.onAbort = function (what) { failed('', what); };
    state.started = true;
    runScript(got[1]);
  });
  if (!stepped) rest.then(putRestIn);

  return {
    state: state,
    // The data folder's database, opened early (null if none), and how it was opened.
    dataBase: dataBase,
    dataFolder: dataFolder,
    // The game drew its first frame: the loading screen goes.
    firstFrame: function () {
      prepared('firstFrame');
      state.playing = true;
      document.body.classList.add('playing');
      document.dispatchEvent(new Event('tidy-playing'));
    },
    // The game could not start (its own message is in the console).
    gameFailed: function (message) { failed('', message); },
  };
})();
