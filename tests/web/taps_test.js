// The same session as by keys, played by tapping the key row under the screen.
"use strict";
const web = require("./browser.js");

web.run(async () => {
  const { server, url } = await web.serve(web.siteRoot());
  const browser = await web.launch();
  try {
    const page = await web.open(browser, url, { width: 400, height: 800, touch: true });
    const shown = await page.$eval("#screen", (c) => c.getBoundingClientRect().width);
    web.check(shown > 300 && shown <= 400, `the screen is ${shown} pixels wide on a 400 pixel phone`);
    for (const [shown, key] of web.session) {
      await web.waitForText(page, shown);
      await page.tap(`#keys button[data-key="${key === "x" ? " " : key}"]`);
    }
    await page.waitForFunction(() => quintaroPage.ended !== null, { timeout: 10000 });
    await page.tap("#play-again");
    await web.waitForText(page, "P = PLAY THE GAME");
    web.check(page.errors.length === 0, "page errors: " + page.errors.join("; "));
  } finally {
    await web.close(browser, server);
  }
});
