#!/usr/bin/env python3
"""Assembles the game-data file from one JSON file per table.

Reads tools/gamedata/tables/<Table>.json for each of the five tables (a missing file becomes an
empty table) and writes resources/corvalon3/corvalon3_data.json with the tables in the order the
game expects. Output is pretty-printed with keys in their authored order, so diffs stay small.
"""

import json
import os
import sys
import tempfile
from collections import OrderedDict

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TABLES_DIR = os.path.join(HERE, "tables")
OUTPUT = os.path.join(ROOT, "resources", "corvalon3", "corvalon3_data.json")
TABLES = ["ItemTable", "SkillsTable", "TalentsTable", "BlueprintsTable", "RunesTable"]


def read_table(name):
    path = os.path.join(TABLES_DIR, name + ".json")
    if not os.path.exists(path):
        print(f"{path}: missing, written as an empty table")
        return OrderedDict()
    with open(path, encoding="utf-8") as f:
        try:
            table = json.load(f, object_pairs_hook=OrderedDict)
        except json.JSONDecodeError as e:
            sys.exit(f"{path}:{e.lineno}: not valid JSON: {e.msg}")
    if not isinstance(table, dict):
        sys.exit(f"{path}: the table must be a JSON object keyed by identifier")
    return table


def main():
    data = OrderedDict((name, read_table(name)) for name in TABLES)
    text = json.dumps(data, indent=2, ensure_ascii=False) + "\n"
    os.makedirs(os.path.dirname(OUTPUT), exist_ok=True)
    # Written beside the target and renamed, so a failed run never leaves half a file.
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(OUTPUT), suffix=".tmp")
    with os.fdopen(fd, "w", encoding="utf-8") as f:
        f.write(text)
        f.flush()
        os.fsync(f.fileno())
    # mkstemp makes the file private; the game data is an ordinary readable resource.
    os.chmod(tmp, 0o644)
    os.replace(tmp, OUTPUT)
    counts = ", ".join(f"{name} {len(table)}" for name, table in data.items())
    print(f"wrote {OUTPUT}: {counts}")


if __name__ == "__main__":
    main()
