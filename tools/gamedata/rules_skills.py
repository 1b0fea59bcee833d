"""The skills of the game: one line per skill, in identifier order.

Columns: key | tree | element | mechanic | range | attack area | targets self | tier |
base hit chance | cooldown | duration | universal button | animation | sold in shop |
knockback | bypasses armour | once a battle | English name | English description.
A description's "%s" are filled with the skill's two amounts.

Tier 0 marks the commands that only open a menu and the potions: the essence rule gives them no
cost, so a tired fighter can still open the skill bar or drink an essence potion.
"""

BLOCKS = [
    (100, "NO_SKILL REST WALK_FORWARD WALK_BACKWARD JUMP ATTACK_POWER ATTACK_MEDIUM ATTACK_QUICK NO_SKILL2 USE_SKILL USE_SPECIES_SPECIAL USE_ALIGNMENT_SPECIAL USE_ITEM ATTACK_LEGS_RANGED ATTACK_ARMS_RANGED ATTACK_TORSO_RANGED ATTACK_HEAD_RANGED ATTACK_LEAP RELOAD"),
    (1001, "BARBARIAN_STORM MIGHTY_SMASH CHARGE SWITCH_WEAPON THROW_WEAPON PHALANX PSYCHE_UP SUNDER_ARMOUR ULTRA_SMASH COLOSSUS GALE TELEPORT COMMAND SHIELD_BLOCK LITTLE_FAT_KID BOUNDLESS_ENERGY SWIFT_CORVALON ESSENCE_SHIELD TAUNT BOAST PROVOKE INTIMIDATE I_AM_FARTACUS POWER_CHORD WAIL SOLO SHRED REQUIEM_OF_STORMS SHOVE GRAPPLE SURRENDER FROST_BOLT_1 FIRE_BALL_1 LIGHTNING_BOLT_1 POISON_CLOUD_1 DEATH_BOLT_1 FROST_BOLT_2 FIRE_BALL_2 LIGHTNING_BOLT_2 POISON_CLOUD_2 DEATH_BOLT_2 FROST_BOLT_3 FIRE_BALL_3 LIGHTNING_BOLT_3 POISON_CLOUD_3 DEATH_BOLT_3 FROST_BOLT_4 FIRE_BALL_4 LIGHTNING_BOLT_4 POISON_CLOUD_4 DEATH_BOLT_4 FROST_BOLT_5 FIRE_BALL_5 LIGHTNING_BOLT_5 POISON_CLOUD_5 DEATH_BOLT_5 HEX SLUGGISH NULLIFY STUPIFY REPUGNUS SUPRAGENIUS GREAT_AURA MOLTEN_DEATH GHOST_STRIKE LETHARGY ATTACK_LEGS ATTACK_ARMS ATTACK_TORSO ATTACK_HEAD FART BURP REAPERS_BARGAIN HAMSTRING TRUE_SHOT SUPPRESSIVE_FIRE DAZING_SHOT EAGLE_TALON HEART_PIERCE HEAVENLY_LIGHT"),
    (1100, "KNIGHTLY_RESOLVE WARRIOR_STRIKE ARCANE_BLAST SHADOW_STRIKE CURE_WOUNDS ARIA_OF_RESPITE HONOURED_SALUTE PURIFY DESTROY_UNDEAD BLOOD_PACT SPIRITUAL_HAMMER THIS_IS_ZEZARIR FLAME_HANDS"),
    (1200, "THE_HUMAN_SPIRIT ANCESTRAL_WARCRY OCCULT_AURA CALL_OF_THE_SEA ELEMENTAL_FUSING MOUNTAIN_AIR HOG_HACK FLEET_FOOT WRATH_OF_ELITIA GRAVE_PACT LIMB_FROM_LIMB ROCK_OF_AGES PHOTOSYNTHESIS BUBBLE_UP PARASITIC_BITE GRAVITY_PLUNGE NEUTRON_COLLISION MALEVOLENT_HEAL METEOR_SHOWER DETONATE"),
    (1300, "HOLY_HEAL UNHOLY_HEAL HOLY_SMITE UNHOLY_SMITE"),
    (3001, "DRINK_SMALL_HEALTH_POTION DRINK_MEDIUM_HEALTH_POTION DRINK_LARGE_HEALTH_POTION DRINK_HUGE_HEALTH_POTION DRINK_SMALL_ESSENCE_POTION DRINK_MEDIUM_ESSENCE_POTION DRINK_LARGE_ESSENCE_POTION DRINK_HUGE_ESSENCE_POTION DRINK_COOLDOWN_POTION DRINK_PURIFICATION_POTION DRINK_TRANQUILITY_POTION DRINK_SPIRIT_POTION DRINK_STRENGTH_POTION DRINK_SUPERIOR_STRENGTH_POTION DRINK_AGILITY_POTION DRINK_SUPERIOR_AGILITY_POTION DRINK_STAMINA_POTION DRINK_SUPERIOR_STAMINA_POTION DRINK_VITALITY_POTION DRINK_SUPERIOR_VITALITY_POTION DRINK_CHARISMA_POTION DRINK_SUPERIOR_CHARISMA_POTION DRINK_INTELLECT_POTION DRINK_SUPERIOR_INTELLECT_POTION DRINK_ATTACK_POTION DRINK_SUPERIOR_ATTACK_POTION DRINK_DEFENCE_POTION DRINK_SUPERIOR_DEFENCE_POTION"),
]

