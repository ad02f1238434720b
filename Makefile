# The whole set-up: `make play` builds and starts the game, `make test` builds and runs the tests.
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
WERROR  ?= OFF
CMAKE_FLAGS ?=

PREFIX  ?= /usr/local

.PHONY: play test bench install deps clean

deps:
	@scripts/install-deps

play: deps
	@cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUINTARO_BUILD_TESTS=OFF \
	  -DQUINTARO_BUILD_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build build/release -j $(JOBS) --target quintaro
	@build/release/src/app/quintaro $(ARGS)

test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTARO_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build build/test -j $(JOBS)
	ctest --test-dir build/test --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DQUINTARO_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build/bench -j $(JOBS)
	scripts/run-bench build/bench

install: deps
	@cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQUINTARO_BUILD_TESTS=OFF \
	  -DQUINTARO_BUILD_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build build/release -j $(JOBS) --target quintaro
	cmake --install build/release --prefix $(PREFIX)

clean:
	rm -rf build
