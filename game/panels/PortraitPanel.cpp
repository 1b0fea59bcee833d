/*
 * Shows the player's gladiator as a dressed rig over its homeland, with a summary below and a
 * header above. The record is read afresh from GlobalVars on each refresh, and without one the
 * refresh does nothing. doZoom() sets the zoom fields and then runs updatePanels(), which writes
 * the texts, skins and scales the rig and animates it to its new size and place. Positions are
 * kept in design units, and placeRig() is the one spot that turns them into frame coordinates.
 */
#include "game/panels/PortraitPanel.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/panels/BigHeader.h"
#include "game/panels/HomelandBGPanel.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Translation.h"
#include "engine/core/Tween.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichTextLabel.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr std::string_view YELLOW = "#FFFF99";
constexpr std::string_view DIVIDER = "[img]graphics/ui/misc/line_straight.png[/img]";

// Null when there is no game data or it holds no gladiator, so callers check the result before
// use.
std::shared_ptr<GladiatorObject> player() {
    GameData* game = GlobalVars::get().gameData.get();
    return game ? game->myGladiatorObject : nullptr;
}

// The subclass in title case; empty until a class is chosen (an automaton shows its construct).
std::string classTitle(GladiatorObject& g) {
    if (!g.checkIsAutomaton() && g.characterSubClassName.value_or("").empty()) return {};
    return TitleCase::capitalised(g.getCharacterClassNameTitle(false, true));
}

std::string yellow(const std::string& text) { return "[color=" + std::string(YELLOW) + "]" + text + "[/color]"; }

}  // namespace

PortraitPanel::PortraitPanel() : BaseScene(std::string(SCENE_NAME), std::string(SCENE_NAME)) {
    engine::Panel* frame = PanelKit::box(this, "Frame", {{20, 70}, {420, 440}});
    // The zoomed rig is much larger than the frame, and clipping cuts it off at the edges.
    frame->setClipContents(true);
    frame->setMouseFilter(engine::MouseFilter::IGNORE);
    // Added before the rig's holder so that the backdrop lies behind the rig.
    homeland_ = frame->addChild(std::make_unique<HomelandBGPanel>());
    auto* holder = frame->createChild<engine::Node2D>("RigHolder");
    gladiator_ = holder->addChild(makeGladiator("Gladiator"));
    // placeRig() uses gladiator_ unchecked, so it has to come after the rig is created.
    placeRig(NORMAL_PLACE);
    gladiator_->setScale({0.8f, 0.8f});

    engine::Panel* front = PanelKit::box(this, "FrontFrame", {{20, 516}, {420, 196}});
    front->setMouseFilter(engine::MouseFilter::IGNORE);
    summary_ = front->createChild<engine::RichTextLabel>("Summary");
    summary_->setRect({{10, 6}, {400, 184}});
    summary_->setFontSize(13);
    summary_->setDefaultColor(PanelKit::TEXT);
    summary_->setMouseFilter(engine::MouseFilter::IGNORE);
    header_ = addChild(std::make_unique<BigHeader>());
    header_->setRect({{20, 6}, {1000, 130}});
    // At 0.42 the 1000 x 130 header takes up about 420 x 55, the same width as the frame.
    header_->setScale({0.42f, 0.42f});
}

PortraitPanel::~PortraitPanel() = default;

void PortraitPanel::doSceneReady() {
    // The scene can become ready more than once; the flag keeps doZoom from being connected twice,
    // which would run each zoom twice.
    if (!connected_) {
        connected_ = true;
        SignalManager::get().doZoom.connect(tracker(), [this](bool zoomIn) { doZoom(zoomIn); });
    }
    // Starts unzoomed and does the first refresh through updatePanels().
    doZoom(false);
}

// More weight moves the rig left, as far as -40 (reached at 240); more height moves it down, and
// 1320 is the least. Height 180 and weight 80 give (40, 1520), which placeRig() turns into about
// (188.9, 733.2) in the frame.
engine::Vec2 PortraitPanel::zoomedPlace(double characterHeight, double characterWeight) {
    const double gw = std::max(-40.0, 80 - 0.5 * characterWeight);
    const double gh = std::max(1320.0, 980 + 3 * characterHeight);
    return {static_cast<float>(gw), static_cast<float>(gh)};
}

