/*
 * Builds a banner with two text columns and refills them on request. The constructor creates the
 * labels by name, and text() finds the four name and details labels again by those names. A fading
 * showHeader starts the appear animation at once but shows the node a moment later through
 * appearSoon, while hideHeader plays the same animation in reverse.
 */
#include "game/panels/VersusHeader.h"

#include "game/panels/EnemyTrivia.h"
#include "game/panels/PanelKit.h"
#include "game/utils/JEXSoundManager.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/NodeHandle.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

constexpr std::string_view BANNER = "graphics/ui/versus/header_banner.png";

// Hands the label back so that a font colour can be chained onto the call.
engine::Label* outlined(engine::Label* l) {
    l->setOutlineSize(3);
    l->setOutlineColor({0.05f, 0.02f, 0.02f, 1});
    return l;
}

}  // namespace

VersusHeader::VersusHeader() : engine::Control("VersusHeader") {
    using engine::HAlign;
    setRect({{0, 0}, {1280, 130}});
    setMouseFilter(engine::MouseFilter::IGNORE);
    auto* banner = PanelKit::picture(this, "Banner", {{0, 0}, {1280, 152}}, BANNER);
    banner->setStretchMode(engine::StretchMode::SCALE);
    auto* columns = createChild<engine::Control>("Columns");
    columns->setRect({{0, 0}, {1280, 130}});
    columns->setMouseFilter(engine::MouseFilter::IGNORE);
    outlined(PanelKit::label(columns, "PlayerMainText", {{30, 8}, {520, 40}}, 32, HAlign::LEFT, true))
        ->setFontColor(PanelKit::HEADING);
    outlined(PanelKit::label(columns, "PlayerSubText", {{30, 50}, {560, 26}}, 17, HAlign::LEFT));
    outlined(PanelKit::label(columns, "EnemyMainText", {{730, 8}, {520, 40}}, 32, HAlign::RIGHT, true))
        ->setFontColor(PanelKit::HEADING);
    outlined(PanelKit::label(columns, "EnemySubText", {{690, 50}, {560, 26}}, 17, HAlign::RIGHT));
    trivia_ = columns->addChild(std::make_unique<EnemyTrivia>());
    trivia_->setRect({{690, 78}, {560, 52}});
    trivia_->setHorizontalAlignment(HAlign::RIGHT);
    outlined(trivia_)->setFontColor(PanelKit::DIM);

    player_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto appear = std::make_shared<engine::Animation>();
    appear->setLength(0.5);
    appear->track(".", "modulate:a").add(0, 0.0f).add(0.35, 1.0f);
    // The slide overshoots: from 60 above its place to 6 below it at 0.35 s, then back to 0 at 0.5
    // s. It moves Columns alone, so the banner stays put while the fade covers the whole header.
    appear->track("Columns", "position:y").add(0, -60.0f).add(0.35, 6.0f).add(0.5, 0.0f);
    player_->addAnimation("appear", std::move(appear));
}

VersusHeader::~VersusHeader() = default;

void VersusHeader::ready() { hide(); }

engine::Label* VersusHeader::text(std::string_view name) const {
    return getNode<engine::Label>("Columns/" + std::string(name));
}

void VersusHeader::showHeader(const std::string& hMain, const std::string& hSub, const std::string& eMain,
                              const std::string& eSub, bool doFadeIn, const std::string& eTriviaQuote) {
    text("PlayerMainText")->setText(hMain);
    text("PlayerSubText")->setText(hSub);
    text("EnemyMainText")->setText(eMain);
    text("EnemySubText")->setText(eSub);
    trivia_->setLabelText(eTriviaQuote);
    if (!doFadeIn) {
        show();
        return;
    }
    JEXSoundManager::get().playSFX("Whoosh");
    player_->stop();
    player_->play("appear");
    appear_.run(appearSoon());
}

engine::Task<> VersusHeader::appearSoon() {
    // The header may be destroyed during the wait, so the handle is asked before show() touches
    // this.
    engine::NodeHandle<VersusHeader> self(this);
    co_await engine::delay(0.1);
    if (self.get()) show();
}

// At double speed the half-second animation runs back in a quarter of a second. It ends
// transparent; the node itself is not hidden here.
void VersusHeader::hideHeader() {
    setAnimSpeed(2);
    player_->play("appear", 0, -1, true);
}

void VersusHeader::setAnimSpeed(double a) { player_->setSpeedScale(a); }

}  // namespace game
