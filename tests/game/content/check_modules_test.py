#!/usr/bin/env python3
"""The module checker on small fixture trees: it finds each kind of breach and
reports it with file:line, passes what the table allows, and stops with a clear
error and status 2 on a table it cannot read.

    check_modules_test.py CHECK_MODULES_PY LONGSHOT"""

import os
import shutil
import subprocess
import sys
import tempfile

TABLE = """# Fixture

<!-- module table: the script reads the lines between these markers -->
| module | may include |
| --- | --- |
| core | |
| level | core |
<!-- end of module table -->
"""

SOURCES = {
    # An include the table forbids, and one of a messages header, open to all.
    "src/game/core/state.cpp": '#include "game/core/keys.h"\n'
                               '#include "game/level/level_messages.h"\n'
                               '#include "game/level/enemy_spawner.h"\n',
    # A component type by name, the registry asked by name; a tag, a comment
    # and a log text that happen to share a type's name are fine.
    "src/game/level/flow.cpp": '// get_component("MeshRenderer") in a comment\n'
                               'void f(engine::GameObject* o) {\n'
                               '    o->get_component("MeshRenderer");\n'
                               '    engine().find_with_tag("enemy_spawner");\n'
                               '    auto* t = engine::Registry::instance().find("whatever");\n'
                               '}\n',
    # Registration code may name its types.
    "src/game/level/level_module.cpp": 'r.component<enemy_spawner>("enemy_spawner");\n',
    # A module the table does not know.
    "src/game/extra/x.h": "#pragma once\n",
}

WANT = [
    "src/game/core/state.cpp:3: includes game/level/enemy_spawner.h, but core may not use level",
    'src/game/level/flow.cpp:3: names the component type "MeshRenderer": o->get_component("MeshRenderer");',
    'src/game/level/flow.cpp:5: asks the registry by name: auto* t = engine::Registry::instance().find("whatever");',
    "src/game/extra/x.h: module 'extra' is not in the README's module table",
]

failures = []
roots = []


def tree(readme, sources):
    root = tempfile.mkdtemp(prefix="check_modules_")
    roots.append(root)
    if readme is not None:
        with open(os.path.join(root, "README.md"), "w") as f:
            f.write(readme)
    for rel, text in sources.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    return root


def run(script, longshot, root, *extra):
    return subprocess.run([sys.executable, script, "--root", root, "--longshot", longshot, *extra],
                          capture_output=True, text=True, timeout=120)


def expect(cond, what):
    if not cond:
        failures.append(what)


def main(script, longshot):
    out = run(script, longshot, tree(TABLE, SOURCES))
    lines = out.stdout.splitlines()
    expect(out.returncode == 1, f"breaches: status {out.returncode}, want 1")
    expect(sorted(lines) == sorted(WANT), "breaches: got\n  " + "\n  ".join(lines) + "\nwant\n  " + "\n  ".join(WANT))
    expect("4 breach(es)" in out.stderr, f"breaches: count line missing: {out.stderr.strip()}")

    out = run(script, longshot, tree(TABLE, SOURCES), "--module", "level")
    expect(all(l.startswith("src/game/level/") for l in out.stdout.splitlines()) and out.stdout.count("\n") == 2,
           f"--module level: got {out.stdout!r}")

    clean = {k: v for k, v in SOURCES.items() if k == "src/game/level/level_module.cpp"}
    out = run(script, longshot, tree(TABLE, clean))
    expect(out.returncode == 0 and out.stdout == "" and "0 breach(es)" in out.stderr,
           f"clean tree: status {out.returncode}, stdout {out.stdout!r}, stderr {out.stderr!r}")

    for name, readme, message in [
        ("no markers", "# Fixture\n| core | |\n", "README.md has no module table between its markers"),
        ("empty table", "<!-- module table: -->\n| module | may include |\n<!-- end of module table -->\n",
         "the module table in README.md is empty"),
        ("no README", None, "cannot read"),
    ]:
        out = run(script, longshot, tree(readme, SOURCES))
        expect(out.returncode == 2, f"{name}: status {out.returncode}, want 2")
        expect(message in out.stderr and out.stderr.startswith("check_modules: "),
               f"{name}: stderr {out.stderr!r}, want {message!r}")
        expect(out.stdout == "", f"{name}: no breach lines on bad input, got {out.stdout!r}")

    for r in roots:
        shutil.rmtree(r, ignore_errors=True)
    for f in failures:
        print("FAIL:", f)
    print(f"check_modules_test: {len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
