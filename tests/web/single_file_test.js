// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The whole game in one file, in each engine: copied alone to a folder of its own and opened
// from the disk (file://), it loads nothing beside itself, plays a whole session, and its canvas
// shows the grid exactly as the native rasteriser draws it. The served page opened from a file
// says to open that one instead, and its link plays.
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const url = require("node:url");
const { after, before, describe, it } = require("node:test");
const web = require("./browser.js");

web.inEachEngine(describe, "the page from the disk", (engine) => {
  let browser = null;
  before(async () => { browser = await web.launch(engine); });
  after(async () => browser.close());

  it("plays a session from file:// as the one-file page", async (t) => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "quintaro-file-"));
    t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
    const file = path.join(folder, "quintaro.html");
    fs.copyFileSync(path.join(web.siteRoot(), "quintaro.html"), file);
    const address = url.pathToFileURL(file).href;
    const game = await web.newPage(browser);
    const requested = web.watchRequests(game);
    await game.goto(address + "?cards=10:1,7:2,10:3,8:4");
    await web.untilStarted(game);
    for (const [shown, key] of web.session) {
      await web.waitForText(game, shown);
      if (shown === "B = STAND PAT") {
        const gridBytes = await web.grid(game);
        const shot = await web.canvasShot(game);
        assert.equal(shot.width, 720);
        assert.equal(web.differingPixels(web.nativePicture(gridBytes, 1, true, true), shot), 0,
                     "pixels of the dealt hand that differ from the native picture");
      }
      await game.keyboard.press(key);
    }
    await game.waitForFunction(() => Module.page.ended !== null, { timeout: 10000 });
    await game.click("#play-again");
    await web.waitForText(game, "P = PLAY THE GAME");
    assert.deepEqual(await web.errorsOf(game), []);
    const requests = await requested();
    assert.ok(requests.length > 0, "the page's own request is seen");
    assert.deepEqual(requests.filter((r) => !r.startsWith(address) && !r.startsWith("data:") &&
                                            !r.startsWith("blob:")), [], "requests beside the file");
    await game.close();
  });

  it("says which file to open when the served page is opened from a file", async () => {
    const page = await web.newPage(browser);
    await page.goto(url.pathToFileURL(path.join(web.siteRoot(), "index.html")).href);
    await page.waitForFunction(() => {
      const notice = document.getElementById("file-notice");
      return notice !== null && notice.getClientRects().length > 0;
    }, { timeout: 20000 });
    assert.match(await page.$eval("#file-notice", (n) => n.textContent),
                 /open quintaro\.html, the whole game in one file/);
    await page.click("#file-notice a");
    await web.untilStarted(page);
    await page.close();
  });
});
