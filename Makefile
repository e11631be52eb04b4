# Brimly: `make play` builds and opens the game; `make test` builds and runs every test headless.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN ?= build-asan
WERROR ?= ON

.PHONY: play test build asan setup bench clean verify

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

test: build asan
	sh tools/run_tests.sh $(BUILD) $(ASAN)

bench: build
	./$(BUILD)/brimly_bench

clean:
	rm -rf $(BUILD) $(ASAN)
