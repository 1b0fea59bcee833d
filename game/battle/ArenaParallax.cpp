/*
 * Builds a battle's painted backdrop as nested scrolling layers, then swaps their pictures to suit
 * the arena, the hour and the classic-art setting. The build step runs once from the constructor
 * and lays out sprites from the scene's own folder, each layer shifted left by an amount taken
 * from its scroll factor. The later set-up changes textures on those same sprites and does not
 * rebuild the tree. Both end by handing the current factors to the layers, so a change to a factor
 * shows only after that last step.
 */
#include "game/battle/ArenaParallax.h"

#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/misc/Birds.h"
#include "game/misc/DayNightModulator.h"
#include "game/globals/ArenaData.h"
#include "game/tomes/TomeOfArenas.h"
#include "game/tomes/TomeOfTime.h"

#include "engine/render/Camera2D.h"
#include "engine/render/Sprite.h"

namespace game {

namespace {

constexpr std::string_view ARENAS_FOLDER = "graphics/backgrounds/arenas/";
// Half-size picture widths (shown at twice the size).
constexpr float HALF_WIDTH = 1440;
// The right half overlaps the left by a pixel so no seam shows where they meet.
constexpr float SEAM_OVERLAP = 2;
// The camera's x travel: the floor's edges less and plus 100.
constexpr float VIEW_LEFT = static_cast<float>(ArenaParallax::LEFT_X) - 100;

// Each layer's pictures hold only the band they cover; these are the bands' tops in arena y.
constexpr float MG_TOP = 200;
constexpr float PILLARS_TOP = 60;
constexpr float FG_TOP = 580;

engine::Sprite* picture(engine::Node* parent, std::string name, float x, std::string_view path, float y = 0) {
    auto* s = parent->createChild<engine::Sprite>(std::move(name));
    s->setCentered(false);
    s->setPosition({x, y});
    s->setScale({ArenaParallax::PICTURE_SCALE, ArenaParallax::PICTURE_SCALE});
    s->setTexturePath(path);
    // Drawn from a kept picture of the backdrop while the camera and the hour stand still.
    s->setStill(true);
    return s;
}

// The node is hidden because only its position matters: markerX() finds it by name and reads its
// x.
void marker(engine::Node* parent, std::string name, double x) {
    auto* m = parent->createChild<engine::Node2D>(std::move(name));
    m->setPosition({static_cast<float>(x), static_cast<float>(ArenaParallax::FLOOR_Y)});
    m->hide();
}

// A layer scrolling at `factor` starts far enough left to cover the camera's whole travel.
float layerLeft(double factor) { return VIEW_LEFT * static_cast<float>(factor) - 10; }

// Arenas open to the sky have birds.
bool hasSky(std::string_view scene) {
    // Matches part of the name, so a scene such as "ArenaCliffsDay" counts as open through
    // "Cliffs".
    for (std::string_view open : {"Ultratus", "Cliffs", "Vertigo", "PitOfMalice"})
        if (scene.find(open) != std::string_view::npos) return true;
    return false;
}

// A missing layer or sprite is passed over, and the picture already shown stays.
void setPicture(engine::Node* layer, std::string_view sprite, const std::string& path) {
    if (auto* s = layer ? layer->getNode<engine::Sprite>(sprite) : nullptr) s->setTexturePath(path);
}

}  // namespace

ArenaParallax::ArenaParallax(std::string sceneName) : engine::Node2D("ArenaParallax"), sceneName_(std::move(sceneName)) {
    build();
}

std::string ArenaParallax::sceneFolder(std::string_view sceneName) {
    return std::string(ARENAS_FOLDER) + "scenes/" + std::string(sceneName) + "/";
}

void ArenaParallax::build() {
    const std::string folder = sceneFolder(sceneName_);
    auto* distant = createChild<engine::Node2D>("ParallaxDistant");
    bg_ = distant->createChild<engine::ParallaxLayer>("BGParallax");
    // With the factor 0.25 the layer starts at -1500 * 0.25 - 10 = -385. A slower layer shifts
    // less under the camera, so it needs less picture to the left.
    bg_->setPosition({layerLeft(ownBG_), 0});
    picture(bg_, "Sprite", 0, folder + "bg.png");
    distant->createChild<DayNightModulator>();
    if (hasSky(sceneName_)) {
        // Fixed to the screen: the flock flies in screen pixels.
        auto* sky = distant->createChild<engine::ParallaxLayer>("BirdsLayer");
        sky->setMotionScale({0, 0});
        sky->addChild(std::make_unique<Birds>());
    }

    auto* middle = createChild<engine::Node2D>("ParallaxMiddle");
    mg_ = middle->createChild<engine::ParallaxLayer>("MGParallax");
    mg_->setPosition({layerLeft(ownMG_), 0});
    picture(mg_, "SpriteL", 0, folder + "mg_l.png", MG_TOP);
    // The right half starts at 1440 * 2 - 2 = 2878. Two arena units are one pixel of the half-size
    // picture.
    picture(mg_, "SpriteR", HALF_WIDTH * PICTURE_SCALE - SEAM_OVERLAP, folder + "mg_r.png", MG_TOP);
    pillars_ = middle->createChild<engine::ParallaxLayer>("MGParallaxPillars");
    // The pillars take the middle layer's start and, in setParallaxOn(), its factor too. Change
    // both together or the pillars drift against the wall behind them.
    pillars_->setPosition({layerLeft(ownMG_), 0});
    picture(pillars_, "Sprite", 0, folder + "pillars.png", PILLARS_TOP);
    middle->createChild<DayNightModulator>();

    auto* front = createChild<engine::Node2D>("ParallaxForeground");
    fg_ = front->createChild<engine::ParallaxLayer>("FGParallax");
    fg_->setPosition({layerLeft(ownFG_), 0});
    picture(fg_, "SpriteL", 0, folder + "fg_l.png", FG_TOP);
    picture(fg_, "SpriteR", HALF_WIDTH * PICTURE_SCALE - SEAM_OVERLAP, folder + "fg_r.png", FG_TOP);
    front->createChild<DayNightModulator>();

    marker(this, "LeftXSprite", LEFT_X);
    marker(this, "RightXSprite", RIGHT_X);
    marker(this, "MidXSprite", MID_X);
    marker(this, "LeftChasmPos", CHASM_LEFT_X);
    marker(this, "RightChasmPos", CHASM_RIGHT_X);
    // Applies the public factors as they stand now; setupArena() later overwrites them with the
    // layers' own.
    setParallaxOn(true);
}

std::string ArenaParallax::classicFolder(const ArenaData& arena) {
    // The day folder is the fallback: an arena with no sunset or evening path keeps its day
    // pictures at those hours.
    std::string folder = arena.dayPath;
    if (TomeOfTime::isSunset()) {
        if (!arena.sunsetPath.empty()) folder = arena.sunsetPath;
    } else if (TomeOfTime::isEvening()) {
        if (!arena.eveningPath.empty()) folder = arena.eveningPath;
    }
    return std::string(ARENAS_FOLDER) + folder;
}

std::string ArenaParallax::ultratusChampionPicture(bool classic) {
    // Evening is the default, used whenever it is neither daytime nor sunset.
    std::string time = "ultratus_evening/";
    if (TomeOfTime::isDaytime()) time = "ultratus_day/";
    else if (TomeOfTime::isSunset()) time = "ultratus_sunset/";
    return std::string(ARENAS_FOLDER) + time + (classic ? "bg_full_retro.jpg" : "bg_full.jpg");
}

void ArenaParallax::setupArena(const ArenaData& arena) {
    for (const char* group : {"ParallaxDistant", "ParallaxMiddle", "ParallaxForeground"})
        if (auto* tint = getNode<DayNightModulator>(std::string(group) + "/DayNightModulator")) tint->setupDayNight();
    // The layers' own factors, so switching depth off and on again restores them.
    motionScaleBG = ownBG_;
    motionScaleMG = ownMG_;
    motionScaleFG = ownFG_;
    const GameData* game = GlobalVars::get().gameData.get();
    const bool ultratusChampion = game && game->isChampionBattle() &&
                                  arena.arenaName == TomeOfArenas::arenas::ARENA_ULTRATUS_ARENA;
    const bool classic = GlobalVars::get().settings().useClassicArenas;
    // Classic art replaces pictures one by one. A blank file name in the arena record leaves that
    // layer with the scene's own picture, and both halves of a split layer get the same classic
    // file.
    if (classic) {
        const std::string folder = classicFolder(arena);
        if (!arena.bgParallaxSpriteName.empty()) setPicture(bg_, "Sprite", folder + arena.bgParallaxSpriteName);
        if (!arena.mgParallaxSpriteName.empty()) {
            setPicture(mg_, "SpriteL", folder + arena.mgParallaxSpriteName);
            setPicture(mg_, "SpriteR", folder + arena.mgParallaxSpriteName);
        }
        if (!arena.fgParallaxSpriteName.empty()) {
            setPicture(fg_, "SpriteL", folder + arena.fgParallaxSpriteName);
            setPicture(fg_, "SpriteR", folder + arena.fgParallaxSpriteName);
        }
        if (!arena.fgParallaxPillarsSpriteName.empty())
            setPicture(pillars_, "Sprite", folder + arena.fgParallaxPillarsSpriteName);
    }
    // Comes after the classic pictures, so the champion's backdrop wins over the arena's own
    // distant picture in either art style.
    if (ultratusChampion) setPicture(bg_, "Sprite", ultratusChampionPicture(classic));
    // Passes on the remembered switch, so the new factors take effect without turning depth back
    // on for a zoomed-out camera.
    setParallaxOn(parallaxOn_);
}

void ArenaParallax::setLayerScale(engine::ParallaxLayer* layer, double factor) {
    // Only the sideways factor varies; vertically each of these layers keeps the full rate of 1.
    if (layer) layer->setMotionScale({static_cast<float>(factor), 1.0f});
}

void ArenaParallax::setParallaxOn(bool on) {
    parallaxOn_ = on;
    // Off, the distant picture stands still on screen and the floor layers move with the fight.
    const double bg = on ? motionScaleBG : 0.0;
    const double mg = on ? motionScaleMG : 1.0;
    const double fg = on ? motionScaleFG : 1.0;
    setLayerScale(bg_, bg);
    setLayerScale(mg_, mg);
    setLayerScale(pillars_, mg);
    setLayerScale(fg_, fg);
}

double ArenaParallax::getArenaWidth() const { return HALF_WIDTH * PICTURE_SCALE * 2; }

// Reads a direct child by name, so the names given to marker() in build() must stay in step with
// those the arena screen asks for.
double ArenaParallax::markerX(std::string_view marker, double fallback) const {
    const auto* m = getNode<engine::Node2D>(marker);
    return m ? static_cast<double>(m->getPosition().x) : fallback;
}

}  // namespace game
