// The page's side of the browser build, run before the game's main: the IndexedDB-backed data
// folder, the download of a shared picture, and frame timings for the tests and measurements.
var tidyWeb = (function () {
  var dataDir = '/data';
  var syncing = false;  // a write to IndexedDB is under way
  var again = false;    // the folder changed while it was being written
  var frameTimes = new Float64Array(600);  // the work of the last frames, in ms, a ring
  var state = {
    firstFrameAt: 0,   // performance.now() when the first frame was drawn
    frames: 0,
    syncs: 0,          // completed writes of the data folder to IndexedDB
    syncErrors: 0,
    ended: false,
  };

  function persist() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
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
      if (inDataDir(to)) persist();
      return result;
    };
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(dataDir);
    FS.mount(IDBFS, {}, dataDir);
    watchRenames();
    addRunDependency('tidy-data');
    FS.syncfs(true, function (err) {
      if (err) console.error('tidy-rooms: cannot load the data folder: ' + err);
      removeRunDependency('tidy-data');
    });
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
    frameDone: function (start, end, drawn) {
      frameTimes[state.frames % frameTimes.length] = end - start;
      state.frames++;
      if (drawn && !state.firstFrameAt) state.firstFrameAt = end;
      if (!drawn) state.ended = true;
    },
    // The work of the last n frames (at most 600), in ms.
    recentFrameTimes: function (n) {
      var count = Math.min(n, state.frames, frameTimes.length), out = [];
      for (var i = state.frames - count; i < state.frames; i++) out.push(frameTimes[i % frameTimes.length]);
      return out;
    },
  };
})();
