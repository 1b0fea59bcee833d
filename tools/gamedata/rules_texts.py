"""English texts of the rules tables other than skill and talent names."""

from collections import OrderedDict

STATUS = [
    ("normal", "Normal", "No effect."),
    ("frozen", "Frozen", "Frozen solid (%s) and unable to move for %s rounds."),
    ("immolated", "Immolated", "On fire: burns for %s damage and cannot drink potions, %s rounds."),
    ("poisoned", "Poisoned", "Poisoned: loses %s health each round, %s rounds."),
    ("necrotized", "Necrotized", "Necrotized (%s): deals half damage and pays double for spells, %s rounds."),
    ("scared", "Scared", "Scared (%s): wants to flee for %s rounds."),
    ("enraged", "Enraged", "Enraged (%s): charges in recklessly for %s rounds."),
    ("stunned", "Stunned", "Stunned (%s): loses the turn, %s rounds."),
    ("electrified", "Electrified", "Electrified (%s): cannot use special skills for %s rounds."),
    ("immobile", "Immobile", "Immobile (%s) for %s rounds."),
    ("slowed", "Slowed", "Stamina reduced by %s for %s rounds."),
    ("hastened", "Hastened", "Moves with great speed (%s) for %s rounds."),
    ("confused", "Confused", "Confused (%s): may act at random for %s rounds."),
    ("galvanized", "Galvanized", "Galvanized by high spirits (%s) for %s rounds."),
    ("battle_rage", "Battle Rage", "Battle rage (%s) for %s rounds."),
    ("indomitable", "Indomitable", "Indomitable: rests recover twice as much (%s), %s rounds."),
    ("unyielding", "Unyielding", "Unyielding (%s) for %s rounds."),
    ("ferocious", "Ferocious", "Ferocious: every attack lands (%s), %s rounds."),
    ("anguished", "Anguished", "Anguished (%s) for %s rounds."),
    ("wretched", "Wretched", "Wretched: far easier to hit (%s), %s rounds."),
    ("demoralized", "Demoralized", "Demoralized (%s): cannot use special skills for %s rounds."),
    ("despairing", "Despairing", "Despairing (%s) for %s rounds."),
    ("hopeless", "Hopeless", "Hopeless (%s): cannot use items for %s rounds."),
    ("shield_block", "Shield Block", "Shield raised (%s) for %s rounds."),
    ("rest", "Resting", "Resting (%s) for %s rounds: easier to hit."),
    ("essence_shield", "Essence Shield", "An essence shield (%s) absorbs damage for %s rounds."),
    ("phalanx", "Phalanx", "Phalanx (%s) for %s rounds."),
    ("boundless_energy", "Boundless Energy", "Skills cost no essence (%s) for %s rounds."),
    ("colossus", "Colossus", "Strength, attack and stamina raised by %s for %s rounds."),
    ("little_fat_kid", "Little Fat Kid", "Strength and defence lowered by %s for %s rounds."),
    ("hex", "Hexed", "Attack and defence lowered by %s for %s rounds."),
    ("iron_will", "Iron Will", "Iron will (%s) for %s rounds."),
    ("second_wind", "Second Wind", "Second wind (%s) for %s rounds."),
    ("fusing", "Fusing", "Elemental spells strengthened (%s) for %s rounds."),
    ("fleet_foot", "Fleet Foot", "Fleet of foot (%s) for %s rounds."),
    ("rock_of_ages", "Rock of Ages", "Turned to stone (%s) for %s rounds."),
    ("impervious", "Impervious", "Impervious (%s): nothing can touch or be done for %s rounds."),
    ("bleeding", "Bleeding", "Bleeding for %s each round, %s rounds."),
    ("healing", "Healing", "Recovers %s percent of health over %s rounds."),
    ("detonating", "Detonating", "Counting down to detonation (%s), %s rounds."),
]
STATS = ["strength", "vitality", "agility", "charisma", "attack", "defence", "intellect", "stamina"]

TREES = ["UNIVERSAL", "WARFARE", "ARCANE", "SURVIVAL", "THEATRICS", "ADVENTURE", "ROBOTICS", "USE_SKILL",
         "USE_ITEMS", "SPECIAL", "ALL"]
