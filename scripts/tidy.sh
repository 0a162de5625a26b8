#!/usr/bin/env bash
# usage: scripts/tidy.sh [PATH...]
# Runs clang-tidy with the checks of .clang-tidy over the sources of the default build, or those whose paths begin
# with one of the PATHs given.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build/compile_commands.json ]] || { echo "Build first: ./test.sh or ./play.sh" >&2; exit 1; }

# clang reads neither GCC's precompiled headers nor its own warning options, and needs no compiler launcher.
mkdir -p build/tidy
python3 - <<'PYTHON'
import json, re
import shutil
commands = json.load(open("build/compile_commands.json"))
def plain_header(match):
    # A copy has no precompiled neighbour for clang to trip over.
    copy = "build/tidy/" + match.group(1).replace("/", "_")
    shutil.copyfile(match.group(1), copy)
    return "-include " + copy
for command in commands:
    text = re.sub(r"-include (\S+cmake_pch\.hxx)", plain_header, command["command"])
    text = re.sub(r"-Winvalid-pch|-Wno-maybe-uninitialized|-Wno-restrict", "", text)
    command["command"] = re.sub(r"^.*?\S*ccache ", "", text)
json.dump([c for c in commands if "/generated/" not in c["file"]], open("build/tidy/compile_commands.json", "w"))
PYTHON

paths=("$@")
((${#paths[@]})) || paths=(app/ backend/ bench/ combat/ content/ engine/ matchnet/ menus/ metagame/ netlib/ platform/ programs/
    services/ tests/)
pattern=$(printf '|%s' "${paths[@]}")
status=0
run-clang-tidy -quiet -p build/tidy -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "$PWD/(${pattern:1})" \
    >build/tidy/report.txt 2>&1 || status=$?
# It always colours its output; what is left is what clang-tidy found.
sed 's/\x1b\[[0-9;]*m//g' build/tidy/report.txt |
    grep -v '^[0-9]* warnings\? generated\.$\|^Suppressed [0-9]* warnings\|^Use -header-filter\|^clang-tidy-14 ' || true
exit $status
