// Keeps one version of the page for visits without the network: the page itself and the files
// that it fetched, each under the name that carries its content's hash. Its own name stays the
// same from version to version, and it is asked for anew, so that the browser finds the next
// version's; the install writes that version's hashed names into it. The page registers it
// once its program is up, so it fetches nothing that the start waits for: what the page
// fetched is taken from the browser's cache, the page alone is asked for again.

"use strict";

const hashedFiles = [/* the site's hashed names */];
const cacheName = "quorvane " + hashedFiles.join(" ");
const page = self.registration.scope;
// A file's name without its hash: what stays from version to version.
const unhashed = name => name.replace(/\.[0-9a-f]{10}(\.[a-z]+)$/, "$1");

self.addEventListener("install", function (event) {
  event.waitUntil((async function () {
    const cache = await caches.open(cacheName);
    const answer = await fetch(page, { cache: "no-cache" });
    const text = answer.ok ? await answer.clone().text() : "";
    // A page of another version would name other files.
    if (!hashedFiles.every(name => text.includes('"' + name + '"')))
      throw new Error("the page at " + page + " is not the version that names " + hashedFiles);
    await cache.put(page, answer);
    // The files that the last version kept, by their names without hash: those this browser
    // runs. A version installed while a page of the last one is up (loaded offline, say) has
    // not had its files fetched; those are fetched now, or the install fails and the last
    // version stays.
    const used = new Set();
    for (const name of await caches.keys())
      if (name != cacheName)
        for (const request of await (await caches.open(name)).keys())
          used.add(unhashed(new URL(request.url).pathname.split("/").pop()));
    await Promise.all(hashedFiles.map(async function (name) {
      let kept = null;
      try {
        kept = await fetch(name, { cache: "only-if-cached", mode: "same-origin" });
      } catch {
        // Not fetched by the page (the other build's program, say): kept once it is.
      }
      if ((!kept || !kept.ok) && used.has(unhashed(name))) {
        kept = await fetch(name);
        if (!kept.ok)
          throw new Error(name + ": " + kept.status);
      }
      if (kept && kept.ok)
        await cache.put(name, kept);
    }));
    await self.skipWaiting();
  })());
});

// The last version's files go once this one is in charge, and at each visit: a page of the
// last version still up may have had its worker keep a file meanwhile.
async function deleteOtherVersions() {
  for (const name of await caches.keys())
    if (name != cacheName)
      await caches.delete(name);
}

self.addEventListener("activate", function (event) {
  event.waitUntil(deleteOtherVersions().then(() => self.clients.claim()));
});

// The page from the server while it answers, else as kept; a hashed file as kept, else from
// the server, and kept. Any other request is the browser's.
self.addEventListener("fetch", function (event) {
  const request = event.request;
  const url = new URL(request.url);
  url.search = "";
  if (request.method != "GET" || !url.href.startsWith(page))
    return;
  const name = url.href.slice(page.length);
  if (request.mode == "navigate" && (name == "" || name == "index.html")) {
    event.waitUntil(deleteOtherVersions());
    event.respondWith(fetch(request).catch(async function (error) {
      const kept = await caches.match(page, { cacheName });
      if (!kept)
        throw error;
      return kept;
    }));
  } else if (hashedFiles.includes(name)) {
    event.respondWith((async function () {
      const kept = await caches.match(name, { cacheName });
      if (kept)
        return kept;
      const answer = await fetch(request);
      // Not once the next version has deleted this one's cache, which opening would make anew.
      // (Should it be deleted while this is kept, the next visit deletes it again.)
      if (answer.ok && await caches.has(cacheName))
        await (await caches.open(cacheName)).put(name, answer.clone());
      return answer;
    })());
  }
});
