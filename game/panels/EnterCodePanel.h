#pragma once

// The code desk at MR_MUJI's: the player types a code and ENTER CODE tests it. The easter-egg
// code dyes the gladiator's hair a random colour every time; each of the six bonus codes grants
// its item once per saved game (the used ones are kept in GameData::codesUsed). Any number of
// codes may be tried; EXIT closes the desk through its fade.
//
// Node tree (inside "Frame"): "EnterCodeText", "ButtonEnterCode", "ButtonExit".

#include "game/panels/ServicePanel.h"

#include "engine/core/Signal.h"

namespace engine {
class LineEdit;
}

namespace game {

class EnterCodePanel : public ServicePanel {
public:
    static constexpr std::string_view NODE_NAME = "EnterCodePanel";
    static constexpr std::string_view EMBLEM = "graphics/ui/services/code_entry.png";
    static constexpr std::string_view EASTER_EGG_CODE = "RAINBOWS";
    // The longest bonus code has twelve letters; a little more room than that.
    static constexpr int MAX_CODE_LENGTH = 24;

    EnterCodePanel();
    ~EnterCodePanel() override;

    engine::Signal<> enterCodePanelComplete;

    void setupPanel(Shopkeeper* shopKeeper);
    // Tests the field's code (in capitals, blanks kept) and has the keeper answer.
    void testCode();
    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;
    void hidePanel() override { enterCodePanelComplete.emit(); }

    [[nodiscard]] engine::LineEdit* field() const { return field_; }

private:
    engine::LineEdit* field_ = nullptr;
    JEXButton* enter_ = nullptr;
    JEXButton* exit_ = nullptr;
    bool closing_ = false;
};

}  // namespace game
