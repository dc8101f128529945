// The service worker: on the first visit it keeps every file of this build in a cache named
// after its scope (the site's folder) and the build's version, so the game starts and plays
// offline; a new build's worker fills its own cache, then removes its scope's older ones. Other
// builds on the same origin (another folder) keep theirs. Pages are answered from the cache
// first (the address's query, such as ?seed=N, does not matter), anything else from the
// network.
var version = '/*version*/';
var files = /*files*/[];
var scopeCaches = 'tidy-rooms ' + self.registration.scope + ' ';
var cacheName = scopeCaches + version;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(cacheName).then(function (cache) {
    // Checked with the server (the files must be this build's), and taken from the browser's
    // HTTP cache when unchanged: the page has just downloaded them.
    return cache.addAll(files.map(function (f) { return new Request(f, { cache: 'no-cache' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) {
      return n.indexOf(scopeCaches) === 0 && n !== cacheName;
    }).map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  var page = request.mode === 'navigate';
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(page ? './' : request, { ignoreSearch: page }).then(function (hit) {
      return hit || fetch(request);
    });
  }));
});
