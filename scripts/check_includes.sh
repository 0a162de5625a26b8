#!/usr/bin/env bash
# usage: scripts/check_includes.sh FOLDER...
# Compiles every source that takes the precompiled header in the builds in the FOLDERs once more without it, for its
# syntax only, so that a source that uses a name whose header only the precompiled header gives it fails here.
# A source that several builds compile is checked in the first of them, and in a later one only where its own text or
# a project header that it reads there tests a sanitiser, since nothing else in the project compiles differently from
# one preset to another. Run it after the builds, which make the schemas' headers and record what each source read.
set -euo pipefail
cd "$(dirname "$0")/.."
(($#)) || { sed -n '2p' "$0" | sed 's/^# //' >&2; exit 2; }
for folder in "$@"; do
    [[ -f $folder/compile_commands.json ]] || { echo "Build $folder first" >&2; exit 1; }
done

python3 - "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "$@" <<'PYTHON'
import json, os, re, shlex, subprocess, sys
from concurrent.futures import ThreadPoolExecutor

jobs, folders = int(sys.argv[1]), sys.argv[2:]
root = os.getcwd()
tests_a_sanitizer = re.compile(r"^\s*#\s*(if|elif).*(__SANITIZE_|__has_feature)", re.M)
found = {}

def tests_sanitizer(path):
    if path not in found:
        with open(path, errors="replace") as text:
            found[path] = bool(tests_a_sanitizer.search(text.read()))
    return found[path]

def project_inputs(folder):
    """For each object of the build, the files of the project that compiling it read."""
    folder = os.path.abspath(folder)
    listing = subprocess.run(["ninja", "-C", folder, "-t", "deps"], capture_output=True, text=True, check=True).stdout
    inputs, current = {}, None
    for line in listing.splitlines():
        if line and not line[0].isspace():
            current = inputs.setdefault(os.path.normpath(os.path.join(folder, line.split(":")[0])), [])
        elif line.strip() and current is not None:
            path = os.path.normpath(os.path.join(folder, line.strip()))
            if path.startswith(root + "/") and "/build/" not in path[len(root):]:
                current.append(path)
    return inputs

checks, seen = [], set()
for index, folder in enumerate(folders):
    inputs = project_inputs(folder) if index else {}
    for entry in json.load(open(os.path.join(folder, "compile_commands.json"))):
        arguments = shlex.split(entry["command"])
        if not any(argument.endswith("cmake_pch.hxx") for argument in arguments):
            continue  # the build itself compiled it as it is
        source = entry["file"]
        if source.endswith(("/common_headers.cpp", "/cmake_pch.hxx.cxx")):
            continue  # the precompiled header itself, and the empty source that carries it
        output = os.path.normpath(os.path.join(entry["directory"], arguments[arguments.index("-o") + 1]))
        # The schemas' sources are made in each build, each the same.
        name = os.path.relpath(source, os.path.abspath(folder)) if "/generated/" in source else source
        if name in seen and not any(map(tests_sanitizer, inputs.get(output, [source]))):
            continue
        seen.add(name)
        command, skip = [], False
        for argument, following in zip(arguments, arguments[1:] + [""]):
            if skip:
                skip = False
            elif argument == "-o" or argument == "-include" and following.endswith("cmake_pch.hxx"):
                skip = True  # the object, which is not written, and the precompiled header
            elif argument == "-c":
                command.append("-fsyntax-only")
            elif argument != "-Winvalid-pch":
                command.append(argument)
        checks.append((folder, source, command, entry["directory"]))

def check(job):
    folder, source, command, directory = job
    result = subprocess.run(command, cwd=directory, capture_output=True, text=True)
    return folder, source, result.returncode, result.stderr

failed = 0
with ThreadPoolExecutor(jobs) as pool:
    for folder, source, status, errors in pool.map(check, checks):
        if status:
            failed += 1
            print(f"{os.path.relpath(source)} does not compile without the precompiled header in {folder}:\n{errors}")
if failed:
    sys.exit(f"{failed} of {len(checks)} sources do not compile without the precompiled header.")
counts = ", ".join(f"{sum(job[0] == folder for job in checks)} in {folder}" for folder in folders)
print(f"All {len(checks)} sources compile without the precompiled header ({counts}).")
PYTHON
