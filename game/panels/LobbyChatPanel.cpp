/*
 * Shows the lobby's chat log and sends lines to the room, either picked from a list of ready-made
 * phrases or typed into a field. Both ways meet in doSendBroadcast, which checks the line before
 * it goes to JEXServerUtils. A picked phrase waits in broadcastText until onTalkPressed sends it
 * and starts a cooldown that process counts down. Sending does not write to the log; lines appear
 * there through addToChatLog.
 */
#include "game/panels/LobbyChatPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GlobalVars.h"
#include "game/net/JEXServerUtils.h"
#include "game/net/LobbyChat.h"
#include "game/panels/PanelKit.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/core/Translation.h"
#include "engine/ui/LineEdit.h"
#include "engine/ui/OptionButton.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RichTextLabel.h"

namespace game {

namespace {

// Focusing the field clicks, as the other entry fields of the lobby do.
class ChatEntry : public engine::LineEdit {
public:
    ChatEntry() : engine::LineEdit("NameText") {}
    void focusEnter() override {
        engine::LineEdit::focusEnter();
        JEXSoundManager::get().playUI("button_click1");
    }
};

// The chatter phrases use item ids 0 to 3, so the two quote ids must stay outside that range.
constexpr int TALK_CHATTERS = 4;
constexpr int TAUNT_QUOTE_ID = 5;
constexpr int VICTORY_QUOTE_ID = 6;

}  // namespace

LobbyChatPanel::LobbyChatPanel(const std::string& sceneName, const std::string& roomName)
    : engine::Control("ChatPanel"), roomName_(roomName) {
    setRect({{0, 0}, {WIDTH, HEIGHT}});
    // The talk button's cooldown runs in process, so without this the button would stay disabled
    // after its first press.
    setProcess(true);
    talk_ = createChild<engine::OptionButton>("TalkOptions");
    talk_->setRect({{0, 0}, {420, 32}});
    talk_->itemSelected.connect(tracker(), [this](int index) { _on_TalkOptions_item_selected(index); });
    talkButton_ = PanelKit::button(this, sceneName, std::string(BTN_TALK), {{428, 0}, {172, 32}}, 16);
    talkButton_->setText(engine::tr("TALK"));

    auto* frame = createChild<engine::Panel>("ChatLogFrame");
    frame->setRect({{0, 38}, {WIDTH, 122}});
    log_ = frame->createChild<engine::RichTextLabel>("ChatLog");
    log_->setRect({{8, 4}, {WIDTH - 16, 114}});
    log_->setFontSize(14);
    log_->setDefaultColor(PanelKit::TEXT);
    log_->setScrollFollowing(true);

    auto* entry = addChild(std::make_unique<ChatEntry>());
    entry->setRect({{0, 166}, {WIDTH, 32}});
    entry->setMaxLength(static_cast<int>(LobbyChat::MAX_TYPED_CHARACTERS));
    entry->setPlaceholder(engine::tr("CHAT_PLACEHOLDER"));
    entry->setFontColor(PanelKit::TEXT);
    entry->textSubmitted.connect(tracker(), [this](const std::string& text) { _on_NameText_text_entered(text); });
    entry_ = entry;
}

// One line comes in per call, so dropping a single oldest line is enough to keep the log within
// MAX_CHAT_LENGTH.
void LobbyChatPanel::addToChatLog(std::string line) {
    chatLogArray.push_back(std::move(line));
    if (chatLogArray.size() > LobbyChat::MAX_CHAT_LENGTH) chatLogArray.erase(chatLogArray.begin());
    updateChatLog();
}

void LobbyChatPanel::updateChatLog() {
    std::string text;
    for (const std::string& line : chatLogArray) text += line + "\n";
    log_->setText(std::move(text));
}

void LobbyChatPanel::clearChatLog() {
    chatLogArray.clear();
    log_->clear();
}

void LobbyChatPanel::doSendBroadcast(std::string_view text, bool canned) {
    if (text.empty()) return;
    // The check must come before the clear below, because onTalkPressed passes broadcastText
    // itself and text is then a view into it.
    const LobbyChat::Checked checked = canned ? LobbyChat::checkCannedLine(text) : LobbyChat::checkTypedLine(text);
    // Cleared for refused lines too, so a phrase has to be picked again before the next talk press
    // can send anything.
    broadcastText.clear();
    if (!checked.accepted) {
        JEXSoundManager::get().playUI("button_error");
        return;
    }
    GladiatorObject* g = currentPlayer();
    JEXServerUtils::get().sendChatMessage(LobbyChat::outgoingLine(g != nullptr ? g->characterName : "", checked.text),
                                          roomName_);
}

// A null gladiator still gets both quote entries, with empty text, so the list always holds six
// items.
void LobbyChatPanel::initializeTalkPanel(const GladiatorObject* g) {
    talk_->clear();
    for (int i = 1; i <= TALK_CHATTERS; ++i) talk_->addItem(engine::tr("BATTLE_CHATTER_" + std::to_string(i)), i - 1);
    talk_->addItem(g != nullptr ? g->tauntQuote : std::string{}, TAUNT_QUOTE_ID);
    talk_->addItem(g != nullptr ? g->victoryQuote : std::string{}, VICTORY_QUOTE_ID);
    // Nothing is selected at the start; the prompt fills the closed list until a phrase is picked.
    talk_->select(-1);
    talk_->setText(engine::tr("TALK_OPTIONS_PROMPT"));
}

void LobbyChatPanel::_on_TalkOptions_item_selected(int index) {
    if (const auto* item = talk_->getItem(index)) broadcastText = item->text;
}

void LobbyChatPanel::onTalkPressed() {
    doSendBroadcast(broadcastText, true);
    // Counted in process calls, not seconds, so the wait depends on the frame rate. It starts even
    // when there was nothing to send.
    chatCoolDownCounter = TALK_COOL_DOWN_FRAMES;
    talkButton_->set_btn_enabled(false);
}

void LobbyChatPanel::_on_NameText_text_entered(const std::string& text) {
    JEXSoundManager::get().playUI("button_click2");
    doSendBroadcast(text, false);
}

void LobbyChatPanel::process(double /*delta*/) {
    if (chatCoolDownCounter <= 0) return;
    // The button is enabled on the one call that brings the counter from 1 to 0; later calls
    // return above.
    if (--chatCoolDownCounter == 0) talkButton_->set_btn_enabled(true);
}

}  // namespace game
