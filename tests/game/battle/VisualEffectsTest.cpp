// The effects layer on two fighters: every effect number plays its burst or its sheet once and
// ends, where and how large the rules put it, and the weather the day brings.

#include "../characters/GladiatorTestWorld.h"

#include "game/globals/SceneNames.h"
#include "game/misc/FXCanvas.h"
#include "game/misc/ParticleScenes.h"
#include "game/misc/SpriteSheetFX.h"
#include "game/misc/TemperatureLayer.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/tomes/TomeOfTime.h"

#include "support/HeadlessRenderer.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Files.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace game::test {
namespace {

using FX = SpecialFX::effects;
using Status = TomeOfStatusEffects::statusEffectTypes;

// Fixture with one fighter in an arena node and an effects layer beside it. Tests ask the layer
// for an effect by number, then look at the particle nodes it added to the arena, at the single
// sheet sprite it reuses, or at its weather layers.
class VisualEffects : public GladiatorTestWorld {
protected:
    void SetUp() override {
        GladiatorTestWorld::SetUp();
        // Ties the global settings to the object the tests change, so that switching doParticles
        // in a test reaches the layer.
        GlobalVars::get().bindSettings(&SettingsData::get());
        arena = world->root().createChild<engine::Node2D>("Arena");
        hero = arena->addChild(makeGladiator("Hero"));
        hero->setPosition({400, 620});
        hero->skinGladiator(makeRecord());
        face(hero, true);
        fx = world->root().addChild(std::make_unique<FXCanvas>());
        // The layer has to know the arena before the first effect, because bursts and the sheet
        // sprite become children of that node.
        fx->setupFX(arena, nullptr);
        // Comes last, so sounds made while the world was built cannot satisfy a later check or
        // spoil one that expects silence.
        engine::AudioMixer::get().clearPlayLog();
    }

    static void face(Gladiator* g, bool left) {
        g->myGladiatorObject->setDirection(left ? GladiatorObject::facing.LEFT : GladiatorObject::facing.RIGHT);
    }

    // Collects the particle nodes directly under the arena, trails included. An emitter nested
    // inside another is not counted. Nodes already queued for deletion are skipped, as they can
    // stay in the tree for a while after they are spent. The tests take the last entry as the
    // newest burst.
    [[nodiscard]] std::vector<engine::Particles*> bursts() const {
        std::vector<engine::Particles*> out;
        for (std::size_t i = 0; i < arena->getChildCount(); ++i)
            if (auto* p = dynamic_cast<engine::Particles*>(arena->getChild(i)); p && !p->isQueuedForDeletion()) out.push_back(p);
        return out;
    }

    // Compares the whole tag, so "Thunder" does not match a logged "ThunderRoll".
    [[nodiscard]] static bool played(std::string_view key) {
        const auto& log = engine::AudioMixer::get().playLog();
        return std::any_of(log.begin(), log.end(), [&](const engine::PlayRecord& r) { return r.tag == key; });
    }

