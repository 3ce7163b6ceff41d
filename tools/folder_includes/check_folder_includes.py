#!/usr/bin/env python3
"""Checks that the folders of src/ include one another only downward.

Each folder builds on the folders below it in FOLDER_LEVELS and never includes one above it or a
sibling of its own level: a document folder builds on the report engine, so the engine may not
reach back into a document folder, or a change of one would ripple through the other. The
stand-in layers under platform/ may include one another, but never in a circle. Every include that
breaks the order, and every circle, is printed with the file and the include that make it; the
exit code is then 1.

Usage: check_folder_includes.py SRC_FOLDER
"""

import os
import re
import sys

# The order of the folders, lowest first; a folder includes only folders of a lower level. The
# README's "Layout" says the same in words.
FOLDER_LEVELS = {
    "platform": 0,
    "_common": 1,
    # The import window and regfeed build on the common services and the platform alone.
    "reference": 2,
    "import": 2,
    "loader": 2,
    "reports": 3,
    "parcels": 4,
    "exchange": 5,
    "boundary_plan": 6,
    "land_management": 6,
}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# Where the build looks for an include beside the including file's own folder: src/ itself and
# the embedded GIS engine's root (its "engine/" and "host/" headers).
INCLUDE_ROOTS = ("", "platform/gis")


def unit_of(relative):
    """The folder a file of src/ belongs to: its top folder, or platform/<layer>."""
    parts = relative.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "platform/" + parts[1]
    return parts[0]


def resolve(src, including, name, quoted):
    """The file of src/ an include names (relative to src/), or None when it names none there.
    A header the build makes (the exchange bindings) counts as its folder's when no file has its
    name."""
    folders = [os.path.dirname(including)] if quoted else []
    folders += [os.path.join(src, root) for root in INCLUDE_ROOTS]
    for folder in folders:
        candidate = os.path.normpath(os.path.join(folder, name))
        if os.path.isfile(candidate):
            relative = os.path.relpath(candidate, src)
            return None if relative.startswith("..") else relative.replace(os.sep, "/")
    top = name.split("/")[0]
    if quoted and "/" in name and top in FOLDER_LEVELS:
        return name
    return None


def includes_of(src):
    """Every include of a file of src/ that names a file of src/: (file, line, include, target)."""
    found = []
    for folder, folders, files in os.walk(src):
        folders.sort()
        for file_name in sorted(files):
            if not file_name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, file_name)
            relative = os.path.relpath(path, src).replace(os.sep, "/")
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = resolve(src, path, match.group(2), match.group(1) == '"')
                    if target is not None:
                        found.append((relative, number, match.group(2), target))
    return found


def top_folder(unit):
    return unit.split("/")[0]


def order_faults(includes):
    faults = []
    named = set()
    for file, number, name, target in includes:
        source, reached = top_folder(unit_of(file)), top_folder(unit_of(target))
        for folder in (source, reached):
            if folder not in FOLDER_LEVELS and folder not in named:
                named.add(folder)
                faults.append(f"src/{folder}: a folder with no place in the order of folders ({file}:{number})")
        if source == reached or source not in FOLDER_LEVELS or reached not in FOLDER_LEVELS:
            continue
        if FOLDER_LEVELS[reached] == FOLDER_LEVELS[source]:
            faults.append(f'src/{file}:{number}: #include "{name}": {source} includes {reached}, a folder beside it')
        elif FOLDER_LEVELS[reached] > FOLDER_LEVELS[source]:
            faults.append(f'src/{file}:{number}: #include "{name}": {source} includes {reached}, which builds on it')
    return faults


def circle_faults(includes):
    """The circles between the folders (platform's layers each a folder of its own), each told by
    the first include that makes each of its steps."""
    steps = {}
    for file, number, name, target in includes:
        source, reached = unit_of(file), unit_of(target)
        if source != reached:
            steps.setdefault((source, reached), (file, number, name))
    following = {}
    for source, reached in sorted(steps):
        following.setdefault(source, []).append(reached)

    faults, told = [], set()
    state = {}  # 1 while on the walk's path, 2 once every folder it reaches is walked

    def walk(unit, path):
        state[unit] = 1
        path.append(unit)
        for reached in following.get(unit, []):
            if state.get(reached) == 1:
                circle = path[path.index(reached):] + [reached]
                key = frozenset(circle)
                if key not in told:
                    told.add(key)
                    made_by = "; ".join(
                        f'src/{steps[(a, b)][0]}:{steps[(a, b)][1]}: #include "{steps[(a, b)][2]}"'
                        for a, b in zip(circle, circle[1:]))
                    faults.append(f"circle {' -> '.join(circle)}: {made_by}")
            elif reached not in state:
                walk(reached, path)
        path.pop()
        state[unit] = 2

    for unit in sorted(following):
        if unit not in state:
            walk(unit, [])
    return faults


def faults_of(src):
    includes = includes_of(src)
    return order_faults(includes) + circle_faults(includes)


def main(arguments):
    if len(arguments) != 1 or not os.path.isdir(arguments[0]):
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    faults = faults_of(arguments[0])
    for fault in faults:
        print(fault)
    if faults:
        levels = sorted(set(FOLDER_LEVELS.values()))
        order = " < ".join(", ".join(sorted(f for f in FOLDER_LEVELS if FOLDER_LEVELS[f] == level)) for level in levels)
        print(f"The folders include only downward, in this order (folders of one level include none of the others): {order}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
