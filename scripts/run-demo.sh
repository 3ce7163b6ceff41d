#!/usr/bin/env bash
# The main job on the sample project, as a cadastral engineer's GIS scripts run it: on a fresh copy
# of the sample (a parcel divided in two, in quarter 26:05:060402) with the sample's map windows
# open (its workspace "Окна.wor"), the coordinate catalogue and the act of handing over boundary
# marks are written as Word 2003 XML, the catalogue gets its PDF copy, the boundary plan is written
# with every section, the scheme on the plan of territory and the description of the zone's
# location, the boundary plan's exchange package is written and zipped, the register layers are
# rebuilt by regfeed from the real plan of territory the sample was made of, and the protocol of
# parcel formation is written over the rebuilt layers. A new project is made with a coordinate
# system of the sample's region chosen from the reference book. The job works with a program folder
# of its own, whose working year is set to the sample's in the settings dialog, as a user sets it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# Finished documents are not opened in a viewer unless one is named.
export ZEMDESK_OPEN_COMMAND="${ZEMDESK_OPEN_COMMAND:-true}"
DEMO=build/demo
PROJECT=$DEMO/quarter
PLAN=tests/fixtures/register/kpt_v10/rrstudio_doc9359401.xml
PROGRAM=$DEMO/program
rm -rf "$DEMO"
mkdir -p "$DEMO"
cp -r build/examples/quarter "$PROJECT"
cp -r build/program "$PROGRAM"

step() { printf '\n== %s\n' "$1"; }
# gisdesk over the demo's program folder and the sample project with its windows open.
gis() { build/gisdesk --program "$PROGRAM" --project "$PROJECT" --do "Run Application \"$PWD/$PROJECT/Окна.wor\"" "$@"; }

step "The working year set to the sample's (2024) in the settings dialog of $PROGRAM"
# The year is chosen from the dialog's list of 2020 to 2030: its fifth item.
build/gisdesk --program "$PROGRAM" --signature WIPSS:N --answer ok:cbYear=4 SettingsDialog 1 "" ""
build/gisdesk --program "$PROGRAM" GetCfgBase | grep cur_year

step "The coordinate catalogue and the act, written into $PROJECT"
gis --answer ok CatalogDialog
gis --answer ok ActMZDialog

step "The land-survey project with every section, its plan drawn in the window \"Проектный план\""
gis --answer ok:cbCheckAll=1 ProjectDialog

step "The catalogue's PDF copy"
# Made as the system makes its copies: a bare conversion would lose the pictures' sizes.
build/zemdesk_pdf "$PROJECT" "$PROJECT/_Межевой план.xml" >/dev/null
# The boundary plan is written under the catalogue's name: the catalogue keeps a name of its own.
mv "$PROJECT/_Межевой план.xml" "$PROJECT/_Каталог координат.xml"
mv "$PROJECT/_Межевой план.pdf" "$PROJECT/_Каталог координат.pdf"
ls -l "$PROJECT/_Каталог координат.pdf"

step "The boundary plan with every section, its schemes and drawing from the sample's windows, with their PDF copies"
# Its exchange package packs the copies the plan stores: without them the export names the drawings missing.
build/gisdesk --program "$PROGRAM" --signature WIPSS:N --answer ok:cbExportPDF=1 SettingsDialog 1 "" ""
gis --answer ok:cbCheckAll=click PlanDialog

step "The scheme of the new parcels on the plan of territory"
gis --answer ok SchemeKPTDialog

step "The description of the zone's location with its plan, from the window \"Объекты землеустройства\""
gis --answer 'ok:cbRepType=1;cbCheckAll=click' KartaPlanDialog

step "The boundary plan's exchange package (the register's XML with its attachments, zipped) in $DEMO/boundary_plan"
gis --answer 'ok:cbFolder=1;cbSign=0;cbZip=1' \
  --answer "ok:fileNameEdit=$PWD/$DEMO/boundary_plan" MPXmlDialog
ls -l "$DEMO"/boundary_plan/GKUZU_*.zip

step "The register layers rebuilt by regfeed from $PLAN"
"$PROGRAM"/regfeed/regfeed --upload "$PROJECT/Проект.mdb" "$PLAN"

step "The protocol of parcel formation over the rebuilt layers"
gis --answer ok ProtocolDialog

step "A new project in the sample's region, its coordinate system chosen from the list"
build/gisdesk --program "$PROGRAM" --project "$PROJECT" --answer ok ProjectionDialog "$DEMO/new_project/"

step "Results"
printf '%s\n' "$PROJECT/_Каталог координат.xml" "$PROJECT/_Каталог координат.pdf" "$PROJECT/_Акт о сдаче межевых знаков.xml" \
  "$PROJECT/_Проект межевания.xml" "$PROJECT/_Межевой план.xml" "$PROJECT/_Схема расположения на КПТ.xml" \
  "$PROJECT/_Карта (план).xml" "$DEMO"/boundary_plan/GKUZU_*.zip \
  "$PROJECT/_Протокол образования ЗУ.xml" "$PROJECT/ГКН_*.TAB (the register layers)" \
  "$DEMO/new_project/Проект.mdb"
