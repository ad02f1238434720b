// At a screen with blinking text, between two keys: every draw changes only blinking cells, and
// there are at most as many draws as half-periods elapsed plus one.
"use strict";
const web = require("./browser.js");

const kHalfPeriod = 0.229;

web.run(async () => {
  const { server, url } = await web.serve(web.siteRoot());
  const browser = await web.launch();
  try {
    // The player's ace and king make a Quintaro, announced in blinking letters.
    const page = await web.open(browser, url, { cards: "1:1,7:2,13:3,8:4", query: "&record" });
    const toTheDeal = web.session.slice(0, web.session.findIndex(([shown]) => shown === "CHECK OUT YOUR CARDS"));
    for (const [shown, key] of toTheDeal) {
      await web.waitForText(page, shown);
      await page.keyboard.press(key);
    }
    let found = false;
    for (let step = 0; step < 12 && !found; ++step) {
      await page.waitForFunction(() => quintaroPage.waitingForKey, { timeout: 20000 });
      const gridBytes = await web.grid(page);
      const blinking = new Set();
      for (let i = 0; i < 2000; ++i) if (gridBytes[i * 4 + 3]) blinking.add(i);
      if (blinking.size === 0) {
        await page.keyboard.press("x");
        continue;
      }
      found = true;
      const rows = web.textOf(gridBytes);
      await page.evaluate(() => { quintaroPage.draws.length = 0; quintaroPage.since = performance.now(); });
      await new Promise((resolve) => setTimeout(resolve, 1500));
      const { draws, elapsed, waiting } = await page.evaluate(() => ({
        draws: quintaroPage.draws.slice(), elapsed: (performance.now() - quintaroPage.since) / 1000,
        waiting: quintaroPage.waitingForKey }));
      web.check(waiting, "the game went on without a key:\n" + rows.join("\n"));
      const limit = Math.floor(elapsed / kHalfPeriod) + 1;
      web.check(draws.length >= 2, `${draws.length} draws in ${elapsed} s of blinking`);
      web.check(draws.length <= limit, `${draws.length} draws in ${elapsed} s, at most ${limit}`);
      for (const draw of draws) {
        for (const cell of draw.cells) {
          web.check(blinking.has(cell), `a draw changed the steady cell ${cell}\n` + rows.join("\n"));
        }
      }
    }
    web.check(found, "no screen of the session blinks");
  } finally {
    await web.close(browser, server);
  }
});
