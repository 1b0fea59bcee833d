/*
 * Lets the player pick a class and one of its four subclasses, and writes each pick to the hero at
 * once. Presses arrive by button name and end in selectClass(), which updates the hero, then fills
 * the parchment, the badge and the about box from the new class, and finally reveals the panels
 * and tells listeners. Until a subclass is chosen only the heading and class buttons are in view.
 * The chosen numbers and keys are kept in members, so entering the scene again leaves an earlier
 * pick in place.
 */
#include "game/panels/SelectClassPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/PanelKit.h"
#include "game/panels/SkillTalentAbout.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/utils/TitleCase.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

using CC = TomeOfCharacterClasses;
constexpr double FADE_TIME = 0.35;
// The two button columns; the lines join the picked class to its four subclasses.
constexpr float CLASS_X = 20, CLASS_W = 200, CLASS_H = 46, SUB_X = 250, SUB_H = 50, LINE = 3;
// Class buttons start every 56 pixels (56, 112, up to 336) and subclass buttons every 70 (56, 126,
// 196, 266). The layout and joinLines() both use these two functions, so moving a column moves its
// lines too.
constexpr float classTop(std::size_t i) { return 56.0f + 56.0f * static_cast<float>(i); }
constexpr float subTop(std::size_t i) { return 56.0f + 70.0f * static_cast<float>(i); }
constexpr double SKETCH_TIME = 0.6;

// The class buttons in their layout order.
constexpr std::array<std::string_view, 6> LAYOUT = {"WARRIOR", "WIZARD", "BARD", "KNIGHT", "PRIEST", "ROGUE"};

// The same function names the buttons, recognises their presses and finds them again, so the three
// uses cannot drift apart.
std::string buttonNameOf(std::string_view classKey) { return "Button" + TitleCase::capitalised(classKey, ""); }

}  // namespace

SelectClassPanel::SelectClassPanel() : BaseScene(std::string(SCENE_NAME), std::string(SCENE_NAME)) {
    buildLayout();
    buildAnimations();
}

SelectClassPanel::~SelectClassPanel() = default;

void SelectClassPanel::buildLayout() {
    using engine::HAlign;
    engine::Panel* box = PanelKit::box(this, "Panel", {{40, 70}, {1220, 570}});
    heading_ = PanelKit::label(box, "Heading", {{20, 8}, {1180, 36}}, 24, HAlign::CENTER, true);
    heading_->setFontColor(PanelKit::HEADING);
    classButtons_ = box->createChild<engine::Control>("ClassButtons");
    for (std::size_t i = 0; i < LAYOUT.size(); ++i) {
        JEXButton* b = PanelKit::button(classButtons_, sceneName, buttonNameOf(LAYOUT[i]),
                                        {{CLASS_X, classTop(i)}, {CLASS_W, CLASS_H}}, 17);
        buttons_[i] = b;
    }
    badge_ = PanelKit::picture(box, "ClassBadge", {{70, 400}, {100, 100}}, {});
    lines_ = box->createChild<engine::Control>("ConnectingLines");
    // The lines are created without a place; joinLines() sets their rectangles once a class is
    // picked.
    auto line = [this](const std::string& name) {
        auto* rect = lines_->createChild<engine::ColorRect>(name, engine::Color{0.85f, 0.68f, 0.38f, 0.8f});
        rect->setMouseFilter(engine::MouseFilter::IGNORE);
        return rect;
    };
    stem_ = line("Stem");
    trunk_ = line("Trunk");
    for (int i = 0; i < 4; ++i) branches_[static_cast<std::size_t>(i)] = line("Line" + std::to_string(i + 1));
    for (int i = 0; i < 4; ++i) {
        subButtons_[static_cast<std::size_t>(i)] =
            PanelKit::button(box, sceneName, "ButtonSubclass" + std::to_string(i + 1),
                             {{SUB_X, subTop(static_cast<std::size_t>(i))}, {200, SUB_H}}, 16);
    }
    parchment_ = box->createChild<engine::Control>("Parchment");
    auto* paper = PanelKit::picture(parchment_, "Paper", {{470, 56}, {330, 500}}, "graphics/ui/panels/parchment_panel.png");
    paper->setStretchMode(engine::StretchMode::SCALE);
    sketch_ = PanelKit::picture(parchment_, "ClassSketch", {{500, 70}, {270, 270}}, {});
    parchmentTitle_ = PanelKit::label(parchment_, "Title", {{480, 346}, {310, 34}}, 18, HAlign::CENTER, true);
    parchmentTitle_->setFontColor({0.25f, 0.14f, 0.06f, 1});
    parchmentDesc_ = parchment_->createChild<engine::RichTextLabel>("Description");
    parchmentDesc_->setRect({{490, 384}, {290, 160}});
    parchmentDesc_->setFontSize(14);
    parchmentDesc_->setDefaultColor({0.2f, 0.12f, 0.05f, 1});
    parchmentDesc_->setMouseFilter(engine::MouseFilter::IGNORE);
    const SkillTalentAbout::Layout about{{{820, 140}, {380, 420}}, {820, 60}, 54, 0.78f, 14};
    about_ = box->addChild(std::make_unique<SkillTalentAbout>("AboutBox", ICON_SLOTS, about));
}

