/*
 * Lets the player arrange the battle bar by dragging, with the gladiator's SkillSystem as the data
 * behind both the grid and the ring. doSceneReady fetches the gladiator, fills both views and
 * listens for the drag signals. A drag's start notes where it came from, its stop writes the
 * dropped skill to the bar, and finishDrop completes a swap after a short wait and rebuilds the
 * views. sourceEntry and displacedSkill carry the move between those steps and are cleared at the
 * end.
 */
#include "game/panels/SkillsPanel.h"

#include "game/panels/BattleButtons.h"
#include "game/battle/DropHolder.h"
#include "game/buttons/BattleButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/SkillSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/TomeOfSkills.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Translation.h"
#include "engine/core/Tween.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

using engine::HAlign;

constexpr engine::Vec2 RING_CENTRE{836, 424};
// Five columns of 98 take 490, which fits the width of 500; taller grids scroll.
constexpr engine::Rect2 GRID_AREA{{56, 204}, {500, 500}};
constexpr float BUTTON = 88;
constexpr float GRID_TOP = 16;

// Skills of these two trees are left out of the grid even when they are not on the bar.
bool listedInGrid(const Skill& skill) {
    return skill.talentTree != ButtonPhases::UNIVERSAL && skill.talentTree != ButtonPhases::USE_ITEMS;
}

}  // namespace

SkillsPanel::SkillsPanel() : BaseScene(std::string(SCENE_NAME)) {
    setName(std::string(SCENE_NAME));
    buildLayout();
}

SkillsPanel::~SkillsPanel() = default;

void SkillsPanel::buildLayout() {
    PanelKit::box(this, "Background", {{40, 128}, {1200, 584}});
    header_ = PanelKit::label(this, "Header", {{56, 136}, {500, 32}}, 22, HAlign::LEFT, true);
    header_->setFontColor(PanelKit::HEADING);
    gridHeading_ = PanelKit::label(this, "GridHeading", {{56, 170}, {500, 26}}, 14, HAlign::LEFT, false);
    gridHeading_->setFontColor(PanelKit::DIM);
    gridScroll_ = createChild<engine::ScrollContainer>("GridScroll");
    gridScroll_->setRect(GRID_AREA);
    gridScroll_->setClipContents(true);
    grid_ = gridScroll_->createChild<engine::Control>("SkillsGrid");
    // The height stays 0 until buildGrid knows how many rows there are.
    grid_->setRect({{0, 0}, {GRID_AREA.size.x, 0}});
    grid_->setMouseFilter(engine::MouseFilter::PASS);

    // The ring's hub holds the class sketch, or the shown skill.
    classSketch_ = PanelKit::picture(this, "ClassSketch", {{RING_CENTRE.x - 120, RING_CENTRE.y - 120}, {240, 240}}, "");
    classSketch_->setMouseFilter(engine::MouseFilter::IGNORE);
    classSketch_->setModulate({1, 1, 1, 0.55f});
    auto* display = createChild<engine::Control>("SkillDisplay");
    // Laid around the same centre as the sketch, which it replaces while a skill is shown.
    display->setRect({{RING_CENTRE.x - 140, RING_CENTRE.y - 138}, {280, 280}});
    display->setMouseFilter(engine::MouseFilter::IGNORE);
    display_ = display;
    skillIcon_ = PanelKit::picture(display, "SkillIcon", {{108, 0}, {64, 64}}, "");
    skillName_ = PanelKit::label(display, "SkillName", {{0, 66}, {280, 26}}, 18, HAlign::CENTER, true);
    skillName_->setFontColor(PanelKit::HEADING);
    levelLine_ = PanelKit::label(display, "LevelLine", {{0, 92}, {280, 20}}, 13, HAlign::CENTER, false);
    levelLine_->setFontColor(PanelKit::DIM);
    description_ = display->createChild<engine::RichTextLabel>("Description");
    description_->setRect({{10, 104}, {260, 176}});
    description_->setFontSize(12);
    description_->setDefaultColor(PanelKit::TEXT);
    description_->setMouseFilter(engine::MouseFilter::IGNORE);
    display->hide();

    bar_ = addChild(std::make_unique<BattleButtons>(false));
    bar_->setPosition(RING_CENTRE);
}

// The gladiator must be fetched before buildGrid, which reads it. Without one the panel still
// opens, with an empty grid and no sketch.
void SkillsPanel::doSceneReady() {
    GameData* game = GlobalVars::get().gameData.get();
    myGladiatorObject = game != nullptr ? game->myGladiatorObject : nullptr;
    bar_->doInitBattleButtons();
    header_->setText(engine::tr("SKILLS"));
    gridHeading_->setText(engine::tr("DRAG_SKILL"));
    if (myGladiatorObject && !myGladiatorObject->checkIsAutomaton()) {
        classSketch_->setTexturePath("graphics/ui/sketches/classes/sketch_" +
                                     engine::utf8::asciiLower(myGladiatorObject->characterClassName) + ".png");
        classSketch_->show();
    } else {
        classSketch_->hide();
    }
    buildGrid();
    SignalManager& signals = SignalManager::get();
    signals.skillDraggingStarted.connect(tracker(), [this](BattleButton* b) { onDraggingStarted(b); });
    signals.skillDraggingStopped.connect(tracker(), [this](BattleButton* b) { onDraggingStopped(b); });
}