TREE_NAMES = {"USE_SKILL": "Skills", "USE_ITEMS": "Items", "ALL": "All"}

ELEMENTS = ["NONE", "PHYSICAL", "SONIC", "FIRE", "FROST", "LIGHTNING", "POISON", "NECROTIC", "PSYCHIC",
            "HEALING", "ESSENCE", "MISC"]
ELEMENT_NAMES = {"MISC": "Miscellaneous"}

SKILL_TEXTS = OrderedDict([
    ("COOLDOWN", "Cooldown"),
    ("ESSENCE_COST", "Essence cost"),
    ("GAIN_ESSENCE", "Gain %s essence"),
    ("CAN_DO_CRITICAL_DAMAGE", "Can do critical damage"),
    ("KNOCKBACK", "Knockback"),
    ("BYPASS_ARMOUR", "Bypasses armour:"),
    ("YES", "Yes"),
    ("ONCE_PER_BATTLE", "Once per battle"),
    ("BASE_HIT_CHANCE", "Base hit chance"),
    ("ARENA_CHAMPION", "Arena champion"),
    ("GLADIATOR_LEVEL", "Level difference"),
    ("CANNOT_USE", "Cannot use"),
    ("RULE_HEADING", "Arena rule"),
    ("CANNOT_USE_IMPERVIOUS", "You are impervious and can do nothing but rest."),
    ("CANNOT_USE_COOLDOWN", "This skill is cooling down."),
    ("CANNOT_USE_FIRE_COLD", "Fire will not burn in this freezing cold."),
    ("CANNOT_USE_COLD_HEAT", "Frost melts away in this heat."),
    ("CANNOT_USE_POISON_RAIN", "The storm washes the poison away."),
    ("CANNOT_USE_LIGHTNING_INDOORS", "Lightning cannot be called indoors."),
    ("CANNOT_USE_DUNGEON_ONLY", "Only usable in a dungeon."),
    ("CANNOT_USE_ARENA_ONLY", "Only usable in the arena."),
    ("TOO_LOW_LEVEL", "You must be level %s to use %s."),
    ("CANNOT_USE_SONIC", "You have no head to make a sound with."),
    ("CANNOT_USE_MISSING_LEGS", "You need your legs for that."),
    ("CANNOT_USE_MISSING_BOTH_ARMS", "You have no arms left for that."),
    ("CANNOT_USE_MISSING_WEAPON_ARM", "You have lost your weapon arm."),
    ("CANNOT_USE_MISSING_SHIELD_ARM", "You have lost your shield arm."),
    ("CANNOT_USE_TOO_CLOSE", "Too close for a ranged weapon."),
    ("CANNOT_USE_TOO_FAR", "Too far away."),
    ("CANNOT_USE_SKILL_WITH_ANOTHER", "Cannot be used while %s is active."),
    ("CANNOT_USE_NO_SHIELD", "You need a shield for that."),
    ("CANNOT_USE_ELECTRIFIED", "You are electrified and cannot use special skills."),
    ("CANNOT_USE_DEMORALIZED", "You are demoralized and cannot use special skills."),
    ("CANNOT_USE_MULTIPLAYER", "Not available in multiplayer."),
    ("CANNOT_USE_POTION_COOLDOWN", "You can drink another potion in %s rounds."),
    ("CANNOT_USE_POTION_COOLDOWN|one", "You can drink another potion in %s round."),
    ("CANNOT_USE_IMMOLATED", "You are on fire and cannot use items."),
    ("CANNOT_USE_HOPELESS", "You are hopeless and cannot use items."),
    ("CANNOT_USE_IS_MELEE_SKILL", "A melee skill: not with a ranged weapon."),
    ("CANNOT_USE_IS_RANGED_SKILL", "A ranged skill: you need a ranged weapon."),
    ("CANNOT_USE_FROZEN", "You are frozen solid."),
    ("CANNOT_USE_DUAL_WIELDING", "Not while dual wielding."),
    ("CANNOT_USE_THROW", "You cannot throw a ranged weapon."),
    ("CANNOT_USE_NO_RANGED_WEAPON", "You have no ranged weapon."),
    ("CANNOT_USE_NO_MELEE_WEAPON", "You have no melee weapon."),
    ("CANNOT_USE_NO_SONIC_WEAPON", "You need a sonic weapon for that."),
    ("CANNOT_USE_NOT_ENOUGH_ESSENCE", "Not enough essence"),
])

