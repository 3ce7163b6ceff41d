#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# into build-fuzz and runs each for FUZZ_SECONDS (300 by default):
#   fuzz_register_readers  register files through kind detection and both reader passes,
#                          seeded with the register samples of tests/fixtures;
#   fuzz_gis_statements    lines of statements against the embedded GIS, seeded with
#                          tests/fuzz/gis_seeds;
#   fuzz_import_reader     register files as the import window reads them, their objects brought
#                          into the embedded GIS, seeded with the register samples;
#   fuzz_xml_text          any bytes as a text and an attribute written by the XML layer, seeded
#                          with tests/fuzz/text_seeds;
#   fuzz_table_save        rows made from the input saved over a saved TAB table, seeded with
#                          tests/fuzz/table_seeds;
#   fuzz_save_journal      the input as the journal of a cut short save found beside a table that
#                          is then opened (a first line "folder:<name>" puts a folder under that
#                          name first), seeded with tests/fuzz/journal_seeds.
# A finding stops its target, leaves the input in build-fuzz/artifacts/ and fails the script.
# Usage: scripts/run-fuzz.sh [target...]   (JOBS: build jobs, the machine's cores by default)
set -euo pipefail
source "$(dirname "$0")/script_help.sh" "$@"
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# clang and its fuzzer runtime serve this script only, so they are not among the build's packages.
missing=()
for p in clang libclang-rt-14-dev; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
jobs="${JOBS:-$(nproc)}"
seconds="${FUZZ_SECONDS:-300}"
sanitize="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
flags="$sanitize -fsanitize=fuzzer-no-link -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
  -DBUILD_TESTING=OFF -DZEMDESK_FUZZ=ON >/dev/null

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_register_readers fuzz_gis_statements fuzz_import_reader fuzz_xml_text fuzz_table_save
  fuzz_save_journal)
cmake --build build-fuzz -j"$jobs" --target "${targets[@]}"

root="$PWD/build-fuzz"
mkdir -p "$root/artifacts"
seed() {
  local corpus="$root/corpus/$1"
  shift
  mkdir -p "$corpus"
  cp -n "$@" "$corpus/"
  echo "$corpus"
}
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export QT_QPA_PLATFORM=offscreen
status=0
for target in "${targets[@]}"; do
  case "$target" in
    fuzz_register_readers)
      # The samples under 1 MB: a larger plan takes too long a run to leave many for mutation.
      corpus=$(seed register $(find tests/fixtures/register tests/fixtures/loader -name '*.xml' -size -1000k))
      options=(-max_len=400000 -timeout=120 -rss_limit_mb=4096) ;;
    fuzz_gis_statements)
      corpus=$(seed gis tests/fuzz/gis_seeds/*)
      options=(-max_len=4096 -timeout=20) ;;
    fuzz_import_reader)
      # The small samples: each run brings every object of the file into the GIS.
      corpus=$(seed import $(find tests/fixtures/register -name '*.xml' -size -200k))
      options=(-max_len=200000 -timeout=120 -rss_limit_mb=4096) ;;
    fuzz_xml_text)
      corpus=$(seed text tests/fuzz/text_seeds/*)
      options=(-max_len=65536 -timeout=20) ;;
    fuzz_table_save)
      corpus=$(seed table tests/fuzz/table_seeds/*)
      options=(-max_len=65536 -timeout=60) ;;
    fuzz_save_journal)
      corpus=$(seed journal tests/fuzz/journal_seeds/*)
      options=(-max_len=32768 -timeout=20) ;;
    *) echo "unknown target $target" >&2; exit 2 ;;
  esac
  # Statements that write files write them in this folder.
  work="$root/work/$target"
  mkdir -p "$work"
  echo "== $target, $seconds s"
  rc=0
  (cd "$work" && "$root/tests/fuzz/$target" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 \
     -artifact_prefix="$root/artifacts/$target-" "$corpus") >"$root/$target.log" 2>&1 || rc=$?
  grep -E "^#[0-9]+ *DONE|ERROR|SUMMARY|stat::" "$root/$target.log" || true
  [ "$rc" -eq 0 ] || status=1
done
exit $status
