/*
 * Gathers a fighter's state in plain fields and surrounds it with methods that build, recompute,
 * spend and compare it. Many calculations are const and hand back a number, or a number with text,
 * while changes go through the void methods or straight into the fields. Core statistics exist as
 * a base and a total, so the points behind a total stay readable after bonuses are applied. The
 * inventory, skills, talents and status effects sit behind owning pointers that start null, so
 * clearAllSystems has to come before work that reaches through them. Listeners connect to the
 * record's signals, and saveData and loadData carry it to and from JSON.
 */
#pragma once

// The persistent record of one fighter: the player, the day's opponents, champions, the
// training dummy, multiplayer opponents and bots. A plain object (never a scene node) shared
// by its holders through std::shared_ptr; it owns its four systems and refers back to its
// battle actor without owning it. All fields are public: screens and the actor use them directly.

#include "engine/core/Json.h"
#include "engine/core/Signal.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/Skill.h"
#include "game/characters/SkillSystem.h"
#include "game/characters/StatusEffectSystem.h"
#include "game/characters/TalentSystem.h"
#include "game/characters/Vector2D.h"
#include "game/globals/CarriedValue.h"
#include "game/globals/RewardEntry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// A forward declaration is enough because the record holds just a raw pointer to the actor.
// Calling a method on that pointer needs the full definition, which belongs in the source files
// that do so.
class Gladiator;

// A number with the text that explains it (hit chances, defence, modifiers).
using NumberAndText = std::pair<double, std::string>;

// Both flags default to false, so a value-initialised result already means a refusal, and a
// successful path has to set bought explicitly.
struct PurchaseResult {
    bool bought = false;      // false: the inventory refused the item and nothing was paid
    bool equippable = false;  // the shop then offers the equip panel
};

// Copying is deleted, which also suppresses the implicit moves, so one fighter stays one object
// and is handed around by pointer. The class does not derive from std::enable_shared_from_this:
// wrapping this in a new shared_ptr inside a method would create a second owner and delete the
// record twice. Code that needs a shared owner must be given one.
class GladiatorObject {
public:
    // Direction is compared as text, so a misspelt literal compiles and simply never matches.
    // Using these constants turns such a slip into a compile error.
    struct Facing {
        static constexpr std::string_view LEFT = "left";
        static constexpr std::string_view RIGHT = "right";
    };
    // An empty constexpr instance that lets callers write facing.LEFT as if it were a field. The
    // constants are static, so it carries no state and adds nothing to a record.
    static constexpr Facing facing{};

    GladiatorObject();
    ~GladiatorObject();
    GladiatorObject(const GladiatorObject&) = delete;
    GladiatorObject& operator=(const GladiatorObject&) = delete;

    // --- Identity, class and progress ---
    bool isMultiplayerEnemy = false;
    std::string uniqueID;
    // Optional, so a record without an identifier differs from one whose identifier is 0.
    // getGladiatorID returns a plain integer instead.
    std::optional<std::int64_t> gladiatorID;
    bool isPlayer = false;
    std::string characterName = "Gladiator";
    std::optional<std::string> characterTitle;
    // Writing this field directly does not advance levelSeal, because a plain assignment runs no
    // other code. A change of level that has to agree with the seal must update both.
    std::int64_t characterLevel = 1;
    std::int64_t currentXP = 0;
    std::int64_t alignmentValue = 0;
    // Both this and currentXP start at 0, so a bare currentXP >= nextXP test is true on a fresh
    // record (0 >= 0) until a real threshold is stored.
    std::int64_t nextXP = 0;
    std::string victoryQuote = "I cannot be defeated!";
    std::string tauntQuote = "Raaargh!";
    std::string characterClassName = "BARD";
    std::optional<std::int64_t> characterClassNum = 1;
    double powerScore = 0;
    bool readyToLevelUp = false;
    std::int64_t randomID = 1;
    // Starts engaged but holding an empty string, so has_value() is true on a new record. Code
    // looking for a subclass has to test the text as well as the presence.
    std::optional<std::string> characterSubClassName = std::string{};
    std::string triviaQuote;
    std::string automatonCoreStat;

