#!/usr/bin/env bash
# Builds the Debian package from the default build and checks that it holds what an
# installed NUTRIVAL needs: both programs, the reference data and its working directory,
# the desktop entry, icon and metainfo, and runtime dependencies on Qt.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/default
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
  ./usr/share/nutrival/reference/nvbase100.db \
  ./usr/share/nutrival/reference/nvbase2005.db \
  ./usr/share/nutrival/reference/normer.db \
  ./usr/share/nutrival/reference/nvnamn.txt \
  ./usr/share/nutrival/reference/aktiv.txt \
  ./usr/share/nutrival/reference/info.txt \
  ./usr/share/nutrival/translations/nutrival_qt_sv.qm \
  ./usr/share/applications/se.nutrival.Nutrival.desktop \
  ./usr/share/icons/hicolor/scalable/apps/se.nutrival.Nutrival.svg \
  ./usr/share/metainfo/se.nutrival.Nutrival.metainfo.xml; do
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
for d in libqt6widgets6 libqt6core6 libsqlite3-0 libqt6sql6-sqlite qt6-qpa-plugins; do
  if ! grep -q "$d" <<<"$depends"; then
    echo "package does not depend on $d (Depends: $depends)" >&2
    missing=1
  fi
done
if [ "$missing" -ne 0 ]; then exit 1; fi

# Start the packaged program as the desktop entry does (its Exec line, from the home
# directory) under Xvfb, twice: the first start makes the per-user directory, the second
# keeps what the user changed there.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/fs"
mkdir -p "$root/home"
exec_line=$(sed -n 's/^Exec=//p' "$root/fs/usr/share/applications/se.nutrival.Nutrival.desktop")
start() {
  # Still running when the timeout ends it (124): the program started and kept going.
  local rc=0
  (cd "$root/home" && HOME="$root/home" XDG_DATA_HOME="" PATH="$root/fs/usr/bin:$PATH" \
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
echo "package ok: $deb"
