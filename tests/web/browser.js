// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// What the browser tests share: a static file server for the test site, the page in a named
// browser engine (Chromium and Firefox driven by puppeteer-core, WebKit by selenium-webdriver
// through WebKitWebDriver, each page with the one set of calls the cases use), the game's grid
// read from the page (through the test site's probes, page_probes.js), and pictures to compare.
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
  return null;
}

// A program from its setting, else the first of `names` on PATH.
function program(setting, ...names) {
  if (process.env[setting]) return process.env[setting];
  for (const name of names) {
    const found = onPath(name);
    if (found) return found;
  }
  throw new Error(`none of ${names.join(", ")} is on PATH, and ${setting} is not set`);
}

// WebKitGTK's own browser, under the library folder of the machine's architecture.
function miniBrowser() {
  if (process.env.QUINTARO_MINIBROWSER) return process.env.QUINTARO_MINIBROWSER;
  for (const lib of ["/usr/lib", "/usr/lib64"]) {
    if (!fs.existsSync(lib)) continue;
    for (const dir of [lib, ...fs.readdirSync(lib).map((entry) => path.join(lib, entry))]) {
      const file = path.join(dir, "webkit2gtk-4.1", "MiniBrowser");
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error("no MiniBrowser under /usr/lib/*/webkit2gtk-4.1, and QUINTARO_MINIBROWSER is not set");
}

// The engines the cases run in: QUINTARO_WEB_ENGINES (comma-separated), else all three.
const kEngines = ["chromium", "firefox", "webkit"];
function engines() {
  const named = (process.env.QUINTARO_WEB_ENGINES || kEngines.join(",")).split(",").filter(Boolean);
  for (const engine of named) if (!kEngines.includes(engine)) throw new Error("no engine " + engine);
  return named;
}
const kEngineNames = { chromium: "Chromium", firefox: "Firefox", webkit: "WebKit" };

// The options of a case that only `only` (an engine or a list of them) can run, for `reason`:
// skipped, with the reason said, in every other engine.
function onlyIn(engine, only, reason) {
  const list = [].concat(only);
  return list.includes(engine) ? {} : { skip: `${kEngineNames[engine]}: ${reason}` };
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

// A browser of `engine`, in a fresh profile; `args`: more of Chromium's switches, such as
// --force-device-scale-factor=3. Each has newPage() and close().
// Bookworm's own Firefox ESR (140) has no screen-orientation override, which puppeteer asks for
// with every viewport alongside the viewport itself; the viewport is set all the same.
function toleratesNoOrientation(browser) {
  const newPage = browser.newPage.bind(browser);
  browser.newPage = async (...args) => {
    const page = await newPage(...args);
    const setViewport = page.setViewport.bind(page);
    page.setViewport = async (viewport) => {
      try {
        await setViewport(viewport);
      } catch (error) {
        if (!String(error && error.message).includes("setScreenOrientationOverride")) throw error;
      }
    };
    return page;
  };
}

async function launch(engine = "chromium", args = []) {
  if (engine === "webkit") return WebKitBrowser.launch();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `quintaro-${engine}-`));
  const puppeteer = await puppeteerCore();
  let browser;
  let sound = null;
  if (engine === "firefox") {
    sound = onPath("pulseaudio") ? await startSoundServer(profile) : null;
    const env = sound ? { ...process.env, PULSE_SERVER: sound.address } : process.env;
    browser = await puppeteer.launch({ browser: "firefox", executablePath: program("QUINTARO_FIREFOX", "firefox-esr", "firefox"),
                                       userDataDir: profile, defaultViewport: null, headless: true, env });
  } else {
    const switches = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                      "--disable-background-networking", "--disable-component-update", "--disable-sync",
                      "--force-color-profile=srgb", "--user-data-dir=" + profile, ...args];
    if (process.getuid && process.getuid() === 0) switches.push("--no-sandbox");
    browser = await puppeteer.launch({ executablePath: program("QUINTARO_CHROMIUM", "chromium"), args: switches,
                                       defaultViewport: null, headless: true });
  }
  browser.engine = engine;
  if (engine === "firefox") toleratesNoOrientation(browser);
  const closeBrowser = browser.close.bind(browser);
  browser.close = async () => {
    await closeBrowser();
    if (sound) await sound.stop();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Whether the engine's browser has somewhere to play: headless Chromium has an audio output of
// its own and WebKit's falls back to one; Firefox plays only to a sound server, a private one
// with a silent output where pulseaudio is installed.
function hasAudioDevice(engine) {
  return engine !== "firefox" || onPath("pulseaudio") !== null;
}

// A private PulseAudio server with one silent output, its socket in `folder`.
async function startSoundServer(folder) {
  const socket = path.join(folder, "pulse-native");
  const server = childProcess.spawn("pulseaudio", [
    "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm", "-F", "/dev/null",
    "--load=module-null-sink sink_name=quiet", `--load=module-native-protocol-unix socket=${socket} auth-anonymous=1`],
  { stdio: "ignore", env: { ...process.env, HOME: folder, XDG_RUNTIME_DIR: folder } });
  const until = Date.now() + 10000;
  while (!fs.existsSync(socket)) {
    if (server.exitCode !== null || Date.now() > until) throw new Error("the private sound server did not start");
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  return {
    address: "unix:" + socket,
    stop: () => new Promise((resolve) => {
      if (server.exitCode !== null) return resolve();
      server.once("exit", resolve);
      server.kill();
    }),
  };
}

async function close(browser, server) {
  await browser.close();
  server.close();
}

// A private X server on the first free display, for one WebKit browser.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const xvfb = childProcess.spawn(program("QUINTARO_XVFB", "Xvfb"),
      ["-displayfd", "3", "-screen", "0", "2560x1600x24", "-nolisten", "tcp"],
      { stdio: ["ignore", "ignore", "ignore", "pipe"] });
    let said = "";
    xvfb.stdio[3].on("data", (data) => {
      said += data;
      if (said.includes("\n")) resolve({ xvfb, display: ":" + said.trim() });
    });
    xvfb.once("exit", (code) => reject(new Error("Xvfb ended with " + code)));
  });
}

