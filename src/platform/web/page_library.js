// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The game's contract with its page, in one place: every call from the game to the page (the C
// declarations are page_calls.h) and the one way the page reaches the game, its keys. The page
// is `Module.page` (page.js); it learns the numbers both sides share from the game at start.
mergeInto(LibraryManager.library, {
  page_start: function (cols, rows, cellWidth, cellHeight, blinkHalfPeriod, toneGraceSeconds,
                        shift, ctrl, alt, altGraph, gridCellBytes, gridBytes, fullScreenCommand,
                        soundCommand, heldCommand) {
    // `call` of the key's name as a C string, for the call's length.
    const named = (name, call) => {
      const size = lengthBytesUTF8(name) + 1;
      const at = _malloc(size);
      stringToUTF8(name, at, size);
      const result = call(at);
      _free(at);
      return result;
    };
    Module.page.start({
      cols, rows, cellWidth, cellHeight, width: cols * cellWidth, height: rows * cellHeight,
      blinkHalfPeriod, toneGraceSeconds, modifiers: { shift, ctrl, alt, altGraph }, gridCellBytes,
      gridBytes, commands: { fullScreen: fullScreenCommand, sound: soundCommand, held: heldCommand },
    }, {
      // A key-down by its KeyboardEvent.key, or a tap of the key row: whether the game took it.
      key: function (name, mod, repeat) {
        return named(name, (at) => _quintaro_key(at, mod, repeat ? 1 : 0) !== 0);
      },
      // The page's own command for a key-down, one of `commands` (0: none), as the key mapping
      // decides it for the window too.
      command: function (name, mod, repeat) {
        return named(name, (at) => _quintaro_key_command(at, mod, repeat ? 1 : 0));
      },
      // A review key (F4, F9, F8) by its KeyboardEvent.key: whether it was one, answered at once.
      review: function (name) { return named(name, (at) => _quintaro_review(at) !== 0); },
      // Whether the game waits for any key, so that a tap on the picture may be one.
      awaitsAnyKey: function () { return _quintaro_awaits_any_key() !== 0; },
      // Whether the game takes Tab now (at the bet entry); elsewhere it moves the page's focus.
      takesTab: function () { return _quintaro_takes_tab() !== 0; },
      // The page's setting: blinking cells shown steady, or blinking.
      stopBlinking: function (stopped) { _quintaro_stop_blinking(stopped ? 1 : 0); },
      // The page's setting: the game said in brief words, or in full.
      briefWords: function (brief) { _quintaro_brief_words(brief ? 1 : 0); },
      // The first picture is on the screen: the game's words, held until then, are said.
      pictureShown: function () { _quintaro_picture_shown(); },
    });
  },

  // Pixel rows [first, first + rows) of the frame at `rgba` (bytes R, G, B, A, whole rows), of
  // which the columns [x, x + width) changed: the canvas copies only those.
  page_present: function (rgba, first, rows, x, width) {
    const rowBytes = Module.page.numbers.width * 4;
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba + first * rowBytes, rows * rowBytes);
    Module.page.present(new ImageData(bytes, Module.page.numbers.width, rows), first, x, width);
  },

  // The program's one sleep: `ms` (forever when negative), cut short by a key when asked.
  page_wait: function (ms, wakeOnKey) {
    return Asyncify.handleAsync(function () { return Module.page.wait(ms, wakeOnKey !== 0); });
  },
  page_tone: function (hz, start, seconds) { Module.page.tone(hz, start, seconds); },
  page_now: function () { return performance.now() / 1000; },
  page_time_of_day: function () {
    const d = new Date();
    return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
  },
  page_random: function (out, bytes) { crypto.getRandomValues(HEAPU8.subarray(out, out + bytes)); },
  // The test build's scripted cards, from the address (?cards=1:4,13:2), as a string to free.
  page_cards: function () {
    const cards = new URLSearchParams(location.search).get("cards") || "";
    const size = lengthBytesUTF8(cards) + 1;
    const at = _malloc(size);
    stringToUTF8(cards, at, size);
    return at;
  },
  // The game in words (page_words.js).
  page_say: function (sentence) { Module.page.say(UTF8ToString(sentence)); },
  page_step_said: function () { Module.page.stepSaid(); },
  page_screen: function (label) { Module.page.nameScreen(UTF8ToString(label)); },
  page_key_names: function (listed, others, othersTaken) {
    Module.page.nameKeys(UTF8ToString(listed), UTF8ToString(others), othersTaken !== 0);
  },
  // A session ended with `status`: resumes when the page starts the next.
  page_session_ended: function (status) {
    return Asyncify.handleAsync(function () { return Module.page.sessionEnded(status); });
  },
});
