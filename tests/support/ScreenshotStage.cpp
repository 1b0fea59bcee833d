#include "support/ScreenshotStage.h"

#include "support/GameWorld.h"

#include "game/GameMain.h"
#include "game/buttons/JEXButton.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/framework/BaseScene.h"
#include "game/misc/DamageSplat.h"
#include "game/globals/Languages.h"
#include "game/menus/GamePortalScene.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Translation.h"
#include "engine/render/Textures.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/ui/BaseButton.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/NinePatchRect.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace harness {

void ScreenshotStage::SetUp() {
    const char* dir = std::getenv("CORVALON3_SCREENSHOT_DIR");
    out_ = dir != nullptr ? dir : "";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    data_ = tempPath("shots-" + std::string(info->name()));
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    engine::setDataDirOverride(data_);
    resetGameState();
    // As a fresh process draws: the pictures do not hang on the tests run before.
    engine::resetRng(engine::Random::DEFAULT_SEED);
    engine::translation().clear();
    engine::translation().loadFolder(engine::resourcePath("translations"));
    const char* language = std::getenv("CORVALON3_TEST_LANGUAGE");
    language_ = language != nullptr && *language != '\0' ? language : "en";
    const auto& codes = game::Languages::languages;
    const auto at = std::find(codes.begin(), codes.end(), language_);
    ASSERT_NE(at, codes.end()) << "no language " << language_ << " in the language table";
    if (language_ != "en" && !out_.empty()) out_ /= language_;
    if (!out_.empty()) std::filesystem::create_directories(out_);
    engine::AppOptions options;
    options.run.headless = true;
    options.window.headless = true;
    ASSERT_TRUE(app_.init(options));
    game::GamePortalScene::seedFromClock = false;
    game::prepareGameTree(app_.tree());
    game::GlobalVars::get().bindSettings(&game::SettingsData::get());
    // As the settings choose it, so a screen that reads the settings' language agrees.
    game::SettingsData::get().languageNum = at - codes.begin();
    engine::translation().setLocale(language_);
}

void ScreenshotStage::TearDown() {
    resetGameState();
    engine::setDataDirOverride({});
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
}

void ScreenshotStage::frames(int n) {
    for (int i = 0; i < n; ++i) app_.runFrame(engine::SceneTree::TICK);
}

void ScreenshotStage::shot(const std::string& name) {
    app_.draw();
    expectDrawnWhole(name);
    if (!out_.empty()) {
        EXPECT_TRUE(app_.saveScreenshot((out_ / name).string()));
    }
}

namespace {

void collectLabels(engine::Node* node, std::vector<engine::Label*>& out) {
    if (node == nullptr) return;
    if (auto* label = dynamic_cast<engine::Label*>(node)) out.push_back(label);
    for (engine::Node* child : node->getChildren()) collectLabels(child, out);
}

}  // namespace

