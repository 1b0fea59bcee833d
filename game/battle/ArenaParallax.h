#pragma once

// The arena's backdrop: three picture layers (distant, background, foreground) that scroll at
// their own rates as the battle camera pans, and the invisible markers of the walkable floor's
// edges, its middle and the chasm edges, which the arena screen reads. One backdrop per arena
// and time of day, made by name (the arena record's fileScene).
//
// Node tree: "ParallaxDistant" ("BGParallax" with "Sprite", "DayNightModulator"),
// "ParallaxMiddle" ("MGParallax" with "SpriteL"/"SpriteR", "MGParallaxPillars" with "Sprite",
// "DayNightModulator"), "ParallaxForeground" ("FGParallax" with "SpriteL"/"SpriteR",
// "DayNightModulator"), and the markers "LeftXSprite", "RightXSprite", "MidXSprite",
// "LeftChasmPos", "RightChasmPos".

#include "engine/render/Node2D.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class ParallaxLayer;
class Sprite;
}  // namespace engine

namespace game {

struct ArenaData;

class ArenaParallax : public engine::Node2D {
public:
    // Every backdrop picture is drawn at half size and shown at twice its size.
    static constexpr float PICTURE_SCALE = 2.0f;
    // The walkable floor and the chasm edges of every backdrop, in arena x.
    static constexpr double LEFT_X = -1400;
    static constexpr double RIGHT_X = 4000;
    static constexpr double MID_X = 800;
    static constexpr double CHASM_LEFT_X = -1000;
    static constexpr double CHASM_RIGHT_X = 2600;
    static constexpr double FLOOR_Y = 620;

    explicit ArenaParallax(std::string sceneName);

    double motionScaleBG = 0.75;
    double motionScaleMG = 1.0;
    double motionScaleFG = 1.25;

    // Chooses the pictures for the classic-art setting and the time of day.
    void setupArena(const ArenaData& arena);
    void setParallaxOn(bool on);
    [[nodiscard]] double getArenaWidth() const;
    [[nodiscard]] bool parallaxOn() const { return parallaxOn_; }
    [[nodiscard]] const std::string& sceneName() const { return sceneName_; }
    // The marker's x, or the fallback when this backdrop has no such marker.
    [[nodiscard]] double markerX(std::string_view marker, double fallback) const;

    // The folder of a backdrop's own pictures ("bg.png", "mg_l.png", "mg_r.png",
    // "pillars.png", "fg_l.png", "fg_r.png").
    [[nodiscard]] static std::string sceneFolder(std::string_view sceneName);
    // The classic art's folder for the arena at the current hour.
    [[nodiscard]] static std::string classicFolder(const ArenaData& arena);
    // In the automaton champion's battle, the distant picture by the time of day.
    [[nodiscard]] static std::string ultratusChampionPicture(bool classic);

private:
    void build();
    void setLayerScale(engine::ParallaxLayer* layer, double factor);

    std::string sceneName_;
    bool parallaxOn_ = true;
    double ownBG_ = 0.25, ownMG_ = 0.6, ownFG_ = 1.0;
    engine::ParallaxLayer* bg_ = nullptr;
    engine::ParallaxLayer* mg_ = nullptr;
    engine::ParallaxLayer* pillars_ = nullptr;
    engine::ParallaxLayer* fg_ = nullptr;
};

}  // namespace game