void PortraitPanel::updatePanels() {
    auto g = player();
    if (!g) return;
    doSummaryText();
    gladiator_->skinGladiator(g, true);
    gladiator_->updateArmour();
    scaleGladiator();
    auto tween = createTween();
    Gladiator* rig = gladiator_;
    // A small settle on each refresh: 0.82 to 0.8 normally, 2.07 to 2.05 while zoomed.
    const float from = static_cast<float>(0.82 + zoomOffset);
    const float to = static_cast<float>(0.8 + zoomOffset);
    tween->tweenValue<float>([rig](float s) { rig->setScale({s, s}); }, from, to, 0.9)
        .setTrans(engine::Trans::BACK)
        .setEase(engine::Ease::OUT);
    // Taken before any move, as placeRig() overwrites place_ while the tween runs.
    const engine::Vec2 at = place_;
    const engine::Vec2 zoomedAt = zoomedPlace(g->characterHeight, g->characterWeight);
    auto move = [this](engine::Vec2 p) { placeRig(p); };
    // The rig moves just when its y differs from the target, so a refresh in place animates the
    // scale alone. While zoomed, a new body height can shift the target and start another move.
    if (zoomed && at.y != zoomedAt.y) {
        // The slide starts at an offset from the current place, not at the place itself. From the
        // normal (150, 634) it jumps to (-50, 1834) and then glides to the zoomed place, in
        // parallel with the scaling.
        tween->parallel()
            .tweenValue<engine::Vec2>(move, {at.x - 200, at.y + 1200}, zoomedAt, 0.12)
            .setTrans(engine::Trans::QUAD)
            .setEase(engine::Ease::OUT);
    } else if (!zoomed && at.y != NORMAL_PLACE.y) {
        tween->parallel()
            .tweenValue<engine::Vec2>(move, {at.x + 150, at.y - 600}, NORMAL_PLACE, 0.12)
            .setTrans(engine::Trans::QUAD)
            .setEase(engine::Ease::OUT);
    }
    homeland_->changeHomelandPic(g->homelandNum);
}

// Remembers the design place, which updatePanels() compares with its targets, and positions the
// rig from it. NORMAL_PLACE (150, 634) becomes about (205.2, 414.2).
void PortraitPanel::placeRig(engine::Vec2 designPlace) {
    place_ = designPlace;
    gladiator_->setPosition({DESIGN_ORIGIN.x + designPlace.x * DESIGN_SCALE.x,
                             DESIGN_ORIGIN.y + designPlace.y * DESIGN_SCALE.y});
}

void PortraitPanel::scaleGladiator() {
    auto g = player();
    if (!g) return;
    gladiator_->scaleGladiator();
    const GameData* game = GlobalVars::get().gameData.get();
    // The sign of the skeleton's scale is ignored, so a flipped one is measured alike. Above 1.18
    // the whole rig is set to 0.55.
    if (game && game->gameSetup && gladiator_->skeleton() &&
        std::abs(gladiator_->skeleton()->getScale().y) > 1.18f)
        gladiator_->setScale({0.55f, 0.55f});
    if (g->updateAvatar) gladiator_->skinGladiator(g);
    doSummaryText();
}

void PortraitPanel::doZoom(bool zoomIn) {
    // Both fields must be set before updatePanels(), which picks the target place and scale from
    // them.
    zoomed = zoomIn;
    zoomOffset = zoomIn ? 1.25 : 0.0;
    updatePanels();
}

void PortraitPanel::doGladiatorTalk() { gladiator_->doTalk(); }

// Missing optional texts count as empty. The species name is translated here, while the homeland
// name and descriptions are used as the record holds them.
void PortraitPanel::doSummaryText() {
    auto g = player();
    if (!g) return;
    const std::string species = engine::tr(g->baseSpeciesName.value_or(""));
    const std::string homeland = g->homelandName.value_or("");
    std::string text = yellow(g->characterName) + std::string(DIVIDER);
    text += "\n" + TomeOfKnowledge::getCharacterHeight(g->characterHeight) + ", " +
            TomeOfKnowledge::getCharacterWeight(g->characterWeight, g->characterHeight) + " " + species + " ";
    // No class yet: no title, and no second blank where it would stand.
    if (const std::string title = classTitle(*g); !title.empty()) text += title + " ";
    text += engine::tr("FROM") + " " + homeland + ".";
    text += "\n\n\n" + yellow(species + " " + engine::tr("OF") + " " + homeland) + std::string(DIVIDER) + "\n" +
            g->speciesDesc.value_or("");
    text += "\n\n\n" + yellow(homeland) + std::string(DIVIDER) + "\n" +
            JEXUtils::getFirstParagraph(g->homelandDesc.value_or(""));
    summary_->setText(text);
    header_->show();
    header_->getMainText()->setText(g->characterName);
    header_->getSubText()->setText(species + " " + engine::tr("FROM") + " " + homeland);
    // Back to full opacity, whatever fade the header and its texts were left with.
    header_->getMainText()->setModulate({1, 1, 1, 1});
    header_->getSubText()->setModulate({1, 1, 1, 1});
    header_->setModulate({1, 1, 1, 1});
}

}  // namespace game
