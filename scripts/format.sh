#!/usr/bin/env bash
# Lays out every source file with clang-format. With --check it only reports the files that differ.
set -euo pipefail
cd "$(dirname "$0")/.."

sources() { find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0; }

if [[ ${1:-} == --check ]]; then
    # Compares the layout itself: --dry-run also reports the namespace comments that it would leave as they are.
    sources | xargs -0 -n 1 -P "$(nproc)" sh -c 'clang-format "$1" | cmp -s - "$1" || echo "$1 is not laid out"' _ |
        { ! grep .; }
else
    sources | xargs -0 -n 40 -P "$(nproc)" clang-format -i
fi
