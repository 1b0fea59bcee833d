#pragma once

// The short showing of a fighter whose spirit meter has just reached a special state: inspired
// (top), stressed (bottom) or, for a battle poet, unwavering. The arena makes one on its
// interface layer for each showing; it plays once, calls the arena back exactly once, 1.95 s
// after the start, and removes itself.
//
// Node tree: "Backdrop", "HeroGladiator" (a fighter rig with its "Skeleton"), the effect layers
// "UnwaveringFX", "InspiredFX", "StressFX", "TextLayer" ("BigHeader", "BattlePoet") and
// "AnimationPlayer" ("StatusUnwavering", "StatusGood", "StatusBad").

#include "engine/core/Task.h"
#include "engine/ui/Control.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AnimationPlayer;
class Label;
}  // namespace engine

namespace game {

class ArenaServices;
class BigHeader;
class Gladiator;
class GladiatorObject;

class SpiritCutScene : public engine::Control {
public:
    static constexpr std::string_view SCENE_NAME = "scenes/misc/SpiritCutScene";
    // The banner shows this long, then fades out for HEADER_OUT before the arena is called back.
    static constexpr double HEADER_TIME = 1.7;
    static constexpr double HEADER_OUT = 0.25;

    SpiritCutScene();

    bool isUnwavering = false;

    engine::Task<> doCutScene(Gladiator* myGladiator, std::shared_ptr<GladiatorObject> myGladiatorObject,
                              ArenaServices* arena);
    void hidePanel();

    // The banner's lines for a record (after the battle poet's meter has been filled).
    struct Lines {
        std::string main;
        std::string sub;
        bool battlePoet = false;
    };
    [[nodiscard]] static Lines bannerLines(const GladiatorObject& g);

    [[nodiscard]] Gladiator* rig() const { return rig_; }
    [[nodiscard]] BigHeader* header() const { return header_; }
    [[nodiscard]] engine::AnimationPlayer* player() const { return player_; }
    // The pose the rig was given, for the console and the tests.
    [[nodiscard]] const std::string& pose() const { return pose_; }

private:
    void buildAnimations();

    Gladiator* rig_ = nullptr;
    BigHeader* header_ = nullptr;
    engine::Label* battlePoet_ = nullptr;
    engine::AnimationPlayer* player_ = nullptr;
    std::string pose_;
};

}  // namespace game
