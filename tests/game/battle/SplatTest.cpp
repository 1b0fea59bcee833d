// The damage and status splats: what a request shows (picture, level label, amount, sub-text),
// which spirit splat a change reads as, where a splat stands beside its fighter, and how long
// it stays.

#include "game/characters/EssenceOrb.h"
#include "game/misc/DamageSplat.h"
#include "game/misc/SpriteSheetFX.h"
#include "game/misc/StatusSplat.h"

#include "../characters/GladiatorTestWorld.h"

#include "game/characters/StatusEffectSystem.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfStatusEffects.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Files.h"
#include "engine/core/Translation.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using game::DamageSplat;
using game::DamageSplatInfo;
using game::StatusSplat;

// Drives the splats and the essence orb on fighters built for each test, with the translations
// loaded so that the texts compared are the ones a player reads. The content and kind rules are
// static and are checked by table without a node. The nodes are then set up on a fighter, handed
// requests and stepped through time to check text, place and lifetime. A count of missing
// translation keys taken at set-up lets a test prove that its words have a text.
class Splats : public game::test::GladiatorTestWorld {
protected:
    void SetUp() override {
        GladiatorTestWorld::SetUp();
        engine::translation().loadFolder(engine::resourcesDir() / "translations");
        // The list is reached through a shared accessor and may already hold keys, so its length
        // is noted after loading and only later entries count against the test.
        missingBefore = engine::translation().missingKeys().size();
    }

    // Keys asked for since the set-up that have no text.
    [[nodiscard]] std::string missing() const {
        std::string keys;
        const auto& all = engine::translation().missingKeys();
        for (std::size_t i = missingBefore; i < all.size(); ++i) keys += all[i] + " ";
        return keys;
    }

    std::size_t missingBefore = 0;

    // The world's root owns the new splat and the caller gets a borrowed pointer. The fighter is
    // handed over before any request, as the splat takes its side from that fighter.
    template <class T>
    T* addSplat(game::Gladiator* fighter) {
        T* splat = world->root().addChild(std::make_unique<T>());
        splat->setupPanel(fighter);
        return splat;
    }

    // The record gets its direction before it is attached, so the fighter already faces the right
    // way when a splat is set up on it.
    game::Gladiator* addFighter(bool facingLeft) {
        game::Gladiator* g = addActor();
        auto record = makeRecord();
        record->setDirection(facingLeft ? "left" : "right");
        g->myGladiatorObject = record;
        return g;
    }
};

// Leaves splatTex at its default, so the picture follows from the level. The defaults describe a
// plain physical hit without a text of its own.
DamageSplatInfo hit(double value, std::string level, std::string element = "physical", std::string text = "") {
    DamageSplatInfo s;
    s.value = value;
    s.level = std::move(level);
    s.element = std::move(element);
    s.text = std::move(text);
    return s;
}

// An empty level together with a named splatTex selects the picture by name instead of by level.
// Such amounts carry a sign: 7 reads "+7" and -5 stays "-5".
DamageSplatInfo change(double value, std::string splatTex, std::string element) {
    DamageSplatInfo s = hit(value, "", std::move(element));
    s.splatTex = std::move(splatTex);
    return s;
}