    // --- Species, homeland, body and colours (colours held as html text, alpha first) ---
    bool hasBlood = true;
    bool showSeveredBones = true;
    // With alpha first, ffff0000 splits into alpha ff, red ff, green 00 and blue 00, which is
    // opaque red. Code that expects alpha last would read the same text as a fully transparent
    // yellow, so the order must be converted before such use.
    std::string bloodColorHex = "ffff0000";
    std::int64_t hairColorNum = 0;
    std::string hairColorHex = "ffffffff";
    std::int64_t skinColorNum = 0;
    std::string skinColorHex = "ffffffff";
    std::int64_t eyeColorNum = 0;
    std::string eyeColorHex = "ffffffff";
    std::vector<std::string> skinColors;
    std::vector<std::string> hairColors;
    std::vector<std::string> eyeColors;
    std::int64_t preferredArmourPaletteNum = 0;
    std::int64_t preferredSkinPaletteNum = 0;
    bool canChangeHairColor = false;
    bool canChangeSkinColor = false;
    bool canChangeEyeColor = false;
    // These three limits are optional because 0 is a usable number: an empty limit means that none
    // has been set, not that the limit is zero.
    std::optional<std::int64_t> maxHairColor;
    std::optional<std::int64_t> maxSkinColor;
    std::optional<std::int64_t> maxEyeColor;
    std::optional<std::string> customHairColorHex;
    std::optional<std::string> customSkinColorHex;
    std::optional<std::string> customEyeColorHex;
    CarriedValue speciesData;  // stored and restored only
    std::int64_t speciesNum = 1;
    std::int64_t homelandNum = 1;
    std::int64_t genderNum = 1;
    std::int64_t avatarNum = 1;
    std::int64_t hairNum = 20;
    std::int64_t skullType = 1;
    std::int64_t beardNum = 0;
    std::int64_t featuresNum = 0;
    std::optional<std::string> speciesName;
    std::optional<std::string> homelandName;
    std::optional<std::string> homelandDesc;
    std::optional<std::string> homelandBGPic;
    std::optional<std::string> speciesDesc;
    std::optional<bool> featuresAvailable;
    std::optional<bool> beardsAvailable;
    std::optional<bool> hairAvailable;
    std::optional<bool> genderAvailable;
    std::optional<std::int64_t> nameOriginNum;
    double characterHeight = 190;
    double characterWeight = 100;
    double avatarScaleX = 1;
    double avatarScaleY = 1;
    bool updateAvatar = false;
    bool hideHelmet = false;
    // The default body lies inside these bounds: height 190 within 150 to 233 and weight 100
    // within 60 to 200. The bounds are ordinary data, so assigning characterHeight or
    // characterWeight directly is not checked against them.
    double minHeight = 150;
    double maxHeight = 233;
    double minWeight = 60;
    double maxWeight = 200;
    bool hasUniqueHead = false;
    std::int64_t customSkinShader = 0;
    std::optional<std::string> baseSpeciesName;
    double randomColorChance = 0.1;

    // --- Champion-authoring overrides ---
    double customCharacterWeight = 0;
    double customCharacterHeight = 0;
    std::int64_t customAvatarNum = 0;
    std::string customHomelandName;
    std::string customSpeciesName;
    std::string customSeason = "NORMAL";

    // --- Special body parts (0 draws the species' normal part) ---
    std::int64_t specialHeadSkullNum = 0;
    std::int64_t specialBeardNum = 0;
    std::int64_t specialHairNum = 0;
    std::int64_t specialHeadNum = 0;
    std::int64_t specialEyesNum = 0;
    std::int64_t specialFeaturesNum = 0;
    std::int64_t specialRacialFeaturesNum = 0;
    std::int64_t specialTorsoNum = 0;
    std::int64_t specialGroinNum = 0;
    std::int64_t specialUpperArmLeftNum = 0;
    std::int64_t specialLowerArmLeftNum = 0;
    std::int64_t specialHandLeftNum = 0;
    std::int64_t specialHandLeftFrontNum = 0;
    std::int64_t specialUpperArmRightNum = 0;
    std::int64_t specialLowerArmRightNum = 0;
    std::int64_t specialHandRightNum = 0;
    std::int64_t specialUpperLegLeftNum = 0;
    std::int64_t specialLowerLegLeftNum = 0;
    std::int64_t specialFootLeftNum = 0;
    std::int64_t specialUpperLegRightNum = 0;
    std::int64_t specialLowerLegRightNum = 0;
    std::int64_t specialFootRightNum = 0;

    // --- Voice ---
    std::int64_t voiceSet = 0;
    bool voiceAssigned = false;
    std::int64_t tempVoiceNum = 0;
    double voicePitch = 1;

