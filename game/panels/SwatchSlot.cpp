/*
 * Shows one choice of the picker and emits its kind and number when pressed. The constructor
 * stacks skull, picture, border and an invisible button; setupSwatch then hides, tints or
 * retextures these layers to suit the kind. Hair, beard and face pictures are tinted with the
 * current player's own colours, looked up at that moment.
 */
#include "game/panels/SwatchSlot.h"

#include "game/buttons/JEXButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/SwatchTypes.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

using SW = SwatchTypes::swatchTypes;

// "FED8C8" or "ffFED8C8" (alpha first) as a colour; white for anything else.
engine::Color hexColour(std::string_view hex) {
    // "ffFED8C8" loses its first two digits, then "FED8C8" is read into one number whose bytes are
    // split off below as 254, 216 and 200.
    if (hex.size() == 8) hex.remove_prefix(2);
    if (hex.size() != 6) return {1, 1, 1, 1};
    unsigned value = 0;
    for (char c : hex) {
        value <<= 4;
        if (c >= '0' && c <= '9') value |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') value |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') value |= static_cast<unsigned>(c - 'A' + 10);
        else return {1, 1, 1, 1};
    }
    return engine::Color::fromBytes(static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                                    static_cast<std::uint8_t>(value));
}

// Null when no game is loaded or it has no gladiator; setupSwatch then leaves the tints alone.
const GladiatorObject* player() {
    const GameData* game = GlobalVars::get().gameData.get();
    return game ? game->myGladiatorObject.get() : nullptr;
}

}  // namespace

SwatchSlot::SwatchSlot() : engine::Control("SwatchSlot") {
    setSize({72, 72});
    setMouseFilter(engine::MouseFilter::IGNORE);
    skull_ = PanelKit::picture(this, "Skull", {{8, 8}, {56, 56}}, "graphics/ui/misc/swatch_skull.png");
    picture_ = PanelKit::picture(this, "Swatch", {{4, 4}, {64, 64}}, "graphics/ui/misc/swatch_colour.png");
    border_ = createChild<engine::Panel>("Border");
    border_->setRect({{0, 0}, {72, 72}});
    border_->setBackgroundColor({0, 0, 0, 0});
    border_->setBorder({0.85f, 0.68f, 0.38f, 1}, 2);
    border_->setMouseFilter(engine::MouseFilter::IGNORE);
    // The cell handles its own press: no screen claims it.
    button_ = createChild<JEXButton>(std::string{}, "SwatchButton", bType::INVISIBLE);
    button_->setRect({{0, 0}, {72, 72}});
    button_->pressed.connect(tracker(), [this] { press(); });
}

// Call it once for each cell: no branch undoes what another changed, so a border hidden for a
// champion would stay hidden for a colour. SwatchPanel makes new cells at each opening.
void SwatchSlot::setupSwatch(std::string_view kind, std::int64_t number, std::optional<std::string> sColor) {
    sType = std::string(kind);
    sNum = number;
    const GladiatorObject* g = player();
    if (kind == SW::HAIR_COLOR || kind == SW::EYE_COLOR || kind == SW::SKIN_COLOR) {
        skull_->hide();
        picture_->setModulate(hexColour(sColor.value_or("ffffff")));
        return;
    }
    if (kind == SW::CHAMPION_TYPE) {
        // For a champion the number reported is the id and not the place in the grid; it also
        // picks the portrait file.
        if (sColor) sNum = std::strtoll(sColor->c_str(), nullptr, 10);
        skull_->hide();
        picture_->setTexturePath("resources/champions/corvalon3/gladiator" + std::to_string(sNum) + ".png");
        border_->hide();
        button_->setScale({1.25f, 1.25f});
        return;
    }
    const std::string folder = GlobalVars::get().getGladiatorPath();
    std::string path;
    if (kind == SW::HAIR_TYPE) path = folder + "hair/hair_" + std::to_string(number) + ".png";
    else if (kind == SW::BEARD_TYPE) path = folder + "beard/beard_" + std::to_string(number) + ".png";
    else path = folder + "features/features_" + std::to_string(number) + ".png";
    picture_->setTexturePath(path);
    const bool features = kind == SW::FEATURES_TYPE;
    // The body-part pictures are large; a shrunken, offset copy shows the part over the skull.
    picture_->setPosition(features ? engine::Vec2{6, 10} : engine::Vec2{-12, -14});
    // 160 scaled by 0.4 gives 64 pixels, the same width the picture has for a colour.
    picture_->setSize({160, 160});
    picture_->setScale({0.4f, 0.4f});
    border_->hide();
    skull_->show();
    if (g) {
        // Faces take the skin colour, hair and beards the hair colour, and the skull beneath takes
        // the skin colour.
        picture_->setModulate(hexColour(features ? g->skinColorHex : g->hairColorHex));
        skull_->setModulate(hexColour(g->skinColorHex));
    }
}

void SwatchSlot::setBtnEnabled(bool enabled) {
    button_->set_btn_enabled(enabled);
    setModulate(enabled ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0.2f, 0.2f, 1});
}

void SwatchSlot::press() {
    JEXSoundManager::get().playUI("button_click2");
    // The choice goes out before the highlight moves. The cell is still used for the second
    // signal, so a receiver must not destroy it outright while handling the first.
    swatchSelected.emit(sType, sNum);
    swatchClicked.emit(this);
}

}  // namespace game
