// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The page on a phone, at its real pixel ratio, by touch: a whole session by taps on the key
// row, big keys named without F-keys, full screen keeping the keys, a tap on the picture as
// "any key" only where any key answers, and no full-screen button without the Fullscreen API.
"use strict";
const assert = require("node:assert/strict");
const { after, before, describe, it } = require("node:test");
const web = require("./browser.js");

const kPhone = { width: 390, height: 844, ratio: 3, touch: true };

const keyButton = (key) => `#keys button[data-key="${key === "x" ? " " : key}"]`;

// Whether `selector` shows wholly inside the viewport.
function inView(page, selector) {
  return page.$eval(selector, (element) => {
    const r = element.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && r.left >= 0 && r.top >= 0 &&
           r.right <= window.innerWidth && r.bottom <= window.innerHeight;
  });
}

// Taps the middle of the picture.
async function tapPicture(page) {
  const r = await page.$eval("#screen", (c) => {
    const b = c.getBoundingClientRect();
    return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
  });
  await page.touchscreen.tap(r.x, r.y);
}

describe("the page on a phone (Chromium only: touch emulation)", () => {
  const env = web.withBrowser(before, after, { args: ["--force-device-scale-factor=3"] });

  it("plays a whole session by taps on the key row", async () => {
    const page = await web.open(env.browser, env.url, kPhone);
    for (const [text, key] of web.session) {
      await web.waitForText(page, text);
      await page.tap(keyButton(key));
    }
    await page.waitForFunction(() => Module.page.ended !== null, { timeout: 10000 });
    await page.tap("#play-again");
    await web.waitForText(page, "P = PLAY THE GAME");
    assert.deepEqual(await web.errorsOf(page), []);
    await page.close();
  });

  it("has keys of at least 44 x 44 CSS pixels, named without F-keys", async () => {
    const page = await web.open(env.browser, env.url, kPhone);
    const buttons = await page.$$eval("button:not([hidden])", (all) => all.map((b) => {
      const r = b.getBoundingClientRect();
      return { text: b.innerText, width: r.width, height: r.height };
    }));
    assert.deepEqual(buttons.filter((b) => b.width < 44 || b.height < 44), [], "buttons under 44 x 44");
    assert.deepEqual(buttons.filter((b) => /\bF\d/.test(b.text)).map((b) => b.text), [], "F-keys named");
    await page.close();
  });

  it("keeps the key row in full screen, where a tap reaches the game", async () => {
    const page = await web.open(env.browser, env.url, kPhone);
    await page.tap("#full-screen");
    await page.waitForFunction(() => !!document.fullscreenElement);
    await page.waitForFunction(() => Module.probes.scale() > 0);
    assert.ok(await inView(page, "#keys"), "the key row is in view");
    assert.ok(await inView(page, keyButton("P")), "P is in view");
    await page.tap(keyButton("P"));
    await web.waitForText(page, "T H A N K   Y O U");
    await page.close();
  });

  it("takes a tap on the picture for a key only where any key answers", async () => {
    const page = await web.open(env.browser, env.url, kPhone);
    // Where the game waits for a choice or an entry, a tap on the picture types nothing.
    const unmoved = async (text) => {
      const before = await web.grid(page);
      await tapPicture(page);
      await new Promise((resolve) => setTimeout(resolve, 300));
      assert.ok((await web.grid(page)).equals(before), "a tap on the picture typed at " + text);
      assert.ok(await page.evaluate(() => Module.page.waitingForKey), "still waiting at " + text);
    };
    await web.waitForText(page, "P = PLAY THE GAME");
    await unmoved("the title");
    for (const key of ["P", "x", "A", "x"]) await page.tap(keyButton(key));
    await web.waitForText(page, "NOW & ENTER: $");
    await unmoved("the bet entry");
    for (const key of ["1", "0", "0", "Enter"]) await page.tap(keyButton(key));
    // Where any key answers, a tap on the picture is one.
    await web.waitForText(page, "YOUR BET WAS $ 100");
    await tapPicture(page);
    await web.waitForText(page, "CHECK OUT YOUR CARDS");
    await tapPicture(page);
    await web.waitForText(page, "B = STAND PAT");
    await unmoved("the option choice");
    await page.close();
  });

  it("offers no full-screen button without the Fullscreen API", async () => {
    const page = await env.browser.newPage();
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(Document.prototype, "fullscreenEnabled", { get: () => false });
      delete Element.prototype.requestFullscreen;
    });
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.goto(env.url);
    await page.waitForFunction(() => typeof Module !== "undefined" && Module.page.waitingForKey);
    assert.equal(await page.$eval("#full-screen", (b) => b.hidden), true, "the button is hidden");
    assert.ok(await inView(page, "#sound"), "the sound button stays");
    await page.close();
  });
});
