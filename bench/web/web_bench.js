// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The web page's figures in headless Chromium: the weight of everything the page loads (raw
// and gzip), on a first visit everything the server sends (the service worker's fetches for
// play offline included), the time from navigation to the title drawn and on the screen on a
// first visit and on a second (from the service worker) beside a bare page with one canvas in
// the same run, the
// first key to canvas updated beside later ones, key to canvas updated, the CPU of all the
// browser's processes idle at a still screen after a tone and at a blinking screen, each beside
// a bare page's floor, and Lighthouse's audits (when QUINTARO_LIGHTHOUSE names its command);
// then, in each engine (Chromium, Firefox, WebKit), the test build's navigation to the title
// drawn and the CPU of all the browser's processes idle at a still screen after a tone, each
// beside a bare one-canvas page in the same engine and run. Prints BENCH lines for
// scripts/run-bench.
"use strict";
const childProcess = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const util = require("util");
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

// The processes of `browser`: the tree under the browser puppeteer started, or for WebKit every
// process on its private X display (the driver, MiniBrowser and WebKit's own processes).
function browserPids(browser) {
  const pids = fs.readdirSync("/proc").filter((entry) => /^\d+$/.test(entry)).map(Number);
  if (browser.display) {
    return pids.filter((pid) => {
      try {
        return fs.readFileSync(`/proc/${pid}/environ`, "utf8").split("\0").includes("DISPLAY=" + browser.display);
      } catch (e) { return false; }  // gone meanwhile, or not ours
    });
  }
  const children = new Map();
  for (const pid of pids) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
      const parent = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(pid);
    } catch (e) { /* gone meanwhile */ }
  }
  const tree = [], todo = [browser.process().pid];
  while (todo.length) {
    const pid = todo.pop();
    tree.push(pid);
    todo.push(...(children.get(pid) || []));
  }
  return tree;
}

// CPU seconds used so far by each of the browser's processes (all of them: the page's renderer,
// the compositor and the browser itself): to the nanosecond, the scheduler's run time of each of
// their threads; for WebKit, whose processes start and end threads as they play (the sound's
// among them), to the clock tick, the process's own count, which keeps its ended threads' time.
const kTicksPerSecond = Number(childProcess.execFileSync("getconf", ["CLK_TCK"], { encoding: "utf8" }));
function browserCpuSeconds(browser) {
  const seconds = new Map();
  for (const pid of browserPids(browser)) {
    try {
      if (browser.display) {
        const fields = fs.readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
        seconds.set(pid, (Number(fields[11]) + Number(fields[12])) / kTicksPerSecond);  // utime, stime
        continue;
      }
      let nanoseconds = 0;
      for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
        nanoseconds += Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, "utf8").split(" ")[0]);
      }
      seconds.set(pid, nanoseconds / 1e9);
    } catch (e) { /* gone meanwhile */ }
  }
  return seconds;
}

// CPU of all the browser's processes over `seconds`, in % of a core: what each used meanwhile,
// the whole of those that started meanwhile (WebKit starts a page's process as it navigates).
async function idleShare(browser, seconds) {
  const before = browserCpuSeconds(browser);
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  let used = 0;
  for (const [pid, after] of browserCpuSeconds(browser)) used += after - (before.get(pid) || 0);
  return (100 * used) / seconds;
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 3000));  // past the sound's grace

// The floor of both figures: a page of one canvas, drawn once as the title is, noting when.
const kBarePage = `<!doctype html>
<body style="margin:0;background:#000"><canvas width="720" height="400"></canvas>
<script>
const context = document.querySelector("canvas").getContext("2d", { alpha: false });
context.putImageData(new ImageData(720, 400), 0, 0);
window.lastDraw = performance.now();
</script>`;

