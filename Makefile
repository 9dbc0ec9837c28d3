# Thin front for the usual tasks; CMake presets do the real work.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps run test bench format

deps:
	@bash scripts/install-deps

run: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	./build/release/sunvale $(ARGS)

test: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	bash bench/run

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')
