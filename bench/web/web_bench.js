// The web page's figures in headless Chromium: the weight of everything the page loads (raw
// and gzip), on a first visit everything the server sends (the service worker's fetches for
// play offline included), the time from navigation to the title drawn, key to canvas updated,
// and the CPU of the page idle at a blinking screen. Prints BENCH lines for scripts/run-bench.
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const web = require(path.join(__dirname, "../../tests/web/browser.js"));
const { SiteServer } = require(path.join(__dirname, "../../tests/web/site_server.js"));

function bench(figure, value, unit, target, met) {
  console.log(`BENCH|${figure}|${Number(value.toPrecision(3))}|${unit}|${target}|${met ? "yes" : "no"}`);
}

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// CPU seconds used so far by the browser's processes (all of them: the page's renderer, the
// compositor and the browser itself).
function chromiumCpuSeconds(rootPid) {
  const ticks = 100;  // USER_HZ on Linux
  const children = new Map();
  const stats = new Map();
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      const parent = Number(fields[1]);
      stats.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / ticks);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(entry));
    } catch (e) { /* gone meanwhile */ }
  }
  let total = 0;
  const todo = [rootPid];
  while (todo.length) {
    const pid = todo.pop();
    total += stats.get(pid) || 0;
    todo.push(...(children.get(pid) || []));
  }
  return total;
}

