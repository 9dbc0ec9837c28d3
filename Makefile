# Thin front for the usual tasks; CMake presets do the real work.
JOBS ?= $(shell nproc)
ARGS ?=
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
SOAK_FRAMES ?= 2000
SOAK_RELOADS ?= 5

.PHONY: deps run run-services test bench fuzz soak format

deps:
	@bash scripts/install-deps

run: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	./build/release/sunvale $(ARGS)

# The game against the local development services (tools/dev_services): remote
# settings, the cross-promotion feed and an analytics endpoint on 127.0.0.1:8765.
run-services: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	python3 tools/dev_services/serve.py --out build/release & pid=$$!; trap "kill $$pid" EXIT INT TERM; \
	  sleep 1; ./build/release/sunvale --settings tools/dev_services/settings.json $(ARGS)

test: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	bash bench/run

# Every fuzz program for FUZZ_SECONDS each, FUZZ_JOBS at a time (clang, libFuzzer, ASan, UBSan); fails on any finding.
fuzz: deps
	cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUNVALE_FUZZ=ON
	cmake --build build/fuzz --target fuzz_all -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) bash tests/fuzz/run build/fuzz

# The monkey soak of every scene, long, in the sanitizer build (make test runs it short), and the dentist's,
# the tooth brushing's, the pizza kitchen's and the check-up's journeys from the hub to the finish screen in all
# ten languages (make test plays two of each).
soak: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	SUNVALE_SOAK_FRAMES=$(SOAK_FRAMES) SUNVALE_SOAK_RELOADS=$(SOAK_RELOADS) ctest --preset debug -j $(JOBS) -R 'MonkeySoak|DentistJourney|TeethJourney|PizzaJourney|MedicalJourney'

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')
