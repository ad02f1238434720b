// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The page as an app to install: its manifest names the game, its id, category, colours, icons
// and screenshots, each a valid PNG of the size it claims, and Chromium, reading the served page, finds nothing that
// keeps it from being installed (its parser's errors and its installability checks both empty).
"use strict";
const assert = require("node:assert/strict");
const childProcess = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { test } = require("node:test");
const web = require("./browser.js");
const { SiteServer } = require("./site_server.js");

const site = () => web.siteRoot();

test("the manifest names the game, its colours, and icons and screenshots that pngcheck finds at their sizes", () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(site(), "manifest.webmanifest"), "utf8"));
  assert.equal(manifest.name, "Quintaro");
  assert.equal(manifest.short_name, "Quintaro");
  assert.ok(["standalone", "fullscreen"].includes(manifest.display), manifest.display);
  for (const colour of ["background_color", "theme_color"]) {
    assert.match(manifest[colour], /^#[0-9a-f]{6}$/i, colour);
  }
  const index = fs.readFileSync(path.join(site(), "index.html"), "utf8");
  assert.ok(index.includes(`<meta name="theme-color" content="${manifest.theme_color}">`),
            "the page's theme colour is the manifest's");
  assert.equal(manifest.id, "./");
  assert.deepEqual(manifest.categories, ["games"]);
  for (const picture of [...manifest.icons, ...manifest.screenshots]) {
    const file = path.join(site(), picture.src);
    const verdict = childProcess.spawnSync("pngcheck", [file], { encoding: "utf8" });
    assert.equal(verdict.status, 0, `pngcheck ${picture.src}: ${verdict.stdout}`);
    const [, width, height] = /\((\d+)x(\d+),/.exec(verdict.stdout);
    assert.equal(`${width}x${height}`, picture.sizes, picture.src);
    assert.equal(picture.type, "image/png", picture.src);
  }
  const purposes = new Set(manifest.icons.map((icon) => `${icon.purpose} ${icon.sizes}`));
  for (const needed of ["any 192x192", "any 512x512", "maskable 512x512"]) {
    assert.ok(purposes.has(needed), `an icon for ${needed}`);
  }
  // Pictures of the game, wide as its screen, each labelled for a screen reader.
  assert.ok(manifest.screenshots.length >= 1, "screenshots");
  for (const shot of manifest.screenshots) {
    assert.equal(shot.form_factor, "wide", shot.src);
    assert.ok(shot.label, shot.src + " has a label");
  }
});

test("Chromium finds the served page installable (Chromium only: the DevTools protocol)", async (t) => {
  const server = await new SiteServer(site()).start();
  const browser = await web.launch();
  t.after(async () => {
    await web.close(browser, server.server);
  });
  const page = await web.open(browser, server.url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  const cdp = await page.createCDPSession();
  const manifest = await cdp.send("Page.getAppManifest");
  assert.deepEqual(manifest.errors, []);
  assert.equal(manifest.url, server.url + "manifest.webmanifest");
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
});