    engine::Node2D* arena = nullptr;
    Gladiator* hero = nullptr;
    FXCanvas* fx = nullptr;
};

// --- effects on a fighter ---

TEST_F(VisualEffects, EveryEffectNumberPlaysOnceAndEnds) {
    // Effect numbers run from 1 to effectCount with no gaps. Each one is played to its end before
    // the next, so whatever is found in the arena belongs to the current number.
    for (int n = 1; n <= SpecialFX::effectCount; ++n) {
        SCOPED_TRACE("effect " + std::to_string(n));
        const std::string_view scene = FXCanvas::particleSceneFor(n);
        const bool sheet = SpriteSheetFX::findSheet(n) != nullptr;
        ASSERT_TRUE(!scene.empty() || sheet) << "every number resolves to a burst or a sheet";
        // Holds in both directions: the detonation must have a burst and a sheet, and no other
        // number may have the two.
        EXPECT_EQ(!scene.empty() && sheet, n == FX::DETONATION) << "only the detonation plays both";
        if (!scene.empty()) { EXPECT_TRUE(ParticleScenes::has(scene)) << scene; }
        fx->doVisualFX(n, hero);
        const auto made = bursts();
        EXPECT_EQ(made.size(), scene.empty() ? 0u : 1u);
        // Scene names carry the "particles/" prefix and the node bears the rest: the scene
        // "particles/BurpParticles" gives a node called "BurpParticles".
        if (!made.empty()) { EXPECT_EQ("particles/" + made.front()->getName(), scene); }
        SpriteSheetFX* sprite = fx->spriteSheetFX.get();
        // The sprite exists even for a number that plays only a burst. It is then merely hidden,
        // which the next check relies on.
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->isVisible(), sheet);
        if (sheet) {
            EXPECT_EQ(sprite->getParent(), arena) << "the sheet lives in the arena from its first use";
            EXPECT_TRUE(sprite->isPlaying());
            EXPECT_EQ(sprite->getAnimation(), SpriteSheetFX::animationName(n));
        }
        // Runs until both the burst and the sheet are gone. The cap of 600 frames makes an effect
        // that never ends fail the checks below instead of hanging the test.
        for (int f = 0; f < 600 && (!bursts().empty() || sprite->isVisible()); ++f) world->stepFrames(1);
        EXPECT_TRUE(bursts().empty()) << "a burst removes itself once spent";
        EXPECT_FALSE(sprite->isVisible()) << "a sheet hides when its animation ends";
        EXPECT_FALSE(sprite->isPlaying()) << "no sheet loops";
    }
    EXPECT_EQ(fx->whichGladiator, hero);
    // The two numbers just outside the valid range. They must be ignored without a burst and
    // without waking the sheet.
    for (int unknown : {0, SpecialFX::effectCount + 1}) {
        SCOPED_TRACE("unknown number " + std::to_string(unknown));
        fx->doVisualFX(unknown, hero);
        EXPECT_TRUE(bursts().empty());
        EXPECT_FALSE(fx->spriteSheetFX->isVisible());
    }
}

TEST_F(VisualEffects, TrailsEmitUntilToldToFinishThenGo) {
    for (std::string_view name : ParticleScenes::names()) {
        if (!ParticleScenes::isTrail(name)) continue;
        SCOPED_TRACE(name);
        auto* trail = arena->addChild(ParticleScenes::instance(name));
        ASSERT_NE(trail, nullptr);
        // The second emitter hangs below the first, so it has to be looked up here; bursts does
        // not see it.
        auto* second = trail->findChild<engine::Particles>(ParticleScenes::SECOND_EMITTER, false);
        EXPECT_EQ(second != nullptr, name == "particles/DeathRayParticles") << "only the death ray has two emitters";
        // Far longer than a moment's burst, to show that a trail does not run out by itself.
        world->stepFrames(300);
        EXPECT_TRUE(trail->isEmitting()) << "a trail keeps going while its shot flies";
        EXPECT_GT(trail->getAliveCount(), 0);
        // Ends the emission, and the node goes once its particles are spent. Each emitter has to
        // be told separately, or the second would keep emitting.
        trail->finishCycle();
        if (second) second->finishCycle();
        for (int f = 0; f < 600 && !bursts().empty(); ++f) world->stepFrames(1);
        EXPECT_TRUE(bursts().empty()) << "a finished trail removes itself";
    }
    EXPECT_EQ(ParticleScenes::instance("particles/NoSuchParticles"), nullptr);
}

TEST_F(VisualEffects, EverySheetAndParticlePictureIsGenerated) {
    // Goes through the tables themselves, so a new sheet or particle picture is checked without
    // touching this test. A sheet needs at least two frames to count as an animation.
    for (const SpriteSheetFX::Sheet& s : SpriteSheetFX::sheets()) {
        SCOPED_TRACE(s.fx);
        EXPECT_TRUE(std::filesystem::exists(engine::findResource(SpriteSheetFX::sheetPath(s.fx))));
        EXPECT_GT(s.frames, 1);
    }
    for (const std::string& path : ParticleScenes::texturePaths()) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(std::filesystem::exists(engine::findResource(path)));
    }
}

