/*
 * Plays one side of an online duel from lobby to exit buttons and reports what this side saw.
 * playOnlineDuel moves through lobby, challenge, versus screen and arena as a chain of waits, each
 * stepping paced frames until a condition holds. A wait that fails before the arena returns the
 * report as filled so far, so reachedArena tells an early stop from a fought battle. Both sides
 * run this same code and differ only in who sends the challenge; the JSON pair carries a report
 * between processes.
 */
#include "support/OnlineDuel.h"
#include "game/battle/AttackFlow.h"

#include "support/CampaignFixture.h"
#include "support/GameWorld.h"
#include "support/RealTime.h"

#include "game/battle/ActionDispatch.h"
#include "game/battle/ArenaScene.h"
#include "game/battle/BattleAI.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SceneNames.h"
#include "game/menus/BattleIntroScene.h"
#include "game/menus/MultiplayerLobbyScene.h"
#include "game/net/JEXServerUtils.h"
#include "game/panels/ChallengeBox.h"
#include "game/panels/LobbyNamePanel.h"
#include "game/panels/SpareOrKillPanel.h"
#include "game/tomes/GameModes.h"
#include "game/tomes/TomeOfSkills.h"

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"

#include <chrono>
#include <functional>
#include <thread>

namespace harness {

using engine::Json;

namespace {

using S = game::TomeOfSkills::skills;

// Frames the player "thinks" before acting, so the other machine has begun the round.
constexpr int THINKING_FRAMES = 20;
// Game time runs this many times faster than real time.
constexpr std::int64_t PACE = 4;

}  // namespace

// The keys here must match those in fromJson letter for letter: a key known to one side only is
// dropped silently and the field reads as its default.
Json OnlineDuelReport::toJson() const {
    return Json{{"reachedArena", reachedArena}, {"ended", ended}, {"won", won}, {"disconnectionWin", disconnectionWin},
                {"defaultWin", defaultWin}, {"verdictReceived", verdictReceived}, {"spared", spared}, {"hour", hour},
                {"weather", weather}, {"temperature", temperature}, {"mydiceroll", mydiceroll},
                {"enemydiceroll", enemydiceroll}, {"advantage", advantage}, {"firstTurnWon", firstTurnWon},
                {"fightsWon", fightsWon}, {"fightsLost", fightsLost}, {"turnSyncs", turnSyncs},
                {"relayedDropped", relayedDropped}, {"commonRolls", commonRolls}, {"performed", performed},
                {"applied", applied}};
}

OnlineDuelReport OnlineDuelReport::fromJson(const Json& j) {
    OnlineDuelReport r;
    // A missing key leaves the field at its default, while a present one of the wrong type throws.
    // The field arrives as a reference, so decay_t strips that to name the plain type to read.
    auto get = [&](const char* key, auto& field) {
        if (j.contains(key)) field = j.at(key).get<std::decay_t<decltype(field)>>();
    };
    get("reachedArena", r.reachedArena);
    get("ended", r.ended);
    get("won", r.won);
    get("disconnectionWin", r.disconnectionWin);
    get("defaultWin", r.defaultWin);
    get("verdictReceived", r.verdictReceived);
    get("spared", r.spared);
    get("hour", r.hour);
    get("weather", r.weather);
    get("temperature", r.temperature);
    get("mydiceroll", r.mydiceroll);
    get("enemydiceroll", r.enemydiceroll);
    get("advantage", r.advantage);
    get("firstTurnWon", r.firstTurnWon);
    get("fightsWon", r.fightsWon);
    get("fightsLost", r.fightsLost);
    get("turnSyncs", r.turnSyncs);
    get("relayedDropped", r.relayedDropped);
    get("commonRolls", r.commonRolls);
    get("performed", r.performed);
    get("applied", r.applied);
    return r;
}

// The world must outlive the call, since the lobby, versus and arena pointers below belong to its
// scene tree and are not owned here.
OnlineDuelReport playOnlineDuel(GameWorld& world, const OnlineDuelOptions& o) {
    OnlineDuelReport report;
    game::GameData& game = startCampaignDay(world);
    armPlayer(game);
    game.myGladiatorObject->uniqueID = o.uniqueID;
    game.myGladiatorObject->characterName = o.name;
    game.myGladiatorObject->preferredArenaNumber = 1;
    game::GameModes::get().setGameMode(game::GameModes::gameModes::MULTIPLAYER);
    game::GlobalVars& gv = game::GlobalVars::get();
    gv.serverAddress = o.serverAddress;
    gv.serverAddressGiven = true;
    game::JEXServerUtils& server = game::JEXServerUtils::get();
    const auto patience = std::chrono::seconds(o.patienceSeconds);
    // Both machines keep near one pace, as two screens at their frame rate would: four frames
    // of game time for every sixtieth of a second, whatever else the computer is doing.
    const auto start = std::chrono::steady_clock::now();
    std::int64_t stepped = 0;
    // Each frame is due at a time counted from the start, not from the frame before: with PACE 4,
    // frame 240 is due after 1,000,000 microseconds. A frame that runs late finds its time already
    // past and does not sleep, so the delay is made up. Frames stepped directly through
    // world.stepFrames are neither counted nor paced.
    auto step = [&] {
        world.stepFrames(1);
        ++stepped;
        const auto due = start + std::chrono::microseconds(stepped * 1000000 / (60 * PACE));
        std::this_thread::sleep_until(due);
    };
    // The step limit is too high to matter, so real time ends a wait. Each call starts its own
    // deadline with the full patience.
    auto frames = [&](const std::function<bool()>& done) { return stepUntil(step, done, 1 << 30, patience); };
    auto scene = [&] { return world.tree().getCurrentScene(); };

    auto* lobby = dynamic_cast<game::MultiplayerLobbyScene*>(world.openScene(game::SceneNames::MULTIPLAYER_LOBBY_SCENE));
    if (lobby == nullptr || !frames([&] { return server.connectedToServer; })) return report;
    world.stepFrames(130);
    if (!world.pressButton("ButtonInvis") ||
        !frames([&] { return lobby->lobbyMode == game::MultiplayerLobbyScene::LobbyModes::IN_LOBBY; }))
        return report;

    if (o.challenger) {
        game::LobbyNamePanel* row = nullptr;
        // The rows are searched again after every frame because the opponent may log on later than
        // this player. Rows queued for deletion are passed over, as they would be gone a frame
        // later. The result of the wait is not needed: a row still null says it ran out.
        frames([&] {
            for (engine::Node* n : lobby->findChild("Rows")->getChildren())
                if (auto* r = dynamic_cast<game::LobbyNamePanel*>(n); r && !r->isQueuedForDeletion() && r->gladiator.uniqueID == o.opponentID)
                    row = r;
            return row != nullptr;
        });
        if (row == nullptr) return report;
        row->onButtonPressed(nullptr, std::string(game::LobbyNamePanel::BTN_INVIS), {});
    } else {
        // A box that shows as a prompt does not count, so only a challenge box of the other kind
        // is answered with yes.
        if (!frames([&] { return lobby->challengeBox && lobby->challengeBox->challengePanelShowing && !lobby->challengeBox->isPromptBox; }))
            return report;
        world.stepFrames(THINKING_FRAMES);
        lobby->challengeBox->onButtonPressed(nullptr, std::string(game::ChallengeBox::BUTTON_YES), {});
    }

    // The versus screen: READY once it shows.
    game::BattleIntroScene* versus = nullptr;
    // The current scene is looked up anew each frame, and the cast stays null until the versus
    // screen has replaced the lobby. The button must also be enabled, because the handler is
    // called directly below.
    if (!frames([&] {
            versus = dynamic_cast<game::BattleIntroScene*>(scene());
            return versus != nullptr && versus->readyButton()->isVisibleInTree() && !versus->readyButton()->isDisabled();
        }))
        return report;
    // Copied before READY is pressed, so the report holds the conditions shown on the versus
    // screen.
    report.hour = game.currentHour;
    report.weather = game.weather;
    report.temperature = game.temperature;
    versus->onButtonPressed(nullptr, std::string(game::BattleIntroScene::BTN_TO_BATTLE), {});

    game::ArenaScene* arena = nullptr;
    if (!frames([&] {
            arena = dynamic_cast<game::ArenaScene*>(scene());
            return arena != nullptr && arena->battleAI != nullptr;
        }))
        return report;
    report.reachedArena = true;
    report.mydiceroll = server.mydiceroll;
    report.enemydiceroll = server.enemydiceroll;
    // An advantage or first turn not yet decided is reported as false, the same as a lost one.
    report.advantage = server.rollAdvantage.value_or(false);
    report.firstTurnWon = arena->onlineFirstTurnWon().value_or(false);

    int thinking = 0;
    std::int64_t syncsSeen = 0;
    bool pressed = false;
    const bool done = frames([&] {
        // The counter marks a new sync, not the roll itself: two rounds in a row may roll the same
        // number, and both belong in the list.
        if (server.turnSyncsReceived != syncsSeen) {
            syncsSeen = server.turnSyncsReceived;
            report.commonRolls.push_back(server.commondiceroll);
        }
        game::Gladiator* hero = arena->heroGladiator;
        // Only frames in which the hero may act count as thinking, so the action falls on the
        // twentieth such frame, and the count then starts again for the next one.
        if (arena->buttonsShowing() && hero != nullptr && hero->isActiveGladiator) {
            if (++thinking >= THINKING_FRAMES) {
                thinking = 0;
                arena->hideCommandBar();
                const game::GladiatorObject& g = *hero->myGladiatorObject;
                std::int64_t action = S::WALK_FORWARD;
                // Rest comes before attack, so a tired hero rests even with the enemy in range.
                // With a maximum essence of 100, 24 rests and 25 does not; out of range, the hero
                // walks forward.
                if (g.currentEssence < g.maxEssence * 0.25) action = S::REST;
                else if (game::routines::isInAttackRange(*hero)) action = S::ATTACK_QUICK;
                game::routines::doAction(*hero, action);
            }
        }
        // The flag keeps the verdict to one press, as the panel may stay visible for further
        // frames. The loser never presses and just waits for the exit buttons.
        if (auto* panel = arena->getSpareOrKillPanel(); panel && !pressed && panel->wasVictorious && panel->isVisibleInTree()) {
            pressed = true;
            panel->pressSpare();
        }
        return arena->exitButtonsShown;
    });
    // A wait that ran out of patience counts as not ended, even if the battle was over by then.
    report.ended = done && arena->battleIsOver;
    // Without the null check, a missing winner would equal a missing hero and read as a win.
    report.won = arena->winner != nullptr && arena->winner == arena->heroGladiator;
    report.disconnectionWin = arena->opponentDisconnected;
    report.defaultWin = arena->battleAI && arena->battleAI->forceVictory;
    report.verdictReceived = arena->spareSignalConnected;
    report.turnSyncs = server.turnSyncsReceived;
    report.relayedDropped = server.relayedActionsDropped;
    report.performed = server.performedActions;
    report.applied = server.appliedActions;
    report.fightsWon = game.myGladiatorObject->fightsWon;
    report.fightsLost = game.myGladiatorObject->fightsLost;
    return report;
}

}  // namespace harness
