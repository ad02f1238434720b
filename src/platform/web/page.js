// The page around the game: the canvas, keys and taps, Web Audio, full screen and the endings.
// With ?record in the address it keeps a log of draws, tones and rendered sound for the tests.
"use strict";

const quintaroPage = (() => {
  const kWidth = 720, kHeight = 400;
  const record = new URLSearchParams(location.search).has("record");
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const playAgain = document.getElementById("play-again");
  const soundButton = document.getElementById("sound");
  const page = {
    draws: [],           // with ?record: {at, cells} per copy, the cells whose pixels changed
    tones: [],           // with ?record: every tone of the game, {hz, start, seconds, muted, played}
    sound: [],           // with ?record: runs of rendered sound, {start, end} in samples
    sampleRate: 0,
    waitingForKey: false,
    sessions: 0,
    ended: null,         // the last session's exit status once it ended
    lastDraw: null,      // performance.now() of the last copy to the canvas
  };

  // The largest whole multiple that fits the space above the key row, in device pixels; on a
  // screen narrower than the picture (a phone), the picture shrinks to fit.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const room = canvas.parentElement;
    const width = room.clientWidth * ratio;
    const height = (document.fullscreenElement ? window.innerHeight : room.clientHeight) * ratio;
    const fits = Math.min(width / kWidth, height / kHeight);
    const scale = fits >= 1 ? Math.floor(fits) : Math.max(fits, 0.25);
    canvas.style.width = (kWidth * scale) / ratio + "px";
    canvas.style.height = (kHeight * scale) / ratio + "px";
    page.scale = scale;
  }
  window.addEventListener("resize", fit);
  document.addEventListener("fullscreenchange", fit);
  fit();

  const shown = record ? new Uint8Array(kWidth * kHeight * 4) : null;
  // Whole pixel rows of the frame, of which the columns [x, x + width) changed.
  page.present = (bytes, first, rows, x, width) => {
    const image = new ImageData(new Uint8ClampedArray(bytes), kWidth, rows);
    context.putImageData(image, 0, first, x, 0, width, rows);
    page.lastDraw = performance.now();
    if (record) page.draws.push({ at: page.lastDraw, cells: changedCells(image.data, first, rows) });
  };
  // The cells (row * 80 + column, from 0) whose pixels differ from what the canvas showed.
  function changedCells(data, first, rows) {
    const cells = new Set();
    for (let y = 0; y < rows; ++y) {
      for (let x = 0; x < kWidth; ++x) {
        const i = (y * kWidth + x) * 4, j = ((first + y) * kWidth + x) * 4;
        if (data[i] !== shown[j] || data[i + 1] !== shown[j + 1] || data[i + 2] !== shown[j + 2]) {
          cells.add(Math.floor((first + y) / 16) * 80 + Math.floor(x / 9));
        }
      }
    }
    shown.set(data, first * kWidth * 4);
    return Array.from(cells);
  }

  // The program's one sleep: resolved by the timer, or by a key when the game wakes on one.
  let waking = null;
  page.wait = (ms, wakeOnKey) => new Promise((resolve) => {
    let timer = null;
    const done = () => {
      if (timer !== null) clearTimeout(timer);
      waking = null;
      page.waitingForKey = false;
      resolve();
    };
    if (ms >= 0) timer = setTimeout(done, ms);
    if (wakeOnKey) {
      waking = done;
      page.waitingForKey = true;
    }
  });
  page.wake = () => { if (waking) waking(); };

  // Sound: a band-limited square (odd cosine harmonics, so it starts on a plateau), each tone
  // an oscillator started and stopped at exact times of the audio clock, tied to the game's.
  let audio = null, master = null, offset = null, lastEnd = -Infinity;
  const waves = new Map();
  const kLatency = 0.05;
  const kStale = 0.1;  // seconds: a tone asked for later than this behind its time is not heard
  function startAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    if (audio) {
      if (audio.state === "suspended") audio.resume();
      return;
    }
    audio = new Context();
    master = audio.createGain();
    master.gain.value = 0.12;
    master.connect(audio.destination);
    page.sampleRate = audio.sampleRate;
    if (record) tap();
  }
  function wave(hz) {
    const harmonics = Math.max(1, Math.min(400, Math.floor(audio.sampleRate / 2 / hz)));
    if (!waves.has(harmonics)) {
      const real = new Float32Array(harmonics + 1), imag = new Float32Array(harmonics + 1);
      for (let k = 1; k <= harmonics; k += 2) real[k] = (4 / (Math.PI * k)) * (k % 4 === 1 ? 1 : -1);
      waves.set(harmonics, audio.createPeriodicWave(real, imag, { disableNormalization: true }));
    }
    return waves.get(harmonics);
  }
  page.tone = (hz, start, seconds, muted) => {
    const played = !muted && schedule(hz, start, seconds);
    if (record) page.tones.push({ hz, start, seconds, muted, played });
  };
  function schedule(hz, start, seconds) {
    if (!audio || audio.state !== "running" || hz <= 0 || seconds <= 0) return false;
    if (record && !tapReady) return false;
    // Back from the background (or a stall), the game runs through the tones whose time went by
    // while it waited (`start` is on the game's clock, performance.now()): they are not heard,
    // so no burst of old tones plays on return.
    const now = performance.now() / 1000;
    if (start < now - kStale) return false;
    // The tie moves only in silence, so a tone never changes length: when the game fell behind
    // or the two clocks drifted apart by more than 20 ms.
    const tie = audio.currentTime - now + kLatency;
    const silent = lastEnd <= audio.currentTime;
    if (offset === null || start + offset < audio.currentTime || (silent && Math.abs(tie - offset) > 0.02)) {
      offset = tie;
    }
    const at = Math.max(start + offset, lastEnd);
    if (at + seconds <= audio.currentTime) return false;
    const oscillator = audio.createOscillator();
    oscillator.setPeriodicWave(wave(hz));
    oscillator.frequency.value = hz;
    oscillator.connect(master);
    oscillator.start(at);
    oscillator.stop(at + seconds);
    lastEnd = at + seconds;
    return true;
  }
  // The rendered sound's runs of non-silent samples, counted in frames of the audio clock by a
  // worklet on the output; tones play only once it listens.
  let tapReady = false;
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
  async function tap() {
    const url = URL.createObjectURL(new Blob([tapCode], { type: "text/javascript" }));
    await audio.audioWorklet.addModule(url);
    const listener = new AudioWorkletNode(audio, "quintaro-tap");
    listener.port.onmessage = (event) => page.sound.push(event.data);
    master.connect(listener);
    listener.connect(audio.destination);
    tapReady = true;
  }
  page.showMuted = (muted) => { soundButton.textContent = "Sound: " + (muted ? "off" : "on") + " (F12)"; };

  page.toggleFullScreen = () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen();
  };

  function key(name, mod, repeat) {
    startAudio();
    return Module.ccall("quintaro_key", "number", ["string", "number", "number"],
                        [name, mod, repeat ? 1 : 0]) !== 0;
  }
  document.addEventListener("keydown", (event) => {
    if (event.isComposing || page.ended !== null) return;
    const altGraph = event.getModifierState && event.getModifierState("AltGraph");
    const mod = (event.shiftKey ? 1 : 0) | (event.ctrlKey && !altGraph ? 2 : 0) |
                (event.altKey && !altGraph ? 4 : 0) | (altGraph ? 8 : 0);
    // Ctrl with a letter other than C and U stays the browser's (reload, new tab...).
    const browserKey = event.ctrlKey && /^[a-zA-Z]$/.test(event.key) && !/^[cCuU]$/.test(event.key);
    if (key(event.key, mod, event.repeat) && !browserKey) event.preventDefault();
  });
  for (const button of document.querySelectorAll("#keys button")) {
    button.addEventListener("pointerdown", (event) => event.preventDefault());  // keeps focus away
    button.addEventListener("click", () => { if (page.ended === null) key(button.dataset.key, 0, false); });
  }
  soundButton.addEventListener("click", () => { startAudio(); Module.ccall("quintaro_toggle_sound", null, [], []); });
  document.getElementById("full-screen").addEventListener("click", () => page.toggleFullScreen());

  // The end of a session: its last screen stays until "play again" starts the next.
  page.sessionEnded = (status) => new Promise((resolve) => {
    page.ended = status;
    playAgain.hidden = false;
    playAgain.focus();
    playAgain.onclick = () => {
      playAgain.hidden = true;
      page.ended = null;
      ++page.sessions;
      resolve();
    };
  });
  return page;
})();

var Module = { print: console.log, printErr: console.error };
