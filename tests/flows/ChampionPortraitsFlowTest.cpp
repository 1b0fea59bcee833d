// The champions' portraits: every champion the swatch picker can show, and the training
// dummy's panel on the arena screen, show a drawn picture rather than the placeholder.

#include "game/battle/ArenaScene.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/panels/CharacterMiniPanel.h"
#include "game/panels/SwatchSlot.h"
#include "game/tomes/SwatchTypes.h"
#include "game/tomes/TomeOfChampions.h"

#include "support/ArenaFlowFixture.h"
#include "support/GameWorld.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/render/Textures.h"
#include "engine/ui/TextureRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

using game::GlobalVars;

// Checks that portraits are real pictures: the texture exists, is not the placeholder and is wider
// than 32 pixels. One test runs this on a swatch slot for each known champion id, the other on the
// enemy panel of a training battle in the arena. The ASSERTs here leave only this helper, so a
// caller's loop goes on to the next champion after a failure.
void expectDrawn(const engine::TextureRect* picture) {
    ASSERT_NE(picture, nullptr);
    const auto& tex = picture->getTexture();
    ASSERT_NE(tex, nullptr);
    EXPECT_FALSE(tex->isPlaceholder()) << tex->path();
    EXPECT_GT(tex->width(), 32);
}

TEST(ChampionPortraits, EveryChampionThePickerCanShowHasADrawnPortrait) {
    harness::GameWorld world;
    // The picker shows defeated champions by id: every champion there is, and every packed record.
    std::set<int> ids(game::TomeOfChampions::grandChampions.begin(), game::TomeOfChampions::grandChampions.end());
    for (const auto& file : engine::listFiles(engine::resourcePath("champion_sources"), ".json", false)) {
        const auto text = engine::readFile(file);
        // An unreadable file and invalid JSON both end as an empty optional, so the one assertion
        // below reports either with the file's name.
        const auto src = text ? engine::parseJson(*text) : std::nullopt;
        ASSERT_TRUE(src && src->is_object()) << file;
        ids.insert(static_cast<int>(engine::asWhole(engine::member(*src, "championID"), 0)));
    }
    // The set began with the table's ids, so a packed record with an id outside the table makes it
    // larger than the table.
    ASSERT_EQ(ids.size(), game::TomeOfChampions::grandChampions.size()) << "a packed record no champion table names";
    for (int id : ids) {
        SCOPED_TRACE("champion " + std::to_string(id));
        // A new slot for each id, so a picture left from the champion before cannot pass for this
        // one.
        game::SwatchSlot slot;
        slot.setupSwatch(game::SwatchTypes::swatchTypes::CHAMPION_TYPE, 0, std::to_string(id));
        expectDrawn(slot.getPicture());
    }
}

TEST(ChampionPortraits, TheTrainingDummysPanelShowsItsPortrait) {
    harness::GameWorld world;
    game::GameData& g = harness::startCampaignDay(world);
    auto* arena = harness::openTrainingArena(world, g);
    ASSERT_NE(arena, nullptr);
    world.advanceSeconds(1.0);
    // Confirms that the arena really holds a training battle before its enemy panel is judged.
    ASSERT_EQ(g.battleType, game::GameData::TRAINING_DUMMY);
    auto* enemyPanel = dynamic_cast<game::CharacterMiniPanel*>(arena->uiNode("EnemyCharacterMiniPanel"));
    ASSERT_NE(enemyPanel, nullptr);
    expectDrawn(enemyPanel->getPortraitForeground());
    EXPECT_EQ(enemyPanel->getPortraitForeground()->getTexture()->path(), "resources/champions/corvalon3/gladiator1.png");
}

}  // namespace
