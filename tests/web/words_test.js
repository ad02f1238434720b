// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The page for a player who does not see it or plays by keys alone, in each engine: the live
// region's sentences through a session, the key row named by what each key does, the keyboard's
// focus leaving and returning to the game, and an automated audit of the page. Where the driver
// gives the accessibility tree (Chromium's) the names are read from it, elsewhere from the
// markup the tree is built from.
"use strict";
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const { after, before, describe, it } = require("node:test");
const web = require("./browser.js");

// The texts of an accessibility tree's leaves, in order.
function leafTexts(node, out = []) {
  if (!node) return out;
  if (!node.children || node.children.length === 0) {
    if (node.name) out.push(node.name);
  } else {
    for (const child of node.children) leafTexts(child, out);
  }
  return out;
}

const hasTree = (page) => page.engine === "chromium";

// What a screen reader is given in the live region: its role and live setting, and its lines.
async function liveRegion(page) {
  const live = await page.$eval("#words", (r) => r.getAttribute("aria-live"));
  if (!hasTree(page)) {
    return { live, ...await page.$eval("#words", (r) => ({
      role: r.getAttribute("role"), lines: Array.from(r.children, (line) => line.textContent) })) };
  }
  const tree = await page.accessibility.snapshot({ root: await page.$("#words"), interestingOnly: false });
  return { role: tree.role, live, lines: leafTexts(tree) };
}

// The key row's buttons by name, "-" before a disabled one.
async function keyRow(page) {
  if (!hasTree(page)) {
    return page.evaluate(() => Array.from(document.querySelectorAll('#keys button:not([aria-hidden="true"])'),
      (b) => (b.disabled ? "-" : "") + (b.getAttribute("aria-label") || b.textContent)));
  }
  const tree = await page.accessibility.snapshot({ root: await page.$("#keys"), interestingOnly: false });
  const names = [];
  const visit = (node) => {
    if (node.role === "button") names.push((node.disabled ? "-" : "") + node.name);
    for (const child of node.children || []) visit(child);
  };
  visit(tree);
  return names;
}

// The row's names when `named` keys are named and every other key is `others` (null: left out
// of what a screen reader reads).
function rowOf(named, others) {
  const keys = ["P", "I", "A", "B", "C", "D", "E", "Q", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                "0", "Backspace", "Enter", "Any key"];
  return keys.map((key) => named[key] ?? others(key)).filter((name) => name !== null);
}
const noUse = () => null;
const asAnyKey = (key) => `${key}: any key`;

// Sentences said by the step that ends at each screen of the session (others come between).
const kSaid = {
  "P = PLAY THE GAME": ["P: play the game. I: read instructions."],
  "A=  $10,000  FOR  NOVICE GAMBLERS": [
    "Set the limit to break the bank. Please make your selection now.",
    "Capital A, B or C. A: $10,000 for novice gamblers. B: $20,000 for Las Vegas weekenders. " +
    "C: $30,000 for Alantic City experts."],
  "NOW & ENTER: $": ["Bankroll is: $5,000.",
    "Ready to place a bet. All bets must be even dollars between: $10 and $500. Please place a bet.",
    "Now and enter: $"],
  "CHECK OUT YOUR CARDS": ["Your bet is: $100."],
  // The deal: each card with its owner, then the choice with both hands.
  "B = STAND PAT": [
    "You: ten of hearts.", "Dealer: seven of clubs.", "You: ten of diamonds.",
    "You have 20: ten of hearts, ten of diamonds. Dealer shows seven of clubs. Players options. " +
    "A: hit these cards. B: stand pat. C: one card double. D: split this pair. E: split both cards."],
  "(ANY KEY TO DEAL CARD)": ["Dealer turns the hole card: eight of spades."],
  "THE DEALER BUSTED!": ["Dealer: ten of hearts. The dealer has 25.", "The dealer busted!"],
  // The result with its amount.
  "YOU WON:  $  100": ["You won: $100.", "Bankroll is: $5,100."],
  "HOW ABOUT ANOTHER": ["How about another hand of Quintaro.", "Any key. Q: quit."],
  "HIT ANY KEY TO RETURN TO DOS": ["The end. Quintaro, version 1.0.", "Hit any key to return to DOS."],
};
// The bet entry's steps, in the session's order: 1, 5, Backspace, 0, 0.
const kEntrySaid = [[], ["Your bet so far: 1."], ["Your bet so far: 15."], ["Your bet so far: 1."],
                    ["Your bet so far: 10."], ["Your bet so far: 100."]];