TEST_F(VisualEffects, SheetScaleAndPointFollowTheEffectTheFacingAndTheFightersSize) {
    struct Row {
        // A row gives the request, the fighter's state and the expected placing. A negative scale
        // mirrors the picture on that axis and is separate from the horizontal flip, which follows
        // the facing.
        int fx;
        double extra;
        std::vector<std::string_view> statuses;
        bool facingLeft;
        engine::Vec2 scale;
        engine::Vec2 offset;  // from the base part, in arena pixels
        char base;            // 't'orso, 'w'eapon, 'h'ead
        const char* why;
    };
    // The two bolt rows fit 1.4 + 0.5 times the rank: 1.9 for rank 1 and 3.9 for rank 5. Size
    // statuses change the scale but not the offset: the swipes stay 10 above the torso at scale 1,
    // 2 and 4. With both statuses the colossus wins, so 2 becomes 4, not 1 and not 2 again.
    const Row rows[] = {
        {FX::HIT_SPARKS, 0, {}, true, {1, 1}, {0, 0}, 't', "plain sparks on the torso"},
        {FX::MISSED_FLASH, 0, {}, true, {1, 1}, {0, 0}, 'w', "a miss flashes at the weapon"},
        {FX::STUNNED_DOTS, 0, {}, true, {1, 1}, {0, 0}, 'h', "stun dots circle the head"},
        {FX::BLUE_SWIPES, 0, {}, true, {2, -2}, {0, -10}, 't', "swipes drawn upside down"},
        {FX::BLUE_FLASH, 0, {}, true, {2, -2}, {-140, -20}, 't', "forward is left when facing left"},
        {FX::BLUE_FLASH, 0, {}, false, {2, -2}, {140, -20}, 't', "and right when facing right"},
        {FX::FROZEN, 0, {}, true, {-2.55f, 2.55f}, {-40, -140}, 't', "frost mirrored, above the torso"},
        {FX::LIGHTNING_BOLT, 5, {}, true, {3.9f, 3.9f}, {0, -140}, 't', "a rank-5 bolt is 3.9 large"},
        {FX::LIGHTNING_BOLT, 1, {}, true, {1.9f, 1.9f}, {0, -140}, 't', "a rank-1 bolt is 1.9 large"},
        {FX::HIT_SPARKS, 3, {}, true, {1, 1}, {0, 0}, 't', "the extra number matters to the bolt only"},
        {FX::DETONATION, 0, {Status::COLOSSUS}, true, {12, 12}, {0, -50}, 't', "a colossus doubles the scale"},
        {FX::BLUE_SWIPES, 0, {Status::LITTLE_FAT_KID}, true, {1, -1}, {0, -10}, 't', "a little fat kid halves it"},
        {FX::BLUE_SWIPES, 0, {Status::LITTLE_FAT_KID, Status::COLOSSUS}, true, {4, -4}, {0, -10}, 't',
         "both: treated as colossal"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        face(hero, r.facingLeft);
        auto& effects = hero->myGladiatorObject->myStatusEffects->statusEffectsArray;
        // Statuses would otherwise pile up from row to row and change the scale.
        effects.clear();
        for (auto s : r.statuses) bear(*hero->myGladiatorObject, s);
        fx->doVisualFX(r.fx, hero, r.extra);
        SpriteSheetFX* sprite = fx->spriteSheetFX.get();
        ASSERT_NE(sprite, nullptr);
        const engine::Sprite* base = r.base == 'w' ? hero->weaponNode : r.base == 'h' ? hero->headNode : hero->torsoNode;
        // Compares a global point with the sprite's own position. That works because the sprite is
        // a child of the arena and SetUp leaves the arena where it was created.
        const engine::Vec2 expected = base->getGlobalPosition() + r.offset;
        EXPECT_NEAR(sprite->getPosition().x, expected.x, 1e-3);
        EXPECT_NEAR(sprite->getPosition().y, expected.y, 1e-3);
        EXPECT_NEAR(sprite->getScale().x, r.scale.x, 1e-4);
        EXPECT_NEAR(sprite->getScale().y, r.scale.y, 1e-4);
        // The flash rows show why this is checked apart from the scale: both expect {2, -2}, and
        // only the flip and the sign of the 140 offset change with the side.
        EXPECT_EQ(sprite->isFlippedH(), !r.facingLeft) << "mirrored exactly when facing right";
        EXPECT_EQ(sprite->getAnimation(), SpriteSheetFX::animationName(r.fx));
        EXPECT_EQ(sprite->getAnimationFrame(), 0) << "each request starts from the first frame";
    }
}

TEST_F(VisualEffects, ASecondSheetRequestRestartsTheOneSharedAnimation) {
    fx->doVisualFX(FX::BLUE_FLASH, hero);
    world->stepFrames(8);
    SpriteSheetFX* sprite = fx->spriteSheetFX.get();
    // Without this the later check for frame 0 would prove nothing, as the animation might never
    // have left its first frame.
    ASSERT_GT(sprite->getAnimationFrame(), 0);
    fx->doVisualFX(FX::STUNNED_DOTS, hero);
    EXPECT_EQ(sprite->getAnimation(), "FX9");
    EXPECT_EQ(sprite->getAnimationFrame(), 0);
    // The flash before it was placed with an offset and a scale of {2, -2}. The dots use neither,
    // so nothing of the earlier request may linger on the shared sprite.
    EXPECT_EQ(sprite->getPosition(), hero->headNode->getGlobalPosition());
    EXPECT_EQ(sprite->getScale(), (engine::Vec2{1, 1}));
    fx->doVisualFX(FX::STUNNED_DOTS, hero);
    world->stepFrames(1);
    fx->doVisualFX(FX::STUNNED_DOTS, hero);
    EXPECT_EQ(sprite->getAnimationFrame(), 0) << "the same effect again starts over too";
}

TEST_F(VisualEffects, BurstsSitAtTheirPartsWithJitterAndTheirOwnMotion) {
    // Jitter: down by up to a third of the torso's picture, forward by a quarter to three quarters.
    const engine::Vec2 size = hero->torsoNode->getSourceRect().size;
    // A picture of no width would shrink the allowed range to zero, and the checks below would
    // pass without any jitter.
    ASSERT_GT(size.x, 0);
    for (bool left : {true, false}) {
        face(hero, left);
        // The jitter is random, so it is drawn twelve times for each side. No frame runs in
        // between, the bursts pile up, and the last one is the one just asked for.
        for (int i = 0; i < 12; ++i) {
            fx->doVisualFX(FX::WARRIOR_STRIKE, hero);
            const engine::Vec2 d = bursts().back()->getPosition() - hero->torsoNode->getGlobalPosition();
            // Makes forward positive for both sides. With a picture 100 wide and 100 high, a burst
            // must then land 25 to 75 ahead of the torso's point and 0 to 33 below it.
            const float forward = left ? -d.x : d.x;
            EXPECT_GE(forward, std::floor(size.x * 0.25f));
            EXPECT_LE(forward, std::floor(size.x * 0.75f));
            EXPECT_GE(d.y, 0);
            EXPECT_LE(d.y, std::floor(size.y * 0.33f));
        }
    }
    struct Row {
        // Fields left empty are not compared: a zero offset skips the position, an empty optional
        // skips the gravity or the speed.
        int fx;
        bool facingLeft;
        std::string_view scene;
        engine::Vec2 offsetFromFighter;  // only for bursts without jitter
        std::optional<engine::Vec2> gravity;
        std::optional<float> speed;
        const char* why;
    };
    // The raining effects swap the sign of their sideways pull with the facing, 250 against -250,
    // but their starting point is not a mirror image: 500 to the right when facing left, 100 to
    // the left when facing right.
    const Row rows[] = {
        {FX::MOLTEN_DEATH, true, "MoltenDeathParticles", {500, -500}, engine::Vec2{250, 500}, {}, "rains from behind, facing left"},
        {FX::METEOR_SHOWER, false, "MeteorShowerParticles", {-100, -500}, engine::Vec2{-250, 500}, {}, "and facing right"},
        {FX::HEAVENLY_LIGHT, true, "HeavenlyLightParticles", {500, -500}, engine::Vec2{250, 500}, {}, "as the molten death"},
        {FX::COMMAND, true, "CommandParticles", {}, engine::Vec2{-100, 0}, 1000.0f, "thrown left when facing left"},
        {FX::FARTACUS_CLOUD, false, "FartacusParticles", {}, engine::Vec2{500, 20}, -156.0f, "blown backwards"},
        {FX::BURP, true, "BurpParticles", {}, engine::Vec2{-500, 20}, -56.0f, "facing left, blown left"},
        {FX::GALE, false, "GaleParticlesRight", {}, {}, {}, "the gale has a scene per side"},
        {FX::GALE, true, "GaleParticlesLeft", {}, {}, {}, "the gale's other side"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        face(hero, r.facingLeft);
        fx->doVisualFX(r.fx, hero);
        engine::Particles* p = bursts().back();
        EXPECT_EQ(p->getName(), r.scene);
        if (r.offsetFromFighter != engine::Vec2{}) { EXPECT_EQ(p->getPosition(), hero->getGlobalPosition() + r.offsetFromFighter); }
        if (r.gravity) { EXPECT_EQ(p->getGravity(), *r.gravity); }
        if (r.speed) {
            // Least and greatest speed are both checked, because the rule sets one fixed speed
            // instead of a range.
            EXPECT_EQ(p->getInitialVelocityMin(), *r.speed);
            EXPECT_EQ(p->getInitialVelocityMax(), *r.speed);
        }
    }
    face(hero, false);
    fx->doVisualFX(FX::COMMAND, hero);
    // The override belongs to the left side alone; for the right, the scene is used as it was
    // made.
    EXPECT_NE(bursts().back()->getGravity(), (engine::Vec2{-100, 0})) << "facing right the scene's own motion stands";
    fx->doVisualFX(FX::PARASITIC_BITE, hero);
    // The bite's direction is turned by its sign: 4 facing right, -4 facing left.
    EXPECT_EQ(bursts().back()->getDirection().x, 4);
    face(hero, true);
    fx->doVisualFX(FX::PARASITIC_BITE, hero);
    EXPECT_EQ(bursts().back()->getDirection().x, -4);
}

TEST_F(VisualEffects, PartsWithoutPicturesAndScreensOutsideTheArenaPlaceBurstsExactly) {
    // The jitter is a share of the part's picture, so a part without one gives no range to draw
    // from and the burst sits exactly on the part.
    hero->capeNode->setTexture(nullptr);
    fx->doVisualFX(FX::CURE_WOUNDS, hero);
    EXPECT_EQ(bursts().back()->getPosition(), hero->capeNode->getGlobalPosition()) << "no picture, no jitter";
    // The third argument tells the layer that it is not showing an arena.
    fx->setupFX(arena, nullptr, false);
    // The fixed place must win over the fighter's own, wherever the fighter stands.
    hero->setPosition({100, 100});
    fx->doVisualFX(FX::SLEEPY_Z, hero);
    EXPECT_EQ(bursts().back()->getPosition(), FXCanvas::OUTSIDE_ARENA_SLEEPY_Z) << "outside the arena the Zs have their place";
}

TEST_F(VisualEffects, ParticleEffectsOffSilencesBurstsAndSheets) {
    SettingsData::get().doParticles = false;
    // One number of each sort: a burst, a sheet, and the detonation that has both.
    for (int n : {FX::WARRIOR_STRIKE, FX::BLUE_FLASH, FX::DETONATION}) fx->doVisualFX(n, hero);
    EXPECT_TRUE(bursts().empty());
    EXPECT_FALSE(fx->spriteSheetFX->isVisible());
    // The request is dropped before the layer even notes the fighter.
    EXPECT_EQ(fx->whichGladiator, nullptr);
}

// --- weather ---

TEST_F(VisualEffects, WeatherFollowsTheDaysWeather) {
    // The three flags are independent. A storm sets raining and stormy together, while snow sets
    // only its own flag.
    struct Row {
        int weather;
        bool championBattle;
        bool raining, stormy, snowing;
        const char* ambience;  // null: none
        const char* why;
    };
    // Rain or snow brings its own ambience and replaces the arena's, on a champion's day too. Only
    // without them does the battle type matter: a normal day plays the arena's wind, a champion's
    // day plays none of the three.
    const Row rows[] = {
        {TomeOfTime::FINE, false, false, false, false, "HighWind", "fine: the arena's own ambience"},
        {TomeOfTime::LIGHT_RAIN, false, true, false, false, "Rain", "light rain"},
        {TomeOfTime::HEAVY_RAIN, false, true, false, false, "Rain", "heavy rain"},
        {TomeOfTime::STORM, false, true, true, false, "Rain", "a storm is rain, not a blizzard"},
        {TomeOfTime::SNOWSTORM, false, false, false, true, "Blizzard", "snow"},
        {TomeOfTime::HEATWAVE, false, false, false, false, "HighWind", "a heatwave keeps the arena's sound"},
        {TomeOfTime::FINE, true, false, false, false, nullptr, "a champion's fine day has no arena ambience"},
        {TomeOfTime::STORM, true, true, true, false, "Rain", "but rain still falls on a champion"},
    };
    // Picks the arena whose own ambience is the "HighWind" expected in the rows without rain or
    // snow.
    game->arenaName = std::string(TomeOfArenas::arenas::ARENA_CLIFFS_OF_CARNAGE);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        engine::AudioMixer::get().clearPlayLog();
        game->weather = r.weather;
        game->battleType = r.championBattle ? GameData::ARENA_CHAMPION_BATTLE : GameData::NO_BATTLE;
        fx->setupWeather(true);
        EXPECT_EQ(fx->isRaining, r.raining);
        EXPECT_EQ(fx->isStormy, r.stormy);
        EXPECT_EQ(fx->isSnowing, r.snowing);
        EXPECT_TRUE(fx->temperatureLayer()->isVisible());
        EXPECT_EQ(fx->lightningRect()->isVisible(), r.stormy);
        EXPECT_FALSE(fx->snowLayer()->isVisible()) << "nothing shows the snow overlay";
        // Checks all three sounds, so a row fails for an extra ambience as well as for a missing
        // one. The null test has to come first, because a null pointer cannot be compared as a
        // string.
        for (const char* key : {"Rain", "Blizzard", "HighWind"})
            EXPECT_EQ(played(key), r.ambience && std::string_view(key) == r.ambience) << key;
        // Clears the flags by hand, so that in the next row a set flag can come only from that
        // row's own call.
        fx->isRaining = fx->isStormy = fx->isSnowing = false;
    }
}

TEST_F(VisualEffects, TemperatureParametersComeFromTheArenaAndShowOnlyWithParticles) {
    game->arenaName = std::string(TomeOfArenas::arenas::ARENA_THE_INFERNAL_CAVERNS);
    game->weather = TomeOfTime::HEATWAVE;
    // The expected numbers are read from the arena's data, so retuning the caverns does not break
    // the test.
    const ArenaData caverns = TomeOfArenas::get().getArenaData(game->arenaName);
    fx->setupWeather(false);
    // The reference is kept through the calls below, which write their parameters into this same
    // material.
    const engine::Material& m = *fx->temperatureLayer()->getMaterial();
    EXPECT_EQ(m.program(), TemperatureLayer::PROGRAM);
    EXPECT_FALSE(m.hasShaderParam("temperatureRange")) << "no weather wished: nothing is shaded";
    EXPECT_FALSE(fx->temperatureLayer()->isVisible());
    // Settings the parameters and showing the layer are separate steps: with particles off the
    // first still happens, while the layer stays hidden and the ambience silent.
    SettingsData::get().doParticles = false;
    fx->setupWeather(true);
    // On a heatwave the layer takes the upper end of the arena's temperature range.
    EXPECT_FLOAT_EQ(m.getFloat("temperatureRange"), static_cast<float>(caverns.temperatureRangeMax));
    EXPECT_FLOAT_EQ(m.getFloat("heatAmplitude"), static_cast<float>(caverns.heatAmplitude));
    EXPECT_FLOAT_EQ(m.getFloat("heatUpperLimit"), static_cast<float>(caverns.heatUpperLimit));
    EXPECT_FLOAT_EQ(m.getFloat("heatPeriod"), 120);
    EXPECT_FLOAT_EQ(m.getFloat("coldFXStrength"), 0);
    EXPECT_EQ(m.getColor("hotColor"), colorFromHtml("ff8f18"));
    EXPECT_EQ(m.getColor("coldColor"), colorFromHtml("001f61"));
    EXPECT_FALSE(fx->temperatureLayer()->isVisible()) << "particles off: set, but not shown";
    EXPECT_TRUE(engine::AudioMixer::get().playLog().empty()) << "and no ambience";
    SettingsData::get().doParticles = true;
    fx->setupWeather(true);
    EXPECT_TRUE(fx->temperatureLayer()->isVisible());
    fx->hideWeather();
    EXPECT_FALSE(fx->temperatureLayer()->isVisible());
    // Heat gathers at the floor, cold up high; a temperate arena shows no wash.
    EXPECT_GT(TemperatureLayer::washFor(0.4f).floor, TemperatureLayer::washFor(0.4f).top);
    // A positive temperature weighs the wash towards the floor, a negative one towards the top,
    // and zero leaves nothing at the floor.
    EXPECT_GT(TemperatureLayer::washFor(-0.3f).top, TemperatureLayer::washFor(-0.3f).floor);
    EXPECT_EQ(TemperatureLayer::washFor(0).floor, 0);
}

// What each item of the effects layer records in a frame at `time`, by the item's name.
std::vector<std::pair<std::string, engine::DrawCommand>> recordLayer(engine::Renderer& r, engine::Node& layer, double time) {
    // Draws the layer by hand, item by item, into the renderer's record, so that each command can
    // be filed under the item that made it. The caller chooses the time, which lets two frames
    // half a second apart be compared without running the world.
    r.beginRecording();
    r.beginFrame();
    std::vector<std::pair<std::string, engine::DrawCommand>> out;
    for (const engine::CanvasEntry& e : engine::collectCanvas(layer)) {
        // Marks where this item's commands begin; whatever lies beyond it after the draw belongs
        // to the item.
        const std::size_t first = r.recorded().size();
        engine::Canvas canvas(&r, time);
        canvas.setTransform(e.transform);
        canvas.setModulate(e.modulate);
        canvas.setMaterial(e.item->getMaterial().get());
        // Has to precede the draw, so that the commands are recorded with the item's own still
        // flag and not that of the item before.
        r.setStill(e.item->isStill());
        e.item->draw(canvas);
        // The commands are copied out here, which is why the result of ending the recording can be
        // dropped.
        for (std::size_t k = first; k < r.recorded().size(); ++k) out.emplace_back(e.item->getName(), r.recorded()[k]);
    }
    (void)r.endRecording();
    return out;
}

TEST_F(VisualEffects, TheTemperatureWashIsStillWhileTheTemperatureHoldsAndTheHazeMovesOverIt) {
    engine::Renderer r;
    ASSERT_TRUE(harness::openHeadlessRenderer(r));
    game->arenaName = std::string(TomeOfArenas::arenas::ARENA_THE_INFERNAL_CAVERNS);
    game->weather = TomeOfTime::HEATWAVE;
    // The temperature layer shows only with particles on, and without it there would be no wash to
    // record.
    SettingsData::get().doParticles = true;
    fx->setupWeather(true);
    auto wash = [](const std::vector<std::pair<std::string, engine::DrawCommand>>& frame) {
        std::vector<engine::DrawCommand> out;
        for (const auto& [name, c] : frame) {
            if (name != "TemperatureLayer") continue;
            out.push_back(c);
            out.back().texture.reset();  // compared by id and version
        }
        return out;
    };
    // Two washes are alike when both are marked still and agree in kind, picture, version, colour
    // and both rectangles. The sizes are compared first, because std::equal reads as many entries
    // from b as a has.
    auto alike = [](const std::vector<engine::DrawCommand>& a, const std::vector<engine::DrawCommand>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& p, const auto& q) {
                   return p.still && q.still && p.kind == q.kind && p.id == q.id && p.version == q.version &&
                          p.rgba == q.rgba && std::equal(p.box, p.box + 4, q.box) && std::equal(p.src, p.src + 4, q.src);
               });
    };
    const auto first = recordLayer(r, *fx, 0);
    ASSERT_EQ(wash(first).size(), 1u) << "the wash, one picture over the stage";
    ASSERT_GT(first.size(), 1u);
    EXPECT_EQ(first.front().first, "TemperatureLayer") << "the wash lies under the haze";
    // Starts at 1, as the wash holds place 0. Everything after it must be haze, and none of it may
    // be held over between frames.
    for (std::size_t k = 1; k < first.size(); ++k) {
        EXPECT_EQ(first[k].first, "HeatHaze");
        EXPECT_FALSE(first[k].second.still) << "the haze moves";
    }
    const auto later = recordLayer(r, *fx, 0.5);
    EXPECT_TRUE(alike(wash(first), wash(later))) << "held from frame to frame";
    // Gathers the second box coordinate of each haze piece, which changes as the haze climbs.
    auto tops = [](const std::vector<std::pair<std::string, engine::DrawCommand>>& frame) {
        std::vector<float> out;
        for (const auto& [name, c] : frame)
            if (name == "HeatHaze") out.push_back(c.box[1]);
        return out;
    };
    EXPECT_NE(tops(later), tops(first)) << "while the haze climbs";
    // The time stays at 0.5, where the wash was just found unchanged, so a difference now can only
    // come from the new temperature.
    fx->temperatureLayer()->getMaterial()->setShaderParam("temperatureRange", 0.3f);
    EXPECT_FALSE(alike(wash(first), wash(recordLayer(r, *fx, 0.5)))) << "another temperature, another wash";
}

