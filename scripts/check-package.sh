#!/usr/bin/env bash
# Builds the Debian package from the optimised release build and checks it as a distribution
# would: what it holds and depends on, lintian (no error, no warning that is not overridden
# with its reason), the man pages render, the metainfo validates, no build path in the
# programs, the installed programs find their data, a calculation file is known by its type
# and opens in the program, and the first and second start.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
build=build/release
rm -f "$build"/nutrival_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/nutrival_*.deb)
listing=$(dpkg-deb -c "$deb")
missing=0
for f in \
  ./usr/bin/nutrival \
  ./usr/bin/nutrival-cli \
  ./usr/share/nutrival/data/nvnamn.txt \
  ./usr/share/nutrival/data/livsmedelsdatabas-2022-05-24.csv \
  ./usr/share/nutrival/data/README.md \
  ./usr/share/nutrival/data/normer.csv \
  ./usr/share/nutrival/data/normer-nnr2023.csv \
  ./usr/share/nutrival/data/normer-nnr2023-superseded.csv \
  ./usr/share/nutrival/reference/nvbase100.db \
  ./usr/share/nutrival/reference/nvbase2005.db \
  ./usr/share/nutrival/reference/normer.db \
  ./usr/share/nutrival/reference/nvnamn.txt \
  ./usr/share/nutrival/reference/aktiv.txt \
  ./usr/share/nutrival/reference/info.txt \
  ./usr/share/applications/se.nutrival.Nutrival.desktop \
  ./usr/share/icons/hicolor/scalable/apps/se.nutrival.Nutrival.svg \
  ./usr/share/metainfo/se.nutrival.Nutrival.metainfo.xml \
  ./usr/share/mime/packages/se.nutrival.Nutrival.xml \
  ./usr/share/man/man1/nutrival.1.gz \
  ./usr/share/man/man1/nutrival-cli.1.gz \
  ./usr/share/bash-completion/completions/nutrival-cli \
  ./usr/share/doc/nutrival/copyright \
  ./usr/share/doc/nutrival/nutrival-totals.schema.json \
  ./usr/share/doc/nutrival/nutrival-plan.schema.json \
  ./usr/share/doc/nutrival/nutrival-guidelines.schema.json \
  ./usr/share/doc/nutrival/changelog.gz; do
  if ! grep -q " $f\$" <<<"$listing"; then
    echo "package lacks $f" >&2
    missing=1
  fi
done
if grep -q -E -- '-(wal|shm)$' <<<"$listing"; then
  echo "package holds SQLite companion files" >&2
  missing=1
fi
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6core6 libsqlite3-0 qt6-qpa-plugins; do
  if ! grep -q "$d" <<<"$depends"; then
    echo "package does not depend on $d (Depends: $depends)" >&2
    missing=1
  fi
done
if [ "$missing" -ne 0 ]; then exit 1; fi

# lintian as a distribution runs it; every tag it still shows is an error or a warning.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb"; then
  echo "lintian finds errors or warnings in $deb" >&2
  exit 1
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/fs"

