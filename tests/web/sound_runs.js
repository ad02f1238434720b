// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The page's rendered sound against the game's tones: runs of sound, as the test site's audio
// tap records them, and runs of back-to-back tones, as the game laid them on its timeline.
"use strict";
const assert = require("node:assert/strict");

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

module.exports = { checkRunsHeard };
