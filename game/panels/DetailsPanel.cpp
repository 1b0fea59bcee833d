/*
 * Lays out the text fields, sliders and voice buttons of the page and passes each edit to the
 * player's GladiatorObject. Handlers write to that record first, and updatePanels then reads it
 * back into the controls, so the record and not the widgets holds the truth. Signals tell
 * listeners whether the look, the size or the voice changed. Two flags steer the sliders:
 * settingUp_ mutes them while they are refilled, and beSilent marks a running pitch sample.
 */
#include "game/panels/DetailsPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfCharacterNames.h"
#include "game/tomes/VoiceSets.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"
#include "game/utils/TypedText.h"

#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"

#include <cmath>

namespace game {

namespace {

constexpr double PITCH_MIN = 0.8;
constexpr double PITCH_MAX = 1.2;

// Looked up afresh on each use rather than stored, so a replaced gladiator is picked up. It is
// null without a game or a gladiator, and the callers return early in that case.
GladiatorObject* player() {
    GameData* game = GlobalVars::get().gameData.get();
    return game ? game->myGladiatorObject.get() : nullptr;
}

// Both quotes share one limit; only the name has its own.
std::size_t limitOf(int panel) {
    return panel == DetailsPanel::PANEL_NAME ? TypedText::MAX_NAME_CHARACTERS : TypedText::MAX_QUOTE_CHARACTERS;
}

// The bonus text is two lines, each begun with a line break: the height's, then the weight's.
std::string bonusLine(std::string_view text, int line) {
    if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
    const std::size_t cut = text.find('\n');
    // Without a second break the whole text belongs to the height, and the weight gets an empty
    // string.
    if (cut == std::string_view::npos) return line == 0 ? std::string(text) : std::string{};
    return std::string(line == 0 ? text.substr(0, cut) : text.substr(cut + 1));
}

}  // namespace

DetailsPanel::DetailsPanel() : BaseScene(std::string(SCENE_NAME), std::string(SCENE_NAME)) { buildLayout(); }

DetailsPanel::~DetailsPanel() = default;

// Creates the controls without their translated captions, which setupPanel fills in. Arrays count
// from 0, while handlers and getters number panels and sliders from 1.
void DetailsPanel::buildLayout() {
    using engine::HAlign;
    engine::Panel* box = PanelKit::box(this, "Panel", {{460, 70}, {800, 570}});
    heading_ = PanelKit::label(box, "Heading", {{20, 8}, {760, 36}}, 24, HAlign::CENTER, true);
    heading_->setFontColor(PanelKit::HEADING);
    const char* names[] = {"NameText", "TauntQuoteText", "VictoryQuoteText"};
    for (int i = 0; i < 3; ++i) {
        // The rows start at 56, 122 and 188. The last field ends at 188 + 24 + 36 = 248, just
        // above the reason text at 252.
        const float y = 56.0f + 66.0f * static_cast<float>(i);
        fieldLabels_[static_cast<std::size_t>(i)] = PanelKit::label(box, std::string(names[i]) + "Label", {{30, y}, {740, 22}}, 14);
        fieldLabels_[static_cast<std::size_t>(i)]->setFontColor(PanelKit::DIM);
        auto* field = box->createChild<engine::LineEdit>(names[i]);
        field->setRect({{30, y + 24}, {740, 36}});
        // One character over the limit still arrives, so the reason can be shown.
        field->setMaxLength(static_cast<int>(limitOf(i + 1)) + 1);
        // Copied into the callbacks by value, because i is gone by the time they run. The numbers
        // 1 to 3 match the textPanels enum.
        const int panel = i + 1;
        field->textChanged.connect(tracker(), [this, panel](const std::string& t) { _on_NameText_text_changed(t, panel); });
        field->focusEntered.connect(tracker(), [this, panel] { _on_NameText_focus_entered(panel); });
        fields_[static_cast<std::size_t>(i)] = field;
    }
    reason_ = PanelKit::label(box, "ReasonText", {{30, 252}, {740, 24}}, 14, HAlign::LEFT, true);
    reason_->setFontColor({1.0f, 0.35f, 0.3f, 1});
    const char* sliders[] = {"HeightSlider", "WeightSlider", "PitchSlider"};
    for (int i = 0; i < 3; ++i) {
        // Rows at 290, 354 and 418, the same heights the three value labels below use; move them
        // together.
        const float y = 290.0f + 64.0f * static_cast<float>(i);
        sliderLabels_[static_cast<std::size_t>(i)] = PanelKit::label(box, std::string(sliders[i]) + "Label", {{30, y}, {160, 24}}, 14);
        sliderLabels_[static_cast<std::size_t>(i)]->setFontColor(PanelKit::DIM);
        // The 0 to 1 range holds only until updatePanels sets the real limits. Pitch moves in
        // steps of 0.05, since its whole range is just 0.8 to 1.2.
        auto* s = PanelKit::slider(box, sliders[i], {{30, y + 28}, {300, 22}}, 0, 1, i == 2 ? 0.05 : 1);
        const int number = i + 1;
        s->valueChanged.connect(tracker(), [this, number](double v) { _on_HSlider_value_changed(v, number); });
        sliders_[static_cast<std::size_t>(i)] = s;
    }
    heightValue_ = PanelKit::label(box, "HeightValue", {{350, 290}, {420, 60}}, 14);
    weightValue_ = PanelKit::label(box, "WeightValue", {{350, 354}, {420, 60}}, 14);
    pitchValue_ = PanelKit::label(box, "PitchValue", {{350, 418}, {420, 60}}, 14);
    voiceSetLabel_ = PanelKit::label(box, "VoiceSetLabel", {{30, 490}, {160, 24}}, 14);
    voiceSetLabel_->setFontColor(PanelKit::DIM);
    // onButtonPressed tells the voice buttons apart by these names.
    PanelKit::button(box, sceneName, "ButtonLeftVox", {{30, 518}, {40, 40}}, 18)->setText("<");
    voiceSet_ = PanelKit::label(box, "VoiceSet", {{76, 518}, {220, 40}}, 16, HAlign::CENTER, true);
    PanelKit::button(box, sceneName, "ButtonRightVox", {{300, 518}, {40, 40}}, 18)->setText(">");
    PanelKit::button(box, sceneName, "ButtonPlayVox", {{350, 518}, {120, 40}}, 16)->setText(">>");
}

// Fills in the translated texts, then the player's values, and announces the gladiator last, when
// the page already shows the record.
void DetailsPanel::setupPanel() {
    heading_->setText(engine::tr("DETAILS"));
    fields_[0]->setPlaceholder(engine::tr("ENTER_NAME"));
    fields_[1]->setPlaceholder(engine::tr("PLACEHOLDER_TAUNT_QUOTE"));
    fields_[2]->setPlaceholder(engine::tr("PLACEHOLDER_VICTORY_QUOTE"));
    const char* labels[] = {"GLADIATOR_NAME", "TAUNT_QUOTE", "VICTORY_QUOTE"};
    for (std::size_t i = 0; i < 3; ++i) fieldLabels_[i]->setText(engine::tr(labels[i]));
    const char* sliderKeys[] = {"HEIGHT", "WEIGHT", "VOICE_PITCH"};
    for (std::size_t i = 0; i < 3; ++i) sliderLabels_[i]->setText(engine::tr(sliderKeys[i]));
    voiceSetLabel_->setText(engine::tr("VOICE_SET"));
    reason_->setText({});
    updatePanels();
    update_gladiator_skin();
}

// Copies the record into the controls; without a gladiator they keep what they show. Handlers call
// it after a change because height and weight affect each other's texts: the weight text is worked
// out from both values.
void DetailsPanel::updatePanels() {
    GladiatorObject* g = player();
    if (!g) return;
    fields_[0]->setText(g->characterName);
    fields_[1]->setText(g->tauntQuote);
    fields_[2]->setText(g->victoryQuote);
    const std::string bonus = TomeOfKnowledge::getHeightWeightBonusText(*g);
    heightValue_->setText(TomeOfKnowledge::getCharacterHeight(g->characterHeight) + "\n" + bonusLine(bonus, 0));
    weightValue_->setText(TomeOfKnowledge::getCharacterWeight(g->characterWeight, g->characterHeight) + "\n" +
                          bonusLine(bonus, 1));
    // Changing the limits may move a slider's value. While the flag is set,
    // _on_HSlider_value_changed ignores such a move, which would otherwise overwrite the
    // gladiator's height, weight or pitch. The limits come before the value, so that the value is
    // not measured against the old range.
    settingUp_ = true;
    sliders_[0]->setMin(g->minHeight);
    sliders_[0]->setMax(g->maxHeight);
    sliders_[0]->setValueNoSignal(g->characterHeight);
    sliders_[1]->setMin(g->minWeight);
    sliders_[1]->setMax(g->maxWeight);
    sliders_[1]->setValueNoSignal(g->characterWeight);
    sliders_[2]->setMin(PITCH_MIN);
    sliders_[2]->setMax(PITCH_MAX);
    sliders_[2]->setValueNoSignal(g->voicePitch);
    settingUp_ = false;
    const auto& names = VoiceSets::voiceSetNames();
    // A negative index, or one past the end of the list, shows an empty name instead of reading
    // outside it.
    voiceSet_->setText(g->voiceSet >= 0 && static_cast<std::size_t>(g->voiceSet) < names.size()
                           ? std::string(names[static_cast<std::size_t>(g->voiceSet)])
                           : std::string{});
    pitchValue_->setText(JEXUtils::numberText(g->voicePitch));
}

// Runs on each edit, not on confirmation. Accepted text goes into the record with its first letter
// raised, while the field keeps what was typed until updatePanels next fills it. A number outside
// the three panels is ignored.
void DetailsPanel::_on_NameText_text_changed(const std::string& newText, int panel) {
    GladiatorObject* g = player();
    if (!g || panel < PANEL_NAME || panel > PANEL_VICTORY_QUOTE) return;
    // The word filter is for multiplayer, where others read the texts: its substring match
    // would refuse ordinary solo names ("Titus", "Hancock").
    const TypedText::WordFilter refusedWords =
        GameModes::get().isMultiplayer() ? &TomeOfCharacterNames::checkIllegalWords : nullptr;
    const TypedText::Result result = TypedText::check(newText, limitOf(panel), refusedWords);
    if (!result.accepted()) {
        std::string reason = engine::tr(result.reason);
        // Only this message takes the limit as an argument; the other reasons are shown as
        // translated.
        if (result.reason == "TEXT_TOO_LONG") reason = engine::format(reason, {std::to_string(limitOf(panel))});
        reason_->setText(reason);
        // Only a refused word makes the error sound; other refusals show just the text.
        if (result.reason == "TEXT_NOT_ALLOWED") JEXSoundManager::get().playUI("button_error");
        clearText(panel);
        return;
    }
    reason_->setText({});
    const std::string text = JEXUtils::firstLetterToUpper(result.text);
    if (panel == PANEL_NAME) g->characterName = text;
    if (panel == PANEL_TAUNT_QUOTE) g->tauntQuote = text;
    if (panel == PANEL_VICTORY_QUOTE) g->victoryQuote = text;
}

// Entering a field already drops the old text from the record, so leaving it without typing keeps
// the default, not the earlier entry.
void DetailsPanel::_on_NameText_focus_entered(int panel) { clearText(panel); }

// Empties the field but not the record: the gladiator gets a random name or the default quote. The
// defaults use the same translation keys as the placeholders, so the empty field still shows the
// quote in force. A random name becomes visible in the field only with the next updatePanels.
void DetailsPanel::clearText(int panel) {
    GladiatorObject* g = player();
    if (!g || panel < PANEL_NAME || panel > PANEL_VICTORY_QUOTE) return;
    fields_[static_cast<std::size_t>(panel - 1)]->setText({});
    if (panel == PANEL_NAME) g->doRandomName();
    if (panel == PANEL_TAUNT_QUOTE) g->tauntQuote = engine::tr("PLACEHOLDER_TAUNT_QUOTE");
    if (panel == PANEL_VICTORY_QUOTE) g->victoryQuote = engine::tr("PLACEHOLDER_VICTORY_QUOTE");
    update_gladiator_skin();
}

// Presses that are not voice buttons change nothing in the record here; they only ask listeners to
// refresh the gladiator.
void DetailsPanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    GladiatorObject* g = player();
    if (!g) return;
    if (bName == "ButtonPlayVox") {
        g->playVocalSound("Hurt", 15);
        gladiatorTalk.emit();
    } else if (bName == "ButtonLeftVox" || bName == "ButtonRightVox") {
        // The argument is a step, not an index: -1 for the left button and 1 for the right.
        g->setCharacterVoiceSet(bName == "ButtonLeftVox" ? -1 : 1);
        gladiatorTalk.emit();
    } else {
        gladiatorUpdated.emit();
    }
    updatePanels();
}

