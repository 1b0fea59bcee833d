#pragma once

// The typewriter that writes lines into a speech bubble or caption box, one character a frame,
// with a reading pause after each line. The bubble's child "Label" receives the text.

#include "engine/core/NodeHandle.h"
#include "engine/core/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Timer;
}

namespace game {

class Dialogue : public engine::Node {
public:
    Dialogue();
    ~Dialogue() override;

    std::vector<std::string> messages{"...", "..."};
    double typing_speed = 0.01;
    double read_time = 1.75;
    std::size_t current_message = 0;
    std::size_t current_char = 0;
    std::string display;
    engine::NodeHandle<engine::Node> whichSpeechBubble;

    void start_dialogue(std::vector<std::string> msg, engine::Node* speechBubble);
    void stop_dialogue();

    // The two timers' ticks (public for the timers and for tests).
    void onNextChar();
    void onNextMessage();

    [[nodiscard]] bool isTyping() const { return nextChar_ != nullptr; }
    [[nodiscard]] bool isReading() const { return nextMessage_ != nullptr; }

private:
    void startNextChar();
    void writeToBubble();

    std::shared_ptr<engine::Timer> nextChar_;
    std::shared_ptr<engine::Timer> nextMessage_;
    // Character boundaries of the current line (UTF-8).
    std::vector<std::string> chars_;
};

}  // namespace game
