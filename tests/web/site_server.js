// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A static file server for the offline tests and the benchmark: it answers conditional requests
// as a real server does (Last-Modified, 304), counts what it sends, and can be stopped for good,
// its open connections cut, and started again on the same port (the same origin).
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");

const kTypes = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
                 ".css": "text/css", ".txt": "text/plain", ".png": "image/png",
                 ".webmanifest": "application/manifest+json" };

class SiteServer {
  constructor(root) {
    this.root = path.resolve(root);
    this.port = 0;
    this.sent = [];  // {file, status, bytes, at} for each answer, `at` by Date.now()
    this.server = null;
  }

  get url() { return `http://127.0.0.1:${this.port}/`; }

  answer(request, response) {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(this.root, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(this.root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      this.sent.push({ file: name, status: 404, bytes: 0, at: Date.now() });
      response.writeHead(404);
      response.end();
      return;
    }
    const modified = new Date(Math.floor(fs.statSync(file).mtimeMs / 1000) * 1000);
    const since = Date.parse(request.headers["if-modified-since"] || "");
    const headers = { "Content-Type": kTypes[path.extname(file)] || "application/octet-stream",
                      "Last-Modified": modified.toUTCString() };
    if (!Number.isNaN(since) && modified.getTime() <= since) {
      this.sent.push({ file: path.relative(this.root, file), status: 304, bytes: 0, at: Date.now() });
      response.writeHead(304, headers);
      response.end();
      return;
    }
    const body = fs.readFileSync(file);
    this.sent.push({ file: path.relative(this.root, file), status: 200, bytes: body.length, at: Date.now() });
    response.writeHead(200, { ...headers, "Content-Length": body.length });
    response.end(body);
  }

  // Listens on localhost: on a free port the first time, on the same port after a stop.
  start() {
    this.server = http.createServer((request, response) => this.answer(request, response));
    return new Promise((resolve, reject) => {
      this.server.once("error", reject);
      this.server.listen(this.port, "127.0.0.1", () => {
        this.port = this.server.address().port;
        resolve(this);
      });
    });
  }

  // Stops listening and cuts every connection, kept-alive ones too.
  stop() {
    const server = this.server;
    this.server = null;
    return new Promise((resolve) => {
      server.close(() => resolve());
      server.closeAllConnections();
    });
  }
}

module.exports = { SiteServer };
