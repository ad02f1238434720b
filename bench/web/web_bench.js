// The web page's figures in headless Chromium: the weight of everything the page loads (raw
// and gzip), the time from navigation to the title drawn, key to canvas updated, and the CPU
// of the page idle at a blinking screen. Prints BENCH lines for scripts/run-bench.
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const web = require(path.join(__dirname, "../../tests/web/browser.js"));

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

// The shipped page has no probes: the time of its last copy to the canvas, noted in the page.
function noteDraws() {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    put.apply(this, args);
    window.lastDraw = performance.now();
  };
}

async function main() {
  const root = path.resolve(process.env.QUINTARO_WEB_SITE);
  const site = await web.serve(root);
  const { server, url } = await web.serve(path.resolve(process.env.QUINTARO_WEB_TEST_SITE));  // scripted cards
  const browser = await web.launch();
  try {
    // Page weight: what the page fetches.
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(noteDraws);
    await page.setViewport({ width: 740, height: 520, deviceScaleFactor: 1 });
    const files = new Set();
    page.on("requestfinished", (request) => files.add(new URL(request.url()).pathname));
    await page.goto(site.url);
    await page.waitForFunction(() => Module.page.waitingForKey, { timeout: 20000 });
    let raw = 0, gzip = 0;
    for (const file of files) {
      const body = fs.readFileSync(path.join(root, file === "/" ? "index.html" : file));
      raw += body.length;
      gzip += zlib.gzipSync(body, { level: 9 }).length;
    }
    bench(`web page weight (${files.size} files)`, raw / 1024, "KiB", "< 300", raw < 300 * 1024);
    bench("web page weight gzip", gzip / 1024, "KiB", "< 100", gzip < 100 * 1024);
    await page.close();

    // Navigation to the title drawn, and from the last file loaded to the title, over runs.
    const navigation = [], afterLoad = [];
    for (let run = 0; run < 7; ++run) {
      const p = await browser.newPage();
      await p.evaluateOnNewDocument(noteDraws);
      await p.setViewport({ width: 740, height: 520, deviceScaleFactor: 1 });
      await p.goto(site.url + "?run=" + run);
      await p.waitForFunction(() => Module.page.waitingForKey, { timeout: 20000 });
      const times = await p.evaluate(() => {
        const loaded = Math.max(...performance.getEntriesByType("resource").map((r) => r.responseEnd));
        return { title: window.lastDraw, loaded };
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
      const before = await game.evaluate(() => Module.probes.lastDraw);
      await game.keyboard.press(key);
      await game.waitForFunction((b) => Module.probes.lastDraw !== b && Module.page.waitingForKey, {}, before);
      latencies.push(await game.evaluate(() => Module.probes.lastDraw - window.keyAt));
    }
    bench("web key to canvas updated, median", median(latencies), "ms", "< 5", median(latencies) < 5);
    await game.close();

    // Idle at a blinking screen: the player's Quintaro, announced in blinking letters.
    const idle = await web.open(browser, url, { cards: web.kBlinkingCards });
    if (await web.toBlinkingScreen(idle) === null) throw new Error("no screen of the session blinks");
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
}

main().then(() => process.exit(0), (error) => {
  console.error(error && error.stack ? error.stack : error);
  process.exit(1);
});
