#pragma once

// Draws a node tree: canvas items in tree order, sorted by canvas layer and then z-index, with
// the current camera applied to the default layer. The same ordered list serves hit testing,
// so what is drawn on top is what the pointer reaches first.

#include "engine/core/Node.h"
#include "engine/render/Rect2.h"
#include "engine/render/Texture.h"
#include "engine/render/Transform2D.h"

#include <optional>
#include <vector>

namespace engine {

class CanvasItem;
class Renderer;

struct CanvasEntry {
    CanvasItem* item = nullptr;
    Transform2D transform;  // item to stage pixels
    Color modulate;         // inherited modulate times self-modulate
    int layer = 0;
    int z = 0;
    std::size_t order = 0;
    bool clipped = false;
    Rect2 clip;  // stage pixels, when clipped
    // The paced item this one is drawn under (itself included; see CanvasItem::setDrawnRate),
    // its rate and where its parent puts it on the stage.
    CanvasItem* paced = nullptr;
    float pacedRate = 0;
    Transform2D pacedPlace;
};

// Visible canvas items under `root`, in draw order (first drawn first).
[[nodiscard]] std::vector<CanvasEntry> collectCanvas(Node& root);
// The same for one subtree placed by `base` instead of the camera (offscreen captures).
[[nodiscard]] std::vector<CanvasEntry> collectCanvas(Node& root, const Transform2D& base);
// Clears the stage to `clear` (0xRRGGBBAA) and draws every visible item.
void drawCanvas(Node& root, Renderer& renderer, double time, std::uint32_t clear = 0x000000FF);
// The same, only when the frame differs from the last one drawn (see Renderer::endRecording),
// paced items (CanvasItem::setDrawnRate) showing what they drew at their last refresh;
// false when nothing needed drawing.
bool drawCanvasIfChanged(Node& root, Renderer& renderer, double time, std::uint32_t clear = 0x000000FF);
// For the frame drawCanvasIfChanged recorded last, when it held paced items: the game time of
// the soonest of their next refreshes (until then they show what they drew); none otherwise.
[[nodiscard]] std::optional<double> nextPacedRefresh();
// Draws `node` and its children into a new w x h picture, `base` placing the node's parent
// space (a portrait, a thumbnail). Null without a renderer.
[[nodiscard]] TexturePtr captureNode(Node& node, Renderer& renderer, int width, int height, const Transform2D& base,
                                     double time = 0);

}  // namespace engine
