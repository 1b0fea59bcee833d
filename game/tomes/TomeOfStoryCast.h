#pragma once

// The twelve members of the story cast: the player, the nine shopkeepers of the hub, the
// training arena and the arena's keeper at the fight selector. A key's position is the index of
// its shop in the current game's shop list and in the saved stock.

#include <array>
#include <string_view>

namespace game {

class TomeOfStoryCast {
public:
    struct StoryCast {
        static constexpr std::string_view PLAYER = "PLAYER";
        static constexpr std::string_view BORS = "BORS";
        static constexpr std::string_view BRUNHILDA = "BRUNHILDA";
        static constexpr std::string_view CYCLADIAN = "CYCLADIAN";
        static constexpr std::string_view FATHER_PAINBRINGER = "FATHER_PAINBRINGER";
        static constexpr std::string_view FOREST_BRAT = "FOREST_BRAT";
        static constexpr std::string_view HECHAOS = "HECHAOS";
        static constexpr std::string_view MR_MUJI = "MR_MUJI";
        static constexpr std::string_view LFK = "LFK";
        static constexpr std::string_view GABS_DEEJ = "GABS_DEEJ";
        static constexpr std::string_view TRAINING_ARENA = "TRAINING_ARENA";
        static constexpr std::string_view FIGHT_SELECTOR = "FIGHT_SELECTOR";
    };
    static constexpr std::array<std::string_view, 12> castKeys = {
        StoryCast::PLAYER,     StoryCast::BORS,           StoryCast::BRUNHILDA,
        StoryCast::CYCLADIAN,  StoryCast::FATHER_PAINBRINGER, StoryCast::FOREST_BRAT,
        StoryCast::HECHAOS,    StoryCast::MR_MUJI,        StoryCast::LFK,
        StoryCast::GABS_DEEJ,  StoryCast::TRAINING_ARENA, StoryCast::FIGHT_SELECTOR};
    // The hub button's label key of each member, in the same order ("" for the player).
    static constexpr std::array<std::string_view, 12> hubLabelKeys = {
        "",        "BATTLE_MART", "BRUNHILDA",  "ULTRATUS_FORGE", "FATHER_PAINBRINGERS", "FOREST_BRAT",
        "HECHAOS", "MR_MUJI",     "LFK",        "GOTH_TWINS",     "SIR_BERRAN",          "ENTER_ARENA"};
};

}  // namespace game
