// The site's service worker: keeps the page's files in a cache named by the build's content hash,
// so the game opens and plays with the network off after one visit. A new build has a new hash,
// so its worker is a new script: the browser installs it on the next visit, it fills its own
// cache, takes over at once and deletes the old one. The build stamps the hash and the files in.
"use strict";
const kCache = "quintaro-@SITE_HASH@";
const kFiles = [@SITE_FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    // Checked with the server rather than taken from the browser's cache, which may hold an older
    // build's file; an unchanged file costs a "not modified" answer.
    await cache.addAll(kFiles.map((file) => new Request(file, { cache: "no-cache" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== kCache && name.startsWith("quintaro-")) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The site's files from the cache, whatever the address's query (the folder is its index.html);
// anything else from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  if (url.pathname.endsWith("/")) url.pathname += "index.html";
  url.search = "";
  url.hash = "";
  event.respondWith(caches.match(url.href, { cacheName: kCache })
    .then((cached) => cached || fetch(request)));
});
