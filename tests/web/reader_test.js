// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The page's rules for a screen reader, read from the page itself: the game's application region
// with the focus at load and the key row as one toolbar, both named; at every wait one new
// entry in the live region, ending with a key, and the picture named for the screen shown; the
// review keys F4, F9 and F8 answered there without reaching the game; the end said, with the
// key row disabled and named for no prompt until "Play again". (orca_test.js hears the same
// page through a real screen reader.) In each engine; the accessibility tree itself is read where
// the driver gives it, in Chromium.
"use strict";
const assert = require("node:assert/strict");
const { after, before, describe, it } = require("node:test");
const web = require("./browser.js");

// Whether an entry's last sentence tells the listener which key to press.
function endsWithAKey(entry) {
  const last = entry.split(/(?<=\.)\s+/).filter((s) => s.length > 0).at(-1) || "";
  return /any key|enter/i.test(last) || /(^|[ .])[A-Z]: /.test(last);
}

const markRead = (page) => page.evaluate(() => {
  for (const entry of document.querySelectorAll("#words > p")) entry.dataset.read = "";
});
const unread = (page) => page.evaluate(() => Array.from(document.querySelectorAll("#words > p:not([data-read])"),
                                                        (p) => p.textContent));
const entries = (page) => page.evaluate(() => Array.from(document.querySelectorAll("#words > p"), (p) => p.textContent));
const newest = async (page) => (await entries(page)).at(-1);
const pictureName = (page) => page.$eval("#screen", (c) => c.getAttribute("aria-label"));

// Every node of the accessibility tree with `role`, with its name and its descendants' names.
async function nodesOf(page, role) {
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const found = [];
  const names = (node, out = []) => {
    for (const child of node.children || []) {
      if (child.name) out.push(child.role + ":" + child.name);
      names(child, out);
    }
    return out;
  };
  const visit = (node) => {
    if (node.role === role) found.push({ name: node.name, inside: names(node) });
    for (const child of node.children || []) visit(child);
  };
  visit(tree);
  return found;
}

// The key row's buttons: shown, in the tab order, hidden from screen readers, disabled, named.
const keyButtons = (page) => page.evaluate(() => Array.from(document.querySelectorAll("#keys button"), (b) => ({
  key: b.dataset.key, tabIndex: b.tabIndex, hidden: b.getAttribute("aria-hidden") === "true",
  disabled: b.disabled, name: b.getAttribute("aria-label"), shown: b.getClientRects().length > 0,
})));

// A key that must not reach the game: the step's screen stays, with no new wait behind it.
async function staysAt(page, text) {
  await new Promise((resolve) => setTimeout(resolve, 400));
  const rows = await web.rows(page);
  return rows.some((row) => row.includes(text)) && page.evaluate(() => Module.page.waitingForKey);
}

async function openAtTitle(env) {
  const page = await web.open(env.browser, env.url);
  await web.waitForText(page, "P = PLAY THE GAME");
  await page.waitForFunction(() => document.querySelector("#words > p"), { timeout: 5000 });
  return page;
}

// The picture's name at each wait of the scripted session (web.session), by the screen shown.
const kPictureNames = {
  "P = PLAY THE GAME": "The game's screen: Quintaro",
  "T H A N K   Y O U": "The game's screen: Veranto shareware",
  "A=  $10,000  FOR  NOVICE GAMBLERS": "The game's screen: Set the limit",
  "HIT ANY KEY TO RETURN TO DOS": "The game's screen: The end",
};
const kTableName = "The game's screen: the table";

