#pragma once

// One row of the lobby's list: a realm (its name, level range and population; a press enters
// it) or a gladiator in the room (name, species and class, level; a press challenges it). The
// own row cannot be pressed; the room's computer gladiator is tinted dark red.

#include "game/framework/BaseScene.h"
#include "game/net/ServerMessages.h"

#include "engine/core/Signal.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class LobbyNamePanel : public BaseScene {
public:
    static constexpr std::string_view SCENE_NAME = "LobbyNamePanel";
    static constexpr std::string_view BTN_INVIS = "ButtonInvis";
    static constexpr std::string_view BTN_ACTION = "ButtonAction";
    static constexpr float WIDTH = 600;
    static constexpr float HEIGHT = 58;

    // A realm row's data: server room name, index, lowest level, display key.
    struct RealmRow {
        std::string roomName;
        int roomID = 0;
        int roomLevel = 1;
        std::string roomRealmName;
    };

    LobbyNamePanel();
    ~LobbyNamePanel() override;

    void setupPanel(const RealmRow& realm);
    void setupPanel(const GladiatorRow& gladiator, bool isMyGladiator = false);
    void setPopulation(std::int64_t population);
    // Detached from the list; the row frees itself at the end of the frame.
    void removePanel();

    void onButtonPressed(JEXButton* button, const std::string& bName, const ButtonParams& bParams) override;

    bool isRoomPanel = true;
    bool isMyGladiator = false;
    bool isBot = false;
    bool panelAvailable = true;
    RealmRow realm;
    GladiatorRow gladiator;

    engine::Signal<RealmRow> roomSelected;
    engine::Signal<GladiatorRow> prepareChallengeGladiator;

    [[nodiscard]] std::string mainText() const;
    [[nodiscard]] std::string subText() const;

private:
    void buildLayout();
    void setPressable(bool pressable);

    engine::Label* main_ = nullptr;
    engine::Label* sub_ = nullptr;
    engine::Label* level_ = nullptr;
    engine::TextureRect* platform_ = nullptr;
    engine::TextureRect* mapIcon_ = nullptr;
    JEXButton* invisible_ = nullptr;
    JEXButton* action_ = nullptr;
};

}  // namespace game
