// The picture fills the room the page's layout leaves it, on a phone upright and sideways (at
// its real pixel ratio, by touch: Chromium only), a laptop and a desktop (in each engine), and
// stays readable: for every pixel
// of the frame, the screen's pixel nearest its centre is nearer the colour the glyph's mask
// gives it than the cell's other colour; at a whole multiple the picture is exactly the native
// rasteriser's. A rotation or a change of the pixel ratio alone refits it as a fresh load would.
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

const kRooms = [
  // share: the least share of the room's width the picture spans, or of its limiting side.
  { name: "a phone upright", width: 390, height: 844, ratio: 3, touch: true, widthShare: 0.95 },
  { name: "a phone sideways", width: 844, height: 390, ratio: 3, touch: true, sideShare: 0.75 },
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