# key | tree | element | mechanic | range | area | self | tier | hit | cd | dur | slot | anim | shop | kb | bypass | unique | name | desc
ROWS = """
NO_SKILL|special|none|none|any|none|1|0|0|0|0|0||0|0|0|0|Empty|An empty slot.
REST|universal|none|healing|any|none|1|1|100|0|2|2|Rest|0|0|0|0|Rest|Catch your breath and recover %s essence.
WALK_FORWARD|universal|none|utility|any|none|1|1|100|0|0|4|WalkForward|0|0|0|0|Walk Forward|Step towards your opponent and recover a little essence.
WALK_BACKWARD|universal|none|utility|any|none|1|1|100|0|0|3|WalkForward|0|0|0|0|Walk Backward|Step away from your opponent and recover a little essence.
JUMP|universal|none|utility|any|none|1|1|100|0|0|5|PreJump|0|0|0|0|Jump|Leap across the arena.
ATTACK_POWER|universal|physical|damage|meleeAndRanged|all|0|1|55|0|0|8||0|0|0|0|Power Attack|A slow, heavy blow dealing %s damage.
ATTACK_MEDIUM|universal|physical|damage|meleeAndRanged|all|0|1|70|0|0|7||0|0|0|0|Attack|A steady blow dealing %s damage.
ATTACK_QUICK|universal|physical|damage|meleeAndRanged|all|0|1|85|0|0|6||0|0|0|0|Quick Attack|A fast jab dealing %s damage.
NO_SKILL2|special|none|none|any|none|1|0|0|0|0|0||0|0|0|0|Empty|An empty slot.
USE_SKILL|universal|none|none|any|none|1|0|0|0|0|1||0|0|0|0|Skills|Choose one of the skills on your battle bar.
USE_SPECIES_SPECIAL|special|none|none|any|none|1|0|0|0|0|0||0|0|0|0|Species Special|Use your species' special power.
USE_ALIGNMENT_SPECIAL|special|none|none|any|none|1|0|0|0|0|0||0|0|0|0|Alignment Special|Use your holy or unholy power.
USE_ITEM|universal|none|none|any|none|1|0|0|0|0|12||0|0|0|0|Items|Use one of the items in your backpack.
ATTACK_LEGS_RANGED|special|physical|damage|ranged|legs|0|1|60|2|0|0||0|0|0|0|Leg Shot|A shot at the legs dealing %s damage.
ATTACK_ARMS_RANGED|special|physical|damage|ranged|arms|0|1|60|2|0|0||0|0|0|0|Arm Shot|A shot at the arms dealing %s damage.
ATTACK_TORSO_RANGED|special|physical|damage|ranged|torso|0|1|65|2|0|0||0|0|0|0|Body Shot|A shot at the body dealing %s damage.
ATTACK_HEAD_RANGED|special|physical|damage|ranged|head|0|1|50|2|0|0||0|0|0|0|Head Shot|A shot at the head dealing %s damage.
ATTACK_LEAP|universal|physical|damage|any|none|0|1|60|0|0|10|JumpFlip|0|1|0|0|Leap Attack|Leap at your opponent and strike for %s damage.
RELOAD|special|none|none|any|none|1|0|0|0|0|0||0|0|0|0|Reload|Reload your weapon.
BARBARIAN_STORM|warfare|physical|damage|any|torso|0|2|70|3|0|0|Charge|1|1|0|0|Barbarian Storm|Rush at your opponent in a whirl of blows for %s damage.
MIGHTY_SMASH|warfare|physical|damage|melee|head|0|2|65|3|1|0|AttackTwoHandedHead1|1|0|0|0|Mighty Smash|A crushing blow for %s damage that stuns the victim.
CHARGE|warfare|physical|damage|any|torso|0|1|75|2|0|0|Charge|1|1|0|0|Charge|Charge into your opponent for %s damage.
SWITCH_WEAPON|warfare|none|utility|any|none|1|1|100|0|0|0|SwitchWeapon|1|0|0|0|Switch Weapon|Swap between your melee and ranged weapons.
THROW_WEAPON|warfare|physical|damage|any|torso|0|1|65|2|0|0|ThrowWeapon|1|0|0|0|Throw Weapon|Hurl your weapon at your opponent for %s damage.
PHALANX|warfare|none|defence|any|none|1|2|100|6|6|0|Phalanx|1|0|0|0|Phalanx|Raise your defence by %s for %s rounds.
PSYCHE_UP|warfare|physical|damage|melee|torso|0|2|70|3|0|0|AttackTorso1|1|0|0|0|Psyche Up|Work yourself into a frenzy and strike for %s damage.
SUNDER_ARMOUR|warfare|physical|damage|melee|torso|0|3|65|4|0|0|SunderArmour|1|0|1|0|Sunder Armour|A blow aimed at the gaps in armour for %s damage.
ULTRA_SMASH|warfare|physical|damage|melee|head|0|4|60|5|2|0|ColossusHit2|1|0|0|0|Ultra Smash|An earth-shaking blow for %s damage that stuns the victim.
COLOSSUS|warfare|none|utility|any|none|1|3|100|8|6|0|CastMisc|1|0|0|0|Colossus|Grow to giant size: strength, attack and stamina rise by %s for %s rounds.
GALE|arcane|none|utility|any|none|0|2|70|4|0|0|Gale|1|1|0|0|Gale|Summon a gust of wind that blows your opponent away.
TELEPORT|arcane|none|utility|any|none|1|2|100|4|0|0|Teleport|1|0|0|0|Teleport|Vanish and reappear elsewhere in the arena.
COMMAND|warfare|psychic|utility|any|none|0|3|65|5|0|0|Command|1|0|0|0|Command|Bark an order that your opponent cannot help but obey.
SHIELD_BLOCK|warfare|none|defence|any|none|1|1|100|4|5|0|RaiseShield|1|0|0|0|Shield Block|Raise your shield and block blows for %s rounds.
LITTLE_FAT_KID|arcane|psychic|utility|any|none|0|3|70|6|6|0|CastMisc|1|0|0|0|Little Fat Kid|Shrink your opponent: strength and defence fall by %s for %s rounds.
BOUNDLESS_ENERGY|arcane|essence|utility|any|none|1|4|100|8|5|0|BoundlessEnergy|1|0|0|0|Boundless Energy|Your skills cost no essence for a while: %s rounds, then %s more to cool down.
SWIFT_CORVALON|arcane|none|utility|any|none|1|1|100|6|5|0|Hastened|1|0|0|0|Swift Corvalon|Move with great speed for %s rounds.
ESSENCE_SHIELD|arcane|essence|defence|any|none|1|2|100|6|6|0|CastMisc|1|0|0|0|Essence Shield|Wrap yourself in a shield of essence that absorbs damage.
TAUNT|theatrics|sonic|damage|any|none|0|1|80|2|1|0|Taunt|1|0|0|0|Taunt|Mock your opponent for %s damage, stunning them.
BOAST|theatrics|sonic|utility|any|none|0|1|75|3|3|0|Boast|1|0|0|0|Boast|Brag until your opponent is enraged for %s rounds.
PROVOKE|theatrics|sonic|utility|any|none|0|1|70|3|1|0|Provoke|1|0|0|0|Provoke|Goad your opponent into confusion for %s round.
INTIMIDATE|theatrics|sonic|utility|any|none|0|2|70|4|3|0|Intimidate|1|0|0|0|Intimidate|Frighten your opponent for %s rounds.
I_AM_FARTACUS|theatrics|sonic|damage|any|none|0|4|70|5|0|0|Fartacus|1|1|0|0|I Am Fartacus|A legendary blast dealing %s damage and knocking the victim over.
POWER_CHORD|theatrics|sonic|damage|any|none|0|2|75|3|0|0|SonicPowerChord|1|1|0|0|Power Chord|Strike a thunderous chord for %s damage.
WAIL|theatrics|sonic|damage|any|none|0|1|80|2|0|0|SonicWail|1|0|0|0|Wail|Let out a piercing wail for %s damage.
SOLO|theatrics|sonic|utility|any|none|1|2|100|4|0|0|SonicSolo|1|0|0|0|Solo|Play a stirring solo that lifts your spirit by %s.
SHRED|theatrics|sonic|damage|any|none|0|3|70|4|0|0|SonicShred|1|0|0|0|Shred|Shred the strings for a torrent of sound; spirit shifts by %s.
REQUIEM_OF_STORMS|theatrics|sonic|damage|any|none|0|5|65|6|3|0|SonicPowerChord|1|0|0|0|Requiem of Storms|Call down a storm of sound for %s damage that electrifies the victim.
SHOVE|survival|physical|utility|melee|none|0|1|80|2|0|0|PushAway|1|1|0|0|Shove|Push your opponent away from you.
GRAPPLE|survival|physical|utility|melee|none|0|1|70|3|0|0|KickFront|1|0|0|0|Grapple|Seize your opponent and throw them down.
SURRENDER|universal|none|utility|any|none|1|1|100|0|0|0|DeathSurrender|0|0|0|0|Surrender|Yield the fight and hope for mercy.
HEX|theatrics|psychic|utility|any|none|0|2|70|5|6|0|CastMisc|1|0|0|0|Hex|Curse your opponent: attack and defence fall by %s for %s rounds.
SLUGGISH|theatrics|psychic|utility|any|none|0|1|75|4|5|0|CastMisc|1|0|0|0|Sluggish|Slow your opponent for %s rounds.
NULLIFY|theatrics|psychic|utility|any|none|0|3|70|5|0|0|CastMisc|1|0|0|0|Nullify|Strip a blessing from your opponent.
STUPIFY|theatrics|psychic|utility|any|none|0|3|70|5|6|0|CastMisc|1|0|0|0|Stupify|Befuddle your opponent: intellect falls by %s for %s rounds.
REPUGNUS|theatrics|psychic|utility|any|none|0|3|70|5|6|0|CastMisc|1|0|0|0|Repugnus|Make your opponent repulsive: charisma falls by %s for %s rounds.
SUPRAGENIUS|arcane|none|utility|any|none|1|3|100|6|6|0|Supragenius|1|0|0|0|Supragenius|Sharpen your mind: intellect rises by %s for %s rounds.
GREAT_AURA|arcane|none|utility|any|none|1|3|100|6|6|0|GreatAura|1|0|0|0|Great Aura|Radiate splendour: charisma rises by %s for %s rounds.
MOLTEN_DEATH|arcane|fire|damage|any|none|0|5|70|5|3|0|FireBall|1|0|0|0|Molten Death|Engulf your opponent in molten fire for %s damage.
GHOST_STRIKE|arcane|psychic|damage|any|none|0|3|70|4|0|0|ShadowStrike|1|0|1|0|Ghost Strike|Strike through your opponent's guard like a phantom for %s damage.
LETHARGY|theatrics|psychic|utility|any|none|0|2|70|5|6|0|CastMisc|1|0|0|0|Lethargy|Drain your opponent's vigour: stamina falls by %s for %s rounds.
ATTACK_LEGS|warfare|physical|damage|meleeAndRanged|legs|0|1|65|2|0|0||1|0|0|0|Leg Strike|An aimed strike at the legs for %s damage.
ATTACK_ARMS|warfare|physical|damage|meleeAndRanged|arms|0|1|60|2|0|0||1|0|0|0|Arm Strike|An aimed strike at the arms for %s damage.
ATTACK_TORSO|warfare|physical|damage|meleeAndRanged|torso|0|1|70|2|0|0||1|0|0|0|Body Strike|An aimed strike at the body for %s damage.
ATTACK_HEAD|warfare|physical|damage|meleeAndRanged|head|0|1|50|2|0|0||1|0|0|0|Head Strike|An aimed strike at the head for %s damage.
FART|warfare|sonic|damage|any|none|0|2|75|3|0|0|Fart|1|0|0|0|Fart|A noxious blast for %s damage.
BURP|warfare|sonic|damage|any|none|0|1|80|2|0|0|Burp|1|0|0|0|Burp|A mighty belch for %s damage that leaves the victim reeling.
REAPERS_BARGAIN|survival|none|defence|any|none|1|4|100|999|1|0|ReapersBargain|1|0|0|0|Reaper's Bargain|Strike a deal with death: rise again with defence raised by %s, at the price of %s percent of your experience.
HAMSTRING|warfare|physical|damage|meleeAndRanged|legs|0|1|70|2|0|0|Hamstring|1|0|0|0|Hamstring|Cut at the legs for %s damage.
TRUE_SHOT|warfare|physical|damage|meleeAndRanged|torso|0|2|80|3|3|0|TrueShot|1|0|0|0|True Shot|A precise strike for %s damage that lowers the victim's attack.
SUPPRESSIVE_FIRE|warfare|physical|damage|meleeAndRanged|torso|0|2|65|3|3|0|SuppressiveFire|1|0|0|0|Suppressive Fire|A barrage for %s damage that lowers the victim's defence.
DAZING_SHOT|warfare|physical|damage|meleeAndRanged|head|0|3|65|4|0|0|DazingShot|1|0|0|0|Dazing Shot|A blow to the head for %s damage.
EAGLE_TALON|warfare|physical|damage|meleeAndRanged|arms|0|4|60|4|0|0|EagleTalon|1|0|0|0|Eagle Talon|A raking strike for %s damage.
HEART_PIERCE|warfare|physical|damage|meleeAndRanged|torso|0|5|55|5|3|0|HeartPierce|1|0|0|0|Heart Pierce|A strike at the heart for %s damage that fills the victim with fear.
HEAVENLY_LIGHT|arcane|psychic|damage|any|none|0|5|70|6|0|0|CastMisc|1|0|0|0|Heavenly Light|Call down a beam of light for %s damage.
KNIGHTLY_RESOLVE|survival|none|defence|any|none|1|1|100|5|4|0|CastMisc|0|0|0|0|Knightly Resolve|Steel yourself: defence rises by %s for %s rounds and your spirit is restored.
WARRIOR_STRIKE|warfare|physical|damage|melee|torso|0|1|75|3|0|0|AttackTorso1|0|0|0|0|Warrior Strike|A warrior's signature blow for %s damage.
ARCANE_BLAST|arcane|psychic|damage|any|none|0|1|75|2|0|0|CastMisc|0|0|0|0|Arcane Blast|Hurl raw arcane force for %s damage.
SHADOW_STRIKE|warfare|physical|damage|melee|torso|0|1|75|3|0|0|ShadowStrike|0|0|0|0|Shadow Strike|Slip behind your opponent and strike for %s damage.
CURE_WOUNDS|arcane|healing|healing|any|none|1|1|100|4|0|0|CastMisc|0|0|0|0|Cure Wounds|Heal yourself for %s health.
ARIA_OF_RESPITE|theatrics|essence|healing|any|none|1|1|100|4|0|0|SonicSolo|0|0|0|0|Aria of Respite|Sing a soothing aria that restores %s essence.
HONOURED_SALUTE|warfare|physical|damage|melee|torso|0|1|75|3|0|0|AttackTorso1|0|0|0|0|Honoured Salute|A knightly strike for %s damage.
PURIFY|arcane|healing|utility|any|none|1|2|100|4|0|0|CastMisc|0|0|0|0|Purify|Cleanse one harmful effect from yourself.
DESTROY_UNDEAD|arcane|psychic|damage|any|none|0|2|70|4|0|0|CastMisc|0|0|0|0|Destroy Undead|Smite the restless dead for %s damage.
BLOOD_PACT|survival|misc|utility|any|none|1|1|100|5|0|0|CastMisc|0|0|0|0|Blood Pact|Trade your own blood for essence.
SPIRITUAL_HAMMER|arcane|psychic|damage|any|none|0|1|75|2|0|0|CastMisc|0|0|0|0|Spiritual Hammer|Summon a hammer of faith that strikes for %s damage.
THIS_IS_ZEZARIR|warfare|physical|damage|melee|torso|0|1|70|4|1|0|KickFront|0|1|0|0|This Is Zezarir!|A mighty kick for %s damage that stuns the victim.
FLAME_HANDS|arcane|fire|damage|any|none|0|1|75|2|1|0|FireBall|0|0|0|0|Flame Hands|Scorch your opponent for %s damage.
THE_HUMAN_SPIRIT|universal|none|utility|any|none|1|1|100|0|0|11|TheHumanSpirit|0|0|0|1|The Human Spirit|Rally your will and restore %s percent of your spirit.
ANCESTRAL_WARCRY|universal|sonic|utility|any|none|0|1|85|0|4|11|HeroicWarcry|0|0|0|1|Ancestral Warcry|A warcry of your forebears that demoralizes your opponent by %s for %s rounds.
OCCULT_AURA|universal|psychic|utility|any|none|0|1|85|0|4|11|OccultAura|0|0|0|1|Occult Aura|A dread aura that fills your opponent with anguish by %s for %s rounds.
CALL_OF_THE_SEA|universal|none|utility|any|none|0|1|85|0|2|11|CallofTheSea|0|0|0|1|Call of the Sea|Summon a wave that stuns your opponent for %s rounds.
ELEMENTAL_FUSING|universal|essence|utility|any|none|1|1|100|0|5|11|ElementalFusing|0|0|0|1|Elemental Fusing|Fuse with the elements: your spells grow %s percent stronger for %s rounds.
MOUNTAIN_AIR|universal|healing|healing|any|none|1|1|100|0|0|11|MountainAir|0|0|0|1|Mountain Air|Breathe the clean air of home and recover %s percent of your health.
HOG_HACK|universal|physical|damage|melee|torso|0|1|80|0|0|11|HogHack|0|0|0|1|Hog Hack|A savage hack that takes %s percent of your opponent's health.
FLEET_FOOT|universal|none|utility|any|none|1|1|100|0|5|11|FleetFoot|0|0|0|1|Fleet Foot|Agility rises by %s for %s rounds.
WRATH_OF_ELITIA|universal|physical|damage|melee|torso|0|1|80|0|0|11|WrathOfElitia|0|1|0|1|Wrath of Elitia|The fury of Elitia strikes for %s percent more damage.
GRAVE_PACT|universal|necrotic|utility|any|none|1|1|100|0|0|11|GravePact|0|0|0|1|Grave Pact|Bargain with the grave: %s percent of the damage you take is returned to life.
LIMB_FROM_LIMB|universal|physical|damage|melee|none|0|1|60|0|0|11|LimbFromLimb|0|0|0|1|Limb from Limb|Tear a limb from your opponent and deal %s percent of their health as damage.
ROCK_OF_AGES|universal|none|defence|any|none|1|1|100|0|4|11|RockOfAges|0|0|0|1|Rock of Ages|Turn to stone and become impervious for %s rounds.
PHOTOSYNTHESIS|universal|healing|healing|any|none|1|1|100|0|4|11|Photosynthesis|0|0|0|1|Photosynthesis|Drink in the light: recover %s percent of your health over %s rounds.
BUBBLE_UP|universal|healing|healing|any|none|1|1|100|0|6|11|BubbleUp|0|0|0|1|Bubble Up|Bubble and reform: recover %s percent of your health over %s rounds.
PARASITIC_BITE|universal|poison|damage|melee|torso|0|1|85|0|3|11|ParasiticBite|0|0|0|1|Parasitic Bite|A venomous bite that drains %s percent of the damage dealt for %s rounds.
GRAVITY_PLUNGE|universal|physical|damage|any|none|0|1|85|0|0|11|GravityPlunge|0|1|0|1|Gravity Plunge|Plunge from the sky for %s damage.
NEUTRON_COLLISION|universal|psychic|damage|any|none|0|1|85|0|0|11|NeutronCollision|0|1|0|1|Neutron Collision|Collide with your opponent at tremendous speed for %s damage.
MALEVOLENT_HEAL|universal|necrotic|healing|any|none|1|1|100|0|0|11|MalevolentHeal|0|0|0|1|Malevolent Heal|Heal yourself with dark power.
METEOR_SHOWER|universal|fire|damage|any|none|0|1|85|0|0|11|CastMisc|0|0|0|1|Meteor Shower|Call down a rain of meteors for %s damage.
DETONATE|universal|none|utility|any|none|1|1|100|0|999|11|CastMisc|0|0|0|1|Detonate|Begin a countdown to self-destruction.
HOLY_HEAL|universal|healing|healing|any|none|1|1|100|0|0|9|HolyHeal|0|0|0|1|Holy Heal|Heal yourself for %s health with holy light.
UNHOLY_HEAL|universal|healing|healing|any|none|1|1|100|0|0|9|HolyHeal|0|0|0|1|Unholy Heal|Heal yourself for %s health with unholy power.
HOLY_SMITE|universal|psychic|damage|any|none|0|1|90|0|0|9|HolySmite|0|0|0|1|Holy Smite|Smite the wicked for %s damage.
UNHOLY_SMITE|universal|psychic|damage|any|none|0|1|90|0|0|9|UnholySmite|0|0|0|1|Unholy Smite|Smite the righteous for %s damage.
"""

