#!/usr/bin/env python3
"""Writes the item, blueprint and rune tables and the English texts of item words.

Outputs tools/gamedata/tables/{ItemTable,BlueprintsTable,RunesTable}.json and
resources/translations/items.csv. Run merge.py afterwards to rebuild the game-data file.
Levels follow a curve that is denser at the low end, so every shop has several rows within its
level window from the first day to the last level.
"""

import csv
import io
import json
import os
from collections import OrderedDict

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TABLES_DIR = os.path.join(HERE, "tables")
CSV_PATH = os.path.join(ROOT, "resources", "translations", "items.csv")

MAX_LEVEL = 80
texts = OrderedDict()


def text(key, en):
    if key in texts and texts[key] != en:
        raise SystemExit(f"two texts for {key}: {texts[key]!r} and {en!r}")
    texts[key] = en


def title(key):
    return " ".join(w.capitalize() for w in key.split("_"))


def spread_level(i, n, first=1, last=MAX_LEVEL, power=1.3):
    """Level of the i-th of n rows (0-based), denser near `first`."""
    if n <= 1:
        return first
    t = i / (n - 1)
    return first + round((last - first) * (t ** power))


def base_row(item_id, key, file_name, item_type, armour="---", weapon="---", misc="---",
             slot="", level=1, rarity="common", max_qty=1, equippable=False, shop=True,
             gold=0, stars=0, orbs=0, two_hands=False, skill=0, sfx="", allow_hair=False,
             novelty=False):
    row = OrderedDict()
    row["ID"] = item_id
    row["itemName"] = key
    row["itemBaseName"] = key
    row["fileName"] = file_name
    row["itemType"] = item_type
    row["itemArmourType"] = armour
    row["itemWeaponType"] = weapon
    row["itemMiscType"] = misc
    row["itemSlot"] = slot
    row["itemLevel"] = level
    row["itemRarity"] = rarity
    row["itemGoldCost"] = gold
    row["itemStarCost"] = stars
    row["itemPowerOrbCost"] = orbs
    row["itemMaxQty"] = max_qty
    row["itemEquippable"] = equippable
    row["availableInShop"] = shop
    row["offsetPos"] = "0,0" if item_type in ("weapon", "armour") else ""
    row["twoHands"] = two_hands
    row["noveltyItem"] = novelty
    row["allowHair"] = allow_hair
    row["itemSkill"] = skill
    row["runeID"] = 0
    row["itemPrefix"] = 0
    row["itemSuffix"] = 0
    row["alignmentValue"] = 0
    row["maxUses"] = 0
    row["sfxName"] = sfx
    return row


# --- armour -----------------------------------------------------------------------------------

ARMOUR_SETS = [
    ("CLOTH", "Cloth"), ("PADDED", "Padded"), ("LEATHER", "Leather"), ("HIDE", "Hide"),
    ("STUDDED", "Studded"), ("BRONZE", "Bronze"), ("RINGMAIL", "Ringmail"), ("IRON", "Iron"),
    ("CHAINMAIL", "Chainmail"), ("SCALE", "Scale"), ("STEEL", "Steel"), ("BANDED", "Banded"),
    ("PLATE", "Plate"), ("GLADIATORS", "Gladiator's"), ("CENTURION", "Centurion"),
    ("KNIGHTS", "Knight's"), ("OBSIDIAN", "Obsidian"), ("MITHRIL", "Mithril"),
    ("DRAGONBONE", "Dragonbone"), ("RUNEFORGED", "Runeforged"), ("TITANS", "Titan's"),
    ("CELESTIAL", "Celestial"), ("VOIDWROUGHT", "Voidwrought"), ("STARFORGED", "Starforged"),
]
# kind, id base, slot, key word, English word
ARMOUR_KINDS = [
    ("helmet", 1000, "head", "HELMET", "Helmet"),
    ("breastplate", 2000, "torso", "BREASTPLATE", "Breastplate"),
    ("pants", 3000, "leg", "LEGGINGS", "Leggings"),
    ("shoulderguard", 4000, "upper_arm", "PAULDRONS", "Pauldrons"),
    ("armguard", 5000, "lower_arm", "BRACERS", "Bracers"),
    ("boot", 6000, "foot", "BOOTS", "Boots"),
    ("shield", 7000, "forearm", "SHIELD", "Shield"),
    ("cape", 8000, "back", "CAPE", "Cape"),
]


def set_rarity(n):
    if n % 8 == 0:
        return "rare"
    if n % 4 == 0:
        return "uncommon"
    return "common"


