// libFuzzer harness for what the game server and the other player send about challenges and
// online battles: any bytes, taken as one received message, go through the client's reader and
// the handler of its type, with a lobby, a versus screen and a battle screen that take every
// call (the battle screen by the same checks of relayed actions the arena makes). Built and
// run by scripts/fuzz.sh.

#include "game/characters/GladiatorObject.h"
#include "game/characters/JumpDirection.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/net/JEXServerUtils.h"
#include "game/net/ServerScreens.h"
#include "game/tomes/GameModes.h"

#include "engine/core/Node.h"
#include "engine/core/SceneTree.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

class Lobby : public engine::Node, public game::ServerLobby {
public:
    Lobby() : engine::Node("MultiplayerLobbyScene") {}
    std::size_t seen = 0;
    void doConnected() override {}
    void doCannotConnect() override {}
    void addToChatLog(const game::ChatLine& line) override { seen += line.text.size(); }
    void addLocalChatLine(std::string markup) override { seen += markup.size(); }
    void recRoomSelected(const std::vector<game::GladiatorRow>& rows) override { seen += rows.size(); }
    void doAddGladiatorPanel(const game::GladiatorRow&) override {}
    void doRemoveGladiatorPanel(std::string_view) override {}
    void updateGladiatorRoomCount() override {}
    void updateRoomPopulations(bool, const std::vector<std::int64_t>&) override {}
    void doLeaderboardsDataReceived(const std::vector<game::LeaderboardRow>&, int) override {}
    void showOathBreakerPanel() override {}
    void hideChallengeBox() override { ++seen; }
};

class Versus : public engine::Node, public game::ServerVersus {
public:
    Versus() : engine::Node("BattleIntroScene") {}
    void doForceEndBattleIntro() override {}
    void prepareEnemyLight(bool) override {}
};

// Checks what the handlers pass on against the ranges they promise.
class Arena : public engine::Node, public game::ServerArena {
public:
    Arena() : engine::Node("ArenaScene") {}
    bool hasWinner() const override { return false; }
    void loadGladiatorRolls(const game::TurnRolls& r) override {
        if (r.commondiceroll < 1 || r.commondiceroll > 100 || r.hglad.primaryAction < 1 || r.eglad.secondaryAction > 8)
            std::abort();
    }
    void doSyncTurnsFromServer() override {}
    bool doMultiplayerTurn(std::int64_t skillid, const engine::Json& params) override {
        if (skillid < 1) std::abort();
        if (params.is_array() && !params.empty() && params[0].is_string())
            if (auto d = game::parseJumpDirection(params[0].get_ref<const std::string&>()))
                if (!(std::abs(d->x) <= 1 && std::abs(d->y) <= 1)) std::abort();
        return true;
    }
    void doHeckled(const std::string&, std::int64_t n) override {
        if (n < 1 || n > 4) std::abort();
    }
    void doMultiplayerSpareOrKillReceived(bool, const game::FightRecord& w, const game::FightRecord& l) override {
        if (w.fightsWon < 0 || l.fightsLost < 0) std::abort();
    }
    void doOpponentLeft(const game::FightRecord&) override {}
    void doConnectionLost() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::SceneTree* tree = [] {
        // The handlers' refusal lines go to the program's output; libFuzzer reports on stderr.
        if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
        game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
        game::GlobalVars::get().createNewGameData();
        auto player = std::make_shared<game::GladiatorObject>();
        player->setIsPlayer(true);
        player->createNewGladiator(1);
        player->uniqueID = "hero-1";
        game::GlobalVars::get().gameData->myGladiatorObject = player;
        auto* t = new engine::SceneTree();
        auto* lobby = t->getRoot().addChild(std::make_unique<Lobby>());
        t->getRoot().addChild(std::make_unique<Versus>());
        auto* arena = t->getRoot().addChild(std::make_unique<Arena>());
        game::JEXServerUtils& client = game::JEXServerUtils::get();
        client.attachToTree(*t);
        client.setMultiplayerLobbyScene(lobby);
        client.setArena(arena);
        return t;
    }();
    game::JEXServerUtils& client = game::JEXServerUtils::get();
    client.handleMessageText(std::string_view(reinterpret_cast<const char*>(data), size));
    // The handlers that wait a frame finish theirs.
    tree->step();
    // What one battle keeps grows with it; a fuzzing run is one endless battle.
    client.performedActions.clear();
    client.appliedActions.clear();
    return 0;
}
