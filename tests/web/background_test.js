// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A tab in the background: hidden for a second (another tab in front, the page frozen there,
// ten times the staleness after which a tone is not heard) while the game deals, then back: the
// game's timeline holds and no old tone plays.
"use strict";
const assert = require("node:assert/strict");
const { after, before, describe, it } = require("node:test");
const web = require("./browser.js");
const { checkRunsHeard } = require("./sound_runs.js");

describe("the page in the background (Chromium only: the DevTools protocol freezes it)", () => {
  const env = web.withBrowser(before, after);

  it("plays no old tones after a second in the background, the game's timeline holding", async () => {
    const page = await web.open(env.browser, env.url, { query: "&record" });
    for (const [shown, key] of web.session.slice(0, web.session.findIndex(([s]) => s === "CHECK OUT YOUR CARDS") + 1)) {
      await web.waitForText(page, shown);
      await page.keyboard.press(key);
    }
    // The deal's clicks and pauses run on while another tab is in front, the page frozen there
    // as a browser may freeze a tab in the background.
    const cdp = await page.createCDPSession();
    const other = await env.browser.newPage();
    await other.bringToFront();
    await cdp.send("Page.setWebLifecycleState", { state: "frozen" });
    await new Promise((resolve) => setTimeout(resolve, 1000));
    await cdp.send("Page.setWebLifecycleState", { state: "active" });
    await page.bringToFront();
    await other.close();
    await page.waitForFunction(() => document.visibilityState === "visible", { timeout: 5000 });
    const back = await page.evaluate(() => performance.now() / 1000);
    await web.waitForText(page, "B = STAND PAT");
    await page.keyboard.press("B");
    await web.waitForText(page, "(ANY KEY TURNS CARD)");
    await web.untilSoundEnds(page);  // the last tones leave the renderer
    const heard = await page.evaluate(() => ({
      tones: Module.probes.tones, sound: Module.probes.sound, rate: Module.probes.sampleRate }));
    await page.close();
    const late = heard.tones.filter((tone) => tone.played && tone.asked - tone.start > 0.1);
    assert.deepEqual(late, [], "tones heard well after their time");
    assert.ok(heard.tones.some((tone) => tone.played && tone.asked > back),
              "no tone heard after the return: " + JSON.stringify(heard.tones));
    checkRunsHeard(heard, "back from the background");
    for (let i = 1; i < heard.tones.length; ++i) {
      const previous = heard.tones[i - 1];
      assert.ok(heard.tones[i].start >= previous.start + previous.seconds - 1e-9,
                `tone ${i} starts before the one before it ends`);
    }
  });
});
