#pragma once

// The room's chat on the lobby: the log (the last 50 lines as rich text), the entry field for
// typed lines, and the talk list of canned lines with its talk button and its cool-down. It
// sends through the game-server client; it never writes its own line into the log, since the
// server hands every room line back to its sender too.

#include "engine/ui/Control.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class LineEdit;
class OptionButton;
class RichTextLabel;
}  // namespace engine

namespace game {

class GladiatorObject;
class JEXButton;

class LobbyChatPanel : public engine::Control {
public:
    static constexpr std::string_view BTN_TALK = "ButtonTalk";
    // Frames the talk button rests after a press.
    static constexpr int TALK_COOL_DOWN_FRAMES = 120;
    static constexpr float WIDTH = 600;
    static constexpr float HEIGHT = 200;

    // `sceneName`: the lobby's, so the talk button's press reaches the lobby; `roomName`: the
    // lobby's current room, which lives as long as this panel.
    LobbyChatPanel(const std::string& sceneName, const std::string& roomName);

    // Trusted markup of the lobby's own (welcome, presence, cancelled lines) or a received line
    // already made safe (LobbyChat::shownLine).
    void addToChatLog(std::string line);
    void updateChatLog();
    void clearChatLog();
    // Empty text: nothing. Otherwise checked (typed or canned), sent with the speaker's name, or
    // refused with "button_error"; the chosen canned line is forgotten either way.
    void doSendBroadcast(std::string_view text, bool canned = false);
    // The four battle chatters and the player's own two quotes.
    void initializeTalkPanel(const GladiatorObject* g);
    // The talk button: the chosen canned line, then the cool-down (also when nothing was sent).
    void onTalkPressed();
    void _on_TalkOptions_item_selected(int index);
    void _on_NameText_text_entered(const std::string& text);

    void process(double delta) override;

    std::vector<std::string> chatLogArray;
    std::string broadcastText;
    int chatCoolDownCounter = 0;

private:
    const std::string& roomName_;
    engine::RichTextLabel* log_ = nullptr;
    engine::LineEdit* entry_ = nullptr;
    engine::OptionButton* talk_ = nullptr;
    JEXButton* talkButton_ = nullptr;
};

}  // namespace game