def armour_rows():
    rows = []
    for kind, base, slot, word, english in ARMOUR_KINDS:
        for n, (set_key, set_en) in enumerate(ARMOUR_SETS, start=1):
            key = f"{set_key}_{word}"
            text(key, f"{set_en} {english}")
            rows.append(base_row(base + n, key, f"{kind}_{n}", "armour", armour=kind, slot=slot,
                                 level=spread_level(n - 1, len(ARMOUR_SETS)),
                                 rarity=set_rarity(n), equippable=True,
                                 allow_hair=(kind == "helmet" and n <= 3)))
    # Rewards of the bonus codes: never sold, found only through a code.
    specials = [
        (1200, "helmet", "head", "GILDED_CIRCLET", "Gilded Circlet"),
        (1201, "helmet", "head", "HORNED_WAR_HELM", "Horned War Helm"),
        (1202, "helmet", "head", "PUMPKIN_HELM", "Pumpkin Helm"),
        (2201, "breastplate", "torso", "GILDED_CUIRASS", "Gilded Cuirass"),
        (2202, "breastplate", "torso", "HORNED_WAR_PLATE", "Horned War Plate"),
        (2204, "breastplate", "torso", "PUMPKIN_PLATE", "Pumpkin Plate"),
    ]
    for item_id, kind, slot, key, english in specials:
        text(key, english)
        rows.append(base_row(item_id, key, key.lower(), "armour", armour=kind, slot=slot, level=5,
                             rarity="unique", equippable=True, shop=False))
    return rows


# --- weapons ----------------------------------------------------------------------------------

# key, English, two-handed
WEAPON_BLOCKS = [
    ("sword", 10000, [
        ("SHANK", "Shank", False), ("DAGGER", "Dagger", False), ("KNIFE", "Knife", False),
        ("DIRK", "Dirk", False), ("GLADIUS", "Gladius", False), ("SPATHA", "Spatha", False),
        ("SHAMSHIR", "Shamshir", False), ("MACHETE", "Machete", False),
        ("HOOKSWORD", "Hooksword", False), ("SABRE", "Sabre", False),
        ("SCIMITAR", "Scimitar", False), ("FALCHION", "Falchion", False),
        ("BROADSWORD", "Broadsword", False), ("LONGSWORD", "Longsword", False),
        ("KATANA", "Katana", False), ("BASTARD_SWORD", "Bastard Sword", True),
        ("CLAYMORE", "Claymore", True), ("GREATSWORD", "Greatsword", True),
        ("ODACHI", "Odachi", True), ("MASSIVE_SWORD", "Massive Sword", True)]),
    ("axe", 10101, [
        ("CLEAVER", "Cleaver", False), ("HATCHET", "Hatchet", False),
        ("HAND_AXE", "Hand Axe", False), ("WAR_AXE", "War Axe", False),
        ("PICK_AXE", "Pick Axe", True), ("SAGARIS", "Sagaris", False),
        ("FRANCISCA", "Francisca", False), ("LONG_AXE", "Long Axe", True),
        ("BATTLE_AXE", "Battle Axe", True), ("GREAT_AXE", "Great Axe", True)]),
    ("polearm", 10201, [
        ("STAFF", "Staff", True), ("SICKLE", "Sickle", False), ("SCYTHE", "Scythe", True),
        ("SPEAR", "Spear", True), ("BARDICHE", "Bardiche", True), ("HALBERD", "Halberd", True),
        ("PIKE", "Pike", True), ("GLAIVE", "Glaive", True), ("TRIDENT", "Trident", True)]),
    ("club", 10301, [
        ("BLACKJACK", "Blackjack", False), ("SMALL_HAMMER", "Small Hammer", False),
        ("MALLET", "Mallet", False), ("IRON_MACE", "Iron Mace", False),
        ("MORNING_STAR", "Morning Star", False), ("SCEPTER", "Scepter", False),
        ("WARHAMMER", "Warhammer", True), ("FLAIL", "Flail", False), ("MAUL", "Maul", True),
        ("ARCHEMACE", "Archemace", False), ("SPIKED_MACE", "Spiked Mace", False),
        ("WAR_MALLET", "War Mallet", True), ("CROSS_CLUB", "Cross Club", False),
        ("GREAT_MACE", "Great Mace", True), ("DUAL_FLAIL", "Dual Flail", True)]),
    ("bow", 10401, [
        ("SHORT_BOW", "Short Bow", True), ("ASH_BOW", "Ash Bow", True),
        ("YEW_BOW", "Yew Bow", True), ("LONG_BOW", "Long Bow", True),
        ("COMPOSITE_BOW", "Composite Bow", True), ("CRAB_BOW", "Crab Bow", True),
        ("CROSSBOW", "Crossbow", True), ("BALLISTA", "Ballista", True),
        ("STEELBOUND_BOW", "Steelbound Bow", True), ("TITANIUM_BOW", "Titanium Bow", True)]),
    ("gun", 10500, [
        ("PEW_PEW", "Pew Pew", False), ("PHASER", "Phaser", False), ("LASER", "Laser", True),
        ("BOLTER", "Bolter", True), ("HEAVY_BOLTER", "Heavy Bolter", True),
        ("CHAIN_GUN", "Chain Gun", True), ("FLAME_THROWER", "Flame Thrower", True),
        ("AUTOCANNON", "Autocannon", True), ("ROCKET_LAUNCHER", "Rocket Launcher", True),
        ("XENON_BLASTER", "Xenon Blaster", True)]),
    ("sonic", 10601, [
        ("MANDOLIN", "Mandolin", True), ("LUTE", "Lute", True),
        ("ACOUSTIC_GUITAR", "Acoustic Guitar", True),
        ("TWIN_COUSTIC_GUITAR", "Twincoustic Guitar", True),
        ("TELEBLASTER_GUITAR", "Teleblaster Guitar", True),
        ("STRATOBLASTER_GUITAR", "Stratoblaster Guitar", True),
        ("SCOURGE_GUITAR", "Scourge Guitar", True), ("FLYING_V", "Flying V", True),
        ("KEYTAR", "Keytar", True), ("TWIN_ELECTRIC_GUITAR", "Twin Electric Guitar", True)]),
]

