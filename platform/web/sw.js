// The page's service worker: every file of the site that was fetched once is
// kept, so that the game plays on without a network. The network is asked
// first, so that a new version of the site comes in as soon as it is there;
// without one, the kept copy answers.
const store = 'zamianka';
// What the menu needs, kept at once; the pictures are kept as they are fetched.
const start = ['./', 'index.html', 'zamianka.js', 'zamianka.wasm', 'zamianka.data', 'manifest.webmanifest',
               'zamianka-192.png', 'zamianka-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(store).then((cache) => cache.addAll(start)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
    return;
  event.respondWith(
    fetch(request).then((response) => {
      if (response.ok) {
        const copy = response.clone();
        event.waitUntil(caches.open(store).then((cache) => cache.put(request, copy)));
      }
      return response;
    }).catch(() => caches.match(request, { ignoreSearch: true }).then((kept) => kept || Response.error())));
});
