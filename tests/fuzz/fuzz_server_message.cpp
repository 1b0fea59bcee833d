// libFuzzer harness for what the game server sends: any bytes, taken as one received message,
// go through the client's reader and the handler of its type, with a player and a lobby that
// takes every call, as in the lobby (a chat line is made up as the log shows it). Built and run
// by scripts/fuzz.sh.

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/net/JEXServerUtils.h"
#include "game/net/LobbyChat.h"
#include "game/net/ServerScreens.h"
#include "game/tomes/GameModes.h"

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"
#include "engine/ui/RichText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

// Reads whatever it is handed, as a lobby drawing it would.
class ReadingLobby : public engine::Node, public game::ServerLobby {
public:
    ReadingLobby() : engine::Node("MultiplayerLobbyScene") {}
    std::size_t seen = 0;
    void doConnected() override { ++seen; }
    void doCannotConnect() override { ++seen; }
    // As the chat log shows a line: whatever markup it holds, only the sender's name is coloured
    // and the text reads as written.
    void addToChatLog(const game::ChatLine& line) override {
        const std::string shown = game::LobbyChat::shownLine(line);
        std::size_t coloured = 0;
        for (const engine::RichSpan& span : engine::parseRichText(shown)) {
            if (!span.image.empty() || span.bold) std::abort();
            if (span.rgba) ++coloured;
        }
        if (coloured > 1 || (!line.senderName && coloured != 0)) std::abort();
        if (engine::richTextPlain(engine::escapeRichText(line.text)) != line.text) std::abort();
        seen += shown.size();
    }
    void recRoomSelected(const std::vector<game::GladiatorRow>& rows) override {
        for (const auto& r : rows) seen += r.characterName.size() + r.classText.size();
    }
    void doAddGladiatorPanel(const game::GladiatorRow& row) override { seen += row.uniqueID.size(); }
    void doRemoveGladiatorPanel(std::string_view id) override { seen += id.size(); }
    void updateGladiatorRoomCount() override { ++seen; }
    void updateRoomPopulations(bool, const std::vector<std::int64_t>& p) override { seen += p.size(); }
    void doLeaderboardsDataReceived(const std::vector<game::LeaderboardRow>& rows, int n) override {
        seen += rows.size() + static_cast<std::size_t>(n);
    }
    void showOathBreakerPanel() override { ++seen; }
    // The lobby's own lines carry a peer's name: it must show as written.
    void addLocalChatLine(std::string markup) override {
        for (const engine::RichSpan& span : engine::parseRichText(markup))
            if (!span.image.empty()) std::abort();
        seen += markup.size();
    }
    [[nodiscard]] std::string nametodisplayifcancelled() const override { return "[img]graphics/x.png[/img]Cas"; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::SceneTree* tree = [] {
        game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
        game::GlobalVars::get().createNewGameData();
        auto player = std::make_shared<game::GladiatorObject>();
        player->setIsPlayer(true);
        player->createNewGladiator(1);
        game::GlobalVars::get().gameData->myGladiatorObject = player;
        auto* t = new engine::SceneTree();
        auto* lobby = t->getRoot().addChild(std::make_unique<ReadingLobby>());
        game::JEXServerUtils::get().attachToTree(*t);
        game::JEXServerUtils::get().setMultiplayerLobbyScene(lobby);
        return t;
    }();
    (void)tree;
    game::JEXServerUtils::get().handleMessageText(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
