// The round's sound as the page rendered it: every run of tones the game played lasts its
// length within one sample at the audio context's rate; muted, nothing sounds and the game's
// tones keep the same lengths on its timeline; a tone asked for well after its time (a tab back
// from the background) is not heard. The audio context sleeps after the native game's silence
// (at once when muted) and wakes for the next tone, whole; a tab hidden for 10 s and back plays
// no old tones.
"use strict";
const assert = require("node:assert/strict");
const { after, before, describe, it } = require("node:test");
const web = require("./browser.js");

const kJoin = 3;  // samples: a run of sound may touch zero for a sample or two within a tone

// Runs of back-to-back tones, in samples of `rate`, from the game's timeline.
function expectedRuns(tones, rate) {
  const runs = [];
  for (const tone of tones) {
    const last = runs[runs.length - 1];
    if (last && (tone.start - last.end) * rate < kJoin) {
      last.end = tone.start + tone.seconds;
      last.seconds += tone.seconds;
    } else {
      runs.push({ end: tone.start + tone.seconds, seconds: tone.seconds });
    }
  }
  return runs.map((run) => run.seconds * rate);
}

function recordedRuns(sound) {
  const runs = [];
  for (const run of sound) {
    const last = runs[runs.length - 1];
    if (last && run.start - last.end < kJoin) last.end = run.end;
    else runs.push({ start: run.start, end: run.end });
  }
  return runs.map((run) => run.end - run.start);
}

async function playRound(browser, url, { muted = false } = {}) {
  const page = await web.open(browser, url, { query: "&record" });
  if (muted) await page.keyboard.press("F12");
  const round = web.session.slice(0, web.session.findIndex(([shown]) => shown === "HOW ABOUT ANOTHER") + 1);
  for (const [shown, key] of round) {
    await web.waitForText(page, shown);
    if (shown === "HOW ABOUT ANOTHER") continue;
    await page.keyboard.press(key);
  }
  await new Promise((resolve) => setTimeout(resolve, 500));  // the last tones leave the renderer
  const result = await page.evaluate(() => ({
    tones: Module.probes.tones, sound: Module.probes.sound, rate: Module.probes.sampleRate }));
  await page.close();
  return result;
}

// Every run of the tones played sounds once, as long as it lasts on the game's timeline.
function checkRunsHeard(heard, label) {
  const played = heard.tones.filter((tone) => tone.played);
  const expected = expectedRuns(played, heard.rate);
  const recorded = recordedRuns(heard.sound);
  assert.equal(recorded.length, expected.length,
               `${label}: ${recorded.length} runs of sound for ${expected.length} runs of tones: ` +
               JSON.stringify({ recorded, expected: expected.map((n) => n.toFixed(1)) }));
  expected.forEach((samples, i) => {
    assert.ok(Math.abs(recorded[i] - samples) <= 1,
              `${label}, run ${i}: ${recorded[i]} samples for ${samples.toFixed(2)} at ${heard.rate} Hz`);
  });
  return played;
}

describe("the page's sound", () => {
  const env = web.withBrowser(before, after);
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
    await page.keyboard.press("P");
    await web.waitForText(page, "T H A N K   Y O U");
    // The notice's two notes, then silence: the context sleeps after the grace, not before.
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
    await new Promise((resolve) => setTimeout(resolve, 500));  // the last tones leave the renderer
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

  it("plays no old tones after 10 s in the background, the game's timeline holding", async () => {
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
    await new Promise((resolve) => setTimeout(resolve, 10000));
    await cdp.send("Page.setWebLifecycleState", { state: "active" });
    await page.bringToFront();
    await other.close();
    assert.equal(await page.evaluate(() => document.visibilityState), "visible");
    await web.waitForText(page, "B = STAND PAT");
    await page.keyboard.press("B");
    await web.waitForText(page, "(ANY KEY TURNS CARD)");
    await new Promise((resolve) => setTimeout(resolve, 500));  // the last tones leave the renderer
    const heard = await page.evaluate(() => ({
      tones: Module.probes.tones, sound: Module.probes.sound, rate: Module.probes.sampleRate }));
    await page.close();
    const late = heard.tones.filter((tone) => tone.played && tone.asked - tone.start > 0.1);
    assert.deepEqual(late, [], "tones heard well after their time");
    assert.ok(heard.tones.some((tone) => !tone.played && tone.asked - tone.start > 1),
              "no tone of the game fell behind in the background: " + JSON.stringify(heard.tones));
    checkRunsHeard(heard, "back from the background");
    for (let i = 1; i < heard.tones.length; ++i) {
      const previous = heard.tones[i - 1];
      assert.ok(heard.tones[i].start >= previous.start + previous.seconds - 1e-9,
                `tone ${i} starts before the one before it ends`);
    }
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
