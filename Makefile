# Two commands for a fresh machine: `make run` and `make test`.
# Both install what is missing first. `make run` builds only what runs (the
# program, globe-render and the pictures); `make test` builds the rest.
BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_BENCH ?= build-bench
BUILD_WEB  ?= build-web
WEB_PORT   ?= 8000
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local
FUZZ_SECONDS ?= 60

.PHONY: deps configure build build-run run test test-asan bench fuzz install uninstall package clean \
        web-deps web web-run

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

build-run: configure
	cmake --build $(BUILD) -j $(JOBS) --target globe globe-render pictures

run: build-run
	cd $(BUILD) && ./globe

# make install PREFIX=... (default /usr/local); make uninstall PREFIX=... removes
# what the last install from $(BUILD) put there.
install: configure
	cmake --build $(BUILD) -j $(JOBS) --target installed_files
	cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	cmake -DPREFIX=$(PREFIX) -P $(BUILD)/uninstall.cmake

# The Debian package, in $(BUILD).
package: configure
	cmake --build $(BUILD) -j $(JOBS) --target installed_files
	cd $(BUILD) && cpack

# The native tree first, then the page's, which builds a few targets of the
# native tree itself: one after the other, so that make -j never runs two
# builds of one tree at once.
test: build
	$(MAKE) web
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cd $(BUILD_WEB) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DGLOBE_SANITIZE=ON
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	cd $(BUILD_ASAN) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD_BENCH) -DCMAKE_BUILD_TYPE=Release -DGLOBE_BENCH=ON -DGLOBE_TESTS=OFF
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	cd $(BUILD_BENCH) && QT_QPA_PLATFORM=offscreen ./globe-bench

fuzz: deps
	./scripts/fuzz.sh $(FUZZ_SECONDS)

# The globe in a web page: the core built with Emscripten into $(BUILD_WEB)
# (index.html, the script, the .wasm and the pictures, which the native build
# makes); `make web-run` serves it. Debian's Emscripten runs its optimizer on
# Node.js, which needs Debian's acorn (NODE_PATH) where Node comes from elsewhere.
web: export NODE_PATH = /usr/share/nodejs

# After deps, not beside it: two installs at once would meet at dpkg's lock.
web-deps: deps
	./scripts/install-deps.sh --web

web: web-deps configure
	cmake --build $(BUILD) -j $(JOBS) --target pictures globe-render picture-bytes
	emcmake cmake -S . -B $(BUILD_WEB) -DCMAKE_BUILD_TYPE=Release -DGLOBE_PICTURE_DIR=$(abspath $(BUILD)) \
	  -DGLOBE_NATIVE_BUILD=$(abspath $(BUILD))
	cmake --build $(BUILD_WEB) -j $(JOBS)

web-run: web
	@echo "The globe's page: http://127.0.0.1:$(WEB_PORT)/  (Ctrl+C ends)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(BUILD_WEB)

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_BENCH) $(BUILD_WEB) build-fuzz
