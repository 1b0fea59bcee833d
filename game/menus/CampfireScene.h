#pragma once

// The end of a campaign day: the hero lies down by the fire, the clock moves on to the night,
// the next day begins and the hub follows. When the day ended by force (a lost fight, the end
// of a survival run) the end-of-day panel explains it first; after a permadeath death it is the
// game-over summary and leads to the title screen instead.
//
// Every way through the campfire but game over ends in exactly one new day.

#include "game/menus/GameScene.h"

#include "engine/core/TaskSlot.h"

#include <string>

namespace engine {
class AnimationPlayer;
class ColorRect;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class Gladiator;
class RestPanel;
class YouMustRestPanel;

class CampfireScene : public GameScene {
public:
    static constexpr double NIGHT_TIME = 1.0;
    // The night after the clock wrapped past midnight is longer.
    static constexpr double LONG_NIGHT_TIME = 2.0;
    static constexpr int BEDTIME_HOUR = 22;

    CampfireScene();
    ~CampfireScene() override;

    Gladiator* heroGladiator = nullptr;
    Gladiator* heroGladiatorShadow = nullptr;
    // Nights begun here (at most one per visit).
    int nightsBegun = 0;

    void doGameSceneReady() override;
    // The step after the set-up; the level-up night puts its ceremony here.
    virtual void doLieDown();
    virtual void doRest(bool fromAwake);
    void setupCampfire();
    void doSleeping();
    void doWake();
    bool prepNewDayOK();
    void doSkipNight();
    void doReturnToBattleCaravan(bool returnFromOw = false);

    // The backdrop for an hour: day, dusk or night.
    [[nodiscard]] static std::string backdropFor(int hour);
    [[nodiscard]] const std::string& backdropPath() const { return backdropPath_; }
    [[nodiscard]] YouMustRestPanel* getYouMustRestPanel() const { return youMustRest_; }
    [[nodiscard]] engine::Node* getStarfield() const;
    [[nodiscard]] engine::Node* getSleepyZ() const;
    // The screen's own timelines (the campfire has none of its own; its variants add theirs).
    [[nodiscard]] engine::AnimationPlayer* getAnimationPlayer() const { return animations_; }

protected:
    // For variants of the campfire, which share its camp under their own screen name.
    explicit CampfireScene(std::string sceneName);

    [[nodiscard]] engine::TextureRect* getBackdrop() const { return backdrop_; }
    [[nodiscard]] engine::Node* getField() const { return field_; }

private:
    void buildLayout();
    void setupBackdrop();
    engine::Task<> night(double wait);
    engine::Task<> liftCover();

    engine::TextureRect* backdrop_ = nullptr;
    engine::Node* field_ = nullptr;
    engine::TextureRect* starfield_ = nullptr;
    engine::Label* sleepyZ_ = nullptr;
    engine::ColorRect* blackSquare_ = nullptr;
    RestPanel* restPanel_ = nullptr;
    YouMustRestPanel* youMustRest_ = nullptr;
    engine::AnimationPlayer* animations_ = nullptr;
    std::string backdropPath_;
    bool leaving_ = false;
    engine::TaskSlot night_;
    engine::TaskSlot cover_;
    engine::TaskSlot quit_;
};

}  // namespace game