// In `engine`: the test build's navigation to the title drawn (median of 7) and the CPU idle at
// a still screen after a tone, each beside the bare page's in the same browser.
async function engineFigures(engine, testUrl, bareUrl) {
  const browser = await web.launch(engine);
  try {
    const navigation = [], bareNavigation = [];
    for (let run = 0; run < 7; ++run) {
      const game = await web.open(browser, testUrl, { query: "&run=" + run });
      navigation.push(await game.evaluate(() => Module.probes.lastDraw));
      await game.close();
      const bare = await web.newPage(browser);
      await bare.goto(bareUrl + "?run=" + run);
      await bare.waitForFunction(() => window.lastDraw !== undefined, { timeout: 20000 });
      bareNavigation.push(await bare.evaluate(() => window.lastDraw));
      await bare.close();
    }
    bench(`web ${engine} navigation to title drawn (test build), median`, median(navigation), "ms",
          `- (bare one-canvas page ${median(bareNavigation).toPrecision(3)})`, true);
    bench(`web ${engine} navigation to a bare one-canvas page drawn, median`, median(bareNavigation),
          "ms", "-", true);

    const seconds = 10;
    const bare = await web.newPage(browser);
    await bare.goto(bareUrl);
    await bare.waitForFunction(() => window.lastDraw !== undefined, { timeout: 20000 });
    await settle();
    const bareShare = await idleShare(browser, seconds);
    await bare.close();
    const still = await web.open(browser, testUrl);
    await still.keyboard.press("P");
    await web.waitForText(still, "T H A N K   Y O U");
    await settle();
    const stillShare = await idleShare(browser, seconds);
    await still.close();
    bench(`web ${engine} browser, all processes, still screen after a tone`, stillShare, "% core",
          `< 2x bare canvas (${(2 * bareShare).toPrecision(3)})`, stillShare < 2 * bareShare);
    bench(`web ${engine} browser, all processes, bare page with one canvas`, bareShare, "% core", "-", true);
  } finally {
    await browser.close();
  }
}

// The shipped page has no probes: the time of its last copy to the canvas, noted in the page,
// and when that copy is on the screen: once the main thread has done the work of the next frame
// (a task posted from its animation frame callback runs after the frame's style, layout and
// paint), for the last copy before it.
function noteDraws() {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    put.apply(this, args);
    const drawn = performance.now();
    window.lastDraw = drawn;
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        if (window.lastDraw === drawn) window.lastShown = performance.now();
      };
      channel.port2.postMessage(null);
    });
  };
}

// A bare page with one canvas of the game's size, drawn once as it loads: the floor of the time
// to a first picture. Written into a folder of its own, served as the site is.
function barePageFolder() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "quintaro-bare-"));
  fs.writeFileSync(path.join(folder, "index.html"), `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>bare</title></head>
<body style="margin:0;background:#000"><canvas width="720" height="400"></canvas>
<script>
document.querySelector("canvas").getContext("2d", { alpha: false }).putImageData(new ImageData(720, 400), 0, 0);
</script></body></html>
`);
  return folder;
}

// Navigation to the first picture (the title, for the game: its last copy before it waits for a
// key) drawn and on the screen, in ms, on a first visit in a new profile and on the second visit
// there.
async function firstPictureTimes(browser, url, isGame) {
  const context = await browser.createBrowserContext();
  const visit = async () => {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(noteDraws);
    await page.setViewport({ width: 740, height: 520, deviceScaleFactor: 1 });
    await page.goto(url);
    if (isGame) await page.waitForFunction(() => Module.page.waitingForKey, { timeout: 20000 });
    else await page.waitForFunction(() => window.lastDraw !== undefined, { timeout: 20000 });
    await page.waitForFunction(() => window.lastShown !== undefined, { timeout: 20000 });
    const times = await page.evaluate(() => ({ drawn: window.lastDraw, shown: window.lastShown }));
    return { page, times };
  };
  const { page: first, times: cold } = await visit();
  if (isGame) {
    await first.waitForFunction(() => navigator.serviceWorker.controller !== null ||
                                      !document.querySelector('script[src="offline.js"]'),
                                { timeout: 20000 });
  }
  await first.close();
  const { times: warm } = await visit();
  await context.close();
  return { cold, warm };
}

