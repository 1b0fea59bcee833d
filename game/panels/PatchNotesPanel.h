#pragma once

// The title screen's patch notes.

#include "game/panels/InfoPanel.h"

namespace game {

class PatchNotesPanel : public InfoPanel {
public:
    PatchNotesPanel() : InfoPanel("PatchNotesPanel", "PATCH_NOTES", "PATCH_NOTES_BODY") {}
};

}  // namespace game
