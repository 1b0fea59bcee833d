/*
 * Draws one picture per body area and keeps its tint and visibility in step with a gladiator's
 * armour. The constructor lays out the pictures hidden; initBar() takes the gladiator and shows
 * them, and from then on process() polls the armour. The last seen amounts keep that polling
 * cheap, since unchanged areas are skipped.
 */
#include "game/panels/ArmourAreas.h"

#include "game/characters/GladiatorObject.h"
#include "game/utils/JEXUtils.h"

#include "engine/ui/TextureRect.h"

#include <string>
#include <utility>

namespace game {

namespace {

struct AreaLayout {
    const char* picture;
    engine::Rect2 rect;
};

// Indexed together with AREA_NODES, areas_, lastSeen and the armour pairs in updateAreas(), so the
// order of the areas must be the same in all of them.
constexpr std::array<AreaLayout, ArmourAreas::AREA_COUNT> LAYOUT{{
    {"graphics/ui/misc/armour_area_head.png", {{16, 0}, {24, 24}}},
    {"graphics/ui/misc/armour_area_torso.png", {{14, 24}, {28, 30}}},
    {"graphics/ui/misc/armour_area_arms.png", {{2, 24}, {52, 30}}},
    {"graphics/ui/misc/armour_area_legs.png", {{14, 54}, {28, 34}}},
    {"graphics/ui/misc/armour_area_shield.png", {{40, 30}, {22, 28}}},
}};

double value(const std::optional<double>& v) { return v.value_or(0.0); }

}  // namespace

ArmourAreas::ArmourAreas() : engine::Control("ArmourAreas") {
    setSize({64, 88});
    setMouseFilter(engine::MouseFilter::IGNORE);
    for (int i = 0; i < AREA_COUNT; ++i) {
        auto* area = createChild<engine::TextureRect>(AREA_NODES[static_cast<std::size_t>(i)]);
        area->setRect(LAYOUT[static_cast<std::size_t>(i)].rect);
        area->setTexturePath(LAYOUT[static_cast<std::size_t>(i)].picture);
        area->setMouseFilter(engine::MouseFilter::IGNORE);
        areas_[static_cast<std::size_t>(i)] = area;
    }
    hide();
    setProcess(true);
}

// Each band starts at its lower bound: 75 to 99 is off-white, 50 to 74 yellow, 25 to 49 orange, 1
// to 24 red.
std::optional<engine::Color> ArmourAreas::tintFor(int percent) {
    if (percent >= 100) return engine::Color{1, 1, 1, 1};
    if (percent >= 75) return engine::Color{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    if (percent >= 50) return engine::Color{1, 1, 0, 1};
    if (percent >= 25) return engine::Color{1, 165 / 255.0f, 0, 1};
    if (percent >= 1) return engine::Color{1, 0, 0, 1};
    return std::nullopt;
}

void ArmourAreas::initBar(std::shared_ptr<GladiatorObject> gObject) {
    myGladiatorObject = std::move(gObject);
    // Forces a redraw of every area for the new gladiator, even where the amounts equal the
    // previous one's. An amount of 0 also differs from UNSEEN, so empty areas get hidden on the
    // first pass.
    lastSeen.fill(UNSEEN);
    updateAreas();
    barReady = true;
    show();
}

void ArmourAreas::updateAreas() {
    if (!myGladiatorObject) return;
    const GladiatorObject& g = *myGladiatorObject;
    const std::array<std::pair<double, double>, AREA_COUNT> armour{{
        {value(g.currentArmourHead), value(g.maxArmourHead)},
        {value(g.currentArmourTorso), value(g.maxArmourTorso)},
        {value(g.currentArmourArms), value(g.maxArmourArms)},
        {value(g.currentArmourLegs), value(g.maxArmourLegs)},
        {value(g.currentArmourShield), value(g.maxArmourShield)},
    }};
    for (std::size_t i = 0; i < armour.size(); ++i) {
        const auto [current, max] = armour[i];
        if (current == lastSeen[i]) continue;
        lastSeen[i] = current;
        engine::TextureRect* area = areas_[i];
        area->setVisible(current > 0);
        // The cast drops the fraction, so 74.9 counts as 74 and turns yellow.
        if (auto tint = tintFor(static_cast<int>(JEXUtils::getPercent(current, max)))) area->setModulate(*tint);
    }
}

void ArmourAreas::process(double /*delta*/) {
    if (barReady) updateAreas();
}

}  // namespace game
