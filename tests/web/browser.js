// What the browser tests share: a static file server for the test site, headless Chromium
// driven by puppeteer-core, the game's grid read from the page (through the test site's
// probes, page_probes.js), and pictures to compare.
"use strict";
const childProcess = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const url = require("url");
const zlib = require("zlib");

// puppeteer-core is an ES module: found on NODE_PATH as CommonJS would, then imported, which
// every Node from 18 on can do.
async function puppeteerCore() {
  const entry = require.resolve("puppeteer-core");
  return (await import(url.pathToFileURL(entry).href)).default;
}

function onPath(name) {
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    const file = path.join(dir, name);
    try {
      fs.accessSync(file, fs.constants.X_OK);
      return file;
    } catch (e) { /* not here */ }
  }
  throw new Error(name + " is not on PATH");
}

const kTypes = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                 ".css": "text/css", ".txt": "text/plain" };

// Serves `root` on a free port of localhost; resolves to the server and its address.
function serve(root) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(root, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(root) || !fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    const body = fs.readFileSync(file);
    response.writeHead(200, { "Content-Type": kTypes[path.extname(file)] || "application/octet-stream",
                              "Content-Length": body.length });
    response.end(body);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => {
    resolve({ server, url: "http://127.0.0.1:" + server.address().port + "/" });
  }));
}

// `extra`: more of Chromium's switches, such as --force-device-scale-factor=3.
async function launch(extra = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quintaro-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--force-color-profile=srgb", "--user-data-dir=" + profile,
                "--autoplay-policy=no-user-gesture-required", ...extra];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const puppeteer = await puppeteerCore();
  const browser = await puppeteer.launch({ executablePath: onPath("chromium"), args,
                                           defaultViewport: null, headless: true });
  browser.profile = profile;
  return browser;
}

async function close(browser, server) {
  await browser.close();
  fs.rmSync(browser.profile, { recursive: true, force: true });
  server.close();
}

// Opens the test site with scripted cards and waits until the game waits for its first key.
// `touch` makes it a phone's screen, tapped rather than typed on; `ratio` its device pixels per
// CSS pixel.
async function open(browser, url, { cards = "10:1,7:2,10:3,8:4", query = "", width = 740, height = 520,
                                    touch = false, ratio = 1 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch });
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.errors = errors;
  await page.goto(url + "?cards=" + cards + query);
  await page.waitForFunction(() => typeof Module !== "undefined" && Module.page.waitingForKey,
                             { timeout: 20000 });
  return page;
}

// The game's grid as bytes, with the numbers the page shares with the game: `bytes.numbers`.
async function grid(page) {
  const { bytes, numbers } = await page.evaluate(() => ({ bytes: Module.probes.grid(),
                                                          numbers: Module.page.numbers }));
  const out = Buffer.from(bytes);
  out.numbers = numbers;
  return out;
}

// Whether the cell at `index` (row * cols + column, from 0) of a grid's bytes blinks.
function blinks(bytes, index) {
  return bytes[index * bytes.numbers.gridCellBytes + 3] !== 0;
}

// The screen's rows as text; codes outside printable ASCII become '?'.
function textOf(bytes) {
  const { cols, gridCellBytes } = bytes.numbers;
  const rows = [];
  for (let r = 0; r < bytes.numbers.rows; ++r) {
    let line = "";
    for (let c = 0; c < cols; ++c) {
      const code = bytes[(r * cols + c) * gridCellBytes];
      line += code >= 32 && code < 127 ? String.fromCharCode(code) : "?";
    }
    rows.push(line);
  }
  return rows;
}

// Waits until the screen shows `text` and the game waits for a key.
async function waitForText(page, text, timeout = 20000) {
  const until = Date.now() + timeout;
  for (;;) {
    const rows = textOf(await grid(page));
    const waiting = await page.evaluate(() => Module.page.waitingForKey);
    if (waiting && rows.some((row) => row.includes(text))) return rows;
    if (Date.now() > until) throw new Error("never shown: " + text + "\n" + rows.join("\n"));
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// A PNG of 8-bit RGB or RGBA, as the browser's screenshots are, to RGBA pixels.
function decodePng(png) {
  let at = 8, width = 0, height = 0, type = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at), kind = png.toString("ascii", at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (kind === "IHDR") {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4); type = body[9];
      if (body[8] !== 8 || (type !== 2 && type !== 6) || body[12] !== 0) throw new Error("PNG form");
    } else if (kind === "IDAT") data.push(body);
    at += 12 + length;
  }
  const channels = type === 6 ? 4 : 3, stride = width * channels;
  const raw = zlib.inflateSync(Buffer.concat(data));
  const out = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? line[i - channels] : 0, up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = left;
      else if (filter === 2) add = up;
      else if (filter === 3) add = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      line[i] = (line[i] + add) & 255;
    }
    for (let x = 0; x < width; ++x) {
      for (let c = 0; c < 4; ++c) out[(y * width + x) * 4 + c] = c < channels ? line[x * channels + c] : 255;
    }
    previous = line;
  }
  return { width, height, pixels: out };
}

