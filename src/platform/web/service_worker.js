// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The site's service worker: keeps the page's files in a cache named by the build's content hash,
// so the game opens and plays with the network off after one visit. A new build has a new hash,
// so its worker is a new script: the browser installs it on the next visit, it fills its own
// cache, takes over at once and deletes the old one. The build stamps the hash and the files in.
// The page registers it after its first picture (offline.js), so that its fetches come after.
"use strict";
const kCache = "quintaro-@SITE_HASH@";
const kFiles = [@SITE_FILES@];
const kHashes = [@SITE_FILE_HASHES@];  // the SHA-256 of each of kFiles, in hex

async function sha256(response) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", await response.arrayBuffer()));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

// A file of this build: the copy the page already loaded, from the browser's cache, when it is
// this build's (its hash says so), else from the server. Only what the page did not load (the
// icons, the licence) or loaded from an older build costs a request.
async function thisBuilds(file, hash) {
  // The page came as the folder's address, and the browser keeps it under that name.
  const kept = await fetch(file === "index.html" ? "./" : file, { cache: "force-cache" }).catch(() => null);
  if (kept && kept.ok && (await sha256(kept.clone())) === hash) return kept;
  const fresh = await fetch(file, { cache: "no-cache" });
  if (!fresh.ok) throw new Error(`${file}: ${fresh.status}`);
  return fresh;
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    await Promise.all(kFiles.map(async (file, i) => cache.put(file, await thisBuilds(file, kHashes[i]))));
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
