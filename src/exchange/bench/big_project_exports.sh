#!/bin/bash
# The boundary plan (a division, every new parcel of the large project) and the parcel scheme of
# the large project (tools/big_project: the sample with 300 formed parcels of 40 points more), each
# exported as a GIS script runs it: the time and the peak memory of the run, the size of the file
# and what the schema the program folder holds for it says of the file.
#   cmake --build BUILD_DIR --target big_project
#   big_project_exports.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/../../../scripts/script_help.sh" "$@"
build=$(cd "${1:?usage: big_project_exports.sh BUILD_DIR}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/examples/big_quarter" "$work/project"

# NAME EXPORT OPTIONS FILE_PREFIX SCHEMA (in the program folder)
run() {
  local name=$1 call=$2 options=$3 prefix=$4 schema=$5
  /usr/bin/time -f "%e %M" -o "$work/$name.time" \
    env QT_QPA_PLATFORM=offscreen ZEMDESK_OPEN_COMMAND=true "$build/gisdesk" --program "$build/program" \
    --project "$work/project" --answer "ok:$options" --answer "ok:fileNameEdit=$work/$name" "$call" \
    >"$work/$name.log" 2>&1 || true
  local file seconds kb parcels verdict
  file=$(find "$work/$name" -maxdepth 1 -name "$prefix*.xml" | head -n 1)
  read -r seconds kb <"$work/$name.time"
  if [ -z "$file" ]; then
    printf '%-16s %8s %8s %8s %10s  %s\n' "$name" "$seconds" $((kb / 1024)) - - "no file written"
    sed -n 's/^\[Ошибка\] //p' "$work/$name.log" | head -n 3 >&2
    return
  fi
  parcels=$(xmllint --xpath "count(//*[local-name()='NewParcel' or local-name()='Parcel'])" "$file")
  if xmllint --noout --schema "$build/program/$schema" "$file" >"$work/$name.lint" 2>&1; then
    verdict=valid
  else
    verdict="INVALID: $(head -n 1 "$work/$name.lint")"
  fi
  grep -q '^\[Ошибка\]' "$work/$name.log" && verdict="$verdict; the export failed a check: $(sed -n 's/^\[Ошибка\] //p' "$work/$name.log" | head -n 1)"
  printf '%-16s %8s %8s %8s %10s  %s\n' "$name" "$seconds" $((kb / 1024)) "$parcels" $(($(stat -c %s "$file") / 1024)) "$verdict"
}

printf '%-16s %8s %8s %8s %10s  %s\n' export seconds peak_MB parcels file_KB schema
run boundary_plan MPXmlDialog "cbSign=0;cbZip=0" GKUZU_ "Схемы/MP_v09_R04/MP_v09.xsd"
run parcel_scheme SchemeKPTXmlDialog "cbSign=0" SchemaParcels_ "Схемы/SchemaParcels_v02/SchemaParcels.xsd"
echo "load: $(uptime | sed 's/.*load average: //') (1/5/15 min)"