RULES = OrderedDict([
    ("RULE_STANDARD", ("Standard Rules", "No special rules today.")),
    ("RULE_CHASM", ("Chasm", "The arena's chasm is open. Mind your step.")),
    ("RULE_SPIKES", ("Spikes", "The arena's spikes are raised.")),
    ("RULE_TIME_LIMIT_20", ("Time Limit: 20 Turns", "The fight ends in a stalemate after 20 turns.")),
    ("RULE_TIME_LIMIT_10", ("Time Limit: 10 Turns", "The fight ends in a stalemate after 10 turns.")),
    ("RULE_TIME_LIMIT_15", ("Time Limit: 15 Turns", "The fight ends in a stalemate after 15 turns.")),
    ("RULE_NO_SPECIAL_SKILLS", ("No Special Skills", "Special skills are forbidden.")),
    ("RULE_FIRST_BLOOD", ("First Blood", "The first wound decides the fight. Special skills are forbidden.")),
    ("RULE_SURVIVAL", ("Survival", "Fight one opponent after another.")),
    ("RULE_TAG_TEAM", ("Tag Team", "Fight alongside a partner.")),
    ("RULE_NO_ITEMS", ("No Items", "Potions and items are forbidden.")),
    ("RULE_NO_ARMOUR", ("No Armour", "Armour is forbidden.")),
    ("RULE_NO_SHIELDS", ("No Shields", "Shields are forbidden.")),
    ("RULE_DOUBLE_SWORDS", ("Double Swords", "Swords deal double damage.")),
    ("RULE_DOUBLE_AXES", ("Double Axes", "Axes deal double damage.")),
    ("RULE_DOUBLE_CLUBS", ("Double Clubs", "Clubs deal double damage.")),
    ("RULE_DOUBLE_POLEARMS", ("Double Polearms", "Polearms deal double damage.")),
    ("RULE_DOUBLE_RANGED", ("Double Ranged", "Ranged weapons deal double damage.")),
    ("RULE_DOUBLE_SONIC", ("Double Sonic", "Sonic weapons deal double damage.")),
    ("RULE_DOUBLE_GUNS", ("Double Guns", "Guns deal double damage.")),
    ("RULE_DOUBLE_LIGHTNING", ("Double Lightning", "Lightning deals double damage.")),
    ("RULE_DOUBLE_FIRE", ("Double Fire", "Fire deals double damage.")),
    ("RULE_DOUBLE_FROST", ("Double Frost", "Frost deals double damage.")),
    ("RULE_DOUBLE_POISON", ("Double Poison", "Poison deals double damage.")),
    ("RULE_DOUBLE_NECROMANCY", ("Double Necromancy", "Necrotic magic deals double damage.")),
    ("RULE_NO_MELEE_ATTACKS", ("No Melee Attacks", "Basic melee attacks are forbidden.")),
    ("RULE_ALL_HITS_CRITICAL", ("All Hits Critical", "Every hit is a critical hit.")),
    ("RULE_MOVEMENT_SPEEDS_DOUBLE", ("Double Speed", "Everyone moves twice as fast.")),
    ("RULE_ALL_HITS_AUTO_LAND", ("All Hits Land", "Every attack hits.")),
    ("RULE_NO_ESSENCE_LOST", ("Endless Essence", "Essence is never used up.")),
    ("RULE_NO_COOLDOWNS", ("No Cooldowns", "Skills cool down at once.")),
    ("RULE_NO_WEAPON_NO_ENTRY", ("No Weapon", "You need a weapon in your main hand to enter the arena.")),
    ("NO_SPECIALS", ("No Special Rules", "No special rules: every battle is fought under the standard rules.")),
    ("STANDARD_RULES", ("Daily Special Rules", "Each day the arena may bring its own special rules, such as a turn limit or doubled fire damage.")),
    ("RANDOM_RULES", ("Random Special Rules", "Each day the arena may bring its own special rules, such as a turn limit or doubled fire damage.")),
])

