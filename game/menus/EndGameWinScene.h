#pragma once

// The ending of a finished campaign, in three phases: the crowd hails the hero, a starship
// wakes above the arena, and it carries the hero off among the stars. It records that the game
// has been completed (and its achievements) when the phases begin, and always plays, with
// cut-scenes on or off, so a finished campaign is never left unrecorded.
//
// Node tree (inside "Intro"): "Intro1" ("BGImage", "BGImage2" with "Gladiator"), "Intro2"
// ("BGImage", "Ship"), "Intro3" ("BGImage", "Ship").

#include "game/menus/TemplateCutscene.h"

namespace engine {
class Node2D;
}

namespace game {

class Gladiator;

class EndGameWinScene : public TemplateCutscene {
public:
    static constexpr double TEXT_AT = 0.6;
    static constexpr double PHASE_LENGTH = 8.0;
    static constexpr double LAUGH_AFTER = 6.0;

    EndGameWinScene();
    ~EndGameWinScene() override;

    // The class-completion achievement of a class key in upper case, or "" for none.
    [[nodiscard]] static std::string_view classAchievement(std::string_view classKey);
    // The completion records, in their order: reached, automaton, completed once, class.
    static void recordCompletion();

    void hideAnims() override;
    void playMusic() override;
    void doSpecial() override;
    void endIntro() override;

    [[nodiscard]] Gladiator* hero() const { return hero_; }

private:
    void buildScenes();
    engine::Task<> special(int forPhase);

    Gladiator* hero_ = nullptr;
    bool ended_ = false;
};

}  // namespace game
