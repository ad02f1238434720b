// The whole game in one file: copied alone to a folder of its own and opened from the disk
// (file://), it loads nothing beside itself, plays a whole session, and its canvas shows the
// grid exactly as the native rasteriser draws it. The served page opened from a file says to
// open that one instead, and its link plays.
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const url = require("node:url");
const { test } = require("node:test");
const web = require("./browser.js");

test("the one-file page plays a session from file://", async (t) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "quintaro-file-"));
  const file = path.join(folder, "quintaro.html");
  fs.copyFileSync(path.join(web.siteRoot(), "quintaro.html"), file);
  const browser = await web.launch();
  t.after(async () => {
    await browser.close();
    fs.rmSync(browser.profile, { recursive: true, force: true });
    fs.rmSync(folder, { recursive: true, force: true });
  });

  const address = url.pathToFileURL(file).href;
  const game = await browser.newPage();
  await game.setViewport({ width: 740, height: 520, deviceScaleFactor: 1 });
  const requested = [], errors = [];
  game.on("request", (request) => requested.push(request.url()));
  game.on("pageerror", (error) => errors.push(error.message));
  await game.goto(address + "?cards=10:1,7:2,10:3,8:4");
  await game.waitForFunction(() => typeof Module !== "undefined" && Module.page && Module.page.waitingForKey,
                             { timeout: 20000 });
  for (const [shown, key] of web.session) {
    await web.waitForText(game, shown);
    if (shown === "B = STAND PAT") {
      const gridBytes = await web.grid(game);
      const shot = await web.canvasShot(game);
      assert.equal(shot.width, 720);
      const native = web.nativePicture(gridBytes, 1, true, true);
      let differing = 0;
      for (let i = 0; i < native.length; i += 4) {
        if (native[i] !== shot.pixels[i] || native[i + 1] !== shot.pixels[i + 1] ||
            native[i + 2] !== shot.pixels[i + 2]) ++differing;
      }
      assert.equal(differing, 0, "pixels of the dealt hand that differ from the native picture");
    }
    await game.keyboard.press(key);
  }
  await game.waitForFunction(() => Module.page.ended !== null, { timeout: 10000 });
  await game.click("#play-again");
  await web.waitForText(game, "P = PLAY THE GAME");
  assert.deepEqual(errors, []);
  assert.ok(requested.length > 0, "the page's own request is seen");
  assert.deepEqual(requested.filter((r) => !r.startsWith(address) && !r.startsWith("data:") &&
                                           !r.startsWith("blob:")), [], "requests beside the file");
});

test("the served page opened from a file says which file to open", async (t) => {
  const browser = await web.launch();
  t.after(async () => {
    await browser.close();
    fs.rmSync(browser.profile, { recursive: true, force: true });
  });
  const page = await browser.newPage();
  await page.goto(url.pathToFileURL(path.join(web.siteRoot(), "index.html")).href);
  const notice = await page.waitForSelector("#file-notice", { visible: true, timeout: 20000 });
  assert.match(await notice.evaluate((n) => n.textContent), /open quintaro\.html, the whole game in one file/);
  await Promise.all([page.waitForNavigation(), page.click("#file-notice a")]);
  await page.waitForFunction(() => typeof Module !== "undefined" && Module.page && Module.page.waitingForKey,
                             { timeout: 20000 });
});
