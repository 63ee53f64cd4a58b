# The two commands of the README: `make play` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE := build/release
ASAN := build/asan
FUZZ := build/fuzz
FRAMES ?= 1800
# Seconds each fuzz target runs: `make fuzz` (also FUZZ_SECONDS=60 make fuzz), and in make test.
FUZZ_SECONDS ?= 600
FUZZ_BRIEF_SECONDS ?= 4

.PHONY: play test deps build build-asan build-fuzz fuzz fuzz-brief bench bench-check clean format format-check install

deps:
	@tools/setup-deps.sh

$(RELEASE)/build.ninja: | deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(ASAN)/build.ninja: | deps
	cmake -S . -B $(ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMOKIRI_SANITIZE=ON -DMOKIRI_WERROR=ON

build: deps $(RELEASE)/build.ninja
	cmake --build $(RELEASE) -j $(JOBS)

build-asan: deps $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

# The fuzz targets of fuzz/: clang, with libFuzzer, ASan and UBSan in every library they link.
$(FUZZ)/build.ninja: | deps
	cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
		-DMOKIRI_SANITIZE=ON -DMOKIRI_FUZZ=ON

build-fuzz: deps $(FUZZ)/build.ninja
	cmake --build $(FUZZ) -j $(JOBS) --target fuzzers

# Every fuzz target for FUZZ_SECONDS, growing its corpus under build/fuzz/corpus/.
fuzz: build-fuzz
	@fuzz/run.sh $(FUZZ) $(FUZZ_SECONDS) keep $(JOBS)

# Every fuzz target briefly over its committed seeds (part of make test).
fuzz-brief: build-fuzz
	@fuzz/run.sh $(FUZZ) $(FUZZ_BRIEF_SECONDS) brief $(JOBS)

# Opens the game in a window; without a display it says so and runs the headless demo.
play: build
	@tools/play.sh $(RELEASE)/app/mokiri $(FRAMES)

# Every test and the content validation, in a build with ASan and UBSan; then the fuzz targets
# briefly.
test: format-check build-asan
	ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)
	$(ASAN)/app/mokiri --validate
	@$(MAKE) --no-print-directory fuzz-brief JOBS=$(JOBS)

bench: build
	@for b in $(RELEASE)/bench/*/bench_*; do echo "== $$b"; $$b; done

# The shipped game's figures beside their goals, and the ones that fall short. Never fails:
# timings on a shared machine are too noisy to gate anything on.
bench-check: build
	@$(RELEASE)/bench/woods/bench_woods > $(RELEASE)/bench-check.txt || echo "bench-check: the benchmark stopped early"
	@grep "goal" $(RELEASE)/bench-check.txt || true
	@echo "bench-check: $$(grep -c 'FALLS SHORT' $(RELEASE)/bench-check.txt) of $$(grep -c 'goal' $(RELEASE)/bench-check.txt) figures fall short of their goals"
	@grep "FALLS SHORT" $(RELEASE)/bench-check.txt | sed 's/^/  short: /' || true

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h' '*.inl')

# Every source file as .clang-format lays it out; `make format` fixes what this finds.
format-check: deps
	@clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h' '*.inl') || \
		{ echo "make: sources are not formatted; run 'make format'"; exit 1; }

# The release build into PREFIX (default /usr/local); build/release/install_manifest.txt lists
# every file written, so `xargs rm < build/release/install_manifest.txt` uninstalls.
PREFIX ?= /usr/local
install: build
	cmake --install $(RELEASE) --prefix $(PREFIX)

clean:
	rm -rf build
