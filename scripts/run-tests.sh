#!/usr/bin/env bash
# The test command: set-up, build, and every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# A test that hangs fails by its name after 20 minutes instead of holding the run to its end.
ctest --test-dir build --output-on-failure --timeout 1200 -j"$(nproc)"
