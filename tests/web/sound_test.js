// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The round's sound as the page rendered it: every run of tones the game played lasts its
// length within one sample at the audio context's rate; muted, nothing sounds and the game's
// tones keep the same lengths on its timeline; a tone asked for well after its time (a tab back
// from the background) is not heard. The audio context sleeps after the native game's silence
// (at once when muted) and wakes for the next tone, whole.
"use strict";
const assert = require("node:assert/strict");
const { after, before, describe, it: test } = require("node:test");
const web = require("./browser.js");
const { checkRunsHeard } = require("./sound_runs.js");

async function playRound(browser, url, { muted = false } = {}) {
  const page = await web.open(browser, url, { query: "&record" });
  if (muted) await page.keyboard.press("F12");
  const round = web.session.slice(0, web.session.findIndex(([shown]) => shown === "HOW ABOUT ANOTHER") + 1);
  for (const [shown, key] of round) {
    await web.waitForText(page, shown);
    if (shown === "HOW ABOUT ANOTHER") continue;
    await page.keyboard.press(key);
  }
  await web.untilSoundEnds(page);  // the last tones leave the renderer
  const result = await page.evaluate(() => ({
    tones: Module.probes.tones, sound: Module.probes.sound, rate: Module.probes.sampleRate }));
  await page.close();
  return result;
}

// Without an audio device (Firefox without a sound server) the cases say so.
web.inEachEngine(describe, "the page's sound", (engine) => {
  const env = web.withBrowser(before, after, { engine });
  const it = (name, fn) => test(name, web.hasAudioDevice(engine) ? {} : { skip: "no audio device: no sound server" }, fn);
  let heard = null;  // the first round's sound, which the muted round is compared with

  it("plays every tone from the first key, each run as long as on the game's timeline", async () => {
    heard = await playRound(env.browser, env.url);
    assert.ok(heard.rate > 0, "no audio context");
    const played = checkRunsHeard(heard, "heard");
    assert.ok(played.length >= 5, `only ${played.length} of ${heard.tones.length} tones played`);
    // Before the first key the page may not sound (browsers refuse it); from then on, every tone.
    const unheard = heard.tones.slice(heard.tones.findIndex((tone) => tone.played))
      .filter((tone) => !tone.played);
    assert.deepEqual(unheard, [], "tones went unheard");
  });

  it("does not play a tone asked for well after its time, as a tab back from the background asks", async () => {
    const page = await web.open(env.browser, env.url, { query: "&record" });
    await web.waitForText(page, "P = PLAY THE GAME");
    await page.keyboard.press("P");
    await web.waitForText(page, "T H A N K   Y O U");
    await page.waitForFunction(() => Module.probes.listening);
    const late = await page.evaluate(() => {
      const now = performance.now() / 1000;
      Module.page.tone(523, now - 1, 0.05);
      Module.page.tone(523, now, 0.05);
      return Module.probes.tones.slice(-2).map((tone) => tone.played);
    });
    await page.close();
    assert.deepEqual(late, [false, true], "a tone a second late, then one on time: which were heard");
  });

  it("suspends the audio after the native game's silence, at once when muted, and resumes whole", async () => {
    const page = await web.open(env.browser, env.url, { query: "&record" });
    const state = () => page.evaluate(() => Module.page.audio() && Module.page.audio().context.state);
    await web.waitForText(page, "P = PLAY THE GAME");
    // The sound switched off and on again starts the audio, and the recording, before the notice;
    // with no tone yet, the context sleeps after the grace.
    await page.keyboard.press("F12");
    await page.keyboard.press("F12");
    await page.waitForFunction(() => Module.probes.listening, { timeout: 10000 });
    await page.waitForFunction(() => Module.page.audio().context.state === "suspended", { timeout: 10000 });
    await page.keyboard.press("P");
    await web.waitForText(page, "T H A N K   Y O U");
    // The notice's two notes wake it, then silence: it sleeps again after the grace, not before.
    await page.waitForFunction(() => Module.page.audio().context.state === "running", { timeout: 10000 });
    await page.waitForFunction(() => Module.page.audio().context.state === "suspended", { timeout: 10000 });
    const { lastEnd, asleep, grace } = await page.evaluate(() => {
      const played = Module.probes.tones.filter((tone) => tone.played);
      const last = played[played.length - 1];
      return { lastEnd: last ? last.start + last.seconds : null, asleep: performance.now() / 1000,
               grace: Module.page.numbers.toneGraceSeconds };
    });
    assert.ok(lastEnd !== null, "no tone played before the silence");
    assert.ok(asleep - lastEnd >= grace - 0.1, `asleep ${asleep - lastEnd} s after the last tone`);
    // The next key's tones wake it; each run keeps its length.
    await page.keyboard.press("x");
    await web.waitForText(page, "NOVICE GAMBLERS");
    await page.waitForFunction(() => Module.page.audio().context.state === "running");
    await web.untilSoundEnds(page);  // the last tones leave the renderer
    const heardAfter = await page.evaluate(() => ({
      tones: Module.probes.tones, sound: Module.probes.sound, rate: Module.probes.sampleRate }));
    assert.ok(heardAfter.tones.filter((tone) => tone.played && tone.start > asleep).length > 0,
              "no tone played after the sleep");
    checkRunsHeard(heardAfter, "across a sleep");
    // Muted, it sleeps at once.
    await page.keyboard.press("F12");
    await page.waitForFunction(() => Module.page.audio().context.state === "suspended", { timeout: 1000 });
    assert.equal(await state(), "suspended");
    await page.close();
  });

  it("sounds nothing muted, the tones keeping their lengths on the game's timeline", async () => {
    assert.ok(heard !== null, "the round with sound did not play");
    const quiet = await playRound(env.browser, env.url, { muted: true });
    assert.equal(quiet.sound.length, 0, "runs of sound while muted");
    assert.ok(quiet.tones.some((tone) => tone.muted) && quiet.tones.every((tone) => !tone.played),
              "muted tones were played");
    const lengths = (tones) => tones.map((tone) => `${tone.hz}:${tone.seconds.toFixed(9)}`).join(",");
    assert.equal(lengths(quiet.tones), lengths(heard.tones), "muted, the tones' lengths changed");
    for (let i = 1; i < quiet.tones.length; ++i) {
      const previous = quiet.tones[i - 1];
      assert.ok(quiet.tones[i].start >= previous.start + previous.seconds - 1e-9,
                `muted, tone ${i} starts before the one before it ends`);
    }
  });
});
