// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// What the browser tests read of the page, added by the test site after page.js: the game's grid
// and its rows as text, the picture's scale, the sessions begun, the sentences said (and when the
// first words came) and the script errors always, and with ?record in the address a log of draws, tones and rendered sound.
"use strict";

(() => {
  const page = Module.page;
  const record = new URLSearchParams(location.search).has("record");
  const probes = {
    draws: [],       // with ?record: {at, cells} per copy, the cells whose pixels changed
    tones: [],       // with ?record: every tone of the game, {hz, start, seconds, asked, muted,
                     // played}, `asked` on the game's clock when the game asked for it
    sound: [],       // with ?record: runs of rendered sound, {start, end} in frames of the audio clock
    sampleRate: 0,
    lastDraw: null,  // performance.now() of the last copy to the canvas
    firstDraw: null,  // and of the first
    firstWords: null,  // performance.now() when the game first gave the page words
    sessions: 0,     // sessions begun after the first, by "play again"
    said: [],        // every sentence of the live region, in order
    errors: [],      // the page's script errors, for a driver that does not report them
  };
  Module.probes = probes;
  window.addEventListener("error", (event) => probes.errors.push(event.message));
  window.addEventListener("unhandledrejection", (event) => probes.errors.push(String(event.reason)));

  // Device pixels per pixel of the frame, as the page sized the canvas, to the ten-thousandth
  // (the canvas's CSS width keeps no more).
  const canvas = document.getElementById("screen");
  probes.scale = () => {
    if (!page.numbers) return 0;
    const scale = (parseFloat(canvas.style.width) * (window.devicePixelRatio || 1)) / page.numbers.width;
    return Math.round(scale * 10000) / 10000;
  };

  const sessionEnded = page.sessionEnded;
  page.sessionEnded = (status) => sessionEnded(status).then(() => { ++probes.sessions; });
  const said = () => {
    if (probes.firstWords === null) probes.firstWords = performance.now();
  };
  const say = page.say;
  page.say = (sentence) => {
    said();
    probes.said.push(sentence);
    say(sentence);
  };
  for (const name of ["nameScreen", "nameKeys"]) {
    const given = page[name];
    page[name] = (...words) => {
      said();
      given(...words);
    };
  }

  // The grid's bytes as the game lays them out (grid_bytes.h).
  probes.grid = () => {
    const at = Module._quintaro_grid();
    return at ? Array.from(Module.HEAPU8.subarray(at, at + page.numbers.gridBytes)) : null;
  };

  // The screen's rows as text; codes outside printable ASCII become '?'.
  probes.rows = () => {
    const bytes = probes.grid();
    const { rows, cols, gridCellBytes } = page.numbers;
    const out = [];
    for (let r = 0; r < rows; ++r) {
      let line = "";
      for (let c = 0; c < cols; ++c) {
        const code = bytes[(r * cols + c) * gridCellBytes];
        line += code >= 32 && code < 127 ? String.fromCharCode(code) : "?";
      }
      out.push(line);
    }
    return out;
  };

  let shown = null;
  const present = page.present;
  page.present = (image, first, x, width) => {
    present(image, first, x, width);
    probes.lastDraw = performance.now();
    if (probes.firstDraw === null) probes.firstDraw = probes.lastDraw;
    if (record) probes.draws.push({ at: probes.lastDraw, cells: changedCells(image, first) });
  };
  // The cells (row * cols + column, from 0) whose pixels differ from what the canvas showed.
  function changedCells(image, first) {
    const { width, height, cols, cellWidth, cellHeight } = page.numbers;
    if (!shown) shown = new Uint8Array(width * height * 4);
    const data = image.data, cells = new Set();
    for (let y = 0; y < image.height; ++y) {
      for (let x = 0; x < width; ++x) {
        const i = (y * width + x) * 4, j = ((first + y) * width + x) * 4;
        if (data[i] !== shown[j] || data[i + 1] !== shown[j + 1] || data[i + 2] !== shown[j + 2]) {
          cells.add(Math.floor((first + y) / cellHeight) * cols + Math.floor(x / cellWidth));
        }
      }
    }
    shown.set(data, first * width * 4);
    return Array.from(cells);
  }

  if (!record) return;
  // Tones play only once a worklet on the output counts the rendered sound's runs of non-silent
  // samples; it starts with the audio, at the first key or tap (the page's listeners run first).
  let tapping = false;
  probes.listening = false;
  const listen = () => {
    const audio = page.audio();
    if (!audio || tapping) return;
    tapping = true;
    tap(audio).then(() => { probes.listening = true; });
  };
  document.addEventListener("keydown", listen);
  document.addEventListener("click", listen);
  const tone = page.tone;
  page.tone = (hz, start, seconds) => {
    const asked = performance.now() / 1000;
    const played = probes.listening && tone(hz, start, seconds);
    probes.tones.push({ hz, start, seconds, asked, muted: page.muted, played });
    return played;
  };
  const tapCode = `registerProcessor("quintaro-tap", class extends AudioWorkletProcessor {
    constructor() { super(); this.run = null; }
    process(inputs) {
      const samples = inputs[0] && inputs[0][0];
      for (let i = 0; i < 128; ++i) {
        const on = samples !== undefined && samples[i] !== 0;
        if (on && this.run === null) this.run = { start: currentFrame + i, end: currentFrame + i + 1 };
        else if (on) this.run.end = currentFrame + i + 1;
        else if (this.run !== null) { this.port.postMessage(this.run); this.run = null; }
      }
      return true;
    }
  });`;
  async function tap({ context, output }) {
    probes.sampleRate = context.sampleRate;
    const url = URL.createObjectURL(new Blob([tapCode], { type: "text/javascript" }));
    await context.audioWorklet.addModule(url);
    const listener = new AudioWorkletNode(context, "quintaro-tap");
    listener.port.onmessage = (event) => probes.sound.push(event.data);
    output.connect(listener);
    listener.connect(context.destination);
  }
})();
