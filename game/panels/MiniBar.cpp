/*
 * Shows one current and maximum pair of a bound gladiator as a coloured fill with text. initBar
 * binds the record and sets the fill at once; from then on process calls updateBars, which reads
 * the pair again and compares it with lastValue and lastMaxValue. A difference starts the flash,
 * the change text and the fill tween, and timerLeft_ later brings the value text back through
 * showStatValue.
 */
#include "game/panels/MiniBar.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Translation.h"
#include "engine/core/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace game {

namespace {

struct BarKind {
    BarTypes type;
    std::string_view key;
    engine::Color fill;
};

// Lookup table for keys, types and fill colours. A new BarTypes entry needs a row here: without it
// barTypeOf cannot find its key and keyOf answers "health".
constexpr std::array<BarKind, 10> BAR_KINDS{{
    {BarTypes::HEALTH, "health", {0.80f, 0.14f, 0.12f, 1}},
    {BarTypes::ESSENCE, "essence", {0.18f, 0.42f, 0.92f, 1}},
    {BarTypes::XP, "xp", {0.35f, 0.78f, 0.25f, 1}},
    {BarTypes::RAGE, "rage", {0.85f, 0.35f, 0.10f, 1}},
    {BarTypes::ARMOUR, "armour", {0.62f, 0.64f, 0.68f, 1}},
    {BarTypes::SPIRIT, "spirit", {1.0f, 0.85f, 0.0f, 1}},
    {BarTypes::EQUIPMENT_BURDEN, "equipmentBurden", {0.60f, 0.45f, 0.25f, 1}},
    {BarTypes::FAME, "fame", {0.85f, 0.65f, 0.20f, 1}},
    {BarTypes::POWER, "power", {0.70f, 0.30f, 0.85f, 1}},
    {BarTypes::TIME_LEFT, "timeLeft", {0.95f, 0.65f, 0.15f, 1}},
}};

// Delay and tween together take 0.83 seconds, so the fill arrives before the change text gives way
// after CHANGE_TEXT_SECONDS.
constexpr double FILL_TWEEN_SECONDS = 0.5;
constexpr double FILL_TWEEN_DELAY = 0.33;

// Casting cuts towards zero: 7.9 becomes 7 and -7.9 becomes -7. An empty optional counts as 0.
std::int64_t whole(double v) { return static_cast<std::int64_t>(v); }
std::int64_t whole(const std::optional<double>& v) { return v ? static_cast<std::int64_t>(*v) : 0; }

// Splits 0xRRGGBB into channels from 0 to 1: 0xff4200 gives 1.0, about 0.26 and 0, with full
// alpha.
engine::Color rgb(unsigned hex) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, 1};
}

}  // namespace

std::optional<BarTypes> MiniBar::barTypeOf(std::string_view key) {
    for (const BarKind& k : BAR_KINDS)
        if (k.key == key) return k.type;
    return std::nullopt;
}

std::string_view MiniBar::keyOf(BarTypes type) {
    for (const BarKind& k : BAR_KINDS)
        if (k.type == type) return k.key;
    return "health";
}

// An unknown key falls back to the health bar. The bar starts hidden until initBar shows it.
MiniBar::MiniBar(std::string_view barKey, bool mini, std::string name)
    : engine::Control(std::move(name)), barType(barTypeOf(barKey).value_or(BarTypes::HEALTH)), isMiniBar(mini) {
    setSize({220, 24});
    setMouseFilter(engine::MouseFilter::IGNORE);
    fill_ = createChild<engine::ProgressBar>("Fill");
    fill_->setAnchorsPreset(engine::LayoutPreset::FULL_RECT);
    fill_->setMouseFilter(engine::MouseFilter::IGNORE);
    engine::Color colour{1, 1, 1, 1};
    for (const BarKind& k : BAR_KINDS)
        if (k.type == barType) colour = k.fill;
    fill_->setColors({0.06f, 0.05f, 0.05f, 0.85f}, colour);
    statText_ = createChild<engine::Label>("StatText");
    statText_->setAnchorsPreset(engine::LayoutPreset::FULL_RECT);
    statText_->setHorizontalAlignment(engine::HAlign::CENTER);
    statText_->setVerticalAlignment(engine::VAlign::CENTER);
    statText_->setFontStyle({15, true, 2});
    statText_->setMouseFilter(engine::MouseFilter::IGNORE);
    spiritText_ = createChild<engine::Label>("SpiritText");
    spiritText_->setAnchorsPreset(engine::LayoutPreset::FULL_RECT);
    spiritText_->setHorizontalAlignment(engine::HAlign::RIGHT);
    spiritText_->setVerticalAlignment(engine::VAlign::CENTER);
    spiritText_->setFontStyle({13, true, 2});
    spiritText_->setMouseFilter(engine::MouseFilter::IGNORE);
    hide();
    setProcess(true);
}

