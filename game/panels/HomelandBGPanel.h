#pragma once

// The backdrop behind a gladiator's portrait: the homeland picture, cross-faded when the
// homeland changes, and an alignment layer (holy or unholy picture, rays and particles) whose
// strength follows the gladiator's alignment.

#include "engine/ui/Control.h"

#include <cstdint>
#include <string_view>

namespace engine {
class Particles;
class TextureRect;
}  // namespace engine

namespace game {

class HomelandBGPanel : public engine::Control {
public:
    static constexpr std::string_view homelandsPath = "graphics/backgrounds/homelands/";

    HomelandBGPanel();

    std::int64_t homelandNum = 1;
    bool firstSet = false;

    void ready() override;
    void changeHomelandPic(std::int64_t newH);
    void showAlignmentPic();
    void doPanPicture();

    [[nodiscard]] engine::TextureRect* getOldPicture() const { return oldPic_; }
    [[nodiscard]] engine::TextureRect* getNewPicture() const { return newPic_; }
    [[nodiscard]] engine::TextureRect* getAlignmentPicture() const { return alignPic_; }
    [[nodiscard]] engine::TextureRect* getHolyRays() const { return holyRays_; }
    [[nodiscard]] engine::TextureRect* getUnholyRays() const { return unholyRays_; }
    [[nodiscard]] engine::Particles* getHolyParticles() const { return holyParticles_; }
    [[nodiscard]] engine::Particles* getUnholyParticles() const { return unholyParticles_; }

private:
    engine::TextureRect* newPic_ = nullptr;
    engine::TextureRect* oldPic_ = nullptr;
    engine::TextureRect* alignPic_ = nullptr;
    engine::TextureRect* holyRays_ = nullptr;
    engine::TextureRect* unholyRays_ = nullptr;
    engine::Particles* holyParticles_ = nullptr;
    engine::Particles* unholyParticles_ = nullptr;
};

}  // namespace game