# Champions' weapons: unique, never sold. key, English, kind, two-handed, level
UNIQUE_WEAPONS = [
    ("YETI_CLUB", "Yeti Club", "club", True, 20),
    ("SKYMAN_SWORD", "Skyman Sword", "sword", False, 24),
    ("ORVESK_AXE", "Orvesk Axe", "axe", True, 28),
    ("GIGANTES_POLEARM", "Gigantes Polearm", "polearm", True, 32),
    ("BOW_OF_JUDGEMENT", "Bow of Judgement", "bow", True, 36),
    ("CYGNUS_BLADE", "Cygnus Blade", "sword", False, 40),
    ("STARBOUND_BLADE", "Starbound Blade", "sword", True, 75),
    ("NOVA_CANNON", "Nova Cannon", "gun", True, 70),
    ("STARBOUND_BLADE_1_HAND", "One-handed Starbound Blade", "sword", False, 75),
    ("LIGHT_BLADE_YELLOW", "Yellow Light Blade", "sword", False, 44),
    ("LIGHT_BLADE_GREEN", "Green Light Blade", "sword", False, 48),
    ("LIGHT_BLADE_BLUE", "Blue Light Blade", "sword", False, 52),
    ("LIGHT_BLADE_RED", "Red Light Blade", "sword", False, 56),
    ("LIGHT_BLADE_PRISM", "Prism Light Blade", "sword", False, 60),
    ("XANFARS_GRASP", "Xanfar's Grasp", "club", False, 64),
    ("PUMPKIN_BOW", "Pumpkin Bow", "bow", True, 30),
    ("WITCH_BROOM", "Witch Broom", "polearm", True, 30),
    ("FORSAKEN_SWORD", "Forsaken Sword", "sword", True, 68),
]


# A gun's sound name is also its shot picture's name; it must be a key of the sound catalogue,
# which spells the guns its own way. The pew-pew shares the phaser's sound, the nova cannon
# takes the railgun's (the one gun sound no sold weapon uses).
GUN_SOUNDS = {
    "PEW_PEW": "phaser", "PHASER": "phaser", "LASER": "laser", "BOLTER": "bolter",
    "HEAVY_BOLTER": "heavybolter", "CHAIN_GUN": "chaingun", "FLAME_THROWER": "flamethrower",
    "AUTOCANNON": "autocannon", "ROCKET_LAUNCHER": "rocketlauncher",
    "XENON_BLASTER": "xenon_blaster", "NOVA_CANNON": "railgun",
}


def gun_sound(key, kind):
    return GUN_SOUNDS[key] if kind == "gun" else ""