void SelectClassPanel::buildAnimations() {
    anim_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto fadeIn = std::make_shared<engine::Animation>(FADE_TIME);
    // The buttons are hidden after a fade-out, so the fade-in has to make them visible as well as
    // opaque.
    fadeIn->track("Panel/ClassButtons", "visible", engine::Interpolation::NEAREST).add(0, true);
    fadeIn->track("Panel/ClassButtons", "modulate:a").add(0, 0.0f).add(FADE_TIME, 1.0f);
    anim_->addAnimation("FadeInButtons", std::move(fadeIn));
    // Played backwards the fade ends clear; only then do the buttons go.
    anim_->animationFinished.connect(tracker(), [this](const std::string& name) {
        if (name == "FadeInButtons" && !buttonsShown_) classButtons_->hide();
    });

    // The sketch is drawn in as the parchment's title and description settle.
    parchmentAnim_ = parchment_->createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto sketch = std::make_shared<engine::Animation>(SKETCH_TIME);
    sketch->track("ClassSketch", "modulate:a").add(0, 0.0f).add(SKETCH_TIME, 1.0f);
    // The sketch rises 12 pixels and must end at 70, the height buildLayout() gave it.
    sketch->track("ClassSketch", "position:y").add(0, 82.0f).add(SKETCH_TIME, 70.0f);
    // The title stays clear for the first 0.2 seconds, so it begins to appear after the sketch
    // does.
    sketch->track("Title", "modulate:a").add(0, 0.0f).add(0.2, 0.0f).add(SKETCH_TIME, 1.0f);
    parchmentAnim_->addAnimation("ShowSketch", std::move(sketch));
}

void SelectClassPanel::doSceneReady() {
    heading_->setText(engine::tr("SELECT_A_CHARACTER_CLASS"));
    GameData* game = GlobalVars::get().gameData.get();
    myGladiatorObject = game ? game->myGladiatorObject : nullptr;
    enableSubClassPanels();
    for (std::size_t i = 0; i < LAYOUT.size(); ++i) buttons_[i]->setText(TitleCase::capitalised(engine::tr(LAYOUT[i])));
    // An earlier pick keeps its panels; they are cleared only when no subclass has been chosen
    // yet.
    if (selectedSubClass.empty()) initPanels();
    showButtons(true);
}

// Returns to the state before any pick: everything that depends on a class is hidden or emptied,
// while the class buttons stay and merely lose their selected mark.
void SelectClassPanel::initPanels() {
    parchment_->hide();
    for (JEXButton* b : subButtons_) b->set_btn_visible(false);
    for (JEXButton* b : buttons_) b->showSelected(false);
    lines_->hide();
    badge_->hide();
    about_->begin({});
    about_->getText()->setText({});
    about_->getText()->hide();
    about_->setIconsVisible(false);
}

void SelectClassPanel::enableSubClassPanels() {
    for (JEXButton* b : subButtons_) b->set_btn_enabled(true);
}

void SelectClassPanel::showButtons(bool doShow) {
    // This has to be read before buttonsShown_ is overwritten below, or it could not tell an
    // arrival from a repeated call. A negative playing speed further down means a fade-out is
    // running, which a new request to show replaces with a fade-in.
    const bool inView = buttonsShown_ && classButtons_->isVisible() && isVisibleInTree();
    buttonsShown_ = doShow;
    if (doShow) {
        // Fades in on arrival, not again on every pick while the buttons are in view.
        if (!inView || anim_->getPlayingSpeed() < 0.0) anim_->play("FadeInButtons");
        return;
    }
    // The buttons remain visible during the backward fade. The finish handler hides them only if
    // buttonsShown_ is still false, so a request to show made meanwhile wins.
    if (classButtons_->isVisible()) anim_->playBackwards("FadeInButtons");
}

