#!/bin/bash
# The load and the whole upload of each plan against a bare SAX2 parse of the same file, run back
# to back in one go, best of N runs each (times on a shared machine are noisy; their ratios much
# less). The parse, a tenth of the others' time and so the noisiest, gets three times the runs.
# The load is timed as an upload runs it; idx_s is the vertex index build that follows it there,
# beside the layers (the upload's time holds it). Peak memory is the largest of the runs.
#   upload_ratios.sh BUILD_DIR PLAN.xml...      (RUNS=3 by default)
set -euo pipefail
source "$(dirname "$0")/../../../scripts/script_help.sh" "$@"
build=${1:?usage: upload_ratios.sh BUILD_DIR PLAN.xml...}
shift
runs=${RUNS:-3}
bench="$build/regfeed_benchmark"

# "SECONDS PEAK_MB PARCELS ORDINATES INDEX_SECONDS" of the best run of one mode.
best() {
  local mode=$1 file=$2 best_line="" line count=$runs
  [ "$mode" != sax ] || count=$((runs * 3))
  for ((i = 0; i < count; i++)); do
    line=$("$bench" "$mode" "$file" | sed -n 's/^result: [a-z]* //p')
    [ -n "$line" ] || { echo "$mode of $file failed" >&2; exit 1; }
    best_line=$(printf '%s\n%s\n' "$best_line" "$line" | awk 'NF' |
      awk 'NR == 1 || $1 < t { t = $1; rest = $3 " " $4 " " $5 } $2 > m { m = $2 } END { print t, m, rest }')
  done
  echo "$best_line"
}

printf '%-28s %9s %9s %9s %8s %7s %8s %10s %10s %9s %10s\n' plan MB sax_s load_s load_x idx_s upload_s upload_x peak_MB parcels ordinates
for file in "$@"; do
  read -r sax _ <<<"$(best sax "$file")"
  read -r load _ _ _ index <<<"$(best load "$file")"
  read -r upload peak parcels ordinates _ <<<"$(best upload "$file")"
  size=$(awk -v b="$(stat -c %s "$file")" 'BEGIN { printf "%.0f", b / 1e6 }')
  awk -v f="$(basename "$file")" -v mb="$size" -v s="$sax" -v l="$load" -v i="$index" -v u="$upload" -v p="$peak" -v n="$parcels" -v o="$ordinates" \
    'BEGIN { printf "%-28s %9s %9.2f %9.2f %8.1f %7.2f %8.2f %10.1f %10.0f %9s %10s\n", f, mb, s, l, l / s, i, u, u / s, p, n, o }'
done
echo "load: $(uptime | sed 's/.*load average: //') (1/5/15 min)"
