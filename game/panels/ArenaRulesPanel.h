#pragma once

// The day's arena rules on the fight selector, and whether the player may enter: a heading with
// the arena's name, one line per rule, and the refusal line when the entrance check failed.

#include "engine/core/TaskSlot.h"
#include "engine/ui/Control.h"

#include <optional>
#include <string>

namespace engine {
class Label;
}

namespace game {

struct ArenaData;

class ArenaRulesPanel : public engine::Control {
public:
    ArenaRulesPanel();
    ~ArenaRulesPanel() override;

    void setupPanel(const ArenaData& arenaData, const std::optional<std::string>& refusalKey);

    [[nodiscard]] engine::Label* heading() const { return heading_; }
    [[nodiscard]] engine::Label* rules() const { return rules_; }
    [[nodiscard]] engine::Label* denied() const { return denied_; }

private:
    engine::Task<> fadeIn();

    engine::Label* heading_ = nullptr;
    engine::Label* rules_ = nullptr;
    engine::Label* denied_ = nullptr;
    engine::TaskSlot fade_;
};

}  // namespace game
