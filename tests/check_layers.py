#!/usr/bin/env python3
"""Checks that every #include follows the layering of the sources.

The core libraries and their links are read from src/core/CMakeLists.txt
(hpc_core_library blocks). A link must go to a lower layer of
    runtime < project < session < model, drawing < form < interaction
    < beamcolumn, floor < reports
(beamcolumn and floor never link each other), each folder of src/core must be
one library listing exactly the files of that folder, and a core file may
include only its own layer and the layers its library links, directly or
through them, and no header outside the C++ standard library. The batch
calculator (src/cli) and the program (src/app) sit on the core and never on
each other; the build tools (src/tools) use the core only; benchmarks and the fuzzer use the core, the batch calculator and
the shared test support (tests/support).

Usage: check_layers.py [REPOSITORY_ROOT]; prints one line per violation and
exits 1 when there is any.
"""

import re
import sys
from pathlib import Path

CORE_RANK = {"runtime": 0, "project": 1, "session": 2, "model": 3, "drawing": 3, "form": 4, "interaction": 5, "beamcolumn": 6, "floor": 6, "reports": 7}
SOURCE_SUFFIXES = {".cpp", ".h"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
LIBRARY_BLOCK = re.compile(r"^hpc_core_library\((\w+)(.*?)\)", re.S | re.M)
STANDARD_HEADER = re.compile(r"^[a-z_]+$")
# The POSIX file calls the standard library lacks (flushing a file to the disk,
# an advisory lock, opening a pipe without blocking), allowed only where the
# core reads and writes its files.
POSIX_FILE_HEADERS = {"fcntl.h", "unistd.h", "sys/file.h", "sys/stat.h"}
POSIX_FILE_LAYERS = {"project", "interaction"}


def read_core_libraries(core_dir, problems):
    """Layer name -> (linked layers, listed source paths relative to core_dir)."""
    libraries = {}
    text = (core_dir / "CMakeLists.txt").read_text()
    text = "\n".join(line.split("#", 1)[0] for line in text.splitlines())
    for name, body in LIBRARY_BLOCK.findall(text):
        layer = name.removeprefix("hpc_")
        links, sources, current = [], [], None
        for word in body.split():
            if word in ("LINKS", "SOURCES"):
                current = word
            elif current == "LINKS":
                links.append(word.removeprefix("hpc_"))
            elif current == "SOURCES":
                sources.append(word)
        libraries[layer] = (links, sources)
    for layer in libraries:
        if layer not in CORE_RANK:
            problems.append(f"src/core/CMakeLists.txt: library hpc_{layer} is not a known layer of the core")
    return libraries


def check_core_libraries(core_dir, libraries, problems):
    folders = {p.name for p in core_dir.iterdir() if p.is_dir()}
    for folder in sorted(folders - set(libraries)):
        problems.append(f"src/core/{folder}/: folder without its library hpc_{folder} in src/core/CMakeLists.txt")
    for layer, (links, sources) in sorted(libraries.items()):
        for target in links:
            if target not in CORE_RANK or CORE_RANK.get(layer, -1) <= CORE_RANK[target]:
                problems.append(f"src/core/CMakeLists.txt: hpc_{layer} links hpc_{target}, not a lower layer")
        listed = set(sources)
        present = {
            str(p.relative_to(core_dir))
            for p in (core_dir / layer).rglob("*")
            if p.suffix in SOURCE_SUFFIXES
        }
        for missing in sorted(present - listed):
            problems.append(f"src/core/{missing}: not listed in the sources of hpc_{layer}")
        for stray in sorted(listed - present):
            problems.append(f"src/core/CMakeLists.txt: hpc_{layer} lists {stray}, not a file of src/core/{layer}/")


def reachable_layers(layer, libraries):
    seen, pending = {layer}, [layer]
    while pending:
        for target in libraries.get(pending.pop(), ([], []))[0]:
            if target not in seen:
                seen.add(target)
                pending.append(target)
    return seen


def unit_of(path, root):
    """The part of the tree a file belongs to: ("core", layer), ("app",), ("cli",), ..."""
    parts = path.relative_to(root).parts
    if parts[:2] == ("src", "core") and len(parts) > 3:
        return ("core", parts[2])
    if parts[0] == "src" and len(parts) > 2:
        return (parts[1],)
    if parts[0] == "tests" and len(parts) > 2:
        return ("tests", parts[1])
    return (parts[0],)


def unit_of_include(name, including_file, root):
    local = including_file.parent / name
    if local.is_file():
        return unit_of(local.resolve(), root)
    first = name.split("/", 1)[0]
    if "/" in name and first in CORE_RANK:
        return ("core", first)
    if "/" in name and first in ("app", "cli"):
        return (first,)
    if "/" in name and first == "support":
        return ("tests", "support")
    return None


def allowed(unit, target):
    """Whether a file of `unit` may include a header of `target` (core layers handled apart)."""
    user = unit[0] if unit[0] != "tests" else "tests/" + unit[1]
    on_core_and = {
        "cli": {("cli",)},
        "app": {("app",)},
        "tools": {("tools",)},
        "tests/support": set(),
        "bench": {("cli",), ("tests", "support")},
        "fuzz": {("cli",)},
        "tests/core": {("cli",), ("tests", "support"), ("tests", "core")},
    }
    if user.startswith("tests/") and user not in on_core_and:
        return True  # window tests and other suites may use every part
    if user not in on_core_and:
        return False
    return target[0] == "core" or target in on_core_and[user]


def check_includes(root, libraries, problems):
    for top in ("src", "bench", "fuzz", "tests"):
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES:
                continue
            unit = unit_of(path, root)
            where = path.relative_to(root)
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                bracket, name = match.groups()
                if bracket == "<":
                    posix_file_call = name in POSIX_FILE_HEADERS and unit[-1] in POSIX_FILE_LAYERS
                    if unit[0] == "core" and not STANDARD_HEADER.match(name) and not posix_file_call:
                        problems.append(f"{where}:{number}: <{name}>: the core uses the C++ standard library only")
                    continue
                if name.endswith(".moc"):
                    continue
                target = unit_of_include(name, path, root)
                if target is None:
                    problems.append(f'{where}:{number}: "{name}" is no header of this tree')
                elif unit[0] == "core":
                    if target[0] != "core" or target[1] not in reachable_layers(unit[1], libraries):
                        problems.append(
                            f'{where}:{number}: "{name}": {unit[1]} may include only '
                            + ", ".join(sorted(reachable_layers(unit[1], libraries)))
                        )
                elif not allowed(unit, target):
                    problems.append(f'{where}:{number}: "{name}": {"/".join(unit)} may not include {"/".join(target)}')


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent).resolve()
    core_dir = root / "src" / "core"
    problems = []
    libraries = read_core_libraries(core_dir, problems)
    check_core_libraries(core_dir, libraries, problems)
    check_includes(root, libraries, problems)
    for problem in problems:
        print(problem)
    if problems:
        print(f"include layering: {len(problems)} violation(s)")
        return 1
    print("include layering: every include follows the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
