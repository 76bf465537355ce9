#!/usr/bin/env python3
"""Finds include loops in the engine (src/platform).

    tools/dev/check_platform_layers.py [--root DIR]

1. Folders: a file under src/platform/A/ that includes "platform/B/..." makes
   A depend on B. The folders must form layers: a loop (A -> B -> ... -> A)
   is reported with the includes that make each step of it.
2. Headers: no header includes itself through other headers (inside a folder
   too), which #pragma once hides until a type is found missing.

Forwarding headers (a header whose only include is of another folder, left at
an old path while callers move) are not counted.

Exit status 0 when there is no loop, 1 with one line per loop otherwise."""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"platform/([a-z_0-9]+)/([^"]+)"', re.M)
ANY_INCLUDE = re.compile(r'^\s*#\s*include\s+[<"]', re.M)


def read_sources(platform):
    """{relative path "core/engine.h": [(folder, file), ...]} for every .h/.cpp."""
    out = {}
    for dirpath, _, files in os.walk(platform):
        for f in sorted(files):
            if not f.endswith((".h", ".hpp", ".cpp")):
                continue
            path = os.path.join(dirpath, f)
            rel = os.path.relpath(path, platform).replace(os.sep, "/")
            text = open(path, encoding="utf-8", errors="replace").read()
            out[rel] = (INCLUDE.findall(text), len(ANY_INCLUDE.findall(text)))
    return out


def is_forwarding(rel, includes, count):
    return rel.endswith(".h") and count == 1 and len(includes) == 1 and includes[0][0] != rel.split("/")[0]


def find_cycles(graph):
    """Every elementary loop, each once, as a list of nodes starting at its smallest."""
    cycles = set()

    def walk(start, node, path, on_path):
        for nxt in sorted(graph.get(node, ())):
            if nxt == start:
                cycles.add(tuple(path))
            elif nxt > start and nxt not in on_path:
                on_path.add(nxt)
                walk(start, nxt, path + [nxt], on_path)
                on_path.discard(nxt)

    for start in sorted(graph):
        walk(start, start, [start], {start})
    return sorted(cycles, key=lambda c: (len(c), c))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                    help="the checkout (default: the one holding this script)")
    args = ap.parse_args()
    platform = os.path.join(args.root, "src", "platform")
    if not os.path.isdir(platform):
        print(f"check_platform_layers: no folder {platform}", file=sys.stderr)
        return 2
    sources = read_sources(platform)

    folders = {}  # folder -> {folder it includes: [example "file -> include"]}
    headers = {}  # header -> headers it includes
    for rel, (includes, count) in sources.items():
        if is_forwarding(rel, includes, count):
            continue
        owner = rel.split("/")[0]
        for folder, name in includes:
            target = f"{folder}/{name}"
            if folder != owner:
                folders.setdefault(owner, {}).setdefault(folder, []).append(f"{rel} includes {target}")
            if rel.endswith((".h", ".hpp")) and target != rel:
                headers.setdefault(rel, set()).add(target)

    problems = []
    for cycle in find_cycles({a: set(b) for a, b in folders.items()}):
        steps = []
        for i, a in enumerate(cycle):
            b = cycle[(i + 1) % len(cycle)]
            steps.append(folders[a][b][0])
        problems.append("folder loop " + " -> ".join(cycle + (cycle[0],)) + ": " + "; ".join(steps))
    for cycle in find_cycles(headers):
        problems.append("header loop " + " -> ".join(cycle + (cycle[0],)))

    for p in problems:
        print(p)
    if problems:
        return 1
    print(f"check_platform_layers: {len(sources)} files, {len(folders)} folders with outside includes, no loop")
    return 0


if __name__ == "__main__":
    sys.exit(main())
