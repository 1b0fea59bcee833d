/*
 * Opens the caller's renderer with the headless option set and the others at their defaults.
 */
#include "support/HeadlessRenderer.h"

#include "engine/render/Renderer.h"

namespace harness {

bool openHeadlessRenderer(engine::Renderer& renderer) {
    engine::WindowOptions options;
    options.headless = true;
    return renderer.open(options);
}

}  // namespace harness
