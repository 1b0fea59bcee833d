/*
 * Builds a plate with three labels and a timed fade, and leaves it hidden until showDaysRemaining
 * fills in the texts and starts the animation. The animation ends the panel itself: its last key
 * calls doEndPanel by name through callMethod, which emits the completion signal and queues the
 * node for removal. Nothing here keeps a timer of its own, so the panel's life depends on that key
 * being reached.
 */
#include "game/panels/DaysRemaining.h"

#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "engine/core/Utf8.h"

#include <cctype>
#include <memory>

namespace game {

namespace {

constexpr std::string_view PLATE = "graphics/ui/hub/days_remaining_plate.png";
constexpr engine::Rect2 DAYS_RECT{{0, 26}, {560, 90}};
constexpr engine::Rect2 CAPTION_RECT{{0, 116}, {560, 34}};
constexpr engine::Rect2 PLACE_RECT{{0, 156}, {560, 36}};
// Without a deadline the place takes the count's room.
constexpr engine::Rect2 PLACE_ALONE_RECT{{0, 80}, {560, 60}};

engine::Label* outlined(engine::Label* l) {
    l->setOutlineSize(3);
    l->setOutlineColor({0.08f, 0.02f, 0.01f, 1});
    return l;
}

}  // namespace

DaysRemaining::DaysRemaining() : engine::Control(std::string(SCENE_NAME)) {
    setRect({{0, 0}, {1280, 720}});
    setMouseFilter(engine::MouseFilter::IGNORE);
    auto* plate = PanelKit::picture(this, "Plate", {{360, 220}, {560, 220}}, PLATE);
    daysText_ = outlined(PanelKit::label(plate, "DaysText", DAYS_RECT, 76, engine::HAlign::CENTER, true));
    daysText_->setFontColor(PanelKit::HEADING);
    daysUntilReturnText_ =
        outlined(PanelKit::label(plate, "DaysUntilReturnText", CAPTION_RECT, 26, engine::HAlign::CENTER, true));
    locationText_ = outlined(PanelKit::label(plate, "LocationText", PLACE_RECT, 24, engine::HAlign::CENTER));
    locationText_->setFontColor(PanelKit::DIM);

    player_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    player_->setRootNode("..");
    auto countdown = std::make_shared<engine::Animation>();
    countdown->setLength(COUNTDOWN_TIME);
    // With COUNTDOWN_TIME at 3.0 the plate fades in until 0.35 s, stays opaque until 2.5 s and is
    // gone at 3.0 s, the moment the method key below ends the panel.
    countdown->track("Plate", "modulate:a").add(0, 0.0f).add(0.35, 1.0f).add(COUNTDOWN_TIME - 0.5, 1.0f).add(COUNTDOWN_TIME, 0.0f);
    // The name given here must match the one callMethod compares with. A rename on one side only
    // would leave the panel without its end.
    countdown->methodTrack(".").add(COUNTDOWN_TIME, "doEndPanel");
    player_->addAnimation("DaysCountdown", std::move(countdown));
    hide();
}

DaysRemaining::~DaysRemaining() = default;

bool DaysRemaining::callMethod(std::string_view method, const engine::Json& /*args*/) {
    if (method != "doEndPanel") return false;
    doEndPanel();
    return true;
}

// The name is folded only for the test: lower case, apostrophes dropped, blanks turned into
// underscores. A place that is not a numbered observatory returns its translated name unfolded.
std::string DaysRemaining::placeText(std::string_view arenaKey) {
    const std::string name = engine::tr(arenaKey);
    std::string folded;
    for (const char c : engine::utf8::asciiLower(name)) {
        if (c == '\'') continue;
        folded += c == ' ' ? '_' : c;
    }
    // "observatory" has 11 characters, so index 11 holds the separator and index 12 the digit.
    if (!folded.starts_with("observatory")) return name;
    // "Observatory 3" folds to "observatory_3": the digit after the blank numbers it.
    if (folded.size() <= 12 || std::isdigit(static_cast<unsigned char>(folded[12])) == 0) return name;
    // '3' - '0' gives 3, which picks entry 3 of romanNumerals, so the table needs an entry at the
    // digit itself.
    const auto n = static_cast<std::size_t>(folded[12] - '0');
    return engine::tr("OBSERVATORY") + " " + std::string(TomeOfKnowledge::romanNumerals[n]);
}

void DaysRemaining::showDaysRemaining() {
    // In multiplayer the animation is not started, so this call leads to no completion signal and
    // no removal.
    if (GameModes::get().isMultiplayer()) {
        hide();
        return;
    }
    show();
    daysText_->setText(std::to_string(TomeOfTime::get().getDaysRemaining()));
    daysUntilReturnText_->setText(engine::tr("DAYS_REMAINING"));
    const GameData* game = GlobalVars::get().gameData.get();
    locationText_->setText(game != nullptr ? placeText(game->arenaName) : std::string{});
    // A missing game counts as unlimited days: the count and its caption are hidden and the place
    // text is empty.
    const bool unlimited = game == nullptr || game->unlimitedDays;
    daysText_->setVisible(!unlimited);
    daysUntilReturnText_->setVisible(!unlimited);
    locationText_->setRect(unlimited ? PLACE_ALONE_RECT : PLACE_RECT);
    locationText_->setFontSize(unlimited ? 34 : 24);
    JEXSoundManager::get().playUI("DaysRemainingThrob");
    player_->play("DaysCountdown");
}

void DaysRemaining::doEndPanel() {
    // Listeners hear the completion once per panel, even if doEndPanel is called again before the
    // node is gone.
    if (ended_) return;
    ended_ = true;
    SignalManager::get().daysRemainingComplete.emit();
    queueFree();
}

}  // namespace game