TEST_F(VisualEffects, AStormFlashesAfterThreeHundredFramesWithThunder) {
    game->weather = TomeOfTime::STORM;
    fx->setupWeather(true);
    // Stops one frame short of the first flash. The counter goes up by one a frame, and no thunder
    // may have sounded yet.
    world->stepFrames(FXCanvas::FIRST_LIGHTNING - 1);
    EXPECT_EQ(fx->lightningCounter, FXCanvas::FIRST_LIGHTNING - 1);
    EXPECT_FALSE(played("ThunderRoll") || played("Thunder"));
    world->stepFrames(1);
    // The flash sets the counter back to zero and draws a new wait of 1500 to 3000 frames for the
    // next one.
    EXPECT_EQ(fx->lightningCounter, 0);
    EXPECT_GE(fx->lightningMax, 1500);
    EXPECT_LE(fx->lightningMax, 3000);
    // Either of two thunder sounds may go with the flash, so one of them is enough.
    EXPECT_TRUE(played("ThunderRoll") || played("Thunder"));
    // The rectangle's opacity is looked at two frames later, once the flash has begun to brighten.
    world->stepFrames(2);
    EXPECT_GT(dynamic_cast<engine::CanvasItem*>(fx->lightningRect())->getModulate().a, 0.0f) << "the flash lights up";
    // Fine weather counts nothing.
    game->weather = TomeOfTime::FINE;
    // The storm's flag is taken back by hand before the fine weather is set up, so the counter has
    // no reason to go on.
    fx->isStormy = false;
    fx->setupWeather(true);
    const int counter = fx->lightningCounter;
    // More frames than the first flash took, so a counter that still ran would show.
    world->stepFrames(400);
    EXPECT_EQ(fx->lightningCounter, counter);
}

TEST_F(VisualEffects, TheVersusScreenHidesTheLightningOfAStorm) {
    game->weather = TomeOfTime::STORM;
    // Set before the weather, because the scene's name decides during setup whether the lightning
    // is shown. The storm flag itself stays on.
    GlobalVars::get().currentSceneName = std::string(SceneNames::BATTLE_INTRO_SCENE);
    fx->setupWeather(true);
    EXPECT_TRUE(fx->isStormy);
    EXPECT_FALSE(fx->lightningRect()->isVisible());
}

}  // namespace
}  // namespace game::test
