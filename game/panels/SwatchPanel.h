#pragma once

// The grid picker of one kind of swatch (colours, hair, beards, faces or defeated champions).
// Each cell reports its kind and number to the picker's parent, which must be a
// SwatchReceiver; the cells exist only while the picker is open.

#include "engine/ui/Control.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AnimationPlayer;
class ColorRect;
class Label;
class ScrollContainer;
}  // namespace engine

namespace game {

class GladiatorObject;
class JEXButton;
class SwatchSlot;

// What the picker's parent offers.
class SwatchReceiver {
public:
    virtual ~SwatchReceiver() = default;
    virtual void swatchSelected(SwatchSlot* swatch, const std::string& s, const std::string& sType,
                                std::int64_t sNum) = 0;
};

class SwatchPanel : public engine::Control {
public:
    static constexpr int COLUMNS = 6;

    SwatchPanel();

    std::shared_ptr<GladiatorObject> gObj;
    std::string sType;
    std::vector<std::string> itemsArray;
    int maxItems = 0;
    std::vector<SwatchSlot*> swatchSlots;

    void ready() override;
    void setupSwatch(std::shared_ptr<GladiatorObject> gladiator, std::string_view kind, const std::string& headingText);
    void doShow(bool isVisible);
    void swatchClicked(SwatchSlot* swatch);

    [[nodiscard]] engine::Label* getHeading() const { return heading_; }
    [[nodiscard]] JEXButton* getCloseButton() const { return close_; }
    [[nodiscard]] engine::ColorRect* getHighlight() const { return highlight_; }
    [[nodiscard]] engine::AnimationPlayer* getAnimationPlayer() const { return anim_; }

private:
    engine::Label* heading_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    engine::Control* grid_ = nullptr;
    engine::ColorRect* highlight_ = nullptr;
    JEXButton* close_ = nullptr;
    engine::AnimationPlayer* anim_ = nullptr;
};

}  // namespace game
