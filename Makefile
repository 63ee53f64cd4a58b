# The two commands of the README: `make play` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE := build/release
ASAN := build/asan
FRAMES ?= 1800

.PHONY: play test deps build build-asan bench clean format format-check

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

# Opens the game in a window; without a display it says so and runs the headless demo.
play: build
	@tools/play.sh $(RELEASE)/app/mokiri $(FRAMES)

# Every test and the content validation, in a build with ASan and UBSan.
test: format-check build-asan
	ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)
	$(ASAN)/app/mokiri --validate

bench: build
	@for b in $(RELEASE)/bench/*/bench_*; do echo "== $$b"; $$b; done

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h' '*.inl')

# Every source file as .clang-format lays it out; `make format` fixes what this finds.
format-check: deps
	@clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h' '*.inl') || \
		{ echo "make: sources are not formatted; run 'make format'"; exit 1; }

clean:
	rm -rf build
