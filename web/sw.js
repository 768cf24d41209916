'use strict';

// Keeps the site's files so that the program starts offline. The version is
// the build's digest of the page and its files: a new build is a new cache.
// Every file but the page is named by its content, so that the same name is
// the same bytes: those the page's own load left in the browser's HTTP cache
// are taken from there, not fetched again. The page is kept only as this
// version's page, which names the version.
const prefix = 'axiomatica-';
const siteVersion = '@SITE_VERSION@';
const version = prefix + siteVersion;
const page = './';
const files = [@SITE_FILES@];

// The page from the HTTP cache (`force-cache`) or from the server (`reload`),
// if it is this version's.
function pageOfThisVersion(cacheMode) {
  return fetch(new Request(page, { cache: cacheMode })).then((response) => {
    if (!response.ok) return null;
    return response.clone().text().then((text) => (text.includes(siteVersion) ? response : null));
  });
}

function keepPage(cache) {
  return pageOfThisVersion('force-cache')
    .then((kept) => kept || pageOfThisVersion('reload'))
    .then((response) => {
      if (!response) throw new Error(`the server no longer has the page of ${version}`);
      return Promise.all([cache.put(page, response.clone()), cache.put('index.html', response)]);
    });
}

self.addEventListener('install', (event) => {
  const named = files.map((file) => new Request(file, { cache: 'force-cache' }));
  event.waitUntil(caches.open(version)
    .then((cache) => Promise.all([cache.addAll(named), keepPage(cache)]))
    .then(() => self.skipWaiting()));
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
