#!/usr/bin/env bash
# Installs the build tree into a scratch prefix and checks the result the way a distribution
# would: every file where the desktop looks for it, the .desktop files, the metainfo and the
# MIME package valid, and the catalogue where the installed generator looks for it.
# Arguments: the build folder, the MIME type, the generator's desktop id and a character file.
set -euo pipefail
build=$1
mime_type=$2
desktop_id=$3
character=$4

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
expect() {
  if [ ! -f "$prefix/$1" ]; then
    echo "missing: $1"
    failed=1
  fi
}

expect bin/ostrogar
expect bin/otvedytor
expect bin/otvsheet
# The generator looks for its catalogue in ../share/ostrogar/ beside its bin/ folder.
expect share/ostrogar/manewry.dat
# And the sheet's fonts in ../share/ostrogar/fonts/, their licence beside them.
for font in LiberationMono-Regular LiberationMono-Bold LiberationSans-Regular LiberationSans-Bold; do
  expect "share/ostrogar/fonts/$font.ttf"
done
expect share/ostrogar/fonts/LICENSE-Liberation.txt
expect "share/applications/$desktop_id.desktop"
expect "share/metainfo/$desktop_id.metainfo.xml"
expect "share/mime/packages/$desktop_id.xml"
expect share/doc/ostrogar/copyright
expect share/doc/ostrogar/changelog.gz
for program in ostrogar otvedytor otvsheet; do
  expect "share/man/man6/$program.6.gz"
done
for program in ostrogar otvedytor; do
  expect "share/icons/hicolor/scalable/apps/$program.svg"
  for size in 16 24 32 48 64 128 256; do
    expect "share/icons/hicolor/${size}x${size}/apps/$program.png"
  done
done
[ "$failed" -eq 0 ] || exit 1

for desktop in "$prefix"/share/applications/*.desktop; do
  desktop-file-validate "$desktop"
done
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$desktop_id.metainfo.xml"

# The MIME package compiles and gives character files their type.
XDG_DATA_DIRS="$prefix/share" update-mime-database "$prefix/share/mime"
grep -qx "$mime_type:\*\.otv" "$prefix/share/mime/globs" || {
  echo "*.otv is not known as $mime_type"
  exit 1
}
# The installed sheet renderer finds the catalogue as the generator does: it says nothing of a
# missing one.
messages=$("$prefix/bin/otvsheet" "$character" 2>&1 >/dev/null) || true
if [ -n "$messages" ]; then
  echo "the installed otvsheet says: $messages"
  exit 1
fi
# Each manual page names every option its program's help lists.
for program in ostrogar otvedytor otvsheet; do
  page=$(gzip -dc "$prefix/share/man/man6/$program.6.gz" | sed 's/\\-/-/g')
  for option in $("$prefix/bin/$program" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    if ! grep -qF -- "$option" <<<"$page"; then
      echo "the manual page of $program does not name $option"
      failed=1
    fi
  done
done
[ "$failed" -eq 0 ] || exit 1
echo "installed tree is valid"
