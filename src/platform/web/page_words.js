// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The page in words, for a screen reader: the game's sentences in a live region, one entry per
// step, the picture named by the screen shown, and the key row, one toolbar, naming its keys by
// what they do on it and leaving out those of no use, and the brief words setting. The words are
// the narrator's, handed over by page_library.js.
"use strict";

(() => {
  const page = Module.page;
  const log = document.getElementById("words");
  const canvas = document.getElementById("screen");
  const keyRow = document.getElementById("keys");
  const keyButtons = Array.from(keyRow.querySelectorAll("button"));
  const briefButton = document.getElementById("brief-words");
  // A screen reader says what is added to the log; only the newest few are kept, so that the
  // page never holds the whole session.
  const kKept = 8;

  // The sentences of one step wait for its end: entries added together can be spoken in another
  // order than the log's, or one of them not at all.
  const step = [];
  page.say = (sentence) => step.push(sentence);
  page.stepSaid = () => {
    if (step.length === 0) return;
    const entry = step.splice(0).join(" ");
    if (loaded) add(entry);
    else beforeLoad.push(entry);
  };
  function add(text) {
    const entry = document.createElement("p");
    entry.textContent = text;
    log.append(entry);
    while (log.childElementCount > kKept) log.firstElementChild.remove();
  }
  // A screen reader starts its live regions afresh when the page has loaded, dropping what was
  // added before: what the game said by then is added a moment after, as one entry.
  const kAfterLoadMs = 300;
  const beforeLoad = [];
  let loaded = false;
  function whenLoaded() {
    setTimeout(() => {
      loaded = true;
      if (beforeLoad.length > 0) add(beforeLoad.splice(0).join(" "));
    }, kAfterLoadMs);
  }
  if (document.readyState === "complete") whenLoaded();
  else window.addEventListener("load", whenLoaded, { once: true });

  page.nameScreen = (label) => canvas.setAttribute("aria-label", label);

  // Brief words: the fixed explanations said once, the options short once heard in full. The
  // setting is the page's, kept from session to session, and given to the game when it starts.
  let brief = false;
  let briefWords = null;  // the game's entry point, once it started
  const start = page.start;
  page.start = (numbers, entry) => {
    briefWords = entry.briefWords;
    briefWords(brief);
    start(numbers, entry);
    // The game holds its words until its first picture is on the screen: building them never
    // puts off the first picture.
    page.afterFirstPicture(entry.pictureShown);
  };
  briefButton.addEventListener("pointerdown", (event) => event.preventDefault());  // keeps focus
  // Shown while it has the focus, also where the window itself has none (:focus then matches
  // nothing in some engines, while the button still takes the keys).
  briefButton.addEventListener("focus", () => briefButton.classList.add("focused"));
  briefButton.addEventListener("blur", () => briefButton.classList.remove("focused"));
  briefButton.addEventListener("click", () => {
    brief = !brief;
    if (briefWords) briefWords(brief);
    briefButton.querySelector(".state").textContent = brief ? "on" : "off";
  });

  // `listed`: "key\tname" lines ("" for any key, the button of the space bar). A key not
  // listed is named after itself with `others`, and has no use unless `othersTaken`. A key of no
  // use is out of the tab order and of what a screen reader reads, yet shown for touch; with
  // nothing listed and no `others` the row is named for no prompt (the session is over).
  page.nameKeys = (listed, others, othersTaken) => {
    const names = new Map();
    for (const line of listed.split("\n")) {
      const tab = line.indexOf("\t");
      if (tab >= 0) names.set(line.slice(0, tab), line.slice(tab + 1));
    }
    for (const button of keyButtons) {
      const key = button.dataset.key === " " ? "" : button.dataset.key;
      const name = names.get(key);
      const own = button.dataset.name || button.textContent;
      const useless = name === undefined && !othersTaken;
      button.disabled = useless;
      if (useless) button.setAttribute("aria-hidden", "true");
      else button.removeAttribute("aria-hidden");
      button.setAttribute("aria-label", name ?? (others ? `${own}: ${others}` : own));
    }
    keepOneTabStop();
  };

  // The row is one tab stop, on the key last moved to while it is of use, else the first of use;
  // the arrow keys, Home and End move inside it.
  const usable = () => keyButtons.filter((button) => !button.disabled);
  function keepOneTabStop(to) {
    const keys = usable();
    const stop = to || keys.find((button) => button.tabIndex === 0) || keys[0];
    for (const button of keyButtons) button.tabIndex = button === stop ? 0 : -1;
  }
  const kMoves = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 };
  keyRow.addEventListener("keydown", (event) => {
    const keys = usable();
    const at = keys.indexOf(document.activeElement);
    if (at < 0) return;
    let to = null;
    if (event.key in kMoves) to = keys[(at + kMoves[event.key] + keys.length) % keys.length];
    else if (event.key === "Home") to = keys[0];
    else if (event.key === "End") to = keys[keys.length - 1];
    else return;
    event.preventDefault();
    event.stopPropagation();  // the row's own keys, not the game's
    keepOneTabStop(to);
    to.focus();
  });
  keepOneTabStop();
})();
