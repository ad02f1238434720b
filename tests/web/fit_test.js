// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The picture fills the room the page's layout leaves it, on a phone upright and sideways (at
// its real pixel ratio, by touch: Chromium only), a laptop and a desktop (in each engine), and
// stays readable: for every pixel
// of the frame, the screen's pixel nearest its centre is nearer the colour the glyph's mask
// gives it than the cell's other colour; at a whole multiple the picture is exactly the native
// rasteriser's. A rotation or a change of the pixel ratio alone refits it as a fresh load would.
// Sideways on a phone the picture is nearly as high as the screen, with the keys beside it;
// every key stays on the screen, or is brought onto it by scrolling, down to 200 x 120; and the
// canvas has its box from the markup and style sheet before any script runs, so the page never
// shifts as the game starts.
"use strict";
const assert = require("node:assert/strict");
const { after, before, describe, it } = require("node:test");
const web = require("./browser.js");

// The picture, the room it has (the layout's <main>) and the viewport, in CSS pixels.
function boxes(page) {
  return page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    };
    return { picture: box(document.getElementById("screen")), room: box(document.querySelector("main")),
             viewport: { width: window.innerWidth, height: window.innerHeight },
             scale: Module.probes.scale(), ratio: window.devicePixelRatio };
  });
}

// The same grid with each cell's colours swapped: at every pixel, the cell's other colour.
function swappedColours(gridBytes) {
  const swapped = Buffer.from(gridBytes);
  const { rows, cols, gridCellBytes } = gridBytes.numbers;
  for (let i = 0; i < rows * cols; ++i) {
    const at = i * gridCellBytes;
    [swapped[at + 1], swapped[at + 2]] = [gridBytes[at + 2], gridBytes[at + 1]];
  }
  return swapped;
}

const distance = (p, i, q, j) =>
  Math.abs(p[i] - q[j]) + Math.abs(p[i + 1] - q[j + 1]) + Math.abs(p[i + 2] - q[j + 2]);

// The cells (row * cols + column) with a frame pixel whose nearest screen pixel is not nearer
// its own colour than the cell's other colour.
async function unreadableCells(page, gridBytes, box) {
  const { width, height, cols, cellWidth, cellHeight } = gridBytes.numbers;
  const shot = web.decodePng(Buffer.from(await page.screenshot({ type: "png", encoding: "binary" })));
  assert.equal(shot.width, Math.round(box.viewport.width * box.ratio), "the screenshot is in device pixels");
  const own = web.nativePicture(gridBytes, 1, true, true);
  const other = web.nativePicture(swappedColours(gridBytes), 1, true, true);
  const left = box.picture.x * box.ratio, top = box.picture.y * box.ratio;
  const stepX = (box.picture.width * box.ratio) / width, stepY = (box.picture.height * box.ratio) / height;
  const bad = new Set();
  for (let y = 0; y < height; ++y) {
    const sy = Math.floor(top + (y + 0.5) * stepY);
    for (let x = 0; x < width; ++x) {
      const i = (y * width + x) * 4;
      if (distance(own, i, other, i) === 0) continue;  // a cell of one colour shows no glyph
      const j = (sy * shot.width + Math.floor(left + (x + 0.5) * stepX)) * 4;
      if (distance(shot.pixels, j, own, i) >= distance(shot.pixels, j, other, i)) {
        bad.add(Math.floor(y / cellHeight) * cols + Math.floor(x / cellWidth));
      }
    }
  }
  return Array.from(bad);
}

// Screen pixels of the picture that differ from the native picture at the whole `scale`.
async function differingAtWholeScale(page, gridBytes, box) {
  const scale = box.scale;
  const shot = web.decodePng(Buffer.from(await page.screenshot({ type: "png", encoding: "binary" })));
  const native = web.nativePicture(gridBytes, scale, true, true);
  const { width, height } = gridBytes.numbers;
  const left = Math.round(box.picture.x * box.ratio), top = Math.round(box.picture.y * box.ratio);
  let differing = 0;
  for (let y = 0; y < height * scale; ++y) {
    for (let x = 0; x < width * scale; ++x) {
      const i = (y * width * scale + x) * 4, j = ((top + y) * shot.width + left + x) * 4;
      if (distance(native, i, shot.pixels, j) !== 0) ++differing;
    }
  }
  return differing;
}