void MiniBar::enterTree() {
    engine::Control::enterTree();
    // A bar may leave the tree and enter it again; the flag keeps its handlers and tooltip from
    // being registered twice.
    if (signalsConnected_) return;
    signalsConnected_ = true;
    SignalManager& signals = SignalManager::get();
    signals.doBattleOver.connect(tracker(), [this] { battleOver = true; });
    signals.doBattleResume.connect(tracker(), [this] { battleOver = false; });
    if (barType == BarTypes::SPIRIT)
        signals.register_tooltip(this, engine::tr("SPIRIT_BAR"), engine::tr("SPIRIT_BAR_DESC"));
}

std::pair<std::int64_t, std::int64_t> MiniBar::readValues() const {
    if (!myGladiatorObject) return {0, 0};
    const GladiatorObject& g = *myGladiatorObject;
    switch (barType) {
        case BarTypes::HEALTH: return {whole(g.currentHealth), whole(g.maxHealth)};
        case BarTypes::ESSENCE: return {whole(g.currentEssence), whole(g.maxEssence)};
        case BarTypes::XP: return {g.currentXP, g.nextXP};
        case BarTypes::ARMOUR: return {whole(g.currentArmourTotal), whole(g.maxArmourTotal)};
        case BarTypes::SPIRIT: return {whole(g.currentSpirit), whole(g.maxSpirit)};
        case BarTypes::EQUIPMENT_BURDEN: return {whole(g.currentEquipmentBurden), whole(g.maxEquipmentBurden)};
        case BarTypes::TIME_LEFT: return {g.currentTimeLeftToMakeMove, g.maxTimeLeftToMakeMove};
        // No per-arena victory count exists to read; rage and power have no values either.
        case BarTypes::FAME:
        case BarTypes::RAGE:
        case BarTypes::POWER: return {0, 0};
    }
    return {0, 0};
}

void MiniBar::setFillMax(std::int64_t max) {
    // A spirit bar runs from -max to +max.
    fill_->setMin(barType == BarTypes::SPIRIT ? -static_cast<double>(max) : 0.0);
    fill_->setMax(static_cast<double>(max));
}

void MiniBar::initBar(std::shared_ptr<GladiatorObject> gObject) {
    myGladiatorObject = std::move(gObject);
    show();
    const auto [current, max] = readValues();
    currentValue = current;
    maxValue = max;
    // A tween still running would keep writing the old record's values over the one set below.
    if (fillTween_) fillTween_->kill();
    setFillMax(max);
    fill_->setValue(static_cast<double>(current));
    fillTarget_ = static_cast<double>(current);
    barReady = true;
    if (barType == BarTypes::SPIRIT) doSpiritFlashAndShader();
}

void MiniBar::updateBars() {
    if (!myGladiatorObject) return;
    // Tested before the battleOver freeze, so a death still empties the bar when the battle has
    // ended.
    if (barType == BarTypes::HEALTH && myGladiatorObject->isDead) {
        currentValue = 0;
        fill_->setValue(0);
        fillTarget_ = 0;
        statText_->setText("0 / " + std::to_string(whole(myGladiatorObject->maxHealth)));
        return;
    }
    // An armour bar vanishes while its total, cut to a whole number, is 0, so 0.6 hides it as
    // well.
    if (barType == BarTypes::ARMOUR && whole(myGladiatorObject->currentArmourTotal) == 0)
        hide();
    else
        show();
    // Returning before the reading leaves lastValue untouched, so when the battle resumes the
    // whole difference is shown as one change.
    if (barType == BarTypes::HEALTH && battleOver) return;

    auto [current, max] = readValues();
    currentValue = current;
    maxValue = max;
    setFillMax(max);
    // The countdown writes its number and fill directly, with no flash, tween or comparison, and
    // does so on a mini bar too.
    if (barType == BarTypes::TIME_LEFT) {
        statText_->setText(std::to_string(current));
        fill_->setValue(static_cast<double>(current));
        fillTarget_ = static_cast<double>(current);
        return;
    }
    if (current == lastValue && max == lastMaxValue) return;

    current = std::min(current, max);
    currentValue = current;
    // The first reading has nothing to compare with, so it shows the value text instead of a
    // change from NEVER_READ.
    const bool readBefore = lastValue != NEVER_READ;
    if (GlobalVars::get().settings().doAnimatedUI && readBefore) {
        play("MiniBarFlashFromWhite");
        // Runs before lastValue is overwritten below, since the direction of the flash comes from
        // comparing it with currentValue.
        if (barType == BarTypes::SPIRIT) doSpiritFlashAndShader();
        if (!isMiniBar && !customTextShowing && barType != BarTypes::ARMOUR) {
            const std::int64_t change = current - lastValue;
            statText_->setText(change > 0 ? "+" + std::to_string(change) : std::to_string(change));
        }
    } else if (!isMiniBar) {
        showStatValue();
    }
    // A new maximum, such as 100 raised to 120, replaces the change text at once, because the
    // change alone would not show it.
    if (max != lastMaxValue || (statText_->getText() == "0" && barType != BarTypes::SPIRIT)) showStatValue();
    lastValue = current;
    lastMaxValue = max;

    // The new tween starts from the fill's present position, so a second change during the first
    // one goes on without a jump.
    if (fillTween_) fillTween_->kill();
    fillTween_ = createTween();
    engine::ProgressBar* fill = fill_;
    fillTarget_ = static_cast<double>(current);
    fillTween_->tweenValue<double>([fill](double v) { fill->setValue(v); }, fill->getValue(), fillTarget_, FILL_TWEEN_SECONDS)
        .setTrans(engine::Trans::QUAD)
        .setEase(engine::Ease::IN_OUT)
        .setDelay(FILL_TWEEN_DELAY);
    // Set last because showStatValue, which may have run above, clears the timer.
    timerLeft_ = CHANGE_TEXT_SECONDS;
}

