#!/usr/bin/env python3
"""Holds the game's modules to the dependency table in README.md.

    tools/dev/check_modules.py [--longshot PATH] [--module NAME] [--root DIR]

1. Includes: a file under src/game/M/ may include "game/N/..." only when the
   table lets M use N (a module's own *_messages.h headers are open to all).
2. By name: outside the registration code (*_module.cpp, or a class's own
   `r.component<T>("name")` beside its class) and the console
   commands (*_console.cpp), no string literal in src/game names a registered
   component type, and nothing asks the registry for a type or a static field
   by a literal. The registered types come from `longshot --list-types`; with
   no program given or found, this part is skipped with a note.

--root checks another tree laid out as this one (README.md, src/game/); the
tests use it on small fixture trees.

Exit status 0 when the code holds, 1 with one line per breach otherwise, and 2
on bad input (a table that cannot be read)."""

import argparse
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

INCLUDE = re.compile(r'#include\s+"game/([a-z_]+)/([^"]+)"')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
REGISTRY_BY_NAME = re.compile(r'(Registry::instance\(\)\s*\.\s*(find|static_field)|\bstatic_field)\(\s*"')
# The language tables' key names are words ("Share"), some of them spelt as a component type.
EXEMPT_FILES = re.compile(r"(_(module|console)\.cpp|/localisation/word_is\.h)$")
# Tags are scene data too, and several share a component's name ("enemy_spawner").
# A class may register itself beside its class: `r.component<T>("name")`.
REGISTRATION = re.compile(r'\.component<[^>]+>\(\s*"')
TAG_CALL = re.compile(r'\b\w*tag\w*\(\s*"((?:[^"\\\n]|\\.)*)"')


class BadInput(Exception):
    pass


def read_table(root):
    path = os.path.join(root, "README.md")
    try:
        text = open(path, encoding="utf-8").read()
    except OSError as e:
        raise BadInput(f"cannot read {path}: {e.strerror}")
    m = re.search(r"<!-- module table:.*?-->(.*?)<!-- end of module table -->", text, re.S)
    if not m:
        raise BadInput("README.md has no module table between its markers")
    table = {}
    for line in m.group(1).splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 2 or cells[0] in ("module", "---", ""):
            continue
        table[cells[0]] = {d.strip() for d in cells[1].split(",") if d.strip()}
    if not table:
        raise BadInput("the module table in README.md is empty")
    return table


def sources(root, module=None):
    game = os.path.join(root, "src", "game")
    for dirpath, _, files in os.walk(game):
        rel = os.path.relpath(dirpath, game)
        owner = rel.split(os.sep)[0]
        if module and owner != module:
            continue
        for f in sorted(files):
            if f.endswith((".h", ".cpp")):
                yield owner, os.path.join(dirpath, f)


def registered_types(binary):
    if not binary:
        guess = os.path.join(ROOT, "build", "src", "app", "longshot")
        binary = os.environ.get("LONGSHOT") or (guess if os.path.exists(guess) else None)
    if not binary:
        print("check_modules: no longshot program: the by-name check is skipped", file=sys.stderr)
        return None
    out = subprocess.run([binary, "--list-types"], capture_output=True, text=True, timeout=60)
    if out.returncode != 0:
        raise BadInput(f"{binary} --list-types failed: {out.stderr.strip()}")
    return {t["name"] for t in json.loads(out.stdout)["types"]}


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("--longshot")
    ap.add_argument("--module")
    ap.add_argument("--root", default=ROOT)
    args = ap.parse_args(argv)
    try:
        table = read_table(args.root)
    except BadInput as e:
        print(f"check_modules: {e}", file=sys.stderr)
        return 2
    try:
        types = registered_types(args.longshot)
    except BadInput as e:
        print(f"check_modules: {e}", file=sys.stderr)
        return 2
    breaches = []
    for owner, path in sources(args.root, args.module):
        rel = os.path.relpath(path, args.root)
        if owner not in table:
            breaches.append(f"{rel}: module '{owner}' is not in the README's module table")
            continue
        text = strip_comments(open(path, encoding="utf-8").read())
        for n, line in enumerate(text.splitlines(), 1):
            for m in INCLUDE.finditer(line):
                used, header = m.group(1), m.group(2)
                if used == owner or header.endswith("_messages.h"):
                    continue
                if used not in table[owner]:
                    breaches.append(f"{rel}:{n}: includes game/{used}/{header}, but {owner} may not use {used}")
            if EXEMPT_FILES.search(path) or line.lstrip().startswith("#include") or REGISTRATION.search(line):
                continue
            if REGISTRY_BY_NAME.search(line):
                breaches.append(f"{rel}:{n}: asks the registry by name: {line.strip()}")
            elif types:
                tags = set(TAG_CALL.findall(line))
                for lit in LITERAL.findall(line):
                    if lit in types and lit not in tags:
                        breaches.append(f"{rel}:{n}: names the component type \"{lit}\": {line.strip()}")
    for b in breaches:
        print(b)
    print(f"check_modules: {len(breaches)} breach(es)", file=sys.stderr)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
