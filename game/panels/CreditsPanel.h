#pragma once

// The title screen's credits.

#include "game/panels/InfoPanel.h"

namespace game {

class CreditsPanel : public InfoPanel {
public:
    CreditsPanel() : InfoPanel("CreditsPanel", "CREDITS", "CREDITS_BODY") {}
};

}  // namespace game