// Puts the hub back to the class sketch, dropping a skill shown earlier.
void SkillsPanel::showPanel() {
    show();
    display_->hide();
    classSketch_->setVisible(myGladiatorObject && !myGladiatorObject->checkIsAutomaton());
}

// Buttons waiting for deletion can still be children of the grid beside their replacements after a
// rebuild, so they are skipped here; findGridButton relies on that to avoid returning a stale one.
std::vector<BattleButton*> SkillsPanel::gridButtons() const {
    std::vector<BattleButton*> out;
    for (engine::Node* node : grid_->getChildren())
        if (auto* b = dynamic_cast<BattleButton*>(node); b != nullptr && !b->isQueuedForDeletion()) out.push_back(b);
    return out;
}

BattleButton* SkillsPanel::findGridButton(std::string_view skillName) const {
    for (BattleButton* b : gridButtons())
        if (b->skill && b->skill->skillName == skillName) return b;
    return nullptr;
}

// Old buttons are queued rather than destroyed at once. They are queued before the gladiator is
// checked, so losing the gladiator also empties the grid.
void SkillsPanel::buildGrid() {
    for (engine::Node* old : grid_->getChildren()) old->queueFree();
    if (!myGladiatorObject || !myGladiatorObject->mySkills) return;
    SkillSystem& skills = *myGladiatorObject->mySkills;
    int number = 0;
    for (const SkillPtr& skill : skills.skillsArray) {
        // number grows only for skills that pass this test, so those left out leave no gaps in the
        // grid.
        if (!skill || skills.checkBattleBarHasSkill(skill->ID) || !listedInGrid(*skill)) continue;
        auto made = std::make_unique<BattleButton>(std::string(SCENE_NAME), "SkillButton" + std::to_string(number + 1),
                                                   "SkillButton" + std::to_string(number + 1));
        BattleButton* b = grid_->addChild(std::move(made));
        // The button is centred in its cell, with (98 - 88) / 2 = 5 on either side. For number 7
        // this means column 2 and row 1, so x is 2 * 98 + 5 = 201 and y is 16 + 116 = 132.
        const float x = CELL_W * static_cast<float>(number % GRID_COLUMNS) + (CELL_W - BUTTON) / 2;
        // Room above the first row for the cost and hit badges.
        const float y = GRID_TOP + CELL_H * static_cast<float>(number / GRID_COLUMNS);
        b->setRect({{x, y}, {BUTTON, BUTTON}});
        b->clearButton();
        b->set_btn_enabled(true, true);
        ++number;
        // Read after the increment, so the parameter matches the number in the node's name, which
        // starts at 1.
        b->params = {number, skill};
        b->setText(engine::tr(skill->skillName));
        b->setIconPath("graphics/ui/icons/talents/" + skill->fileName + ".png");
        b->setActive(skill, myGladiatorObject.get());
        if (b->getIcon() != nullptr) b->getIcon()->setRect({{6, 6}, {BUTTON - 12, BUTTON - 12}});
        if (engine::Label* caption = b->getLabel()) {
            // The caption hangs below the button and is 98 wide, exactly one cell, so neighbouring
            // captions meet without overlapping. It ends at 88 + 22 = 110, inside the cell height
            // of 116.
            caption->setRect({{-5, BUTTON}, {BUTTON + 10, 22}});
            caption->setFontStyle({12, true, 2});
            caption->setVerticalAlignment(engine::VAlign::TOP);
        }
    }
    // Rounds up: 7 buttons give (7 + 4) / 5 = 2 rows and a height of 16 + 232 = 248, while no
    // buttons give 0 rows.
    const int rows = (number + GRID_COLUMNS - 1) / GRID_COLUMNS;
    grid_->setSize({GRID_AREA.size.x, GRID_TOP + CELL_H * static_cast<float>(rows)});
}

void SkillsPanel::showSkill(const Skill& skill) {
    classSketch_->hide();
    display_->show();
    skillIcon_->setTexturePath("graphics/ui/icons/talents/" + skill.fileName + ".png");
    skillName_->setText(engine::tr(skill.skillName));
    levelLine_->setText(TitleCase::capitalised(engine::tr(engine::utf8::asciiUpper(skill.talentTree) + "_TREE")));
    // The description box starts at 104 but the level line ends at 112, so the two line breaks
    // push the text clear of it.
    description_->setText("\n\n" + TomeOfSkills::getSkillInfo(skill, true, true));
}