def weapon_rows():
    rows = []
    for kind, first_id, weapons in WEAPON_BLOCKS:
        # The shank (10000) is a champion's weapon only; the rest of each block is sold.
        sold = [w for w in weapons if w[0] != "SHANK"]
        for i, (key, english, two_hands) in enumerate(weapons):
            item_id = first_id + i
            text(key, english)
            is_shank = key == "SHANK"
            index = 0 if is_shank else sold.index((key, english, two_hands))
            level = 1 if is_shank else spread_level(index, len(sold))
            rarity = "uncommon" if (index % 5 == 4 and not is_shank) else "common"
            rows.append(base_row(item_id, key, f"{kind}_{key.lower()}", "weapon", weapon=kind,
                                 slot="main_hand", level=level, rarity=rarity, equippable=True,
                                 shop=not is_shank, two_hands=two_hands,
                                 sfx=gun_sound(key, kind)))
    for i, (key, english, kind, two_hands, level) in enumerate(UNIQUE_WEAPONS):
        text(key, english)
        rows.append(base_row(10701 + i, key, f"unique_{key.lower()}", "weapon", weapon=kind,
                             slot="main_hand", level=level, rarity="unique", equippable=True,
                             shop=False, two_hands=two_hands,
                             sfx=gun_sound(key, kind)))
    return rows


# --- consumables and other magic items ----------------------------------------------------------

# key, English, level, gold; item n pairs with skill 3000 + n (DRINK_ + key)
POTIONS = [
    ("SMALL_HEALTH_POTION", "Small Health Potion", 1, 40),
    ("MEDIUM_HEALTH_POTION", "Medium Health Potion", 10, 120),
    ("LARGE_HEALTH_POTION", "Large Health Potion", 20, 300),
    ("HUGE_HEALTH_POTION", "Huge Health Potion", 30, 700),
    ("SMALL_ESSENCE_POTION", "Small Essence Potion", 1, 40),
    ("MEDIUM_ESSENCE_POTION", "Medium Essence Potion", 10, 120),
    ("LARGE_ESSENCE_POTION", "Large Essence Potion", 20, 300),
    ("HUGE_ESSENCE_POTION", "Huge Essence Potion", 30, 700),
    ("COOLDOWN_POTION", "Cooldown Potion", 8, 250),
    ("PURIFICATION_POTION", "Purification Potion", 6, 200),
    ("TRANQUILITY_POTION", "Tranquility Potion", 12, 250),
    ("SPIRIT_POTION", "Spirit Potion", 10, 300),
    ("STRENGTH_POTION", "Strength Potion", 5, 150),
    ("SUPERIOR_STRENGTH_POTION", "Superior Strength Potion", 25, 500),
    ("AGILITY_POTION", "Agility Potion", 5, 150),
    ("SUPERIOR_AGILITY_POTION", "Superior Agility Potion", 25, 500),
    ("STAMINA_POTION", "Stamina Potion", 5, 150),
    ("SUPERIOR_STAMINA_POTION", "Superior Stamina Potion", 25, 500),
    ("VITALITY_POTION", "Vitality Potion", 5, 150),
    ("SUPERIOR_VITALITY_POTION", "Superior Vitality Potion", 25, 500),
    ("CHARISMA_POTION", "Charisma Potion", 5, 150),
    ("SUPERIOR_CHARISMA_POTION", "Superior Charisma Potion", 25, 500),
    ("INTELLECT_POTION", "Intellect Potion", 5, 150),
    ("SUPERIOR_INTELLECT_POTION", "Superior Intellect Potion", 25, 500),
    ("ATTACK_POTION", "Attack Potion", 5, 150),
    ("SUPERIOR_ATTACK_POTION", "Superior Attack Potion", 25, 500),
    ("DEFENCE_POTION", "Defence Potion", 5, 150),
    ("SUPERIOR_DEFENCE_POTION", "Superior Defence Potion", 25, 500),
]


def magic_rows():
    rows = []
    for n, (key, english, level, gold) in enumerate(POTIONS, start=1):
        text(key, english)
        rows.append(base_row(11000 + n, key, key.lower(), "magic", misc="potion", level=level,
                             max_qty=10, gold=gold, skill=3000 + n))
    text("BLUEPRINT", "Blueprint")
    rows.append(base_row(14001, "BLUEPRINT", "blueprint", "magic", misc="blueprint"))
    text("RUNE", "Rune")
    rows.append(base_row(14002, "RUNE", "rune", "magic", misc="rune"))
    text("STELLAR_CRYSTAL", "Stellar Crystal")
    rows.append(base_row(15002, "STELLAR_CRYSTAL", "stellar_crystal", "magic", max_qty=99,
                         shop=False))
    text("MEDALLION", "Medallion")
    rows.append(base_row(15003, "MEDALLION", "medallion", "magic", max_qty=99, shop=False))
    return rows


# --- blueprints -------------------------------------------------------------------------------

