#!/usr/bin/env bash
# Builds everything into build-asan with AddressSanitizer, UndefinedBehaviorSanitizer (float casts
# included) and the standard library's range checks, then runs every test through CTest.
# Any finding stops the test that made it, so a green run means no finding.
# Usage: scripts/run-sanitized-tests.sh [ctest option...]   (e.g. -R test_loader)
# JOBS: build and test jobs, the machine's cores by default.
set -euo pipefail
source "$(dirname "$0")/script_help.sh" "$@"
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
jobs="${JOBS:-$(nproc)}"
sanitize="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
flags="$sanitize -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" \
  -DCMAKE_MODULE_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build build-asan -j"$jobs"

suppressions="$PWD/tests/sanitizers"
export QT_QPA_PLATFORM=offscreen
# intercept_tls_get_addr=0: this compiler's leak checker misreads the dynamic thread-local blocks of
# the glibc in use and crashes at exit in a host that loads the library and its Qt threads.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$suppressions/ubsan.supp"
ctest --test-dir build-asan --output-on-failure -j"$jobs" "$@"