    // --- Stored equipment numbers (stored and restored only) ---
    std::int64_t dummyArmourNum = 0;
    std::int64_t shieldNum = 0;
    std::int64_t weaponNum = 0;
    std::int64_t helmetNum = 0;
    std::int64_t breastplateNum = 0;
    std::int64_t shoulderguardNum = 0;
    std::int64_t gauntletNum = 0;
    std::int64_t thighguardNum = 0;
    std::int64_t shinguardNum = 0;
    std::int64_t bootNum = 0;
    std::int64_t capeNum = 0;

    // --- Armour per area and burden ---
    std::optional<double> currentArmourTotal;
    std::optional<double> maxArmourTotal;
    std::optional<double> currentArmourHead;
    std::optional<double> maxArmourHead;
    std::optional<double> currentArmourTorso;
    std::optional<double> maxArmourTorso;
    std::optional<double> currentArmourArms;
    std::optional<double> maxArmourArms;
    std::optional<double> currentArmourShield;
    std::optional<double> maxArmourShield;
    std::optional<double> currentArmourLegs;
    std::optional<double> maxArmourLegs;
    std::optional<double> currentEquipmentBurden;
    std::optional<double> maxEquipmentBurden;
    std::optional<std::string> equipmentBurdenStatus;

    // --- Gear flags and weapon loadout (favourites are item names; empty means none) ---
    bool startingGearAdded = false;
    bool allowRandomInventory = true;
    bool consumablesSet = false;
    // The favourites are kept by name, not as handles to items, so they can be stored as plain
    // text and stay set when the item leaves the backpack. Two items with the same name cannot be
    // told apart through them.
    std::string favMeleeWeapon;
    std::string favMeleeAltWeapon;
    std::string favShield;
    std::string favRangedWeapon;
    CarriedValue altMeleeWeapon;  // stored and restored only
    // Unlike the favourites, this and lastWeapon refer to actual items and may be null, so check
    // them before use.
    InventoryItemPtr lastEquippedWeapon;
    InventoryItemPtr lastWeapon;
    bool usingRangedWeapon = false;
    bool usingShield = false;
    double weaponReach = 80;

    // --- The eight core statistics: base (points spent plus bonuses) and total ---
    double baseStrength = 1;
    double totalStrength = 1;
    double baseAgility = 1;
    double totalAgility = 1;
    double baseIntellect = 1;
    double totalIntellect = 1;
    double baseVitality = 1;
    double totalVitality = 1;
    double baseAttack = 1;
    double totalAttack = 1;
    double baseDefence = 1;
    double totalDefence = 1;
    double baseStamina = 1;
    double totalStamina = 1;
    double baseCharisma = 1;
    double totalCharisma = 1;

    // --- Resistances, percent ---
    std::int64_t fireResist = 0;
    std::int64_t physicalResist = 0;
    std::int64_t sonicResist = 0;
    std::int64_t frostResist = 0;
    std::int64_t lightningResist = 0;
    std::int64_t poisonResist = 0;
    std::int64_t necroticResist = 0;
    std::int64_t psychicResist = 0;

    // --- Currencies (each floors at 0) ---
    std::int64_t powerOrbs = 5;
    std::int64_t gold = 200;
    std::int64_t stars = 0;
    std::int64_t stellarCrystals = 0;

    // --- Vitals, spirit and motion ---
    double moveSpeed = 0.0;
    double jumpPower = 0.0;
    // Empty until a direction is stored, so a new record faces neither left nor right by this
    // field.
    std::optional<std::string> facingDirection;
    // Health and its maximum both start at 0 while isDead starts false. A record whose vitals have
    // not been computed therefore has zero health without being flagged dead, and a percentage
    // taken at that point would divide by zero unless guarded.
    double currentHealth = 0;
    double maxHealth = 0;
    double currentEssence = 0;
    double maxEssence = 0;
    double currentSpirit = 0;
    double maxSpirit = 100;
    // With the default maximum of 100, a unit of 25 divides the meter into 100 / 25 = 4 equal
    // parts. Changing one of the two numbers changes that count.
    double spiritUnits = 25;
    std::string spiritType = "normal";
    std::optional<std::string> spiritGood;
    std::optional<std::string> spiritBad;
    bool isDead = false;
    std::int64_t potionCooldown = 0;
    std::int64_t maxPotionCooldown = 4;

    // --- Limb loss ---
    bool lostFrontLeg = false;
    bool lostBackLeg = false;
    bool lostHead = false;
    bool lostTorso = false;
    bool lostWeaponArm = false;
    bool lostShieldArm = false;
    bool lostBothArms = false;
    bool lostBothLegs = false;
    std::vector<std::string> lostArmourArray;

