// A whole session by keys: the title compared pixel for pixel with the native rasteriser's
// picture of the same grid at scale 1 and, after a resize, at scale 2; then the sharing notice,
// the limit, a bet with an edit, the deal, a stand, the dealer's turn, the another-hand panel,
// Q, the farewell and "play again" starting a new title; Ctrl-C ends a session the same way.
// F11 and F12 toggle full screen and sound.
"use strict";
const fs = require("fs");
const path = require("path");
const web = require("./browser.js");

// The canvas must equal the native picture in one of the blink phases it can be caught in.
async function compareWithNative(page, scale) {
  await page.waitForFunction((s) => quintaroPage.scale === s, {}, scale);
  const gridBytes = await web.grid(page);
  const shot = await web.canvasShot(page);
  web.check(shot.width === 720 * scale && shot.height === 400 * scale,
            `canvas shot ${shot.width}x${shot.height} at scale ${scale}`);
  let best = Infinity;
  for (const glyphsOn of [true, false]) {
    const native = web.nativePicture(gridBytes, scale, glyphsOn, true);
    let differing = 0;
    for (let i = 0; i < native.length; i += 4) {
      if (native[i] !== shot.pixels[i] || native[i + 1] !== shot.pixels[i + 1] ||
          native[i + 2] !== shot.pixels[i + 2]) ++differing;
    }
    best = Math.min(best, differing);
  }
  web.check(best === 0, `title at scale ${scale}: ${best} pixels differ from the native picture`);
  return shot;
}

web.run(async () => {
  const { server, url } = await web.serve(web.siteRoot());
  const browser = await web.launch();
  try {
    const page = await web.open(browser, url);
    await web.waitForText(page, "P = PLAY THE GAME");
    await compareWithNative(page, 1);
    await page.setViewport({ width: 1500, height: 1000, deviceScaleFactor: 1 });
    await compareWithNative(page, 2);
    await page.setViewport({ width: 740, height: 520, deviceScaleFactor: 1 });

    // F11 and F12 are the page's: full screen and sound, on and off, the game seeing neither.
    const state = () => page.evaluate(() => ({ full: !!document.fullscreenElement,
                                               sound: document.getElementById("sound").textContent }));
    for (const [key, expected] of [["F11", { full: true, sound: "Sound: on (F12)" }],
                                   ["F12", { full: true, sound: "Sound: off (F12)" }],
                                   ["F11", { full: false, sound: "Sound: off (F12)" }],
                                   ["F12", { full: false, sound: "Sound: on (F12)" }]]) {
      await page.keyboard.press(key);
      await page.waitForFunction((full) => !!document.fullscreenElement === full, {}, expected.full);
      const now = await state();
      web.check(now.sound === expected.sound, `after ${key}: ${JSON.stringify(now)}`);
    }
    await web.waitForText(page, "P = PLAY THE GAME");

    for (const [shown, key] of web.session) {
      await web.waitForText(page, shown);
      // The README's picture of the page: the cards dealt, the key row under them.
      if (shown === "B = STAND PAT" && process.env.QUINTARO_WEB_SHOTS) {
        fs.mkdirSync(process.env.QUINTARO_WEB_SHOTS, { recursive: true });
        await page.screenshot({ path: path.join(process.env.QUINTARO_WEB_SHOTS, "web.png") });
      }
      await page.keyboard.press(key);
    }
    await page.waitForFunction(() => quintaroPage.ended !== null, { timeout: 10000 });
    web.check(await page.evaluate(() => quintaroPage.ended) === 0, "the session's exit status");
    const last = web.textOf(await web.grid(page));
    web.check(last.some((row) => row.includes("HIT ANY KEY TO RETURN TO DOS")),
              "the farewell stays on the screen:\n" + last.join("\n"));
    web.check(await page.$eval("#play-again", (b) => !b.hidden), "play again is offered");
    await page.click("#play-again");
    await web.waitForText(page, "P = PLAY THE GAME");
    web.check(await page.evaluate(() => quintaroPage.sessions) === 1, "a second session began");

    // Ctrl-C is the game's way out too: the page keeps the screen and offers another session.
    await page.keyboard.down("Control");
    await page.keyboard.press("c");
    await page.keyboard.up("Control");
    await page.waitForFunction(() => quintaroPage.ended !== null, { timeout: 10000 });
    web.check(await page.evaluate(() => quintaroPage.ended) === 130, "Ctrl-C's exit status");
    web.check(await page.$eval("#play-again", (b) => !b.hidden), "play again after Ctrl-C");
    await page.keyboard.press("Enter");  // the button has the focus
    await web.waitForText(page, "P = PLAY THE GAME");
    web.check(page.errors.length === 0, "page errors: " + page.errors.join("; "));
  } finally {
    await web.close(browser, server);
  }
});
