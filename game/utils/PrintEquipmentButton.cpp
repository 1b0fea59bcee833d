/*
 * Finds the equipment nodes of a rig by path and prints their rounded positions by item kind.
 * getEquipmentData fills a pointer list indexed by Piece, and printEquipmentData reads it through
 * the group table, so the lookup has to come first. Processing runs both in that order whenever
 * the frame counter passes its limit.
 */
#include "game/utils/PrintEquipmentButton.h"

#include "engine/core/Log.h"

#include <array>
#include <cmath>
#include <string_view>

namespace game {

namespace {

// The values index both PATHS and nodes_, so their order must match the rows of PATHS. PIECES
// stands last and so equals the number of pieces, 19.
enum Piece : std::size_t {
    HELMET, BREASTPLATE, PANTS, TABARD, THIGH_L, THIGH_R, SHOULDER_L, SHOULDER_R, ARM_L, ARM_R,
    GAUNTLET_L, GAUNTLET_R, SHIN_L, SHIN_R, BOOT_L, BOOT_R, CAPE, SHIELD, WEAPON, PIECES
};

constexpr std::array<std::string_view, PIECES> PATHS = {
    "Skeleton/bone_pants/bone_torso/bone_head/helmet",
    "Skeleton/bone_pants/bone_torso/breastplate",
    "Skeleton/bone_pants/pants_1",
    "Skeleton/bone_pants/tabard",
    "Skeleton/bone_upper_leg_left/thighguard_left",
    "Skeleton/bone_upper_leg_right/thighguard_1",
    "Skeleton/bone_pants/bone_torso/bone_upper_arm_left/shoulderguard_left",
    "Skeleton/bone_pants/bone_torso/bone_upper_arm_right/shoulderguard_right",
    "Skeleton/bone_pants/bone_torso/bone_upper_arm_left/bone_lower_arm_left/armguard_left",
    "Skeleton/bone_pants/bone_torso/bone_upper_arm_right/bone_lower_arm_right/armguard_right",
    "Skeleton/bone_pants/bone_torso/bone_upper_arm_left/bone_lower_arm_left/bone_hand_left/gauntlet_left",
    "Skeleton/bone_pants/bone_torso/bone_upper_arm_right/bone_lower_arm_right/bone_hand_right/gauntlet_right",
    "Skeleton/bone_upper_leg_left/bone_lower_leg_left/shinguard_left",
    "Skeleton/bone_upper_leg_right/bone_lower_leg_right/shinguard_right",
    "Skeleton/bone_upper_leg_left/bone_lower_leg_left/bone_foot_left/boot_left",
    "Skeleton/bone_upper_leg_right/bone_lower_leg_right/bone_foot_right/boot_right",
    "Skeleton/bone_pants/bone_torso/bone_cape/cape",
    // The shield rides the right lower-arm bone itself.
    "Skeleton/bone_pants/bone_torso/bone_upper_arm_right/bone_lower_arm_right",
    "Skeleton/bone_pants/bone_torso/bone_upper_arm_left/bone_lower_arm_left/bone_hand_left/bone_weapon/weapon",
};

struct Group {
    const char* name;
    std::array<Piece, 4> pieces;
    // Unfilled slots of pieces are zero, which is HELMET, so only this count keeps a short group
    // such as CAPE from printing the helmet too.
    std::size_t count;
};
// In the order the fighter reads an item's offset vectors A to D for each kind.
constexpr std::array<Group, 9> GROUPS = {{
    {"HELMET", {HELMET}, 1},
    {"BREASTPLATE", {BREASTPLATE}, 1},
    {"PANTS", {PANTS, TABARD, THIGH_R, THIGH_L}, 4},
    {"SHOULDERGUARDS", {SHOULDER_R, SHOULDER_L}, 2},
    {"ARMGUARDS", {ARM_R, ARM_L, GAUNTLET_R, GAUNTLET_L}, 4},
    {"BOOTS", {BOOT_R, BOOT_L, SHIN_R, SHIN_L}, 4},
    {"CAPE", {CAPE}, 1},
    {"SHIELD", {SHIELD}, 1},
    {"WEAPON", {WEAPON}, 1},
}};

}  // namespace

PrintEquipmentButton::PrintEquipmentButton(engine::Node* rig) : engine::Node2D("PrintEquipmentButton"), rig_(rig) {
    setProcess(true);
}

bool PrintEquipmentButton::getEquipmentData() {
    engine::log("Get equipment data");
    const engine::Node* rig = rig_ != nullptr ? rig_ : this;
    // Clears pointers from an earlier lookup and gives the list the full size that
    // printEquipmentData checks for.
    nodes_.assign(PIECES, nullptr);
    bool whole = true;
    for (std::size_t i = 0; i < PIECES; ++i) {
        // Gives null both when the path leads nowhere and when the node found is not a Node2D; the
        // search goes on so that every such path is reported.
        nodes_[i] = dynamic_cast<const engine::Node2D*>(rig->getNode(PATHS[i]));
        if (nodes_[i] == nullptr) {
            engine::log("Equipment node missing: " + std::string(PATHS[i]));
            whole = false;
        }
    }
    return whole;
}

std::string PrintEquipmentButton::positionLine(const std::vector<const engine::Node2D*>& nodes) {
    std::string line;
    for (const engine::Node2D* n : nodes) {
        if (n == nullptr) continue;
        const engine::Vec2 p = n->getPosition();
        // Positions (12.4, -3.5) and (7, 0) become "12,-4,7,0". Since a null node leaves no gap,
        // later pairs move forward in the line.
        for (float v : {p.x, p.y}) {
            if (!line.empty()) line += ",";
            line += std::to_string(std::lround(v));
        }
    }
    return line;
}

std::vector<std::string> PrintEquipmentButton::printEquipmentData() const {
    std::vector<std::string> lines;
    for (const Group& g : GROUPS) {
        // Before the first lookup nodes_ is empty, so the group gets null nodes and its name is
        // followed by an empty line.
        std::vector<const engine::Node2D*> nodes;
        for (std::size_t i = 0; i < g.count; ++i)
            nodes.push_back(nodes_.size() == PIECES ? nodes_[g.pieces[i]] : nullptr);
        lines.emplace_back(g.name);
        lines.push_back(positionLine(nodes));
    }
    for (const std::string& line : lines) engine::log(line);
    return lines;
}

void PrintEquipmentButton::process(double /*delta*/) {
    // With a limit of 300, calls 1 to 300 return here and call 301 prints and restarts the count.
    if (++counter <= counterMax) return;
    counter = 0;
    // The nodes are looked up again before each timed print, so pointers from an earlier round are
    // not used after the rig has changed.
    getEquipmentData();
    printEquipmentData();
}

}  // namespace game
