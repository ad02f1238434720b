// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Keeps the site for play offline: registers the service worker where the browser allows one
// (over https, or on this machine). A new build that takes over while the page still waits on
// its first screen, before any key or tap, is shown at once; once the player has begun, the
// game goes on and the new build opens on the next visit.
// Opened from a disk, the page cannot load its WebAssembly, so it says where the game is.
"use strict";
(() => {
  if (location.protocol === "file:") {
    const notice = document.createElement("p");
    notice.id = "file-notice";
    notice.append("Opened from a file, this page cannot load the game: open ");
    const link = document.createElement("a");
    link.href = "quintaro.html";
    link.textContent = "quintaro.html";
    notice.append(link, ", the whole game in one file, instead.");
    document.body.prepend(notice);
    return;
  }
  if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
  let begun = false;
  for (const type of ["keydown", "pointerdown"]) {
    window.addEventListener(type, () => { begun = true; }, { capture: true, once: true });
  }
  const returning = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (returning && !begun) location.reload();
  });
  // Registered a moment after the page has loaded and the game's first picture is on the
  // screen, so that the worker's fetches (the icons, the licence) never stand in the way of the
  // page's own, nor come while the browser itself asks for an icon (the page's, or the
  // manifest's when it looks whether the page can be installed): the worker then finds it in
  // the browser's cache rather than asking the server for it a second time.
  const kAfterLoadMs = 1000;
  const loaded = new Promise((resolve) => {
    if (document.readyState === "complete") resolve();
    else window.addEventListener("load", resolve, { once: true });
  });
  Promise.all([loaded, Module.page.firstPicture]).then(() => setTimeout(() => {
    navigator.serviceWorker.register("service_worker.js").catch((error) => {
      console.warn("The game cannot be kept for play offline:", error.message);
    });
  }, kAfterLoadMs));
})();
