/*
 * Puts a Shopkeeper panel into a simulated world and checks what it shows, says and plays. The
 * fixture prepares the global game state, make() adds a keeper and gives it its key, and a test
 * then enters the shop and moves time forward before reading portraits, bubble and labels. Waiting
 * matters because lines are typed out gradually. Settings, game data and the audio play log are
 * reached through singletons, so a test sets the values it depends on before it makes the keeper.
 */
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventoryItem.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/panels/Dialogue.h"
#include "game/panels/Shopkeeper.h"
#include "game/tomes/TomeOfChampions.h"

#include "support/GameWorld.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Files.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace game {
namespace {

// Searches the whole play log, so a match says that the sound was played at some point since the
// last clearPlayLog(), not when or how often.
bool playedKey(std::string_view key) {
    for (const auto& record : engine::AudioMixer::get().playLog())
        if (record.tag == key) return true;
    return false;
}

class ShopkeeperPanel : public ::testing::Test {
protected:
    // The order matters: game() dereferences gameData, so createNewGameData() has to run before
    // the gladiator is set up through it, and hero() in turn needs that gladiator.
    ShopkeeperPanel() {
        GlobalVars::get().bindSettings(&SettingsData::get());
        GlobalVars::get().createNewGameData();
        game().setupNewGladiatorObject(true);
        GlobalVars::get().currentSceneName = std::string(SceneNames::BATTLE_CARAVAN_SCENE);
    }
    GameData& game() { return *GlobalVars::get().gameData; }
    GladiatorObject& hero() { return *game().myGladiatorObject; }
    // The scene tree takes ownership through the unique_ptr, so the returned pointer is borrowed.
    // A keeper stays in the tree until it is freed, so calling this in a loop gathers several of
    // them side by side.
    Shopkeeper* make(std::string_view key) {
        auto* k = world_.tree().getRoot().addChild(std::make_unique<Shopkeeper>());
        k->change_shopkeeper(key);
        world_.stepFrames(1);
        return k;
    }
    // Through the appearance, to the end of the typing of a short line.
    void appear() { world_.advanceSeconds(Shopkeeper::APPEAR_TIME + 0.1); }
    // Long enough for a keeper's line to be typed out.
    static void typeOut(harness::GameWorld& w) { w.advanceSeconds(2.5); }

    // As a member it is built before the constructor's body runs, and its tree owns the keepers,
    // so pointers from make() must not outlive the test.
    harness::GameWorld world_;
};

TEST_F(ShopkeeperPanel, EachKeeperHasItsPortraitsSoundAndHeader) {
    // The stem is the picture's file name without folder, "mini_" prefix or extension; the header
    // is a translation key, not the text shown.
    struct Row {
        std::string key, stem, sound, header;
        const char* why;
    };
    // Stem and header are spelled out because they don't simply follow the key: TRAINING_ARENA
    // uses the training_dummy pictures and the header SHOPKEEPER_SIR_BERRAN.
    const Row rows[] = {
        {"BORS", "bors", "Axe1", "SHOPKEEPER_BORS", "a shop keeper"},
        {"LFK", "lfk", "Corvalon3_FatKid", "SHOPKEEPER_LFK", "the magic shop"},
        {"TRAINING_ARENA", "training_dummy", "EquipMelee", "SHOPKEEPER_SIR_BERRAN", "the training arena's own header"},
        {"FIGHT_SELECTOR", "graag", "Armourer", "SHOPKEEPER_FIGHT_SELECTOR", "the arena keeper"},
        {"NOBODY", "hechaos", "Armourer", "SHOPKEEPER_NOBODY", "an unknown key looks like Hechaos"},
    };
    // Both passes expect the same stems, sounds and headers; just the folder differs. BORS in the
    // classic pass gives graphics/shopkeepers/corvalon3_retro/bors.png and mini_bors.png beside
    // it.
    for (const bool classic : {false, true}) {
        SettingsData::get().useClassicShopkeepers = classic;
        const std::string folder = classic ? "graphics/shopkeepers/corvalon3_retro/" : "graphics/shopkeepers/corvalon3/";
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(r.why) + (classic ? " (classic)" : ""));
            Shopkeeper* k = make(r.key);
            EXPECT_EQ(k->shopType, r.key);
            EXPECT_EQ(k->shopName, r.key);
            EXPECT_EQ(k->shopSound, r.sound);
            EXPECT_FALSE(k->isVisible()) << "hidden until it enters";
            EXPECT_EQ(k->portraitPath, folder + r.stem + ".png");
            EXPECT_EQ(k->miniPortraitPath, folder + "mini_" + r.stem + ".png");
            EXPECT_EQ(k->nameHeader()->getText(), engine::tr(r.header));
            // An untranslated key would come back as itself, which the inequality catches. NOBODY
            // is left out, being an invented key with no name of its own to demand.
            if (r.key != "NOBODY") {
                EXPECT_NE(engine::tr(r.header), r.header) << "an English name";
                for (const auto& path : {k->portraitPath, k->miniPortraitPath})
                    EXPECT_TRUE(engine::fileExists(engine::findResource(path))) << path << " is generated";
            }
        }
    }
    // The settings object outlives the fixture, so the flag is put back for the tests that follow.
    // The checks above are EXPECTs, which don't end the test early on failure.
    SettingsData::get().useClassicShopkeepers = false;
}