TEST_F(Splats, ARequestShowsThePictureTheLabelTheAmountAndTheWordOfItsLevel) {
    struct Case {
        DamageSplatInfo splat;
        std::string picture;  // the file's name in the splat folder
        std::string label;
        std::string amount;
        std::string sub;
        bool raised;
        const char* why;
    };
    DamageSplatInfo broken = hit(20, "regular", "physical", "Helmet Broken");
    // The value stays 0 on purpose: valueText has to win over the number, so "Shattered" appears
    // where a 0 would leave the amount empty or show a digit.
    DamageSplatInfo textAmount = hit(0, "armour");
    textAmount.valueText = "Shattered";
    // Rounding goes up, so 12.2 shows 13 and an essence gain of 4.2 shows +5. A zero depends on
    // the kind of splat: a block shows no amount, while an unchanged essence shows "0". An unknown
    // level borrows picture 1 but keeps its own name as the label, as "strange" does.
    const Case cases[] = {
        {hit(12.2, "regular"), "damageSplat2", "", "13", "Physical", false, "amounts are rounded up; no label on a regular hit"},
        {hit(1, "trivial"), "damageSplat1", "TRIVIAL", "1", "Physical", false, "trivial names itself"},
        {hit(30, "critical", "fire"), "damageSplat3", "CRITICAL", "30", "Fire", false, "an element names itself"},
        {hit(44, "grievous"), "damageSplat4", "GRIEVOUS", "44", "Physical", false, "grievous"},
        {hit(90, "fatal", "frost"), "damageSplat5", "FATAL", "90", "Frost", false, "fatal"},
        {hit(3, "armour"), "damageSplat6", "", "3", "Physical", false, "the armour took it: still physical"},
        {hit(0, "blocked"), "damageSplat7", "", "", "Defend", true, "a block: no amount, the defence word"},
        {hit(0, "parried"), "damageSplat8", "", "", "Defend", true, "a parry"},
        {hit(0, "resisted", "fire"), "damageSplat9", "", "", "Resisted", true, "a resisted spell, one capital letter"},
        {hit(0, "ignored"), "damageSplat10", "", "", "Ignored", true, "ignored"},
        {hit(0, "dodged"), "damageSplat11", "", "", "Defend", true, "a dodge shows no PHYSICAL"},
        {hit(9, "armourAndRegular"), "damageSplat12", "", "9", "", false, "past picture 6 physical is not named"},
        {hit(5, "yield"), "damageSplat13", "YIELD", "5", "", false, "yield names itself"},
        {hit(0, "immune", "poison"), "damageSplat14", "", "", "Immune", true, "immune"},
        {hit(4, "strange"), "damageSplat1", "STRANGE", "4", "Physical", false, "a level outside the table looks trivial"},
        {hit(6, "regular", "none"), "damageSplat2", "", "6", "", false, "no element, no word"},
        {broken, "damageSplat2", "", "20", "Helmet broken", false, "a given text, already in the player's words"},
        {hit(6, "regular", "fire", "physical"), "damageSplat2", "", "6", "Fire", false, "a sub-text of physical is dropped"},
        {textAmount, "damageSplat6", "", "Shattered", "Physical", false, "a text amount stays as it is"},
        {change(7, "healingSplat", "healing"), "healingSplat", "", "+7", "Healing", false, "a heal gains its plus"},
        {change(7, "healingSplat", "physical"), "healingSplat", "", "+7", "Physical", false, "no level reads as picture 1"},
        {change(-5, "essenceSplat", "essence"), "essenceSplat", "", "-5", "", false, "a loss keeps its sign, no word"},
        {change(0, "essenceSplat", "essence"), "essenceSplat", "", "0", "", false, "nothing changed: no word"},
        {change(4.2, "essenceSplat", "essence"), "essenceSplat", "", "+5", "Essence", false, "a gain, rounded up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const DamageSplat::Content got = DamageSplat::splatContent(c.splat);
        EXPECT_EQ(got.picture, "graphics/ui/misc/damageSplats/" + c.picture + ".png");
        EXPECT_EQ(got.levelLabel, c.label);
        EXPECT_EQ(got.amountText, c.amount);
        EXPECT_EQ(got.subText, c.sub);
        EXPECT_EQ(got.subTextRaised, c.raised);
    }
    // Asked once after the loop, so it covers the words of all rows together. The failure prints
    // the keys that lack a text.
    EXPECT_EQ(missing(), "") << "every word the splats use has a text";
}

// The first number is the change, the second the spirit after it and the third its maximum. Both
// the sign of the change and the side of 0 it ends on decide the kind: +5 ending at 20 is
// inspired, +5 ending at -10 only calm.
TEST_F(Splats, ASpiritChangeReadsAsInspiredCalmOrStressed) {
    using K = StatusSplat::SpiritKind;
    struct Case {
        double tsa, csv, msv;
        std::string force;
        K kind;
        std::string text;
        const char* why;
    };
    // A forced word does not settle the kind alone. INSPIRED turns a gain ending at -10 into
    // inspired, but a loss ending at -20 into calm. STRESSED needs a spirit below 0, so ending at
    // 20 it reads calm.
    const Case cases[] = {
        {5, 20, 100, "", K::INSPIRED, "+Inspired", "a gain above 0"},
        {5, 100, 100, "", K::INSPIRED, "+Inspired To The Full", "a gain to the top"},
        {5, 0, 100, "", K::CALM, "+Calm", "a gain that leaves 0 is calm"},
        {5, -10, 100, "", K::CALM, "+Calm", "a gain still below 0 is calm"},
        {-5, 10, 100, "", K::CALM, "+Calm", "a loss still above 0 is calm"},
        {-5, -10, 100, "", K::STRESSED, "+Stressed", "a loss below 0 stresses, with a plus too"},
        {-5, -100, 100, "", K::STRESSED, "+Stressed To Breaking", "a loss to the bottom"},
        {5, -10, 100, "INSPIRED", K::INSPIRED, "+Inspired", "forced inspired"},
        {5, 20, 100, "STRESSED", K::CALM, "+Calm", "a forced stress above 0 reads calm"},
        {-5, -20, 100, "STRESSED", K::STRESSED, "+Stressed", "forced stressed below 0"},
        {-5, -20, 100, "INSPIRED", K::CALM, "+Calm", "a loss forced inspired is calm"},
    };
    // One splat serves the whole table, so every request must also undo the one before: a calm row
    // after an inspired one has to hide the flash and change the picture.
    StatusSplat* splat = addSplat<StatusSplat>(addFighter(false));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The kind is found without the maximum. The maximum matters only to the text, where 100
        // of 100 adds "To The Full" and -100 of 100 adds "To Breaking".
        EXPECT_EQ(StatusSplat::spiritKind(c.tsa, c.csv, c.force), c.kind);
        splat->doSpiritSplat(c.tsa, c.csv, c.msv, c.force);
        EXPECT_EQ(splat->getStatusText()->getText(), c.text);
        const StatusSplat::SpiritLook& look = StatusSplat::spiritLook(c.kind);
        EXPECT_EQ(splat->tex, "graphics/ui/misc/damageSplats/" + std::string(look.picture) + ".png");
        EXPECT_EQ(splat->getAnimationPlayer()->getAssignedAnimation(), look.animation);
        // An effect number of 0 stands for no flash. Any other number also names the animation, so
        // effect n plays "FXn".
        EXPECT_EQ(splat->getSpriteSheetFX()->isVisible(), look.effect != 0) << "inspired and stressed flash";
        if (look.effect != 0) {
            EXPECT_EQ(splat->getSpriteSheetFX()->getAnimation(), "FX" + std::to_string(look.effect));
        }
        EXPECT_EQ(splat->isCalm, c.kind == K::CALM);
        EXPECT_TRUE(splat->getStatusText2()->getText().empty());
    }
    EXPECT_EQ(missing(), "");
}

