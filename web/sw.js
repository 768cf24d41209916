'use strict';

// Keeps the site's files so that the program starts offline. The version is
// the build's digest of the files: a new build is a new cache.
const prefix = 'axiomatica-';
const version = prefix + '@SITE_VERSION@';
const files = [@SITE_FILES@];

// The files are fetched past the browser's HTTP cache, which may still hold
// those of an earlier version.
self.addEventListener('install', (event) => {
  const fresh = files.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(version).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => names.filter((name) => name.startsWith(prefix) && name !== version))
      .then((old) => Promise.all(old.map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.open(version)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((kept) => kept || fetch(event.request)));
});
