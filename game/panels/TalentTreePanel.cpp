/*
 * Shows the talent trees of the player's gladiator and lets points be spent on them at level-up,
 * after a forced reset or in boss creation. doSceneReady picks the mode and the points; after that
 * nearly every change goes through setTalentTree, which recounts the tree's points, lays out the
 * tiers and refreshes the texts. A press on a talent leads to showTalent, which remembers its ID
 * for the learn and remove buttons. Learning writes to the gladiator's original talents at once,
 * so a reset can only be taken back through the snapshot made before the talents were cleared.
 * Signal talentAdded tells the rest of the game that the spending is over.
 */
#include "game/panels/TalentTreePanel.h"

#include "game/buttons/TalentTreeButton.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/characters/TalentSystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Plural.h"
#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>

namespace game {

namespace {

using Trees = TomeOfTalents::talentTrees;

constexpr engine::Color WHITE{1, 1, 1, 1};
// A tier not yet open: dimmed, yet still readable on the dark panel.
constexpr engine::Color FADED{0.7f, 0.66f, 0.58f, 0.6f};
// The background sketch is only a faint texture under the tiers.
constexpr float SKETCH_ALPHA = 0.35f;
constexpr engine::Color RED{1.0f, 0.03f, 0.03f, 1};

constexpr std::string_view LABEL_COLOUR = "#ffd47e";

// The school buttons in their layout order, with the tree each shows.
const std::vector<std::pair<std::string, std::string>>& schools() {
    static const std::vector<std::pair<std::string, std::string>> list = {
        {"ButtonArcane", "arcane"},       {"ButtonWarfare", "warfare"},   {"ButtonSurvival", "survival"},
        {"ButtonTheatrics", "theatrics"}, {"ButtonRobotics", "robotics"},
    };
    return list;
}

// The same trees as schools() in another order. The chooser has four columns, so the fifth entry
// falls on the place of the first; robotics must stay last and hidden, which selectNewTalentTree
// and updatePanels see to.
const std::vector<std::pair<std::string, std::string>>& choosers() {
    static const std::vector<std::pair<std::string, std::string>> list = {
        {"ButtonArcaneTree", "arcane"},   {"ButtonTheatricsTree", "theatrics"}, {"ButtonWarfareTree", "warfare"},
        {"ButtonSurvivalTree", "survival"}, {"ButtonRoboticsTree", "robotics"},
    };
    return list;
}

// "arcane" becomes "ARCANE_TREE", the translation key of the tree's name.
std::string treeKey(std::string_view tree) { return engine::utf8::asciiUpper(tree) + "_TREE"; }

// The label opens the line: "level" there reads "Level".
std::string firstCapital(std::string text) {
    // Only a plain a to z is changed; a first letter of several UTF-8 bytes is left as it is,
    // since altering one byte would spoil it.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string colouredLabel(const std::string& text) {
    return "[color=" + std::string(LABEL_COLOUR) + "]" + text + ": [/color]";
}

}  // namespace

TalentTreePanel::TalentTreePanel() : BaseScene(std::string(SCENE_NAME), std::string(SCENE_NAME)) {
    buildLayout();
    buildAnimations();
}

TalentTreePanel::~TalentTreePanel() = default;

// Creates every node once; later methods only show, hide and fill them. The node names serve as
// addresses, in the animation paths and in onButtonPressed, so a name changed here must be changed
// there too.
void TalentTreePanel::buildLayout() {
    using engine::HAlign;
    const std::string scene = sceneName;
    background_ = PanelKit::box(this, "Background", {{40, 128}, {1200, 584}});
    header_ = PanelKit::label(background_, "Header", {{20, 8}, {1160, 36}}, 24, HAlign::CENTER, true);
    header_->setFontColor(PanelKit::HEADING);

    treeSelector_ = background_->createChild<engine::Control>("TalentTreeSelector");
    for (std::size_t i = 0; i < choosers().size(); ++i) {
        JEXButton* b = PanelKit::button(treeSelector_, scene, choosers()[i].first,
                                        {{60.0f + 280.0f * static_cast<float>(i % 4), 160}, {250, 200}}, 22);
        // Each tree's own picture above its name, so the choice reads without the words.
        engine::TextureRect* art = PanelKit::picture(b, "TreeArt", {{55, 6}, {140, 140}},
                                                     "graphics/ui/sketches/talent_trees/sketch_" +
                                                         std::string(choosers()[i].second) + "_tree.png");
        art->setMouseFilter(engine::MouseFilter::IGNORE);
        if (engine::Label* caption = b->getLabel()) caption->setVerticalAlignment(engine::VAlign::BOTTOM);
        chooserButtons_.emplace_back(choosers()[i].second, b);
    }
    chooserSpecial_ = PanelKit::button(treeSelector_, scene, "ButtonSpecial", {{480, 400}, {250, 60}}, 18);
    chooserSpecial_->hide();

    treeMenu_ = background_->createChild<engine::Control>("TalentTreeMenu");
    sketch_ = PanelKit::picture(treeMenu_, "TalentTreeSketchSprite", {{150, 48}, {620, 550}}, {});
    sketch_->setModulate({1, 1, 1, SKETCH_ALPHA});
    classSketch_ = PanelKit::picture(treeMenu_, "TalentClassSketch", {{800, 100}, {380, 380}}, {});
    for (std::size_t i = 0; i < schools().size(); ++i) {
        JEXButton* b = PanelKit::button(treeMenu_, scene, schools()[i].first,
                                        {{16, 56.0f + 62.0f * static_cast<float>(i)}, {150, 52}}, 15);
        b->setIconPath("graphics/ui/icons/inventoryTypeIcons/" + std::string(schools()[i].second) + ".png");
        schoolButtons_.emplace_back(schools()[i].second, b);
    }
    specialButton_ = PanelKit::button(treeMenu_, scene, "ButtonSpecial", {{16, 56 + 62 * 5}, {150, 52}}, 15);
    for (int t = 0; t < TIERS; ++t) {
        const float y = 48.0f + 104.0f * static_cast<float>(t);
        auto* tierBox = treeMenu_->createChild<engine::Control>("TalentBox" + std::to_string(t + 1));
        tierBox->setRect({{160, y}, {620, 104}});
        reqLabels_[static_cast<std::size_t>(t)] =
            PanelKit::label(tierBox, "ReqPtsText", {{0, 30}, {90, 40}}, 16, HAlign::CENTER, true);
        // The same 8 * t that layoutTiers uses as the threshold: 0, 8, 16 and so on. Change both
        // together.
        reqLabels_[static_cast<std::size_t>(t)]->setText(std::to_string(8 * t));
        for (int s = 0; s < SLOTS_PER_TIER[static_cast<std::size_t>(t)]; ++s) {
            // The last name repeats from tier to tier, so a press is told apart by the talent ID
            // that layoutTiers puts in params.
            auto* b = tierBox->createChild<TalentTreeButton>(scene, "TalentButton" + std::to_string(s + 1) + "_" +
                                                                         std::to_string(t + 1),
                                                             "TalentButton" + std::to_string(s + 1));
            b->setPosition({100.0f + 104.0f * static_cast<float>(s), 4});
            buttons_[static_cast<std::size_t>(t)][static_cast<std::size_t>(s)] = b;
        }
    }
    aboutAll_ = PanelKit::label(treeMenu_, "AboutAllTalentsText", {{800, 440}, {380, 56}}, 13);
    aboutAll_->setAutowrap(true);

    aboutPanel_ = treeMenu_->createChild<engine::Control>("AboutTalentPanel");
    talentIcon_ = PanelKit::picture(aboutPanel_, "Icon", {{810, 56}, {72, 72}}, {});
    talentName_ = PanelKit::label(aboutPanel_, "Name", {{892, 56}, {290, 36}}, 20, HAlign::LEFT, true);
    talentName_->setFontColor(PanelKit::HEADING);
    levelLine_ = PanelKit::label(aboutPanel_, "LevelLine", {{892, 92}, {290, 30}}, 15);
    description_ = aboutPanel_->createChild<engine::RichTextLabel>("Description");
    description_->setRect({{810, 136}, {370, 250}});
    description_->setFontSize(15);
    description_->setDefaultColor(PanelKit::TEXT);
    description_->setMouseFilter(engine::MouseFilter::IGNORE);
    learnButton_ = PanelKit::button(aboutPanel_, scene, "ButtonLearnTalent", {{810, 400}, {180, 48}}, 17);
    removeButton_ = PanelKit::button(aboutPanel_, scene, "ButtonRemoveTalent", {{1000, 400}, {180, 48}}, 17);

    pointsPanel_ = background_->createChild<engine::Control>("PointsPanel");
    pointsHeading_ = PanelKit::label(pointsPanel_, "Heading", {{800, 530}, {200, 22}}, 14, HAlign::LEFT, true);
    pointsAmount_ = PanelKit::label(pointsPanel_, "Amount", {{800, 550}, {200, 30}}, 24, HAlign::LEFT, true);
    pointsAmount_->setFontColor(PanelKit::HEADING);
    resetButton_ = PanelKit::button(pointsPanel_, scene, "ButtonResetTalents", {{1010, 536}, {170, 40}}, 16);
    keepButton_ = PanelKit::button(background_, scene, "ButtonKeepTalents", {{800, 500}, {380, 40}}, 15);
    warning_ = PanelKit::label(background_, "WayOutText", {{800, 470}, {380, 28}}, 13, HAlign::LEFT, true);
    warning_->setFontColor(RED);

    bossStats_ = background_->createChild<engine::Control>("BossStats");
    PanelKit::button(bossStats_, scene, "ButtonRandomTalents", {{1010, 8}, {170, 36}}, 14)->setText("RANDOM");
    bossSummary_ = PanelKit::label(bossStats_, "TalentsSummary", {{800, 410}, {380, 28}}, 11);
}

void TalentTreePanel::buildAnimations() {
    animations_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto appear = std::make_shared<engine::Animation>(SKETCH_APPEAR_TIME);
    appear->track("Background/TalentTreeMenu/TalentClassSketch", "modulate:a").add(0, 0.0f).add(SKETCH_APPEAR_TIME, 1.0f);
    // Ends at the faint alpha that buildLayout gave the sketch, so it doesn't stay brighter after
    // the fade than before it.
    appear->track("Background/TalentTreeMenu/TalentTreeSketchSprite", "modulate:a")
        .add(0, 0.0f)
        .add(SKETCH_APPEAR_TIME, SKETCH_ALPHA);
    animations_->addAnimation(std::string(TALENT_SKETCH_APPEAR), std::move(appear));
}

// Looked up anew at each call and not kept, so the panel follows a change of game or gladiator.
// Null when either is missing; callers have to check.
GladiatorObject* TalentTreePanel::record() const {
    GameData* game = GlobalVars::get().gameData.get();
    return game ? game->myGladiatorObject.get() : nullptr;
}

// Needs both flags, whereas bossFlag needs only CREATE_BOSS_MODE. With that flag alone all trees
// are on offer, but the special tree keeps its compact view and the header its normal text.
bool TalentTreePanel::devMode() const {
    const GlobalVars& gv = GlobalVars::get();
    return gv.zenMaster && gv.CREATE_BOSS_MODE;
}

bool TalentTreePanel::bossFlag() const { return GlobalVars::get().CREATE_BOSS_MODE; }

bool TalentTreePanel::specialView() const { return currentTree == Trees::SPECIAL && !devMode(); }

std::int64_t TalentTreePanel::shownLevel(std::int64_t talentID) const {
    GladiatorObject* g = record();
    if (!g || !g->myTalents) return 0;
    // While points are being spent, the level comes from the array that addTalent writes and
    // openTalentLevels counts, so the display agrees with both. Otherwise it comes from the
    // talents array.
    const bool own = isLevelUp || isResetTalentsPanel;
    return g->myTalents->checkForTalent(talentID, own ? TalentSystem::ORIGINAL_ARRAY : TalentSystem::TALENTS_ARRAY);
}

// The trees whose free levels openTalentLevels counts. They must match the school buttons
// updatePanels shows, or the way out would be judged by trees the player can't open.
std::vector<std::string> TalentTreePanel::offeredTrees() const {
    GladiatorObject* g = record();
    if (bossFlag()) return {"arcane", "warfare", "survival", "theatrics", "robotics"};
    if (g && g->checkIsAutomaton()) return {"robotics"};
    return {"arcane", "warfare", "survival", "theatrics"};
}

void TalentTreePanel::clearGladiatorTalents() {
    GladiatorObject* g = record();
    if (!g || !g->myTalents) return;
    g->myTalents->clearTalents();
    g->updateGladiatorStats();
}

// Only stores the number, held within the two limits. The amount on screen changes when
// updatePanels next runs.
void TalentTreePanel::setPoints(int points) { pointsToSpend = std::clamp(points, MIN_POINTS, MAX_POINTS); }

void TalentTreePanel::doSceneReady() {
    GameData* game = GlobalVars::get().gameData.get();
    GladiatorObject* g = record();
    if (game && game->forceResetTalents) {
        if (g && g->myTalents) {
            // The copy has to be taken before the clearing below; keepOldTalents puts it back.
            snapshot_ = g->myTalents->originalTalentsArray;
            haveSnapshot_ = true;
        }
        clearGladiatorTalents();
        isResetTalentsPanel = true;
        // The request is used up here, so the next opening doesn't clear the talents again.
        game->forceResetTalents = false;
    }
    treeMenu_->hide();
    treeSelector_->hide();
    pointsPanel_->hide();
    learnButton_->setText(engine::tr("LEARN_TALENT"));
    removeButton_->setText(engine::tr("REMOVE_TALENT"));
    removeButton_->set_btn_visible(false);
    resetButton_->setText(engine::tr("RESET"));
    // Read after the block above, which may just have switched the panel to reset mode.
    keepButton_->setText(engine::tr(isResetTalentsPanel ? "KEEP_OLD_TALENTS" : "NO_TALENT_TO_LEARN"));
    sketch_->setVisible(!isLevelUp);
    const bool automaton = g && g->checkIsAutomaton();
    if (isLevelUp || isResetTalentsPanel) {
        if (devMode()) {
            redoPanel();
        } else {
            const int level = g ? static_cast<int>(g->characterLevel) : 1;
            // A reset gives back the points of all levels less one: at level 5 that is five times
            // talentPointsPerLevel, minus 1. A level-up gives those of a single level.
            setPoints(isResetTalentsPanel ? TomeOfKnowledge::talentPointsPerLevel * level - 1
                                          : TomeOfKnowledge::talentPointsPerLevel);
            if (isResetTalentsPanel && g && g->myInventory) {
                g->myInventory->unequipEnchantedItems();
                g->updateGladiatorStats();
            }
        }
        aboutAll_->setText(engine::tr("ABOUT_ALL_TALENTS_LEVEL_UP"));
        // An automaton has one tree, so it is opened straight away. For others in a spending mode
        // the menu and the chooser both stay hidden here, until selectNewTalentTree or
        // setTalentTree shows one of them.
        if (automaton) setTalentTree(std::string(Trees::ROBOTICS), false);
    } else {
        aboutAll_->setText(engine::tr("ABOUT_ALL_TALENTS_NORMAL"));
        setTalentTree(std::string(automaton ? Trees::ROBOTICS : Trees::SPECIAL), false);
    }
    if (devMode()) {
        // Replaces whichever tree was opened above, since boss creation starts from warfare.
        setTalentTree(std::string(Trees::WARFARE), false);
        showPanel();
        bossStats_->show();
    } else {
        bossStats_->hide();
    }
    refreshWayOut();
}

// The one way to change or redraw a tree. It closes the talent display, so a caller that wants a
// talent to stay open must call showTalent afterwards, as addTalent and removeTalent do.
// userAction adds only the sound and the fade of the sketches.
void TalentTreePanel::setTalentTree(const std::string& tree, bool userAction) {
    SignalManager::get().talentTreeSelected.emit();
    // Undoes the transparent background that selectNewTalentTree sets.
    background_->setSelfModulate({1, 1, 1, 1});
    currentTree = tree;
    treeSelector_->hide();
    treeMenu_->show();
    GladiatorObject* g = record();
    // Must be counted before layoutTiers and updatePanels, which both read it.
    treePoints = (g && g->myTalents) ? g->myTalents->checkTalentPointsAssigned(tree) : 0;
    aboutPanel_->hide();
    learnButton_->set_btn_visible(isLevelUp || isResetTalentsPanel);
    talentsShown.clear();
    if (g && g->myTalents) {
        for (const TalentRow& row : g->myTalents->getTalents(tree)) {
            // The special view lists only talents the gladiator has; a normal tree also lists the
            // unlearned ones.
            if (specialView() && g->myTalents->checkForTalent(row.ID) <= 0) continue;
            talentsShown.push_back(row);
        }
    }
    if (userAction) {
        JEXSoundManager::get().playUI(specialView() ? "button_universal_select" : "button_" + tree + "_select");
        animations_->play(TALENT_SKETCH_APPEAR);
    }
    // showTalent hides this sketch, so a normal tree brings it back. The special tree has no
    // picture set here and leaves the sketch as it was.
    if (tree != Trees::SPECIAL) {
        classSketch_->setTexturePath("graphics/ui/sketches/talent_trees/sketch_" + tree + "_tree.png");
        classSketch_->show();
    }
    layoutTiers();
    updatePanels();
}

// Deals talentsShown out to the buttons, tier by tier. In a normal tree each slot takes the first
// row not yet placed whose requirement the tier meets: a row needing 8 points waits for the second
// tier, and a row that finds the first tier full moves on to the next. The order of the rows
// therefore decides their places. The special view ignores requirements and fills the slots in
// list order.
void TalentTreePanel::layoutTiers() {
    GladiatorObject* g = record();
    std::vector<bool> placed(talentsShown.size(), false);
    std::size_t nextSpecial = 0;
    for (int t = 0; t < TIERS; ++t) {
        const std::int64_t r = 8 * t;
        engine::Label* req = reqLabels_[static_cast<std::size_t>(t)];
        req->setVisible(!specialView());
        // With 9 points in the tree the labels 0 and 8 are white and 16 is faded.
        req->setFontColor(r <= treePoints ? WHITE : FADED);
        for (int s = 0; s < SLOTS_PER_TIER[static_cast<std::size_t>(t)]; ++s) {
            TalentTreeButton* b = buttons_[static_cast<std::size_t>(t)][static_cast<std::size_t>(s)];
            std::optional<std::size_t> pick;
            if (specialView()) {
                if (nextSpecial < talentsShown.size()) pick = nextSpecial++;
            } else {
                for (std::size_t i = 0; i < talentsShown.size(); ++i) {
                    if (!placed[i] && talentsShown[i].talentPointsReq <= r) {
                        pick = i;
                        break;
                    }
                }
            }
            if (!pick) {
                // A button may still hold a talent of the tree shown before, so an empty slot has
                // to be switched off.
                b->setInactive();
                continue;
            }
            placed[*pick] = true;
            const TalentRow& row = talentsShown[*pick];
            Talent talent(row);
            // The special view lists owned talents only, and its buttons show level 1 whatever the
            // real level is.
            const std::int64_t level = specialView() ? 1 : shownLevel(row.ID);
            talent.currentLevel = level;
            // onButtonPressed reads this back with any_cast to std::int64_t, which accepts that
            // exact type and no other.
            b->params = {row.ID};
            b->setActive(talent, level, treePoints, g);
            // The name shows in the talent display; on the small button it would not fit.
            if (engine::Label* label = b->getLabel()) label->hide();
        }
    }
}

void TalentTreePanel::selectNewTalentTree() {
    treeSelector_->show();
    treeMenu_->hide();
    // Makes the panel's own background transparent while the chooser stands on it; setTalentTree
    // restores it.
    background_->setSelfModulate({1, 1, 1, 0});
    for (auto& [tree, b] : chooserButtons_) {
        b->setText(engine::tr(treeKey(tree)));
        b->set_btn_visible(tree != Trees::ROBOTICS);
    }
    chooserSpecial_->setText(engine::tr("ITEM_SPECIAL"));
    showPanel();
}

void TalentTreePanel::selectCurrentTree() { setTalentTree(currentTree.empty() ? "arcane" : currentTree, false); }

void TalentTreePanel::showPanel() {
    show();
    // The tree menu isn't forced open while points are spent, because selectNewTalentTree may just
    // have hidden it in favour of the chooser. The points box shows in reset mode only, not at
    // level-up.
    if ((isLevelUp || isResetTalentsPanel) && !bossFlag()) {
        pointsPanel_->setVisible(isResetTalentsPanel);
    } else {
        treeMenu_->show();
    }
    updatePanels();
}

void TalentTreePanel::redoPanel() {
    GladiatorObject* g = record();
    // The same sum as for a reset in doSceneReady; without a gladiator it counts as level 1.
    setPoints(TomeOfKnowledge::talentPointsPerLevel * static_cast<int>(g ? g->characterLevel : 1) - 1);
    showPanel();
}

// Writes what is on screen from currentTree, treePoints and pointsToSpend. It doesn't recount
// treePoints, so after a change to the talents setTalentTree has to run as well.
void TalentTreePanel::updatePanels() {
    GladiatorObject* g = record();
    pointsHeading_->setText(engine::upperText(engine::tr("POINTS_TO_SPEND")));
    pointsAmount_->setText(std::to_string(pointsToSpend));
    if (currentTree == Trees::SPECIAL) {
        header_->setText(engine::tr("SPECIES_TYPE") + " & " + engine::tr("CLASS_TYPE") + " " + engine::tr("TALENTS"));
    } else if (devMode()) {
        header_->setText(engine::tr(treeKey(currentTree)) + " : " + std::to_string(treePoints) +
                         " in tree. Points left to spend : " + std::to_string(pointsToSpend));
    } else {
        header_->setText(engine::tr(treeKey(currentTree)) + " : " +
                         engine::formatCount("POINTS_ASSIGNED", treePoints, {std::to_string(treePoints)}));
    }
    if (devMode() && g && g->myTalents) bossSummary_->setText(g->myTalents->getTalentsSummary(false));
    const bool automaton = g && g->checkIsAutomaton();
    for (auto& [tree, b] : schoolButtons_) {
        b->setText(engine::tr(treeKey(tree)));
        // Robotics is for automatons and the other four trees for everyone else; boss creation
        // shows all five.
        const bool show = bossFlag() || (tree == Trees::ROBOTICS ? automaton : !automaton);
        b->set_btn_visible(show);
    }
    specialButton_->set_btn_visible(false);
    for (auto& [tree, b] : chooserButtons_)
        if (tree == Trees::ROBOTICS) b->set_btn_visible(false);
    refreshWayOut();
}

void TalentTreePanel::showTalent(const TalentRow& talent) {
    const std::int64_t level = shownLevel(talent.ID);
    // A copy, so that the level shown goes into the text without touching the row passed in.
    TalentRow at = talent;
    at.currentLevel = level;
    // Measured by the points already in this tree, not by the points left to spend.
    const bool available = talent.talentPointsReq <= treePoints;
    const bool learnable = available && level < talent.maxLevel;
    aboutPanel_->show();
    talentIcon_->setTexturePath("graphics/ui/icons/talents/" + talent.fileName + ".png");
    talentName_->setText(engine::tr(talent.talentName));
    removeButton_->set_btn_visible(bossFlag());
    const auto info = TomeOfTalents::getTalentInfo(at, true);
    std::string text;
    // The second text is read before the level is checked, so getTalentInfo has to supply both
    // even for a talent at its top level.
    const std::string next = "\n\n" + colouredLabel(engine::tr("NEXT")) + info.texts[1];
    // With a top level of 3, level 0 shows only the next text, level 2 the current and the next,
    // and level 3 the current one under the MAX_LEVEL label.
    if (level == 0) {
        text = next;
    } else {
        text = "\n\n" +
               colouredLabel(firstCapital(engine::tr(level == talent.maxLevel ? "MAX_LEVEL" : "LEVEL")) + " " +
                             std::to_string(level) + " ") +
               info.texts[0];
        if (level < talent.maxLevel) text += next;
    }
    description_->setText(text);
    if (!available) {
        levelLine_->setText(engine::formatCount("POINTS_REQUIRED", talent.talentPointsReq, {std::to_string(talent.talentPointsReq)}));
        levelLine_->setFontColor(RED);
    } else {
        levelLine_->setFontColor(WHITE);
        levelLine_->setText(level == 0 ? engine::tr("NOT_YET_LEARNED")
                                       : engine::format(engine::tr("TALENT_LEVEL"),
                                                        {std::to_string(level), std::to_string(talent.maxLevel)}));
    }
    selectedTalentID = talent.ID;
    bool showLearn = learnable && (isLevelUp || isResetTalentsPanel);
    if (devMode()) showLearn = true;
    // Comes last so that it also overrules the dev mode line: with no points left there is nothing
    // to learn with.
    if ((isLevelUp || isResetTalentsPanel) && pointsToSpend <= 0) showLearn = false;
    learnButton_->set_btn_visible(showLearn);
    classSketch_->hide();
}

// Raises the talent by one level. Only the points are checked here; showTalent applies the tier
// and level limits by hiding the learn button.
void TalentTreePanel::addTalent(std::int64_t talentID) {
    if (pointsToSpend <= 0) return;
    GladiatorObject* g = record();
    if (!g || !g->myTalents) return;
    const std::int64_t level = g->myTalents->checkForTalent(talentID, TalentSystem::ORIGINAL_ARRAY) + 1;
    g->myTalents->addTalent(talentID, level, TalentSystem::ORIGINAL_ARRAY);
    // Stats come before setTalentTree, which then counts the new point: going from 7 to 8 points
    // in the tree opens the second tier at once.
    g->updateGladiatorStats();
    setPoints(pointsToSpend - 1);
    setTalentTree(currentTree, true);
    // Reopens the talent display that setTalentTree closed. The row is taken from talentsData
    // because talentsShown has just been rebuilt.
    if (const TalentRow* row = g->myTalents->talentsData ? g->myTalents->talentsData->find(talentID) : nullptr)
        showTalent(*row);
    // Only the last point ends the spending, so talentAdded isn't sent for the ones before it.
    // Boss creation carries on with no points left.
    if (pointsToSpend == 0 && !bossFlag()) {
        resetButton_->set_btn_visible(false);
        keepButton_->set_btn_visible(false);
        SignalManager::get().talentAdded.emit();
    }
}

// Takes away all levels of the talent at once and returns as many points: with 3 levels held and 2
// points left, 5 are left, within the limits of setPoints. The level must be read before the
// removal, as it is the refund.
void TalentTreePanel::removeTalent(std::int64_t talentID) {
    GladiatorObject* g = record();
    if (!g || !g->myTalents) return;
    const std::int64_t held = g->myTalents->checkForTalent(talentID, TalentSystem::ORIGINAL_ARRAY);
    if (held <= 0) return;
    g->myTalents->removeTalent(talentID, held, g->myTalents->originalTalentsArray);
    setPoints(pointsToSpend + static_cast<int>(held));
    g->updateGladiatorStats();
    setTalentTree(currentTree, false);
    if (const TalentRow* row = g->myTalents->talentsData ? g->myTalents->talentsData->find(talentID) : nullptr)
        showTalent(*row);
}

void TalentTreePanel::showTreeAfterRestart() {
    GladiatorObject* g = record();
    setTalentTree(std::string(g && g->checkIsAutomaton() ? Trees::ROBOTICS : Trees::WARFARE), false);
    updatePanels();
}

void TalentTreePanel::resetTalents() {
    clearGladiatorTalents();
    // This redraws with the treePoints from before the clearing; showTreeAfterRestart then
    // recounts them. The snapshot isn't touched, so the old talents can still be restored after
    // several resets.
    redoPanel();
    resetButton_->set_btn_visible(true);
    showTreeAfterRestart();
}

void TalentTreePanel::randomTalents() {
    // Clears first, so the random talents don't pile up on earlier ones; the points that this
    // hands back are set to zero below.
    resetTalents();
    GladiatorObject* g = record();
    if (g) {
        g->setNPCTalents({bossTrees[0], bossTrees[1], bossTrees[2]});
        g->updateGladiatorStats();
    }
    setPoints(0);
    setTalentTree(currentTree, false);
}

// Ends the spending without using the points left. In reset mode the snapshot replaces whatever
// was learned since; at level-up there is nothing to restore and the points simply lapse.
void TalentTreePanel::keepOldTalents() {
    GladiatorObject* g = record();
    if (g && g->myTalents) {
        if (isResetTalentsPanel && haveSnapshot_) {
            g->myTalents->originalTalentsArray = snapshot_;
            // Rebuilds the combined talents from the restored original ones, and must come before
            // the stats are worked out.
            g->myTalents->combineOriginalAndBonusTalents();
        }
        g->updateGladiatorStats();
    }
    setPoints(0);
    resetButton_->set_btn_visible(false);
    keepButton_->set_btn_visible(false);
    setTalentTree(currentTree, false);
    // Sent although nothing was learned, because it is the same signal that addTalent sends when
    // the last point is spent.
    SignalManager::get().talentAdded.emit();
}

std::int64_t TalentTreePanel::openTalentLevels() {
    GladiatorObject* g = record();
    if (!g || !g->myTalents) return 0;
    std::int64_t open = 0;
    for (const std::string& tree : offeredTrees())
        for (const TalentRow& row : g->myTalents->getTalents(tree))
            open += std::max<std::int64_t>(
                0, row.maxLevel - g->myTalents->checkForTalent(row.ID, TalentSystem::ORIGINAL_ARRAY));
    return open;
}

// With 5 points at level-up and room for 3, the warning shows at once but the button doesn't.
// After three more talents 2 points and no room are left, and then the button appears. The free
// levels are counted only while points are being spent.
void TalentTreePanel::refreshWayOut() {
    const bool spending = (isLevelUp || isResetTalentsPanel) && !bossFlag() && pointsToSpend > 0;
    const bool cannotPlaceAll = spending && openTalentLevels() < pointsToSpend;
    // Reset mode can always go back to the old talents; the level-up night only needs a way on
    // when no talent can take its point at all.
    const bool offer = spending && (isResetTalentsPanel || openTalentLevels() == 0);
    keepButton_->set_btn_visible(offer);
    warning_->setVisible(cannotPlaceAll);
    warning_->setText(cannotPlaceAll ? engine::tr("TALENTS_CANNOT_TAKE_POINTS") : std::string{});
}

// Named buttons are tried first; whatever is left is taken for a talent button, known by the ID in
// its first parameter.
void TalentTreePanel::onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) {
    for (const auto& [name, tree] : schools())
        if (bName == name) return setTalentTree(tree, true);
    for (const auto& [name, tree] : choosers())
        if (bName == name) return setTalentTree(tree, true);
    if (bName == "ButtonSpecial") return setTalentTree(std::string(Trees::SPECIAL), true);
    if (bName == "ButtonLearnTalent") return addTalent(selectedTalentID);
    if (bName == "ButtonRemoveTalent") return removeTalent(selectedTalentID);
    if (bName == "ButtonResetTalents") return resetTalents();
    if (bName == "ButtonRandomTalents") return randomTalents();
    if (bName == "ButtonKeepTalents") return keepOldTalents();
    (void)button;
    if (bParams.empty()) return;
    const auto* id = std::any_cast<std::int64_t>(&bParams.front());
    if (id == nullptr) return;
    // Only talents of the tree on show are found; any other ID does nothing.
    for (const TalentRow& row : talentsShown)
        if (row.ID == *id) return showTalent(row);
}

// Tier and slot count from 1, as in the node names, while the arrays count from 0. The tier is
// tested first because it is used as an index in the slot test. Null when out of range.
TalentTreeButton* TalentTreePanel::getTalentButton(int tier, int slot) const {
    if (tier < 1 || tier > TIERS || slot < 1 || slot > SLOTS_PER_TIER[static_cast<std::size_t>(tier - 1)])
        return nullptr;
    return buttons_[static_cast<std::size_t>(tier - 1)][static_cast<std::size_t>(slot - 1)];
}

engine::Label* TalentTreePanel::getReqLabel(int tier) const {
    if (tier < 1 || tier > TIERS) return nullptr;
    return reqLabels_[static_cast<std::size_t>(tier - 1)];
}

// Null for a tree that isn't in schools(); the special button is kept apart and isn't found here.
JEXButton* TalentTreePanel::getSchoolButton(std::string_view tree) const {
    for (const auto& [t, b] : schoolButtons_)
        if (t == tree) return b;
    return nullptr;
}

}  // namespace game