TEST_F(Splats, AStatusSplatNamesTheEffectAndTheDamageItDid) {
    StatusSplat* splat = addSplat<StatusSplat>(addFighter(false));
    splat->doStatusSplat(game::TomeOfStatusEffects::statusEffectTypes::STUNNED);
    EXPECT_TRUE(splat->isVisible());
    EXPECT_EQ(splat->getStatusText()->getText(), "Stunned!");
    EXPECT_EQ(splat->getStatusText2()->getText(), "") << "no damage, no second line";
    EXPECT_EQ(splat->tex, "graphics/ui/misc/damageSplats/splat_stunned.png");
    EXPECT_FALSE(splat->getSpriteSheetFX()->isVisible());

    // The damage is passed as a positive 12 and the splat adds the minus sign. The next request
    // goes to the same node, so this second line is what it has to clear.
    splat->doStatusSplat("immolated", 12);
    EXPECT_EQ(splat->getStatusText()->getText(), "Immolated!");
    EXPECT_EQ(splat->getStatusText2()->getText(), "-12 damage");
    EXPECT_EQ(splat->getAnimationPlayer()->getAssignedAnimation(), StatusSplat::STATUS_ANIM);

    splat->doSpiritSplat(3, 40, 100);
    EXPECT_EQ(splat->getStatusText2()->getText(), "") << "a spirit splat right after shows no damage line";
    const engine::Color gold = splat->getStatusText()->getFontColor();
    // Colour channels run from 0 to 1, so the hex byte is divided by 255: 0xd8 is 216, about
    // 0.847. The tolerance absorbs rounding in the stored colour.
    EXPECT_NEAR(gold.g, 0xd8 / 255.0, 0.01) << "inspired gold";
    EXPECT_NEAR(gold.b, 0.0, 0.01);

    // When the flash is over, both lines are emptied and the flash hides.
    const game::SpriteSheetFX::Sheet* flash = game::SpriteSheetFX::findSheet(game::SpecialFX::effects::INSPIRED_FLASH);
    // Stops the test on a missing sheet, since the wait below is worked out from its fields.
    ASSERT_NE(flash, nullptr);
    // The flash lasts its frame count divided by the effective rate, the sheet's fps times
    // FX_SPEED. Reading the sheet keeps the wait right when its frames or rate change, and 0.1 s
    // more carries the clock past the end.
    world->advanceSeconds(flash->frames / (flash->fps * StatusSplat::FX_SPEED) + 0.1);
    EXPECT_EQ(splat->getStatusText()->getText(), "");
    EXPECT_FALSE(splat->getSpriteSheetFX()->isVisible());
}