web.run(async () => {
  const root = path.resolve(process.env.QUINTARO_WEB_SITE);
  const site = await web.serve(root);
  const { server, url } = await web.serve(web.siteRoot());  // the test build, scripted cards
  const browser = await web.launch();
  try {
    // Page weight: what the page fetches.
    const page = await browser.newPage();
    await page.setViewport({ width: 740, height: 520, deviceScaleFactor: 1 });
    const files = new Set();
    page.on("requestfinished", (request) => files.add(new URL(request.url()).pathname));
    await page.goto(site.url);
    await page.waitForFunction(() => quintaroPage.waitingForKey, { timeout: 20000 });
    let raw = 0, gzip = 0;
    for (const file of files) {
      const body = fs.readFileSync(path.join(root, file === "/" ? "index.html" : file));
      raw += body.length;
      gzip += zlib.gzipSync(body, { level: 9 }).length;
    }
    bench(`web page weight (${files.size} files)`, raw / 1024, "KiB", "< 300", raw < 300 * 1024);
    bench("web page weight gzip", gzip / 1024, "KiB", "< 100", gzip < 100 * 1024);
    await page.close();

    // A new player's first visit, in a fresh profile, from a server that answers "not modified"
    // as real ones do: everything it sends until the service worker keeps the site (its own
    // fetches included, and the icons), and what it had sent when the title was drawn.
    const counting = await new SiteServer(root).start();
    const context = await browser.createBrowserContext();
    const visit = await context.newPage();
    await visit.setViewport({ width: 740, height: 520, deviceScaleFactor: 1 });
    await visit.goto(counting.url);
    await visit.waitForFunction(() => quintaroPage.waitingForKey, { timeout: 20000 });
    const atTitle = counting.sent.reduce((sum, answer) => sum + answer.bytes, 0);
    await visit.waitForFunction(() => navigator.serviceWorker.controller !== null ||
                                      !document.querySelector('script[src="offline.js"]'),
                                { timeout: 20000 });
    await new Promise((resolve) => setTimeout(resolve, 1000));  // icons the browser asks for late
    let sentRaw = 0, sentGzip = 0;
    for (const answer of counting.sent.filter((a) => a.status === 200)) {
      sentRaw += answer.bytes;
      sentGzip += zlib.gzipSync(fs.readFileSync(path.join(root, answer.file)), { level: 9 }).length;
    }
    bench(`web first visit, all the server sends (${counting.sent.length} answers)`, sentRaw / 1024,
          "KiB", "< 300", sentRaw < 300 * 1024);
    bench("web first visit, all the server sends, gzip", sentGzip / 1024, "KiB", "< 100",
          sentGzip < 100 * 1024);
    bench("web first visit, sent when the title is drawn", atTitle / 1024, "KiB", "-", true);
    await context.close();
    await counting.stop();
    const oneFile = path.join(root, "quintaro.html");
    if (fs.existsSync(oneFile)) {
      const body = fs.readFileSync(oneFile);
      bench("web one-file page for file://", body.length / 1024, "KiB", "-", true);
      bench("web one-file page for file://, gzip", zlib.gzipSync(body, { level: 9 }).length / 1024,
            "KiB", "-", true);
    }

    // Navigation to the title drawn, and from the last file loaded to the title, over runs.
    const navigation = [], afterLoad = [];
    for (let run = 0; run < 7; ++run) {
      const p = await browser.newPage();
      await p.setViewport({ width: 740, height: 520, deviceScaleFactor: 1 });
      await p.goto(site.url + "?run=" + run);
      await p.waitForFunction(() => quintaroPage.waitingForKey, { timeout: 20000 });
      const times = await p.evaluate(() => {
        // The files the title needs; the icons and the offline files may come after it.
        const needed = /\/(page\.css|page\.js|quintaro\.js|quintaro\.wasm)$/;
        const loaded = Math.max(...performance.getEntriesByType("resource")
          .filter((r) => needed.test(new URL(r.name).pathname)).map((r) => r.responseEnd));
        return { title: quintaroPage.lastDraw, loaded };
      });
      navigation.push(times.title);
      afterLoad.push(times.title - times.loaded);
      await p.close();
    }
    bench("web navigation to title drawn, median", median(navigation), "ms", "-", true);
    bench("web title drawn after the files loaded, median", median(afterLoad), "ms", "< 300",
          median(afterLoad) < 300);

    // Key to canvas: digits and Backspace at the bet prompt, each echoed on the screen.
    const game = await web.open(browser, url);
    for (const [shown, key] of web.session.slice(0, 4)) {
      await web.waitForText(game, shown);
      await game.keyboard.press(key);
    }
    await web.waitForText(game, "NOW & ENTER: $");
    await game.evaluate(() => document.addEventListener("keydown", (e) => { window.keyAt = e.timeStamp; }, true));
    const latencies = [];
    for (let i = 0; i < 30; ++i) {
      const key = i % 2 === 0 ? "5" : "Backspace";
      const before = await game.evaluate(() => quintaroPage.lastDraw);
      await game.keyboard.press(key);
      await game.waitForFunction((b) => quintaroPage.lastDraw !== b && quintaroPage.waitingForKey, {}, before);
      latencies.push(await game.evaluate(() => quintaroPage.lastDraw - window.keyAt));
    }
    bench("web key to canvas updated, median", median(latencies), "ms", "< 5", median(latencies) < 5);
    await game.close();

    // Idle at a blinking screen: the player's Quintaro, announced in blinking letters.
    const idle = await web.open(browser, url, { cards: web.kBlinkingCards });
    web.check(await web.toBlinkingScreen(idle) !== null, "no screen of the session blinks");
    await new Promise((resolve) => setTimeout(resolve, 1000));  // the last tones die away
    const seconds = 10;
    const metricsBefore = await idle.metrics();
    const cpuBefore = chromiumCpuSeconds(browser.process().pid);
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    const cpuAfter = chromiumCpuSeconds(browser.process().pid);
    const metricsAfter = await idle.metrics();
    const pageShare = (100 * (metricsAfter.TaskDuration - metricsBefore.TaskDuration)) / seconds;
    const allShare = (100 * (cpuAfter - cpuBefore)) / seconds;
    bench("web page main thread idle at a blinking screen", pageShare, "% core", "< 1", pageShare < 1);
    bench("web browser, all processes, idle at a blinking screen", allShare, "% core", "-", true);
    await idle.close();
    // The same browser with a blank page, for what the browser spends without the game.
    const blank = await browser.newPage();
    await blank.goto("about:blank");
    const blankBefore = chromiumCpuSeconds(browser.process().pid);
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    const blankShare = (100 * (chromiumCpuSeconds(browser.process().pid) - blankBefore)) / seconds;
    bench("web browser, all processes, a blank page", blankShare, "% core", "-", true);
  } finally {
    await web.close(browser, server);
    site.server.close();
  }
});
