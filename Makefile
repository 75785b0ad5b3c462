# Front door: `make run` starts the viewer, `make test` runs every test, `make deb` builds the
# Debian package, `make help` lists every target. Each first installs what it needs that is
# missing, then configures and builds with CMake.

BUILD      ?= build
ASANBUILD  ?= build-asan
FUZZBUILD  ?= build-fuzz
MEMCHECKBUILD ?= build-memcheck
TSANBUILD  ?= build-tsan
FUZZTIME   ?= 60
# make soak's repetitions: rounds on an idle machine, rounds with every core busy, and the runs
# of each signal in the signal check.
SOAKROUNDS ?= 20
SOAKBUSYROUNDS ?= 5
SOAKSIGNALRUNS ?= 200
DEBBUILD   ?= build-deb
WEBREADERBUILD ?= build-webreaders
WEBBUILD   ?= build-web
# The page tests' npm modules, as tests/web/package-lock.json pins them (named before the targets
# that need them, whose prerequisites are read as the Makefile is).
WEBMODULES := tests/web/node_modules/.package-lock.json
PREFIX     ?= /usr/local
# The one version, as CMake's project() sets it.
VERSION    := $(shell awk '/^project/ { for (i = 1; i < NF; i++) if ($$i == "VERSION") print $$(i + 1) }' CMakeLists.txt)
DEB        := molspin_$(VERSION)_$(shell dpkg --print-architecture 2>/dev/null || echo amd64).deb
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

BUILD_PACKAGES  := g++ cmake make pkg-config liballegro4-dev libloadpng4-dev libgtest-dev \
                   libopenbabel-dev openbabel gemmi-dev tao-pegtl-dev zlib1g-dev
WINDOW_PACKAGES := xvfb xdotool x11-apps x11-xserver-utils x11-utils imagemagick openbox wmctrl
CHECK_PACKAGES  := clang-format clang-tidy
BENCH_PACKAGES  := libbenchmark-dev valgrind openbabel time rasmol libxdamage-dev
MEMCHECK_PACKAGES := valgrind
FUZZ_PACKAGES   := clang cmake make pkg-config liballegro4-dev
# The checks of the man pages, desktop entries and metainfo, and the package build's own needs.
PACKAGING_PACKAGES := groff-base man-db desktop-file-utils appstream chemical-mime-data
# The page: emscripten, Debian's source of the graphics library (dpkg-dev unpacks it), and
# Chromium and Firefox for its tests, driven by Node's puppeteer-core from npm.
WEB_PACKAGES    := emscripten dpkg-dev gzip
WEBTEST_PACKAGES := chromium firefox-esr
DEB_PACKAGES    := debhelper dpkg-dev fakeroot lintian cmake pkgconf liballegro4-dev \
                   libloadpng4-dev libopenbabel-dev gemmi-dev tao-pegtl-dev zlib1g-dev

# The readers for the web page: emscripten, and the headers the toolkits' WebAssembly build
# takes from the system (Eigen for Open Babel; gemmi is headers only).
WEBREADER_PACKAGES := emscripten cmake make xz-utils libeigen3-dev gemmi-dev tao-pegtl-dev
# emscripten's JavaScript optimizer needs Debian's node modules, whichever node runs it.
EMENV := NODE_PATH=/usr/share/nodejs

# Installs the named Debian packages that are not installed yet; lists are refreshed only then.
define install_missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
endef

.PHONY: all help deps build run install uninstall keycard gallery icons lessons deb test test-plain \
	test-asan test-tsan test-deb fuzz test-fuzz memcheck soak bench lint format clean webreaders \
	webbrowser test-webreaders web test-web bench-web webopen test-webopen bench-webopen

# The installed programs look for their data under the prefix they were configured for, so the
# build is configured for the PREFIX it will be installed under.
CONFIGURE := cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX)

all: build ## the same as build

help: ## this list of targets
	@sed -nE 's/^([a-z-]+):.*## (.*)/\1\t\2/p' $(MAKEFILE_LIST) | awk -F'\t' '{ printf "  %-11s %s\n", $$1, $$2 }'

