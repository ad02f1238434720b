// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Play offline, in each engine: after one visit the service worker has kept the site, so with the file server
// stopped the page opens from its cache and a whole session plays; a changed site, served
// again, is taken on the next visit and its cache replaces the old one. Found while the player
// is in a game, it waits for the next visit rather than reload the game away. On a first visit
// the worker keeps what the page already loaded: the server is asked for each file once.
"use strict";
const assert = require("node:assert/strict");
const childProcess = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { describe, it } = require("node:test");
const web = require("./browser.js");
const { SiteServer } = require("./site_server.js");

const kWorkerTemplate = path.join(__dirname, "../../src/platform/web/service_worker.js");
const kStamp = path.join(__dirname, "../../src/platform/web/stamp_service_worker.cmake");

// The cache the site's worker names, and the files it keeps, as the build stamped them.
function stampedWorker(site) {
  const text = fs.readFileSync(path.join(site, "service_worker.js"), "utf8");
  return { cache: /const kCache = "([^"]+)";/.exec(text)[1],
           files: JSON.parse(/const kFiles = (\[[^\]]*\]);/.exec(text)[1]) };
}

// Changes the site's page and stamps its worker again, as a new build would.
function changeSite(site) {
  const index = path.join(site, "index.html");
  fs.writeFileSync(index, fs.readFileSync(index, "utf8").replace(
    "<title>", '<meta name="quintaro-build" content="changed">\n<title>'));
  childProcess.execFileSync("cmake", [`-DSITE=${site}`, `-DTEMPLATE=${kWorkerTemplate}`,
                                      `-DFILES=${stampedWorker(site).files.join(";")}`, "-P", kStamp]);
  const later = new Date(Date.now() + 10000);
  for (const file of ["index.html", "service_worker.js"]) fs.utimesSync(path.join(site, file), later, later);
}

async function playSession(page) {
  for (const [shown, key] of web.session) {
    await web.waitForText(page, shown);
    await page.keyboard.press(key);
  }
  await page.waitForFunction(() => Module.page.ended !== null, { timeout: 10000 });
}

// A copy of the test site served from a server of its own, and a browser of `engine`; both gone
// after `t`.
async function siteAndBrowser(t, engine) {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), "quintaro-site-"));
  fs.cpSync(web.siteRoot(), site, { recursive: true });
  const server = await new SiteServer(site).start();
  const browser = await web.launch(engine);
  t.after(async () => {
    await browser.close();
    if (server.server) await server.stop();
    fs.rmSync(site, { recursive: true, force: true });
  });
  return { site, server, browser };
}

const changed = () => document.querySelector('meta[name="quintaro-build"]') !== null;

web.inEachEngine(describe, "the page offline", (engine) => {
  it("plays with the server stopped after one visit, and takes a changed site on the next visit",
     async (t) => {
    const { site, server, browser } = await siteAndBrowser(t, engine);
    const first = await web.open(browser, server.url);
    await first.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
    const before = stampedWorker(site);
    assert.deepEqual(await first.evaluate(() => caches.keys()), [before.cache]);
    const kept = await first.evaluate(async (name) => (await (await caches.open(name)).keys())
      .map((request) => new URL(request.url).pathname.slice(1)), before.cache);
    assert.deepEqual(kept.sort(), before.files.slice().sort());
    await first.close();

    await server.stop();
    await assert.rejects(fetch(server.url), "the server still answers");
    const offline = await web.open(browser, server.url);
    await web.waitForText(offline, "P = PLAY THE GAME");
    await playSession(offline);
    assert.deepEqual(await web.errorsOf(offline), []);
    await offline.close();

    changeSite(site);
    const after = stampedWorker(site);
    assert.notEqual(after.cache, before.cache, "a changed site's worker names a new cache");
    await server.start();
    const next = await web.newPage(browser);
    await next.goto(server.url + "?cards=10:1,7:2,10:3,8:4");
    await next.waitForFunction(changed, { timeout: 20000 });
    await web.waitForText(next, "P = PLAY THE GAME");
    assert.deepEqual(await next.evaluate(() => caches.keys()), [after.cache]);
    await next.close();
  });

  it("leaves the game be when a new build is found once the player has begun, until the next visit",
     async (t) => {
    const { site, server, browser } = await siteAndBrowser(t, engine);
    const first = await web.open(browser, server.url);
    await first.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
    await first.close();
    // A returning player's page, opened from the kept site.
    const playing = await web.open(browser, server.url);
    assert.equal(await playing.evaluate(() => navigator.serviceWorker.controller !== null), true);
    await web.waitForText(playing, "P = PLAY THE GAME");
    await playing.keyboard.press("P");
    await web.waitForText(playing, "T H A N K   Y O U");

    changeSite(site);
    const after = stampedWorker(site);
    await playing.evaluate(async () => {
      const taken = new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
      await (await navigator.serviceWorker.getRegistration()).update();
      await taken;
      // The page changes hands as the new worker starts to activate; its cache is the only one
      // once it has.
      const worker = navigator.serviceWorker.controller;
      await new Promise((resolve) => {
        if (worker.state === "activated") resolve();
        worker.addEventListener("statechange", () => { if (worker.state === "activated") resolve(); });
      });
    });
    assert.deepEqual(await playing.evaluate(() => caches.keys()), [after.cache]);
    await playing.keyboard.press("x");
    await web.waitForText(playing, "A=  $10,000  FOR  NOVICE GAMBLERS");
    assert.equal(await playing.evaluate(changed), false, "the page was reloaded under the player");
    await playing.close();

    const next = await web.newPage(browser);
    await next.goto(server.url);
    await next.waitForFunction(changed, { timeout: 20000 });
  });

  // WebKit's worker does not find what the page loaded in the browser's cache, nor does its page
  // take the preloaded module, so there each file is asked for up to three times.
  it("asks the server for each file once on a first visit, the worker's files after the first picture",
     web.onlyIn(engine, ["chromium", "firefox"], "its worker and preload do not share the page's cache"),
     async (t) => {
    const { site, server, browser } = await siteAndBrowser(t, engine);
    // A new player comes to the site's address, as it is shared.
    const page = await web.newPage(browser);
    await page.goto(server.url);
    await page.waitForFunction(() => Module.page.waitingForKey, { timeout: 20000 });
    // The first picture on the server's clock (the same machine's).
    const pictureAt = await page.evaluate(() => performance.timeOrigin + Module.probes.firstDraw);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
    // The browser asks for the manifest's icons when it likes; a second answer for any file
    // would come meanwhile.
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const asked = new Map();
    for (const answer of server.sent) asked.set(answer.file, (asked.get(answer.file) || 0) + 1);
    assert.deepEqual(Array.from(asked).filter(([, times]) => times > 1), [], "files asked for more than once");
    assert.deepEqual(server.sent.filter((answer) => answer.status !== 200), [], "answers other than the file");
    // Everything the worker keeps was sent, and what the page did not need came after its picture.
    const { files } = stampedWorker(site);
    assert.deepEqual(files.filter((file) => !asked.has(file)), [], "kept without being sent");
    const beforeTitle = server.sent.filter((answer) => answer.at < pictureAt).map((answer) => answer.file);
    for (const late of ["FONT-LICENSE.txt", "icons/quintaro-512.png", "service_worker.js"]) {
      assert.ok(!beforeTitle.includes(late), `${late} sent before the first picture`);
    }
    await page.close();
  });
});
