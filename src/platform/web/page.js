// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The page around the game: the canvas, keys and taps, the keyboard's focus, Web Audio, full
// screen, the sound and blinking switches and the endings. It is the page's one global,
// emscripten's `Module`, whose `page` the game reaches through page_library.js; the numbers both
// sides share come from the game at start.
// Its functions compiled as the script arrives, not each at its first call (the first key's).
//# allFunctionsCalledOnLoad
"use strict";

var Module = (() => {
  const canvas = document.getElementById("screen");
  // The game's region, an application to a screen reader, takes the keyboard's focus for it.
  const gameRegion = document.getElementById("game");
  const context = canvas.getContext("2d", { alpha: false });
  const playAgain = document.getElementById("play-again");
  const soundButton = document.getElementById("sound");
  const fullScreenButton = document.getElementById("full-screen");
  const blinkingButton = document.getElementById("blinking");
  const controls = document.getElementById("controls");
  // A touch screen: big keys and labels without the F-keys it lacks (page.css), the picture
  // fitted by fractions.
  const touch = window.matchMedia("(pointer: coarse)");
  let game = null;  // the game's entry points, once it started
  const page = {
    numbers: null,        // the numbers shared with the game, once it started
    waitingForKey: false,
    muted: false,
    blinkingStopped: false,  // the page's setting, kept from session to session
    ended: null,          // the last session's exit status once it ended
  };

  page.start = (numbers, entry) => {
    page.numbers = numbers;
    game = entry;
    // The markup gave the canvas the frame's size, so that the page lays out once.
    if (canvas.width !== numbers.width) canvas.width = numbers.width;
    if (canvas.height !== numbers.height) canvas.height = numbers.height;
    fit();
  };

  // The game's region takes the keyboard's focus before the page has loaded: a screen reader
  // then starts in it, passing the keys to the game, rather than reading the whole page out.
  function takeTheFocus() {
    if (document.activeElement === document.body || document.activeElement === null) gameRegion.focus();
  }
  takeTheFocus();

  // The picture fills the room the layout leaves it (page.css), in device pixels: by the
  // largest whole multiple that fits where that fills at least kWholeShare of the room's
  // limiting side (a large screen), else by the fraction that fills it (a laptop, and a touch
  // screen always: a phone's pixels are too small to see, its screen too small to leave any
  // of), as the style sheet sized it before this script ran. Fitted from the start.
  const kWholeShare = 0.75;
  const room = canvas.parentElement;
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const { width, height } = room.getBoundingClientRect();
    const fits = Math.min(width * ratio / canvas.width, height * ratio / canvas.height);
    const whole = Math.floor(fits);
    const scale = !touch.matches && whole >= 1 && whole >= kWholeShare * fits ? whole : Math.max(fits, 0);
    // The height follows from the width by the frame's shape (page.css), rounded as the
    // style sheet rounded it.
    canvas.style.width = (canvas.width * scale) / ratio + "px";
    canvas.classList.add("fitted");
  }
  fit();
  // The room changes with the window, a rotation, full screen and the key row's wrapping, and
  // the rule with a touch screen plugged in or out; the device pixel ratio can change alone (another screen, zoom), which only a media query sees.
  new ResizeObserver(fit).observe(room);
  touch.addEventListener("change", fit);
  function watchRatio() {
    const query = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener("change", () => { fit(); watchRatio(); }, { once: true });
  }
  watchRatio();

  // `image`: whole pixel rows of the frame from row `first`, of which the columns
  // [x, x + width) changed.
  // `page.firstPicture` resolves once the first of them is on the canvas.
  let pictured = null;
  page.firstPicture = new Promise((resolve) => { pictured = resolve; });
  page.present = (image, first, x, width) => {
    context.putImageData(image, 0, first, x, 0, width, image.height);
    if (pictured) {
      pictured();
      pictured = null;
    }
  };
  // `work` once the first picture is on the screen (the frame after it was drawn) and the page
  // has nothing else to do: what can wait for it never stands in the way of the picture, nor of
  // a key.
  page.afterFirstPicture = (work) => page.firstPicture.then(() => requestAnimationFrame(() => {
    if (window.requestIdleCallback) requestIdleCallback(work, { timeout: 100 });
    else setTimeout(work, 0);
  }));

  // Whether the game sleeps in one of its waits (page.wait, page.sessionEnded).
  let asleep = false;
  const sleep = (promise) => {
    asleep = true;
    return promise.finally(() => { asleep = false; });
  };

  // The program's one sleep: resolved by the timer, or by a key when the game wakes on one.
  let waking = null;
  page.wait = (ms, wakeOnKey) => sleep(new Promise((resolve) => {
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
  }));

  // Sound: a band-limited square (odd cosine harmonics, so it starts on a plateau), each tone
  // an oscillator started and stopped at exact times of the audio clock, tied to the game's.
  // The context runs only while tones sound: it is suspended after the same silence as the
  // native game's device (at once when muted) and resumed for the next tone.
  let audio = null, master = null, offset = null, lastEnd = -Infinity, lastGameEnd = -Infinity;
  const waves = new Map();
  const kLatency = 0.05;
  const kStale = 0.1;  // seconds: a tone asked for later than this behind its time is not heard
  const kPause = 0.001;  // seconds: less between two tones is rounding, not a pause
  let quietTimer = null, suspending = null, resuming = null;
  const waiting = [];  // tones asked for while the context was not running
  // The context and the node every tone goes through; false where the browser has no audio.
  function makeAudio() {
    if (audio) return true;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return false;
    audio = new Context();
    master = audio.createGain();
    master.gain.value = 0.12;
    master.connect(audio.destination);
    return true;
  }
  // Called in the handler of a key or a tap: an engine may start the context suspended until a
  // gesture, and lets it run only when resumed inside a gesture's own handler, so the first
  // gesture asks for the resume at once, and the tones waiting follow it. Later the context is
  // suspended when quiet and resumed by the tones themselves.
  let unlocked = false;
  function startAudio() {
    if (unlocked || !makeAudio()) return;
    unlocked = true;
    if (audio.state === "running") return;
    if (!suspending) audio.resume().catch(() => {});
    resume();
  }
  function quietLater() {
    clearTimeout(quietTimer);
    if (!audio || !page.numbers) return;
    const left = page.muted ? 0 : Math.max(0, lastEnd - audio.currentTime) + page.numbers.toneGraceSeconds;
    quietTimer = setTimeout(() => {
      if (audio.state !== "running" || suspending || resuming || lastEnd > audio.currentTime) return;
      suspending = audio.suspend().then(() => { suspending = null; });
    }, left * 1000);
  }
  // Resumes the context for the tones waiting, once any suspension under way is done.
  function resume() {
    if (resuming) return;
    resuming = (suspending || Promise.resolve()).then(() => audio.resume()).then(() => {
      resuming = null;
      for (const tone of waiting.splice(0)) schedule(tone.hz, tone.start, tone.seconds);
      quietLater();
    }, () => { resuming = null; waiting.length = 0; });
  }
  // Making the audio context takes a few milliseconds (tens in a browser's first page), so it
  // is made once the first picture has been shown rather than in the first key's handler,
  // which then only draws. Made before any gesture it may stand suspended; the first tone
  // resumes it (resume()).
  page.afterFirstPicture(() => {
    if (makeAudio() && audio.state === "running") quietLater();
    // What every key asks the game, asked once now with a key that is none, so that the
    // browser compiles that code here and not in the first key's handler.
    game.command("Unidentified", 0, false);
    game.review("Unidentified");
    game.awaitsAnyKey();
    game.takesTab();
  });
  // The audio context and the node every tone goes through, once made.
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
    if (page.muted || !audio || hz <= 0 || seconds <= 0) return false;
    // Back from the background (or a stall), the game runs through the tones whose time went by
    // while it waited: they are not heard, so no burst of old tones plays on return.
    if (start < performance.now() / 1000 - kStale) return false;
    if (audio.state !== "running" || suspending || resuming) {
      waiting.push({ hz, start, seconds });
      resume();
      return true;
    }
    schedule(hz, start, seconds);
    quietLater();
    return true;
  };
  function schedule(hz, start, seconds) {
    // The tie moves in silence when the two clocks drifted apart by more than 20 ms (as after
    // a suspension), and at once when the game fell behind or they came apart by more than
    // kStale (the audio clock stood still while the page was frozen in the background); a tone
    // never changes length, nor starts before the one before it ends and the game's silence
    // after it.
    const now = performance.now() / 1000;
    const tie = audio.currentTime - now + kLatency;
    const silent = lastEnd <= audio.currentTime;
    if (offset === null || start + offset < audio.currentTime ||
        Math.abs(tie - offset) > (silent ? 0.02 : kStale)) {
      offset = tie;
    }
    // A tone that would start in the past starts now, whole; one that follows a tone still
    // sounding keeps the silence the game left between them (a pause, not the rounding between
    // back-to-back tones), up to kStale, wherever the tie moved: a starved renderer's clock
    // falls behind, and the tones would close up.
    const silence = start - lastGameEnd;
    const gap = lastEnd > audio.currentTime && silence > kPause ? Math.min(kStale, silence) : 0;
    const at = Math.max(start + offset, lastEnd + gap, audio.currentTime);
    const oscillator = audio.createOscillator();
    oscillator.setPeriodicWave(wave(hz));
    oscillator.frequency.value = hz;
    oscillator.connect(master);
    oscillator.start(at);
    oscillator.stop(at + seconds);
    lastEnd = at + seconds;
    lastGameEnd = start + seconds;
  }

  function toggleSound() {
    startAudio();
    page.muted = !page.muted;
    if (page.muted) waiting.length = 0;
    quietLater();
    label();
  }
  // Where the Fullscreen API is missing (a phone's browser may lack it), no button offers it.
  const canFullScreen = !!(document.fullscreenEnabled && document.documentElement.requestFullscreen);
  fullScreenButton.hidden = !canFullScreen;
  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (canFullScreen) {
      // A phone goes sideways in full screen where the browser lets a page lock the screen's
      // orientation, for the larger picture; elsewhere the lock is refused and nothing changes.
      document.documentElement.requestFullscreen().then(() => {
        if (touch.matches && screen.orientation && screen.orientation.lock) {
          return screen.orientation.lock("landscape");
        }
        return undefined;
      }).catch(() => {});
    }
  }
  // Blinking cells shown steady, or blinking as the game draws them; the game shows its screen
  // again at once, and a wait for a key starts over to follow the change.
  function toggleBlinking() {
    page.blinkingStopped = !page.blinkingStopped;
    if (game) game.stopBlinking(page.blinkingStopped);
    if (waking) waking();
    label();
  }
  // The buttons' states; the F-keys they name are shown without a touch screen (page.css), so
  // that the labels are laid out once, before this script runs.
  function label() {
    soundButton.querySelector(".state").textContent = page.muted ? "off" : "on";
    blinkingButton.querySelector(".state").textContent = page.blinkingStopped ? "off" : "on";
  }

  // A key for the game; whether it took it (the program then wakes if it waits for one).
  function key(name, mod, repeat) {
    startAudio();
    if (!game || !game.key(name, mod, repeat)) return false;
    if (waking) waking();
    return true;
  }
  // The keyboard's focus is on the game (the picture, or nothing) or on one of the page's
  // controls. F6 goes from one to the other, as it moves the focus between a browser's parts;
  // so does Tab, wherever the game does not take it. A key button disabled under the focus (its
  // key has no use on the new screen) leaves the keys to the game.
  const inControls = () => controls.contains(document.activeElement);
  const onControl = () => inControls() && !document.activeElement.disabled;
  function switchFocus() {
    if (inControls()) {
      gameRegion.focus();
      return;
    }
    // The key row is one tab stop (page_words.js), then the page's buttons.
    const first = controls.querySelector('#keys button[tabindex="0"]:not([disabled]), ' +
                                         "#page-buttons button:not([hidden]), a");
    if (first) first.focus();
  }
  // The modifiers of a key event as the game's bits.
  function modifiers(event) {
    const bits = page.numbers.modifiers;
    const altGraph = event.getModifierState && event.getModifierState("AltGraph");
    return (event.shiftKey ? bits.shift : 0) | (event.ctrlKey && !altGraph ? bits.ctrl : 0) |
           (event.altKey && !altGraph ? bits.alt : 0) | (altGraph ? bits.altGraph : 0);
  }
  // The review keys (F4, F9, F8, decided by the game's words) answer in the live region and
  // never reach the game, in every session and at its end too.
  function reviewKey(event) {
    if (event.ctrlKey || event.altKey || event.metaKey || !game) return false;
    return game.review(event.key);
  }
  // The page's own keys: F6 for the focus, and the commands the game's key mapping decides for
  // the window too (F11 or Alt-Enter for full screen, F12 for the sound, once a press however
  // long it is held).
  document.addEventListener("keydown", (event) => {
    if (event.isComposing) return;
    if (event.key === "F6") {
      switchFocus();
      event.preventDefault();
      return;
    }
    if (!game) return;
    const mod = modifiers(event);
    const command = game.command(event.key, mod, event.repeat);
    if (command !== 0) {
      const { fullScreen, sound } = page.numbers.commands;
      startAudio();
      if (command === fullScreen) toggleFullScreen();
      else if (command === sound) toggleSound();
      event.preventDefault();
      return;
    }
    if (reviewKey(event)) {
      event.preventDefault();
      return;
    }
    // A focused control takes Tab, Enter and Space itself; the game takes Tab only at the bet.
    if (onControl() && (event.key === "Tab" || event.key === "Enter" || event.key === " ")) return;
    if (event.key === "Tab" && !game.takesTab()) return;
    if (page.ended !== null) return;
    // Ctrl with a letter other than C and U stays the browser's (reload, new tab...).
    const browserKey = event.ctrlKey && /^[a-zA-Z]$/.test(event.key) && !/^[cCuU]$/.test(event.key);
    if (key(event.key, mod, event.repeat) && !browserKey) event.preventDefault();
  });
  for (const button of document.querySelectorAll("#keys button")) {
    button.addEventListener("pointerdown", (event) => event.preventDefault());  // keeps focus away
    button.addEventListener("click", () => { if (page.ended === null) key(button.dataset.key, 0, false); });
  }
  // A click leaves the focus where it was: on the game, for a player who plays by keys.
  for (const button of [soundButton, fullScreenButton, blinkingButton]) {
    button.addEventListener("pointerdown", (event) => event.preventDefault());
  }
  soundButton.addEventListener("click", toggleSound);
  fullScreenButton.addEventListener("click", toggleFullScreen);
  blinkingButton.addEventListener("click", toggleBlinking);
  // A click or tap on the picture gives the game the keyboard's focus; it is a key only where
  // the game waits for any key at all.
  canvas.addEventListener("click", () => {
    gameRegion.focus();
    if (page.ended === null && page.waitingForKey && game && game.awaitsAnyKey()) key(" ", 0, false);
  });

  // The end of a session: its last screen stays until "play again" starts the next.
  page.sessionEnded = (status) => sleep(new Promise((resolve) => {
    page.ended = status;
    playAgain.hidden = false;
    playAgain.focus();
    playAgain.onclick = () => {
      playAgain.hidden = true;
      page.ended = null;
      resolve();
    };
  }));

  // The game's first sleep ends `main` (the game's stack kept for its waking), and emscripten
  // then ends the program by throwing a status nobody needs; a page's first throw costs about a
  // millisecond, on the way to the first picture, so that one passes without a throw. Every
  // other end throws as it would.
  function quit(status, toThrow) {
    if (asleep && toThrow && toThrow.name === "ExitStatus") return;
    throw toThrow;
  }

  // The module the page's first lines began to compile as it arrived (index.html): instantiated
  // once the document is parsed (the game speaks into the live region as it starts) at once if
  // it is ready, else as soon as it is, rather than fetched and compiled only then. Where the
  // module cannot compile as it streams (a server that gives it another type), it compiles from
  // its bytes. The one-file page holds its module and starts nothing early.
  const started = document.getElementById("module-start");
  const compiling = started && started.compiling ?
    started.compiling.catch(() => fetch("quintaro.wasm", { credentials: "same-origin" })
      .then((response) => response.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes))) : null;
  let compiled = null;
  if (compiling) compiling.then((module) => { compiled = module; }, () => {});
  // The deferred scripts run before the document's DOMContentLoaded, which readyState does not tell.
  let parsed = false;
  document.addEventListener("DOMContentLoaded", () => { parsed = true; }, { once: true });
  function instantiateWasm(imports, receive) {
    const start = (module) => receive(new WebAssembly.Instance(module, imports));
    const go = () => {
      if (compiled) start(compiled);
      else compiling.then(start, (error) => console.error("The game cannot be compiled:", error));
    };
    if (parsed) go();
    else document.addEventListener("DOMContentLoaded", go, { once: true });
    return {};
  }

  return { page, print: console.log, printErr: console.error, quit, ...(compiling ? { instantiateWasm } : {}) };
})();
