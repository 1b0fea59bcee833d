/*
 * Shows one status effect as picture, ring, name, sheen and tooltip. The constructor builds the
 * parts once, and setStatusEffectSprite refills them for whatever effect is passed in, so an icon
 * can be reused and every part has to be reset on each fill. texts and iconPicture derive the
 * wording and the picture path from the effect's type and need no icon.
 */
#include "game/panels/StatusEffectIcon.h"

#include "game/globals/SignalManager.h"
#include "game/tomes/TomeOfStatusEffects.h"
#include "game/utils/TitleCase.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/Textures.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureProgressBar.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

// The stat word of a bonus or penalty kind: "extra_strength" from its seventh letter on.
std::string statWord(std::string_view kind, std::size_t from) {
    // The start is capped at the length because substr throws beyond it: plain "extra" has 5
    // letters, so a start of 6 becomes 5 and the word is empty.
    return engine::tr(engine::utf8::asciiUpper(kind.substr(std::min(from, kind.size()))));
}

}  // namespace

StatusEffectIcon::StatusEffectIcon(std::string name) : engine::Control(std::move(name)) {
    // The pointer stops here, so the tooltip hears it.
    setMouseFilter(engine::MouseFilter::PASS);
    setSize({SLOT_WIDTH, SLOT_HEIGHT});
    const float x = (SLOT_WIDTH - ICON_SIZE) / 2;
    icon_ = createChild<engine::TextureRect>("Icon");
    icon_->setRect({{x, 0}, {ICON_SIZE, ICON_SIZE}});
    icon_->setMouseFilter(engine::MouseFilter::IGNORE);
    ring_ = icon_->createChild<engine::TextureProgressBar>("CooldownProgress");
    ring_->setRect({{-2, -2}, {ICON_SIZE + 4, ICON_SIZE + 4}});
    ring_->setFillMode(engine::FillMode::CLOCKWISE);
    ring_->setTextureProgress(engine::Textures::get().load(RING_PICTURE));
    ring_->setMouseFilter(engine::MouseFilter::IGNORE);
    sheen_ = icon_->createChild<engine::AnimatedSprite>("Sheen");
    sheen_->setPosition({ICON_SIZE / 2, ICON_SIZE / 2});
    sheen_->setScale({ICON_SIZE / 40, ICON_SIZE / 40});
    sheen_->addSheetAnimation("sheen", SHEEN_SHEET, SHEEN_FRAMES, 1, SHEEN_FRAMES, 16.0f, false);
    sheen_->hide();
    // The sheen runs once without looping, then removes itself.
    sheen_->animationFinished.connect(tracker(), [this] {
        sheen_->stop();
        sheen_->hide();
    });
    label_ = createChild<engine::Label>("StatusEffectLabel");
    label_->setFontStyle({9, true, 2});
    setLabelLine(0);
    label_->setHorizontalAlignment(engine::HAlign::CENTER);
    label_->setMouseFilter(engine::MouseFilter::IGNORE);
}

StatusEffectIcon::~StatusEffectIcon() = default;

void StatusEffectIcon::setLabelLine(int line) {
    constexpr float LINE = 12;
    label_->setRect({{(SLOT_WIDTH - LABEL_WIDTH) / 2, ICON_SIZE + 1 + LINE * static_cast<float>(line)}, {LABEL_WIDTH, LINE}});
}

// Bonuses and penalties share one sentence each, with the stat word put in: "extra_strength" looks
// up STRENGTH and is named "+" and that word. Any other type has its own keys, so "poison" would
// use STATUS_POISON and STATUS_POISON_DESC.
StatusEffectIcon::Texts StatusEffectIcon::texts(const StatusEffect& e) {
    const std::string_view kind = e.statusEffectType;
    const std::string amount = std::to_string(e.amt);
    Texts t;
    if (kind.substr(0, 5) == "extra") {
        const std::string word = statWord(kind, 6);
        t.description = engine::format(engine::tr("STATUS_BONUS_STAT"), {word, amount});
        t.name = "+" + word;
    } else if (kind.substr(0, 7) == "penalty") {
        const std::string word = statWord(kind, 8);
        t.description = engine::format(engine::tr("STATUS_PENALTY_STAT"), {word, amount});
        t.name = "-" + word;
    } else {
        const std::string key = "STATUS_" + engine::utf8::asciiUpper(kind);
        t.name = TitleCase::capitalised(engine::tr(key));
        const std::string desc = engine::tr(key + "_DESC");
        // The translated text decides how many numbers it gets: none, the amount, or the amount
        // followed by the full length in turns.
        switch (engine::placeholderCount(desc)) {
        case 0: t.description = desc; break;
        case 1: t.description = engine::format(desc, {amount}); break;
        default: t.description = engine::format(desc, {amount, std::to_string(e.cooldownMax)}); break;
        }
    }
    return t;
}

// The type goes into the file name with its case unchanged, unlike the translation keys.
std::string StatusEffectIcon::iconPicture(std::string_view statusEffectType) {
    return std::string(ICON_FOLDER) + "icon_" + std::string(statusEffectType) + ".png";
}

void StatusEffectIcon::setStatusEffectSprite(const StatusEffect& e) {
    // An effect without a type leaves the icon showing what it had before.
    if (e.statusEffectType.empty()) return;
    shownType_ = e.statusEffectType;
    const Texts t = texts(e);
    SignalManager::get().register_tooltip(this, t.name, t.description);
    icon_->setTexturePath(iconPicture(e.statusEffectType));
    // A lasting effect has no progress to show, so its ring is hidden.
    if (e.cooldownMax == LASTING) {
        ring_->setMax(1);
        ring_->setValue(1);
        ring_->hide();
    } else {
        ring_->setMax(static_cast<double>(e.cooldownMax));
        // The ring holds the turns used up: with a length of 4 and 3 left it stands at 1 of 4, and
        // it is full when none are left.
        ring_->setValue(static_cast<double>(e.cooldownMax - e.cooldown));
        ring_->show();
    }
    label_->setText(t.name);
    // Hidden first, so a sheen from the previous fill doesn't carry over to an effect that isn't
    // new.
    sheen_->hide();
    // A self-cast effect starts one above its length, so it has not lost a turn yet.
    if (e.cooldown == e.cooldownMax + 1) {
        sheen_->show();
        sheen_->play("sheen");
        sheen_->setAnimationFrame(0);
    }
}

}  // namespace game
