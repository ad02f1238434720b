// The page in words, for a screen reader: the game's newest sentences in a live region, the
// picture named by the screen shown, the key row's buttons named by what they do on it, and the
// brief words setting. The words are the narrator's, handed over by page_library.js.
"use strict";

(() => {
  const page = Module.page;
  const log = document.getElementById("words");
  const canvas = document.getElementById("screen");
  const keyButtons = Array.from(document.querySelectorAll("#keys button"));
  const briefButton = document.getElementById("brief-words");
  // A screen reader says what is added to the log; only the newest few are kept, so that the
  // page never holds the whole session.
  const kKept = 8;

  page.say = (sentence) => {
    const line = document.createElement("p");
    line.textContent = sentence;
    log.append(line);
    while (log.childElementCount > kKept) log.firstElementChild.remove();
  };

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
  };
  briefButton.addEventListener("pointerdown", (event) => event.preventDefault());  // keeps focus
  briefButton.addEventListener("click", () => {
    brief = !brief;
    if (briefWords) briefWords(brief);
    briefButton.textContent = "Brief words: " + (brief ? "on" : "off");
  });

  // `listed`: "key\tname" lines ("" for any key, the button of the space bar). A key not
  // listed is named after itself with `others`, and has no use unless `othersTaken`.
  page.nameKeys = (listed, others, othersTaken) => {
    const names = new Map();
    for (const line of listed.split("\n")) {
      const tab = line.indexOf("\t");
      if (tab >= 0) names.set(line.slice(0, tab), line.slice(tab + 1));
    }
    for (const button of keyButtons) {
      const key = button.dataset.key === " " ? "" : button.dataset.key;
      const name = names.get(key);
      button.disabled = name === undefined && !othersTaken;
      button.setAttribute("aria-label", name ?? `${button.dataset.name || button.textContent}: ${others}`);
    }
  };
})();
