#!/usr/bin/env python3
"""Rebuilds the files under assets/ from their sources. See README.md."""

import argparse
import os
import subprocess
import sys
from pathlib import Path

ART = Path(__file__).resolve().parent


def in_blender(script):
    return ["blender", "-b", "--factory-startup", "-t", "2", "--python-exit-code", "1",
            "--python-expr", f"import sys; sys.path.insert(0, {str(ART)!r})", "-P", script, "--"]


# The script that a family's directory holds decides what runs it.
RUNNERS = {"models.py": in_blender, "shots.py": in_blender, "make.py": lambda script: ["python3", script]}


def find_families():
    """Maps each family's name to the command that builds it."""
    return {script.parent.name: runner(script)
            for name, runner in RUNNERS.items() for script in sorted(ART.glob(f"*/{name}"))}


def main():
    families = find_families()
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("targets", nargs="*", metavar="family[/name]", help="what to build (default: everything)")
    parser.add_argument("--list", action="store_true", help="name what can be built")
    parser.add_argument("--preview", metavar="DIR", help="also draw pictures of each model into DIR")
    args = parser.parse_args()

    wanted = {}
    for target in args.targets or families:
        family, _, name = target.partition("/")
        if family not in families:
            parser.error(f"no family {family!r}; there are: {', '.join(families)}")
        wanted.setdefault(family, []).append(name)

    # Blender borrows the libraries of the first python3 on the path, which has to be Debian's.
    environment = dict(os.environ, PYTHONPATH=str(ART), PATH=os.pathsep.join(["/usr/bin", os.environ["PATH"]]))
    if args.preview:
        environment["ART_PREVIEW"] = str(Path(args.preview).resolve())
    for family, names in wanted.items():
        print(f"== {family}", flush=True)
        arguments = ["--list"] if args.list else names if all(names) else []
        if subprocess.run(families[family] + arguments, env=environment, check=False).returncode != 0:
            sys.exit(f"{family} failed")


if __name__ == "__main__":
    main()
