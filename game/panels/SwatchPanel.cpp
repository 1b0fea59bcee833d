/*
 * Builds a scrolling grid of cells for one kind of swatch and passes a cell's press on to the
 * parent. setupSwatch works out how many cells the kind needs, replaces the old cells with new
 * ones and opens the panel through doShow. A pressed cell reports twice: to the parent as the
 * choice, and to swatchClicked, which moves the pulsing highlight onto it. Closing drops the
 * cells, so the panel must be opened again through setupSwatch; doShow(true) alone would show an
 * empty grid.
 */
#include "game/panels/SwatchPanel.h"

#include "game/buttons/JEXButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/panels/PanelKit.h"
#include "game/panels/SwatchSlot.h"
#include "game/tomes/SwatchTypes.h"
#include "game/tomes/TomeOfSpecies.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Translation.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollContainer.h"

#include <algorithm>

namespace game {

namespace {
using SW = SwatchTypes::swatchTypes;
// Distance from one cell to the next; a SwatchSlot is 72 wide, which leaves a gap of 8. Six
// columns take 480 of the 520 the scroll area has.
constexpr float CELL = 80;
constexpr double PULSE_TIME = 1.0;
}  // namespace

SwatchPanel::SwatchPanel() : engine::Control("SwatchPanel") {
    setRect({{700, 70}, {560, 570}});
    engine::Panel* box = PanelKit::box(this, "Panel", {{0, 0}, {560, 570}});
    heading_ = PanelKit::label(box, "Heading", {{20, 8}, {520, 36}}, 22, engine::HAlign::CENTER, true);
    heading_->setFontColor(PanelKit::HEADING);
    scroll_ = box->createChild<engine::ScrollContainer>("ScrollContainer");
    scroll_->setRect({{20, 50}, {520, 450}});
    grid_ = scroll_->createChild<engine::Control>("Grid");
    grid_->setMouseFilter(engine::MouseFilter::PASS);
    highlight_ = grid_->createChild<engine::ColorRect>("Highlight", engine::Color{1.0f, 0.9f, 0.4f, 0.5f});
    highlight_->setSize({CELL, CELL});
    highlight_->setMouseFilter(engine::MouseFilter::IGNORE);
    highlight_->hide();
    close_ = PanelKit::button(box, {}, "ButtonSwatchSelect", {{180, 510}, {200, 48}}, 18);
    close_->pressed.connect(tracker(), [this] { doShow(false); });

    anim_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto pulse = std::make_shared<engine::Animation>(PULSE_TIME, true);
    // The path is made of the node names given above, so renaming any of them breaks the pulse.
    // First and last keys are equal, so the end meets the start without a jump.
    pulse->track("Panel/ScrollContainer/Grid/Highlight", "modulate:a")
        .add(0, 1.0f)
        .add(PULSE_TIME / 2, 0.35f)
        .add(PULSE_TIME, 1.0f);
    anim_->addAnimation("IconHighlightPulse", std::move(pulse));
}

void SwatchPanel::ready() {
    // Closed when it starts, without telling the wizard anything.
    highlight_->hide();
    // Plain hide(), because doShow(false) would also emit doShowMainButtons.
    hide();
}

void SwatchPanel::setupSwatch(std::shared_ptr<GladiatorObject> gladiator, std::string_view kind,
                              const std::string& headingText) {
    gObj = std::move(gladiator);
    sType = std::string(kind);
    itemsArray.clear();
    std::vector<int> champions;
    if (gObj) {
        const auto species = TomeOfSpecies::get().get_species_data(static_cast<int>(gObj->speciesNum));
        if (kind == SW::HAIR_COLOR) itemsArray = species.hairColors;
        else if (kind == SW::EYE_COLOR) itemsArray = species.eyeColors;
        else if (kind == SW::SKIN_COLOR) itemsArray = species.skinColors;
    }
    // Picture kinds have a fixed count and leave itemsArray empty; their cells are known by index
    // alone.
    if (kind == SW::HAIR_TYPE) maxItems = TomeOfSpecies::maxHair;
    else if (kind == SW::BEARD_TYPE) maxItems = TomeOfSpecies::maxBeard;
    else if (kind == SW::FEATURES_TYPE) maxItems = TomeOfSpecies::maxFeatures;
    else if (kind == SW::CHAMPION_TYPE) {
        if (const GameData* game = GlobalVars::get().gameData.get()) {
            champions = game->getTotalChampionsDefeatedArray();
            maxItems = game->getTotalChampionsDefeated();
        }
        std::sort(champions.begin(), champions.end());
        champions.erase(std::unique(champions.begin(), champions.end()), champions.end());
        // Repeated ids were dropped above, so the count must shrink with them: defeats 3, 1, 3
        // become 1, 3 and two cells. With no game data the list is empty, and this also clears a
        // maxItems left from an earlier kind.
        maxItems = std::min<int>(maxItems, static_cast<int>(champions.size()));
        for (int id : champions) itemsArray.push_back(std::to_string(id));
    } else {
        maxItems = static_cast<int>(itemsArray.size());
    }
    heading_->setText(headingText);
    close_->setText(engine::tr("SELECT"));
    for (SwatchSlot* s : swatchSlots) s->queueFree();
    swatchSlots.clear();
    // Null when the parent is no SwatchReceiver; presses then only move the highlight.
    auto* receiver = dynamic_cast<SwatchReceiver*>(getParent());
    const bool pictureKind = kind == SW::HAIR_TYPE || kind == SW::BEARD_TYPE || kind == SW::FEATURES_TYPE;
    for (int i = 0; i < maxItems; ++i) {
        SwatchSlot* cell = grid_->addChild(std::make_unique<SwatchSlot>());
        cell->setPosition({CELL * static_cast<float>(i % COLUMNS), CELL * static_cast<float>(i / COLUMNS)});
        std::optional<std::string> value;
        if (!pictureKind && static_cast<std::size_t>(i) < itemsArray.size()) value = itemsArray[static_cast<std::size_t>(i)];
        cell->setupSwatch(kind, i, value);
        if (receiver != nullptr) {
            cell->swatchSelected.connect(tracker(), [receiver, cell](const std::string& k, std::int64_t n) {
                receiver->swatchSelected(cell, {}, k, n);
            });
        }
        cell->swatchClicked.connect(tracker(), [this](SwatchSlot* s) { swatchClicked(s); });
        swatchSlots.push_back(cell);
    }
    // Rounds up to whole rows: 13 items give (13 + 5) / 6 = 3 rows, so the grid is 3 * 80 + 60 =
    // 300 high.
    const int rows = (maxItems + COLUMNS - 1) / COLUMNS;
    grid_->setCustomMinimumSize({CELL * COLUMNS, CELL * static_cast<float>(rows) + 60});
    grid_->setSize({CELL * COLUMNS, CELL * static_cast<float>(rows) + 60});
    doShow(true);
}

void SwatchPanel::doShow(bool isVisible) {
    highlight_->hide();
    anim_->stop();
    setVisible(isVisible);
    if (isVisible) return;
    SignalManager::get().doShowMainButtons.emit(true);
    for (SwatchSlot* s : swatchSlots) s->queueFree();
    swatchSlots.clear();
}

void SwatchPanel::swatchClicked(SwatchSlot* swatch) {
    if (swatch == nullptr) return;
    highlight_->setPosition(swatch->getPosition());
    highlight_->show();
    // The cells join the grid after the highlight, so it has to be raised to be drawn over them.
    highlight_->raise();
    anim_->play("IconHighlightPulse");
}

}  // namespace game
