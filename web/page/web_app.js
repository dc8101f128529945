// The page as an installed app: the service worker that keeps the game for offline play (from
// the first frame on, so it never slows the first load), the full-screen button (shown only
// where the page is not full screen and can be), and on a phone or tablet the first touch goes
// full screen and holds the screen in landscape where the browser allows both.
var tidyApp = (function () {
  var root = document.documentElement;
  var button = document.getElementById('fullscreen');
  var state = { worker: '', workerError: '', fullScreenAsked: 0, landscapeLocked: false };

  // Once the game plays: its downloads are done, and the worker finds them in the HTTP cache.
  // Not where the page may store nothing (the loader has said so): a worker could keep no files.
  if ('serviceWorker' in navigator) {
    document.addEventListener('tidy-playing', function () {
      tidyLoader.dataBase.then(function (db) {
        if (!db) { state.worker = 'storage blocked'; return null; }
        return navigator.serviceWorker.register('sw.js');
      }).then(function (registration) {
        if (!registration) return null;
        state.worker = 'registered';
        return navigator.serviceWorker.ready;
      }).then(function (ready) { if (ready) state.worker = 'ready'; }, function (e) {
        state.workerError = String(e);
        console.error('tidy-rooms: no offline play: ' + e);
      });
    });
  }

  var canGoFull = !!(root.requestFullscreen && document.fullscreenEnabled);
  function installedFullScreen() {
    return window.matchMedia('(display-mode: fullscreen)').matches;
  }
  function updateButton() {
    var full = !!document.fullscreenElement || installedFullScreen();
    document.body.classList.toggle('can-go-full', canGoFull && !full);
  }

  function goFullScreen() {
    if (!canGoFull || document.fullscreenElement) return;
    state.fullScreenAsked++;
    root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      if (!screen.orientation || !screen.orientation.lock) return;
      return screen.orientation.lock('landscape').then(function () { state.landscapeLocked = true; });
    }).catch(function () { /* the browser said no: the page stays as it is */ });
  }

  button.addEventListener('click', goFullScreen);
  document.addEventListener('fullscreenchange', updateButton);
  // The first touch on a touch screen (a mouse or a desktop never goes full screen by itself).
  function firstTouch(e) {
    if (e.pointerType !== 'touch') return;
    window.removeEventListener('pointerdown', firstTouch, true);
    if (!installedFullScreen()) goFullScreen();
  }
  window.addEventListener('pointerdown', firstTouch, true);
  updateButton();

  return { state: state };
})();
