#!/bin/bash
# The load and the whole upload of each plan against a bare SAX2 parse of the same file, best of N
# rounds each. A round runs the three one after the other, so that a shared machine slowing down
# for a while weighs on all three alike and their ratios stay near the truth while the times swing.
# The parse, a tenth of the others' time and so the noisiest, runs three times a round.
# The load is timed as an upload runs it; idx_s is the vertex index build that follows it there,
# beside the layers (the upload's time holds it). Peak memory is the largest of the runs.
#   upload_ratios.sh BUILD_DIR PLAN.xml...      (RUNS=3 by default)
set -euo pipefail
source "$(dirname "$0")/../../../scripts/script_help.sh" "$@"
build=${1:?usage: upload_ratios.sh BUILD_DIR PLAN.xml...}
shift
runs=${RUNS:-3}
bench="$build/regfeed_benchmark"

# "SECONDS PEAK_MB PARCELS ORDINATES INDEX_SECONDS" of one run of one mode.
run() {
  local line
  line=$("$bench" "$1" "$2" | sed -n 's/^result: [a-z]* //p')
  [ -n "$line" ] || { echo "$1 of $2 failed" >&2; return 1; }
  echo "$line"
}

# Of the best line so far (or none) and a new one, the faster, with the larger peak of the two.
better() {
  printf '%s\n%s\n' "$1" "$2" | awk 'NF' |
    awk 'NR == 1 || $1 < t { t = $1; rest = $3 " " $4 " " $5 } $2 > m { m = $2 } END { print t, m, rest }'
}

printf '%-28s %9s %9s %9s %8s %7s %8s %10s %10s %9s %10s\n' plan MB sax_s load_s load_x idx_s upload_s upload_x peak_MB parcels ordinates
for file in "$@"; do
  best_sax="" best_load="" best_upload=""
  for ((round = 0; round < runs; round++)); do
    for ((i = 0; i < 3; i++)); do
      line=$(run sax "$file")
      best_sax=$(better "$best_sax" "$line")
    done
    line=$(run load "$file")
    best_load=$(better "$best_load" "$line")
    line=$(run upload "$file")
    best_upload=$(better "$best_upload" "$line")
  done
  read -r sax _ <<<"$best_sax"
  read -r load _ _ _ index <<<"$best_load"
  read -r upload peak parcels ordinates _ <<<"$best_upload"
  size=$(awk -v b="$(stat -c %s "$file")" 'BEGIN { printf "%.0f", b / 1e6 }')
  awk -v f="$(basename "$file")" -v mb="$size" -v s="$sax" -v l="$load" -v i="$index" -v u="$upload" -v p="$peak" -v n="$parcels" -v o="$ordinates" \
    'BEGIN { printf "%-28s %9s %9.2f %9.2f %8.1f %7.2f %8.2f %10.1f %10.0f %9s %10s\n", f, mb, s, l, l / s, i, u, u / s, p, n, o }'
done
echo "load: $(uptime | sed 's/.*load average: //') (1/5/15 min)"