TEST_F(ShopkeeperPanel, TheDiscountHeaderShowsOnlyARealDiscount) {
    struct Row {
        std::string key;
        double charisma;
        bool festival;
        int expected;
        const char* why;
    };
    // Charisma 22 gives 22 / 2 - 1 = 10. Charisma 300 would give 149, is held at 50, and with the
    // festival's 15 makes 65. Charisma 0 must count as 0 and not -1, which is why the festival row
    // expects 15 and not 14.
    const Row rows[] = {
        {"BORS", 0, false, 0, "no charisma bonus and no festival: no header"},
        {"BORS", 22, false, 10, "charisma: half of it, less one"},
        {"BORS", 0, true, 15, "the festival's discount"},
        {"BORS", 300, true, 65, "capped: the charisma part at 50"},
        {"TRAINING_ARENA", 22, true, 0, "the training arena never discounts"},
        {"FIGHT_SELECTOR", 22, true, 0, "nor does the arena keeper"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        // The hero and game data are shared by the rows, so the inputs are rewritten each time,
        // before make(). The festival discount is 15 even on ordinary days, which shows that
        // isFestivalDay decides whether it counts.
        hero().totalCharisma = r.charisma;
        game().isFestivalDay = r.festival;
        game().festivalDiscount = 15;
        Shopkeeper* k = make(r.key);
        EXPECT_EQ(k->discount, r.expected);
        EXPECT_EQ(k->discountHeader()->isVisible(), r.expected > 0);
        if (r.expected > 0) {
            EXPECT_EQ(k->discountHeader()->findChild<engine::Label>("Label")->getText(),
                      engine::tr("DISCOUNT") + " : " + std::to_string(r.expected) + "%\n");
        }
    }
}

TEST_F(ShopkeeperPanel, AFirstEntryGreetsWithTheLargePortraitAndALaterOneSaysNothing) {
    Shopkeeper* k = make("BORS");
    // Cleared after make(), so a sound found below must come from entering the shop.
    engine::AudioMixer::get().clearPlayLog();
    k->enterShop();
    EXPECT_TRUE(playedKey("Axe1"));
    EXPECT_EQ(k->lastAnimation, "Appear");
    appear();
    typeOut(world_);
    EXPECT_TRUE(k->isVisible());
    EXPECT_TRUE(k->portrait()->isVisible());
    EXPECT_FALSE(k->miniPortrait()->isVisible());
    EXPECT_EQ(k->sGreetings, engine::tr("SHOPKEEPER_BORS_GREETINGS"));
    EXPECT_TRUE(k->speechBubble()->isVisible());
    EXPECT_EQ(k->bubbleLabel()->getText(), k->sGreetings);

    // An entry with no text and false as its last argument is the quiet one: the bubble left from
    // the first greeting must go, and the small portrait replaces the large one.
    k->enterShop({}, "OwlHoot", false);
    EXPECT_TRUE(playedKey("OwlHoot")) << "the caller's sound";
    appear();
    typeOut(world_);
    EXPECT_FALSE(k->speechBubble()->isVisible()) << "nothing said";
    EXPECT_TRUE(k->miniPortrait()->isVisible());
    EXPECT_FALSE(k->portrait()->isVisible());

    // The exit depends on the portrait showing. The small one replays its entrance backwards; once
    // toggleMiniPanel(false) has brought back the large one, the exit is "Disappear". No time
    // needs to pass, as lastAnimation is set by the call.
    k->leaveShop();
    EXPECT_EQ(k->lastAnimation, "MiniPortraitAppear");
    EXPECT_TRUE(k->lastAnimationBackwards) << "the small portrait goes backwards";
    k->toggleMiniPanel(false);
    k->leaveShop();
    EXPECT_EQ(k->lastAnimation, "Disappear");
}

TEST_F(ShopkeeperPanel, GreetingsFollowTheKeeperTheCallerAndTheLadder) {
    // The magic shop's keeper always picks one of its quotes.
    std::set<std::string> quotes;
    // The quote varies from keeper to keeper, so the test collects 40 greetings in a set and asks
    // for more than ten different ones, which leaves room for repeats.
    for (int i = 0; i < 40; ++i) {
        Shopkeeper* k = make("LFK");
        k->enterShop("ignored", {}, true);
        quotes.insert(k->sGreetings);
        // rfind with position 0 can match just at the start, so a result other than 0 means the
        // greeting does not begin with the raw translation key.
        EXPECT_TRUE(k->sGreetings.rfind("LFK_QUOTE_", 0) != 0) << "an English quote: " << k->sGreetings;
        EXPECT_NE(k->sGreetings, "ignored");
        k->queueFree();
    }
    EXPECT_GT(quotes.size(), 10U);
    // Checks the quotes by number, from 1 to LFK_QUOTES inclusive, because the picks above may
    // miss some.
    for (int n = 1; n <= Shopkeeper::LFK_QUOTES; ++n)
        EXPECT_NE(engine::tr("LFK_QUOTE_" + std::to_string(n)), "LFK_QUOTE_" + std::to_string(n)) << n;

    Shopkeeper* bors = make("BORS");
    bors->enterShop("Back again?");
    EXPECT_EQ(bors->sGreetings, "Back again?") << "the caller's text";
    // This stays in the game data for the rest of the test, so the LFK keeper made below meets the
    // same condition and must still choose a quote.
    game().grandChampionsDefeated.push_back(static_cast<int>(TomeOfChampions::FALLEN_EMPEROR_ANTARES));
    bors->enterShop();
    EXPECT_EQ(bors->sGreetings, engine::tr("SHOPKEEPER_GOOD_LUCK_FINAL_BATTLE")) << "after the last champion";
    Shopkeeper* lfk = make("LFK");
    lfk->enterShop();
    EXPECT_TRUE(lfk->sGreetings.rfind("LFK_QUOTE_", 0) != 0);
    EXPECT_NE(lfk->sGreetings, engine::tr("SHOPKEEPER_GOOD_LUCK_FINAL_BATTLE")) << "still a quote";
}

TEST_F(ShopkeeperPanel, PromptsAndTheSayingOfSeveralLines) {
    Shopkeeper* k = make("MR_MUJI");
    k->enterShop();
    appear();
    k->sayNewPrompt("BUY");
    typeOut(world_);
    EXPECT_EQ(k->bubbleLabel()->getText(), engine::tr("SHOPKEEPER_MR_MUJI_PROMPT"));
    // A new gladiator may already carry something, so the list is emptied to reach the "no items"
    // answer; one default item is then enough to get the ordinary selling prompt.
    hero().myInventory->invItems.clear();
    k->sayNewPrompt("SELL");
    typeOut(world_);
    EXPECT_EQ(k->bubbleLabel()->getText(), engine::tr("SHOPKEEPER_NO_ITEMS"));
    hero().myInventory->invItems.push_back(std::make_shared<InventoryItem>());
    k->sayNewPrompt("SELL");
    typeOut(world_);
    EXPECT_EQ(k->bubbleLabel()->getText(), engine::tr("SHOPKEEPER_SELL_PROMPT"));

    // Two lines: the first is held a second once typed, then the second stays.
    k->say({"First line.", "Second line."});
    // Counted from say(), the checks fall at 0.4, 0.9, 1.9 and 4.9 seconds. The first line must be
    // typed by 0.4 and still stand at 0.9; the second must be complete by 1.9 and unchanged at
    // 4.9.
    world_.advanceSeconds(0.4);
    EXPECT_EQ(k->bubbleLabel()->getText(), "First line.");
    world_.advanceSeconds(0.5);
    EXPECT_EQ(k->bubbleLabel()->getText(), "First line.") << "held for reading";
    world_.advanceSeconds(1.0);
    EXPECT_EQ(k->bubbleLabel()->getText(), "Second line.");
    world_.advanceSeconds(3.0);
    EXPECT_EQ(k->bubbleLabel()->getText(), "Second line.") << "the last line stays";

    // Clearing takes effect at once, without a time step. It also hides the bubble first, so the
    // reaction check below would notice one being opened.
    k->clearDialogue();
    EXPECT_FALSE(k->speechBubble()->isVisible());
    EXPECT_EQ(k->bubbleLabel()->getText(), "");
    k->doReaction(Shopkeeper::Reactions::ANGRY);
    EXPECT_FALSE(k->speechBubble()->isVisible()) << "reactions show nothing";
}

TEST_F(ShopkeeperPanel, TheArenaKeeperKeepsItsSmallPortrait) {
    // Replaces the fixture's caravan scene before the keeper is made, so that the keeper is set up
    // under the arena's scene name.
    GlobalVars::get().currentSceneName = std::string(SceneNames::FIGHT_SELECTOR_SCENE);
    Shopkeeper* k = make("FIGHT_SELECTOR");
    EXPECT_TRUE(k->isFightSelector);
    k->enterShop("Who will you fight today?");
    appear();
    typeOut(world_);
    EXPECT_TRUE(k->miniPortrait()->isVisible());
    EXPECT_FALSE(k->portrait()->isVisible());
    EXPECT_EQ(k->bubbleLabel()->getText(), "Who will you fight today?");
    EXPECT_EQ(k->bubblePath, "graphics/ui/misc/mini_speech_bubble_fight_selector.png");
    // For BORS this call brings back the large portrait; here it must be refused and leave the
    // panel small.
    k->toggleMiniPanel(false);
    EXPECT_TRUE(k->isMiniPanel);
    EXPECT_TRUE(k->miniPortrait()->isVisible());
}

}  // namespace
}  // namespace game
