// Interface pictures the engine itself needs: the stand-in for an equipment picture that does
// not exist, readable as "something is missing" at a glance.

#include "tools/picgen/PicGen.h"

namespace {

void makeUiIcons(picgen::Context& ctx) {
    ctx.add("graphics/ui/icons/missingAsset.png", 64, 64, [](picgen::Painter& p) {
        p.roundRect(4, 4, 56, 56, 10).fillOutlined(picgen::rgb(0xd83aa8), 4);
        p.text("?", 32, 33, 40, picgen::rgb(0xffffff));
    });
}

}  // namespace

PICGEN_KIND("ui_icons", makeUiIcons);