web.inEachEngine(describe, "the page as a screen reader meets it", (engine) => {
  const env = web.withBrowser(before, after, { engine });

  it("gives screen readers the game's region and the key row's toolbar, named (Chromium only: the tree)",
     web.onlyIn(engine, "chromium", "only Chromium's driver gives the accessibility tree"), async () => {
    const page = await openAtTitle(env);
    const [application, ...others] = await nodesOf(page, "application");
    assert.equal(others.length, 0);
    assert.equal(application.name, "Quintaro, the game");
    assert.ok(application.inside.includes("image:The game's screen: Quintaro"), application.inside.join(", "));
    const toolbars = await nodesOf(page, "toolbar");
    assert.deepEqual(toolbars.map((t) => [t.name, t.inside.filter((n) => n.startsWith("button:"))]),
                     [["The game's keys", ["button:P: play the game", "button:I: read instructions"]]]);
    await page.close();
  });

  it("has the game's region, an application holding the focus, and its keys in one toolbar", async () => {
    const page = await openAtTitle(env);
    assert.equal(await page.evaluate(() => document.activeElement.id), "game", "the focus at load");
    assert.deepEqual(await page.evaluate(() => ["game", "keys"].map((id) => {
      const element = document.getElementById(id);
      return [element.getAttribute("role"), element.getAttribute("aria-label"), element.contains(document.getElementById("screen"))];
    })), [["application", "Quintaro, the game", true], ["toolbar", "The game's keys", false]]);
    // The keys of no use are shown (for touch) but out of the tab order and hidden from the
    // tree; the row is one tab stop.
    const buttons = await keyButtons(page);
    assert.ok(buttons.every((b) => b.shown));
    const useless = buttons.filter((b) => !["P", "I"].includes(b.key));
    assert.ok(useless.every((b) => b.hidden && b.disabled), JSON.stringify(useless));
    assert.deepEqual(buttons.filter((b) => b.tabIndex === 0).map((b) => b.key), ["P"]);
    // The first entry says how a screen reader plays, and ends with the title's question.
    const [first] = await entries(page);
    assert.match(first, /^Screen readers: the game takes its keys here; F4 says the question again/);
    assert.ok(first.endsWith("P: play the game. I: read instructions."), first);
    assert.deepEqual(await web.errorsOf(page), []);
    await page.close();
  });

  it("adds one entry per step, ending with a key, and names the picture for the screen at every wait", async () => {
    const page = await openAtTitle(env);
    let typed = "";
    for (const [shown, key] of web.session) {
      await web.waitForText(page, shown);
      const added = await unread(page);
      assert.equal(added.length, 1, `at "${shown}" entries added: ${added.join(" | ")}`);
      // The bet typed so far is said after each digit, and asks nothing new.
      const betTyped = shown === "NOW & ENTER: $" && typed !== "";
      if (!betTyped) assert.ok(endsWithAKey(added[0]), `at "${shown}" the newest entry: "${added[0]}"`);
      assert.equal(await pictureName(page), kPictureNames[shown] || kTableName, `the picture at "${shown}"`);
      if (shown === "NOW & ENTER: $") typed += key;
      await markRead(page);
      await page.keyboard.press(key);
    }
    assert.deepEqual(await web.errorsOf(page), []);
    await page.close();
  });

  it("answers F4, F9 and F8 in the live region, and never passes them to the game", async () => {
    const page = await openAtTitle(env);
    // The entry a review key adds: the one new since all were marked read.
    const review = async (key) => {
      await markRead(page);
      await page.keyboard.press(key);
      await page.waitForFunction(() => document.querySelector("#words > p:last-child:not([data-read])"),
                                 { timeout: 5000 });
      return newest(page);
    };
    // At a wait for any key, F4 says the question and is not the key.
    await page.keyboard.press("P");
    await web.waitForText(page, "T H A N K   Y O U");
    assert.equal(await review("F4"), "Hit any key.");
    assert.ok(await staysAt(page, "T H A N K   Y O U"), "F4 went on as any key");
    // At the limit, where a wrong key is answered with the caps-lock notice, none comes.
    await page.keyboard.press("x");
    await web.waitForText(page, "A=  $10,000  FOR  NOVICE GAMBLERS");
    assert.equal(await review("F9"), "No cards are on the table.");
    assert.match(await review("F8"), /^No bet or bankroll is shown yet\.$|Bankroll/);
    assert.match(await review("F4"), /^Capital A, B or C\. A: \$10,000 for novice gamblers\./);
    assert.ok(await staysAt(page, "A=  $10,000  FOR  NOVICE GAMBLERS"));
    assert.ok(!(await web.rows(page)).some((row) => row.includes("CAPS LOCK TURNED ON")),
              "a review key was taken as a wrong key");
    // At the choice, the hands with their totals and the bet with the bankroll.
    for (const [shown, key] of web.session.slice(2)) {
      await web.waitForText(page, shown);
      if (shown === "B = STAND PAT") break;
      await page.keyboard.press(key);
    }
    assert.equal(await review("F9"), "You have 20: ten of hearts, ten of diamonds. Dealer shows seven of clubs.");
    assert.match(await review("F8"), /\$100\b.*\$5,000|\$5,000.*\$100\b/);
    assert.ok(await staysAt(page, "B = STAND PAT"));
    assert.deepEqual(await web.errorsOf(page), []);
    await page.close();
  });

  it("says the end, disables the key row and names it for no prompt until Play again", async () => {
    const page = await openAtTitle(env);
    for (const [shown, key] of web.session) {
      await web.waitForText(page, shown);
      await page.keyboard.press(key);
    }
    await page.waitForFunction(() => Module.page.ended !== null, { timeout: 10000 });
    assert.equal(await newest(page), "The game is over. Play again starts a new game.");
    assert.equal(await pictureName(page), "The game's screen: empty, the game is over");
    const buttons = await keyButtons(page);
    assert.ok(buttons.every((b) => b.disabled && b.hidden && b.shown), JSON.stringify(buttons));
    assert.deepEqual(buttons.map((b) => b.name),
                     ["P", "I", "A", "B", "C", "D", "E", "Q", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                      "0", "Backspace", "Enter", "Any key"]);
    assert.equal(await page.evaluate(() => document.activeElement.id), "play-again");
    // F4 at the end says so again.
    await page.keyboard.press("F4");
    await page.waitForFunction(() => document.querySelectorAll("#words > p").length >= 2 &&
      Array.from(document.querySelectorAll("#words > p")).slice(-2).every((p) => p.textContent.startsWith("The game is over")),
    { timeout: 5000 });
    // Play again: the title's keys are named again.
    await page.click("#play-again");
    await web.waitForText(page, "P = PLAY THE GAME");
    const again = await keyButtons(page);
    assert.deepEqual(again.filter((b) => !b.disabled).map((b) => b.name), ["P: play the game", "I: read instructions"]);
    assert.equal(await pictureName(page), "The game's screen: Quintaro");
    assert.deepEqual(await web.errorsOf(page), []);
    await page.close();
  });
});
