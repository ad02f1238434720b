// At a screen with blinking text, between two keys: every draw changes only blinking cells, and
// there are at most as many draws as half-periods elapsed plus one.
"use strict";
const web = require("./browser.js");

const kHalfPeriod = 0.229;

web.run(async () => {
  const { server, url } = await web.serve(web.siteRoot());
  const browser = await web.launch();
  try {
    const page = await web.open(browser, url, { cards: web.kBlinkingCards, query: "&record" });
    const gridBytes = await web.toBlinkingScreen(page);
    web.check(gridBytes !== null, "no screen of the session blinks");
    const blinking = new Set();
    for (let i = 0; i < 25 * 80; ++i) if (gridBytes[i * 4 + 3]) blinking.add(i);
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
  } finally {
    await web.close(browser, server);
  }
});
