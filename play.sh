#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; try --help.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_missing_packages
build default build programs
exec build/bin/aerovant "$@"
