#pragma once

// The software renderer with no window, for tests that draw a stage and read its pixels back.

namespace engine {
class Renderer;
}

namespace harness {

// Opens `renderer` headless; false when it does not open.
[[nodiscard]] bool openHeadlessRenderer(engine::Renderer& renderer);

}  // namespace harness
