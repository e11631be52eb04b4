# Brimly: `make play` builds and opens the game; `make test` builds and runs every test headless.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN ?= build-asan
WERROR ?= ON
FUZZ ?= build-fuzz
TSAN ?= build-tsan
FUZZ_SECONDS ?= 60

.PHONY: play test build asan setup bench clean fuzz fuzz-build tsan levels-sheet difficulty format check-format deb install

setup:
	@sh tools/setup.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIMLY_WERROR=$(WERROR)

$(ASAN)/build.ninja:
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIMLY_SANITIZE=ON -DBRIMLY_AUTHORING=ON \
	  -DBRIMLY_BENCH=OFF -DBRIMLY_WERROR=$(WERROR)

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

asan: setup $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

play: build
	./$(BUILD)/brimly

# The fuzz targets are built and run briefly too, so the fuzz build cannot rot unseen.
test: build asan fuzz-build
	sh tools/run_tests.sh $(BUILD) $(ASAN) $(FUZZ)

# Every level's start picture on one sheet (BUILD/levels-sheet.png), and the share of random strokes that win each.
levels-sheet: build
	sh tools/levels/sheet.sh $(BUILD)

difficulty: build
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./$(BUILD)/brimly-tools --difficulty $${BRIMLY_LEVELS:-1-100}

# libFuzzer targets (clang, ASan + UBSan), each run for FUZZ_SECONDS from its seed corpus.
$(FUZZ)/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIMLY_FUZZ=ON \
	  -DBRIMLY_BENCH=OFF -DBRIMLY_WERROR=OFF

fuzz-build: setup $(FUZZ)/build.ninja
	cmake --build $(FUZZ) -j $(JOBS)

fuzz: fuzz-build
	sh tools/run_fuzz.sh $(FUZZ) $(FUZZ_SECONDS)

# The ad simulation's threads under ThreadSanitizer: the ad tests, and the ad road with free-running answers.
$(TSAN)/build.ninja:
	cmake -S . -B $(TSAN) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIMLY_TSAN=ON -DBRIMLY_BENCH=OFF \
	  -DBRIMLY_WERROR=$(WERROR)

tsan: setup $(TSAN)/build.ninja
	cmake --build $(TSAN) -j $(JOBS) --target game_tests
	sh tools/run_tsan.sh $(TSAN)

# The tree in .clang-format's style; check-format names the files that are not.
format: setup
	find src tests bench tools -type f \( -name '*.cpp' -o -name '*.h' \) -exec clang-format -i {} +

check-format: setup
	sh tools/check_format.sh

# The player's Debian package, $(BUILD)/brimly_VERSION_ARCH.deb (the game without the level tools).
deb: build
	sh tools/make_deb.sh $(BUILD)

# The same layout as the package under PREFIX, through CMake's install rules (DESTDIR is honoured too).
PREFIX ?= /usr/local
install: build
	cmake --build $(BUILD) --target package_files
	cmake --install $(BUILD) --prefix $(PREFIX)

bench: build
	sh tools/perf_report.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ) $(TSAN)
