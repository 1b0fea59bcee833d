#!/usr/bin/env python3
"""Writes the skills and talents tables and the English texts of the rules.

Outputs tools/gamedata/tables/SkillsTable.json, tools/gamedata/tables/TalentsTable.json and
resources/translations/rules.csv. Run tools/gamedata/merge.py afterwards to refresh the
game-data file.
"""

import csv
import io
import json
import os
import sys
from collections import OrderedDict

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import rules_skills  # noqa: E402
import rules_talents  # noqa: E402
import rules_texts  # noqa: E402

POTION_ITEM_BASE = 11001  # the potion items, in the same order as the potion skills


def skill_level(tier):
    return 3 if tier == 1 else tier * 6 - 6


def title(key):
    return " ".join(w.capitalize() for w in key.split("_"))


def skill_rows():
    rowsByKey = {}
    for line in rules_skills.ROWS.strip().splitlines():
        f = line.split("|")
        key = f[0]
        rowsByKey[key] = dict(tree=f[1], element=f[2], mechanic=f[3], range=f[4], area=f[5], self=f[6] == "1",
                          tier=int(f[7]), hit=int(f[8]), cd=int(f[9]), dur=int(f[10]), slot=int(f[11]),
                          anim=f[12], shop=f[13] == "1", kb=f[14] == "1", bypass=f[15] == "1",
                          unique=f[16] == "1", name=f[17], desc=f[18])
    rowsByKey.update(rules_skills.ranked())

    rows = OrderedDict()
    texts = OrderedDict()
    for start, names in rules_skills.BLOCKS:
        for i, key in enumerate(names.split()):
            sid = start + i
            item_id = 0
            if key.startswith("DRINK_"):
                stem = key[len("DRINK_"):-len("_POTION")]
                element, mechanic, desc = rules_skills.POTIONS[stem]
                entry = dict(tree="use_items", element=element, mechanic=mechanic, range="any", area="none",
                            self=True, tier=0, hit=100, cd=0, dur=4, slot=0, anim="DrinkPotion",
                            shop=False, kb=False, bypass=False, unique=False,
                            name="Drink " + title(stem) + " Potion", desc=desc)
                item_id = POTION_ITEM_BASE + (sid - 3001)
            else:
                entry = rowsByKey[key]
            row = OrderedDict()
            row["ID"] = sid
            row["skillID"] = sid
            row["skillName"] = key
            row["fileName"] = key.lower()
            row["talentTree"] = entry["tree"]
            row["element"] = entry["element"]
            row["skillMechanic"] = entry["mechanic"]
            row["skillRange"] = entry["range"]
            row["attackArea"] = entry["area"]
            row["targetSelf"] = entry["self"]
            row["skillTier"] = entry["tier"]
            row["skillLevel"] = skill_level(entry["tier"])
            row["baseHitChance"] = entry["hit"]
            row["cooldownMax"] = entry["cd"]
            row["cooldown"] = 0
            row["essenceCost"] = 0
            row["duration"] = entry["dur"]
            row["buttonSlot"] = entry["slot"]
            row["animUseName"] = entry["anim"]
            row["availableInShop"] = entry["shop"]
            row["knockback"] = entry["kb"]
            row["bypassArmour"] = entry["bypass"]
            row["uniqueSkill"] = entry["unique"]
            row["areaSpecial"] = "none"
            row["itemID"] = item_id
            rows[str(sid)] = row
            texts[key] = entry["name"]
            desc_key = entry.get("descKey", key + "_DESC")
            texts[desc_key] = entry["desc"]
            singular = singular_rounds(entry["desc"])
            if singular is not None:
                texts[desc_key + "|one"] = singular
    return rows, texts


def singular_rounds(desc):
    """The description as it reads when its last amount is one, when that amount counts rounds.

    The card picks a description's form by its last amount, so only texts whose last "%s" is
    followed by "rounds" get a singular row."""
    last = desc.rfind("%s")
    if last < 0 or not desc.startswith("%s rounds", last):
        return None
    return desc[:last] + "%s round" + desc[last + len("%s rounds"):]


def talent_rows():
    rows = OrderedDict()
    texts = OrderedDict()
    for tid, key, tree, pos in rules_talents.talents():
        tree_talent = tree not in ("special",)
        row = OrderedDict()
        row["ID"] = tid
        row["talentName"] = key
        row["fileName"] = key.lower()
        row["talentTree"] = tree
        # Five talents open at once; the rest need points already spent in the tree.
        row["talentPointsReq"] = (pos // 5) * 5 if tree_talent else 0
        row["currentLevel"] = 0
        row["maxLevel"] = 5 if tree_talent else 1
        row["isVirtue"] = not (key.endswith("_PENALTY") or key in rules_talents.DRAWBACKS)
        rows[str(tid)] = row
        texts[key] = rules_talents.NAMES.get(key, title(key))
        if key.startswith("TERRAIN_"):
            texts[key + "_DESC"] = rules_talents.terrain_text(key)
        else:
            texts[key + "_DESC"] = rules_talents.DESCS[key]
    return rows, texts


def write_json(path, data):
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(json.dumps(data, indent=2, ensure_ascii=False) + "\n")
    os.replace(tmp, path)


def main():
    skills, skill_texts = skill_rows()
    talents, talent_texts = talent_rows()
    write_json(os.path.join(HERE, "tables", "SkillsTable.json"), skills)
    write_json(os.path.join(HERE, "tables", "TalentsTable.json"), talents)

    texts = OrderedDict()
    for group in (skill_texts, talent_texts, rules_texts.texts()):
        for k, v in group.items():
            if k in texts and texts[k] != v:
                # One key, one text: the first group's wording stands.
                continue
            texts[k] = v
    # A key another table already carries keeps that table's text.
    folder = os.path.join(ROOT, "resources", "translations")
    others = set()
    for name in sorted(os.listdir(folder)):
        if name.endswith(".csv") and name != "rules.csv":
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                others.update(r[0] for r in list(csv.reader(f))[1:] if r)
    texts = OrderedDict((k, v) for k, v in texts.items() if k not in others)
    out = io.StringIO()
    w = csv.writer(out, lineterminator="\n")
    w.writerow(["key", "en"])
    for k, v in texts.items():
        w.writerow([k, v])
    path = os.path.join(ROOT, "resources", "translations", "rules.csv")
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(out.getvalue())
    os.replace(tmp, path)
    print(f"skills {len(skills)}, talents {len(talents)}, texts {len(texts)}")


if __name__ == "__main__":
    main()
