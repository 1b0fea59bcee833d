// The spirit cut-scene on a stand-in arena: each spirit state's form (pose, light, animation,
// weapon and shield, banner), the mirrored rig of a fighter facing the other way, the battle
// poet's full meter, and the single call back to the arena 1.95 s after the start.

#include "BattleTestWorld.h"

#include "game/misc/SpiritCutScene.h"
#include "game/panels/BigHeader.h"
#include "game/tomes/TomeOfCharacterClasses.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Translation.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Label.h"

#include <cmath>
#include <string>
#include <string_view>

namespace game::test {
namespace {

// Plays a SpiritCutScene in the battle test world and lets the fixture's arena record the call
// that ends it. One test walks a table: each row writes a spirit state into the hero's record,
// starts a new scene from it, reads the scene's form at once, then runs the clock across the
// moment of the call. The hero, the arena and the mixer's play log outlive a row, so each row sets
// or clears them before its scene starts.
class SpiritCutScenes : public BattleTestWorld {
protected:
    // Matches the key anywhere in a logged path, so a row can name its sound without folder or
    // extension. The log holds whatever was played since it was last cleared.
    static bool played(std::string_view key) {
        for (const auto& record : engine::AudioMixer::get().playLog())
            if (record.path.find(key) != std::string::npos) return true;
        return false;
    }
};

TEST_F(SpiritCutScenes, EachSpiritStateShowsItsOwnFormAndCallsBackOnce) {
    struct Row {
        const char* spiritType;
        double spirit;
        bool battlePoet;
        bool facingLeft;
        const char* pose;
        const char* light;
        const char* animation;
        bool weapon;
        const char* sound;
        const char* why;
    };
    const Row rows[] = {
        {"galvanized", 100, false, false, "PoseSpiritGood", "InspiredFX", "StatusGood", true, "SpiritBarGood",
         "inspired: the meter at its top"},
        {"anguished", -100, false, true, "PoseSpiritBad", "StressFX", "StatusBad", false, "SpiritBarBad",
         "stressed, facing the other way"},
        {"galvanized", 40, true, false, "Boast", "UnwaveringFX", "StatusUnwavering", true, "SpiritBarGood",
         "a battle poet is unwavering whatever the meter"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        GladiatorObject& g = *hero->myGladiatorObject;
        g.spiritType = r.spiritType;
        g.currentSpirit = r.spirit;
        g.maxSpirit = 100;
        // The empty string matters as much as the poet's name: the record is shared by the rows,
        // so a sub-class left standing would make a later row unwavering.
        g.characterSubClassName = r.battlePoet ? std::string(TomeOfCharacterClasses::characterSubClasses::BATTLE_POET)
                                               : std::string();
        engine::Node2D* arenaSkeleton = hero->skeleton();
        ASSERT_NE(arenaSkeleton, nullptr);
        // The magnitude is taken first because an earlier row may have left the scale negative.
        // After the row that faces left, the next one turns the hero right again instead of
        // inheriting the flip.
        const float sx = std::abs(arenaSkeleton->getScale().x);
        arenaSkeleton->setScale({r.facingLeft ? -sx : sx, arenaSkeleton->getScale().y});
        arena.spiritEnds.clear();
        engine::AudioMixer::get().clearPlayLog();

        auto* scene = world->root().addChild(std::make_unique<SpiritCutScene>());
        // The scene frees itself during the row, so the raw pointer is good only until the call
        // back. The handle can still be asked afterwards and then reads null.
        engine::NodeHandle<SpiritCutScene> handle(scene);
        EXPECT_FALSE(scene->isVisible()) << "hidden until it starts";
        scene->doCutScene(hero, hero->myGladiatorObject, &arena);
        EXPECT_TRUE(scene->isVisible());
        EXPECT_EQ(scene->pose(), r.pose);
        for (const char* light : {"UnwaveringFX", "InspiredFX", "StressFX"})
            EXPECT_EQ(scene->getNode(light)->isVisible(), std::string(light) == r.light) << light;
        EXPECT_EQ(scene->player()->getCurrentAnimation(), r.animation);
        EXPECT_EQ(scene->rig()->weaponNode->isVisible(), r.weapon);
        EXPECT_FALSE(scene->rig()->shieldNode->isVisible());
        EXPECT_TRUE(played(r.sound)) << r.sound;
        engine::Node2D* sk = scene->rig()->skeleton();
        EXPECT_FLOAT_EQ(sk->getScale().x, r.facingLeft ? -1.1f : 1.1f);
        EXPECT_FLOAT_EQ(sk->getScale().y, -1.1f);
        // Mirroring takes two changes together: the x scale turns negative and the rig moves 120
        // to the side. The y scale is -1.1 for both facings.
        EXPECT_FLOAT_EQ(sk->getPosition().x, r.facingLeft ? 120.0f : 0.0f);
        const std::string main = scene->header()->getMainText()->getText();
        if (r.battlePoet) {
            // The poet's row starts at 40 of 100, so equality here shows that doCutScene wrote to
            // the fighter's own record.
            EXPECT_DOUBLE_EQ(g.currentSpirit, g.maxSpirit) << "the poet's meter is filled";
            EXPECT_TRUE(scene->getNode("TextLayer/BattlePoet")->isVisible());
            EXPECT_NE(main.find("Unwavering"), std::string::npos) << main;
        } else {
            // Searching backwards from position 0 can match only at the start, so 0 means that the
            // banner opens with the fighter's name.
            EXPECT_EQ(main.rfind(g.characterName + " : ", 0), 0u) << main;
            EXPECT_FALSE(scene->getNode("TextLayer/BattlePoet")->isVisible());
        }
        const std::string sub = scene->header()->getSubText()->getText();
        EXPECT_EQ(sub.find('%'), std::string::npos) << "no unfilled number in the banner: " << sub;
        EXPECT_EQ(sub.back(), '!');

        // The two advances bracket the call: 1.9 s falls short of 1.95 s and 2.0 s lies past it.
        world->advanceSeconds(1.9);
        EXPECT_TRUE(arena.spiritEnds.empty()) << "not before 1.95 s";
        world->advanceSeconds(0.1);
        ASSERT_EQ(arena.spiritEnds.size(), 1u);
        EXPECT_EQ(arena.spiritEnds.front(), hero);
        world->stepFrames(2);
        EXPECT_EQ(handle.get(), nullptr) << "it removes itself";
        world->advanceSeconds(1.0);
        EXPECT_EQ(arena.spiritEnds.size(), 1u) << "exactly once";
    }
}

}  // namespace
}  // namespace game::test