// WebDriver's key names for the keys the cases press.
const kWebDriverKeys = { Enter: "\uE007", Backspace: "\uE003", Tab: "\uE004", Escape: "\uE00C",
                         Control: "\uE009", Alt: "\uE00A", Shift: "\uE008", ArrowRight: "\uE014",
                         F4: "\uE034", F6: "\uE036", F8: "\uE038", F9: "\uE039", F11: "\uE03B",
                         F12: "\uE03C" };

// WebKit's MiniBrowser under WebKitWebDriver, in a private X server. WebDriver classic has no
// device-pixel-ratio or touch emulation: a page is sized by its window. The pages come one at a
// time, each in the session's one window, left blank when the page closes: MiniBrowser's UI
// process now and then crashes as windows come and go.
class WebKitBrowser {
  // The driver's port is one found free, which another run may take first: a launch that
  // fails so is tried again.
  static async launch() {
    for (let attempt = 1; ; ++attempt) {
      try {
        return await WebKitBrowser.launchOnce();
      } catch (error) {
        if (attempt === 3) throw error;
      }
    }
  }

  static async launchOnce() {
    const { Builder } = require("selenium-webdriver");
    const remote = require("selenium-webdriver/remote");
    const { xvfb, display } = await startXvfb();
    const service = new remote.DriverService.Builder(program("QUINTARO_WEBKIT_DRIVER", "WebKitWebDriver"))
      .setLoopback(true).setEnvironment({ ...process.env, DISPLAY: display }).build();
    try {
      const driver = await new Builder().usingServer(await service.start()).withCapabilities({
        browserName: "MiniBrowser",
        "webkitgtk:browserOptions": { binary: miniBrowser(), args: ["--automation"] },
      }).build();
      return new WebKitBrowser(driver, service, xvfb, display);
    } catch (error) {
      await service.kill();
      xvfb.kill();
      throw error;
    }
  }

  constructor(driver, service, xvfb, display) {
    Object.assign(this, { driver, service, xvfb, display, engine: "webkit", open: null });
  }

  async newPage() {
    if (this.open) throw new Error("WebKit's pages come one at a time: the last one is still open");
    this.open = new WebKitPage(this);
    return this.open;
  }

  async close() {
    try {
      await this.driver.quit();
    } finally {
      await this.service.kill();
      this.xvfb.kill();
    }
  }
}

class WebKitPage {
  constructor(browser) {
    Object.assign(this, { browser, driver: browser.driver, errors: null });
    this.keyboard = {
      press: async (key) => this.keys((a) => a.keyDown(this.key(key)).keyUp(this.key(key))),
      down: async (key) => this.keys((a) => a.keyDown(this.key(key))),
      up: async (key) => this.keys((a) => a.keyUp(this.key(key))),
    };
  }