    // --- Battle flags ---
    bool isTrainingDummy = false;
    bool isSimulcrum = false;
    bool usedSpecialSkillThisBattle = false;
    bool usedHolySkillThisBattle = false;
    std::string lastElement;
    // Has three states: empty, false and true. Writing if (fatality) tests presence alone, so a
    // stored false would pass; compare with true or use value_or(false) to test the outcome.
    std::optional<bool> fatality;
    bool isTaggedIn = false;
    bool forfeitedXP = false;

    // --- Champion, campaign and fight records ---
    std::int64_t championID = 0;
    std::int64_t grandChampionID = 0;
    std::string championTRName = "TR_NAME";
    std::optional<std::string> gameMode;
    // Starts with five false entries, at indexes 0 to 4. The parentheses matter, because braces
    // would be taken as a list of elements. std::vector<bool> packs its values, so operator[] on a
    // non-const vector yields a proxy: a copy made with auto still refers to the array, and bool
    // must be spelled out to take a snapshot.
    std::vector<bool> todaysFightsArray = std::vector<bool>(5, false);
    std::vector<RewardEntry> rewardsArray;  // a champion's, granted when it is defeated
    std::string nickname;
    std::int64_t fightsWon = 0;
    std::int64_t fightsLost = 0;
    std::int64_t totalFights = 0;
    std::int64_t talentResetsUsed = 0;
    std::vector<std::string> characterTitlesArray;
    std::string alwaysSpare;
    bool sparedLastChampion = false;

    // --- Multiplayer ---
    bool MP_CHALLENGED = false;
    bool isBot = false;
    std::int64_t currentTimeLeftToMakeMove = 0;
    std::int64_t maxTimeLeftToMakeMove = 1200;
    std::int64_t crime = 0;
    // Unsigned and 64 bits wide, unlike the signed identifiers elsewhere in the record. Passing it
    // through a signed or floating type can change large values.
    std::optional<std::uint64_t> steamID;  // the store account's identifier; none without a store
    std::string versionNumber;
    std::int64_t versionNumberInt = 0;
    bool isMultiplayerCharacter = false;
    std::int64_t preferredArenaNumber = -1;
    std::int64_t lastLoginDay = 0;
    std::int64_t botFightsLeft = 0;
    bool oathBreaker = false;
    std::int64_t invMemRef = 0;
    // Advanced by every level-up and saved with the record; the fair-play test reads it.
    std::int64_t levelSeal = 0;

    // --- Dungeon meters ---
    Vector2D compassPoint;
    double currentHunger = 0;
    double maxHunger = 100;
    double currentTorchlight = 0;
    double maxTorchlight = 100;

    // --- Owned systems (none until clearAllSystems) and the actor back-reference ---
    std::unique_ptr<InventorySystem> myInventory;
    std::unique_ptr<SkillSystem> mySkills;
    std::unique_ptr<TalentSystem> myTalents;
    std::unique_ptr<StatusEffectSystem> myStatusEffects;
    // Null while no actor is attached, and it does not clear itself when the actor is destroyed.
    // Whoever ends the actor's life before the record's has to reset it, or later calls would
    // follow a dangling pointer.
    Gladiator* myGladiator = nullptr;  // not owned

    // --- Signals ---
    engine::Signal<> equipmentChanged;
    engine::Signal<> armourDestroyed;  // declared for listeners; breaking armour uses the hub

    // --- Identity ---
    std::int64_t getGladiatorID();
    void assignIDs();
    void checkLoginDay();

    // --- Save section "gladiatorData" ---
    engine::Json& saveData(engine::Json& data);
    void loadData(const engine::Json& data);

    // --- Creation and recompute ---
    void setIsPlayer(bool p) { isPlayer = p; }
    // Const, so it can be asked through a const reference. Several other check and get methods
    // here are not const and need a mutable record.
    [[nodiscard]] bool checkIsPlayer() const;
    // Finished when the call returns; callers that pace the day's opponents wait themselves.
    void createNewGladiator(std::int64_t gLev = 1, bool forceRandom = false,
                            bool _allowRandomInventory = true);
    void clearAllSystems(bool forced = false);
    void updateGladiatorStats();
    void doColorsToHTML();
    void doRandomSize();
    void doRandomSpecies();
    void doRandomAlignment();
    void doRandomHair();
    void resetPrimaryStats();
    [[nodiscard]] std::int64_t getBossPowerOrbs() const;
    [[nodiscard]] std::int64_t getRegularPowerOrbsBase();

