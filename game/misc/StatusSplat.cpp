/*
 * Fills and plays a fighter's splat for a status effect or a change of spirit. doStatusSplat() and
 * doSpiritSplat() both place the splat, hide a flash left from the last showing and set the text,
 * colour and animation name in the object's fields. They then hand the picture to showStatus(),
 * which reads those fields and starts the animation. When a flash runs to its end, its callback
 * clears both texts and hides it.
 */
#include "game/misc/StatusSplat.h"

#include "game/misc/SpriteSheetFX.h"
#include "game/tomes/SpecialFX.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/utils/TitleCase.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Translation.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextureRect.h"

#include <array>
#include <cmath>
#include <memory>

namespace game {

namespace {

using FX = SpecialFX::effects;

// The rows stand in the order of SpiritKind, because spiritLook() uses the enum value as the
// index. Each animation name must match one registered in addStatusAnimations().
constexpr std::array<StatusSplat::SpiritLook, 3> LOOKS{{
    {"#ffd800", FX::INSPIRED_FLASH, "SpiritInspiredAnim", "spiritInspired", "SPIRIT_INSPIRED"},
    {"#ffffff", 0, "SpiritCalmAnim", "spiritCalm", "SPIRIT_CALM"},
    {"#a800ff", FX::STRESSED_FLASH, "SpiritStressedAnim", "spiritStressed", "SPIRIT_STRESSED"},
}};

engine::Color colorOf(std::string_view hex) {
    return engine::colorFromRgba(engine::parseColorText(hex).value_or(0xffffffffu));
}

}  // namespace

StatusSplat::StatusSplat(std::string name) : DamageSplat(std::move(name)) {
    // Below and a little further out than the side's damage splat, so the two read together
    // and leave the fighter in view.
    xOffset = 330;
    yOffset = 300;
    content()->hide();
    spiritSprite_ = createChild<engine::TextureRect>("SpiritSprite");
    spiritSprite_->setRect({{0, 0}, {WIDTH, HEIGHT}});
    spiritSprite_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    spiritSprite_->setMouseFilter(engine::MouseFilter::IGNORE);
    // Its own copy of the effects layer's sheet: only the inspired and stressed flashes play here.
    spriteSheetFX_ = createChild<SpriteSheetFX>("SpriteSheetFX");
    spriteSheetFX_->setPosition({WIDTH / 2, HEIGHT / 2});
    // A 128-pixel cell shows 192 pixels wide. At speed 0.4 the 10 frames at 18 a second last about
    // 1.39 s, and then the texts are emptied.
    spriteSheetFX_->setScale({1.5f, 1.5f});
    spriteSheetFX_->setSpeedScale(FX_SPEED);
    spriteSheetFX_->animationFinished.connect(tracker(), [this] {
        statusText_->setText({});
        statusText2_->setText({});
        hideFX();
    });
    statusText_ = makeText(*this, "StatusText", 30, {{-20, 56}, {WIDTH + 40, 44}});
    statusText2_ = makeText(*this, "StatusText2", 20, {{0, 100}, {WIDTH, 30}});
    statusText2_->setFontColor({1, 0.35f, 0.3f, 1});
    hideFX();
    addStatusAnimations();
}

StatusSplat::~StatusSplat() = default;

void StatusSplat::addStatusAnimations() {
    // The opacity shared by the four animations: from 0.6 to 1 in the first 0.1 s, held, then down
    // to 0 over the last 0.4 s. A length under 0.5 s would put the keys out of order.
    auto pop = [](double length) {
        auto a = std::make_shared<engine::Animation>(length);
        a->track(".", "modulate:a").add(0, 0.6f).add(0.1, 1.0f).add(length - 0.4, 1.0f).add(length, 0.0f);
        return a;
    };
    // A struck fighter's splat jolts in; the spirit rises, sinks or simply fades in.
    auto status = pop(SHOW_SECONDS);
    status->track(".", "scale").add(0, engine::Vec2{1.6f, 1.6f}).add(0.15, engine::Vec2{0.95f, 0.95f}).add(0.25, engine::Vec2{1, 1});
    status->track(".", "rotation_degrees").add(0, -8.0f).add(0.15, 4.0f).add(0.25, 0.0f);
    getAnimationPlayer()->addAnimation(std::string(STATUS_ANIM), std::move(status));
    auto inspired = pop(SHOW_SECONDS);
    inspired->track("SpiritSprite", "position:y").add(0, 30.0f).add(0.5, 0.0f);
    inspired->track(".", "scale").add(0, engine::Vec2{0.6f, 0.6f}).add(0.3, engine::Vec2{1.1f, 1.1f}).add(0.5, engine::Vec2{1, 1});
    getAnimationPlayer()->addAnimation("SpiritInspiredAnim", std::move(inspired));
    auto stressed = pop(SHOW_SECONDS);
    stressed->track("SpiritSprite", "position:y").add(0, -20.0f).add(0.5, 0.0f);
    stressed->track(".", "rotation_degrees").add(0, 5.0f).add(0.1, -5.0f).add(0.2, 4.0f).add(0.3, -3.0f).add(0.4, 0.0f);
    getAnimationPlayer()->addAnimation("SpiritStressedAnim", std::move(stressed));
    auto calm = pop(SHOW_SECONDS);
    calm->track(".", "scale").add(0, engine::Vec2{0.9f, 0.9f}).add(0.4, engine::Vec2{1, 1});
    getAnimationPlayer()->addAnimation("SpiritCalmAnim", std::move(calm));
}

void StatusSplat::hideFX() {
    spriteSheetFX_->stop();
    spriteSheetFX_->setAnimationFrame(0);
    spriteSheetFX_->hide();
}

// --- the content ---

StatusSplat::SpiritKind StatusSplat::spiritKind(double tsa, double csv, std::string_view forceCondition) {
    // The sign of the value counts as well as the change: a gain of 2 that leaves the spirit at -1
    // is calm unless "INSPIRED" is forced. A forced "STRESSED" skips this branch but still needs a
    // value below 0, so a gain that ends at 3 then reads as calm. No change at a negative value
    // reads as stressed.
    if (tsa > 0 && forceCondition != "STRESSED")
        return csv > 0 || forceCondition == "INSPIRED" ? SpiritKind::INSPIRED : SpiritKind::CALM;
    return csv < 0 && forceCondition != "INSPIRED" ? SpiritKind::STRESSED : SpiritKind::CALM;
}

const StatusSplat::SpiritLook& StatusSplat::spiritLook(SpiritKind kind) { return LOOKS[static_cast<std::size_t>(kind)]; }

std::string StatusSplat::spiritTextKey(SpiritKind kind, double csv, double msv) {
    std::string key(spiritLook(kind).textKey);
    // With a maximum of 10, a value of 10 gives "SPIRIT_INSPIRED_MAX" and -10 gives
    // "SPIRIT_STRESSED_MAX"; calm has no such form.
    if (kind == SpiritKind::INSPIRED && csv >= msv) key += "_MAX";
    if (kind == SpiritKind::STRESSED && csv <= -msv) key += "_MAX";
    return key;
}

std::string StatusSplat::damageLine(double amt) {
    if (amt == 0) return {};
    // Rounded up before the sign is turned, so 11.2 shows as -12 and a hit of 0.3 still shows as
    // -1.
    const auto whole = static_cast<long long>(std::ceil(amt));
    return std::to_string(-whole) + " " + engine::tr("DAMAGE");
}

// --- showing ---

void StatusSplat::doStatusSplat(std::string_view statusEffect, double amt, std::string_view /*extraText*/) {
    updatePos();
    statusAmt = amt;
    animName = std::string(STATUS_ANIM);
    statusTextColor = "#ffffff";
    // Stops a spirit flash that is still running, whose end would otherwise wipe the words of this
    // new splat.
    hideFX();
    statusString = TitleCase::capitalised(engine::tr(TomeOfStatusEffects::getStatusNameKey(statusEffect))) + "!";
    showStatus(std::string(FOLDER) + "splat_" + std::string(statusEffect) + ".png");
}

void StatusSplat::doSpiritSplat(double tsa, double csv, double msv, std::string_view forceCondition) {
    tempSpiritAmt = tsa;
    currentSpiritValue = csv;
    maxSpiritValue = msv;
    updatePos();
    // Drops the damage of an earlier status splat, so that damageLine() leaves the second line
    // empty.
    statusAmt = 0;
    statusTextColor = "#ffffff";
    hideFX();
    const SpiritKind kind = spiritKind(tsa, csv, forceCondition);
    const SpiritLook& look = spiritLook(kind);
    isCalm = kind == SpiritKind::CALM;
    statusTextColor = std::string(look.color);
    animName = std::string(look.animation);
    if (look.effect != 0) {
        // hideFX() has just hidden the sprite and restart() only plays it, so it must be shown
        // here.
        spriteSheetFX_->show();
        spriteSheetFX_->restart(look.effect);
    }
    // Every spirit splat reads with a plus, the stressed one too.
    statusString = "+" + TitleCase::capitalised(engine::tr(spiritTextKey(kind, csv, msv)));
    showStatus(std::string(FOLDER) + std::string(look.picture) + ".png");
}

// The callers set statusString, statusAmt, statusTextColor and animName first; the animation
// starts last, once the words and picture are in place.
void StatusSplat::showStatus(const std::string& picture) {
    statusText_->setText(statusString);
    statusText2_->setText(damageLine(statusAmt));
    statusText_->setFontColor(colorOf(statusTextColor));
    tex = picture;
    spiritSprite_->setTexturePath(picture);
    playSplat(animName);
}

}  // namespace game