BLUEPRINT_KEYS = """
100 BURLY OF_THE_BOAR|101 STOUT OF_THE_BEAR|102 THUGGISH OF_THE_BABBOON|103 BRUTISH OF_THE_OX
104 HEFTY OF_THE_TIGER|105 BEASTLY OF_THE_BEAST|106 POWERFUL OF_THE_OGRE|107 TOWERING OF_RENDING
108 MIGHTY OF_THE_GIANT|109 TITAN OF_THE_COLOSSUS|110 RUGGED OF_THE_GOLDFISH|111 FORTIFIED OF_WILL
112 HARDY OF_OAK|113 TOUGH OF_THE_ROACH|114 WATCHMANS OF_THE_PLOUGH|115 RESILIANT OF_VIGOUR
116 ROBUST OF_THE_MONGOOSE|117 SENTINELS OF_FORTITUDE|118 ENDURING OF_PERPETUITY
119 EVERLASTING OF_IMMORTALS|120 CHARMED OF_THE_JESTER|121 ALLURING OF_THE_SCOUNDREL
122 WEASELS OF_THE_ORATOR|123 SHARKS OF_THE_JOVIAL|124 CHARLATAN OF_FOOLS|125 ETCHED OF_TALES
126 ACTORS OF_ORACLES|127 BRIGHT OF_SAGES|128 DAZZLING OF_ENIGMAS|129 ICONIC OF_PROPHECIES
130 CLEVER OF_APTITUDE|131 APPRENTICE OF_CUNNING|132 QUIZZICAL OF_THE_WEASEL
133 CRAFTY OF_THE_BEAGLE|134 STUDIOUS OF_LORE|135 SCHOLARLY OF_KNOWLEDGE|136 LAPIS OF_THE_OWL
137 ARCANE OF_THE_MAGI|138 RADIANT OF_WIZARDRY|139 OMNISCIENT OF_GENIUS|140 FAST OF_THE_RHESUS
141 SWIFT OF_THE_STARLING|142 THIEFS OF_THE_FOX|143 RAPID OF_SPARROWS|144 FLEET OF_THE_MACAQUE
145 DEXTROUS OF_THE_CHEETAH|146 ELUSIVE OF_THE_NINJA|147 DECEPTIVE OF_HASTE
148 MERCURIAL OF_THE_SPIDER|149 VORPAL OF_ALACRITY|150 MESSENGERS OF_THE_DOG
151 HERALDS OF_THE_WANDERER|152 TRAVELLERS OF_THE_HORSE|153 STAUNCH OF_THE_PACER
154 STEADFAST OF_THE_STALLION|155 VIGOUROUS OF_THE_ELEPHANT|156 RESILIENT OF_THE_TIDES
157 MONOLITHIC OF_THE_WINDS|158 TIRELESS OF_AGES|159 INDEFATIGABLE OF_EONS|160 SKILLED OF_ANGER
161 EXPERT OF_FRENZY|162 VETERANS OF_VEXATION|163 OFFICERS OF_RAMPAGES|164 EARLS OF_RANCOUR
165 LORDS OF_HOSTILITY|166 DUKES OF_WRATH|167 PRINCES OF_FURY|168 KINGS OF_RAGE|169 EMPERORS OF_WAR
170 REINFORCED OF_BLOCKING|171 HARDENED OF_INSOLENCE|172 LODE OF_THE_MOOSE|173 TRENCH OF_THE_BISON
174 STALWART OF_THE_ELK|175 MYRMIDONS OF_RECURRENCE|176 RETARIUS OF_TOWERS|177 RAMPART OF_FORTRESSES
178 TYRANTS OF_THE_IRON_FIST|179 SIEGE OF_IMPENETRABILITY|180 INFLUENTIAL OF_THE_SERPENT
181 MUSICIANS OF_HARMONICS|182 PARANOID OF_USURPING|183 SKYMANS OF_LEAPING
184 TASSILORS OF_THE_PRETENDER|185 CALMING OF_TRANQUILITY|186 CACAPHONOUS OF_BOOMING
187 MONKS OF_THE_OASIS|188 LICHS OF_REVELATIONS|189 TRONS OF_SOUNDWAVES|190 GALDOVINS OF_ECHOES
191 STYLONIUS OF_ADORATION|192 LEOPOLDS OF_VIRTUOSITY|193 SHARP OF_SHARPNESS
194 FORESTERS OF_THE_WOODS|195 SHATTERING OF_BLUDGEONING|196 ARCHERS OF_TARGETS|197 CRAG OF_SPIRES
198 AMBIDEXTROUS OF_FACETS|199 BARBARIANS OF_SMASHING|200 BORS OF_BERSERKING|201 FALCONS OF_SEEING
202 ETERNAL OF_RETURNING|203 OUROBOROUS OF_DUALITY|204 PRIMODIAL OF_DEVASTATION
205 KENSAIS OF_PERFECTION|206 SORCERERS OF_DREAMS|207 ARCTIC OF_GLACIERS|208 ARCHMAGES OF_ILLUSIONS
209 VOLCANIC OF_INFERNOS|210 LUMINSECIAS OF_STORMS|211 TOXIC OF_VIPERS|212 HAUNTED OF_THE_DEPARTED
213 SAGANS OF_WANDS|214 CONJURERS OF_CASTING|215 SHUKAMAS OF_BEWITCHING|216 ALDREXIS OF_ATOMS
217 MAGIS OF_SECRECY|218 BHAARGLES OF_YARG|219 DEFENDERS OF_WALLS|220 COZY OF_THE_PENGUIN
221 INSULATED OF_THE_BEETLE|222 THUNDROUS OF_CLOUDS|223 PURIFIED OF_CLARITY|224 DOVE OF_THE_LIVING
225 HONEST OF_TRUTH|226 GUARDIANS OF_THE_KITE|227 SEERS OF_RIVERS|228 EXCELSIOR OF_THE_BEHEMOTH
229 GRAVE OF_THE_MINOTAUR|230 GALVANISED OF_THE_ROCK|231 GIGANTES OF_THE_SHOGGOTH
232 MERCHANTS OF_PLENTY|233 ANTIMIDAS OF_GRIFTING|234 TOLVERS OF_LUCK|235 BRENNIKS OF_BLESSINGS
236 PIOUS OF_SAINTS|237 DEVIOUS OF_DEMONS|238 INDYS OF_RELICS|239 JEWELLED OF_SHINING
240 DWARVES OF_MINING|241 PELLOCKS OF_SNACKS|242 BUBBLING OF_BREWING|243 OMAZINGS OF_PROSPERITY
244 STELLAR OF_THE_VOID
"""