// Where each of the page's keys and buttons shown is, in CSS pixels, and whether it is the
// element a tap at its centre reaches.
function keyBoxes(page) {
  return page.evaluate(() => Array.from(document.querySelectorAll("#controls button, #controls a"))
    .filter((key) => key.getClientRects().length > 0)
    .map((key) => {
      // A control shown only while it has the focus (brief words, with a mouse and keys) is
      // measured as the keyboard finds it.
      // The scrolling its focus brings is undone after, for the other controls' places.
      const shownOnFocus = key.getBoundingClientRect().width <= 1;
      const nav = key.closest("nav");
      const scrolled = [nav.scrollLeft, nav.scrollTop, window.scrollX, window.scrollY];
      if (shownOnFocus) key.focus();
      const r = key.getBoundingClientRect();
      const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
      if (shownOnFocus) {
        key.blur();
        [nav.scrollLeft, nav.scrollTop] = scrolled;
        window.scrollTo(scrolled[2], scrolled[3]);
      }
      return { name: key.textContent, x: r.x, y: r.y, width: r.width, height: r.height,
               tapped: hit !== null && key.contains(hit) };
    }));
}

// The keys (by name) not wholly inside the viewport, or hidden under something else there.
function outside(keys, viewport) {
  return keys.filter((k) => k.x < -0.5 || k.y < -0.5 || k.x + k.width > viewport.width + 0.5 ||
                            k.y + k.height > viewport.height + 0.5 || !k.tapped).map((k) => k.name);
}

const kRooms = [
  // share: the least share of the room's width the picture spans, or of its limiting side;
  // heightShare: of the screen's height.
  { name: "a phone upright", width: 390, height: 844, ratio: 3, touch: true, widthShare: 0.95 },
  { name: "a phone sideways", width: 844, height: 390, ratio: 3, touch: true, sideShare: 0.75, heightShare: 0.9 },
  { name: "a larger phone sideways", width: 915, height: 412, ratio: 2.6, touch: true, sideShare: 0.75,
    heightShare: 0.9 },
  { name: "a laptop", width: 1366, height: 768, ratio: 1, touch: false, sideShare: 0.75 },
  { name: "a desktop", width: 1920, height: 1080, ratio: 1, touch: false, sideShare: 0.75, whole: 2 },
];

// Emulated pixel ratios and touch, which only Chromium's driver gives.
const kEmulation = "pixel-ratio and touch emulation";
const emulated = (size) => size.ratio !== 1 || size.touch === true;

