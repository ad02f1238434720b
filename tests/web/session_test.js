// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The page played by keys, in each engine: the title and the table pixel for pixel as the
// native rasteriser draws the same grid, F11 and F12 kept by the page (a held F12 flips the
// sound once), a whole session to its cleared last screen and "play again", Ctrl-C.
"use strict";
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const { after, before, describe, it } = require("node:test");
const web = require("./browser.js");

// The canvas must equal the native picture in one of the blink phases it can be caught in.
async function differingFromNative(page, scale) {
  await page.waitForFunction((s) => Module.probes.scale() === s, {}, scale);
  const gridBytes = await web.grid(page);
  const shot = await web.canvasShot(page);
  const { width, height } = gridBytes.numbers;
  assert.deepEqual([shot.width, shot.height], [width * scale, height * scale], "the canvas's size");
  return Math.min(...[true, false].map((glyphsOn) =>
    web.differingPixels(web.nativePicture(gridBytes, scale, glyphsOn, true), shot)));
}

async function ended(page) {
  await page.waitForFunction(() => Module.page.ended !== null, { timeout: 10000 });
  return page.evaluate(() => Module.page.ended);
}

const soundLabel = (page) => page.$eval("#sound", (b) => b.textContent);

web.inEachEngine(describe, "the page played by keys", (engine) => {
  const env = web.withBrowser(before, after, { engine });

  it("draws the title as the native rasteriser does, at scale 1 and 2", async () => {
    const page = await web.open(env.browser, env.url);
    await web.waitForText(page, "P = PLAY THE GAME");
    assert.equal(await differingFromNative(page, 1), 0, "pixels differing at scale 1");
    await page.setViewport({ width: 1500, height: 1000 });
    assert.equal(await differingFromNative(page, 2), 0, "pixels differing at scale 2");
    assert.deepEqual(await web.errorsOf(page), []);
    await page.close();
  });

  it("keeps F11 and F12 for full screen and the sound", async () => {
    const page = await web.open(env.browser, env.url);
    const state = () => page.evaluate(() => ({ full: !!document.fullscreenElement,
                                               sound: document.getElementById("sound").textContent }));
    for (const [key, expected] of [["F11", { full: true, sound: "Sound: on (F12)" }],
                                   ["F12", { full: true, sound: "Sound: off (F12)" }],
                                   ["F11", { full: false, sound: "Sound: off (F12)" }],
                                   ["F12", { full: false, sound: "Sound: on (F12)" }]]) {
      await page.keyboard.press(key);
      await page.waitForFunction((full) => !!document.fullscreenElement === full, {}, expected.full);
      assert.deepEqual(await state(), expected, "after " + key);
    }
    await web.waitForText(page, "P = PLAY THE GAME");
    await page.close();
  });

  // The key's press and its auto-repeats, as the browser delivers a held key.
  it("flips the sound once for a held F12, and Enter after it still reaches the game", async () => {
    const page = await web.open(env.browser, env.url);
    await page.evaluate(() => {
      const repeats = window.heldRepeats = [];
      document.addEventListener("keydown", (event) => repeats.push(event.repeat), true);
      for (let i = 0; i < 4; ++i) {
        document.dispatchEvent(new KeyboardEvent("keydown", { key: "F12", code: "F12", repeat: i > 0,
                                                              bubbles: true, cancelable: true }));
      }
      document.dispatchEvent(new KeyboardEvent("keyup", { key: "F12", code: "F12", bubbles: true }));
    });
    assert.deepEqual(await page.evaluate(() => window.heldRepeats), [false, true, true, true]);
    assert.equal(await soundLabel(page), "Sound: off (F12)", "after F12 held through three repeats");
    await page.keyboard.press("F12");
    assert.equal(await soundLabel(page), "Sound: on (F12)", "after the next press");
    await web.play(page, web.session.slice(0, 1));
    await web.waitForText(page, "T H A N K   Y O U");
    await page.close();
  });

  it("plays a whole session, ends on the cleared screen and offers play again", async () => {
    const page = await web.open(env.browser, env.url);
    for (const [shown, key] of web.session) {
      await web.waitForText(page, shown);
      if (shown === "B = STAND PAT") {
        // The table in all its colours (the title's are the same with red and blue swapped).
        assert.equal(await differingFromNative(page, 1), 0, "pixels differing at the deal");
        // The README's picture of the page: the cards dealt, the key row under them.
        if (process.env.QUINTARO_WEB_SHOTS && engine === "chromium") {
          fs.mkdirSync(process.env.QUINTARO_WEB_SHOTS, { recursive: true });
          await page.screenshot({ path: path.join(process.env.QUINTARO_WEB_SHOTS, "web.png") });
        }
      }
      await page.keyboard.press(key);
    }
    assert.equal(await ended(page), 0, "the session's exit status");
    // The farewell's key clears the screen, as the terminal shows it: rows 1 to 24 black.
    const shot = await web.canvasShot(page);
    const { cellHeight } = (await web.grid(page)).numbers;
    let lit = 0;
    for (let i = 0; i < shot.width * 24 * cellHeight * 4; i += 4) {
      if (shot.pixels[i] || shot.pixels[i + 1] || shot.pixels[i + 2]) ++lit;
    }
    assert.equal(lit, 0, "pixels not black in rows 1 to 24 after the farewell");
    assert.ok(await page.$eval("#play-again", (b) => !b.hidden), "play again is offered");
    await page.click("#play-again");
    await web.waitForText(page, "P = PLAY THE GAME");
    assert.equal(await page.evaluate(() => Module.probes.sessions), 1, "a second session began");
    assert.deepEqual(await web.errorsOf(page), []);
    await page.close();
  });

  it("ends a session on Ctrl-C with status 130 and plays again from Enter", async () => {
    const page = await web.open(env.browser, env.url);
    await page.keyboard.down("Control");
    await page.keyboard.press("c");
    await page.keyboard.up("Control");
    assert.equal(await ended(page), 130, "Ctrl-C's exit status");
    assert.ok(await page.$eval("#play-again", (b) => !b.hidden), "play again after Ctrl-C");
    await page.keyboard.press("Enter");  // the button has the focus
    await web.waitForText(page, "P = PLAY THE GAME");
    assert.deepEqual(await web.errorsOf(page), []);
    await page.close();
  });
});
