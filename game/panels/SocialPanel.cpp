/*
 * Builds the six community buttons, labels them and opens a page when one is pressed, all from the
 * LINKS table. The constructor creates a button for each entry, doSceneReady sets the translated
 * labels, and onButtonPressed matches the pressed name against the same entries, so a link's name
 * need only agree with itself.
 */
#include "game/panels/SocialPanel.h"

#include "game/globals/GlobalVars.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"

namespace game {

// The addresses are the game's own community pages.
const SocialPanel::Link SocialPanel::LINKS[6] = {
    {"ButtonDiscord", "DISCORD", "https://discord.gg/corvalon"},
    {"ButtonYouTube", "YOUTUBE", "https://www.youtube.com/@corvalon"},
    {"ButtonTwitter", "TWITTER", "https://twitter.com/corvalon"},
    {"ButtonFacebook", "FACEBOOK", "https://www.facebook.com/corvalon"},
    {"ButtonQuenley", "QUENLEY", "https://www.quenley.com"},
    {"ButtonWebsite", "CORVALONCOM", "https://www.corvalon.com"},
};

SocialPanel::SocialPanel() : InfoPanel("SocialPanel", "STAY_CONNECTED", "") {
    // Two columns of three under the heading.
    constexpr float W = 176;
    constexpr float H = 52;
    for (int i = 0; i < 6; ++i) {
        auto* button = createChild<JEXButton>(sceneName, std::string(LINKS[i].buttonName));
        // The remainder picks the column and the whole division the row: i = 3 gives column 1, row
        // 1, so x = 24 + 196 = 220 and y = 90 + 76 = 166.
        const float x = 24 + static_cast<float>(i % 2) * (W + 20);
        const float y = 90 + static_cast<float>(i / 2) * (H + 24);
        button->setRect({{x, y}, {W, H}});
    }
}

void SocialPanel::doSceneReady() {
    InfoPanel::doSceneReady();
    for (const Link& link : LINKS) {
        // A button that can't be found is skipped, and the others still get their labels.
        if (auto* button = findChild<JEXButton>(link.buttonName, false)) button->setText(engine::tr(link.labelKey));
    }
}

void SocialPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    for (const Link& link : LINKS) {
        if (bName == link.buttonName) {
            GlobalVars::get().openWebPageOrSay(link.url);
            return;
        }
    }
}

}  // namespace game