deps: ## install the packages the build needs that are missing
	$(call install_missing,$(BUILD_PACKAGES))

build: deps ## configure and build everything in ./build
	$(CONFIGURE) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# Only the viewer's own output: the build's is kept in a log and shown only when it fails.
run: deps ## build quietly and start the viewer
	@{ $(CONFIGURE) && cmake --build $(BUILD) -j $(JOBS); } >$(BUILD).log 2>&1 || { cat $(BUILD).log; exit 1; }
	@cd $(BUILD) && ./molspin

# The programs, the start-up picture, man pages, desktop entries, icons and the metainfo under
# PREFIX; a DESTDIR given on the command line stages them under that root, as packagers do. The
# build stays the user's: only the copy goes through sudo, and only when the target is not
# writable.
install: build ## install under PREFIX (default /usr/local), staged under DESTDIR if given
	@target="$(DESTDIR)$(PREFIX)"; while [ ! -e "$$target" ]; do target=$$(dirname "$$target"); done; \
	if [ -w "$$target" ]; then asroot=""; else asroot="$(SUDO)"; fi; \
	$$asroot env DESTDIR="$(DESTDIR)" cmake --install $(BUILD)

# Exactly the files the last `make install` wrote, from CMake's install_manifest.txt.
uninstall: ## remove what the last make install put (same PREFIX and DESTDIR)
	@target="$(DESTDIR)$(PREFIX)"; while [ ! -e "$$target" ]; do target=$$(dirname "$$target"); done; \
	if [ -w "$$target" ]; then asroot=""; else asroot="$(SUDO)"; fi; \
	cd $(BUILD) && $$asroot env DESTDIR="$(DESTDIR)" cmake -P $(CURDIR)/packaging/uninstall.cmake

# Redraw the committed pictures after a change to what they show: the key card that is the
# start-up picture, the pictures of the README and the guide (tools/makegallery.sh) with the page
# in a browser, and the icons.
lessons: build ## rewrite the catalogue's molecules in data/lessons for the shipped lesson
	$(BUILD)/tools/lessonfiles data/lessons

keycard: build ## redraw data/keyb.bmp and docs/keycard.png
	$(BUILD)/tools/keycard data/keyb.bmp
	$(BUILD)/tools/keycard docs/keycard.png

gallery: build web webopen $(WEBMODULES) ## redraw the README's and the guide's pictures in docs/gallery, docs/open, docs/web and docs/keycard.png
	$(call install_missing,$(WINDOW_PACKAGES) chromium)
	MOLSPIN_PAGE=$(WEBBUILD)/molspin.html MOLSPIN_OPENPAGE=$(WEBBUILD)/molspin-open.html \
	  bash tools/makegallery.sh $(BUILD) .

icons: build ## redraw the icons in data/icons and the window's src/platform/windowicon.xpm
	bash tools/drawicons.sh $(BUILD)/tools/icon .

# The binary package, built by dpkg-buildpackage from a copy of the tree in $(DEBBUILD) (it
# writes its results beside the tree it builds); the .deb is copied back here.
deb: ## build the Debian package ./molspin_VERSION_ARCH.deb (results in build-deb)
	$(call install_missing,$(DEB_PACKAGES))
	@rm -rf $(DEBBUILD) && mkdir -p $(DEBBUILD)/molspin-$(VERSION)
	@tar -cf - --exclude=./.git --exclude='./build*' --exclude='./*.deb' --exclude=./tests/web/node_modules . | tar -xf - -C $(DEBBUILD)/molspin-$(VERSION)
	cd $(DEBBUILD)/molspin-$(VERSION) && DEB_BUILD_OPTIONS="parallel=$(JOBS)" \
	  dpkg-buildpackage -us -uc -b >../dpkg-buildpackage.log 2>&1 || { tail -n 40 ../dpkg-buildpackage.log; exit 1; }
	cp $(DEBBUILD)/$(DEB) .
	@echo "built $(DEB)"