CLASSES = OrderedDict([
    ("KNIGHT", ("Knight", "A stalwart defender who fights with honour.")),
    ("WARRIOR", ("Warrior", "A master of brute force and weapons.")),
    ("WIZARD", ("Wizard", "A wielder of the elements.")),
    ("ROGUE", ("Rogue", "A swift and cunning fighter.")),
    ("BARD", ("Bard", "An entertainer whose voice is a weapon.")),
    ("PRIEST", ("Priest", "A servant of the divine who heals and smites.")),
    ("PARAGON", ("Paragon", "The perfect gladiator.")),
    ("CONSTRUCT", ("Construct", "A machine built for battle.")),
    ("CAVALIER", ("Cavalier", "A knight of great two-handed weapons.")),
    ("PALADIN", ("Paladin", "A knight who strikes with holy might.")),
    ("TEMPLAR", ("Templar", "A knight of sword and shield.")),
    ("DARK_PALADIN", ("Dark Paladin", "A knight who strikes with unholy might.")),
    ("FIGHTER", ("Fighter", "A seasoned combatant.")),
    ("BARBARIAN", ("Barbarian", "A warrior of primal rage.")),
    ("MAN_AT_ARMS", ("Man-at-Arms", "A warrior clad in heavy armour.")),
    ("PIT_BRAWLER", ("Pit Brawler", "A warrior who is deadliest when cornered.")),
    ("MAGE", ("Mage", "A scholar of the magical orders.")),
    ("SORCERER", ("Sorcerer", "A caster of raw, swirling power.")),
    ("CONJURER", ("Conjurer", "A bender of reality.")),
    ("SPELLBLADE", ("Spellblade", "A wizard who fights with steel and fury.")),
    ("SELLSWORD", ("Sellsword", "A rogue who knows the sword.")),
    ("NINJA", ("Ninja", "A rogue unseen until it strikes.")),
    ("ARCHER", ("Archer", "A rogue who shoots true.")),
    ("THUG", ("Thug", "A rogue who fights dirty.")),
    ("TROUBADOUR", ("Troubadour", "A bard of creative genius.")),
    ("JESTER", ("Jester", "A bard full of tricks.")),
    ("BATTLE_POET", ("Battle Poet", "A bard of unwavering spirit.")),
    ("FOOL", ("Fool", "A bard blissfully unaware of danger.")),
    ("CLERIC", ("Cleric", "A priest of healing.")),
    ("CHAPLAIN", ("Chaplain", "A priest of a higher power.")),
    ("INQUISITOR", ("Inquisitor", "A priest with a divine connection.")),
    ("ZEN_MONK", ("Zen Monk", "A priest who fights unarmoured with inner energy.")),
])

SPECIES = OrderedDict([
    ("HUMAN", ("Human", "Adaptable and spirited, humans are found everywhere.")),
    ("GUNTERIAN", ("Gunterian", "Blue-skinned warriors with a proud martial history.")),
    ("ELDOR_HATHIAN", ("Eldor Hathian", "Tall and learned, steeped in the occult.")),
    ("CYCLADIAN", ("Cycladian", "Strong sea-folk who thrive at night.")),
    ("FAE", ("Fae", "Small, charming and touched by lightning.")),
    ("CRAGGITE", ("Craggite", "Hardy folk of the mountains.")),
    ("KLERGISH", ("Klergish", "Fierce and stocky, but wary of fire.")),
    ("HALLIAN", ("Hallian", "Graceful forest dwellers, quick on their feet.")),
    ("GLAMOURZON", ("Glamourzon", "Towering warrior women of Elitia.")),
    ("UNDEAD", ("Undead", "Risen from the grave; no blood, but brittle bones.")),
    ("YEREN", ("Yeren", "Huge, shaggy beasts of the high ranges.")),
    ("GOLEM", ("Golem", "Living stone, slow to break.")),
    ("FLORALISK", ("Floralisk", "Walking plants that feed on light.")),
    ("SAGAN_BLOB", ("Sagan Blob", "A squishy, ever-changing blob.")),
    ("HAXXAPOD", ("Haxxapod", "Insectoid hunters with a parasitic bite.")),
    ("AUTOMATON", ("Automaton", "A machine from the megaships, built to fight.")),
])