  key(name) { return kWebDriverKeys[name] || name; }

  async use() {
    if (this.browser.open !== this) throw new Error("the page is closed");
  }

  async keys(build) {
    await this.use();
    await build(this.driver.actions()).perform();
  }

  async goto(address) {
    await this.use();
    await this.driver.get(address);
  }

  // The window sized so that the page has `width` x `height` CSS pixels.
  async setViewport({ width, height, deviceScaleFactor = 1, isMobile = false, hasTouch = false }) {
    if (deviceScaleFactor !== 1 || isMobile || hasTouch) {
      throw new Error("WebKit's WebDriver has no device-pixel-ratio or touch emulation");
    }
    await this.use();
    const window = this.driver.manage().window();
    const inner = () => this.evaluate(() => [window.innerWidth, window.innerHeight]);
    for (let tries = 0; tries < 5; ++tries) {
      const [innerWidth, innerHeight] = await inner();
      if (innerWidth === width && innerHeight === height) return;
      const rect = await window.getRect();
      await window.setRect({ width: rect.width + width - innerWidth, height: rect.height + height - innerHeight });
      // The page learns its new size a moment after the window's.
      const until = Date.now() + 1000;
      while (Date.now() < until && String(await inner()) === String([innerWidth, innerHeight])) {
        await new Promise((resolve) => setTimeout(resolve, 20));
      }
    }
    throw new Error(`the window gives the page ${await inner()}, not ${width} x ${height} CSS pixels`);
  }

  async evaluate(fn, ...args) {
    await this.use();
    return this.driver.executeScript(`return (${fn}).apply(null, arguments);`, ...args);
  }

  async $eval(selector, fn, ...args) {
    await this.use();
    return this.driver.executeScript(
      `return (${fn}).apply(null, [document.querySelector(arguments[0])].concat([].slice.call(arguments, 1)));`,
      selector, ...args);
  }

  // A poll the driver fails with no word of why (now and then, while the page loads or its
  // worker takes over) is one that saw nothing yet.
  async waitForFunction(fn, { timeout = 30000 } = {}, ...args) {
    const until = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, ...args).catch((error) => {
        if (error.name !== "WebDriverError" || error.message !== "") throw error;
        return null;
      });
      if (value) return value;
      if (Date.now() > until) throw new Error("waited in vain for " + fn);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  async focus(selector) {
    await this.$eval(selector, (element) => element.focus());
  }

  async click(selector) {
    const { By } = require("selenium-webdriver");
    await this.use();
    await (await this.driver.findElement(By.css(selector))).click();
  }

  // The viewport's picture, as a PNG, once the page has rendered what it has drawn: WebKit's
  // driver takes the last frame shown, which on a new browser's first page can come after the
  // game has drawn and begun to wait.
  async screenshot() {
    await this.use();
    await this.driver.executeAsyncScript(
      "const done = arguments[arguments.length - 1]; requestAnimationFrame(() => requestAnimationFrame(done));");
    return Buffer.from(await this.driver.takeScreenshot(), "base64");
  }

  async close() {
    await this.use();
    await this.driver.get("about:blank");
    this.browser.open = null;
  }
}

// The page's script errors so far: from the browser where its driver reports them, else from
// the probes' own listener.
async function errorsOf(page) {
  if (page.errors) return page.errors;
  return page.evaluate(() => Module.probes.errors);
}

// A new page with the page errors noted, at `width` x `height` CSS pixels; `touch` makes it a
// phone's screen and `ratio` its device pixels per CSS pixel (Chromium only).
async function newPage(browser, { width = 740, height = 520, touch = false, ratio = 1 } = {}) {
  const page = await browser.newPage();
  page.engine = browser.engine;
  await page.setViewport({ width, height, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch });
  if (browser.engine !== "webkit") {
    page.errors = [];
    page.on("pageerror", (error) => page.errors.push(error.message));
  }
  return page;
}

// Starts noting what `page` requests; gives a function that resolves to the addresses so far:
// the driver's own log where it has one, else the page's resource timings (which a page that
// loads nothing from elsewhere keeps whole).
function watchRequests(page) {
  if (page instanceof WebKitPage) {
    return async () => [await page.evaluate(() => location.href),
                        ...await page.evaluate(() => performance.getEntriesByType("resource").map((r) => r.name))];
  }
  const requested = [];
  page.on("request", (request) => requested.push(request.url()));
  return async () => requested;
}

