# Thin entry points; CMake does the building, with the builds its presets name
# (CMakePresets.json: run, build, sanitize, tsan, win32, win64).
#   make run      installs what building and running need, builds the program
#                 alone (in build-run/, apart from the tests' build/), and starts it.
#   make test     installs everything the tests need, builds, and runs every test
#                 twice: plainly and under AddressSanitizer + UndefinedBehaviorSanitizer,
#                 and the tests without a window under ThreadSanitizer;
#                 cross-builds the Windows program (32 and 64 bits) and runs its tests
#                 under Wine (the 32-bit ones under qemu too); makes the packages,
#                 checks them (the installer installed, used and removed under Wine),
#                 and makes them again elsewhere to check that they are reproducible.
#   make package  installs what packaging needs, builds the three programs without
#                 their tests and makes fotoplet_<version>_amd64.deb, the Windows
#                 zips and the Windows installer in out/, with their SHA256SUMS.
JOBS ?= $(shell nproc)

.PHONY: deps-run deps-package deps-test build-run run build test test-plain test-sanitized test-tsan test-windows \
	test-package test-installer-win32 windows package clean

deps-run:
	scripts/install-deps run

deps-package:
	scripts/install-deps package

deps-test:
	scripts/install-deps test

build-run: deps-run
	cmake --preset run
	cmake --build --preset run -j $(JOBS)

run: build-run
	build-run/fotoplet

build: deps-test
	cmake --preset build
	cmake --build --preset build -j $(JOBS)

test-plain: build
	ctest --preset build -j $(JOBS)

test-sanitized: deps-test
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

test-tsan: deps-test
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

windows: deps-test
	JOBS=$(JOBS) scripts/build-windows

# A test of the 32-bit program that failed under emulation is run once more (the
# win32 test preset's repeat; tests/scripts/windows/emulated.sh notes it); each such
# rerun is listed after the tests, passed or not.
test-windows: windows
	ctest --preset win64 -j $(JOBS)
	rm -f build-win32/emulation-reruns.txt
	{ ctest --preset win32 -j $(JOBS); status=$$?; \
	  if [ -s build-win32/emulation-reruns.txt ]; then \
	    echo "Tests of the 32-bit program run again after failing under emulation:"; \
	    cat build-win32/emulation-reruns.txt; fi; exit $$status; }

package: deps-package
	JOBS=$(JOBS) scripts/package

# The installer under Wine, in a prefix of the check's own: a 64-bit Windows, in
# Czech. Then the packages made a second time, elsewhere, compared byte for byte.
xvfb_run = xvfb-run -a -s "-screen 0 1024x768x24"
test-package: deps-test package
	tests/scripts/package/deb_check.sh build-package out
	tests/scripts/package/windows_zip_check.sh build-package-win32 out
	tests/scripts/package/windows_zip_check.sh build-package-win64 out
	WINEPREFIX=$(CURDIR)/build-package-win64/wine-installer timeout 300 $(xvfb_run) \
	  bash tests/scripts/package/windows_installer_check.sh out win64
	JOBS=$(JOBS) timeout 1800 tests/scripts/package/reproducible_check.sh out build-reproduce

# The installer in a 32-bit Windows, which runs wholly under qemu here, without the
# installed program's window (see the check). Not part of make test: a try fails
# about one time in three or four under emulation. A failed try is run once more,
# and listed; what a failed try leaves running in its prefix is ended.
test-installer-win32: deps-test package
	rm -f build-package-win32/emulation-reruns.txt
	{ for try in 1 2; do \
	    WINEPREFIX=$(CURDIR)/build-package-win32/wine-installer FOTOPLET_TEST_LIMIT=240 \
	      FOTOPLET_TEST_NAME="installer check (win32)" \
	      FOTOPLET_RERUNS=build-package-win32/emulation-reruns.txt $(xvfb_run) \
	      tests/scripts/windows/emulated.sh bash tests/scripts/package/windows_installer_check.sh out win32 && \
	      { status=0; break; }; \
	    status=$$?; [ $$status -ne 77 ] || { status=0; break; }; \
	  done; \
	  WINEPREFIX=$(CURDIR)/build-package-win32/wine-installer /usr/lib/wine/wineserver -k 2>/dev/null; \
	  if [ -s build-package-win32/emulation-reruns.txt ]; then \
	    echo "The 32-bit installer check run again after failing under emulation:"; \
	    cat build-package-win32/emulation-reruns.txt; fi; exit $$status; }

test: test-plain test-sanitized test-tsan test-windows test-package

clean:
	rm -rf build build-run build-sanitize build-tsan build-win32 build-win64 build-package \
	  build-package-win32 build-package-win64 build-reproduce out