// Slider 1 is height, 2 is weight and 3 is pitch.
void DetailsPanel::_on_HSlider_value_changed(double value, int slider) {
    GladiatorObject* g = player();
    if (!g || settingUp_) return;
    if (slider == 1) {
        // The new height is stored before the signal, so listeners that rescale the gladiator read
        // the new value.
        g->setCharacterHeight(value);
        gladiatorScaled.emit();
        g->setGladiatorParameters();
    } else if (slider == 2) {
        g->setCharacterWeight(value);
        gladiatorScaled.emit();
        g->setGladiatorParameters();
    } else if (slider == 3) {
        // The first change starts a sample. Changes during the next half second are still stored,
        // but with the second argument false and without another sample, so dragging the slider
        // does not start one per step.
        g->setCharacterVoicePitch(value, !beSilent);
        if (!beSilent) {
            sample_.run(pitchSample());
            // pitchSample refreshes the panel when it ends, so the refresh below is skipped.
            return;
        }
    }
    updatePanels();
}

engine::Task<> DetailsPanel::pitchSample() {
    // Set before the first wait, so a slider change arriving during the sample finds it and does
    // not start a second one.
    beSilent = true;
    gladiatorTalk.emit();
    co_await engine::delay(0.5);
    beSilent = false;
    // The second gladiatorTalk comes after beSilent is cleared, so listeners can tell the end of
    // the sample from its start by that flag.
    gladiatorTalk.emit();
    updatePanels();
}

// Takes the textPanels numbers: 1 gives the first field, at index 0. Anything outside 1 to 3 gives
// null, so callers must check.
engine::LineEdit* DetailsPanel::getField(int panel) const {
    if (panel < PANEL_NAME || panel > PANEL_VICTORY_QUOTE) return nullptr;
    return fields_[static_cast<std::size_t>(panel - 1)];
}

engine::Slider* DetailsPanel::getSlider(int slider) const {
    if (slider < 1 || slider > 3) return nullptr;
    return sliders_[static_cast<std::size_t>(slider - 1)];
}

}  // namespace game
