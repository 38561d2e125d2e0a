# The two set-up commands: `make run` and `make test`. Both install what is missing first.
BUILD := build/default
JOBS ?= $(shell nproc)
DATA_DIR ?= $(BUILD)/run-data

.PHONY: deps configure build run test test-asan fuzz-smoke bench format clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset default > /dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

run: build
	@$(BUILD)/app/posegame play --data-dir $(DATA_DIR)

test: build test-asan fuzz-smoke
	@ctest --preset default -j $(JOBS)

# The whole suite again, built under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: configure
	@cmake --preset asan > /dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

# A few seconds of each libFuzzer target, when clang is on the machine: from the seeds checked in
# under fuzz/corpus/<Name>/, new finds kept in build/fuzz/corpus/.
fuzz-smoke: configure
	@if command -v clang++ > /dev/null; then \
	  cmake --preset fuzz > /dev/null && cmake --build --preset fuzz -j $(JOBS) && \
	  for f in build/fuzz/fuzz/fuzz_*; do [ -x "$$f" ] || continue; \
	    name=$$(basename $$f); corpus=build/fuzz/corpus/$$name; mkdir -p $$corpus; \
	    echo "fuzz smoke: $$f"; "$$f" -max_total_time=5 -rss_limit_mb=2048 -timeout=10 \
	      $$corpus fuzz/corpus/$${name#fuzz_} > $$corpus.log 2>&1 \
	      || { tail -n 40 $$corpus.log; exit 1; }; tail -n 1 $$corpus.log; done; \
	else echo "clang++ not found: fuzz smoke skipped"; fi

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b --benchmark_counters_tabular=true || exit 1; done

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build
