// Keeps the site for play offline: registers the service worker where the browser allows one
// (over https, or on this machine). A new build that takes over while the page still waits on
// its first screen, before any key or tap, is shown at once; once the player has begun, the
// game goes on and the new build opens on the next visit.
"use strict";
(() => {
  if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
  let begun = false;
  for (const type of ["keydown", "pointerdown"]) {
    window.addEventListener(type, () => { begun = true; }, { capture: true, once: true });
  }
  const returning = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (returning && !begun) location.reload();
  });
  window.addEventListener("load", () => {
    navigator.serviceWorker.register("service_worker.js").catch((error) => {
      console.warn("The game cannot be kept for play offline:", error.message);
    });
  });
})();