engine::RichTextLabel* SelectClassPanel::getAboutText() const { return about_->getText(); }

// Brings the panels in line with the stored pick. It reads the four subclass keys, so
// selectClass() fills them before calling it.
void SelectClassPanel::updatePanels() {
    show();
    if (selectedSubClass.empty()) {
        initPanels();
        return;
    }
    showButtons(true);
    parchment_->show();
    lines_->show();
    for (std::size_t i = 0; i < 4; ++i) {
        subButtons_[i]->set_btn_visible(true);
        subButtons_[i]->setText(TitleCase::capitalised(engine::tr(subclasses[i])));
    }
    about_->getText()->show();
}

void SelectClassPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName,
                                       const ButtonParams& /*bParams*/) {
    for (int n = 1; n <= 4; ++n) {
        if (bName == "ButtonSubclass" + std::to_string(n)) {
            // A subclass means nothing without its class, so the press is dropped until one is
            // picked.
            if (selectedClass.empty()) return;
            selectedSubClassNum = n;
            // A subclass press runs the whole selection again with the same class, which refreshes
            // the title, description and bonuses.
            selectClass(selectedClassNum);
            return;
        }
    }
    for (std::string_view key : LAYOUT) {
        if (bName != buttonNameOf(key)) continue;
        // A new class starts at its first subclass, which selectClass() never disables.
        selectedSubClassNum = 1;
        // The class number is looked up by key, so the order of LAYOUT decides only where the
        // buttons stand.
        selectClass(CC::getCharacterClassNum(key).value_or(0));
        return;
    }
}

void SelectClassPanel::selectClass(int classNum) {
    about_->begin({});
    GameData* game = GlobalVars::get().gameData.get();
    myGladiatorObject = game ? game->myGladiatorObject : nullptr;
    GladiatorObject* g = myGladiatorObject.get();
    // Without a hero the selection stops here: the about box has been restarted, but the stored
    // pick and the other panels stay as they were.
    if (!g) return;
    const GlobalVars& gv = GlobalVars::get();
    selectedClassNum = classNum;
    selectedClass = CC::getCharacterClassNameByNum(classNum);
    // A pair without a subclass gives an empty key, which updatePanels() treats as no pick and
    // answers by clearing the panels.
    selectedSubClass = CC::setCharacterSubClass(classNum, selectedSubClassNum).value_or("");
    // The hero must have the new class before its title is asked for below, since that title
    // serves both the parchment and the about box.
    g->setCharacterClass(selectedClass, selectedSubClass);
    const std::string lower = engine::utf8::asciiLower(selectedClass);
    parchmentAnim_->play("ShowSketch");
    sketch_->setTexturePath("graphics/ui/sketches/classes/sketch_" + lower + ".png");
    const std::string title = g->getCharacterClassNameTitle(true, true);
    parchmentTitle_->setText(title);
    badge_->setTexturePath("graphics/ui/icons/character_classes/badge_" + lower + ".png");
    badge_->show();
    about_->setIconsVisible(false);
    for (int n = 1; n <= 4; ++n)
        subclasses[static_cast<std::size_t>(n - 1)] = CC::setCharacterSubClass(classNum, n).value_or("");
    // The sentence gets its full stop here, unless its text brings one.
    std::string desc = engine::tr(engine::utf8::asciiUpper(selectedSubClass) + "_DESC");
    // A text ending in a letter gains a full stop, one ending in "!" stays as it is, and an empty
    // text becomes a lone full stop. The empty check also keeps back() from being called on an
    // empty string.
    if (desc.empty() || std::string_view(".!?").find(desc.back()) == std::string_view::npos) desc += ".";
    parchmentDesc_->setText(desc + "\n");

    const auto bonuses = CC::getCharacterClassBonuses(selectedClass, selectedSubClass);
    about_->addText(SkillTalentAbout::coloured(gv.lightBlueHex, title) + "\n" + std::string(45, '-') + "\n");
    for (std::size_t i = 0; i < bonuses.stats.size(); ++i) {
        // The comma goes before each bonus except the first, so none trails at the end.
        if (i > 0) about_->addText(", ");
        about_->addText(SkillTalentAbout::bonusText(bonuses.amount, bonuses.stats[i]));
    }
    about_->addText("\n");
    about_->setSlotIcon("graphics/ui/icons/character_classes/icon_" + lower + ".png");
    for (int id : bonuses.subclassTalents) about_->addTalent(id, {}, false);
    for (int id : bonuses.talents) about_->addTalent(id, {}, false);
    for (int id : bonuses.skills) about_->addSkill(id, false);
    about_->finish();
    parchment_->show();
    for (JEXButton* b : subButtons_) b->showSelected(false);
    // All four are enabled again first, because the class picked before may have left one
    // disabled. The exceptions that follow depend on the species, the class and the game mode: the
    // second KNIGHT or fourth PRIEST subclass for a Haxxapod, and the fourth BARD subclass in
    // multiplayer.
    enableSubClassPanels();
    const bool haxxapod = g->speciesNum == TomeOfSpecies::SPECIES_HAXXAPOD;
    if (haxxapod && selectedClass == CC::characterClasses::KNIGHT) subButtons_[1]->set_btn_enabled(false);
    if (haxxapod && selectedClass == CC::characterClasses::PRIEST) subButtons_[3]->set_btn_enabled(false);
    if (GameModes::get().isMultiplayer() && selectedClass == CC::characterClasses::BARD)
        subButtons_[3]->set_btn_enabled(false);
    // Subclass numbers run from 1 to 4 and the array from 0 to 3; the clamp keeps the index in
    // range whatever number is stored.
    subButtons_[static_cast<std::size_t>(std::clamp(selectedSubClassNum, 1, 4) - 1)]->showSelected(true);
    // Highlights are cleared before the loop below, which would otherwise lose the one it sets on
    // the picked class.
    clearAllButtonHighlights();
    // Rectangular buttons show no highlight; the pick is marked as selected, and joined to
    // its subclasses.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const bool picked = buttons_[i] == getClassButton(selectedClass);
        buttons_[i]->showSelected(picked);
        if (picked) {
            buttons_[i]->showHighlight(true);
            joinLines(i);
        }
    }
    updatePanels();
    hasSelectedAClass = true;
    about_->setIconsVisible(true);
    // Sent last, so listeners find the hero, the stored pick and the panels already up to date.
    gladiatorUpdated.emit();
}