namespace {

// The screen or panel a control belongs to: texts are compared with the others of the same
// one, so a panel laid over a screen is not taken as running over the screen beneath it.
const engine::Node* ownerOf(const engine::Node* node) {
    for (const engine::Node* up = node->getParent(); up != nullptr; up = up->getParent())
        if (dynamic_cast<const game::BaseScene*>(up) != nullptr) return up;
    return nullptr;
}

bool isAncestor(const engine::Node* up, const engine::Node* node) {
    for (const engine::Node* n = node->getParent(); n != nullptr; n = n->getParent())
        if (n == up) return true;
    return false;
}

// Damage and status splats fly over the fight and over each other by design.
bool isEffect(const engine::Node* node) {
    for (const engine::Node* n = node; n != nullptr; n = n->getParent())
        if (dynamic_cast<const game::DamageSplat*>(n) != nullptr) return true;
    return false;
}

bool hasArea(const engine::Rect2& r, float atLeast) { return r.size.x > atLeast && r.size.y > atLeast; }

std::string describe(const engine::Rect2& r) {
    auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return n(r.position.x) + "," + n(r.position.y) + " to " + n(r.end().x) + "," + n(r.end().y);
}

engine::Rect2 stageRect(const engine::CanvasEntry& e, const engine::Rect2& local) {
    const engine::Vec2 a = e.transform.apply(local.position);
    const engine::Vec2 b = e.transform.apply(local.end());
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

// Whether a control hides what is drawn before it beneath it.
bool isOpaque(const engine::CanvasEntry& e) {
    if (e.modulate.a < 0.9f) return false;
    if (const auto* rect = dynamic_cast<const engine::ColorRect*>(e.item)) return rect->getColor().a >= 0.9f;
    return dynamic_cast<const engine::Panel*>(e.item) != nullptr || dynamic_cast<const engine::NinePatchRect*>(e.item) != nullptr;
}

struct Placed {
    const engine::Control* control;
    engine::Rect2 rect;  // on the stage: a text's drawn extent, a button's face
    std::size_t order;   // in the draw list
    std::string what;
};

}  // namespace

void ScreenshotStage::expectLaidOut(const std::string& name) {
    SCOPED_TRACE(name + " in " + language_);
    const game::GlobalVars& gv = game::GlobalVars::get();
    const engine::Rect2 screen{{0, 0}, {static_cast<float>(gv.stageWidth), static_cast<float>(gv.stageHeight)}};
    const std::vector<engine::CanvasEntry> drawn = engine::collectCanvas(app_.tree().getRoot());

    std::vector<Placed> texts;
    std::vector<Placed> buttons;
    std::vector<Placed> covers;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const engine::CanvasEntry& e = drawn[i];
        auto* control = dynamic_cast<engine::Control*>(e.item);
        if (control == nullptr || e.modulate.a <= 0.01f) continue;
        engine::Rect2 face = stageRect(e, {{0, 0}, control->getSize()});
        if (e.clipped) face = face.intersection(e.clip);
        face = face.intersection(screen);
        if (!hasArea(face, 0)) continue;
        if (isOpaque(e)) covers.push_back({control, face, i, ""});
        if (auto* button = dynamic_cast<engine::BaseButton*>(control)) {
            // A clickable area without looks lies over what it makes clickable, on purpose.
            const auto* jex = dynamic_cast<game::JEXButton*>(button);
            if (jex == nullptr || jex->buttonType != game::bType::INVISIBLE)
                buttons.push_back({button, face, i, "button " + button->getName()});
            continue;
        }
        auto* label = dynamic_cast<engine::Label*>(control);
        if (label == nullptr || isEffect(label) || label->getText().find_first_not_of(" \n") == std::string::npos) continue;
        const engine::Rect2 box = stageRect(e, {{0, 0}, label->getSize()});
        const engine::Rect2 text = stageRect(e, label->getTextRect());
        engine::Rect2 seen = text.intersection(screen);
        if (e.clipped) seen = seen.intersection(e.clip);
        if (!hasArea(seen, 0)) continue;
        const std::string what = "\"" + label->getText() + "\" (" + label->getName() + ")";
        // The text stays in its own box (a wrapped one must not run below it).
        const engine::Rect2 kept = text.intersection(box);
        if (text.size.x > kept.size.x + 2.0f || text.size.y > kept.size.y + 2.0f) {
            ADD_FAILURE() << what << " runs out of its box: the text " << describe(text) << " in "
                          << label->getLineCount() << " lines, the box " << describe(box);
        }
        // A button's own caption stays on its button; its other marks (a cost, a hit chance)
        // are placed by the button and show numbers only.
        const auto* jex = dynamic_cast<const game::JEXButton*>(label->getParent());
        bool mark = false;
        for (const engine::Node* up = label->getParent(); up != nullptr && !mark; up = up->getParent())
            mark = dynamic_cast<const engine::BaseButton*>(up) != nullptr && (jex == nullptr || jex->getLabel() != label);
        if (mark) continue;
        if (jex != nullptr && jex->getLabel() == label && jex->buttonType == game::bType::RECTANGLE) {
            const engine::Rect2 button = jex->getGlobalRect();
            const engine::Rect2 inside = text.intersection(button);
            if (text.size.x > inside.size.x + 2.0f || text.size.y > inside.size.y + 2.0f) {
                ADD_FAILURE() << what << " runs off its button " << jex->getName() << ": the text " << describe(text)
                              << ", the button " << describe(button);
            }
        }
        // Lines are spaced wider than the letters are tall: a quarter of a line above and
        // below is air that neighbouring texts may share.
        const float air = 0.25f * static_cast<float>(engine::Fonts::get().lineHeight(label->getFontStyle())) *
                          (label->getSize().y > 0 ? box.size.y / label->getSize().y : 1.0f);
        engine::Rect2 ink = seen;
        ink.position.y += air;
        ink.size.y = std::max(0.0f, ink.size.y - 2 * air);
        texts.push_back({label, ink, i, what});
    }