void SkillsPanel::onDraggingStarted(BattleButton* button) {
    // A hidden panel ignores the signal, so isDragging stays false and the matching stop is
    // ignored too.
    if (button == nullptr || !isVisibleInTree()) return;
    if (button->skill) showSkill(*button->skill);
    // Slot 1 is not treated as a bar entry. The others are shifted down by one, so slot 2 is entry
    // 1. A drag from the grid finds no such zone and leaves sourceEntry at 0.
    if (const DropHolder* zone = bar_->checkHitDropHolders(button); zone != nullptr && zone->dropSlot != 1)
        sourceEntry = zone->dropSlot - 1;
    JEXSoundManager::get().playUI("button_click2");
    isDragging = true;
    // Drawn above both the grid and the ring while it moves.
    const engine::Vec2 at = button->getGlobalPosition();
    // The position is saved before and restored after, so the button stays put on screen under its
    // new parent. It is no longer a child of the grid, so buildGrid will not remove it and
    // finishDrop has to.
    button->reparent(this);
    button->setGlobalPosition(at);
}

void SkillsPanel::onDraggingStopped(BattleButton* button) {
    // Without a drag accepted by onDraggingStarted there is nothing to finish.
    if (button == nullptr || !isDragging || !myGladiatorObject || !myGladiatorObject->mySkills) return;
    isDragging = false;
    SkillSystem& skills = *myGladiatorObject->mySkills;
    const DropHolder* zone = bar_->checkHitDropHolders(button);
    const bool hit = zone != nullptr && zone->dropSlot != 1;
    std::int64_t entry = 0;
    if (hit) {
        entry = zone->dropSlot - 1;
        JEXSoundManager::get().playUI("skill_off");
        // Has to be read before the next line writes to that entry, or the skill to be swapped
        // would be lost. Entries count from 1 and this lookup from 0, hence the subtraction.
        displacedSkill = skills.getSkillAtBattleBarSlot(static_cast<std::size_t>(entry - 1));
        if (button->skill) skills.addSkillToBattleBar(button->skill->ID, entry);
        // With the pivot in the middle, the button settles from 1.05 to its normal size around its
        // centre.
        button->setPivotOffset({BUTTON / 2, BUTTON / 2});
        auto tween = button->createTween();
        // The tween holds a handle instead of the raw pointer, so a step that runs after the
        // button is gone does nothing.
        engine::NodeHandle<BattleButton> handle(button);
        tween->tweenValue<float>([handle](float s) { if (auto* b = handle.get()) b->setScale({s, s}); }, 1.05f, 1.0f, 0.1);
    } else {
        JEXSoundManager::get().playUI("Whoosh");
        if (button->getGlobalPosition().x > GLIDE_BACK_X) {
            auto tween = button->createTween();
            engine::NodeHandle<BattleButton> handle(button);
            const engine::Vec2 home = gridScroll_->getGlobalPosition();
            tween->tweenValue<engine::Vec2>([handle](engine::Vec2 p) { if (auto* b = handle.get()) b->setGlobalPosition(p); },
                                            button->getGlobalPosition(), home, 0.1);
        }
    }
    // The rest waits in a task so that the animation can be seen before the button is removed.
    drop_.run(finishDrop(engine::NodeHandle<BattleButton>(button), hit, entry));
}

// Waits 0.11 seconds, just longer than the 0.1 of the tweens, then settles the swap. Moving a
// skill from entry 2 onto an occupied entry 5 has already written it to 5; here the displaced
// skill goes to 2. A drag from the grid has source 0 and a drop on its own entry has equal
// numbers, so neither puts anything back.
engine::Task<> SkillsPanel::finishDrop(engine::NodeHandle<BattleButton> button, bool hit, std::int64_t entry) {
    co_await engine::delay(DROP_WAIT);
    // Looked up after the wait, because the gladiator may have changed or gone in the meantime.
    SkillSystem* skills = myGladiatorObject ? myGladiatorObject->mySkills.get() : nullptr;
    if (hit && sourceEntry != 0 && displacedSkill != 0 && sourceEntry != entry && skills != nullptr)
        skills->addSkillToBattleBar(displacedSkill, sourceEntry);
    if (!hit) JEXSoundManager::get().playUI("button_click2");
    // onDraggingStarted sets the source only for a drag from the bar, so a value left here would
    // make the next drag from the grid look like a swap.
    sourceEntry = 0;
    displacedSkill = 0;
    if (BattleButton* b = button.get()) b->queueFree();
    // Rebuilt only after the bar list is final, because the grid leaves out whatever the bar
    // holds.
    buildGrid();
    bar_->prepareBattleBar();
}

}  // namespace game