# No path of the machine that built the programs: they find everything from where they lie.
# Qt's string literals are UTF-16, which only strings -el shows.
for program in "$root"/fs/usr/bin/*; do
  if { strings -a "$program" && strings -a -el "$program"; } |
    grep -F -e "$PWD" -e "$(cd "$build" && pwd)"; then
    echo "$program holds a path of the build machine" >&2
    exit 1
  fi
done

for page in "$root"/fs/usr/share/man/man1/*.1.gz; do
  problems=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  if [ -n "$problems" ] || ! LC_ALL=C.UTF-8 man -E UTF-8 -l "$page" 2>/dev/null | grep -q NAMN; then
    echo "man page $page does not render cleanly: $problems" >&2
    exit 1
  fi
done
appstreamcli validate --strict --no-net "$root/fs/usr/share/metainfo/se.nutrival.Nutrival.metainfo.xml"

# The installed programs answer without a display, and the CLI finds the installed data.
PATH="$root/fs/usr/bin:$PATH"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb nutrival --version >/dev/null
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb nutrival --help >/dev/null
nutrival-cli init "$root/cli" >/dev/null
if [ ! -f "$root/cli/nvbase100.db" ]; then
  echo "the installed nutrival-cli init built no working directory" >&2
  exit 1
fi

# The MIME types as a desktop sees them once the triggers of shared-mime-info and
# desktop-file-utils have rebuilt their caches: a .dkal and a .recept are known by their
# names, and a calculation opens in NUTRIVAL.
xdg="$root/xdg"
mkdir -p "$xdg/mime/packages" "$xdg/applications"
cp "$root"/fs/usr/share/mime/packages/*.xml "$xdg/mime/packages/"
cp "$root"/fs/usr/share/applications/*.desktop "$xdg/applications/"
XDG_DATA_HOME="$xdg" update-mime-database "$xdg/mime"
update-desktop-database "$xdg/applications"
cp tests/fixtures/recipe/two_foods.recept "$root/soppa.recept"
nutrival-cli --workdir "$root/cli" plan new "$root/vecka.dkal" >/dev/null
for pair in vecka.dkal:application/x-nutrival-calculation soppa.recept:application/x-nutrival-recipe; do
  type=$(XDG_DATA_HOME="$xdg" gio info -a standard::content-type "$root/${pair%%:*}" |
    sed -n 's/^ *standard::content-type: //p')
  if [ "$type" != "${pair#*:}" ]; then
    echo "${pair%%:*} is of type '$type', not ${pair#*:}" >&2
    exit 1
  fi
done
handlers=$(XDG_DATA_HOME="$xdg" gio mime application/x-nutrival-calculation)
if ! grep -q 'se\.nutrival\.Nutrival\.desktop' <<<"$handlers"; then
  echo "no desktop entry opens application/x-nutrival-calculation" >&2
  exit 1
fi

# Start the packaged program as the desktop entry does (its Exec line, from the home
# directory) under Xvfb, twice: the first start makes the per-user directory, the second
# keeps what the user changed there.
mkdir -p "$root/home"
entry_exec=$(sed -n 's/^Exec=//p' "$root/fs/usr/share/applications/se.nutrival.Nutrival.desktop")
# Started from the menu, the file's field code is left out.
exec_line=${entry_exec/ %f/}
start() {
  # Still running when the timeout ends it (124): the program started and kept going.
  local rc=0
  (cd "$root/home" && HOME="$root/home" XDG_DATA_HOME="" \
     timeout 8 xvfb-run -a $exec_line >"$root/out.txt" 2>&1) || rc=$?
  if [ "$rc" -ne 124 ]; then
    echo "the packaged program ended by itself (exit $rc):" >&2
    cat "$root/out.txt" >&2
    exit 1
  fi
}
start
user="$root/home/.local/share/nutrival"
for f in nvbase100.db nvbase2005.db normer.db nvnamn.txt aktiv.txt info.txt nvval.txt nutrival.para; do
  if [ ! -f "$user/$f" ]; then
    echo "the first start did not make $user/$f" >&2
    exit 1
  fi
done
printf '16\r\n19\r\n' >"$user/nvval.txt"
start
if [ "$(cat "$user/nvval.txt")" != "$(printf '16\r\n19\r\n')" ]; then
  echo "the second start overwrote the user's nvval.txt" >&2
  exit 1
fi
# Opened from a file manager: the Exec line with the file for its field code. The loaded
# calculation names its file in the main window's title.
opened=$(cd "$root/home" && HOME="$root/home" XDG_DATA_HOME="" timeout 30 xvfb-run -a sh -c \
  "${entry_exec/ %f/ \"\$1\"} & sleep 8; xwininfo -root -tree; kill \$!" sh "$root/vecka.dkal" \
  2>&1) || true
if ! grep -q -E '"[^"]*vecka\.dkal[^"]*": \(' <<<"$opened"; then
  echo "the packaged program did not open the calculation it was started with:" >&2
  echo "$opened" >&2
  exit 1
fi
echo "package ok: $deb, $(du -k "$deb" | cut -f1) KiB to download," \
  "$(dpkg-deb -f "$deb" Installed-Size) KiB installed"