    // A text drawn beneath a panel that hides it is not seen, so it runs over nothing.
    auto hidden = [&](const Placed& t) {
        const engine::Vec2 middle = t.rect.position + t.rect.size * 0.5f;
        for (const Placed& c : covers)
            if (c.order > t.order && !isAncestor(c.control, t.control) && c.rect.hasPoint(middle)) return true;
        return false;
    };
    std::erase_if(texts, hidden);

    // Two pixels of touching are not running over.
    constexpr float SLACK = 2.0f;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Placed& a = texts[i];
        const engine::Node* owner = ownerOf(a.control);
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Placed& b = texts[j];
            if (ownerOf(b.control) != owner || isAncestor(a.control, b.control) || isAncestor(b.control, a.control)) continue;
            if (hasArea(a.rect.intersection(b.rect), SLACK))
                ADD_FAILURE() << a.what << " at " << describe(a.rect) << " runs over " << b.what << " at " << describe(b.rect);
        }
        for (const Placed& b : buttons) {
            if (ownerOf(b.control) != owner || isAncestor(b.control, a.control)) continue;
            // A text laid wholly on a button is that button's caption.
            const engine::Rect2 on = a.rect.intersection(b.rect);
            if (on.size.x + SLACK >= a.rect.size.x && on.size.y + SLACK >= a.rect.size.y) continue;
            if (hasArea(on, SLACK))
                ADD_FAILURE() << a.what << " at " << describe(a.rect) << " runs over the " << b.what << " at " << describe(b.rect);
        }
    }
}

void ScreenshotStage::expectDrawnWhole(const std::string& name) {
    expectLaidOut(name);
    SCOPED_TRACE(name);
    for (const std::string& path : engine::Textures::get().placeholdersInUse()) {
        ADD_FAILURE() << "a placeholder shows for " << path;
    }
    const game::GlobalVars& gv = game::GlobalVars::get();
    const engine::Rect2 screen{{0, 0}, {static_cast<float>(gv.stageWidth), static_cast<float>(gv.stageHeight)}};
    std::vector<engine::Label*> labels;
    collectLabels(&app_.tree().getRoot(), labels);
    for (engine::Label* label : labels) {
        if (!label->isVisibleInTree() || label->getText().empty()) continue;
        const engine::Rect2 box = label->getGlobalRect();
        const engine::Rect2 shown = box.intersection(screen);
        // Only text that is on the screen at all can run off it (a scrolled world may hold more).
        if (shown.size.x <= 0 || shown.size.y <= 0) continue;
        if (shown == box) continue;
        // Rows a scrolling list cuts at its own edge are cut on purpose.
        bool scrolled = false;
        for (engine::Node* up = label->getParent(); up != nullptr && !scrolled; up = up->getParent())
            scrolled = dynamic_cast<engine::ScrollContainer*>(up) != nullptr;
        if (scrolled) continue;
        // A box may reach past the edge while its text, aligned inside it, does not: the text
        // (at the box's scale) must fit the part of the box on the screen, to a pixel.
        const engine::Vec2 local = label->getSize();
        const engine::Vec2 scale{local.x > 0 ? box.size.x / local.x : 1.0f, local.y > 0 ? box.size.y / local.y : 1.0f};
        const engine::Vec2 text{label->getMinimumSize().x * scale.x, label->getMinimumSize().y * scale.y};
        const bool fits = text.x <= shown.size.x + 1.0f && text.y <= shown.size.y + 1.0f;
        EXPECT_TRUE(fits) << "\"" << label->getText() << "\" (" << label->getName() << ", " << text.x << " by "
                          << text.y << ") runs off the screen: its box " << box.position.x << "," << box.position.y
                          << " to " << box.end().x << "," << box.end().y;
    }
}

void ScreenshotStage::open(std::string_view name) { ASSERT_TRUE(openSceneNow(app_.tree(), name)); }

void ScreenshotStage::press(std::string_view name) {
    game::JEXButton* button = findButton(app_.tree(), name);
    if (button != nullptr && button->isVisibleInTree())
        button->pressButton();
    else
        ADD_FAILURE() << "no button " << name;
}

}  // namespace harness