web.inEachEngine(describe, "the picture in the room it has", (engine) => {
  const env = web.withBrowser(before, after, { engine, args: ["--force-device-scale-factor=3"] });

  for (const room of kRooms) {
    const only = emulated(room) ? ` (Chromium only: ${kEmulation})` : "";
    it(`fills ${room.name} (${room.width} x ${room.height} at ratio ${room.ratio}) and reads back${only}`,
       emulated(room) ? web.onlyIn(engine, "chromium", kEmulation) : {}, async () => {
      const page = await web.open(env.browser, env.url, room);
      const gridBytes = await web.grid(page);
      const box = await boxes(page);
      const share = Math.max(box.picture.width / box.room.width, box.picture.height / box.room.height);
      if (room.widthShare) {
        assert.ok(box.picture.width >= room.widthShare * box.viewport.width,
                  `${box.picture.width} of ${box.viewport.width} CSS pixels wide`);
      } else {
        assert.ok(share >= room.sideShare, `${share} of the room's limiting side: ${JSON.stringify(box)}`);
      }
      assert.ok(box.picture.x >= box.room.x - 0.5 && box.picture.y >= box.room.y - 0.5 &&
                box.picture.x + box.picture.width <= box.room.x + box.room.width + 0.5 &&
                box.picture.y + box.picture.height <= box.room.y + box.room.height + 0.5,
                "the picture within its room: " + JSON.stringify(box));
      if (room.heightShare) {
        assert.ok(box.picture.height >= room.heightShare * box.viewport.height,
                  `${box.picture.height} of ${box.viewport.height} CSS pixels high`);
      }
      // Every key on the screen as it is, and on a touch screen at least 44 x 44.
      const keys = await keyBoxes(page);
      assert.deepEqual(outside(keys, box.viewport), [], "keys off the screen");
      if (room.touch) {
        assert.deepEqual(keys.filter((k) => k.width < 44 || k.height < 44).map((k) => k.name), [],
                         "keys smaller than 44 x 44");
      }
      if (room.whole) assert.equal(box.scale, room.whole, "a whole multiple");
      assert.deepEqual(await unreadableCells(page, gridBytes, box), [], "cells not readable");
      if (Number.isInteger(box.scale)) {
        assert.equal(await differingAtWholeScale(page, gridBytes, box), 0, "pixels differing from native");
      }
      await page.close();
    });
  }

  // A rotation, and a change of the pixel ratio alone (another screen, zoom), which only a
  // media query on the resolution tells the page.
  const kChanges = [
    { name: "a phone turned sideways", from: kRooms[0], to: kRooms[1] },
    { name: "a change of the pixel ratio alone", from: { width: 1366, height: 768, ratio: 1 },
      to: { width: 1366, height: 768, ratio: 1.5 } },
  ];
  for (const change of kChanges) {
    it(`refits after ${change.name}, as a fresh load there (Chromium only: ${kEmulation})`,
       web.onlyIn(engine, "chromium", kEmulation), async () => {
      const fresh = await web.open(env.browser, env.url, change.to);
      const wanted = await boxes(fresh);
      await fresh.close();
      const page = await web.open(env.browser, env.url, change.from);
      assert.notDeepEqual((await boxes(page)).picture, wanted.picture, "the two fit alike");
      const { width, height, ratio, touch = false } = change.to;
      await page.setViewport({ width, height, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch });
      // Headless Chromium renders a frame, and so tells the page of a new ratio, when asked
      // for a picture.
      await page.screenshot();
      await page.waitForFunction((w) => document.getElementById("screen").getBoundingClientRect().width === w,
                                 { timeout: 5000 }, wanted.picture.width).catch(() => {});
      assert.deepEqual(await boxes(page), wanted);
      await page.close();
    });
  }
});

// Windows too small for the picture and every key at once: a key off the screen is brought
// onto it by scrolling (into view, as the focus or a swipe would), and a tap there reaches it.
const kSmallWindows = [
  { width: 320, height: 160, ratio: 1, touch: false },
  { width: 320, height: 160, ratio: 2, touch: true },
  { width: 200, height: 120, ratio: 1, touch: false },
  { width: 200, height: 120, ratio: 2, touch: true },
];

describe("every key within reach in a small window", () => {
  const env = web.withBrowser(before, after);
  for (const size of kSmallWindows) {
    it(`${size.width} x ${size.height} at ratio ${size.ratio}${size.touch ? ", by touch" : ""}`, async () => {
      const page = await web.open(env.browser, env.url, size);
      const viewport = { width: size.width, height: size.height };
      const names = (await keyBoxes(page)).map((k) => k.name);
      assert.ok(names.length >= 21, "the keys are shown: " + names.join(" "));
      const unreachable = [];
      for (let i = 0; i < names.length; ++i) {
        await page.evaluate((i) => Array.from(document.querySelectorAll("#controls button, #controls a"))
          .filter((key) => key.getClientRects().length > 0)[i].scrollIntoView({ block: "nearest", inline: "nearest" }), i);
        const key = (await keyBoxes(page))[i];
        if (outside([key], viewport).length) unreachable.push(key.name);
      }
      assert.deepEqual(unreachable, [], "keys that no scrolling brings onto the screen");
      const picture = (await boxes(page)).picture;
      assert.ok(picture.width > 0 && picture.x >= -0.5 && picture.x + picture.width <= size.width + 0.5,
                "the picture on the screen: " + JSON.stringify(picture));
      await page.close();
    });
  }
});

