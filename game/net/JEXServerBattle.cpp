// The online battle on this machine: the shared weather, the ready handshake, the server's dice
// for the first turn and every round, the other player's actions, heckles, the spare-or-kill
// verdict and the opponent's leaving.

#include "game/net/JEXServerUtils.h"

#include "game/net/DuelMessages.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Log.h"

namespace game {

using engine::Json;

namespace {

constexpr std::string_view BATTLE_TYPES[] = {"allready",          "domultiplayerturn", "dosyncturnsfromserver",
                                             "opponenthasleft",   "opponentreadypressed", "spareorkillreceived",
                                             "doweatherreceived", "hecklereceived"};

}  // namespace

void JEXServerUtils::doSoloCommonRoll() { commondiceroll = JEXUtils::randomBetween(1, 100); }

bool JEXServerUtils::handleBattleMessage(const std::string& type, const Json& /*data*/) {
    for (std::string_view t : BATTLE_TYPES)
        if (type == t) {
            engine::log("Server message \"" + type + "\" dropped: online battles are not built");
            return true;
        }
    return false;
}

}  // namespace game
