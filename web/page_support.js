// The page's side of the browser build, run before the game's main: the IndexedDB-backed data
// folder (in memory only where the page may keep nothing), the download of a shared picture,
// frame timings for the tests and measurements, and when the game's frames run: not while a
// stepped page holds them, nor while the device is held upright (the game is in the background
// then, as a paused Android activity). A scene waiting for the rooms' files is shown on the
// button that asked for it (web/page/waiting.js); a game that ended is launched again.
var tidyWeb = (function () {
  var dataDir = '/data';
  var kept = true;      // the data folder goes to IndexedDB (false: it lives in memory only)
  var syncing = false;  // a write to IndexedDB is under way
  var again = false;    // the folder changed while it was being written
  var frameTimes = new Float64Array(600);  // the work of the last frames, in ms, a ring
  // A stepped page (?stepped, for tests) holds its frames from the start until told to run to
  // a game time, so input can be given between two exact frames as a runner script does.
  var stepped = new URLSearchParams(location.search).has('stepped');
  var stopAt = Infinity;
  var state = {
    firstFrameAt: 0,   // performance.now() when the first frame was drawn
    frames: 0,
    clock: 0,          // game time fed to the game so far, in seconds
    writes: 0,         // files made lasting in the data folder (each a rename into place)
    syncs: 0,          // completed writes of the data folder to IndexedDB
    syncing: false,    // one is under way, or wanted
    syncErrors: 0,
    ended: false,
    relaunching: false,  // the game ended and the page launches it again
    waitingForFiles: false,  // a scene the game asked for waits for the rooms' files
    dataKept: true,    // the data folder outlasts the page (false where storage is blocked)
    held: false,       // a stepped page is holding its frames
    upright: false,    // the device is held upright: the game is in the background
    running: false,    // the game's frames are running
    background: 0,     // times the game went to the background for an upright device
  };
  var loopStarted = false;

  // Runs or stops the game's frames for the stepped hold and the device's orientation. An
  // upright device sends the game to the background first and stops the frames one frame
  // later, so the game has drawn and heard its pause.
  function updateLoop() {
    if (!loopStarted) return;
    // An upright page still draws its first frame, under the turn picture.
    var run = !state.held && !(state.upright && state.firstFrameAt);
    if (run === state.running) return;
    state.running = run;
    if (run) Module.resumeMainLoop();
    else Module.pauseMainLoop();
  }
  function setUpright(upright) {
    if (upright === state.upright) return;
    state.upright = upright;
    if (!loopStarted) return;
    if (upright) {
      if (Module._tidy_web_enter_background()) state.background++;
      return;  // stopped by the next frame's end
    }
    Module._tidy_web_enter_foreground();
    updateLoop();
  }
  state.upright = tidyArea.current().upright;
  tidyArea.onChange(function (area) { setUpright(area.upright); });

  function persist() {
    if (!kept) return;
    state.syncing = true;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      state.syncing = again;
      if (err) { state.syncErrors++; console.error('tidy-rooms: cannot save the data folder: ' + err); }
      else state.syncs++;
      if (again) { again = false; persist(); }
    });
  }

  function inDataDir(path) {
    return typeof path === 'string' && path.indexOf(dataDir + '/') === 0;
  }

  // Every file the game makes lasting (the settings file, the saved picture) is written whole
  // to a temporary file and renamed into place: after each such rename the folder goes to
  // IndexedDB.
  function watchRenames() {
    var rename = FS.rename;
    FS.rename = function (from, to) {
      var result = rename.apply(FS, arguments);
      if (inDataDir(to)) {
        state.writes++;
        persist();
      }
      return result;
    };
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(dataDir);
    addRunDependency('tidy-data');
    // IDBFS reads the database the loader opened while the files downloaded, when it is the
    // one IDBFS would open; else it opens its own. Where the page may not open one (storage
    // blocked, as in a portal's cross-site frame; the loader has said so), the folder stays
    // in memory: the settings last as long as the page.
    tidyLoader.dataBase.then(function (db) {
      if (!db) {
        kept = state.dataKept = false;
        removeRunDependency('tidy-data');
        return;
      }
      FS.mount(IDBFS, {}, dataDir);
      watchRenames();
      var same = tidyLoader.dataFolder.name === dataDir && db.version === IDBFS.DB_VERSION &&
        tidyLoader.dataFolder.store === IDBFS.DB_STORE_NAME;
      if (same) IDBFS.dbs[dataDir] = db;
      else db.close();
      FS.syncfs(true, function (err) {
        if (err) console.error('tidy-rooms: cannot load the data folder: ' + err);
        removeRunDependency('tidy-data');
      });
    });
  });
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    loopStarted = true;
    state.running = true;
    state.held = stepped;  // a stepped page holds before the first frame
    updateLoop();
    // A page opened upright lets the game draw its first frame, then sends it to the
    // background.
    if (state.upright && Module._tidy_web_enter_background()) state.background++;
  });

  return {
    state: state,
    persist: persist,
    offerDownload: function (path, name) {
      var blob = new Blob([FS.readFile(path)], { type: 'image/png' });
      var url = URL.createObjectURL(blob);
      var link = document.createElement('a');
      link.href = url;
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    },
    frameDone: function (start, end, drawn, clock, waiting) {
      state.clock = clock;
      if (!!waiting !== state.waitingForFiles) {
        state.waitingForFiles = !!waiting;
        tidyWaiting.show(state.waitingForFiles);
      }
      frameTimes[state.frames % frameTimes.length] = end - start;
      state.frames++;
      if (drawn && !state.firstFrameAt) {
        state.firstFrameAt = end;
        tidyLoader.firstFrame();
      }
      if (!drawn) state.ended = true;
      if (clock >= stopAt - 1e-6) {
        stopAt = Infinity;
        state.held = true;
      }
      updateLoop();
    },
    // The game ended and was stopped (the back key on the title: on Android the app closes).
    // A page cannot close, and a frozen one helps nobody: once the data folder is saved the page
    // loads again, to the title of a new launch, the loading screen's icon in between.
    gameEnded: function () {
      loopStarted = false;
      state.ended = state.relaunching = true;
      document.getElementById('loading').classList.add('relaunching');
      document.body.classList.remove('playing');
      (function relaunch() {
        if (state.syncing) { setTimeout(relaunch, 20); return; }
        location.reload();
      })();
    },
    // Runs the game's frames until its clock reaches `clock`, then holds them again.
    runUntil: function (clock) {
      if (!state.held) return;
      if (state.clock >= clock - 1e-6) return;
      stopAt = clock;
      state.held = false;
      updateLoop();
    },
    // The work of the last n frames (at most 600), in ms.
    recentFrameTimes: function (n) {
      var count = Math.min(n, state.frames, frameTimes.length), out = [];
      for (var i = state.frames - count; i < state.frames; i++) out.push(frameTimes[i % frameTimes.length]);
      return out;
    },
  };
})();
