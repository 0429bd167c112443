# Thin entry points; CMake does the building.
#   make run      installs what building and running need, builds the program
#                 alone, and starts it.
#   make test     installs everything the tests need, builds, and runs every test
#                 twice: plainly and under AddressSanitizer + UndefinedBehaviorSanitizer;
#                 cross-builds the Windows program (32 and 64 bits) and runs its tests
#                 under Wine (the 32-bit ones under qemu too); makes the three packages
#                 and checks them.
#   make package  installs what packaging needs, builds the three programs without
#                 their tests and makes fotoplet_<version>_amd64.deb and the Windows
#                 zips in out/.
JOBS ?= $(shell nproc)

.PHONY: deps-run deps-package deps-test build-run run build test test-plain test-sanitized test-windows \
	test-package windows package clean

deps-run:
	scripts/install-deps run

deps-package:
	scripts/install-deps package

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

# A test of the 32-bit program that failed under emulation is run once more
# (tests/scripts/emulated.sh); each such rerun is listed after the tests, passed or not.
test-windows: windows
	cd build-win64 && ctest --output-on-failure -j $(JOBS)
	rm -f build-win32/emulation-reruns.txt
	cd build-win32 && { ctest --output-on-failure -j $(JOBS); status=$$?; \
	  if [ -s emulation-reruns.txt ]; then \
	    echo "Tests of the 32-bit program run again after failing under emulation:"; \
	    cat emulation-reruns.txt; fi; exit $$status; }

package: deps-package
	JOBS=$(JOBS) scripts/package

test-package: deps-test package
	tests/scripts/deb_check.sh build-package out
	tests/scripts/windows_zip_check.sh build-package-win32 out
	tests/scripts/windows_zip_check.sh build-package-win64 out

test: test-plain test-sanitized test-windows test-package

clean:
	rm -rf build build-sanitize build-win32 build-win64 build-package build-package-win32 \
	  build-package-win64 out