    // --- Champions, titles and fight records ---
    void playDamageSound();
    void playDamageArmourSound();
    [[nodiscard]] std::string getCharDetails(bool showAlignment = false);
    [[nodiscard]] std::string getCharacterClassNameTitle(bool main = false, bool sub = false);
    [[nodiscard]] std::optional<std::string> getCharacterTitle();
    void setCharacterTitle(const std::string& newTitle);
    [[nodiscard]] std::string getChampionDesc() const;
    [[nodiscard]] std::string getChampionTauntQuote() const;
    [[nodiscard]] std::string getChampionVictoryQuote() const;
    [[nodiscard]] bool checkIsFatigued() const;
    [[nodiscard]] bool checkIsGrandChampion() const { return grandChampionID > 0; }
    // Identifiers 1 and 2 do not count, nor does the default 0: championID 2 gives false and 3
    // gives true. The grand champion test reads a separate field, so a record can satisfy both,
    // one or neither.
    [[nodiscard]] bool checkIsArenaChampion() const { return championID > 2; }
    [[nodiscard]] bool checkIsUltratusOmega() const;
    [[nodiscard]] bool checkIsRealPerson() const;
    bool checkIsTrainingDummy();
    [[nodiscard]] bool checkHasBotFightsLeft() const { return botFightsLeft > 0; }
    void setChampionID(std::int64_t id);
    // Adds to the total alone. Wins and losses are separate counters, so code recording a fight
    // has to update the matching one too. A negative amount lowers the count, with no floor at 0.
    void changeTotalFights(std::int64_t amt) { totalFights += amt; }
    void changeWins(std::int64_t amt) { fightsWon += amt; }
    void changeLosses(std::int64_t amt);
    // Has no lower limit: with 1 fight left, an amount of -3 leaves -2. checkHasBotFightsLeft
    // still answers false then, but a later grant of 2 would only bring the count back to 0.
    void changeBotFights(std::int64_t amt) { botFightsLeft += amt; }
    void setIsChallenged(bool isChallenged) { MP_CHALLENGED = isChallenged; }
    void setAutomatonCoreStat(const std::string& whichStat) { automatonCoreStat = whichStat; }
    void attemptRestoreFavouriteWeapons();
    void changeTorchlight(double amt);
    void changeHunger(double amt);
    [[nodiscard]] double getTorchlightPercent() const;
    [[nodiscard]] double getHungerPercent() const;
    bool checkOathBreaker(bool testOnly = false);
    bool setAsOathbreaker(bool isOathBreaker, std::int64_t _crime);

    // --- Stat allotment and body measures ---
    [[nodiscard]] double getTotalStatPoints() const;
    [[nodiscard]] double getRecommendedStatPoints(bool boss = false,
                                                  bool forceNoAutomaton = false) const;
    void doRandomStats(double originalPts = 0);
    // An omitted key arrives as an empty view whose data() is null. Test it with empty(), and
    // never build a std::string from data() alone, which also gives no promise of a terminating
    // zero.
    void doRandomBossStats(std::string_view primaryStat = {}, std::string_view secondaryStat = {},
                           std::string_view tertiaryStat = {});
    // The last two parameters are both doubles, so swapping them compiles without complaint. Keep
    // the order: the amount remaining, then the share.
    double assignBossStat(std::string_view stat, double remaining, double share);
    void doFightRecord();
    void setCharacterHeight(double height);
    [[nodiscard]] std::int64_t getCharacterHeightParryBonus() const;
    [[nodiscard]] std::int64_t getCharacterHeightDodgeBonus() const;
    [[nodiscard]] std::int64_t getCharacterWeightHealthBonus() const;
    [[nodiscard]] std::int64_t getCharacterWeightSpeedBonus() const;

    // --- Appearance and voice ---
    void setGladiatorParameters();
    void setCharacterSpecies(std::int64_t species);
    void changeSpecies(std::int64_t step);
    void changeHomeland(std::int64_t step);
    void changeGender();
    // Takes the current value by copy and returns the new one, so the field it came from keeps its
    // old number until the caller stores the result. forced is optional so that forcing 0 can be
    // told apart from forcing nothing.
    [[nodiscard]] std::int64_t changeBodyProp(std::int64_t value, std::int64_t step,
                                              std::int64_t minimum, std::int64_t maximum,
                                              bool clearCustomHair = false,
                                              bool clearCustomSkin = false,
                                              std::optional<std::int64_t> forced = std::nullopt);
    void changeSkinColor(std::int64_t step);
    void changeHairColor(std::int64_t step);
    void changeEyeColor(std::int64_t step);
    void setSkinColor(std::int64_t num, bool setGP = true, bool forceRandomColor = false);
    void setHairColor(std::int64_t num, bool forceRandomColor = false);
    void setEyeColor(std::int64_t num);
    void setSpeciesColours();
    void toggleHideHelmet() { hideHelmet = !hideHelmet; }
    void doRandomName();
    void setCharacterVoiceSet(std::int64_t step);
    void setCharacterVoicePitch(double pitch, bool playSample = false);
    void setVoiceParameters();
    void setCharacterWeight(double weight);
    [[nodiscard]] bool isSkinny() const;
    // Identifies the statistic by text, so the compiler cannot catch a wrong key. doUpdateAllStats
    // defaults to true, and a caller must pass false explicitly to opt out.
    void change_primary_stat(std::string_view stat, double amount, bool doUpdateAllStats = true);