POTIONS = {
    "SMALL_HEALTH": ("healing", "healing", "Restores %s health."),
    "MEDIUM_HEALTH": ("healing", "healing", "Restores %s health."),
    "LARGE_HEALTH": ("healing", "healing", "Restores %s health."),
    "HUGE_HEALTH": ("healing", "healing", "Restores %s health."),
    "SMALL_ESSENCE": ("essence", "healing", "Restores %s essence."),
    "MEDIUM_ESSENCE": ("essence", "healing", "Restores %s essence."),
    "LARGE_ESSENCE": ("essence", "healing", "Restores %s essence."),
    "HUGE_ESSENCE": ("essence", "healing", "Restores %s essence."),
    "COOLDOWN": ("misc", "utility", "Ends the cooldown of every skill."),
    "PURIFICATION": ("misc", "utility", "Cleanses one harmful effect."),
    "TRANQUILITY": ("misc", "utility", "Calms the mind and restores your spirit."),
    "SPIRIT": ("misc", "utility", "Fills your spirit."),
}
for stat in ["STRENGTH", "AGILITY", "STAMINA", "VITALITY", "CHARISMA", "INTELLECT", "ATTACK", "DEFENCE"]:
    POTIONS[stat] = ("misc", "utility", f"Raises {stat.lower()} by %s for %s rounds.")
    POTIONS["SUPERIOR_" + stat] = ("misc", "utility", f"Raises {stat.lower()} by %s for %s rounds.")