// Picture paths are built from the kind's name at run time, so a kind added without its two files
// would not show up at compile time. Here it fails with the kind named in the trace.
TEST_F(Splats, EveryStatusKindHasASplatAndAnIconPicture) {
    for (std::string_view kind : game::TomeOfStatusEffects::allStatusEffectTypes()) {
        SCOPED_TRACE(std::string(kind));
        const std::string k(kind);
        EXPECT_TRUE(std::filesystem::exists(engine::findResource("graphics/ui/misc/damageSplats/splat_" + k + ".png")));
        EXPECT_TRUE(std::filesystem::exists(engine::findResource("graphics/ui/icons/status_effects/icon_" + k + ".png")));
    }
    // Covers the numbered pictures that the levels choose from, 1 to 14, the same range the
    // request table goes through.
    for (int n = 1; n <= 14; ++n)
        EXPECT_TRUE(std::filesystem::exists(engine::findResource("graphics/ui/misc/damageSplats/damageSplat" + std::to_string(n) + ".png")));
    for (const char* name : {"healingSplat", "essenceSplat", "spiritInspired", "spiritCalm", "spiritStressed"})
        EXPECT_TRUE(std::filesystem::exists(engine::findResource(std::string("graphics/ui/misc/damageSplats/") + name + ".png")));
}

TEST_F(Splats, ASplatStandsOnTheSideItsFighterTurnsItsBackTo) {
    game::Gladiator* fighter = addFighter(false);
    DamageSplat* splat = addSplat<DamageSplat>(fighter);
    // A frame passes before the check, so the splat is shown to stay hidden while it is being
    // updated, not just when newly made.
    world->stepFrames(1);
    EXPECT_FALSE(splat->isVisible()) << "hidden until the first request";
    splat->doDamageSplat(hit(10, "regular"));
    EXPECT_TRUE(splat->isVisible());
    // Facing right puts the splat to the left of 640, at 640 - 360 = 280. Facing left gives 640 +
    // 260 = 900, without the extra 100, at the same height.
    EXPECT_EQ(splat->getPosition(), (engine::Vec2{280, 160})) << "640 - (260 + 100)";
    EXPECT_EQ(splat->getDamageText()->getText(), "10");
    EXPECT_EQ(splat->tex, "graphics/ui/misc/damageSplats/damageSplat2.png");

    fighter->myGladiatorObject->setDirection("left");
    // No new request is made after the turn, so the move can come only from the splat's own update
    // during these frames.
    world->stepFrames(2);
    EXPECT_EQ(splat->getPosition(), (engine::Vec2{900, 160})) << "it follows its fighter across while it shows";

    // The second request comes about half a second before the first would end. The next wait runs
    // past that first end but stops 0.2 s short of the second's, so a splat still visible proves
    // the restart. The last 0.4 s then overshoots the new end by 0.2 s.
    world->advanceSeconds(DamageSplat::SHOW_SECONDS - 0.5);
    splat->doDamageSplat(hit(0, "dodged"));
    EXPECT_EQ(splat->getDamageText()->getText(), "") << "a new request replaces the running one";
    EXPECT_EQ(splat->getSubText()->getText(), "Defend");
    world->advanceSeconds(DamageSplat::SHOW_SECONDS - 0.2);
    EXPECT_TRUE(splat->isVisible()) << "and starts its time afresh";
    world->advanceSeconds(0.4);
    EXPECT_FALSE(splat->isVisible()) << "it hides when its animation is over";
}