    // --- Class grants and computer-opponent build ---
    void setCharacterClass(std::string_view className, std::string_view _characterSubClassName = {});
    void setNPCCharacterClass();
    void addBonusStats();
    void addBonusSkills();
    void addSpeciesClassBonusTalents();
    void setNPCTalents(const std::vector<std::string>& bossTree = {});
    void setNPCSkills(const std::vector<std::string>& bossTrees = {});
    void setNPCConsumables();

    // --- Money, prices and trade ---
    [[nodiscard]] std::int64_t getGold() const { return gold; }
    [[nodiscard]] std::int64_t getStars() const { return stars; }
    [[nodiscard]] std::int64_t getPowerOrbs() const { return powerOrbs; }
    // The exact amount is enough: with the starting 200 gold, 200 passes and 201 fails. hasStars
    // and hasPowerOrbs compare in the same way.
    [[nodiscard]] bool hasGold(std::int64_t amt) const { return gold >= amt; }
    [[nodiscard]] bool hasStars(std::int64_t amt) const { return stars >= amt; }
    [[nodiscard]] bool hasPowerOrbs(std::int64_t amt) const { return powerOrbs >= amt; }
    // Returns nothing, so it cannot tell the caller that a price was too high. Ask hasGold before
    // charging; the same goes for stars and power orbs with their own tests.
    void changeGold(std::int64_t amt);
    void changeStars(std::int64_t amt);
    void changePowerOrbs(std::int64_t amt);
    [[nodiscard]] std::int64_t getStellarCrystals() const { return 0; }
    void changeStellarCrystals(std::int64_t) {}
    void resetStellarCrystals();
    // Raising any statistic costs one point, whatever its current value. The key is ignored, so an
    // unknown name also costs 1.
    [[nodiscard]] std::int64_t get_primary_stat_cost(std::string_view) const { return 1; }
    // Returns no value despite its name. It stores 0.0 in currentEquipmentBurden, so the optional
    // is engaged afterwards; read the field for the result.
    void getEquipmentBurden() { currentEquipmentBurden = 0.0; }
    [[nodiscard]] double getDiscount(double amount, bool isSelling = false) const;
    [[nodiscard]] std::int64_t getItemFinalCost(const InventoryItem& item,
                                                bool isSelling = false) const;
    [[nodiscard]] std::int64_t getSkillCost(const Skill& skill) const;
    // Takes the item by mutable reference, unlike the price methods beside it, so a const item or
    // a temporary cannot be passed.
    [[nodiscard]] bool hasMoney(InventoryItem& item) const;
    [[nodiscard]] bool checkUnderMaxQty(const InventoryItem& item) const;
    [[nodiscard]] bool checkBackpackFull() const;
    void changeMoney(const InventoryItem& item, bool gainMoney);
    PurchaseResult buyItem(const InventoryItemPtr& item);
    void sellItem(const InventoryItemPtr& item);
    bool buySkill(const Skill& skill);
    void addSkill(std::int64_t skillID, bool addToBattleBar = false);
    void addBardSkills();
    void addStartingWeapon();
    void addEquipment();
    // Hands out a mutable reference to a vector, so adding or erasing through it changes that
    // vector and not a copy. Either can invalidate iterators and element references: take a copy
    // of the list before a loop that equips, sells or removes items.
    [[nodiscard]] std::vector<InventoryItemPtr>& getMyInventory();
    void equipItem(const InventoryItemPtr& item, bool altHand = false);
    void unequipItem(const InventoryItemPtr& item, bool altHand = false);
    void hideWeapon();
    // Drops the remembered lastWeapon and leaves lastEquippedWeapon and the favourite names as
    // they are, so a battle does not begin with a weapon remembered from before.
    void setupStartBattleFavourites() { lastWeapon.reset(); }
    void switchWeapon();
    [[nodiscard]] bool canDualWield() const;
    [[nodiscard]] bool canDualWieldThisWeapon(const InventoryItem& item) const;
    [[nodiscard]] bool facingLeft() const;
    // facingDirection owns its string, so the text is copied on assignment and the caller's view
    // need not outlive the call.
    void setDirection(std::string_view direction);

