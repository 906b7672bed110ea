// Keeps the game's files so that, once opened, it plays with no network. A new build changes the list's
// version (the page's files are fetched afresh then).
"use strict";
const CACHE = "veltrane-1";
const FILES = ["./", "index.html", "veltrane.js", "veltrane.wasm", "veltrane.data", "manifest.webmanifest",
               "manifest.en.webmanifest", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});
self.addEventListener("activate", (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});
// The network first, so a new build shows at once; the kept copy when there is no network.
self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET") return;
  e.respondWith(fetch(e.request).then((r) => {
    if (r.ok) { const copy = r.clone(); caches.open(CACHE).then((c) => c.put(e.request, copy)); }
    return r;
  }).catch(() => caches.match(e.request, { ignoreSearch: true })));
});
