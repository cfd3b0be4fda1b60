#!/usr/bin/env bash
# The sanitized build's reports: "clear" empties their folder before the tests, "check" fails
# and shows them when any test or program run under the tests wrote one.
set -euo pipefail
mode=$1 folder=$2
case $mode in
clear)
  rm -rf "$folder"
  mkdir -p "$folder"
  ;;
check)
  shopt -s nullglob
  reports=("$folder"/*)
  ((${#reports[@]} == 0)) && exit 0
  for report in "${reports[@]}"; do
    echo "== $report"
    cat "$report"
  done
  exit 1
  ;;
esac