    // --- Primary statistics, resistances, health and essence ---
    void updatePrimaryStats();
    [[nodiscard]] double addPrimaryBonus(std::string_view statusEffect, double value) const;
    [[nodiscard]] double addPrimaryPenalty(std::string_view statusEffect, double value) const;
    void getProtections();
    // [amount at the held level, amount at the next level]; [0, 0] when not held.
    [[nodiscard]] std::pair<double, double> getTalentAmount(std::int64_t talentID) const;
    // This and the talent helpers below take a running value and return the adjusted one. They are
    // const and store nothing in the record's fields, so a dropped result is a lost bonus. Calls
    // can be chained by feeding each result into the next, where the order matters once
    // percentages and flat numbers are mixed.
    [[nodiscard]] double addBonusTalentAsPercent(double value, std::int64_t talentID) const;
    [[nodiscard]] double addBonusTalentAsNumber(double value, std::int64_t talentID) const;
    [[nodiscard]] double subtractBonusTalentAsPercent(double value, std::int64_t talentID) const;
    [[nodiscard]] double subtractBonusTalentAsNumber(double value, std::int64_t talentID) const;
    [[nodiscard]] double returnBonusTalentAsPercent(double value, std::int64_t talentID) const;
    [[nodiscard]] double getHealthPercent() const;
    // Not const, and returnCurrent selects which of two values comes back. A bare call asks for
    // the current one; pass false for the other.
    double getHealthValue(bool returnCurrent = true);
    double getEssenceValue(bool returnCurrent = true, bool refill = false);
    void changeHealthValue(double amt, bool forcedFullHeal = false);
    double changeHealthValueByPercent(double percent);
    void changeEssenceValue(double amt);
    void checkMinMaxStats();
    void checkInventoryBonuses();
    void doBlueprintChangeStat(std::int64_t blueprintID, bool add = true);
    void doBlueprintChangeTalent(std::int64_t blueprintID, bool add = true);
    double getArmourValue(bool current = false);
    [[nodiscard]] double getHealthBonus() const { return 4; }
    [[nodiscard]] double getEssenceBonus() const { return 8; }
    [[nodiscard]] double getStrengthBonus() const;
    [[nodiscard]] double getAgilityBonus() const;
    [[nodiscard]] double getIntellectBonus() const;
    [[nodiscard]] double getCharismaBonus() const;
    [[nodiscard]] NumberAndText getBonusStatWeaponDamage(const InventoryItem& item) const;
    [[nodiscard]] double getBonusRunicDamage(const InventoryItem& item) const;
    // [chance in percent, element]; the element is empty without a rune.
    [[nodiscard]] NumberAndText getBonusRunicEffectChance(const InventoryItem& item) const;
    [[nodiscard]] bool checkIsAutomaton() const;
    // [aimed attack skill id, current armour of its area]
    [[nodiscard]] std::pair<std::int64_t, double> getArmourWeakPoint() const;

    // --- Alignment, experience and levels ---
    [[nodiscard]] bool checkIsGood() const { return alignmentValue >= 0; }
    [[nodiscard]] std::int64_t getAlignment() const { return alignmentValue; }
    // Yields the fixed lowercase words good or evil. Code that compares against them relies on
    // this exact spelling.
    [[nodiscard]] std::string getAlignmentText() const { return checkIsGood() ? "good" : "evil"; }
    [[nodiscard]] bool isBornEvil() const;
    [[nodiscard]] bool isBornGood() const;
    void changeAlignment(std::int64_t shift);
    [[nodiscard]] double getHolyAmt() const;
    [[nodiscard]] double getPaladinDamage(bool opponentIsGood) const;
    [[nodiscard]] double winningBattle(const GladiatorObject& opponent) const;
    [[nodiscard]] double getReward(double loserPowerScore, bool wantGold) const;
    void addXP(std::int64_t amount);
    std::int64_t getNextXP();
    std::int64_t getXP();
    void setNextXP();
    std::int64_t calculateNextXP();
    // Raises the flag and nothing else: no level, experience or statistic changes here.
    void setReadyToLevelUp() { readyToLevelUp = true; }
    [[nodiscard]] bool checkCanLevelUp() const;
    [[nodiscard]] bool isMaxCharacterLevel() const;
    void doLevelUp();
    void doBossChangeLevel(std::int64_t step);
    void doLevelUpComplete();
    void resetArmourValue(bool alsoCurrent);
    // The area is a text key, so a misspelling is not caught at compile time. The result type
    // reports what the blow did; keep it when the caller needs the outcome.
    ArmourDamageResult damageArmour(std::string_view area, double amount, bool shieldBlock = false);