// Checks the fading rule first as a plain function, then the orb node that applies it to a live
// fighter, through the states not ready, ready and broken.
TEST_F(Splats, TheEssenceOrbFadesWithTheEssenceAndBreaksOnce) {
    struct Case {
        double essence;
        double settles;
        const char* why;
    };
    const Case cases[] = {
        {50, 0.5, "half the essence, half seen"},
        {10, 0.2, "never fainter than a fifth"},
        {100, 1.0, "full"},
        {95, 0.95, "within a tenth it takes the target at once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        double a = 1.0;
        // Each pass feeds the last alpha back in, as frames would. 200 passes are enough to
        // settle, and the jump within a tenth is what lets the result equal the target exactly. A
        // target of 0.1 stops at the floor of 0.2 instead.
        for (int i = 0; i < 200; ++i) a = game::EssenceOrb::nextAlpha(a, c.essence / 100.0);
        EXPECT_DOUBLE_EQ(a, c.settles);
    }

    game::Gladiator* fighter = addFighter(false);
    game::GladiatorObject& g = *fighter->myGladiatorObject;
    // A maximum of 200 makes the share differ from the raw amount: 100 of 200 must settle at 0.5.
    g.maxEssence = 200;
    g.currentEssence = 100;
    // The shield is put on the fighter so that the break has an effect to end, which is checked
    // once the essence runs out.
    g.myStatusEffects->addStatusEffectByName("essence_shield", false, 1, 6);
    auto* orb = fighter->addChild(std::make_unique<game::EssenceOrb>());
    orb->setupOrb(fighter);
    world->stepFrames(120);
    EXPECT_DOUBLE_EQ(orb->eAlpha, 1.0) << "not ready: the orb does not follow the essence";
    orb->setOrbReady();
    // The essence has not changed since the orb was made, so the fall from 1.0 to 0.5 comes from
    // setOrbReady alone.
    world->stepFrames(120);
    EXPECT_DOUBLE_EQ(orb->eAlpha, 0.5);
    EXPECT_FALSE(orb->orbDestroyed);

    g.currentEssence = 0;
    // A single frame must do: the orb notices the empty essence in its own update, without a call
    // to destroyOrb from here.
    world->stepFrames(1);
    EXPECT_TRUE(orb->orbDestroyed) << "no essence left breaks the orb";
    EXPECT_EQ(g.myStatusEffects->checkForStatusEffect("essence_shield"), 0) << "and ends the shield";
    // Essence is raised above 0 first, so that a repeated break which touched it would show. The
    // orb is still there to be called because its burst is running.
    g.currentEssence = 30;
    orb->destroyOrb();
    EXPECT_EQ(g.currentEssence, 30) << "a second break does nothing";
    // Taken while the orb still exists. Once it has removed itself the raw pointer no longer
    // points at a live orb, whereas the handle turns false.
    engine::NodeHandle<game::EssenceOrb> held(orb);
    world->advanceSeconds(1.2);
    EXPECT_FALSE(held) << "after its burst the orb removes itself";
}

}  // namespace
