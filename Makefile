# Thin entry points; CMake does the building.
#   make run    installs what is missing, builds, and starts the program.
#   make test   installs what is missing, builds, and runs every test twice:
#               plainly and under AddressSanitizer + UndefinedBehaviorSanitizer;
#               then cross-builds the Windows program (32 and 64 bits) and runs
#               its tests under Wine.
JOBS ?= $(shell nproc)

.PHONY: deps build run test test-plain test-sanitized test-windows windows clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)

run: build
	build/fotoplet

test-plain: build
	cd build && ctest --output-on-failure -j $(JOBS)

test-sanitized: deps
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DFOTOPLET_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest --output-on-failure -j $(JOBS)

windows: deps
	JOBS=$(JOBS) scripts/build-windows

test-windows: windows
	cd build-win32 && ctest --output-on-failure -j $(JOBS)
	cd build-win64 && ctest --output-on-failure -j $(JOBS)

test: test-plain test-sanitized test-windows

clean:
	rm -rf build build-sanitize build-win32 build-win64