// Draws a stem from the class button to a vertical trunk, and four branches from there to the
// subclasses. For the third class (index 2) the middle is 168 + 23 = 191 and the trunk stands at x
// 235, so the stem is 15 wide from x 220, and the trunk spans the branch middles from 81 to 291.
void SelectClassPanel::joinLines(std::size_t classIndex) {
    const float classMid = classTop(classIndex) + CLASS_H / 2;
    const float trunkX = (CLASS_X + CLASS_W + SUB_X) / 2;
    // The class may lie outside the span of the branches: the last one has its middle at 359,
    // below the lowest branch at 291, so the trunk is stretched to meet its stem.
    const float top = std::min(classMid, subTop(0) + SUB_H / 2);
    const float bottom = std::max(classMid, subTop(3) + SUB_H / 2);
    stem_->setRect({{CLASS_X + CLASS_W, classMid - LINE / 2}, {trunkX - CLASS_X - CLASS_W, LINE}});
    // The extra line thickness lets the trunk cover the full width of the lines at both ends,
    // leaving no notch at the corners.
    trunk_->setRect({{trunkX - LINE / 2, top - LINE / 2}, {LINE, bottom - top + LINE}});
    for (std::size_t i = 0; i < branches_.size(); ++i)
        branches_[i]->setRect({{trunkX, subTop(i) + SUB_H / 2 - LINE / 2}, {SUB_X - trunkX, LINE}});
}

JEXButton* SelectClassPanel::getClassButton(std::string_view classKey) const {
    const std::string name = buttonNameOf(classKey);
    for (JEXButton* b : buttons_)
        if (b->buttonName == name) return b;
    // No match gives nullptr, for which the loop in selectClass() marks no button and leaves the
    // lines where they were.
    return nullptr;
}

// Counts from 1 like the button names; a number outside 1 to 4 gives nullptr.
JEXButton* SelectClassPanel::getSubclassButton(int n) const {
    if (n < 1 || n > 4) return nullptr;
    return subButtons_[static_cast<std::size_t>(n - 1)];
}

SkillTalentIcon* SelectClassPanel::getIconSlot(int n) const { return about_->getIconSlot(n); }

}  // namespace game