// Whether a sentence tells the listener which key to press: any key, Enter, or a key by name.
const namesAKey = (sentence) => /any key|enter/i.test(sentence) || /(^|[ .])[A-Z]: /.test(sentence);

// Runs axe-core on the page with the WCAG 2.0, 2.1 and 2.2 A and AA rules; the violations.
async function audit(page) {
  const axe = fs.readFileSync(path.join(path.dirname(require.resolve("axe-core")), "axe.min.js"), "utf8");
  await page.evaluate((code) => {
    const script = document.createElement("script");
    script.textContent = code;
    document.head.append(script);
  }, axe);
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21aa", "wcag22aa"] } });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
  });
}

// Whether the game still waits at a screen showing `text` a while after a key that it must
// not have taken.
async function stillAt(page, text) {
  await new Promise((resolve) => setTimeout(resolve, 400));
  const rows = await web.rows(page);
  return rows.some((row) => row.includes(text)) && page.evaluate(() => Module.page.waitingForKey);
}

const focused = (page) => page.evaluate(() => {
  const at = document.activeElement;
  return at === document.body ? "body" : at.id || at.getAttribute("aria-label") || at.tagName;
});

web.inEachEngine(describe, "the page in words and by keys", (engine) => {
  const env = web.withBrowser(before, after, { engine });

  it("says every step of a session in its live region", async () => {
    const page = await web.open(env.browser, env.url);
    // The first step's entry is added a moment after the page's load.
    await page.waitForFunction(() => document.querySelector("#words > p"), { timeout: 5000 });
    let entrySteps = 0;
    for (const [shown, key] of web.session) {
      await web.waitForText(page, shown);
      // Every sentence since the last step (a step may say more than the region keeps).
      const said = await page.evaluate(() => Module.probes.said.splice(0));
      const want = shown === "NOW & ENTER: $" && entrySteps > 0 ? kEntrySaid[entrySteps] : kSaid[shown] || [];
      if (shown === "NOW & ENTER: $") ++entrySteps;
      let at = 0;
      for (const sentence of want) {
        at = said.indexOf(sentence, at);
        assert.ok(at >= 0, `at "${shown}", not said or not in order: "${sentence}"\nsaid: ${said.join(" | ")}`);
        ++at;
      }
      const region = await liveRegion(page);
      assert.deepEqual([region.role, region.live], ["log", "polite"]);
      assert.ok(region.lines.length >= 1 && region.lines.length <= 8, `${region.lines.length} lines kept`);
      // The step's sentences are one entry, the newest, ending with its last sentence.
      if (said.length > 0) {
        assert.ok(region.lines.at(-1).endsWith(said.at(-1)), `the newest entry at "${shown}": ${region.lines.at(-1)}`);
      }
      // At every wait but those between the bet's keys, the newest sentence asks for the key.
      if (!(shown === "NOW & ENTER: $" && entrySteps > 1)) {
        await page.waitForFunction(() => Module.page.waitingForKey, { timeout: 20000 });
        const newest = (await liveRegion(page)).lines.at(-1);
        assert.ok(namesAKey(newest), `at "${shown}" the newest sentence names no key: "${newest}"`);
      }
      await page.keyboard.press(key);
    }
    assert.deepEqual(await web.errorsOf(page), []);
    await page.close();
  });

  it("gives its words only once its first picture is drawn", async () => {
    const page = await web.open(env.browser, env.url);
    const { firstDraw, firstWords } = await page.evaluate(() => Module.probes);
    assert.ok(firstDraw !== null && firstWords > firstDraw, `drawn at ${firstDraw} ms, words at ${firstWords} ms`);
    assert.deepEqual(await page.$eval("#screen", (c) => c.getAttribute("aria-label")), "The game's screen: Quintaro");
    await page.close();
  });

  it("says brief words once their button is pressed, and an emptied bet as empty", async () => {
    const page = await web.open(env.browser, env.url);
    // The button takes no room until the focus reaches it, beside "Blinking".
    const width = () => page.$eval("#brief-words", (b) => b.getBoundingClientRect().width);
    assert.ok(await width() <= 1, "the button takes room without the focus");
    await page.evaluate(() => document.getElementById("blinking").focus());
    await page.keyboard.press("Tab");
    assert.equal(await focused(page), "brief-words");
    assert.ok(await width() > 40, "the focused button is not shown");
    await page.keyboard.press("Enter");
    assert.equal(await page.$eval("#brief-words", (b) => b.textContent), "Brief words: on");
    await page.click("#screen");
    // Each key, and the sentences it must make the page say, in order.
    const steps = [
      ["P", ["Hit any key."]],
      ["x", ["Capital A, B or C. A: $10,000 for novice gamblers. B: $20,000 for Las Vegas " +
             "weekenders. C: $30,000 for Alantic City experts."]],
      ["A", ["At the beginning of each game you will be credited with $5000. Enjoy Quintaro.",
             "Just hit any key."]],
      ["x", ["Now and enter: $"]],
      ["1", ["Your bet so far: 1."]],
      ["Backspace", ["Your bet is empty."]],
      ["5", ["Your bet so far: 5."]],
      ["0", ["Your bet so far: 50."]],
      // Heard in full once already: the prompt that only asks for a key is said short.
      ["Enter", ["Your bet was $50. All bets will be highlighted above your cards in the players box.",
                 "Any key."]],
    ];
    for (const [key, want] of steps) {
      await page.evaluate(() => Module.probes.said.splice(0));
      await page.keyboard.press(key);
      await page.waitForFunction((last) => Module.probes.said.includes(last), { timeout: 10000 }, want.at(-1));
      const said = await page.evaluate(() => Module.probes.said.slice());
      let at = 0;
      for (const sentence of want) {
        at = said.indexOf(sentence, at);
        assert.ok(at >= 0, `after ${key}, not said or not in order: "${sentence}"\nsaid: ${said.join(" | ")}`);
        ++at;
      }
      assert.ok(!said.includes("Just hit any key.") || key === "A", `after ${key}: ${said.join(" | ")}`);
    }
    assert.deepEqual(await web.errorsOf(page), []);
    await page.close();
  });

  it("names the picture and the key row by what each key does on the screen shown", async () => {
    const page = await web.open(env.browser, env.url);
    const label = () => page.$eval("#screen", (c) => [c.getAttribute("role"), c.getAttribute("aria-label")]);
    const steps = {
      "P = PLAY THE GAME": [["img", "The game's screen: Quintaro"],
        rowOf({ P: "P: play the game", I: "I: read instructions" }, noUse)],
      "A=  $10,000  FOR  NOVICE GAMBLERS": [["img", "The game's screen: Set the limit"],
        rowOf({ A: "A: $10,000 for novice gamblers", B: "B: $20,000 for Las Vegas weekenders",
                C: "C: $30,000 for Alantic City experts" }, noUse)],
      "NOW & ENTER: $": [["img", "The game's screen: the table"],
        rowOf({ 1: "1", 2: "2", 3: "3", 4: "4", 5: "5", 6: "6", 7: "7", 8: "8", 9: "9", 0: "0",
                Backspace: "Backspace: erase the last character", Enter: "Enter: place the bet" }, noUse)],
      "B = STAND PAT": [["img", "The game's screen: the table"],
        rowOf({ A: "A: hit these cards", B: "B: stand pat", C: "C: one card double",
                D: "D: split this pair", E: "E: split both cards" }, noUse)],
      "(ANY KEY TURNS CARD)": [["img", "The game's screen: the table"],
        rowOf({ "Any key": "Any key: turns card" }, asAnyKey)],
      "HOW ABOUT ANOTHER": [["img", "The game's screen: the table"],
        rowOf({ Q: "Q: quit", "Any key": "Any key: go on" }, asAnyKey)],
    };
    const checked = new Set();
    for (const [shown, key] of web.session) {
      await web.waitForText(page, shown);
      if (steps[shown] && !checked.has(shown)) {
        checked.add(shown);
        assert.deepEqual(await label(), steps[shown][0], "the picture at " + shown);
        assert.deepEqual(await keyRow(page), steps[shown][1], "the key row at " + shown);
      }
      await page.keyboard.press(key);
    }
    assert.equal(checked.size, Object.keys(steps).length);
    assert.deepEqual(await web.errorsOf(page), []);
    await page.close();
  });

  it("lets Tab and F6 reach the page's controls, and keeps their keys from the game", async () => {
    const page = await web.open(env.browser, env.url);
    const [, [thanks]] = web.session;
    await page.keyboard.press("P");
    await web.waitForText(page, thanks);
    // At a wait for any key, Tab moves to the first control the screen has a use for.
    await page.keyboard.press("Tab");
    assert.equal(await focused(page), "P: any key");
    assert.ok(await stillAt(page, thanks), "Tab was taken as any key");
    // Enter and Space on the focused sound button are the button's.
    await page.focus("#sound");
    for (const [key, sound] of [["Enter", "Sound: off (F12)"], [" ", "Sound: on (F12)"]]) {
      await page.keyboard.press(key);
      assert.equal(await page.$eval("#sound", (b) => b.textContent), sound, "after " + JSON.stringify(key));
      assert.ok(await stillAt(page, thanks), JSON.stringify(key) + " on the sound button reached the game");
    }
    // F6 gives the game the focus again, and a key goes on.
    await page.keyboard.press("F6");
    assert.equal(await focused(page), "game");
    await page.keyboard.press("x");
    await web.waitForText(page, "A=  $10,000  FOR  NOVICE GAMBLERS");
    await page.keyboard.press("A");
    await web.waitForText(page, "ENJOY QUINTARO");
    await page.keyboard.press("x");
    // At the bet entry the game takes Tab (an edit), and F6 leaves the entry all the same.
    await web.waitForText(page, "NOW & ENTER: $");
    await page.keyboard.press("Tab");
    assert.equal(await focused(page), "game");
    await page.keyboard.press("F6");
    assert.equal(await focused(page), "1");
    // The key row is one tab stop: the arrows move inside it, Tab on to the page's buttons.
    await page.keyboard.press("ArrowRight");
    assert.equal(await focused(page), "2");
    await page.keyboard.press("Tab");
    assert.equal(await focused(page), "sound");
    assert.ok(await stillAt(page, "NOW & ENTER: $"), "the entry ended");
    // The picture takes the focus back with a click; the bet is typed on.
    await page.click("#screen");
    assert.equal(await focused(page), "game");
    for (const key of ["5", "0", "Enter"]) await page.keyboard.press(key);
    await web.waitForText(page, "YOUR BET WAS $ 50");
    assert.deepEqual(await web.errorsOf(page), []);
    await page.close();
  });

  it("leaves the game's keys to the game while a key button has the focus", async () => {
    const page = await web.open(env.browser, env.url);
    await page.keyboard.press("P");
    await web.waitForText(page, "T H A N K   Y O U");
    await page.keyboard.press("Tab");
    assert.equal(await focused(page), "P: any key");
    // Letters typed with the focus on a key button are the game's: on to the bet entry, where
    // that button has no use, and whose Enter is the game's too.
    for (const [shown, key] of [["T H A N K   Y O U", "x"], ["A=  $10,000  FOR  NOVICE GAMBLERS", "A"],
                                ["ENJOY QUINTARO", "x"]]) {
      await web.waitForText(page, shown);
      await page.keyboard.press(key);
    }
    await web.waitForText(page, "NOW & ENTER: $");
    assert.ok(await page.$eval('#keys button[data-key="P"]', (b) => b.disabled), "P at the bet entry");
    for (const key of ["5", "0", "Enter"]) await page.keyboard.press(key);
    await web.waitForText(page, "YOUR BET WAS $ 50");
    assert.deepEqual(await web.errorsOf(page), []);
    await page.close();
  });

  it("passes an automated audit at the title, the options and the end", async () => {
    const page = await web.open(env.browser, env.url);
    assert.deepEqual(await audit(page), [], "at the title");
    for (const [shown, key] of web.session) {
      await web.waitForText(page, shown);
      if (shown === "B = STAND PAT") assert.deepEqual(await audit(page), [], "at the options");
      await page.keyboard.press(key);
    }
    await page.waitForFunction(() => Module.page.ended !== null, { timeout: 10000 });
    assert.deepEqual(await audit(page), [], "at the end");
    assert.deepEqual(await web.errorsOf(page), []);
    await page.close();
  });
});
