#!/usr/bin/env bash
# The main job on the sample project, as a cadastral engineer's GIS scripts run it: on a fresh copy
# of the sample (a parcel divided in two, in quarter 26:05:060402), the coordinate catalogue and the
# act of handing over boundary marks are written as Word 2003 XML, the catalogue gets its PDF copy,
# the boundary plan's exchange package is written and zipped, the register layers are rebuilt by
# regfeed from the real plan of territory the sample was made of, and the protocol of parcel
# formation is written over the rebuilt layers. A new project is made with a coordinate system of
# the sample's region chosen from the reference book.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# Finished documents are not opened in a viewer unless one is named.
export ZEMDESK_OPEN_COMMAND="${ZEMDESK_OPEN_COMMAND:-true}"
DEMO=build/demo
PROJECT=$DEMO/quarter
PLAN=tests/fixtures/register/kpt_v10/rrstudio_doc9359401.xml
rm -rf "$DEMO"
mkdir -p "$DEMO"
cp -r build/examples/quarter "$PROJECT"

step() { printf '\n== %s\n' "$1"; }

step "The coordinate catalogue and the act, written into $PROJECT"
build/gisdesk --project "$PROJECT" --answer ok CatalogDialog
build/gisdesk --project "$PROJECT" --answer ok ActMZDialog

step "The land-survey project with every section, its plan drawn in the window \"Проектный план\""
build/gisdesk --project "$PROJECT" \
  --do 'Map From Участки, Проектный_план_листы' --do 'Set Window FrontWindow() Title "Проектный план"' \
  --answer ok:cbCheckAll=1 ProjectDialog

step "The catalogue's PDF copy"
# Made as the system makes its copies: a bare conversion would lose the pictures' sizes.
build/zemdesk_pdf "$PROJECT" "$PROJECT/_Межевой план.xml" >/dev/null
ls -l "$PROJECT/_Межевой план.pdf"

step "The boundary plan's exchange package (the register's XML with its attachments, zipped) in $DEMO/boundary_plan"
build/gisdesk --project "$PROJECT" --answer 'ok:cbFolder=1;cbSign=0;cbZip=1' \
  --answer "ok:fileNameEdit=$PWD/$DEMO/boundary_plan" MPXmlDialog
ls -l "$DEMO"/boundary_plan/GKUZU_*.zip

step "The register layers rebuilt by regfeed from $PLAN"
build/program/regfeed/regfeed --upload "$PROJECT/Проект.mdb" "$PLAN"

step "The protocol of parcel formation over the rebuilt layers"
build/gisdesk --project "$PROJECT" --answer ok ProtocolDialog

step "A new project in the sample's region, its coordinate system chosen from the list"
build/gisdesk --project "$PROJECT" --answer ok ProjectionDialog "$DEMO/new_project/"

step "Results"
printf '%s\n' "$PROJECT/_Межевой план.xml" "$PROJECT/_Межевой план.pdf" "$PROJECT/_Акт о сдаче межевых знаков.xml" \
  "$PROJECT/_Проект межевания.xml" "$DEMO"/boundary_plan/GKUZU_*.zip \
  "$PROJECT/_Протокол образования ЗУ.xml" "$PROJECT/ГКН_*.TAB (the register layers)" \
  "$DEMO/new_project/Проект.mdb"