// The native rasteriser's picture of `gridBytes` at `scale`, in the given blink phase.
function nativePicture(gridBytes, scale, glyphsOn, cursorOn) {
  return childProcess.execFileSync(process.env.QUINTARO_RASTER_GRID,
    [process.env.QUINTARO_WEB_FONT, String(scale), glyphsOn ? "1" : "0", cursorOn ? "1" : "0"],
    { input: gridBytes, maxBuffer: 64 << 20 });
}

// The canvas as the page shows it, in screen pixels.
async function canvasShot(page) {
  const box = await page.evaluate(() => {
    const r = document.getElementById("screen").getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  return decodePng(Buffer.from(await page.screenshot({ clip: box, type: "png", encoding: "binary" })));
}

const session = [
  // Dealt in turn: player 10, dealer hole 8, player 10, dealer up 7, then the dealer's draw 10.
  ["P = PLAY THE GAME", "P"],
  ["T H A N K   Y O U", "x"],
  ["A=  $10,000  FOR  NOVICE GAMBLERS", "A"],
  ["ENJOY QUINTARO", "x"],
  ["NOW & ENTER: $", "1"], ["NOW & ENTER: $", "5"], ["NOW & ENTER: $", "Backspace"],
  ["NOW & ENTER: $", "0"], ["NOW & ENTER: $", "0"], ["NOW & ENTER: $", "Enter"],
  ["YOUR BET WAS $ 100", "x"],
  ["CHECK OUT YOUR CARDS", "x"],
  ["B = STAND PAT", "B"],
  ["(ANY KEY TURNS CARD)", "x"],
  ["(ANY KEY TO DEAL CARD)", "x"],
  ["THE DEALER BUSTED!", "x"],
  ["YOU WON:  $  100", "x"],
  ["HOW ABOUT ANOTHER", "Q"],
  ["HIT ANY KEY TO RETURN TO DOS", "x"],
];

// The scripted cards of a blinking screen: the player's ace and king make a Quintaro, announced
// in blinking letters.
const kBlinkingCards = "1:1,7:2,13:3,8:4";

// Plays `page` (opened with kBlinkingCards) to the deal, then on key by key until the game waits
// at a screen with blinking cells; resolves to the grid's bytes there, or null if none came.
async function toBlinkingScreen(page) {
  for (const [shown, key] of session.slice(0, session.findIndex(([s]) => s === "CHECK OUT YOUR CARDS"))) {
    await waitForText(page, shown);
    await page.keyboard.press(key);
  }
  for (let step = 0; step < 12; ++step) {
    await page.waitForFunction(() => Module.page.waitingForKey, { timeout: 20000 });
    const bytes = await grid(page);
    for (let i = 0; i < bytes.numbers.rows * bytes.numbers.cols; ++i) if (blinks(bytes, i)) return bytes;
    await page.keyboard.press("x");
  }
  return null;
}

// The test site served and a browser launched (with the switches `args`) before the tests of a
// file, both gone after.
function withBrowser(before, after, args = []) {
  const env = {};
  before(async () => {
    const { server, url } = await serve(path.resolve(process.env.QUINTARO_WEB_TEST_SITE));
    Object.assign(env, { server, url, browser: await launch(args) });
  });
  after(async () => close(env.browser, env.server));
  return env;
}

// Waits until the last tone played is half a second behind the page's clock and the rendered
// sound has had no new run for a second (at most 15 s): the last tones have left the renderer,
// however late a loaded machine plays them.
async function untilSoundEnds(page) {
  let runs = -1, since = Date.now();
  const end = Date.now() + 15000;
  while (Date.now() < end) {
    const { count, past } = await page.evaluate(() => {
      const played = Module.probes.tones.filter((tone) => tone.played);
      const last = played[played.length - 1];
      const lastEnd = last ? last.start + last.seconds : 0;
      return { count: Module.probes.sound.length, past: performance.now() / 1000 > lastEnd + 0.5 };
    });
    if (count !== runs) {
      runs = count;
      since = Date.now();
    } else if (past && Date.now() - since >= 1000) {
      return;
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// The test build of the site the browser tests play.
function siteRoot() {
  return path.resolve(process.env.QUINTARO_WEB_TEST_SITE);
}

module.exports = { serve, launch, close, open, grid, blinks, textOf, waitForText, decodePng,
                   nativePicture, canvasShot, session, kBlinkingCards, toBlinkingScreen, withBrowser,
                   siteRoot, untilSoundEnds, onPath };
