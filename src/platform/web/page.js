// The page around the game: the canvas, keys and taps, Web Audio, full screen, the sound switch
// and the endings. It is the page's one global, emscripten's `Module`, whose `page` the game
// reaches through page_library.js; the numbers both sides share come from the game at start.
"use strict";

var Module = (() => {
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const playAgain = document.getElementById("play-again");
  const soundButton = document.getElementById("sound");
  let game = null;  // the game's entry points, once it started
  const page = {
    numbers: null,        // the numbers shared with the game, once it started
    waitingForKey: false,
    muted: false,
    sessions: 0,
    ended: null,          // the last session's exit status once it ended
    scale: 0,             // device pixels per pixel of the frame
  };

  page.start = (numbers, entry) => {
    page.numbers = numbers;
    game = entry;
    canvas.width = numbers.width;
    canvas.height = numbers.height;
    fit();
  };

  // The largest whole multiple that fits the space above the key row, in device pixels; on a
  // screen narrower than the picture (a phone), the picture shrinks to fit.
  function fit() {
    if (!page.numbers) return;
    const ratio = window.devicePixelRatio || 1;
    const room = canvas.parentElement;
    const width = room.clientWidth * ratio;
    const height = (document.fullscreenElement ? window.innerHeight : room.clientHeight) * ratio;
    const fits = Math.min(width / page.numbers.width, height / page.numbers.height);
    const scale = fits >= 1 ? Math.floor(fits) : Math.max(fits, 0.25);
    canvas.style.width = (page.numbers.width * scale) / ratio + "px";
    canvas.style.height = (page.numbers.height * scale) / ratio + "px";
    page.scale = scale;
  }
  window.addEventListener("resize", fit);
  document.addEventListener("fullscreenchange", fit);

  // `image`: whole pixel rows of the frame from row `first`, of which the columns
  // [x, x + width) changed.
  page.present = (image, first, x, width) => {
    context.putImageData(image, 0, first, x, 0, width, image.height);
  };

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
  }
  // The audio context and the node every tone goes through, once the first key started them.
  page.audio = () => (audio ? { context: audio, output: master } : null);
  function wave(hz) {
    const harmonics = Math.max(1, Math.min(400, Math.floor(audio.sampleRate / 2 / hz)));
    if (!waves.has(harmonics)) {
      const real = new Float32Array(harmonics + 1), imag = new Float32Array(harmonics + 1);
      for (let k = 1; k <= harmonics; k += 2) real[k] = (4 / (Math.PI * k)) * (k % 4 === 1 ? 1 : -1);
      waves.set(harmonics, audio.createPeriodicWave(real, imag, { disableNormalization: true }));
    }
    return waves.get(harmonics);
  }
  // A tone of the game at `start` on its clock (performance.now()); whether it is heard.
  page.tone = (hz, start, seconds) => {
    if (page.muted || !audio || audio.state !== "running" || hz <= 0 || seconds <= 0) return false;
    // Back from the background (or a stall), the game runs through the tones whose time went by
    // while it waited: they are not heard, so no burst of old tones plays on return.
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
  };

  function toggleSound() {
    startAudio();
    page.muted = !page.muted;
    soundButton.textContent = "Sound: " + (page.muted ? "off" : "on") + " (F12)";
  }
  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen();
  }

  // A key for the game; whether it took it (the program then wakes if it waits for one).
  function key(name, mod, repeat) {
    startAudio();
    if (!game || !game.key(name, mod, repeat)) return false;
    if (waking) waking();
    return true;
  }
  // The page's own keys: F11 or Alt-Enter for full screen, F12 for the sound.
  function pageKey(event) {
    if (event.key === "F11" || (event.key === "Enter" && event.altKey)) toggleFullScreen();
    else if (event.key === "F12") toggleSound();
    else return false;
    return true;
  }
  document.addEventListener("keydown", (event) => {
    if (event.isComposing) return;
    if (pageKey(event)) {
      event.preventDefault();
      return;
    }
    if (page.ended !== null || !page.numbers) return;
    const bits = page.numbers.modifiers;
    const altGraph = event.getModifierState && event.getModifierState("AltGraph");
    const mod = (event.shiftKey ? bits.shift : 0) | (event.ctrlKey && !altGraph ? bits.ctrl : 0) |
                (event.altKey && !altGraph ? bits.alt : 0) | (altGraph ? bits.altGraph : 0);
    // Ctrl with a letter other than C and U stays the browser's (reload, new tab...).
    const browserKey = event.ctrlKey && /^[a-zA-Z]$/.test(event.key) && !/^[cCuU]$/.test(event.key);
    if (key(event.key, mod, event.repeat) && !browserKey) event.preventDefault();
  });
  for (const button of document.querySelectorAll("#keys button")) {
    button.addEventListener("pointerdown", (event) => event.preventDefault());  // keeps focus away
    button.addEventListener("click", () => { if (page.ended === null) key(button.dataset.key, 0, false); });
  }
  soundButton.addEventListener("click", toggleSound);
  document.getElementById("full-screen").addEventListener("click", toggleFullScreen);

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

  return { page, print: console.log, printErr: console.error };
})();
