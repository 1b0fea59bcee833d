/*
 * Builds the clock's labels and pictures once, then rewrites their contents from the current game.
 * A clock change runs updateClock(), which sets the champion count and the restock counter and,
 * with the time shown, goes on to showTimePics(). The pictures have a brake of their own: drawing
 * them sets updateCooldown, and process() runs it down again. With no current game, fixed values
 * stand in for the champion count, battles and chapter.
 */
#include "game/panels/DoomsdayClock.h"

#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SignalManager.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/tomes/TomeOfTime.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Plural.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

constexpr std::string_view DIAL = "graphics/ui/hub/doomsday_clock_dial.png";
constexpr std::string_view HOURGLASS = "graphics/ui/hub/pic_restock_hourglass.png";

engine::Label* outlined(engine::Label* l) {
    l->setOutlineSize(2);
    l->setOutlineColor({0.08f, 0.05f, 0.03f, 1});
    return l;
}

}  // namespace

DoomsdayClock::DoomsdayClock() : engine::Control(std::string(SCENE_NAME)) {
    setRect({{950, 8}, {320, 200}});
    setMouseFilter(engine::MouseFilter::IGNORE);
    // The picture throttle counts down every frame.
    setProcess(true);
    PanelKit::picture(this, "Dial", {{0, 0}, {320, 200}}, DIAL);
    // The champion count sits on the dial's face.
    outlined(PanelKit::label(this, "ChampionsRemain", {{26, 62}, {120, 56}}, 44, engine::HAlign::CENTER, true))
        ->setFontColor(PanelKit::HEADING);
    outlined(PanelKit::label(this, "ChampionsRemainText", {{16, 118}, {140, 44}}, 14, engine::HAlign::CENTER));

    auto* restock = PanelKit::box(this, "PanelRestock", {{164, 108}, {146, 82}});
    PanelKit::picture(restock, "Hourglass", {{4, 8}, {40, 40}}, HOURGLASS);
    outlined(PanelKit::label(restock, "Time", {{40, 2}, {44, 36}}, 28, engine::HAlign::CENTER, true))
        ->setFontColor(PanelKit::HEADING);
    outlined(PanelKit::label(restock, "Battles", {{86, 10}, {58, 24}}, 15));
    outlined(PanelKit::label(restock, "Stat", {{2, 50}, {142, 24}}, 14, engine::HAlign::CENTER))
        ->setFontColor(PanelKit::DIM);

    picWeather_ = PanelKit::picture(this, "PicWeather", {{178, 8}, {66, 66}}, {});
    outlined(PanelKit::label(picWeather_, "Stat", {{-14, 70}, {144, 22}}, 15, engine::HAlign::CENTER, true));
    outlined(PanelKit::label(picWeather_, "Time", {{70, 20}, {62, 26}}, 18, engine::HAlign::CENTER, true))
        ->setFontColor(PanelKit::HEADING);

    // The last call below undoes this hide(), since allowShowing starts true. It has to come after
    // the whole tree is built, because it uses picWeather_ and looks the labels up by path.
    hide();
    SignalManager::get().timeUpdated.connect(tracker(), [this] { updateClock(); });
    showDoomsdayClock(true, true);
}

DoomsdayClock::~DoomsdayClock() = default;

// "Time" and "Stat" exist under both PanelRestock and PicWeather, so their paths need the parent's
// name. Callers use the result unchecked: a node renamed in the constructor must be renamed in its
// path too.
engine::Label* DoomsdayClock::label(std::string_view path) const { return getNode<engine::Label>(path); }

void DoomsdayClock::process(double /*delta*/) {
    if (updateCooldown > 0) --updateCooldown;
}

void DoomsdayClock::showDoomsdayClock(bool doShow, bool withTime) {
    // Hiding clears allowShowing, and the next line turns later requests to show into hiding. The
    // texts are still brought up to date while hidden.
    if (!doShow) allowShowing = false;
    if (!allowShowing) doShow = false;
    showTime = withTime;
    picWeather_->setVisible(showTime);
    setVisible(doShow);
    updateClock();
    showTimePics();
}

void DoomsdayClock::updateClock() {
    const GameData* game = GlobalVars::get().gameData.get();
    const int remaining = game != nullptr ? game->doGetRemainingChampions() : 1;
    label("ChampionsRemain")->setText(std::to_string(remaining));
    // Five left takes CHAMPIONS_REMAIN; one, which is also the value without a game, takes
    // CHAMPION_REMAINS.
    label("ChampionsRemainText")->setText(engine::tr(remaining > 1 ? "CHAMPIONS_REMAIN" : "CHAMPION_REMAINS"));
    if (showTime) showTimePics();
    showShopsRestockCounter();
}

void DoomsdayClock::showShopsRestockCounter() {
    const GameData* game = GlobalVars::get().gameData.get();
    const int battles = game != nullptr ? game->battlesUntilRestock : 0;
    label("PanelRestock/Time")->setText(std::to_string(battles));
    // The word agrees with the number by each language's plural rule (Polish has three forms).
    label("PanelRestock/Battles")->setText(engine::trCount("CLOCK_RESTOCK_BATTLES", battles));
    label("PanelRestock/Stat")->setText(engine::tr("SHOPS_RESTOCK"));
}

void DoomsdayClock::showTimePics() {
    // A call during the cooldown is dropped, not queued. When showDoomsdayClock() has already
    // drawn through updateClock(), its own direct call ends here.
    if (updateCooldown > 0) return;
    updateCooldown = REFRESH_FRAMES;
    const GameData* game = GlobalVars::get().gameData.get();
    const auto& numerals = TomeOfKnowledge::romanNumerals;
    // The chapter indexes the numeral table directly, so it is held between 0 and the last entry.
    const int chapter = std::clamp(game != nullptr ? game->currentChapter : 1, 0, static_cast<int>(numerals.size()) - 1);
    label("PicWeather/Stat")
        ->setText(TitleCase::capitalised(engine::tr("CHAPTER")) + " " +
                  std::string(numerals[static_cast<std::size_t>(chapter)]));
    weatherIcon_ = TomeOfTime::getWeatherString()[1];
    picWeather_->setTexturePath(weatherIcon_);
    label("PicWeather/Time")->setText(TomeOfTime::getCurrentTime(true, false));
}

}  // namespace game
