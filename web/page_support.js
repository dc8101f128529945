// The page's side of the browser build, run before the game's main: the IndexedDB-backed data
// folder, the download of a shared picture, frame timings for the tests and measurements, and
// when the game's frames run: not while a stepped page holds them, nor while the device is
// held upright (the game is in the background then, as a paused Android activity).
var tidyWeb = (function () {
  var dataDir = '/data';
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
    FS.mount(IDBFS, {}, dataDir);
    watchRenames();
    addRunDependency('tidy-data');
    // IDBFS reads the database the loader opened while the files downloaded, when it is the
    // one IDBFS would open; else it opens its own.
    tidyLoader.dataBase.then(function (db) {
      var same = db && tidyLoader.dataFolder.name === dataDir && db.version === IDBFS.DB_VERSION &&
        tidyLoader.dataFolder.store === IDBFS.DB_STORE_NAME;
      if (same) IDBFS.dbs[dataDir] = db;
      else if (db) db.close();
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
    frameDone: function (start, end, drawn, clock) {
      state.clock = clock;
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
