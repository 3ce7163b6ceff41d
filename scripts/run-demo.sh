#!/usr/bin/env bash
# The main job on the embedded defaults: the GIS stand-in loads the library from the built
# program folder and calls its exports as a GIS script would.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
build/gisdesk CreateLogEx 1 "Запуск gisdesk"
build/gisdesk GetCfgBase
build/gisdesk OpenStyle "Участки"
build/gisdesk StrWidthK "Межевой план" "Times New Roman"
