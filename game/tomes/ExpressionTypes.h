#pragma once

// Face pictures and emotions. Eye and mouth values are picture names in the gladiator's eye and
// mouth folders; FROWN and HAPPY share the calm mouth, so nine keys show seven pictures.

#include <string>
#include <string_view>

namespace game {

class ExpressionTypes {
public:
    struct eyes {
        static constexpr std::string_view ANGRY = "eyes_angry";
        static constexpr std::string_view BLINK = "eyes_blink";
        static constexpr std::string_view CAMERA = "eyes_camera";
        static constexpr std::string_view DOWN = "eyes_down";
        static constexpr std::string_view LEFT = "eyes_left";
        static constexpr std::string_view RIGHT = "eyes_right";
        static constexpr std::string_view SCARED = "eyes_scared";
        static constexpr std::string_view UP = "eyes_up";
        static constexpr std::string_view FUNNY = "eyes_funny";
    };

    struct mouth {
        static constexpr std::string_view ANGRY = "mouth_angry";
        static constexpr std::string_view CALM = "mouth_calm";
        static constexpr std::string_view FROWN = "mouth_calm";
        static constexpr std::string_view HAPPY = "mouth_calm";
        static constexpr std::string_view LAUGH = "mouth_laugh";
        static constexpr std::string_view OPEN = "mouth_open";
        static constexpr std::string_view PAIN = "mouth_pain";
        static constexpr std::string_view SAD = "mouth_sad";
        static constexpr std::string_view SHOUT = "mouth_shout";
    };

    struct emotions {
        static constexpr std::string_view HAPPY = "happy";
        static constexpr std::string_view ANGRY = "angry";
        static constexpr std::string_view SCARED = "scared";
        static constexpr std::string_view SAD = "sad";
        static constexpr std::string_view CALM = "calm";
        static constexpr std::string_view PAIN = "pain";
        static constexpr std::string_view DEAD = "dead";
    };

    // A picture for the emotion, drawn from its pick list (repeats weigh double). An unknown
    // emotion picks as calm.
    [[nodiscard]] static std::string randomEyes(std::string_view emotion = emotions::CALM);
    [[nodiscard]] static std::string randomMouth(std::string_view emotion = emotions::CALM);
};

}  // namespace game
