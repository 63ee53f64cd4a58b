#!/usr/bin/env python3
"""Writes every sprite of content/sprites/enemies/air/.

    python3 tools/art/make_air.py            # write the files
    python3 tools/art/make_air.py --check    # exit 1 when a committed file differs or is stray
"""

import os
import sys

sys.dont_write_bytecode = True  # the check runs in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import air_advanced  # noqa: E402
import air_planes  # noqa: E402
import air_shots  # noqa: E402
import air_units  # noqa: E402
from svgkit import write  # noqa: E402

MODULES = [air_planes, air_advanced, air_units, air_shots]
FOLDER = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites", "enemies", "air"))


def sprites():
    out = {}
    for module in MODULES:
        for name, text in module.sprites():
            if name in out:
                raise SystemExit(f"make_air: two sprites named {name}")
            out[name] = text
    return out


def check(made):
    bad = []
    for name, text in made.items():
        path = os.path.join(FOLDER, name + ".svg")
        try:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    bad.append(f"{path} differs from its generator")
        except OSError:
            bad.append(f"{path} is missing")
    stray = sorted(set(os.listdir(FOLDER)) - {n + ".svg" for n in made}) if os.path.isdir(FOLDER) else []
    bad.extend(f"{os.path.join(FOLDER, f)} is not written by the generator" for f in stray)
    for line in bad:
        print("make_air:", line)
    if bad:
        print("make_air: run python3 tools/art/make_air.py and commit its output")
        return 1
    print(f"make_air: {len(made)} sprites up to date")
    return 0


def main():
    made = sprites()
    if "--check" in sys.argv[1:]:
        return check(made)
    os.makedirs(FOLDER, exist_ok=True)
    for name, text in made.items():
        write(FOLDER, name, text)
    print(f"make_air: wrote {len(made)} sprites to {FOLDER}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
