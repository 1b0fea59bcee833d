#pragma once

// An authoring aid for the gladiator rig: prints the positions of the equipment pictures below
// a rig's Skeleton, grouped by item kind, each group as its name and one line of x,y pairs in
// the form of an item row's offset field, in the order the fighter reads an item's offset
// vectors. Every 301 frames it prints again, so a rig being adjusted can be watched.

#include "engine/render/Node2D.h"

#include <string>
#include <vector>

namespace game {

class PrintEquipmentButton : public engine::Node2D {
public:
    static constexpr int COUNTER_MAX = 300;

    // `rig` carries the Skeleton; null means this node does.
    explicit PrintEquipmentButton(engine::Node* rig = nullptr);

    int counter = 0;
    int counterMax = COUNTER_MAX;

    // Takes the nineteen nodes by their paths; false (with one console line per missing path)
    // when the rig lacks any of them.
    bool getEquipmentData();
    // Prints the nine groups and gives back the printed lines.
    std::vector<std::string> printEquipmentData() const;
    // The positions of up to four nodes relative to their parents, rounded halves away from
    // zero and joined by ","; a missing node adds nothing.
    [[nodiscard]] static std::string positionLine(const std::vector<const engine::Node2D*>& nodes);

    void process(double delta) override;

private:
    engine::Node* rig_ = nullptr;
    std::vector<const engine::Node2D*> nodes_;
};

}  // namespace game