PREFIX_TEXTS = {
    "WATCHMANS": "Watchman's", "SENTINELS": "Sentinel's", "WEASELS": "Weasel's",
    "SHARKS": "Shark's", "ACTORS": "Actor's", "THIEFS": "Thief's", "MESSENGERS": "Messenger's",
    "HERALDS": "Herald's", "TRAVELLERS": "Traveller's", "VETERANS": "Veteran's",
    "OFFICERS": "Officer's", "EARLS": "Earl's", "LORDS": "Lord's", "DUKES": "Duke's",
    "PRINCES": "Prince's", "KINGS": "King's", "EMPERORS": "Emperor's", "MYRMIDONS": "Myrmidon's",
    "TYRANTS": "Tyrant's", "MUSICIANS": "Musician's", "SKYMANS": "Skyman's",
    "TASSILORS": "Tassilor's", "MONKS": "Monk's", "LICHS": "Lich's", "TRONS": "Tron's",
    "GALDOVINS": "Galdovin's", "LEOPOLDS": "Leopold's", "FORESTERS": "Forester's",
    "ARCHERS": "Archer's", "BARBARIANS": "Barbarian's", "BORS": "Bors'", "FALCONS": "Falcon's",
    "KENSAIS": "Kensai's", "SORCERERS": "Sorcerer's", "ARCHMAGES": "Archmage's",
    "LUMINSECIAS": "Luminsecia's", "SAGANS": "Sagan's", "CONJURERS": "Conjurer's",
    "SHUKAMAS": "Shukama's", "ALDREXIS": "Aldrexis'", "MAGIS": "Magi's",
    "BHAARGLES": "Bhaargle's", "DEFENDERS": "Defender's", "GUARDIANS": "Guardian's",
    "SEERS": "Seer's", "MERCHANTS": "Merchant's", "TOLVERS": "Tolver's",
    "BRENNIKS": "Brennik's", "INDYS": "Indy's", "DWARVES": "Dwarven", "PELLOCKS": "Pellock's",
    "OMAZINGS": "Omazing's", "CACAPHONOUS": "Cacophonous", "PRIMODIAL": "Primordial",
    "RESILIANT": "Resilient", "THUNDROUS": "Thunderous", "OUROBOROUS": "Ouroboros",
    "VIGOUROUS": "Vigorous",
}
SUFFIX_TEXTS = {"OF_THE_BABBOON": "of the Baboon", "OF_THE_IRON_FIST": "of the Iron Fist"}

STATS = ["strength", "vitality", "charisma", "intellect", "agility", "stamina", "attack",
         "defence"]
