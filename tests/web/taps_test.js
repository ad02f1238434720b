// The same session as by keys, played by tapping the key row under the screen.
"use strict";
const assert = require("node:assert/strict");
const { after, before, describe, it } = require("node:test");
const web = require("./browser.js");

describe("the page on a touch screen", () => {
  const env = web.withBrowser(before, after);

  it("plays a whole session by taps on the key row", async () => {
    const page = await web.open(env.browser, env.url, { width: 400, height: 800, touch: true });
    const shown = await page.$eval("#screen", (c) => c.getBoundingClientRect().width);
    assert.ok(shown > 300 && shown <= 400, `the screen is ${shown} pixels wide on a 400 pixel phone`);
    for (const [text, key] of web.session) {
      await web.waitForText(page, text);
      await page.tap(`#keys button[data-key="${key === "x" ? " " : key}"]`);
    }
    await page.waitForFunction(() => Module.page.ended !== null, { timeout: 10000 });
    await page.tap("#play-again");
    await web.waitForText(page, "P = PLAY THE GAME");
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