HOMELANDS = [
    "PHAETOR", "BRAXIS", "DRAKONDIER", "EDDENGARTH", "TKASH_DESERT", "SUULS_GATEWAY", "THE_BADLANDS",
    "WARMHAVEN", "GUNTERIA", "BOG_STENCH", "XOR_GOGRIS", "SENET_CYN", "AKHAN_HATH", "PILTHIA", "SEGALLIS",
    "QUARTERMOON_COVE", "PORT_SKULDEN", "FALSEWOOD", "ZYR_HATH", "CRAGENBACH", "BHAARGLES_ISLAND", "KLERG",
    "KHARKHEN", "HALLANFALL", "FEARGALHEART_FOREST", "ELITIA", "UPPER_ELITIA", "THE_HYPOGEUM",
    "CITADEL_OF_FOREVER", "THE_PALE_SHROUD", "DOOMTREK_CATACOMBS", "HANDOTH_RANGES", "ICEBORIA_PLATEAU",
    "COBRASPINE_MOUNTAINS", "MINES_OF_GELEGRATH", "MINES_OF_MONSTRASSUS", "QUARRY_OF_URKHANTOR",
    "TOWER_OF_SAGAN", "PITS_OF_PERIL", "THE_BARRIER_WOODS", "FEARGALHEART_DEPTHS", "HALLANFALL_FORESTS",
    "HELA_HAXXUS", "DHAUNDAX", "DARK_HAXXUS", "MEGASHIP_ALPHA", "MEGASHIP_TRIUMPH", "MEGASHIP_EXCELSIOR",
    "MEGASHIP_GAUNTLET", "MEGASHIP_ARCHON", "MEGASHIP_OMEGA", "MEGASHIP_CONSUL", "MEGASHIP_VANGUARD",
    "MEGASHIP_ASTRA", "MEGASHIP_MAELSTROM",
]