# Each talent group of thirteen blueprints raises the talents of one tree in order.
TALENT_GROUPS = [(180, 201), (193, 301), (206, 401), (219, 501), (232, 601)]


def suffix_text(key):
    if key in SUFFIX_TEXTS:
        return SUFFIX_TEXTS[key]
    words = key.split("_")[1:]
    out = ["of"]
    for w in words:
        out.append("the" if w == "THE" else w.capitalize())
    return " ".join(out)


def blueprint_rows():
    rows = OrderedDict()
    for line in BLUEPRINT_KEYS.strip().splitlines():
        for entry in line.split("|"):
            num, prefix, suffix = entry.split()
            num = int(num)
            row = OrderedDict()
            row["ID"] = num
            if num < 180:
                group = (num - 100) // 10
                row["itemTier"] = (num - 100) % 10 + 1
                row["talentID"] = 0
                row["statAffected"] = STATS[group]
            else:
                start, talent_start = max(g for g in TALENT_GROUPS if g[0] <= num)
                i = num - start
                row["itemTier"] = 1 + (i * 9) // 12
                row["talentID"] = talent_start + i
                row["statAffected"] = "---"
            row["prefix"] = prefix
            row["suffix"] = suffix
            text(prefix, PREFIX_TEXTS.get(prefix, prefix.capitalize()))
            text(suffix, suffix_text(suffix))
            rows[str(num)] = row
    assert len(rows) == 145
    return rows


# --- runes ------------------------------------------------------------------------------------

ELEMENTS = ["physical", "sonic", "fire", "frost", "lightning", "poison"]
RUNE_WORDS = {
    "physical": ["Honed", "Keen", "Brutal", "Savage", "Vicious", "Ruinous", "Devastating",
                 "Cataclysmic"],
    "sonic": ["Humming", "Droning", "Resonant", "Thrumming", "Roaring", "Thundering",
              "Deafening", "Earsplitting"],
    "fire": ["Warm", "Smouldering", "Burning", "Blazing", "Scorching", "Searing", "Infernal",
             "Solar"],
    "frost": ["Chilly", "Frosty", "Icy", "Freezing", "Frozen", "Glacial", "Hoarfrost", "Polar"],
    "lightning": ["Static", "Crackling", "Sparking", "Charged", "Shocking", "Arcing",
                  "Thunderstruck", "Tempestuous"],
    "poison": ["Noxious", "Tainted", "Toxic", "Venomous", "Virulent", "Blighted", "Pestilent",
               "Plagued"],
}


def rune_id(element, tier):
    e = ELEMENTS.index(element)
    return 100 + e * 5 + (tier - 1) if tier <= 5 else 130 + e * 3 + (tier - 6)


def rune_rows():
    rows = {}
    for element in ELEMENTS:
        for tier in range(1, 9):
            key = f"{element.upper()}_{tier}"
            text(key, RUNE_WORDS[element][tier - 1])
            row = OrderedDict()
            row["ID"] = rune_id(element, tier)
            row["itemTier"] = tier
            row["itemName"] = key
            row["element"] = element
            rows[row["ID"]] = row
    return OrderedDict((str(k), rows[k]) for k in sorted(rows))


# --- words the item rules put together ----------------------------------------------------------

