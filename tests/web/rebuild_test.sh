#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quintaro developers
# SPDX-License-Identifier: MIT
# A second build of the web site with nothing changed changes no file of either site, so that
# `make serve-web` serves what was built and the browsers' "not modified" holds.
set -euo pipefail
build=$1
mark=$(mktemp)
trap 'rm -f "$mark"' EXIT
touch "$mark"
sleep 1  # what the build writes from now on is newer than the mark, however coarse the clock
"$(dirname "$0")/../../scripts/build-web" "$build" >/dev/null
changed=$(find "$build/web" "$build/web-test" -type f -newer "$mark")
if [ -n "$changed" ]; then
  echo "rebuilt with nothing changed:" "$changed" >&2
  exit 1
fi