    // --- Movement, rest and defence ---
    [[nodiscard]] double getRestRecoveryAmt(bool health);
    double getMoveSpeed();
    [[nodiscard]] std::string getMoveSpeedText();
    double getJumpPower();
    [[nodiscard]] double getPushPower() const;
    [[nodiscard]] std::string getPushPowerText() const;
    [[nodiscard]] double getKnockbackPower(const GladiatorObject& opponent) const;
    // kind: "parry", "dodge", "resist" or "ignore"
    [[nodiscard]] NumberAndText getDefendChance(double base = 0,
                                                std::string_view kind = "parry") const;
    [[nodiscard]] double getShieldBlockChance() const;
    // Static, so the answer depends on the skill number alone and not on who is fighting.
    // checkUseSpecialSkill is the per-fighter question and can change the record.
    [[nodiscard]] static bool isSpecialSkill(std::int64_t skillID);
    bool checkUseSpecialSkill(std::int64_t skillID, bool mark = false);
    [[nodiscard]] double showHitChance();

    // --- Hit chance, criticals and weapon damage ---
    [[nodiscard]] NumberAndText getHitChance(double baseHitChance, const Skill& skill,
                                             const GladiatorObject* opponent = nullptr) const;
    [[nodiscard]] std::pair<double, std::vector<std::string>> getWeaponHitChance(
        const InventoryItem& item, std::string_view element = "physical") const;
    [[nodiscard]] NumberAndText doWeatherImpacts() const;
    [[nodiscard]] NumberAndText doTerrainImpacts() const;
    // [bonus talent id, penalty talent id], 0 for none.
    [[nodiscard]] static std::pair<std::int64_t, std::int64_t> getTerrainBonusPenalties(
        std::string_view terrain);
    [[nodiscard]] double getCriticalHitChance(const GladiatorObject* opponent = nullptr) const;
    [[nodiscard]] double getCriticalHitResistChance() const;
    [[nodiscard]] double getWeaponDamage(const InventoryItem* item) const;
    // [translation key of the mastery talent, talent id]
    [[nodiscard]] static std::pair<std::string, std::int64_t> getWeaponTalentName(
        std::string_view weaponKind);
    // Const, and asks about one element by its text key, so it can be called for either side of a
    // fight without altering the record.
    [[nodiscard]] bool isImmune(std::string_view element) const;
    // The texture width of the weapon in hand; none logs and keeps the reach.
    void setWeaponReach(std::optional<double> textureWidth);
    void setFatality() { fatality = true; }

    // --- Status effects ---
    [[nodiscard]] bool hasSpecialSpirit() const;

    // --- Death, rejuvenation, elemental damage and voice ---
    [[nodiscard]] bool checkIsDead() const;
    [[nodiscard]] bool checkCanYield() const;
    void doDeath();
    void doPermadeathActivated();
    void doFullHeal();
    void doRejuvinate(bool reapersBargain = false, bool forceFull = false);
    void doArmourDestroyed(const InventoryItemPtr& invItem);
    [[nodiscard]] std::int64_t getElementalStatusDamageBonus() const;
    // Const, so despite its name it does not itself write currentHealth. The returned amount has
    // to be applied by the caller.
    [[nodiscard]] double takeElementalDamage(std::string_view dmgType,
                                             const GladiatorObject& enemyGladiatorObject) const;
    void playVocalSound(std::string_view sType, std::int64_t sMax) const;
    void playWeaponSound(bool defend = false) const;

    // --- Spirit meter and power score ---
    void changeSpiritValue(double amt, bool force = false);
    void setSpecialSpirit(bool isMultiplayerBattle);
    // Not const, unlike the reward calculation, which receives the loser's score as a plain
    // number. The caller therefore obtains the score first and passes it to getReward.
    double getPowerScore(bool scaleByDifficulty = false);

    // Base and total fields by statistic key ("strength"...); null for any other key.
    [[nodiscard]] double* baseStatField(std::string_view stat);
    [[nodiscard]] double* totalStatField(std::string_view stat);
};

using GladiatorObjectPtr = std::shared_ptr<GladiatorObject>;

}  // namespace game
