/*
 * Builds one map from sound keys to file paths when a SoundsList is made, and answers lookups from
 * it. The map is filled from the fixed sound table, the champion-entrance rows of the music table,
 * the champion table and the numbered voice sets. The last two are tables of parts from which keys
 * and paths are put together, so many valid keys do not appear as whole text in the code. All
 * sources share one key space, and where two give the same key the earlier one stays. No step
 * checks that a file exists.
 */
#include "game/utils/SoundsList.h"

#include "game/utils/Music.h"

#include "engine/core/Log.h"

#include <array>
#include <memory>
#include <string>

namespace game {

namespace {

// One row of a table, used in two ways. In SOUNDS it holds a complete key with a complete path and
// is copied into the map as it is. In VOICE_CLIPS it holds only the end of each, and
// buildDictionary puts the voice-set number and folder in front. Moving a row from one table to
// the other without changing its text would therefore give a wrong key and path. Both fields view
// string literals, so they stay valid for the whole run.
struct Entry {
    // Matched exactly, including case and blanks: "Training Arena" is a key with a blank in it,
    // and "training arena" would not be found. Code that asks for a sound must use the same
    // spelling, so renaming a key means changing its callers too.
    std::string_view key;
    // Need not be unique, since several keys may play one file: "flame_hands" and "fire_ball" both
    // lead to fire_ball.mp3, and "GuitarRequiemOfStorms" shares its file with "GuitarSpecial1".
    // Replacing such a file changes the sound of each key that names it. The extension belongs to
    // the text, as some sounds are .wav and others .mp3.
    std::string_view path;
};

// Within its folder a file is named after its key unless the file says otherwise.
constexpr Entry SOUNDS[] = {
    // --- interface ---
    {"achievement", "sounds/ui/achievement.mp3"},
    {"Alert1", "sounds/ui/Alert1.mp3"},
    {"Alert2", "sounds/ui/Alert2.mp3"},
    {"harrowind_clink", "sounds/ui/harrowind_clink.mp3"},
    {"quenley_clink", "sounds/ui/quenley_clink.mp3"},
    {"button_click1", "sounds/ui/button_click1.mp3"},
    {"button_click2", "sounds/ui/button_click2.mp3"},
    {"button_error", "sounds/ui/button_error.mp3"},
    {"button_arcane_select", "sounds/ui/button_arcane_select.mp3"},
    {"button_theatrics_select", "sounds/ui/button_theatrics_select.mp3"},
    {"button_location_select", "sounds/ui/button_location_select.mp3"},
    {"button_warfare_select", "sounds/ui/button_warfare_select.mp3"},
    {"button_robotics_select", "sounds/ui/button_robotics_select.mp3"},
    {"button_survival_select", "sounds/ui/button_survival_select.mp3"},
    {"button_adventure_select", "sounds/ui/button_adventure_select.mp3"},
    {"button_use_item_select", "sounds/ui/button_use_item_select.mp3"},
    {"button_universal_select", "sounds/ui/button_universal_select.mp3"},
    {"add_stat_point", "sounds/ui/add_stat_point.mp3"},
    {"logo_appears_scifi", "sounds/ui/logo_appears_scifi.mp3"},
    {"battleUI_appears", "sounds/ui/battleUI_appears.mp3"},
    {"battleDice_good", "sounds/ui/battleDice_good.mp3"},
    {"battleDice_bad", "sounds/ui/battleDice_bad.mp3"},
    {"xp_gain", "sounds/ui/xp_gain.mp3"},
    {"level_up", "sounds/ui/level_up.mp3"},
    {"endbattlepanel_appear", "sounds/ui/endbattlepanel_appear.mp3"},
    {"skill_on", "sounds/ui/skill_on.mp3"},
    {"skill_off", "sounds/ui/skill_off.mp3"},
    {"page_turn", "sounds/ui/page_turn.mp3"},
    {"LocationArrival", "sounds/ui/LocationArrival.mp3"},
    {"Fight Selector", "sounds/ui/automaton_appears_scifi.mp3"},
    {"Fight Selector2", "sounds/ui/automaton_appears_scifi_alt.mp3"},

    // --- assorted ---
    {"TibetanHit", "sounds/misc/TibetanHit.mp3"},
    {"Eagle", "sounds/misc/Eagle.mp3"},
    {"OwlHoot", "sounds/misc/OwlHoot.mp3"},
    {"DiceRoll", "sounds/misc/DiceRoll.mp3"},
    {"DrumFire", "sounds/misc/DrumFire.mp3"},
    {"Raaah", "sounds/misc/Raaah.mp3"},
    {"DaysRemainingThrob", "sounds/misc/DaysRemainingThrob.mp3"},
    {"StarboundShipAccelerate", "sounds/misc/StarboundShipAccelerate.mp3"},
    {"StarboundShipIdle", "sounds/misc/StarboundShipIdle.mp3"},
    {"BigGateOpen", "sounds/misc/BigGateOpen.mp3"},
    {"EnterPortal", "sounds/misc/EnterPortal.mp3"},
    {"GunLaser1", "sounds/misc/GunLaser1.mp3"},
    {"GunLaser2", "sounds/misc/GunLaser2.mp3"},
    {"Wooauw", "sounds/misc/Wooauw.mp3"},
    {"SillyFall", "sounds/misc/SillyFall.mp3"},

    // --- dungeon ---
    {"DisarmTrap", "sounds/dungeon/DisarmTrap.mp3"},
    {"DungeonFootsteps1", "sounds/dungeon/DungeonFootsteps1.mp3"},
    {"DungeonFootsteps2", "sounds/dungeon/DungeonFootsteps2.mp3"},
    {"OpenChest", "sounds/dungeon/OpenChest.mp3"},
    {"OpenDoor", "sounds/dungeon/OpenDoor.mp3"},
    {"PullLever", "sounds/dungeon/PullLever.mp3"},
    {"PickLock", "sounds/dungeon/PickLock.mp3"},
    {"SabotageTrap", "sounds/dungeon/SabotageTrap.mp3"},
    {"ShrineGood", "sounds/dungeon/ShrineGood.mp3"},
    {"ShrineEvil", "sounds/dungeon/ShrineEvil.mp3"},
    {"SpikeTrap", "sounds/dungeon/SpikeTrap.mp3"},
    {"UnlockDoor", "sounds/dungeon/UnlockDoor.mp3"},
    {"WaterDrop", "sounds/dungeon/WaterDrop.mp3"},

    // --- guitar riffs of the sonic weapons ---
    {"GuitarPowerChord1", "sounds/music/Guitars/GuitarPowerChord1.mp3"},
    {"GuitarPowerChord2", "sounds/music/Guitars/GuitarPowerChord2.mp3"},
    {"GuitarPowerChord3", "sounds/music/Guitars/GuitarPowerChord3.mp3"},
    {"GuitarSolo1", "sounds/music/Guitars/GuitarSolo1.mp3"},
    {"GuitarSolo2", "sounds/music/Guitars/GuitarSolo2.mp3"},
    {"GuitarSolo3", "sounds/music/Guitars/GuitarSolo3.mp3"},
    {"GuitarShred1", "sounds/music/Guitars/GuitarShred1.mp3"},
    {"GuitarShred2", "sounds/music/Guitars/GuitarShred2.mp3"},
    {"GuitarShred3", "sounds/music/Guitars/GuitarShred3.mp3"},
    {"GuitarWail1", "sounds/music/Guitars/GuitarWail1.mp3"},
    {"GuitarWail2", "sounds/music/Guitars/GuitarWail2.mp3"},
    {"GuitarWail3", "sounds/music/Guitars/GuitarWail3.mp3"},
    {"GuitarRequiemOfStorms", "sounds/music/Guitars/GuitarSpecial1.mp3"},
    {"GuitarSpecial1", "sounds/music/Guitars/GuitarSpecial1.mp3"},
    {"GuitarSpecial2", "sounds/music/Guitars/GuitarSpecial2.mp3"},
    {"GuitarStun", "sounds/music/Guitars/GuitarStun.mp3"},
    {"GuitarVirtuoso", "sounds/music/Guitars/GuitarVirtuoso.mp3"},

    // --- musical stings ---
    {"GuitarEventAnswer", "sounds/flourishes/GuitarEventAnswer.mp3"},
    {"GuitarEventQuestion", "sounds/flourishes/GuitarEventQuestion.mp3"},
    {"GuitarEventFailed", "sounds/flourishes/GuitarEventFailed.mp3"},
    {"GuitarEventGood", "sounds/flourishes/GuitarEventGood.mp3"},
    {"GuitarEventBad", "sounds/flourishes/GuitarEventBad.mp3"},
    {"VictoryFlourish1", "sounds/flourishes/victory_1.mp3"},
    {"VictoryFlourish2", "sounds/flourishes/victory_2.mp3"},
    {"VictoryFlourish3", "sounds/flourishes/victory_3.mp3"},
    {"VictoryFlourish4", "sounds/flourishes/victory_4.mp3"},
    {"DeathFlourish3", "sounds/flourishes/death_3.mp3"},
    {"QuestFlourish1", "sounds/flourishes/quest_1.mp3"},
    {"QuestFlourish2", "sounds/flourishes/quest_2.mp3"},
    {"QuestFlourish3", "sounds/flourishes/quest_3.mp3"},
    {"QuestFlourish4", "sounds/flourishes/QuestFlourish4.mp3"},
    {"PillarsIntro", "sounds/flourishes/PillarsIntro.mp3"},

    // --- ambience and weather ---
    {"ArenaCrowd", "sounds/ambient/ArenaCrowd.mp3"},
    {"Blizzard", "sounds/ambient/Blizzard.mp3"},
    {"Campfire", "sounds/ambient/Campfire.mp3"},
    {"Cavern", "sounds/ambient/Cavern.mp3"},
    {"Caves", "sounds/ambient/Caves.mp3"},
    {"Crickets", "sounds/ambient/Crickets.mp3"},
    {"Dungeon", "sounds/ambient/Dungeon.mp3"},
    {"Fields", "sounds/ambient/Fields.mp3"},
    {"Fireworks", "sounds/ambient/Fireworks.mp3"},
    {"Forest", "sounds/ambient/Forest.mp3"},
    {"HighWind", "sounds/ambient/HighWind.mp3"},
    {"LightningStrike", "sounds/ambient/LightningStrike.mp3"},
    {"Marsh", "sounds/ambient/Marsh.mp3"},
    {"Plains", "sounds/ambient/Plains.mp3"},
    {"Rain", "sounds/ambient/Rain.mp3"},
    {"Snow", "sounds/ambient/Snow.mp3"},
    {"Swamp", "sounds/ambient/Swamp.mp3"},
    {"Thunder", "sounds/ambient/Thunder.mp3"},
    {"ThunderRoll", "sounds/ambient/ThunderRoll.mp3"},
    {"WindLight", "sounds/ambient/WindLight.mp3"},
    {"WindLowRumble", "sounds/ambient/WindLowRumble.mp3"},
    {"Crows", "sounds/ambient/Crows.mp3"},
    {"Crows2", "sounds/ambient/Crows2.mp3"},
    {"WolfHowl", "sounds/ambient/WolfHowl.mp3"},

    // --- shops ---
    {"Armourer", "sounds/shops/Armourer.mp3"},
    {"CoinsBuy", "sounds/shops/CoinsBuy.mp3"},
    {"CoinsSell", "sounds/shops/CoinsSell.mp3"},
    {"Dialog1", "sounds/shops/Dialog1.mp3"},
    {"Dialog2", "sounds/shops/Dialog2.mp3"},
    {"Dialog3", "sounds/shops/Dialog3.mp3"},
    {"EquipItem", "sounds/shops/EquipItem.mp3"},
    {"Enchanter", "sounds/shops/Enchanter.mp3"},
    {"Tavern", "sounds/shops/Tavern.mp3"},
    {"Training Arena", "sounds/shops/training_arena.mp3"},
    {"Transmute", "sounds/shops/Transmute.mp3"},
    {"Weaponsmith", "sounds/shops/Weaponsmith.mp3"},

    // --- battle: weapon swings and defences ---
    {"Axe1", "sounds/battle/Axe1.mp3"},
    {"Axe2", "sounds/battle/Axe2.mp3"},
    {"Sword1", "sounds/battle/Sword1.mp3"},
    {"Sword2", "sounds/battle/Sword2.mp3"},
    {"Sword3", "sounds/battle/Sword3.mp3"},
    {"Sword4", "sounds/battle/Sword4.mp3"},
    {"Sword5", "sounds/battle/Sword5.mp3"},
    {"Sword6", "sounds/battle/Sword6.mp3"},
    {"Sword7", "sounds/battle/Sword7.mp3"},
    {"Sword8", "sounds/battle/Sword8.mp3"},
    {"Club1", "sounds/battle/Club1.mp3"},
    {"Club2", "sounds/battle/Club2.mp3"},
    {"Club3", "sounds/battle/Club3.mp3"},
    {"Club4", "sounds/battle/Club4.mp3"},
    {"Club5", "sounds/battle/Club5.mp3"},
    {"Bow1", "sounds/battle/Bow1.mp3"},
    {"DefendSword1", "sounds/battle/DefendSword1.mp3"},
    {"DefendSword2", "sounds/battle/DefendSword2.mp3"},
    {"DefendSword3", "sounds/battle/DefendSword3.mp3"},
    {"DefendSword4", "sounds/battle/DefendSword4.mp3"},
    {"DefendSword5", "sounds/battle/DefendSword5.mp3"},
    {"DefendClub1", "sounds/battle/DefendClub1.mp3"},
    {"DefendClub2", "sounds/battle/DefendClub2.mp3"},
    {"DefendClub3", "sounds/battle/DefendClub3.mp3"},
    // hits by body
    {"DamageArmour1", "sounds/battle/DamageArmour1.mp3"},
    {"DamageArmour2", "sounds/battle/DamageArmour2.mp3"},
    {"DamageArmour3", "sounds/battle/DamageArmour3.mp3"},
    {"DamageArmour4", "sounds/battle/DamageArmour4.mp3"},
    {"DamageArmour5", "sounds/battle/DamageArmour5.mp3"},
    {"DamageArmour6", "sounds/battle/DamageArmour6.mp3"},
    {"DamageArmour7", "sounds/battle/DamageArmour7.mp3"},
    {"DamageFlesh1", "sounds/battle/DamageFlesh1.mp3"},
    {"DamageFlesh2", "sounds/battle/DamageFlesh2.mp3"},
    {"DamageFlesh3", "sounds/battle/DamageFlesh3.mp3"},
    {"DamageFlesh4", "sounds/battle/DamageFlesh4.mp3"},
    {"DamageFlesh5", "sounds/battle/DamageFlesh5.mp3"},
    {"DamageFlesh6", "sounds/battle/DamageFlesh6.mp3"},
    {"DamageFlesh7", "sounds/battle/DamageFlesh7.mp3"},
    {"DamageBones1", "sounds/battle/DamageBones1.mp3"},
    {"DamageBones2", "sounds/battle/DamageBones2.mp3"},
    {"DamageBones3", "sounds/battle/DamageBones3.mp3"},
    {"DamageStone1", "sounds/battle/DamageStone1.mp3"},
    {"DamageStone2", "sounds/battle/DamageStone2.mp3"},
    {"DamageStone3", "sounds/battle/DamageStone3.mp3"},
    {"DamageStone4", "sounds/battle/DamageStone4.mp3"},
    {"DamageWood1", "sounds/battle/DamageWood1.mp3"},
    {"DamageWood2", "sounds/battle/DamageWood2.mp3"},
    {"DamageJelly1", "sounds/battle/DamageJelly1.mp3"},
    {"DamageMetal1", "sounds/battle/DamageMetal1.mp3"},
    {"DamageBow1", "sounds/battle/DamageBow1.mp3"},
    // falls into a chasm
    {"ChasmFallHuman1", "sounds/battle/ChasmFallHuman1.mp3"},
    {"ChasmFallHuman2", "sounds/battle/ChasmFallHuman2.mp3"},
    {"ChasmFallHuman3", "sounds/battle/ChasmFallHuman3.mp3"},
    {"ChasmFallNonHuman", "sounds/battle/ChasmFallNonHuman.mp3"},
    // the automaton's self-destruction
    {"Detonate1", "sounds/battle/Detonate1.mp3"},
    {"Detonate2", "sounds/battle/Detonate2.mp3"},
    {"Detonate3", "sounds/battle/Detonate3.mp3"},
    {"Detonating", "sounds/battle/Detonating.mp3"},
    {"DetonateExplode", "sounds/battle/DetonateExplode.mp3"},
    // jokes
    {"Burp1", "sounds/battle/Burp1.mp3"},
    {"Burp2", "sounds/battle/Burp2.mp3"},
    {"Burp3", "sounds/battle/Burp3.mp3"},
    {"Fart1", "sounds/battle/Fart1.mp3"},
    {"Fart2", "sounds/battle/Fart2.mp3"},
    {"Fart3", "sounds/battle/Fart3.mp3"},
    {"Fart4", "sounds/battle/Fart4.mp3"},
    {"Fartacus", "sounds/battle/Fartacus.mp3"},
    // motion
    {"Whoosh", "sounds/battle/Whoosh.mp3"},
    {"WhooshQuick", "sounds/battle/WhooshQuick.mp3"},
    {"WhooshMedium", "sounds/battle/WhooshMedium.mp3"},
    {"WhooshPower", "sounds/battle/WhooshPower.mp3"},
    {"Jump", "sounds/battle/Jump.mp3"},
    {"JumpLand", "sounds/battle/JumpLand.mp3"},
    {"FootSteps", "sounds/battle/FootSteps.mp3"},
    {"FootStepMassive", "sounds/battle/FootStepMassive.mp3"},
    {"Shove", "sounds/battle/Shove.mp3"},
    {"ThrowWeapon", "sounds/battle/ThrowWeapon.mp3"},
    {"Teleport", "sounds/battle/Teleport.mp3"},
    // spirit bar
    {"SpiritBarBad", "sounds/battle/SpiritBarBad.mp3"},
    {"SpiritBarGood", "sounds/battle/SpiritBarGood.mp3"},
    {"SpiritBarStress", "sounds/battle/SpiritBarStress.mp3"},
    {"SpiritBarInspired", "sounds/battle/SpiritBarInspired.mp3"},
    {"SpiritBarWarmup", "sounds/battle/SpiritBarWarmup.mp3"},
    // equipment, potions and orbs
    {"EquipGun", "sounds/battle/EquipGun.mp3"},
    {"EquipBow", "sounds/battle/EquipBow.mp3"},
    {"EquipMelee", "sounds/battle/EquipMelee.mp3"},
    {"PotionGrab", "sounds/battle/PotionGrab.mp3"},
    {"PotionDrink", "sounds/battle/PotionDrink.mp3"},
    {"PotionSmash", "sounds/battle/PotionSmash.mp3"},
    {"ShieldBlock", "sounds/battle/ShieldBlock.mp3"},
    {"Armour_Broke", "sounds/battle/Armour_Broke.mp3"},
    {"EssenceOrbBreak", "sounds/battle/EssenceOrbBreak.mp3"},
    {"EssenceOrbCreate", "sounds/battle/EssenceOrbCreate.mp3"},
    {"EssenceOrbHit", "sounds/battle/EssenceOrbHit.mp3"},
    {"GainEssence", "sounds/battle/GainEssence.mp3"},
    {"GainHealth", "sounds/battle/GainHealth.mp3"},
    // states and reactions
    {"Confused", "sounds/battle/Confused.mp3"},
    {"Stunned", "sounds/battle/Stunned.mp3"},
    {"Enraged", "sounds/battle/Enraged.mp3"},
    {"Scared", "sounds/battle/Scared.mp3"},
    {"Electrified", "sounds/battle/Electrified.mp3"},
    {"Frozen", "sounds/battle/Frozen.mp3"},
    {"Hastened", "sounds/battle/Hastened.mp3"},
    {"Immolated", "sounds/battle/Immolated.mp3"},
    {"Immune", "sounds/battle/Immune.mp3"},
    {"Necrotized", "sounds/battle/Necrotized.mp3"},
    {"Poisoned", "sounds/battle/Poisoned.mp3"},
    {"Sluggish", "sounds/battle/Sluggish.mp3"},
    {"Lethargy", "sounds/battle/Lethargy.mp3"},
    {"UndeadUpset", "sounds/battle/UndeadUpset.mp3"},
    // spells, named after the skills' files
    {"arcane_blast", "sounds/battle/arcane_blast.mp3"},
    {"death_bolt", "sounds/battle/death_bolt.mp3"},
    {"fire_ball", "sounds/battle/fire_ball.mp3"},
    {"flame_hands", "sounds/battle/fire_ball.mp3"},
    {"frost_bolt", "sounds/battle/frost_bolt.mp3"},
    {"lightning_bolt", "sounds/battle/lightning_bolt.mp3"},
    {"poison_cloud", "sounds/battle/poison_cloud.mp3"},
    {"spiritual_hammer", "sounds/battle/spiritual_hammer.mp3"},
    // guns, named after the weapons
    {"phaser", "sounds/battle/phaser.mp3"},
    {"laser", "sounds/battle/laser.mp3"},
    {"bolter", "sounds/battle/bolter.mp3"},
    {"heavybolter", "sounds/battle/heavybolter.mp3"},
    {"chaingun", "sounds/battle/chaingun.mp3"},
    {"flamethrower", "sounds/battle/flamethrower.mp3"},
    {"autocannon", "sounds/battle/autocannon.mp3"},
    {"railgun", "sounds/battle/railgun.mp3"},
    {"rocketlauncher", "sounds/battle/rocketlauncher.mp3"},
    {"xenon_blaster", "sounds/battle/xenon_blaster.mp3"},
    // skills and events
    {"PsycheUp1", "sounds/battle/PsycheUp1.mp3"},
    {"PsycheUp2", "sounds/battle/PsycheUp2.mp3"},
    {"PsycheUp3", "sounds/battle/PsycheUp3.mp3"},
    {"AriaOfRespite", "sounds/battle/AriaOfRespite.mp3"},
    {"BoundlessEnergy", "sounds/battle/BoundlessEnergy.mp3"},
    {"BoneCrunch", "sounds/battle/BoneCrunch.mp3"},
    {"BubbleUp", "sounds/battle/BubbleUp.mp3"},
    {"CallOfTheSea", "sounds/battle/CallOfTheSea.mp3"},
    {"Chickens", "sounds/battle/Chickens.mp3"},
    {"Command", "sounds/battle/Command.mp3"},
    {"Colossus", "sounds/battle/Colossus.mp3"},
    {"ConcussiveBlows", "sounds/battle/ConcussiveBlows.mp3"},
    {"CriticalHit", "sounds/battle/CriticalHit.mp3"},
    {"Decapitate", "sounds/battle/Decapitate.mp3"},
    {"Excelsior", "sounds/battle/Excelsior.mp3"},
    {"Gale", "sounds/battle/Gale.mp3"},
    {"GravePact", "sounds/battle/GravePact.mp3"},
    {"GravityPlunge", "sounds/battle/GravityPlunge.mp3"},
    {"GhostStrike", "sounds/battle/GhostStrike.mp3"},
    {"GreatAura", "sounds/battle/GreatAura.mp3"},
    {"HonouredSalute", "sounds/battle/HonouredSalute.mp3"},
    {"HolyHeal", "sounds/battle/HolyHeal.mp3"},
    {"UnholyHeal", "sounds/battle/UnholyHeal.mp3"},
    {"HolySmite", "sounds/battle/HolySmite.mp3"},
    {"UnholySmite", "sounds/battle/UnholySmite.mp3"},
    {"Heartbeat", "sounds/battle/Heartbeat.mp3"},
    {"Hex", "sounds/battle/Hex.mp3"},
    {"HeavenlyLight", "sounds/battle/HeavenlyLight.mp3"},
    {"HeartOfValour", "sounds/battle/HeartOfValour.mp3"},
    {"CureWounds", "sounds/battle/CureWounds.mp3"},
    {"Intimidate", "sounds/battle/Intimidate.mp3"},
    {"IronWill", "sounds/battle/IronWill.mp3"},
    {"KnightlyResolve", "sounds/battle/KnightlyResolve.mp3"},
    {"LittleFatKid", "sounds/battle/LittleFatKid.mp3"},
    {"MagicHeal", "sounds/battle/MagicHeal.mp3"},
    {"MeteorShower", "sounds/battle/MeteorShower.mp3"},
    {"MightySmash", "sounds/battle/MightySmash.mp3"},
    {"MoltenDeath", "sounds/battle/MoltenDeath.mp3"},
    {"NeutronCollision", "sounds/battle/NeutronCollision.mp3"},
    {"Nullify", "sounds/battle/Nullify.mp3"},
    {"OccultAura", "sounds/battle/OccultAura.mp3"},
    {"Phalanx", "sounds/battle/Phalanx.mp3"},
    {"ParasiticBite", "sounds/battle/ParasiticBite.mp3"},
    {"Photosynthesis", "sounds/battle/Photosynthesis.mp3"},
    {"Purify", "sounds/battle/Purify.mp3"},
    {"ReapersBargain", "sounds/battle/ReapersBargain.mp3"},
    {"RequiemOfStorms", "sounds/battle/RequiemOfStorms.mp3"},
    {"RockOfAges", "sounds/battle/RockOfAges.mp3"},
    {"Repugnus", "sounds/battle/Repugnus.mp3"},
    {"SecondWind", "sounds/battle/SecondWind.mp3"},
    {"ShadowStrike", "sounds/battle/ShadowStrike.mp3"},
    {"SpikesUp", "sounds/battle/SpikesUp.mp3"},
    {"SpikesDown", "sounds/battle/SpikesDown.mp3"},
    {"Stupify", "sounds/battle/Stupify.mp3"},
    {"Supragenius", "sounds/battle/Supragenius.mp3"},
    {"ThisIsZezarir", "sounds/battle/ThisIsZezarir.mp3"},
    {"UltimateWarrior", "sounds/battle/UltimateWarrior.mp3"},
    {"WarriorStrike", "sounds/battle/WarriorStrike.mp3"},
    {"WildMagic", "sounds/battle/WildMagic.mp3"},
    {"AlteredReality", "sounds/battle/AlteredReality.mp3"},

    // --- stings and jingles of this game ---
    {"Corvalon3_Brunhilda", "sounds/corvalon3/Corvalon3_Brunhilda.mp3"},
    {"Corvalon3_CheesyTrumpets1", "sounds/corvalon3/Corvalon3_CheesyTrumpets1.mp3"},
    {"Corvalon3_CheesyTrumpets2", "sounds/corvalon3/Corvalon3_CheesyTrumpets2.mp3"},
    {"Corvalon3_ChorusAah", "sounds/corvalon3/Corvalon3_ChorusAah.mp3"},
    {"Corvalon3_ChorusGlorious", "sounds/corvalon3/Corvalon3_ChorusGlorious.mp3"},
    {"Corvalon3_EpicGuitarIntro", "sounds/corvalon3/Corvalon3_EpicGuitarIntro.wav"},
    {"Corvalon3_FatKid", "sounds/corvalon3/Corvalon3_FatKid.wav"},
    {"Corvalon3_FinaleCrescendo", "sounds/corvalon3/Corvalon3_FinaleCrescendo.wav"},
    {"Corvalon3_GladiatorChant", "sounds/corvalon3/Corvalon3_GladiatorChant.wav"},
    {"Corvalon3_Gladiator", "sounds/corvalon3/Corvalon3_Gladiator.mp3"},
    {"Corvalon3_GuitarShop", "sounds/corvalon3/Corvalon3_GuitarShop.mp3"},
    {"Corvalon3_MetalBossRiff", "sounds/corvalon3/Corvalon3_MetalBossRiff.wav"},
    {"Corvalon3_MetalLevelUp", "sounds/corvalon3/Corvalon3_MetalLevelUp.wav"},
    {"Corvalon3_MetalVictory1", "sounds/corvalon3/Corvalon3_MetalVictory1.wav"},
    {"Corvalon3_MetalVictory2", "sounds/corvalon3/Corvalon3_MetalVictory2.wav"},
    {"Corvalon3_MetalVictory3", "sounds/corvalon3/Corvalon3_MetalVictory3.wav"},
    {"Corvalon3_MetalVictory4", "sounds/corvalon3/Corvalon3_MetalVictory4.wav"},
    {"Corvalon3_MrMuji", "sounds/corvalon3/Corvalon3_MrMuji.wav"},
    {"Corvalon3_ScaryStrings", "sounds/corvalon3/Corvalon3_ScaryStrings.mp3"},
    {"Corvalon3_SoManyCarsInBeijing", "sounds/corvalon3/so many cars in beijing.mp3"},
    {"Corvalon3_StringsMix", "sounds/corvalon3/Corvalon3_StringsMix.mp3"},
    {"Corvalon3_TriumphantStrings", "sounds/corvalon3/Corvalon3_TriumphantStrings.mp3"},
    {"Corvalon3_TriumphantStringsIntro", "sounds/corvalon3/Corvalon3_TriumphantStringsIntro.mp3"},
    {"Corvalon3_Victory1", "sounds/corvalon3/Corvalon3_Victory1.wav"},
    {"Corvalon3_Victory2", "sounds/corvalon3/Corvalon3_Victory2.wav"},
    {"Corvalon3_Victory3", "sounds/corvalon3/Corvalon3_Victory3.wav"},
    {"Corvalon3_Victory4", "sounds/corvalon3/Corvalon3_Victory4.wav"},
    {"ReverseWind", "sounds/corvalon3/ReverseWind.mp3"},

    // --- the announcer ---
    {"AndNowPleaseWelcome", "sounds/narrator/and_now_please_welcome.mp3"},
    {"AndNowPrepareToFace", "sounds/narrator/and_now_prepare_to_face.mp3"},
    {"ArenaChampionDefeated", "sounds/narrator/arena_champion_defeated.mp3"},
    {"Decapitation", "sounds/narrator/decapitation.mp3"},
    {"FaceTheArenaChampion", "sounds/narrator/face_the_arena_champion.mp3"},
    {"Fatality", "sounds/narrator/fatality.mp3"},
    {"PrepareForBattle", "sounds/narrator/gladiators_prepare_for_battle.mp3"},
    {"GladiatorsPrepareToFight", "sounds/narrator/gladiators_prepare_to_fight.mp3"},
    {"GladiatorsWeSaluteYou", "sounds/narrator/gladiators_we_salute_you.mp3"},
    {"GladiatorsWelcome", "sounds/narrator/gladiators_welcome.mp3"},
    {"PrepareToFight", "sounds/narrator/prepare_to_fight.mp3"},
    {"ReadyToFight", "sounds/narrator/ready_to_fight.mp3"},
    {"WeWhoAreAboutToDie", "sounds/narrator/we_who_are_about_to_die.mp3"},
    {"YouAreVictorious", "sounds/narrator/you_are_victorious.mp3"},
    {"YouHaveBeenDefeated", "sounds/narrator/you_have_been_defeated.mp3"},
    {"YouHaveLostToTheArenaChampion", "sounds/narrator/you_have_lost_to_arena_champion.mp3"},
};

// Each champion has an introduction (the key) and a taunt (the key and "_taunt"), both from
// one file stem. The key is the champion's English name, lower case, without blanks.
struct Champion {
    // Used twice by buildDictionary, once as it stands and once with "_taunt" added. Digits and
    // dots of the name are kept, as in "bladetron2.0", so code that derives a key from a name must
    // not strip them.
    std::string_view key;
    // The file name without folder or extension, with its leading underscore included. It has to
    // be listed because it does not follow from the key: "mossoclesthevenomous" has the stem
    // "_mossocles", and "bladetron2.0" has "_bladetron_2".
    std::string_view stem;
};

// Each row yields two map entries, so these 25 champions give 50. A new row needs a recording
// under the same file name in both the narrator and the boss_taunts folders, because
// buildDictionary adds both keys without looking for the files. The order of the rows has no
// effect on lookups.
constexpr Champion CHAMPIONS[] = {
    {"thefearfulprisoner", "_fearful_prisoner"},
    {"boarhidetraderpigsus", "_boarhide_trader_pigsus"},
    {"xanfarthehaunted", "_xanfar"},
    {"obliterator9000", "_obliterator9000"},
    {"mromazing", "_mr_omazing"},
    {"theyetiproject", "_the_yeti_project"},
    {"battlemaidenanna", "_battlemaiden_anna"},
    {"brontewig", "_brontewig"},
    {"zuvidarazuru", "_zuvidarazuru"},
    {"sirgaldovin", "_sir_galdovin"},
    {"arglaxx", "_arglaxx"},
    {"theboneslinger", "_the_boneslinger"},
    {"archfiendcoalbhaal", "_archfiend_coalbhaal"},
    {"bladetron2.0", "_bladetron_2"},
    {"mossoclesthevenomous", "_mossocles"},
    {"greatknightgallantrus", "_great_knight_gallantrus"},
    {"bhaargle", "_bhaargle"},
    {"platos", "_platos"},
    {"evilninjavantor", "_evil_ninja_vantor"},
    {"magnificentleopold", "_magnificent_leopold"},
    {"fatherpainbringer", "_father_painbringer"},
    {"bluescreendeath", "_bluescreen_death"},
    {"undeadgreatbeast", "_undead_great_beast"},
    {"fallenemperorantares", "_fallen_emperor_antares"},
    {"ultratusomega", "_ultratus_omega"},
};

// The clips every voice set has, as key suffix and file.
constexpr Entry VOICE_CLIPS[] = {
    {"Cheer", "cheer.mp3"},
    {"Death1", "death_1.mp3"},
    {"Death2", "death_2.mp3"},
    {"Death3", "death_3.mp3"},
    {"Grunt", "grunt.mp3"},
    {"Hurt1", "hurt_1.mp3"},
    {"Hurt2", "hurt_2.mp3"},
    {"Hurt3", "hurt_3.mp3"},
    {"Hurt4", "hurt_4.mp3"},
    {"Hurt5", "hurt_5.mp3"},
    {"Hurt6", "hurt_6.mp3"},
    {"Hurt7", "hurt_7.mp3"},
    {"Hurt8", "hurt_8.mp3"},
    {"Hurt9", "hurt_9.mp3"},
    {"Hurt10", "hurt_10.mp3"},
    {"Hurt11", "hurt_11.mp3"},
    {"Hurt12", "hurt_12.mp3"},
    {"Hurt13", "hurt_13.mp3"},
    {"Hurt14", "hurt_14.mp3"},
    {"Hurt15", "hurt_15.mp3"},
    {"Laugh", "laugh.mp3"},
    {"Rest1", "rest_1.mp3"},
    {"Rest2", "rest_2.mp3"},
    {"Taunt", "taunt.mp3"},
};

// The highest set number, itself included. Sets count from 0, so there are 42 numbers up to 41;
// leaving one out makes 41 sets, and with 24 clips each they add 984 entries. Raising this number
// by one announces a full set of 24 files, so the new folder needs every clip named in
// VOICE_CLIPS.
constexpr int LAST_VOICE_SET = 41;
// Set 23 was retired and has no recordings.
constexpr int VOICE_SET_WITHOUT_CLIPS = 23;

// Collects the entries of every source into a fresh map and returns it by value, so the caller
// owns the result and no state is shared between calls. The order of the blocks matters only for a
// key that comes up twice: the fixed table goes first and therefore wins over entrance tracks,
// champions and voice sets. Paths are not compared, as two keys may rightly share a file.
std::map<std::string, std::string, std::less<>> buildDictionary() {
    // The transparent comparator std::less<> lets a lookup compare a string_view directly with the
    // stored strings. With the default comparator, the find call in getSoundName would not compile
    // with a string_view. The map owns its strings, so it does not depend on the temporary text
    // put together below.
    std::map<std::string, std::string, std::less<>> d;
    // Every entry goes through this one helper, so a repeated key is noticed whichever tables it
    // comes from. It holds a reference to the local map and must not outlive this function. Both
    // arguments are taken by value, which lets the path be moved into the map.
    auto add = [&d](std::string key, std::string path) {
        // emplace does not overwrite: if "laser" were added a second time with another path, the
        // first path would stay and one line would be logged. Building then carries on, so a
        // repeated key costs one entry and not the whole catalogue. The key is copied, not moved,
        // because the message still needs its text after the insertion.
        if (!d.emplace(key, std::move(path)).second) engine::log("Sound catalogue: key listed twice: " + key);
    };
    // The rows are copied unchanged, with no prefix or extension added. This block comes first, so
    // a fixed row keeps its path even if a later block puts together the same key.
    for (const auto& e : SOUNDS) add(std::string(e.key), std::string(e.path));
    // The champion-entrance tracks also stand here, as music plays them.
    for (const auto& t : Music::MusicDictionary)
        if (t.key.starts_with("champion_entrance_")) add(std::string(t.key), std::string(t.path));
    // For the row "platos" this adds "platos" with sounds/narrator/_platos.mp3 and "platos_taunt"
    // with sounds/boss_taunts/_platos.mp3. The two recordings differ only by folder, so swapping
    // the folders would play the taunt as the introduction without any message.
    for (const auto& c : CHAMPIONS) {
        // The extension is fixed for every champion, unlike in SOUNDS, where each row spells out
        // its own. A champion recorded as .wav could not be described by its row alone.
        const std::string file = std::string(c.stem) + ".mp3";
        // The introduction uses the bare key, which lies in the same key space as the fixed
        // sounds. A champion whose key equalled a sound key would lose its introduction to that
        // sound, with the repeated key logged.
        add(std::string(c.key), "sounds/narrator/" + file);
        // The suffix goes on the key only, not on the file name. Callers that want the taunt add
        // "_taunt" to the champion's key themselves, so this text has to stay the same on both
        // sides.
        add(std::string(c.key) + "_taunt", "sounds/boss_taunts/" + file);
    }
    // Both ends count, so set 0 is a real set and set 41 is the last one added. Every set gets the
    // same list of clips; a set with fewer recordings would still have keys for all of them.
    for (int set = 0; set <= LAST_VOICE_SET; ++set) {
        // Leaving the number out, instead of closing the gap, keeps the later sets under their own
        // numbers: 22 is followed by 24. A request such as "Voice23_Grunt" then ends in the logged
        // miss of getSoundName and not in a path to a file that is not there.
        if (set == VOICE_SET_WITHOUT_CLIPS) continue;
        // Written without leading zeros, so set 7 gives "7" and not "07". The same text goes into
        // the key and the folder name, and a caller that pads the number would find nothing.
        const std::string number = std::to_string(set);
        // Set 7 with the clip "Hurt10" gives the key "Voice7_Hurt10" and the path
        // sounds/voice_sets/voice7/hurt_10.mp3. The key has a capital V and the folder a small
        // one, which matters on file systems that tell case apart. A clip added to the table is at
        // once expected from all 41 sets.
        for (const auto& clip : VOICE_CLIPS)
            add("Voice" + number + "_" + std::string(clip.key),
                "sounds/voice_sets/voice" + number + "/" + std::string(clip.path));
    }
    return d;
}

}  // namespace

// The whole catalogue, well over a thousand entries, is put together here before the object can be
// used, so no separate loading step is needed. Each new SoundsList repeats this work, along with
// any messages about repeated keys, so it is better shared than made for a single lookup.
SoundsList::SoundsList() : SoundsDictionary(buildDictionary()) {}

// Returns a copy of the path, so the result stays valid even after the SoundsList is gone. Finding
// a path says only that the key is listed, not that the file can be opened. The lookup leaves the
// map unchanged; its only side effect is the message for an unknown key.
std::optional<std::string> SoundsList::getSoundName(std::string_view key) const {
    // The search is a tree walk on exact text, without building a temporary string for the key.
    // The iterator exists only inside this if, so the code for a miss cannot use it by mistake.
    if (auto it = SoundsDictionary.find(key); it != SoundsDictionary.end()) return it->second;
    // The quotation marks show stray blanks, which are a likely cause of a miss with keys such as
    // "Fight Selector". The line is logged on every failed call, so a sound asked for in each
    // frame under a wrong key fills the log.
    engine::log("Sound not in the catalogue: \"" + std::string(key) + "\"");
    // An empty optional, not an empty path, marks the miss. Callers must test the result before
    // using it, because reading the value of an empty optional is undefined with * and throws with
    // value().
    return std::nullopt;
}

}  // namespace game