// Waits until the page's game waits for its first key and, on the test site, has given the page
// its words (the frame after its first picture).
function untilStarted(page) {
  return page.waitForFunction(() => typeof Module !== "undefined" && Module.page && Module.page.waitingForKey &&
                                    (!Module.probes || Module.probes.firstWords !== null),
                              { timeout: 20000 });
}

// Opens the test site with scripted cards and waits until the game waits for its first key.
async function open(browser, url, { cards = "10:1,7:2,10:3,8:4", query = "", ...size } = {}) {
  const page = await newPage(browser, size);
  await page.goto(url + "?cards=" + cards + query);
  await untilStarted(page);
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

// The screen's rows as text, as the probes read them.
function rows(page) {
  return page.evaluate(() => Module.probes.rows());
}

// Waits until the screen shows `text` and the game waits for a key, looking in the page.
async function waitForText(page, text, timeout = 20000) {
  try {
    await page.waitForFunction((t) => Module.page.waitingForKey && Module.probes.rows().some((row) => row.includes(t)),
                               { timeout, polling: 20 }, text);
  } catch (error) {
    throw new Error(`never shown: ${text} (${error.message})\n` + (await rows(page)).join("\n"));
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

// A picture cut from `shot` (decoded): `width` x `height` pixels from (`left`, `top`).
function crop(shot, left, top, width, height) {
  const pixels = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; ++y) {
    const from = ((top + y) * shot.width + left) * 4;
    shot.pixels.copy(pixels, y * width * 4, from, from + width * 4);
  }
  return { width, height, pixels };
}

// The canvas as the page shows it, in screen pixels. WebKit's WebDriver pictures a canvas alone
// as it was before its last copies: its picture is cut from the viewport's, the canvas in view.
async function canvasShot(page) {
  // The picture refits after a change of the layout (the key row wrapping around "play again").
  await page.waitForFunction(() => {
    const picture = document.getElementById("screen").getBoundingClientRect();
    const room = document.querySelector("main").getBoundingClientRect();
    return picture.top >= room.top - 0.5 && picture.bottom <= room.bottom + 0.5;
  }, { timeout: 5000 });
  const box = await page.evaluate(() => {
    const canvas = document.getElementById("screen");
    canvas.scrollIntoView({ block: "nearest", inline: "nearest" });
    const r = canvas.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  if (page instanceof WebKitPage) {
    return crop(decodePng(await page.screenshot()), Math.round(box.x), Math.round(box.y),
                Math.round(box.width), Math.round(box.height));
  }
  return decodePng(Buffer.from(await page.screenshot({ clip: box, type: "png", encoding: "binary" })));
}

// How many pixels of `shot` differ in colour from the native picture `native` of the same size.
function differingPixels(native, shot) {
  let differing = 0;
  for (let i = 0; i < native.length; i += 4) {
    if (native[i] !== shot.pixels[i] || native[i + 1] !== shot.pixels[i + 1] ||
        native[i + 2] !== shot.pixels[i + 2]) ++differing;
  }
  return differing;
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

// The test site served and a browser of `engine` launched (Chromium with the switches `args`)
// before the tests of a suite, both gone after.
function withBrowser(before, after, { engine = "chromium", args = [] } = {}) {
  const env = { engine };
  before(async () => {
    const { server, url } = await serve(path.resolve(process.env.QUINTARO_WEB_TEST_SITE));
    Object.assign(env, { server, url, browser: await launch(engine, args) });
  });
  after(async () => close(env.browser, env.server));
  return env;
}

// The cases of `define(engine)` as one suite for each engine, named after it.
function inEachEngine(describe, title, define) {
  for (const engine of engines()) describe(`${title}, in ${kEngineNames[engine]}`, () => define(engine));
}

// Plays the session's `steps` (rows of web.session): waits for each screen, presses its key.
async function play(page, steps = session) {
  for (const [shown, key] of steps) {
    await waitForText(page, shown);
    await page.keyboard.press(key);
  }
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

module.exports = { onPath, program, puppeteerCore, serve, launch, hasAudioDevice, close, open, newPage, watchRequests, untilStarted, errorsOf, engines, onlyIn,
                   inEachEngine, grid, blinks, rows, waitForText, decodePng, crop, nativePicture,
                   canvasShot, differingPixels, session, kBlinkingCards, toBlinkingScreen, play,
                   withBrowser, siteRoot, untilSoundEnds, WebKitPage };
