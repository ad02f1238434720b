// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// ESLint's rules for the page's JavaScript and the browser tests (scripts/run-eslint): its
// recommended set, with the globals each kind of script runs among.
"use strict";
const js = require("@eslint/js");
const globals = require("globals");

// What emscripten gives the page's library, and the game's exported entry points.
const emscripten = Object.fromEntries([
  "mergeInto", "LibraryManager", "Asyncify", "HEAPU8", "lengthBytesUTF8", "stringToUTF8", "UTF8ToString",
  "_malloc", "_free", "_quintaro_key", "_quintaro_key_command", "_quintaro_awaits_any_key",
  "_quintaro_takes_tab", "_quintaro_stop_blinking", "_quintaro_review", "_quintaro_brief_words",
  "_quintaro_picture_shown",
].map((name) => [name, "readonly"]));

module.exports = [
  { ignores: ["**/node_modules/**", "build/**"] },
  js.configs.recommended,
  {
    files: ["**/*.js", "**/*.cjs"],
    languageOptions: { ecmaVersion: 2022, sourceType: "script" },
    rules: { "no-unused-vars": ["error", { caughtErrors: "none" }] },
  },
  // The page's scripts share emscripten's one global, Module, which page.js makes.
  { files: ["src/platform/web/*.js"], languageOptions: { globals: globals.browser } },
  {
    files: ["src/platform/web/*.js"],
    ignores: ["src/platform/web/page.js"],
    languageOptions: { globals: { Module: "readonly" } },
  },
  {
    files: ["src/platform/web/page.js"],
    rules: { "no-unused-vars": ["error", { caughtErrors: "none", varsIgnorePattern: "^Module$" }] },
  },
  { files: ["src/platform/web/page_library.js"], languageOptions: { globals: emscripten } },
  { files: ["src/platform/web/service_worker.js"], languageOptions: { globals: globals.serviceworker } },
  // The tests and the benchmark run in Node, with functions that run in the page; their own
  // names may be the page's too (open, close).
  {
    files: ["tests/web/*.js", "tests/web/*.cjs", "bench/web/*.js"],
    languageOptions: { globals: { ...globals.node, ...globals.browser, Module: "readonly" } },
    rules: { "no-redeclare": ["error", { builtinGlobals: false }] },
  },
];
