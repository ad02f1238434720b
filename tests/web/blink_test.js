// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// At a screen with blinking text, between two keys: every draw changes only blinking cells, and
// there are at most as many draws as half-periods elapsed plus one; with the page's blinking
// stopped, the blinking cells stand shown and nothing is drawn.
"use strict";
const assert = require("node:assert/strict");
const { after, before, describe, it } = require("node:test");
const web = require("./browser.js");

web.inEachEngine(describe, "the page at a blinking screen", (engine) => {
  const env = web.withBrowser(before, after, { engine });

  it("draws only the blinking cells, once a half-period", async () => {
    const page = await web.open(env.browser, env.url, { cards: web.kBlinkingCards, query: "&record" });
    const gridBytes = await web.toBlinkingScreen(page);
    assert.ok(gridBytes !== null, "no screen of the session blinks");
    const { rows: rowCount, cols, blinkHalfPeriod } = gridBytes.numbers;
    const blinking = new Set();
    for (let i = 0; i < rowCount * cols; ++i) if (web.blinks(gridBytes, i)) blinking.add(i);
    const rows = await web.rows(page);
    await page.evaluate(() => { Module.probes.draws.length = 0; Module.probes.since = performance.now(); });
    await new Promise((resolve) => setTimeout(resolve, 1500));
    const { draws, elapsed, waiting } = await page.evaluate(() => ({
      draws: Module.probes.draws.slice(), elapsed: (performance.now() - Module.probes.since) / 1000,
      waiting: Module.page.waitingForKey }));
    assert.ok(waiting, "the game went on without a key:\n" + rows.join("\n"));
    const limit = Math.floor(elapsed / blinkHalfPeriod) + 1;
    assert.ok(draws.length >= 2, `${draws.length} draws in ${elapsed} s of blinking`);
    assert.ok(draws.length <= limit, `${draws.length} draws in ${elapsed} s, at most ${limit}`);
    for (const draw of draws) {
      for (const cell of draw.cells) {
        assert.ok(blinking.has(cell), `a draw changed the steady cell ${cell}\n` + rows.join("\n"));
      }
    }
    await page.close();
  });

  it("draws nothing with the blinking stopped, and blinks again when it is started", async () => {
    const page = await web.open(env.browser, env.url, { cards: web.kBlinkingCards, query: "&record" });
    await page.click("#blinking");
    assert.equal(await page.$eval("#blinking", (b) => b.textContent), "Blinking: off");
    const gridBytes = await web.toBlinkingScreen(page);
    assert.ok(gridBytes !== null, "no screen of the session blinks");
    const drawsIn = async (ms) => {
      await page.evaluate(() => { Module.probes.draws.length = 0; });
      await new Promise((resolve) => setTimeout(resolve, ms));
      return page.evaluate(() => Module.probes.draws.length);
    };
    assert.equal(await drawsIn(1500), 0, "draws at a blinking screen with the blinking stopped");
    // The blinking cells stand as they show in the blink's visible half.
    const shot = await web.canvasShot(page);
    assert.equal(web.differingPixels(web.nativePicture(gridBytes, 1, true, true), shot), 0,
                 "pixels differing from the blinking cells shown");
    await page.click("#blinking");
    assert.ok(await drawsIn(1500) >= 2, "the blinking did not start again");
    assert.ok(await page.evaluate(() => Module.page.waitingForKey), "the game went on without a key");
    await page.close();
  });
});
