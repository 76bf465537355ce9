#!/usr/bin/env python3
"""Checks the scenario runner's option header: what a scenario may ask for is
passed on, anything else fails the scenario before the program runs.

    run_scenario_test.py
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_scenario import header_options, main  # noqa: E402

CASES = [
    # (file lines, options passed, or None for a refusal)
    (["# a phone", "# options: --platform android", "load startup"], ["--platform", "android"]),
    (["# options: --platform ios --debug"], ["--platform", "ios", "--debug"]),
    (["# no options here", "load startup"], []),
    # only the opening comment block counts
    (["load startup", "# options: --platform android"], []),
    (["# options: --data-dir /tmp/elsewhere"], None),
    (["# options: --platform windows"], None),
    (["# options: --platform"], None),
    (["# options: --exec other.txt"], None),
]


def run():
    bad = []
    for lines, want in CASES:
        try:
            got = header_options(lines)
        except ValueError:
            got = None
        if got != want:
            bad.append(f"{lines}: got {got}, want {want}")
    # A refused header fails the scenario without starting the program.
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "s.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write("# options: --assets /tmp\nscene\n")
        if main(os.path.join(d, "no-such-program"), path) != 1:
            bad.append("a refused header did not fail the scenario")
    for b in bad:
        print("WRONG " + b)
    print(f"{len(CASES) + 1 - len(bad)} passed, {len(bad)} failed")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(run())