void MiniBar::showStatValue() {
    timerLeft_.reset();
    if (showParticles) doShowParticles(false);
    if (isMiniBar || customTextShowing) return;
    if (barType == BarTypes::TIME_LEFT || barType == BarTypes::ARMOUR)
        statText_->setText(std::to_string(currentValue));
    else
        statText_->setText(std::to_string(currentValue) + " / " + std::to_string(maxValue));
}

// cText is a translation key. The text holds against change and value texts until
// clearCustomStatText drops the flag, and it stays visible after that until the next one is
// written.
void MiniBar::setCustomStatText(const std::string& cText, std::optional<engine::Color> cColor, bool doFlash) {
    statText_->setText(engine::tr(cText));
    customTextShowing = true;
    if (cColor) fill_->setColors({0.06f, 0.05f, 0.05f, 0.85f}, *cColor);
    if (doFlash && barType != BarTypes::SPIRIT) play("MiniBarFlashCycle");
}

void MiniBar::doShowParticles(bool doShow) {
    // The bars carry no particle emitter of their own; the state is kept for the next value text.
    showParticles = doShow;
}

// With a maximum of 100 the quarter is 25: -25 reads STRESSED, 24 CALM and 25 INSPIRED.
void MiniBar::doSpiritText() {
    const double quarter = static_cast<double>(maxValue) / 4.0;
    const double value = static_cast<double>(currentValue);
    const char* key = value <= -quarter ? "STRESSED" : value >= quarter ? "INSPIRED" : "CALM";
    spiritText_->setText(engine::tr(key));
}

void MiniBar::doSpiritFlashAndShader() {
    // The pairing is deliberate: spirit falling towards stress flashes "inspired".
    if (lastValue > currentValue)
        play("FlashInspired");
    else if (lastValue < currentValue)
        play("FlashStressed");
    // The sign is dropped, so -50 and 50 of 100 both give 50 percent and a frequency of 3.
    const double percent = JEXUtils::getPercent(std::abs(static_cast<double>(currentValue)), static_cast<double>(maxValue));
    frequencyX = 1 + 0.04 * percent;
    fill_->setColors({0.06f, 0.05f, 0.05f, 0.85f}, spiritColour());
}

engine::Color MiniBar::spiritColour() const {
    const double quarter = static_cast<double>(maxValue) / 4.0;
    const double value = static_cast<double>(currentValue);
    // The exact ends are tested first, as they would also pass the quarter tests below. Requiring
    // a positive maximum keeps 0 of 0 from counting as an end.
    if (maxValue > 0 && value == -static_cast<double>(maxValue)) return rgb(0xff4200);
    if (maxValue > 0 && value == static_cast<double>(maxValue)) return rgb(0xffd800);
    if (value <= -quarter) return rgb(0xa800ff);
    if (value >= quarter) return rgb(0xffde00);
    return rgb(0xffffff);
}

// Whatever its name, an animation gives the same flash; the name is only recorded for
// lastAnimation. Tinting through self-modulate leaves the colours set by setColors alone.
void MiniBar::play(std::string_view animation) {
    lastAnimation_ = std::string(animation);
    ++animationsPlayed_;
    // A short flash from white back to the bar's own colours.
    if (flashTween_) flashTween_->kill();
    flashTween_ = createTween();
    engine::ProgressBar* fill = fill_;
    fill->setSelfModulate({1.6f, 1.6f, 1.6f, 1});
    flashTween_->tweenValue<float>([fill](float v) { fill->setSelfModulate({v, v, v, 1}); }, 1.6f, 1.0f, 0.3);
}

void MiniBar::process(double delta) {
    if (!barReady) return;
    updateBars();
    if (timerLeft_) {
        *timerLeft_ -= delta;
        if (*timerLeft_ <= 0) showStatValue();
    }
}

}  // namespace game
