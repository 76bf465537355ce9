#!/usr/bin/env python3
"""Runs one console scenario with the program and checks what it printed.

    run_scenario.py LONGSHOT SCENARIO.txt

The program runs the file headless (`--exec`), so every `expect` in it must
hold. Comment lines of the scenario add checks on the printed lines, in order:

    #want REGEX       a later line matches REGEX
    #unwanted REGEX   no line between the previous and the next #want matches REGEX

A comment in the file's opening comment block gives the program more options
(for a phone platform, say); only options that change what the game is are let
through, so a scenario cannot redirect its data, assets or output:

    # options: --platform android --debug
"""

import os
import re
import shlex
import subprocess
import sys
import tempfile

# Options a scenario may ask for, with whether each takes a value and the values allowed.
ALLOWED_OPTIONS = {"--platform": {"desktop", "android", "ios"}, "--debug": None}


def header_options(lines):
    """The options named in the file's opening comment block, checked against
    ALLOWED_OPTIONS; raises ValueError for anything else."""
    words = []
    for line in lines:
        text = line.strip()
        if not text.startswith("#"):
            break
        m = re.match(r"#\s*options:\s*(.*)$", text)
        if m:
            words += shlex.split(m.group(1))
    options, i = [], 0
    while i < len(words):
        name = words[i]
        if name not in ALLOWED_OPTIONS:
            raise ValueError(f"option {name!r} may not be given by a scenario")
        values = ALLOWED_OPTIONS[name]
        if values is None:
            options.append(name)
            i += 1
            continue
        if i + 1 >= len(words) or words[i + 1] not in values:
            raise ValueError(f"option {name} wants one of {', '.join(sorted(values))}")
        options += [name, words[i + 1]]
        i += 2
    return options


def main(binary, scenario):
    checks = []
    with open(scenario, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for line in lines:
        m = re.match(r"#(want|unwanted)\s+(.*\S)", line.strip())
        if m:
            checks.append((m.group(1), re.compile(m.group(2))))
    try:
        options = header_options(lines)
    except ValueError as e:
        print(f"FAIL {os.path.basename(scenario)}: {e}")
        return 1
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([binary, "--headless", "--seed", "7", "--data-dir", data] + options +
                             ["--exec", scenario], capture_output=True, text=True, timeout=300)
    out = run.stdout.splitlines()
    failures = []
    if run.returncode != 0:
        failures.append(f"status {run.returncode}")
    at, unwanted = 0, []
    for kind, rx in checks:
        if kind == "unwanted":
            unwanted.append(rx)
            continue
        found = next((i for i in range(at, len(out)) if rx.search(out[i])), None)
        if found is None:
            failures.append(f"no line matching /{rx.pattern}/ after line {at}")
            break
        for i in range(at, found):
            for bad in unwanted:
                if bad.search(out[i]):
                    failures.append(f"line {i + 1} matches /{bad.pattern}/ too early: {out[i]}")
        at, unwanted = found + 1, []
    if failures:
        print("\n".join(out))
        print(run.stderr, file=sys.stderr)
        print(f"FAIL {os.path.basename(scenario)}: " + "; ".join(failures))
        return 1
    print(f"ok   {os.path.basename(scenario)}")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print("usage: run_scenario.py LONGSHOT SCENARIO.txt", file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