// The canvas's box at the first frame the browser draws, before any of the page's scripts has
// run, and at the first frame it is shown (page.js may have fitted it to a whole multiple of
// the frame before it is seen); and the page's layout shifts until the game waits for its
// first key.
function noteFirstBoxes() {
  window.boxes = { first: null, shown: null };
  window.shifts = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.shifts.push(entry.value);
  }).observe({ type: "layout-shift", buffered: true });
  const look = () => {
    const canvas = document.getElementById("screen");
    if (canvas) {
      const r = canvas.getBoundingClientRect();
      const box = { x: r.x, y: r.y, width: r.width, height: r.height,
                    scripts: typeof Module !== "undefined", gameStarted: typeof Module !== "undefined" &&
                                                                         Module.page.numbers !== null };
      if (!window.boxes.first) window.boxes.first = box;
      if (getComputedStyle(canvas).visibility === "visible") {
        window.boxes.shown = box;
        return;
      }
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

describe("the canvas's box before and after the game starts", () => {
  const env = web.withBrowser(before, after);
  const kSizes = [
    { width: 740, height: 520, ratio: 1 },
    { width: 1366, height: 768, ratio: 1 },
    { width: 844, height: 390, ratio: 3, touch: true },
    { width: 390, height: 844, ratio: 3, touch: true },
  ];
  for (const size of kSizes) {
    it(`is the same, and nothing shifts, at ${size.width} x ${size.height} at ratio ${size.ratio}`, async () => {
      // A new player's first visit: a context of its own, which no earlier page's service
      // worker serves.
      const context = await env.browser.createBrowserContext();
      const page = await context.newPage();
      const touch = size.touch || false;
      await page.setViewport({ width: size.width, height: size.height, deviceScaleFactor: size.ratio,
                               isMobile: touch, hasTouch: touch });
      await page.evaluateOnNewDocument(noteFirstBoxes);
      // The scripts held back, and the module longer, so that the browser has drawn frames
      // before any script ran and between page.js and the game's start.
      await page.setRequestInterception(true);
      page.on("request", (request) => {
        const held = request.url().endsWith(".wasm") ? 600 : request.resourceType() === "script" ? 300 : 0;
        setTimeout(() => request.continue(), held);
      });
      await page.goto(env.url + "?cards=10:1,7:2,10:3,8:4");
      await page.waitForFunction(() => typeof Module !== "undefined" && Module.page.waitingForKey,
                                 { timeout: 20000 });
      const { first, shown, now, shifts } = await page.evaluate(() => {
        const r = document.getElementById("screen").getBoundingClientRect();
        return { ...window.boxes, now: { x: r.x, y: r.y, width: r.width, height: r.height }, shifts: window.shifts };
      });
      // Before any script, the markup and style sheet give it the frame's shape, inside the viewport.
      assert.ok(first !== null && !first.scripts, "a frame drawn before the scripts ran: " + JSON.stringify(first));
      assert.ok(Math.abs(first.width / first.height - 720 / 400) < 0.01 && first.width > 0 &&
                first.x >= -0.5 && first.x + first.width <= size.width + 0.5, "first box: " + JSON.stringify(first));
      assert.ok(shown !== null && !shown.gameStarted, "shown before the game started: " + JSON.stringify(shown));
      for (const side of ["x", "y", "width", "height"]) {
        // Within a tenth of a pixel: the style sheet and page.js round to the layout's units apart.
        assert.ok(Math.abs(shown[side] - now[side]) < 0.1,
                  `${side}: ${shown[side]} when first shown, ${now[side]} once the game waits`);
      }
      assert.deepEqual(shifts, [], "layout shifts");
      await context.close();
    });
  }
});