// The first key of a page to the canvas updated, and the keys after it that change the screen
// as much (P at the title, then the next two screens), in ms, on the test site's new page in
// `context`.
async function screenKeyLatencies(context, url) {
  const page = await context.newPage();
  await page.setViewport({ width: 740, height: 520, deviceScaleFactor: 1 });
  await page.goto(url + "?cards=10:1,7:2,10:3,8:4");
  await page.evaluate(() => document.addEventListener("keydown", (e) => { window.keyAt = e.timeStamp; }, true));
  const latencies = [];
  for (const [shown, key] of web.session.slice(0, 3)) {
    await web.waitForText(page, shown);
    const before = await page.evaluate(() => Module.probes.lastDraw);
    await page.keyboard.press(key);
    await page.waitForFunction((b) => Module.probes.lastDraw !== b, {}, before);
    latencies.push(await page.evaluate(() => Module.probes.lastDraw - window.keyAt));
  }
  await page.close();
  return { first: latencies[0], later: latencies.slice(1) };
}

// Lighthouse's scores (0-100) and cumulative layout shift for `url`, the median of three runs,
// with the desktop preset or the default (a phone on a slow network). Run beside this process,
// whose event loop serves the site meanwhile.
async function lighthouse(command, url, desktop) {
  const flags = ["--headless=new", "--disable-gpu"];
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  const runs = [];
  for (let run = 0; run < 3; ++run) {
    const { stdout } = await util.promisify(childProcess.execFile)(command, [url, "--output=json",
      "--output-path=stdout", "--quiet", `--chrome-flags=${flags.join(" ")}`, ...(desktop ? ["--preset=desktop"] : [])],
      { env: { ...process.env, CHROME_PATH: web.onPath("chromium") }, maxBuffer: 256 << 20 });
    const report = JSON.parse(stdout);
    const figures = { cls: report.audits["cumulative-layout-shift"].numericValue };
    for (const [name, category] of Object.entries(report.categories)) figures[name] = 100 * category.score;
    runs.push(figures);
  }
  const result = {};
  for (const name of Object.keys(runs[0])) result[name] = median(runs.map((r) => r[name]));
  return result;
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

    // A new player's first visit, in a fresh profile, from a server that answers "not modified"
    // as real ones do: everything it sends until the service worker keeps the site (its own
    // fetches included, and the icons), and what it had sent when the title was drawn.
    const counting = await new SiteServer(root).start();
    const context = await browser.createBrowserContext();
    const visit = await context.newPage();
    await visit.setViewport({ width: 740, height: 520, deviceScaleFactor: 1 });
    await visit.goto(counting.url);
    await visit.waitForFunction(() => Module.page.waitingForKey, { timeout: 20000 });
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
    const asked = new Set(counting.sent.map((answer) => answer.file));
    bench(`web first visit, answers (${asked.size} files)`, counting.sent.length, "answers",
          "each file once", counting.sent.length === asked.size);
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
      await p.evaluateOnNewDocument(noteDraws);
      await p.setViewport({ width: 740, height: 520, deviceScaleFactor: 1 });
      await p.goto(site.url + "?run=" + run);
      await p.waitForFunction(() => Module.page.waitingForKey, { timeout: 20000 });
      const times = await p.evaluate(() => {
        // The files the title needs; the icons and the offline files may come after it.
        const needed = /\/(page\.css|page\.js|quintaro\.js|quintaro\.wasm)$/;
        const loaded = Math.max(...performance.getEntriesByType("resource")
          .filter((r) => needed.test(new URL(r.name).pathname)).map((r) => r.responseEnd));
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

    // Idle: CPU of all the browser's processes over 10 s, each page alone in the browser, the
    // game beside a bare page that costs the least for what the screen shows.
    const seconds = 10;
    const pageIdleShare = async (page) => {
      const metricsBefore = await page.metrics();
      const all = await idleShare(browser, seconds);
      const metricsAfter = await page.metrics();
      return { all, main: (100 * (metricsAfter.TaskDuration - metricsBefore.TaskDuration)) / seconds };
    };
    const barePage = async (script, args) => {
      const page = await browser.newPage();
      await page.setViewport({ width: 740, height: 520, deviceScaleFactor: 1 });
      await page.setContent('<body style="margin:0;background:#000"><canvas width="720" height="400"></canvas></body>');
      await page.evaluate(script, args);
      await settle();
      return page;
    };

    // A still screen after a tone (the sharing notice, after its two notes), and its floor
    // measured first, each page alone.
    const canvasPage = await barePage(() => {
      const context = document.querySelector("canvas").getContext("2d", { alpha: false });
      context.putImageData(new ImageData(720, 400), 0, 0);
    });
    const canvasShare = await pageIdleShare(canvasPage);
    await canvasPage.close();
    const still = await web.open(browser, url);
    await still.keyboard.press("P");
    await web.waitForText(still, "T H A N K   Y O U");
    await settle();
    const stillShare = await pageIdleShare(still);
    await still.close();
    bench("web browser, all processes, still screen after a tone", stillShare.all, "% core",
          `< 2x bare canvas (${(2 * canvasShare.all).toPrecision(3)})`, stillShare.all < 2 * canvasShare.all);
    bench("web browser, all processes, bare page with one canvas", canvasShare.all, "% core", "-", true);

    // A blinking screen: the player's Quintaro, announced in blinking letters.
    const idle = await web.open(browser, url, { cards: web.kBlinkingCards });
    const blinking = await web.toBlinkingScreen(idle);
    if (blinking === null) throw new Error("no screen of the session blinks");
    await settle();
    const blinkShare = await pageIdleShare(idle);
    await idle.close();
    // The floor: a bare page that flips the same cells, row by row, at the same half-period.
    const { rows, cols, cellWidth, cellHeight, blinkHalfPeriod } = blinking.numbers;
    const spans = [];
    for (let r = 0; r < rows; ++r) {
      const lit = [];
      for (let c = 0; c < cols; ++c) if (web.blinks(blinking, r * cols + c)) lit.push(c);
      if (lit.length) spans.push({ x: lit[0] * cellWidth, y: r * cellHeight, width: (lit[lit.length - 1] - lit[0] + 1) * cellWidth });
    }
    const flipPage = await barePage(({ spans, cellHeight, halfPeriod }) => {
      const context = document.querySelector("canvas").getContext("2d", { alpha: false });
      const faces = spans.map((span) => [0, 255].map((v) => {
        const image = new ImageData(span.width, cellHeight);
        image.data.fill(v);
        return image;
      }));
      const flip = () => {
        const now = performance.now() / 1000;
        const phase = Math.floor(now / halfPeriod) % 2;
        spans.forEach((span, i) => context.putImageData(faces[i][phase], span.x, span.y));
        setTimeout(flip, ((Math.floor(now / halfPeriod) + 1) * halfPeriod - now) * 1000);
      };
      flip();
    }, { spans, cellHeight, halfPeriod: blinkHalfPeriod });
    const flipShare = await pageIdleShare(flipPage);
    await flipPage.close();
    bench("web page main thread idle at a blinking screen", blinkShare.main, "% core", "< 1", blinkShare.main < 1);
    bench("web browser, all processes, idle at a blinking screen", blinkShare.all, "% core",
          `< 1.5x bare flips (${(1.5 * flipShare.all).toPrecision(3)})`, blinkShare.all < 1.5 * flipShare.all);
    bench("web browser, all processes, bare page flipping the same cells", flipShare.all, "% core", "-", true);

    // Navigation to the title drawn and on the screen on a first visit and a second, each in a
    // new profile, beside the bare page served as the site is, run for run in turn. After the
    // idle figures, which the profiles' and browsers' processes ending would disturb. The goal is
    // the picture on the screen, what a player sees: the copy to the canvas alone can be had
    // sooner by holding back the page's first layout, which then only comes after it.
    const bare = await new SiteServer(barePageFolder()).start();
    const served = await new SiteServer(root).start();
    const pictured = { cold: [], warm: [] }, floor = { cold: [], warm: [] };
    for (let run = 0; run < 11; ++run) {
      for (const [times, address, isGame] of [[pictured, served.url, true], [floor, bare.url, false]]) {
        const { cold, warm } = await firstPictureTimes(browser, address + "?run=" + run, isGame);
        times.cold.push(cold);
        times.warm.push(warm);
      }
    }
    for (const visit of ["cold", "warm"]) {
      const name = visit === "cold" ? "a first visit" : "a second visit";
      const of = (times, figure) => median(times[visit].map((time) => time[figure]));
      const shown = of(pictured, "shown"), bareShown = of(floor, "shown");
      bench(`web navigation to the title on the screen, ${name}, median`, shown, "ms",
            `< 2x bare (${(2 * bareShown).toPrecision(3)})`, shown <= 2 * bareShown);
      bench(`web navigation to the bare page's canvas on the screen, ${name}, median`, bareShown, "ms", "-", true);
      bench(`web navigation to the title drawn, ${name}, median`, of(pictured, "drawn"), "ms",
            `- (bare page ${of(floor, "drawn").toPrecision(3)})`, true);
    }
    await served.stop();
    fs.rmSync(bare.root, { recursive: true, force: true });
    await bare.stop();

    // The first key of a page against the keys after it that change the screen as much: in a
    // new profile of this browser, and in a new browser's first page.
    const firstKeys = [], laterKeys = [], newBrowserKeys = [];
    for (let run = 0; run < 5; ++run) {
      const context = await browser.createBrowserContext();
      const { first, later } = await screenKeyLatencies(context, url);
      firstKeys.push(first);
      laterKeys.push(...later);
      await context.close();
    }
    for (let run = 0; run < 3; ++run) {
      const fresh = await web.launch();
      newBrowserKeys.push((await screenKeyLatencies(fresh.defaultBrowserContext(), url)).first);
      await fresh.close();
    }
    const laterKey = median(laterKeys);
    bench("web first key to canvas updated, a new page, median", median(firstKeys), "ms",
          `< later keys + 1 (${(laterKey + 1).toPrecision(3)})`, median(firstKeys) <= laterKey + 1);
    bench("web first key to canvas updated, a new browser's first page, median", median(newBrowserKeys), "ms",
          `< later keys + 1 (${(laterKey + 1).toPrecision(3)})`, median(newBrowserKeys) <= laterKey + 1);
    bench("web later keys changing the screen to canvas updated, median", laterKey, "ms", "-", true);

    // Lighthouse, on the desktop and on a phone: no layout shift, and the scores.
    if (process.env.QUINTARO_LIGHTHOUSE) {
      const audited = await new SiteServer(root).start();
      const kGoals = { desktop: { performance: 100 }, phone: { performance: 95 } };
      for (const [form, desktop] of [["desktop", true], ["phone", false]]) {
        const scores = await lighthouse(process.env.QUINTARO_LIGHTHOUSE, audited.url, desktop);
        bench(`web Lighthouse ${form}, cumulative layout shift, median of 3`, scores.cls, "", "0", scores.cls === 0);
        const goals = { ...kGoals[form], accessibility: 100, "best-practices": 100, seo: 100 };
        for (const [name, goal] of Object.entries(goals)) {
          bench(`web Lighthouse ${form}, ${name}, median of 3`, scores[name], "score", `>= ${goal}`, scores[name] >= goal);
        }
      }
      await audited.stop();
    } else {
      console.log("web Lighthouse left out: QUINTARO_LIGHTHOUSE names no command");
    }
    await browser.close();

    const bareFolder = fs.mkdtempSync(path.join(os.tmpdir(), "quintaro-bare-"));
    fs.writeFileSync(path.join(bareFolder, "index.html"), kBarePage);
    const bareSite = await web.serve(bareFolder);
    try {
      for (const engine of web.engines()) await engineFigures(engine, url, bareSite.url);
    } finally {
      bareSite.server.close();
      fs.rmSync(bareFolder, { recursive: true, force: true });
    }
  } finally {
    if (browser.connected) await browser.close();
    server.close();
    site.server.close();
  }
}

main().then(() => process.exit(0), (error) => {
  console.error(error && error.stack ? error.stack : error);
  process.exit(1);
});
