#!/usr/bin/env bash
# Makes the Debian package of the build tree in a scratch folder and checks it as the
# distribution checks its own packages: lintian finds neither an error nor a warning.
# Arguments: the cpack program and the build folder. Skips itself when lintian is missing.
set -euo pipefail
cpack=$1
build=$2

if ! command -v lintian >/dev/null; then
  echo "lintian is not installed (scripts/install-deps installs it)"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >/dev/null
lintian --fail-on error,warning "$scratch"/*.deb
echo "the package is clean"
