#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quintaro developers
# SPDX-License-Identifier: MIT
# versions_agree.sh PROGRAM MANUAL METAINFO CHANGELOG: the version and date of the changelog's
# newest entry, as dpkg reads them, are the ones the program prints for --version, the manual
# page's header shows and the AppStream metadata's newest release gives: the upstream version,
# without the Debian revision (1.0.0 of 1.0.0-1).
set -euo pipefail
program=$1 manual=$2 metainfo=$3 changelog=$4
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
version=${version%-*}
date=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
status=0
check() { # what got wanted
  if [[ $2 == "$3" ]]; then echo "ok    $1: $2"; else echo "FAIL  $1: '$2', the changelog's is '$3'"; status=1; fi
}
check "--version" "$("$program" --version | sed -n 1p)" "quintaro $version"
header=$(grep -m1 '^\.TH ' "$manual")
check "manual page" "$header" ".TH QUINTARO 6 \"$date\" \"Quintaro $version\" \"Games\""
release=$(grep -m1 -o '<release [^>]*>' "$metainfo")
check "metainfo release" "$release" "<release version=\"$version\" date=\"$date\"/>"
exit $status
