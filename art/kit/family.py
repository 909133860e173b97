"""The command line that build.py expects of a family's script."""

import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def selected(names):
    """Those of `names` that the command line asks for; with --list, prints them and selects none."""
    arguments = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else sys.argv[1:]
    if arguments == ["--list"]:
        print("\n".join(names))
        return []
    unknown = [name for name in arguments if name not in names]
    if unknown:
        sys.exit(f"unknown: {', '.join(unknown)}")
    return arguments or list(names)
