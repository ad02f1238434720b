#!/usr/bin/env bash
# A second build of the web site with nothing changed changes no file of either site, so that
# `make serve-web` serves what was built and the browsers' "not modified" holds.
set -euo pipefail
build=$1
mark=$(mktemp)
trap 'rm -f "$mark"' EXIT
touch -d '1 second ago' "$mark"
"$(dirname "$0")/../../scripts/build-web" "$build" >/dev/null
changed=$(find "$build/web" "$build/web-test" -type f -newer "$mark")
if [ -n "$changed" ]; then
  echo "rebuilt with nothing changed:" $changed >&2
  exit 1
fi
