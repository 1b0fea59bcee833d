/*
 * Keeps one tooltip hook per control, keyed by the control's address, and turns its pointer enter
 * and leave into toggleToolTip emits. A hook also holds a weak tracker of the control's lifetime,
 * so an entry whose control has died counts as absent and is swept out at the next registration or
 * removal.
 */
#include "game/globals/SignalManager.h"

#include "engine/core/Node.h"
#include "engine/ui/Control.h"

namespace game {

void SignalManager::register_tooltip(engine::Node* control, std::string_view header, std::string_view main) {
    if (control == nullptr) return;
    dropExpiredHooks();
    // emplace leaves an existing key as it is, so without this erase a second registration would
    // keep the old texts.
    toolTips_.erase(control);
    ToolTipHook hook;
    hook.life = control->tracker();
    hook.header = std::string(header);
    hook.main = std::string(main);
    // A node that is not a Control gets its texts stored but no pointer connections.
    if (auto* c = dynamic_cast<engine::Control*>(control)) {
        hook.enter = c->mouseEntered.connect(control, [this, control] { onToolTipPointer(control, true); });
        hook.leave = c->mouseExited.connect(control, [this, control] { onToolTipPointer(control, false); });
    }
    toolTips_.emplace(control, std::move(hook));
}

void SignalManager::removeToolTip(engine::Node* control) {
    dropExpiredHooks();
    toolTips_.erase(control);
}

bool SignalManager::hasToolTip(const engine::Node* control) const {
    auto it = toolTips_.find(control);
    return it != toolTips_.end() && !it->second.life.expired();
}

void SignalManager::onToolTipPointer(engine::Node* control, bool entered) {
    auto it = toolTips_.find(control);
    if (it == toolTips_.end() || it->second.life.expired()) return;
    // Copies: a listener may re-register or remove this very control.
    const std::string header = it->second.header;
    const std::string main = it->second.main;
    toggleToolTip.emit(entered, control, header, main);
}

void SignalManager::dropExpiredHooks() {
    std::erase_if(toolTips_, [](const auto& entry) { return entry.second.life.expired(); });
}

}  // namespace game
