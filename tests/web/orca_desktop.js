// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A desktop of its own for a real screen reader: Xvfb on a display it picks itself, a D-Bus
// session, the accessibility bus, a window manager, Orca with its speech written to a debug
// file, and Chromium with its accessibility on, opened on one address. Keys are typed through X
// as a person types them; what Orca says is read back from the debug file.
"use strict";
const childProcess = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { onPath, program, puppeteerCore } = require("./browser.js");

const kBusLauncher = "/usr/libexec/at-spi-bus-launcher";
// Orca as installed, with its debug file written line by line: Python buffers a file it opens,
// and the speech of a step would otherwise reach the file only with the next events' lines.
const kOrcaLineBuffered = `
import builtins, runpy, sys
debug_file = [a.split("=", 1)[1] for a in sys.argv if a.startswith("--debug-file=")][0]
builtin_open = builtins.open
def line_buffered(file, mode="r", *rest, **named):
    if file == debug_file and "w" in mode and not rest and "buffering" not in named:
        return builtin_open(file, mode, 1, **named)
    return builtin_open(file, mode, *rest, **named)
builtins.open = line_buffered
sys.argv = sys.argv[1:]
runpy.run_path(sys.argv[0], run_name="__main__")
`;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// What the desktop needs and is not there, by name; empty when all is.
function missing() {
  const wanted = ["orca", "Xvfb", "xdotool", "dbus-launch", "openbox", "chromium"].filter((name) => !onPath(name));
  if (!fs.existsSync(kBusLauncher)) wanted.push("at-spi-bus-launcher");
  return wanted;
}

// One utterance of a debug file's line "... SPEECH OUTPUT: 'text'{...}", or null.
function utteranceOf(line) {
  const found = /SPEECH OUTPUT: '(.*?)'\s*(?:\[?\{.*)?$/.exec(line);
  return found ? found[1].trim() : null;
}

// Starts a private X display; resolves to the server's process and its name (":N").
function startX() {
  const server = childProcess.spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                                    { stdio: ["ignore", "ignore", "ignore", "pipe"] });
  return new Promise((resolve, reject) => {
    let told = "";
    server.on("exit", (code) => reject(new Error("Xvfb ended: " + code)));
    server.stdio[3].on("data", (chunk) => {
      told += chunk;
      if (told.includes("\n")) resolve({ server, display: ":" + told.trim() });
    });
  });
}

class Desktop {
  // `address`: the page Chromium opens at start, as a person's browser opens a bookmark.
  static async start(address) {
    const desktop = new Desktop();
    try {
      await desktop.boot(address);
    } catch (error) {
      await desktop.close();
      throw error;
    }
    return desktop;
  }

  constructor() {
    this.folder = fs.mkdtempSync(path.join(os.tmpdir(), "quintaro-orca-"));
    this.processes = [];
    this.busPid = null;
    this.debugFile = path.join(this.folder, "orca-debug.txt");
  }

  async boot(address) {
    const { server, display } = await startX();
    this.processes.push(server);
    const home = path.join(this.folder, "home"), runtime = path.join(this.folder, "runtime");
    fs.mkdirSync(home);
    fs.mkdirSync(runtime, { mode: 0o700 });
    // A home of its own: Orca starts from its default settings, and nothing is left behind.
    this.env = { PATH: process.env.PATH, DISPLAY: display, HOME: home, XDG_RUNTIME_DIR: runtime,
                 LANG: "C.UTF-8" };
    const bus = childProcess.execFileSync("dbus-launch", ["--sh-syntax"], { env: this.env }).toString();
    this.env.DBUS_SESSION_BUS_ADDRESS = /DBUS_SESSION_BUS_ADDRESS='([^']*)'/.exec(bus)[1];
    this.busPid = Number(/DBUS_SESSION_BUS_PID=(\d+)/.exec(bus)[1]);
    this.run(kBusLauncher, ["--launch-immediately"], "at-spi-bus");
    // Keys reach the focused window the way the window manager gives the focus.
    this.run("openbox", [], "openbox");
    await sleep(500);
    // Orca's own Python, named on its first line, which has the accessibility bindings.
    const orca = onPath("orca");
    const python = /^#!\s*(\S+)/.exec(fs.readFileSync(orca, "utf8"))[1];
    this.run(python, ["-c", kOrcaLineBuffered, orca, "--replace", "--debug-file=" + this.debugFile], "orca");
    if (!(await this.until(() => fs.existsSync(this.debugFile) && fs.statSync(this.debugFile).size > 0, 20000))) {
      throw new Error("Orca wrote no debug file");
    }
    // Orca has started when it says so; the browser comes after.
    await this.until(() => this.utterances().length > 0, 30000);
    await this.quiet();
    this.spokenBeforeBrowser = this.utterances().length;
    const puppeteer = await puppeteerCore();
    const args = ["--force-renderer-accessibility", "--no-first-run", "--disable-gpu",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--user-data-dir=" + path.join(this.folder, "profile"), "--window-position=0,0",
                  "--window-size=1200,780", "--autoplay-policy=no-user-gesture-required", address];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    this.browser = await puppeteer.launch({ executablePath: program("QUINTARO_CHROMIUM", "chromium"), headless: false,
                                            defaultViewport: null, env: this.env, args,
                                            ignoreDefaultArgs: ["--enable-automation"] });
    this.page = (await this.browser.pages())[0];
    this.page.errors = [];
    this.page.on("pageerror", (error) => this.page.errors.push(error.message));
  }

  run(command, args, name) {
    const log = fs.openSync(path.join(this.folder, name + ".log"), "w");
    // Each in a process group of its own, so that what it starts (the accessibility bus's
    // daemon, its registry) ends with it.
    const child = childProcess.spawn(command, args, { env: this.env, stdio: ["ignore", log, log],
                                                      detached: true });
    fs.closeSync(log);
    this.processes.push(child);
    return child;
  }

  // Everything Orca said since it started, in order; each browser's from `spokenBeforeBrowser`.
  utterances() {
    if (!fs.existsSync(this.debugFile)) return [];
    return fs.readFileSync(this.debugFile, "utf8").split("\n").map(utteranceOf).filter((u) => u !== null);
  }

  // Orca's speech since the browser started.
  said() {
    return this.utterances().slice(this.spokenBeforeBrowser);
  }

  // Keys typed on the keyboard, in xdotool's names ("shift+p", "Return").
  type(...keys) {
    childProcess.execFileSync("xdotool", ["key", "--delay", "60", ...keys], { env: this.env });
  }

  async until(test, timeout) {
    const end = Date.now() + timeout;
    while (Date.now() < end) {
      if (await test()) return true;
      await sleep(50);
    }
    return false;
  }

  // Waits until Orca has said nothing new for `still` ms (at most `timeout`).
  async quiet(still = 1500, timeout = 15000) {
    let count = this.utterances().length, since = Date.now();
    const end = Date.now() + timeout;
    while (Date.now() < end) {
      await sleep(100);
      const now = this.utterances().length;
      if (now !== count) {
        count = now;
        since = Date.now();
      } else if (Date.now() - since >= still) {
        return;
      }
    }
  }

  async close() {
    if (this.browser) await this.browser.close().catch(() => {});
    for (const child of this.processes.reverse()) {
      try { process.kill(-child.pid); } catch (e) { child.kill(); }
    }
    if (this.busPid) {
      try { process.kill(this.busPid); } catch (e) { /* gone with the display */ }
    }
    if (!process.env.QUINTARO_KEEP_ORCA_FILES) fs.rmSync(this.folder, { recursive: true, force: true });
  }
}

module.exports = { Desktop, missing, utteranceOf };
