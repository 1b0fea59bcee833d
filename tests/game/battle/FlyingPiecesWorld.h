#pragma once

// Two fighters standing in a stand-in arena that is a node, as the battle screen is: its
// "Ground" carries the nodes the floor, its contact area and the chasm areas hang on, and every
// report of a projectile is recorded.

#include "../characters/GladiatorTestWorld.h"

#include "game/battle/ArenaServices.h"
#include "game/globals/SignalManager.h"

#include "engine/render/Node2D.h"

#include <memory>
#include <vector>

namespace game::test {

struct ArenaNode : engine::Node2D, ArenaServices {
    explicit ArenaNode() : engine::Node2D("Arena") {
        auto* ground = createChild<engine::Node2D>("Ground");
        ground->createChild<engine::Node2D>("StaticBody2D");
        ground->createChild<engine::Node2D>("Area2D");
        auto* hazards = ground->createChild<engine::Node2D>("Hazards");
        hazards->createChild<engine::Node2D>("ChasmLeft");
        hazards->createChild<engine::Node2D>("ChasmRight");
        createChild<engine::Node2D>("EffectsSprite");
    }
    // The left chasm's edge at x; zones are placed as the screen places them.
    void openChasm(double leftEdge, double rightEdge) {
        hasChasm = true;
        arenaChasmLeftX = leftEdge;
        arenaChasmRightX = rightEdge;
        getNode<engine::Node2D>("Ground/Hazards/ChasmLeft")->setPosition({static_cast<float>(leftEdge - 380), 0});
        getNode<engine::Node2D>("Ground/Hazards/ChasmRight")->setPosition({static_cast<float>(rightEdge - 80), 0});
    }
};

class FlyingPiecesWorld : public GladiatorTestWorld {
protected:
    struct Report {
        Gladiator* target;
        bool hit;
        bool bounced;
        bool item;
    };

    void SetUp() override {
        GladiatorTestWorld::SetUp();
        arena = world->root().addChild(std::make_unique<ArenaNode>());
        shooter = standIn("Shooter", 300);
        target = standIn("Target", 900);
        arena->heroGladiator = shooter;
        arena->enemyGladiator = target;
        shooter->myEnemyGladiator = target;
        target->myEnemyGladiator = shooter;
        reports.clear();
        listening = SignalManager::get().projectileHitSomething.connect(
            [this](Gladiator* g, bool hit, bool bounced, std::shared_ptr<InventoryItem> item) {
                reports.push_back({g, hit, bounced, item != nullptr});
            });
    }
    void TearDown() override {
        listening.disconnect();
        GladiatorTestWorld::TearDown();
    }

    Gladiator* standIn(std::string name, float x) {
        auto g = makeGladiator(std::move(name));
        g->setPosition({x, 620});
        Gladiator* added = arena->addChild(std::move(g));
        added->skinGladiator(makeRecord());
        added->arena = arena;
        return added;
    }

    ArenaNode* arena = nullptr;
    Gladiator* shooter = nullptr;
    Gladiator* target = nullptr;
    std::vector<Report> reports;
    engine::ScopedConnection listening;
};

}  // namespace game::test
