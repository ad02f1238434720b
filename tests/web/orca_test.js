// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The page played with a real screen reader, Orca, on a desktop of its own (orca_desktop.js):
// keys typed through X as a person types them, what Orca says read from its debug file. First
// the failure the page's application region prevents, on a copy of the page without it: Orca
// takes Shift+P at the title and the game never sees it. Then the page itself, to the bet and
// through a round: P starts the game without Orca's focus mode being asked for, each step is
// spoken in the log's order, at every wait Orca's last utterance names a key, and F4 asks the
// question again. Prints the figures: utterances from the page's load to the first key Orca
// names, and per round.
// Exits 77 (skipped) where Orca is not installed: scripts/install-deps ci installs it.
"use strict";
const assert = require("node:assert/strict");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { after, before, describe, it } = require("node:test");
const web = require("./browser.js");
const { Desktop, missing } = require("./orca_desktop.js");

const lacking = missing();
if (lacking.length > 0) {
  console.log(`Orca test skipped: ${lacking.join(", ")} missing (scripts/install-deps ci installs them)`);
  process.exit(77);
}

// Whether an utterance tells the listener which key to press: any key, Enter, or a key by name.
const namesAKey = (sentence) => /any key|enter/i.test(sentence) || /(^|[ .])[A-Z]: /.test(sentence);

// The session's keys as xdotool types them: a capital with Shift, as a person types it.
const kTyped = { Backspace: "BackSpace", Enter: "Return", " ": "space" };
const typed = (key) => kTyped[key] || (/^[A-Z]$/.test(key) ? "shift+" + key.toLowerCase() : key);

// A copy of the test site whose page has no application region: what the page was before it.
function siteWithoutApplication() {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), "quintaro-no-application-"));
  fs.cpSync(web.siteRoot(), copy, { recursive: true });
  const index = path.join(copy, "index.html");
  const html = fs.readFileSync(index, "utf8");
  const without = html.replace(/ role="application"/g, "");
  fs.writeFileSync(index, without);
  return { root: copy, changed: without !== html };
}

// The log's entries not yet marked seen, marking them.
const newEntries = (page) => page.evaluate(() => {
  const fresh = Array.from(document.querySelectorAll("#words > *")).filter((e) => !e.dataset.seen);
  for (const entry of fresh) entry.dataset.seen = "1";
  return fresh.map((e) => e.textContent);
});

// Whether `sentences` are all in `speech`, in order; the first one missing or out of order.
function outOfOrder(sentences, speech) {
  let at = 0;
  for (const sentence of sentences) {
    const found = speech.indexOf(sentence, at);
    if (found < 0) return sentence;
    at = found + sentence.length;
  }
  return null;
}

// The title once Orca has finished what it says on the page's load.
async function atTitle(desktop) {
  await desktop.page.waitForFunction(() => typeof Module !== "undefined" && Module.page.waitingForKey,
                                     { timeout: 30000 });
  await web.waitForText(desktop.page, "P = PLAY THE GAME");
  await desktop.quiet();
}

describe("the page with Orca", { concurrency: false }, () => {
  let site = null;
  before(async () => { site = await web.serve(web.siteRoot()); });
  after(() => site.server.close());

  it("shows first the fault it guards: without the application region Orca takes Shift+P", async () => {
    const copy = siteWithoutApplication();
    assert.ok(copy.changed, "the page has no application region to take away");
    const served = await web.serve(copy.root);
    const desktop = await Desktop.start(served.url + "?cards=10:1,7:2,10:3,8:4");
    try {
      await atTitle(desktop);
      const onLoad = desktop.said().length;
      const heard = desktop.said().length;
      desktop.type("shift+p");
      await desktop.quiet();
      const after = desktop.said().slice(heard);
      console.log(`without the application region: ${onLoad} utterances on load; after Shift+P: ${after.join(" | ")}`);
      // Orca heard the key (its key echo says it) and kept it: the game is still at its title.
      assert.ok(after.some((u) => /^P$/.test(u)), "Orca did not hear the key: " + after.join(" | "));
      await web.waitForText(desktop.page, "P = PLAY THE GAME", 1000);
      assert.ok(!(await web.rows(desktop.page)).some((row) => row.includes("T H A N K")), "the game took Shift+P");
    } finally {
      await desktop.close();
      served.server.close();
      fs.rmSync(copy.root, { recursive: true, force: true });
    }
  });

  it("plays to the bet and through a round by what Orca says", async () => {
    const desktop = await Desktop.start(site.url + "?cards=10:1,7:2,10:3,8:4");
    try {
      await atTitle(desktop);
      const onLoad = desktop.said();
      const firstKey = onLoad.findIndex(namesAKey);
      const loading = Math.max(0, onLoad.findIndex((u) => u.startsWith("Loading")));
      console.log(`on load: ${onLoad.length} utterances; the first key named in utterance ${firstKey + 1} ` +
                  `from the browser's start, ${firstKey - loading + 1} from the page's load:\n  ` +
                  onLoad.join("\n  "));
      assert.ok(firstKey >= 0, "no key named on load");
      let roundStart = null, asked = 0;
      let heard = 0;  // the step's speech starts with the key that began it, the first with the load
      for (const [shown, key] of web.session) {
        await web.waitForText(desktop.page, shown);
        await desktop.quiet();
        const step = desktop.said();
        if (shown === "NOW & ENTER: $" && roundStart === null) roundStart = heard;
        const entries = await newEntries(desktop.page);
        const spoken = step.slice(heard).join(" ").replace(/\s+/g, "");
        // The log's new entries, spoken whole and in its order; the last utterance asks for a key
        // (but between the keys of the bet, where the bet so far is said).
        const missingOne = outOfOrder(entries.map((e) => e.replace(/\s+/g, "")), spoken);
        assert.equal(missingOne, null, `at "${shown}" not spoken in the log's order: "${missingOne}"\n` +
                     `log: ${entries.join(" | ")}\nspoken: ${step.slice(heard).join(" | ")}`);
        if (!(shown === "NOW & ENTER: $" && key !== "1")) {
          assert.ok(namesAKey(step.at(-1)), `at "${shown}" Orca's last utterance names no key: "${step.at(-1)}"`);
        }
        // At the choice the player asks again: F4 is answered, and the game still waits.
        if (shown === "B = STAND PAT") {
          const before = desktop.said().length;
          desktop.type("F4");
          await desktop.quiet();
          const again = desktop.said().slice(before);
          asked += again.length;
          assert.ok(again.some((u) => u.includes("Players options.") && u.endsWith("E: split both cards.")),
                    "F4 not answered: " + again.join(" | "));
          await web.waitForText(desktop.page, shown, 1000);
          await newEntries(desktop.page);
        }
        heard = desktop.said().length;
        desktop.type(typed(key));
        // The first key, Shift+P at the title, goes to the game: no focus mode asked for.
        if (key === "P") await web.waitForText(desktop.page, "T H A N K   Y O U");
      }
      await desktop.page.waitForFunction(() => Module.page.ended !== null, { timeout: 10000 });
      await desktop.quiet();
      const round = desktop.said().slice(roundStart);
      console.log(`one round, from the bet to the end: ${round.length - asked} utterances ` +
                  `(and ${asked} for F4 at the choice)`);
      assert.deepEqual(desktop.page.errors, []);
    } finally {
      await desktop.close();
    }
  });
});
