# Thin entry points; CMake does the building.
#   make run      installs what building and running need, builds the program
#                 alone, and starts it.
#   make test     installs everything the tests need, builds, and runs every test
#                 twice: plainly and under AddressSanitizer + UndefinedBehaviorSanitizer;
#                 cross-builds the Windows program (32 and 64 bits) and runs its tests
#                 under Wine; makes the three packages and checks them.
#   make package  makes fotoplet_<version>_amd64.deb and the Windows zips in out/.
JOBS ?= $(shell nproc)

.PHONY: deps-run deps-test build-run run build test test-plain test-sanitized test-windows \
	test-package windows package clean

deps-run:
	scripts/install-deps run

deps-test:
	scripts/install-deps test

build-run: deps-run
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFOTOPLET_TESTS=OFF -DFOTOPLET_BENCH=OFF
	cmake --build build -j $(JOBS) --target fotoplet

run: build-run
	build/fotoplet

build: deps-test
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFOTOPLET_TESTS=ON -DFOTOPLET_BENCH=ON
	cmake --build build -j $(JOBS)

test-plain: build
	cd build && ctest --output-on-failure -j $(JOBS)

test-sanitized: deps-test
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DFOTOPLET_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest --output-on-failure -j $(JOBS)

windows: deps-test
	JOBS=$(JOBS) scripts/build-windows

test-windows: windows
	cd build-win32 && ctest --output-on-failure -j $(JOBS)
	cd build-win64 && ctest --output-on-failure -j $(JOBS)

package: deps-test
	JOBS=$(JOBS) scripts/package

test-package: package
	tests/deb_check.sh build-package out
	tests/windows_zip_check.sh build-win32 out
	tests/windows_zip_check.sh build-win64 out

test: test-plain test-sanitized test-windows test-package

clean:
	rm -rf build build-sanitize build-win32 build-win64 build-package out
