# SPDX-FileCopyrightText: 2026 The Quintaro developers
# SPDX-License-Identifier: MIT
# The whole set-up: `make play` builds and starts the game, `make test` builds and runs the tests,
# `make web` builds the web page into build/web and `make serve-web` serves it (on localhost, or
# on WEB_HOST).
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
WERROR  ?= OFF
CMAKE_FLAGS ?=

PREFIX  ?= /usr/local
WEB_PORT ?= 8000
WEB_HOST ?= 127.0.0.1

FUZZ_SECONDS ?= 60
FUZZ_TARGETS := fuzz_key_decoder fuzz_entry_line fuzz_parse_number fuzz_print_formatted

.PHONY: play release test bench fuzz install deps deps-play deps-web deps-bench clean web serve-web

# What each goal needs installed: the game alone, the game and emscripten, or everything the
# tests use.
deps-play:
	@scripts/install-deps -q play
deps-web:
	@scripts/install-deps -q web
deps:
	@scripts/install-deps -q test
deps-bench:
	@scripts/install-deps -q bench

play: release
	@build/release/src/app/quintaro $(ARGS)

# The game built, not started: build/release/src/app/quintaro.
release: deps-play
	@cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUINTARO_BUILD_TESTS=OFF \
	  -DQUINTARO_BUILD_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build build/release -j $(JOBS) --target quintaro

test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTARO_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build build/test -j $(JOBS)
	ctest --test-dir build/test --output-on-failure --timeout 300 -j $(JOBS)

bench: deps-bench
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DQUINTARO_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build/bench -j $(JOBS)
	scripts/run-bench build/bench

web: deps-web
	JOBS=$(JOBS) scripts/build-web build

# Serves build/web, built first (a build with nothing changed changes no file). WEB_HOST=0.0.0.0
# serves every network the machine is on: a phone on the same network can play, but over plain
# http the page is not a secure context there, so it cannot be installed or kept offline.
serve-web: web
	@scripts/serve-web build/web $(WEB_HOST) $(WEB_PORT)

fuzz:
	@scripts/install-deps -q ci
	CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTARO_FUZZ=ON \
	  -DQUINTARO_SANITIZE=ON -DQUINTARO_BUILD_TESTS=OFF -DQUINTARO_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build build/fuzz -j $(JOBS) --target $(FUZZ_TARGETS)
	scripts/run-fuzz build/fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

install: deps-play
	@cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUINTARO_BUILD_TESTS=OFF \
	  -DQUINTARO_BUILD_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build build/release -j $(JOBS) --target quintaro
	cmake --install build/release --prefix $(PREFIX)

clean:
	rm -rf build