def ranked():
    """The 25 ranked elemental spells, generated: rank r is tier r."""
    out = {}
    kinds = {
        "FROST_BOLT": ("frost", "FrostBolt", "Frost Bolt", "Hurl a bolt of ice for %s frost damage that freezes the victim."),
        "FIRE_BALL": ("fire", "FireBall", "Fire Ball", "Hurl a ball of fire for %s fire damage that sets the victim alight."),
        "LIGHTNING_BOLT": ("lightning", "LightningBolt", "Lightning Bolt", "Call a bolt of lightning for %s lightning damage that electrifies the victim."),
        "POISON_CLOUD": ("poison", "PoisonCloud", "Poison Cloud", "Conjure a cloud of poison for %s poison damage that poisons the victim."),
        "DEATH_BOLT": ("necrotic", "CastMisc", "Death Bolt", "Hurl a bolt of death for %s necrotic damage that necrotizes the victim."),
    }
    hits = [75, 72, 70, 68, 65]
    cds = [0, 1, 2, 2, 3]
    for stem, (el, anim, name, desc) in kinds.items():
        for r in range(1, 6):
            tree = "theatrics" if (stem == "DEATH_BOLT" and r == 5) else "arcane"
            out[f"{stem}_{r}"] = dict(tree=tree, element=el, mechanic="damage", range="any", area="none",
                                      self=False, tier=r, hit=hits[r - 1], cd=cds[r - 1], dur=r,
                                      slot=0, anim=anim, shop=True, kb=False, bypass=False,
                                      unique=False, name=f"{name} {'I' * r if r < 4 else ('IV' if r == 4 else 'V')}",
                                      desc=desc, descKey=stem + "_DESC", stemName=name)
    return out
