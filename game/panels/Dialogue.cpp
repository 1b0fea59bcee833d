/*
 * Types a list of lines into a bubble with two timers that take turns. A repeating one adds
 * characters through onNextChar until the line is complete; then a single pause leads to
 * onNextMessage, which starts the next line or ends the run. current_message and current_char hold
 * the position, and at most one of the two timers is held at a time.
 */
#include "game/panels/Dialogue.h"

#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Label.h"

namespace game {

namespace {


// Keeps multi-byte characters whole: "né" is three bytes but gives two entries. The loop relies on
// charLength returning at least 1.
std::vector<std::string> splitChars(const std::string& line) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t n = engine::utf8::charLength(line, i);
        out.push_back(line.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace

Dialogue::Dialogue() : engine::Node("Dialogue") {}

Dialogue::~Dialogue() = default;

void Dialogue::start_dialogue(std::vector<std::string> msg, engine::Node* speechBubble) {
    whichSpeechBubble = speechBubble;
    // The same pace whether or not instant dialogue is on.
    typing_speed = 0.005;
    read_time = 1;
    // The old timers go before the lines are replaced, so a tick left from the previous dialogue
    // cannot write into the new one.
    stop_dialogue();
    messages = std::move(msg);
    current_message = 0;
    current_char = 0;
    display.clear();
    // An empty list is allowed: the first tick finds no characters, goes straight to the pause,
    // and onNextMessage then ends the run.
    chars_ = messages.empty() ? std::vector<std::string>{} : splitChars(messages[0]);
    startNextChar();
}

void Dialogue::stop_dialogue() {
    if (nextChar_) nextChar_->stop();
    if (nextMessage_) nextMessage_->stop();
    nextChar_.reset();
    nextMessage_.reset();
}

void Dialogue::startNextChar() {
    engine::SceneTree* tree = getTree();
    if (tree == nullptr) return;
    // A timer fires at most once a frame, so a line grows by one character per frame.
    nextChar_ = tree->createTimer(typing_speed, this, true);
    nextChar_->timeout.connect(tracker(), [this] { onNextChar(); });
}

void Dialogue::writeToBubble() {
    // The bubble may be gone by now. The text is then not shown, but the typing runs on to its
    // end.
    engine::Node* bubble = whichSpeechBubble.get();
    if (bubble == nullptr) return;
    if (auto* label = bubble->getNode<engine::Label>("Label")) label->setText(display);
}

void Dialogue::onNextChar() {
    const std::size_t length = chars_.size();
    if (current_char < length) {
        const SettingsData& s = GlobalVars::get().settings();
        if (s.instantDialogue) {
            display = messages[current_message];
            // One short of the end, because the increment below completes it. For five characters
            // this sets 4, then 5, and the next tick starts the pause.
            current_char = length - 1;
        } else {
            if (s.doChatBlipSounds) {
                if (current_char + 1 == length)
                    JEXSoundManager::get().playUI("Dialog2");
                else
                    JEXSoundManager::get().playSFX("Dialog1");
            }
            display += chars_[current_char];
        }
        writeToBubble();
        ++current_char;
        return;
    }
    // This timer repeats, so without the stop each further tick would start another reading pause.
    if (nextChar_) nextChar_->stop();
    nextChar_.reset();
    engine::SceneTree* tree = getTree();
    if (tree == nullptr) return;
    nextMessage_ = tree->createTimer(read_time, this);
    nextMessage_->timeout.connect(tracker(), [this] { onNextMessage(); });
}

void Dialogue::onNextMessage() {
    nextMessage_.reset();
    // Adding 1 on the left avoids size() - 1, which would wrap to a huge number for an empty list.
    if (current_message + 1 >= messages.size()) {
        // The last line stays in the bubble.
        stop_dialogue();
        return;
    }
    ++current_message;
    display.clear();
    current_char = 0;
    chars_ = splitChars(messages[current_message]);
    startNextChar();
}

}  // namespace game
