// Identity, champions and the dummy, the spirit meter and rejuvenation.

#include "CharacterTestWorld.h"

#include "game/tomes/TomeOfTalents.h"

#include "engine/core/Log.h"
#include "engine/core/Translation.h"

namespace game::test {

using Record = CharacterTestWorld;
using T = TomeOfTalents::talents;

TEST_F(Record, IdentityAndLoginDay) {
    auto g = bareRecord(true);
    // The number is empty until getGladiatorID is first called; that call draws and stores it, so
    // the second call returns the same 1001.
    EXPECT_FALSE(g->gladiatorID.has_value());
    EXPECT_EQ(g->getGladiatorID(), 1001);
    EXPECT_EQ(g->getGladiatorID(), 1001) << "drawn once";
    // A last login day of 0 makes today count as a new day, and the fights left go from 3 back to
    // 12. The second call finds the day already recorded and leaves the 4 alone.
    g->lastLoginDay = 0;
    g->botFightsLeft = 3;
    g->checkLoginDay();
    EXPECT_EQ(g->botFightsLeft, 12);
    g->botFightsLeft = 4;
    g->checkLoginDay();
    EXPECT_EQ(g->botFightsLeft, 4) << "once a day";

    auto a = std::make_shared<GladiatorObject>();
    auto b = std::make_shared<GladiatorObject>();
    a->createNewGladiator(1);
    b->createNewGladiator(1);
    EXPECT_NE(a->randomID, b->randomID);
    EXPECT_FALSE(a->uniqueID.empty());
    // A record that was merely constructed keeps randomID 1; the drawing happens in
    // createNewGladiator.
    EXPECT_EQ(GladiatorObject().randomID, 1);
}

TEST_F(Record, TheStoreAccountIsAWholeNumberOrNone) {
    struct Row {
        engine::Json stored;
        std::optional<std::uint64_t> expected;
        bool said;
        const char* why;
    };
    // The first identifier lies above 2 to the power of 53, where a double no longer holds every
    // whole number, so it has to be read as an integer. Zero must stay distinct from none, hence
    // the optional.
    const Row rows[] = {
        {engine::Json(76561198000000000ULL), 76561198000000000ULL, false, "the store's identifier"},
        {engine::Json(0), 0, false, "zero is an identifier too"},
        {engine::Json(nullptr), std::nullopt, false, "a stored none is none"},
        {engine::Json("76561198000000000"), std::nullopt, true, "the store never gives a text"},
        {engine::Json(-5), std::nullopt, true, "no negative identifier"},
        {engine::Json(1.5), std::nullopt, true, "no real"},
        {engine::Json::object({{"a", 1}}), std::nullopt, true, "no dictionary"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        auto g = bareRecord();
        // Starts from a value so that the empty results prove something: a stored null or a wrong
        // type clears the 7 and does not leave it standing.
        g->steamID = 7;
        // Opened after the record is made, so the messages it catches come from loadData.
        engine::LogCapture log;
        g->loadData(engine::Json::object({{"steamID", r.stored}}));
        EXPECT_EQ(g->steamID, r.expected);
        EXPECT_EQ(log.contains("steamID"), r.said);
    }
}

TEST_F(Record, SpeciesAndHomelandNumbersAreReadFromNumericTexts) {
    struct Row {
        const char* key;
        engine::Json stored;
        std::int64_t expected;
        bool said;
        const char* why;
    };
    const Row rows[] = {
        {"speciesNum", engine::Json("16"), 16, false, "a numeric text is the whole number it writes"},
        {"speciesNum", engine::Json(16.0), 16, false, "a real is turned into a whole number"},
        {"speciesNum", engine::Json("16a"), 3, true, "not a number: kept"},
        {"speciesNum", engine::Json(""), 3, true, "an empty text is not a number"},
        {"homelandNum", engine::Json("55"), 55, false, "the last homeland"},
        {"homelandNum", engine::Json("7"), 7, false, "a homeland as a text"},
        {"homelandNum", engine::Json("x"), 3, true, "not a number: kept"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        auto g = bareRecord();
        // 3 is the value to fall back on. Unlike steamID, a text that cannot be read as a number
        // leaves the field as it was and logs a message.
        g->speciesNum = 3;
        g->homelandNum = 3;
        engine::LogCapture log;
        g->loadData(engine::Json::object({{r.key, r.stored}}));
        // The key is wrapped in a string because comparing two C strings with == would compare
        // addresses. The cast gives both branches the same type.
        EXPECT_EQ(std::string(r.key) == "speciesNum" ? g->speciesNum : static_cast<std::int64_t>(g->homelandNum), r.expected);
        EXPECT_EQ(log.contains("not a number"), r.said);
    }
}

TEST_F(Record, TrainingDummyTakesThePlayersLevel) {
    auto player = makePlayer();
    struct Row { std::int64_t playerLevel; double stat; };
    for (const Row r : {Row{2, 3}, Row{4, 5}}) {
        SCOPED_TRACE(r.playerLevel);
        player->characterLevel = r.playerLevel;
        auto dummy = bareRecord();
        dummy->characterName = "Training Dummy";
        // More than a question: when the name matches, the call also writes the statistics and
        // championTRName. The statistics are the player's level plus one, so level 2 gives 3 and
        // level 4 gives 5.
        EXPECT_TRUE(dummy->checkIsTrainingDummy());
        EXPECT_EQ(dummy->baseStrength, r.stat);
        EXPECT_EQ(dummy->baseCharisma, r.stat);
        EXPECT_EQ(dummy->championTRName, "TRAINING_DUMMY");
    }
    auto person = bareRecord();
    person->characterName = "Training Dummy";
    // The flag overrules the name, so an opponent who happens to be called this keeps the
    // statistics of their own record.
    person->isMultiplayerEnemy = true;
    EXPECT_FALSE(person->checkIsTrainingDummy()) << "a real person is never the dummy by name";
}

// The details line of the versus header and the fight selector: level, species, then subclass
// and class, or the class alone while no subclass is chosen.
TEST_F(Record, DetailsLineJoinsSubclassAndClass) {
    struct Row {
        const char* subclass;
        std::string expected;
        const char* why;
    };
    // The expected text goes through the same translation calls as the record's own words, so the
    // check holds in whichever language is loaded.
    const std::string head = engine::tr("LEVEL") + " 7 Human ";
    const Row rows[] = {
        {"CAVALIER", head + engine::tr("CAVALIER") + " | " + engine::tr("KNIGHT"), "both, joined by a bar"},
        {"", head + engine::tr("KNIGHT"), "an empty subclass leaves no bar and no double blank"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        auto g = bareRecord();
        g->characterLevel = 7;
        g->alignmentValue = 0;
        g->speciesName = "Human";
        g->characterClassName = "KNIGHT";
        g->characterSubClassName = std::string(r.subclass);
        EXPECT_EQ(g->getCharDetails(true), r.expected);
    }
}

TEST_F(Record, ChampionTestsAndCounters) {
    auto g = bareRecord();
    struct Row { std::int64_t id; bool arena; bool omega; };
    for (const Row r : {Row{1, false, false}, Row{3, true, false}, Row{26, true, true}}) {
        g->championID = r.id;
        EXPECT_EQ(g->checkIsArenaChampion(), r.arena);
        EXPECT_EQ(g->checkIsUltratusOmega(), r.omega);
    }
    GameModes::get().setGameMode(GameModes::gameModes::BOSS_RUSH);
    // championID is still 26 from the last row, so the mode alone turns the answer to false.
    EXPECT_FALSE(g->checkIsUltratusOmega()) << "never in boss rush";
    g->fightsLost = 3;
    g->changeLosses(-5);
    // 3 - 5 stops at 0.
    EXPECT_EQ(g->fightsLost, 0);
    g->championID = 26;
    g->doFightRecord();
    EXPECT_EQ(g->fightsWon, 999);
    EXPECT_EQ(g->fightsLost, 0);
}

TEST_F(Record, Fatigue) {
    auto g = bareRecord();
    struct Row { double current, maximum; bool tired; };
    // The limit of a quarter is inclusive: 25 of 100 is tired, 26 is not. The first row covers a
    // maximum of 0, where a plain ratio would be 0 / 0, a NaN that compares false.
    for (const Row r : {Row{0, 0, true}, Row{25, 100, true}, Row{26, 100, false}}) {
        g->currentEssence = r.current;
        g->maxEssence = r.maximum;
        EXPECT_EQ(g->checkIsFatigued(), r.tired) << r.current << "/" << r.maximum;
    }
}

TEST_F(Record, SpiritMeter) {
    auto g = bareRecord();
    g->setSpecialSpirit(false);
    g->currentSpirit = 50;
    g->myTalents->addTalent(T::BALLADEER, 1);
    g->myTalents->combineOriginalAndBonusTalents();
    g->changeSpiritValue(10);
    // The bonus applies to the new total and not to the gain: (50 + 10) x 1.3 = 78, while 50 + 10
    // x 1.3 would be 63.
    EXPECT_EQ(g->currentSpirit, 78) << "60 plus 30 percent";

    auto calm = bareRecord();
    calm->setSpecialSpirit(false);
    calm->myTalents->addTalent(T::CALM_PRESENCE, 1);
    calm->myTalents->combineOriginalAndBonusTalents();
    calm->changeSpiritValue(-20);
    // The talent takes a tenth off the loss, so 20 becomes 18.
    EXPECT_EQ(calm->currentSpirit, -18);

    auto bot = bareRecord();
    bot->speciesNum = TomeOfSpecies::SPECIES_AUTOMATON;
    bot->changeSpiritValue(40);
    EXPECT_EQ(bot->currentSpirit, 0) << "an automaton has no spirit";

    game->inCombat = true;
    auto fierce = bareRecord();
    fierce->setSpecialSpirit(false);
    // The loss stops at -maxSpirit, and reaching that end in combat switches on the bad special
    // spirit. While it lasts, later changes are ignored, even the gain of 50 below.
    fierce->changeSpiritValue(-10000);
    EXPECT_EQ(fierce->currentSpirit, -fierce->maxSpirit);
    EXPECT_EQ(fierce->spiritType, fierce->spiritBad.value_or(""));
    EXPECT_TRUE(fierce->hasSpecialSpirit());
    fierce->changeSpiritValue(50);
    EXPECT_EQ(fierce->currentSpirit, -fierce->maxSpirit) << "frozen while a special spirit lasts";
}

TEST_F(Record, RejuvenationRestoresBetweenBattles) {
    auto g = bareRecord();
    // Computes maxHealth first, since the restored health is compared with it.
    g->updateGladiatorStats();
    game->inCombat = true;
    g->currentHealth = 0;
    g->isDead = true;
    g->lostHead = true;
    g->lostFrontLeg = true;
    g->potionCooldown = 3;
    g->usedSpecialSkillThisBattle = true;
    g->myStatusEffects->addStatusEffectByName("hastened", false, 1, 5);
    // Combat is still on here, so the refill cannot come from an ordinary recompute, which leaves
    // health alone during a battle; doRejuvinate restores it itself.
    g->doRejuvinate();
    EXPECT_FALSE(g->isDead);
    EXPECT_EQ(g->currentHealth, g->maxHealth);
    EXPECT_FALSE(g->lostHead || g->lostFrontLeg);
    EXPECT_EQ(g->potionCooldown, 0);
    EXPECT_FALSE(g->usedSpecialSkillThisBattle);
    EXPECT_TRUE(g->myStatusEffects->statusEffectsArray.empty());
    EXPECT_EQ(g->facingDirection, "right");

    EXPECT_TRUE(g->checkCanYield() == false);
    // No health with the head still on means the fighter may yield. Once the head is lost,
    // yielding is refused and the fighter counts as dead.
    g->currentHealth = 0;
    EXPECT_TRUE(g->checkCanYield());
    g->lostHead = true;
    EXPECT_FALSE(g->checkCanYield());
    EXPECT_TRUE(g->checkIsDead());
}

TEST_F(Record, ElementalTicks) {
    auto bearer = bareRecord();
    auto caster = bareRecord();
    bearer->maxHealth = 200;
    struct Row { double intellect; std::int64_t bonus; };
    // The bonus grows with the caster's intellect but stays between these two ends, 1 and 10.
    for (const Row r : {Row{5, 1}, Row{200, 10}}) {
        caster->totalIntellect = r.intellect;
        EXPECT_EQ(caster->getElementalStatusDamageBonus(), r.bonus);
    }
    caster->totalIntellect = 50;  // 5 percent of 200 is 10: 11 a tick
    EXPECT_EQ(bearer->takeElementalDamage("fire", *caster), -11);
    bearer->fireResist = 50;
    game->dailyArenaRules = {"RULE_DOUBLE_FIRE"};
    // The rule doubles 11 to 22, and the resistance of 50 percent brings it back to 11. The result
    // is negative because it is a change of health.
    EXPECT_EQ(bearer->takeElementalDamage("fire", *caster), -11) << "double, then half off";
}

}  // namespace game::test
