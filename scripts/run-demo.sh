#!/usr/bin/env bash
# The main job on the sample project: the GIS stand-in opens the quarter's tables, loads the
# library from the built program folder and calls its exports as a GIS script would.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
PROJECT=build/examples/quarter
build/gisdesk --project "$PROJECT" CreateLogEx 1 "Запуск gisdesk"
build/gisdesk --project "$PROJECT" GetCfgBase
build/gisdesk --project "$PROJECT" OpenStyle "Участки"
build/gisdesk --project "$PROJECT" StrWidthK "Межевой план" "Times New Roman"
# A new project beside the sample one, its coordinate system typed in the dialog.
rm -rf build/examples/new_project
build/gisdesk --project "$PROJECT" --answer 'ok:rbManual=1;edManual=NonEarth Units "m" Bounds (0, 0) (2000000, 2000000)' \
  ProjectionDialog build/examples/new_project/
ls build/examples/new_project
