#!/usr/bin/env bash
# Pictures of NUTRIVAL's windows on a sample week, without a display: the main window
# (a meal's bars, some past 200 % and marked, a food found by typing in the search field,
# a day's bars, the period's bars, the energy pies), the salt window, the numbers window,
# the main window made larger, the shopping list and the portion proposal, and the norms,
# activity, activity catalogue, nutrient selection, settings, advice, advice editor, top list
# and food table windows, as PNG files.
#
#   scripts/screenshots.sh [--offscreen] [--dark] [OUTDIR]   (OUTDIR defaults to screenshots/)
#
# --dark takes the pictures under a dark palette, as a dark desktop sets it.
#
# The working directory is built with nutrival-cli init from the bundled data; the week is
# entered through the main window as a user enters it. It runs under xvfb-run when that is
# installed, otherwise (or with --offscreen) on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."

platform=xvfb
dark=()
while [ "${1:-}" = "--offscreen" ] || [ "${1:-}" = "--dark" ]; do
  if [ "$1" = "--offscreen" ]; then platform=offscreen; else dark=(--dark); fi
  shift
done
out="${1:-screenshots}"
if ! command -v xvfb-run >/dev/null; then platform=offscreen; fi

cmake --preset default >/dev/null
cmake --build --preset default --target nutrival-cli nutrival-screenshots >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
build/default/src/cli/nutrival-cli init "$work/work" >/dev/null

tool=build/default/src/gui/tools/nutrival-screenshots
# Swedish number formats, as a Swedish desktop has them.
export LANG=sv_SE.UTF-8 LANGUAGE=sv
mkdir -p "$out"
if [ "$platform" = xvfb ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$tool" "${dark[@]}" "$work/work" "$out"
else
  QT_QPA_PLATFORM=offscreen "$tool" "${dark[@]}" "$work/work" "$out"
fi

# The report: a page of the printed report (PDF rendered by pdftoppm), the report window and
# its preview.
cmake --build --preset default --target tst_ReportExport tst_ReportWindow >/dev/null
NUTRIVAL_SCREENSHOT_DIR="$out" QT_QPA_PLATFORM=offscreen build/default/tests/gui/tst_ReportExport pdfBarsAsDrawn >/dev/null
NUTRIVAL_SCREENSHOT_DIR="$out" QT_QPA_PLATFORM=offscreen build/default/tests/gui/tst_ReportWindow skrivToScreenComposesByScope >/dev/null
ls "$out"/*.png
