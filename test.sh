#!/usr/bin/env bash
# usage: ./test.sh [--sanitize] [ctest options]
# Installs what is missing, builds everything and runs the tests. --sanitize does so under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

preset=default folder=build
case ${1:-} in
    --sanitize) preset=sanitize folder=build/sanitize && shift ;;
    --help) sed -n '2,3s/^# //p' "$0" && exit ;;
esac

install_missing_packages
build $preset $folder
ctest --preset $preset --parallel "$(nproc)" "$@"