def rule_texts():
    for rarity in ["COMMON", "UNCOMMON", "RARE", "EPIC", "LEGENDARY", "UNIQUE"]:
        text(rarity, rarity.capitalize())
    for kind, english in [("HELMET", "Helmet"), ("PANTS", "Pants"), ("BOOT", "Boot"),
                          ("BREASTPLATE", "Breastplate"), ("SHIELD", "Shield"),
                          ("SHOULDERGUARD", "Shoulderguard"), ("ARMGUARD", "Armguard"),
                          ("CAPE", "Cape"), ("SWORD", "Sword"), ("AXE", "Axe"),
                          ("POLEARM", "Polearm"), ("CLUB", "Club"), ("BOW", "Bow"),
                          ("GUN", "Gun"), ("SONIC", "Sonic"), ("WAND", "Wand")]:
        text(kind, english)
    for magic in ["potion", "blueprint", "rune"]:
        text(magic, magic.capitalize())
    for slot in ["head", "torso", "upper_arm", "lower_arm", "forearm", "alt_hand", "main_hand",
                 "leg", "foot", "neck", "back", "finger"]:
        text(slot, title(slot))
        text(slot.upper(), title(slot))
    for stat in STATS:
        text(stat, stat.capitalize())
    for element in ELEMENTS:
        text(element, element.capitalize())
    for key, english in [
        ("LEVEL", "level"),
        # Whole lines, so each language can order the rarity, level and kind its own way.
        ("ITEM_LINE_LEVEL_KIND", "level %1$s %2$s"),
        ("ITEM_LINE_RARITY_LEVEL_KIND", "%1$s level %2$s %3$s"),
        ("ITEM_DESC_LEVEL_KIND", "Level %1$s %2$s"),
        ("ITEM_DESC_RARITY_LEVEL_KIND", "%1$s Level %2$s %3$s"),
        ("ITEM_SHIELD_BLOCK_LINE", "Shield block chance : %s%"),
        ("ITEM_ARMOUR_MAX", "armour"), ("BLOCK", "block"),
        ("CHANCE", "chance"), ("HANDS", "hands"), ("ITEM_DAMAGE", "damage"),
        ("ITEM_SPECIAL", "special"),
        ("AXE_BONUS", "Axes gain +%s hit chance"),
        ("CLUB_BONUS", "Clubs deal %s% more damage to armour"),
        ("POLEARM_BONUS", "Polearms strike from further away"),
        ("SWORD_BONUS", "Swords deal %s% more damage to foes without armour"),
        ("CANNOT_USE_DUNGEON_ONLY", "Can only be used in dungeons"),
        ("HOLY", "Holy"), ("UNHOLY", "Unholy"),
        ("HOLY_BONUS_ARMOUR", "%s armour: more protection against the opposing side"),
        ("HOLY_BONUS_DAMAGE", "%s weapon: more damage against the opposing side"),
        ("BLUEPRINT_TAKE_TO_ARMOURER", "Take this blueprint to the armourer to forge it onto "
                                       "a weapon or armour."),
        ("RUNE_TAKE_TO_ENCHANTER", "Take this rune to the enchanter to set it into a weapon "
                                   "or armour."),
        ("TO", "to"), ("OF", "of"), ("DAMAGE", "damage"), ("BONUS", "bonus"),
        ("EFFECT", "effect"),
        ("Gold", "Gold"), ("Star", "Star"), ("PowerOrb", "Power Orb"), ("StarS", "Stars"),
        ("PowerOrbS", "Power Orbs"),
    ]:
        text(key, english)
    palettes = ["CYCLE", "SLIGHTLY_TRANSPARENT", "VERY_TRANSPARENT", "SHIMMER", "HOLOGRAPHIC",
                "FIRE", "PHYSICAL", "SONIC", "FROST", "LIGHTNING", "POISON", "ARCANE", "WARFARE",
                "THEATRICS", "SURVIVAL", "ADVENTURE", "ROBOTICS", "AGILITY", "INTELLECT",
                "STRENGTH", "VITALITY", "ATTACK", "DEFENCE", "STAMINA", "CHARISMA", "EMPTY"]
    for p in palettes:
        text("PALETTE_" + p, title(p) + " Palette")
    # A rune's lines and name as one phrase per element, for the languages that cannot build
    # them word by word; the elements whose runes also burn, freeze or poison have an effect line.
    for element in ["physical", "sonic", "fire", "frost", "lightning", "poison"]:
        key, name = element.upper(), element.capitalize()
        text("RUNE_BONUS_" + key, "+%s bonus " + name + " damage")
        if element not in ("physical", "sonic"):
            text("RUNE_EFFECT_" + key, "%s% chance " + name + " effect")
        text("RUNE_NAME_" + key, "Rune of " + name + " Damage %s")
    text("BLUEPRINT_BONUS_TO", "+%1$s to %2$s")


def write_json(name, table):
    path = os.path.join(TABLES_DIR, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(table, f, indent=2, ensure_ascii=False)
        f.write("\n")
    print(f"wrote {path}: {len(table)} rows")


def main():
    os.makedirs(TABLES_DIR, exist_ok=True)
    rows = armour_rows() + weapon_rows() + magic_rows()
    rows.sort(key=lambda r: r["ID"])
    ids = [r["ID"] for r in rows]
    assert len(ids) == len(set(ids)), "duplicate item id"
    write_json("ItemTable", OrderedDict((str(r["ID"]), r) for r in rows))
    write_json("BlueprintsTable", blueprint_rows())
    write_json("RunesTable", rune_rows())
    rule_texts()
    out = io.StringIO()
    w = csv.writer(out, lineterminator="\n")
    w.writerow(["key", "en"])
    for key, english in texts.items():
        w.writerow([key, english])
    os.makedirs(os.path.dirname(CSV_PATH), exist_ok=True)
    with open(CSV_PATH, "w", encoding="utf-8") as f:
        f.write(out.getvalue())
    print(f"wrote {CSV_PATH}: {len(texts)} texts")


if __name__ == "__main__":
    main()
