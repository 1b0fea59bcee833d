/*
 * Plays a click sound through JEXSoundManager whenever the button's own pressed signal fires, a
 * connection made once in the constructor.
 */
#include "game/buttons/MenuButton.h"

#include "game/utils/JEXSoundManager.h"

namespace game {

MenuButton::MenuButton(std::string name, std::string text) : engine::Button(std::move(name), std::move(text)) {
    pressed.connect(tracker(), [this] { _on_MenuButton_pressed(); });
}

void MenuButton::_on_MenuButton_pressed() { JEXSoundManager::get().playUI("button_click1"); }

}  // namespace game
