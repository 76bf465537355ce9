#!/usr/bin/env python3
"""Runs one console scenario with the program and checks what it printed.

    run_scenario.py LONGSHOT SCENARIO.txt

The program runs the file headless (`--exec`), so every `expect` in it must
hold. Comment lines of the scenario add checks on the printed lines, in order:

    #want REGEX       a later line matches REGEX
    #unwanted REGEX   no line between the previous and the next #want matches REGEX
"""

import os
import re
import subprocess
import sys
import tempfile


def main(binary, scenario):
    checks = []
    with open(scenario, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"#(want|unwanted)\s+(.*\S)", line.strip())
            if m:
                checks.append((m.group(1), re.compile(m.group(2))))
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([binary, "--headless", "--seed", "7", "--data-dir", data, "--exec", scenario],
                             capture_output=True, text=True, timeout=300)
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
