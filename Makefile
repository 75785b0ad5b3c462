# Front door: `make run` starts the viewer, `make test` runs every test. Each first installs what
# it needs that is missing, then configures and builds with CMake.

BUILD      ?= build
ASANBUILD  ?= build-asan
FUZZBUILD  ?= build-fuzz
MEMCHECKBUILD ?= build-memcheck
TSANBUILD  ?= build-tsan
FUZZTIME   ?= 60
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

BUILD_PACKAGES  := g++ cmake make pkg-config liballegro4-dev libloadpng4-dev libgtest-dev
WINDOW_PACKAGES := xvfb xdotool x11-apps imagemagick
CHECK_PACKAGES  := clang-format clang-tidy
BENCH_PACKAGES  := libbenchmark-dev valgrind
MEMCHECK_PACKAGES := valgrind
FUZZ_PACKAGES   := clang cmake make pkg-config liballegro4-dev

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

.PHONY: all deps build run install keycard gallery test test-plain test-asan test-tsan fuzz test-fuzz memcheck bench lint format clean

all: build

deps:
	$(call install_missing,$(BUILD_PACKAGES))

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./molspin

# The viewer, its start-up picture, a launcher and a desktop entry under PREFIX; a DESTDIR given
# on the command line stages them under that root, as packagers do. The build stays the user's:
# only the copy goes through sudo, and only when the target folder is not writable.
install: build
	@target="$(DESTDIR)$(PREFIX)"; while [ ! -e "$$target" ]; do target=$$(dirname "$$target"); done; \
	if [ -w "$$target" ]; then asroot=""; else asroot="$(SUDO)"; fi; \
	$$asroot env DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Redraw the committed pictures after a change to what they show: the key card that is the
# start-up picture, and the README's gallery (the list is tools/gallery.list).
keycard: build
	$(BUILD)/tools/keycard data/keyb.bmp
	$(BUILD)/tools/keycard docs/keycard.png

gallery: build
	bash tools/drawgallery.sh $(BUILD)/tools/snapshot docs/gallery

test: test-plain test-asan test-tsan test-fuzz memcheck

test-plain: build
	$(call install_missing,$(WINDOW_PACKAGES) $(CHECK_PACKAGES))
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The same suite with AddressSanitizer and UndefinedBehaviorSanitizer: a report fails it.
test-asan: deps
	$(call install_missing,$(WINDOW_PACKAGES))
	cmake -S . -B $(ASANBUILD) -DCMAKE_BUILD_TYPE=Debug -DMOLSPIN_SANITIZE=ON >/dev/null
	cmake --build $(ASANBUILD) -j $(JOBS)
	cd $(ASANBUILD) && ctest --output-on-failure -j $(JOBS)

# The key queue's writer and reader threads under ThreadSanitizer: a data race fails it.
test-tsan: deps
	cmake -S . -B $(TSANBUILD) -DCMAKE_BUILD_TYPE=Debug -DMOLSPIN_SANITIZE_THREAD=ON >/dev/null
	cmake --build $(TSANBUILD) -j $(JOBS) --target keyqueue_test
	TSAN_OPTIONS=halt_on_error=1 $(TSANBUILD)/tests/keyqueue_test

# clang-tidy with the checks chosen in .clang-tidy, over the project's own sources.
lint: build
	$(call install_missing,$(CHECK_PACKAGES))
	bash tools/lint.sh $(BUILD)

# Lays the sources out as .clang-format says; make test fails when this would change a file.
format:
	$(call install_missing,$(CHECK_PACKAGES))
	bash tools/sources.sh | xargs clang-format -i

# Key sequences from libFuzzer for FUZZTIME seconds, under ASan and UBSan; a crash, a sanitizer
# report or a broken invariant fails it and leaves the input in $(FUZZBUILD)/artifacts.
# libFuzzer's runtime comes in a package named after the installed clang's major version.
fuzz:
	$(call install_missing,$(FUZZ_PACKAGES))
	$(call install_missing,libclang-rt-$$(clang -dumpversion | cut -d. -f1)-dev)
	cmake -S fuzz -B $(FUZZBUILD) -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	cmake --build $(FUZZBUILD) -j $(JOBS)
	@mkdir -p $(FUZZBUILD)/corpus $(FUZZBUILD)/artifacts
	@cd $(FUZZBUILD) && rc=0; \
	  ./keyfuzz -max_total_time=$(FUZZTIME) -max_len=512 -print_final_stats=1 \
	    -artifact_prefix=artifacts/ corpus $(CURDIR)/fuzz/seeds >fuzz.log 2>&1 || rc=$$?; \
	  if [ $$rc != 0 ]; then tail -n 40 fuzz.log; exit $$rc; fi; \
	  sed -nE 's/^Done ([0-9]+) runs in ([0-9]+) second.*/keyfuzz: \1 executions in \2 s, no failures/p' fuzz.log

# A shorter run for the test suite.
test-fuzz:
	@$(MAKE) --no-print-directory fuzz FUZZTIME=30

# The real viewer under valgrind's memcheck: a tour of all ten entries, then every picture of the
# bad-picture test. An invalid read or write or a lost block fails it; logs stay in
# $(MEMCHECKBUILD)/logs. Under two minutes.
memcheck: deps
	$(call install_missing,$(MEMCHECK_PACKAGES) $(WINDOW_PACKAGES))
	cmake -S . -B $(MEMCHECKBUILD) -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=OFF >/dev/null
	cmake --build $(MEMCHECKBUILD) -j $(JOBS) --target molspin
	bash tests/valgrind/memcheck.sh $(MEMCHECKBUILD)/molspin $(MEMCHECKBUILD)/logs

# The frame benchmark's table (docs/performance.md explains it), a 100,000-atom scene's build,
# first frame and memory, then the running viewer under
# an X server of its own: start-up, share of a core, memory and frame rate. About two minutes.
bench: deps
	$(call install_missing,$(BENCH_PACKAGES) $(WINDOW_PACKAGES))
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target molspin framebench pacebench startlatency bigscene
	$(BUILD)/bench/framebench
	$(BUILD)/bench/bigscene 100000
	$(BUILD)/bench/bigscene 100000 turned cubes
	bash bench/viewer.sh $(BUILD)/molspin $(BUILD)/bench/startlatency $(BUILD)/bench/pacebench

clean:
	rm -rf $(BUILD) $(ASANBUILD) $(TSANBUILD) $(FUZZBUILD) $(MEMCHECKBUILD)
