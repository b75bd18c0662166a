// Keeps every file of the page for use without a network: installed with the
// page, answered from the cache first, refreshed from the network when there is one.
const CACHE = 'strativ-hpc-v1';
const FILES = ['./', './index.html', './style.css', './app.js', './render.js', './texts.js', './hpc-core.js',
  './manifest.webmanifest', './icon.svg', './pictures/report-pilastro.svg', './pictures/report-trave.svg',
  './pictures/report-hpc-floor.svg', './pictures/section-column.svg', './pictures/section-beam-it.svg',
  './pictures/section-beam-es.svg', './pictures/section-beam-en.svg', './pictures/floor-midspan.svg',
  './pictures/floor-support.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true }).then((cached) => {
    const fresh = fetch(event.request).then((response) => {
      if (response.ok) caches.open(CACHE).then((cache) => cache.put(event.request, response.clone()));
      return response;
    });
    return cached || fresh;
  }));
});
