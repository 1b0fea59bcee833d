#pragma once

// The hub's clock: grand champions left, battles until the shops restock, and, with the time
// shown, the chapter numeral, today's weather picture and the hour. It refreshes itself on every
// clock change; the pictures at most once every REFRESH_FRAMES frames.
//
// Node tree: "ChampionsRemain", "ChampionsRemainText"; "PanelRestock" with "Time", "Battles"
// and "Stat"; the picture "PicWeather" with "Stat" (chapter) and "Time" (hour).

#include "engine/ui/Control.h"

#include <string>
#include <string_view>

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class DoomsdayClock : public engine::Control {
public:
    static constexpr std::string_view SCENE_NAME = "DoomsdayClock";
    static constexpr int REFRESH_FRAMES = 30;

    DoomsdayClock();
    ~DoomsdayClock() override;

    bool showTime = true;
    // Once the panel is asked to hide, it never shows again.
    bool allowShowing = true;
    int updateCooldown = 0;

    void showDoomsdayClock(bool doShow, bool withTime);
    void updateClock();
    void showShopsRestockCounter();
    void showTimePics();

    void process(double delta) override;

    [[nodiscard]] engine::Label* label(std::string_view path) const;
    [[nodiscard]] engine::TextureRect* getPicWeather() const { return picWeather_; }
    // The picture path shown in PicWeather (empty for an unknown weather).
    [[nodiscard]] const std::string& getWeatherIcon() const { return weatherIcon_; }

private:
    engine::TextureRect* picWeather_ = nullptr;
    std::string weatherIcon_;
};

}  // namespace game