test: test-plain test-asan test-tsan test-fuzz memcheck test-deb test-web test-webreaders test-webopen ## every test (about twenty-five minutes on two busy cores)

test-plain: build ## the suite in ./build, window tests under Xvfb
	$(call install_missing,$(WINDOW_PACKAGES) $(CHECK_PACKAGES) $(PACKAGING_PACKAGES))
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The viewer as one HTML file holding its WebAssembly and script, which opens from disk or any
# static server: the graphics library built from Debian's source (once, in $(WEBBUILD)/allegro),
# then the viewer's own layers with the page's edge (src/web). This node does not look in
# Debian's module folder, where emscripten's optimizer finds acorn.
EMENV := NODE_PATH=/usr/share/nodejs
web: ## build the viewer as one web page, build-web/molspin.html (open it in any browser)
	$(call install_missing,$(WEB_PACKAGES))
	@JOBS=$(JOBS) $(EMENV) bash web/allegro.sh $(WEBBUILD)/allegro
	$(EMENV) emcmake cmake -S . -B $(WEBBUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DMOLSPIN_PAGE_ALLEGRO=$(CURDIR)/$(WEBBUILD)/allegro >/dev/null
	$(EMENV) cmake --build $(WEBBUILD) -j $(JOBS)
	@echo "built $(WEBBUILD)/molspin.html"

# npm and node from Debian when there are none; puppeteer-core as tests/web/package-lock.json
# pins it (it downloads no browser).
$(WEBMODULES): tests/web/package-lock.json
	@command -v npm >/dev/null || { $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq nodejs npm; }
	cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error

# The page in headless Chromium (and Firefox) from disk against the desktop build's frames for
# the same keys. About half a minute once both are built.
test-web: build web $(WEBMODULES) ## the page in headless Chromium and Firefox, pixel for pixel against the desktop
	$(call install_missing,$(WEBTEST_PACKAGES))
	MOLSPIN_PAGE=$(WEBBUILD)/molspin.html MOLSPIN_TOOLS=$(BUILD)/tools \
	  node --test tests/web/page.test.js tests/web/firefox.test.js

# The package: lintian finds no error or warning, and the unpacked .deb holds the expected files
# and its programs start from another folder. About two minutes.
test-deb: deb ## build the package, run lintian and try the unpacked programs
	$(call install_missing,$(WINDOW_PACKAGES))
	bash tests/deb/checkdeb.sh $(DEB)

# molspin-open's readers for the web page: zlib, libxml2 and Open Babel from Debian's source
# packages built for WebAssembly once (kept in $(WEBREADERBUILD); the first build takes a few
# minutes), then the chemistry adapter and the --info feed over them, one JavaScript file.
webreaders: ## the readers for the web page, built for WebAssembly in ./build-webreaders
	$(call install_missing,$(WEBREADER_PACKAGES))
	$(EMENV) JOBS=$(JOBS) bash tools/webtoolkits.sh $(WEBREADERBUILD)
	$(EMENV) emcmake cmake -S src/webreader -B $(WEBREADERBUILD)/reader \
	  -DTOOLKITS=$(abspath $(WEBREADERBUILD)) >/dev/null
	$(EMENV) cmake --build $(WEBREADERBUILD)/reader -j $(JOBS)

# Debian's Chromium and the driver the web page's tests and benchmark steer it with.
webbrowser: ## Debian's Chromium and the driver the page's tests steer it with
	$(call install_missing,chromium)
	@command -v npm >/dev/null || { $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq npm; }
	@mkdir -p $(WEBREADERBUILD)/browser && cd $(WEBREADERBUILD)/browser && \
	  cmp -s installed.lock $(CURDIR)/tests/webreader/package-lock.json || { \
	    cp $(CURDIR)/tests/webreader/package.json $(CURDIR)/tests/webreader/package-lock.json . && \
	    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent && \
	    cp package-lock.json installed.lock; }

# Every real file and molecule fixture read by the WebAssembly reader under node gives the
# lines molspin-open --info gives and the frames a desktop reading child sends; then in Debian's
# headless Chromium each input read in a Web Worker does, as lines and as frames, a hanging
# reader is ended after its limit and one past its memory says so. The browser driver comes from npm as tests/webreader/package-lock.json pins it (no browser
# download), installed once into $(WEBREADERBUILD)/browser; npm is Debian's unless the machine
# has one. About a minute.
test-webreaders: build webreaders webbrowser ## the web page's reader says what molspin-open --info says
	bash tests/webreader/checkwebreader.sh $(WEBREADERBUILD)/reader/webreader.js $(BUILD)/molspin-open .
	node tests/webreader/framestest.js $(WEBREADERBUILD)/reader/webreader.js $(BUILD)/tools/wireframes \
	  $(BUILD)/molspin-open .
	NODE_PATH=$(WEBREADERBUILD)/browser/node_modules node tests/webreader/workertest.js \
	  $(WEBREADERBUILD)/reader/webreader.js $(WEBREADERBUILD)/reader/webreader-capped.js \
	  $(BUILD)/molspin-open $(BUILD)/tools/wireframes .

# molspin-open as a web page beside the viewer's, build-web/molspin-open.html, over the readers
# built for WebAssembly: the page's module is the front end, each input is read in a worker of
# the reader's module, which the page carries with its worker script (readerworker.js) and starts
# from a Blob. One file that opens from disk or any static server.
webopen: web webreaders ## molspin-open as one web page, build-web/molspin-open.html, its readers inside
	$(EMENV) emcmake cmake -S . -B $(WEBBUILD) -DMOLSPIN_PAGE_TOOLKITS=$(abspath $(WEBREADERBUILD)) >/dev/null
	$(EMENV) cmake --build $(WEBBUILD) -j $(JOBS) --target molspin-open-page
	@echo "built $(WEBBUILD)/molspin-open.html"

# The page in headless Chromium and Firefox, opened from disk as one file (from a local server
# where it fetches files beside it): files handed to its Open button or dropped onto it, or onto
# the viewer's page, show as molspin-open's window draws them (tools/openframe), a bad file, a
# hanging reader, a reader that crashes, ends quietly or grows past its memory (the readers that
# webreaders builds, given to the page in their place) and a lesson's bad line cost one line
# each, p and b download the picture, and a resized page lays its frame out again, the view
# kept. About a minute.
test-webopen: build webopen $(WEBMODULES) ## molspin-open's page in headless Chromium and Firefox against the desktop's
	$(call install_missing,$(WEBTEST_PACKAGES))
	MOLSPIN_OPENPAGE=$(WEBBUILD)/molspin-open.html MOLSPIN_OPEN=$(BUILD)/molspin-open \
	  MOLSPIN_OPENFRAME=$(BUILD)/tools/openframe MOLSPIN_READER=$(WEBREADERBUILD)/reader/webreader.js \
	  MOLSPIN_CAPPEDREADER=$(WEBREADERBUILD)/reader/webreader-capped.js \
	  node --test tests/webopen/openpage.test.js tests/webopen/firefox.test.js

# The page's first picture after files are handed to it or dropped onto the viewer's page, and
# its size with the reader inside.
bench-webopen: webopen $(WEBMODULES) ## molspin-open's page: first pictures, size
	$(call install_missing,chromium)
	MOLSPIN_OPENPAGE=$(WEBBUILD)/molspin-open.html node tests/webopen/bench.js

# The same suite with AddressSanitizer and UndefinedBehaviorSanitizer: a report fails it.
test-asan: deps ## the suite under AddressSanitizer and UBSan in ./build-asan
	$(call install_missing,$(WINDOW_PACKAGES))
	cmake -S . -B $(ASANBUILD) -DCMAKE_BUILD_TYPE=Debug -DMOLSPIN_SANITIZE=ON >/dev/null
	cmake --build $(ASANBUILD) -j $(JOBS)
	cd $(ASANBUILD) && ctest --output-on-failure -j $(JOBS)

# The tests that take X, signals, FIFOs or child processes, of the plain and the sanitized
# build, SOAKROUNDS times as the machine is and SOAKBUSYROUNDS times with every core busy, then
# TERM, HUP, INT and KILL each SOAKSIGNALRUNS times at random moments of molspin-open's start.
# Each test's failures out of its runs; any failure fails it. Not part of make test: about fifty
# minutes at the full counts.
soak: build ## repeat the window, signal and reader tests of both builds, idle and on busy cores
	$(call install_missing,$(WINDOW_PACKAGES))
	cmake -S . -B $(ASANBUILD) -DCMAKE_BUILD_TYPE=Debug -DMOLSPIN_SANITIZE=ON >/dev/null
	cmake --build $(ASANBUILD) -j $(JOBS)
	bash tools/soak.sh $(JOBS) $(SOAKROUNDS) $(SOAKBUSYROUNDS) $(SOAKSIGNALRUNS) \
	  $(CURDIR)/$(BUILD) $(CURDIR)/$(ASANBUILD)

# The key queue's writer and reader threads under ThreadSanitizer: a data race fails it.
test-tsan: deps ## the key queue's test under ThreadSanitizer
	cmake -S . -B $(TSANBUILD) -DCMAKE_BUILD_TYPE=Debug -DMOLSPIN_SANITIZE_THREAD=ON >/dev/null
	cmake --build $(TSANBUILD) -j $(JOBS) --target keyqueue_test
	TSAN_OPTIONS=halt_on_error=1 $(TSANBUILD)/tests/keyqueue_test

# clang-tidy with the checks chosen in .clang-tidy, over the project's own sources.
lint: build ## clang-tidy over the sources
	$(call install_missing,$(CHECK_PACKAGES))
	bash tools/lint.sh $(BUILD)

# Lays the sources out as .clang-format says; make test fails when this would change a file.
format: ## lay the sources out as .clang-format says
	$(call install_missing,$(CHECK_PACKAGES))
	bash tools/sources.sh | xargs clang-format -i

# libFuzzer for FUZZTIME seconds a target, under ASan and UBSan: key sequences (keyfuzz), then
# molspin-open's reading (readfuzz: the toolkit readers on a file, the pipe's frames, the scenes
# built), seeded from the molecule fixtures. A crash, a sanitizer report or a broken invariant
# fails it and leaves the input in $(FUZZBUILD)/artifacts; the toolkits' own faults are kept
# out (fuzz/toolkitdenylist.cpp, toolkit.ignorelist, toolkit.lsan.supp).
# libFuzzer's runtime comes in a package named after the installed clang's major version.
# usage: $(call runfuzzer,TARGET,CORPUS,SEEDS,OPTIONS,ENVIRONMENT)
define runfuzzer
	@cd $(FUZZBUILD) && rc=0; \
	  env $(5) ./$(1) -max_total_time=$(FUZZTIME) -print_final_stats=1 $(4) \
	    -artifact_prefix=artifacts/ $(2) $(3) >$(1).log 2>&1 || rc=$$?; \
	  if [ $$rc != 0 ]; then tail -n 40 $(1).log; exit $$rc; fi; \
	  sed -nE 's/^Done ([0-9]+) runs in ([0-9]+) second.*/$(1): \1 executions in \2 s, no failures/p' $(1).log
endef

fuzz: ## the key-sequence and reading fuzzers for FUZZTIME seconds each (default 60)
	$(call install_missing,$(FUZZ_PACKAGES))
	$(call install_missing,libclang-rt-$$(clang -dumpversion | cut -d. -f1)-dev)
	cmake -S fuzz -B $(FUZZBUILD) -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	cmake --build $(FUZZBUILD) -j $(JOBS)
	@mkdir -p $(FUZZBUILD)/corpus $(FUZZBUILD)/readcorpus $(FUZZBUILD)/artifacts
	@rm -rf $(FUZZBUILD)/readseeds && mkdir -p $(FUZZBUILD)/readseeds
	@ASAN_OPTIONS=detect_leaks=0 $(FUZZBUILD)/makeseeds $(FUZZBUILD)/readseeds tests/fixtures/molecules/* 2>/dev/null
	$(call runfuzzer,keyfuzz,corpus,$(CURDIR)/fuzz/seeds,-max_len=512)
	$(call runfuzzer,readfuzz,readcorpus,readseeds,-max_len=8192 -timeout=20,LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/toolkit.lsan.supp)

# A shorter run for the test suite.
test-fuzz: ## the fuzzers for 30 seconds each, as make test runs them
	@$(MAKE) --no-print-directory fuzz FUZZTIME=30

# The real viewer under valgrind's memcheck: a tour of all ten entries, then every picture of the
# bad-picture test. An invalid read or write or a lost block fails it; logs stay in
# $(MEMCHECKBUILD)/logs. Under two minutes.
memcheck: deps ## the viewer under valgrind memcheck
	$(call install_missing,$(MEMCHECK_PACKAGES) $(WINDOW_PACKAGES))
	cmake -S . -B $(MEMCHECKBUILD) -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=OFF >/dev/null
	cmake --build $(MEMCHECKBUILD) -j $(JOBS) --target molspin
	bash tests/valgrind/memcheck.sh $(MEMCHECKBUILD)/molspin $(MEMCHECKBUILD)/logs

# The frame benchmark's table (docs/performance.md explains it), a 100,000-atom scene's build,
# first frame and memory, then the running viewer under
# an X server of its own: start-up, share of a core, memory and frame rate, and turning by drag
# beside RasMol. About three minutes.
bench: deps ## the frame benchmark and the running viewer measured
	$(call install_missing,$(BENCH_PACKAGES) $(WINDOW_PACKAGES))
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target molspin molspin-open framebench pacebench startlatency bigscene stylebench fakejoystick structurebench cartoonbench damagecount
	$(BUILD)/bench/framebench
	$(BUILD)/bench/structurebench
	$(BUILD)/bench/cartoonbench
	$(BUILD)/bench/bigscene 100000
	$(BUILD)/bench/bigscene 100000 turned cubes
	$(BUILD)/bench/bigscene 5000
	$(BUILD)/bench/bigscene 5000 size=1920x1080
	$(BUILD)/bench/stylebench 5000 100000
	bash bench/viewer.sh $(BUILD)/molspin $(BUILD)/bench/startlatency $(BUILD)/bench/pacebench
	bash bench/open.sh $(BUILD)/molspin $(BUILD)/bench/startlatency
	bash bench/idle.sh $(BUILD)/molspin $(BUILD)/tests/libfakejoystick.so
	bash bench/drag.sh $(BUILD)/molspin $(BUILD)/bench/damagecount
	@$(MAKE) --no-print-directory bench-web
	$(MAKE) --no-print-directory webreaders webbrowser && NODE_PATH=$(WEBREADERBUILD)/browser/node_modules node bench/webframes.js $(WEBREADERBUILD)/reader/webreader.js .
	@$(MAKE) --no-print-directory bench-webopen

# The page's file size, its opening to the key card in headless Chromium, and a frame of the
# catalogue's largest scene beside the native build's (docs/performance.md). Under a minute once
# built.
bench-web: build web $(WEBMODULES) ## the page's size, start and frame beside the native build's
	$(call install_missing,chromium)
	cmake --build $(BUILD) -j $(JOBS) --target framecost
	MOLSPIN_PAGE=$(WEBBUILD)/molspin.html MOLSPIN_PAGEFRAMECOST=$(WEBBUILD)/framecost.html \
	  MOLSPIN_FRAMECOST=$(BUILD)/bench/framecost node tests/web/bench.js

clean: ## remove the build folders and built packages
	rm -rf $(BUILD) $(BUILD).log $(ASANBUILD) $(TSANBUILD) $(FUZZBUILD) $(MEMCHECKBUILD) $(DEBBUILD) \
	  $(WEBREADERBUILD) molspin_*.deb
	rm -rf $(WEBBUILD) tests/web/node_modules