HOMELAND_DESCS = {'PHAETOR': 'Sunlit farmlands where every village keeps a fighting pit.',
    'BRAXIS': 'A proud old kingdom of stone keeps and scholars.',
    'DRAKONDIER': 'Misty highlands ruled by dragon-worshipping clans.',
    'EDDENGARTH': 'A busy coast of traders, smugglers and sellswords.',
    'TKASH_DESERT': 'Endless dunes crossed by caravans and raiders.',
    'SUULS_GATEWAY': 'The walled city at the crossroads of the known world.',
    'THE_BADLANDS': 'Scorched wastes where only the tough survive.',
    'WARMHAVEN': 'Warm harbours and the blue folk who sail from them.',
    'GUNTERIA': 'The green heartland of the Gunterian warrior clans.',
    'BOG_STENCH': 'A foul marsh that breeds foul tempers.',
    'XOR_GOGRIS': 'A city of towers where forbidden lore is taught.',
    'SENET_CYN': 'A hidden valley of the Eldor Hathian seers.',
    'AKHAN_HATH': 'An ancient citadel steeped in shadow magic.',
    'PILTHIA': 'The island capital of the Cycladian sea-folk.',
    'SEGALLIS': 'Grey cliffs battered by the western ocean.',
    'QUARTERMOON_COVE': 'A sheltered bay that glows under the moon.',
    'PORT_SKULDEN': 'A pirate port where every quarrel ends in a duel.',
    'FALSEWOOD': 'An enchanted forest that leads travellers astray.',
    'ZYR_HATH': 'Floating gardens where the Fae hold court.',
    'CRAGENBACH': 'A mountain stronghold hewn from red rock.',
    'BHAARGLES_ISLAND': 'The island home of the wizard Bhaargle and his apprentices.',
    'KLERG': 'Muddy war camps of the Klergish hordes.',
    'KHARKHEN': 'Dark caves where the Klergish forge their blades.',
    'HALLANFALL': 'A great waterfall city among the forests.',
    'FEARGALHEART_FOREST': 'The ancient forest of the Hallian rangers.',
    'ELITIA': 'The golden realm of the Glamourzon warrior queens.',
    'UPPER_ELITIA': 'The high temples of Elitia, closest to the sky.',
    'THE_HYPOGEUM': 'Vaults beneath the arena where the dead are kept.',
    'CITADEL_OF_FOREVER': 'A frozen fortress where death never comes.',
    'THE_PALE_SHROUD': 'A fog-bound land of the restless dead.',
    'DOOMTREK_CATACOMBS': 'Endless tunnels of bones and whispers.',
    'HANDOTH_RANGES': 'Snowy peaks roamed by the Yeren.',
    'ICEBORIA_PLATEAU': 'A plain of ice where the blue Yeren hunt.',
    'COBRASPINE_MOUNTAINS': 'Sun-baked ridges of the golden Yeren.',
    'MINES_OF_GELEGRATH': 'Deep mines where the first golems woke.',
    'MINES_OF_MONSTRASSUS': 'Tunnels of dark stone and darker golems.',
    'QUARRY_OF_URKHANTOR': 'A molten quarry that births golems of fire.',
    'TOWER_OF_SAGAN': 'The laboratory tower where the blobs were made.',
    'PITS_OF_PERIL': 'Bubbling pits where the blobs escaped to.',
    'THE_BARRIER_WOODS': 'A wall of thorns guarding the Floralisk groves.',
    'FEARGALHEART_DEPTHS': 'The mossy depths beneath the great forest.',
    'HALLANFALL_FORESTS': 'The misty woods below the falls.',
    'HELA_HAXXUS': 'The hive city of the Haxxapods.',
    'DHAUNDAX': 'Yellow swamps buzzing with Haxxapod swarms.',
    'DARK_HAXXUS': 'The lightless hive where the queens brood.',
    'MEGASHIP_ALPHA': 'The megaship Alpha, a city of machines adrift among the stars.',
    'MEGASHIP_TRIUMPH': 'The megaship Triumph, a city of machines adrift among the stars.',
    'MEGASHIP_EXCELSIOR': 'The megaship Excelsior, a city of machines adrift among the stars.',
    'MEGASHIP_GAUNTLET': 'The megaship Gauntlet, a city of machines adrift among the stars.',
    'MEGASHIP_ARCHON': 'The megaship Archon, a city of machines adrift among the stars.',
    'MEGASHIP_OMEGA': 'The megaship Omega, a city of machines adrift among the stars.',
    'MEGASHIP_CONSUL': 'The megaship Consul, a city of machines adrift among the stars.',
    'MEGASHIP_VANGUARD': 'The megaship Vanguard, a city of machines adrift among the stars.',
    'MEGASHIP_ASTRA': 'The megaship Astra, a city of machines adrift among the stars.',
    'MEGASHIP_MAELSTROM': 'The megaship Maelstrom, a city of machines adrift among the stars.'}


def title(key):
    small = {"of", "the"}
    words = key.split("_")
    return " ".join(w.capitalize() if i == 0 or w.lower() not in small else w.lower()
                     for i, w in enumerate(words))


def texts():
    out = OrderedDict()
    for value, name, desc in STATUS:
        key = "STATUS_" + value.upper()
        out[key] = name
        out[key + "_DESC"] = desc
    for stat in STATS:
        out["STATUS_EXTRA_" + stat.upper()] = "Extra " + stat.capitalize()
        out["STATUS_PENALTY_" + stat.upper()] = "Weakened " + stat.capitalize()
    out["STATUS_BONUS_STAT"] = "%s raised by %s."
    out["STATUS_PENALTY_STAT"] = "%s lowered by %s."
    for tree in TREES:
        out[tree + "_TREE"] = TREE_NAMES.get(tree, tree.capitalize())
    for el in ELEMENTS:
        out[el] = ELEMENT_NAMES.get(el, el.capitalize())
    out.update(SKILL_TEXTS)
    for key, (name, desc) in RULES.items():
        out[key] = name
        out[key + "_DESC"] = desc
    for key, (name, desc) in CLASSES.items():
        out[key] = name
        out[key + "_DESC"] = desc
    for key, (name, desc) in SPECIES.items():
        out[key] = name
        out[key + "_DESC"] = desc
    for key in HOMELANDS:
        out[key] = title(key)
        out[key + "_DESC"] = HOMELAND_DESCS[key]
    return out
