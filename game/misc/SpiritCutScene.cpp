/*
 * Shows a fighter's spirit state as a short full-screen scene: a copy of the fighter in a pose, a
 * light behind it and a banner above. The constructor builds the hidden stage and its three
 * animations, and doCutScene() dresses it for one fighter, picks the good or bad variant and waits
 * while it plays. It then reports to the arena and frees the node, so each object serves one
 * showing. The layer names tie the stage, the animation tracks and the lookups together and must
 * match in all three.
 */
#include "game/misc/SpiritCutScene.h"

#include "game/battle/ArenaServices.h"
#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/panels/BigHeader.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/Animations.h"
#include "game/tomes/ExpressionTypes.h"
#include "game/tomes/TomeOfCharacterClasses.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/TitleCase.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Translation.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/Label.h"
#include "engine/core/Utf8.h"


namespace game {

namespace {

// Paired by index with FX_PICTURES, so both lists must keep the same order and length.
constexpr const char* FX_LAYERS[] = {"UnwaveringFX", "InspiredFX", "StressFX"};
constexpr const char* FX_PICTURES[] = {"graphics/fx/cutscenes/spirit_unwavering.png",
                                       "graphics/fx/cutscenes/spirit_inspired.png",
                                       "graphics/fx/cutscenes/spirit_stress.png"};
// Where the rig stands on the stage, and its size there.
constexpr engine::Vec2 RIG_PLACE{560, 610};
constexpr float RIG_SCALE = 1.1f;

// A state's description is also a tooltip with numbers to fill in; the banner shows its words up
// to the first of them.
std::string wordsBeforeNumbers(const std::string& text) {
    // "Hits harder (+%d)." is cut at the bracket before the percent sign, and the trailing space
    // is trimmed to give "Hits harder". Without a bracket the cut is at the percent sign itself;
    // text with no percent sign comes back unchanged, final stop included.
    std::size_t cut = text.find('%');
    if (cut == std::string::npos) return text;
    const std::size_t bracket = text.rfind('(', cut);
    if (bracket != std::string::npos) cut = bracket;
    std::string out = text.substr(0, cut);
    while (!out.empty() && (out.back() == ' ' || out.back() == '.')) out.pop_back();
    return out;
}

}  // namespace

SpiritCutScene::SpiritCutScene() : engine::Control(std::string(SCENE_NAME.substr(SCENE_NAME.rfind('/') + 1))) {
    setRect({{0, 0}, {1280, 720}});
    setMouseFilter(engine::MouseFilter::IGNORE);
    auto* backdrop = createChild<engine::ColorRect>("Backdrop", engine::Color{0.02f, 0.02f, 0.06f, 0.55f});
    backdrop->setRect({{0, 0}, {1280, 720}});
    backdrop->setMouseFilter(engine::MouseFilter::IGNORE);
    for (std::size_t i = 0; i < std::size(FX_LAYERS); ++i) {
        auto* layer = createChild<engine::Node2D>(FX_LAYERS[i]);
        // The lights sit 260 above the rig's origin, at y 350, so that they glow behind the body
        // and not at the feet. They are added before the rig, which keeps them behind it.
        layer->setPosition({RIG_PLACE.x, RIG_PLACE.y - 260});
        layer->createChild<engine::Sprite>("Sprite")->setTexturePath(FX_PICTURES[i]);
        layer->hide();
    }
    rig_ = addChild(makeGladiator("HeroGladiator"));
    rig_->setPosition(RIG_PLACE);
    auto* text = createChild<engine::CanvasLayer>("TextLayer", 11);
    header_ = text->addChild(std::make_unique<BigHeader>());
    header_->setRect({{140, 40}, {1000, 130}});
    battlePoet_ = PanelKit::label(text, "BattlePoet", {{140, 180}, {1000, 40}}, 26, engine::HAlign::CENTER);
    battlePoet_->hide();
    player_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    // Needs player_, which must be created first.
    buildAnimations();
    // Hidden until a showing starts.
    hide();
}

void SpiritCutScene::buildAnimations() {
    // Each state's light swells behind the fighter, then settles.
    struct Anim {
        const char* name;
        const char* layer;
        float grow;
    };
    for (const Anim& a : {Anim{"StatusUnwavering", "UnwaveringFX", 1.3f}, Anim{"StatusGood", "InspiredFX", 1.2f},
                          Anim{"StatusBad", "StressFX", 1.1f}}) {
        auto anim = std::make_shared<engine::Animation>();
        anim->setLength(1.95);
        const std::string path = a.layer;
        // The light grows from 0.4 to its peak in 0.35 s, then eases to normal size by 1.95 s. Its
        // alpha is full from 0.25 to 1.6 s and back at 0 when the animation ends.
        anim->track(path, "scale").add(0, engine::Vec2{0.4f, 0.4f}).add(0.35, engine::Vec2{a.grow, a.grow}).add(
            1.95, engine::Vec2{1.0f, 1.0f});
        anim->track(path, "modulate:a").add(0, 0.0f).add(0.25, 1.0f).add(1.6, 1.0f).add(1.95, 0.0f);
        player_->addAnimation(a.name, std::move(anim));
    }
}

// Builds the translation keys from the spirit type: "inspired" would ask for STATUS_INSPIRED and
// STATUS_INSPIRED_DESC. A battle poet gets a main line of class name and "unwavering" instead, but
// keeps the description of the spirit type as the second line.
SpiritCutScene::Lines SpiritCutScene::bannerLines(const GladiatorObject& g) {
    const std::string key = engine::utf8::asciiUpper(g.spiritType);
    Lines lines;
    lines.main = g.characterName + " : " + TitleCase::capitalised(engine::tr("STATUS_" + key));
    lines.sub = TitleCase::capitalised(wordsBeforeNumbers(engine::tr("STATUS_" + key + "_DESC"))) + "!";
    if (g.characterSubClassName == TomeOfCharacterClasses::characterSubClasses::BATTLE_POET) {
        lines.battlePoet = true;
        lines.main = engine::tr(g.characterClassName) + " : " + TitleCase::capitalised(engine::tr("UNWAVERING"));
    }
    return lines;
}

// Runs as a coroutine. The shared pointer is taken by value, so the character data lives as long
// as the scene needs it; the arena is a plain pointer and has to outlive both waits.
engine::Task<> SpiritCutScene::doCutScene(Gladiator* myGladiator, std::shared_ptr<GladiatorObject> myGladiatorObject,
                                          ArenaServices* arena) {
    // Either node may be freed during a wait. The handles then give null, where the raw pointers
    // would dangle.
    engine::NodeHandle<SpiritCutScene> self(this);
    engine::NodeHandle<Gladiator> fighter(myGladiator);
    if (!myGladiatorObject) {
        // Even with nothing to show, the arena is told that the scene is over, so its flow can go
        // on.
        if (arena) arena->endSpiritCutScene(myGladiator);
        hidePanel();
        co_return;
    }
    GladiatorObject& g = *myGladiatorObject;
    rig_->skinGladiator(myGladiatorObject, true);
    rig_->showWeapon(true);
    rig_->showShield(true);
    for (const char* layer : FX_LAYERS)
        if (engine::Node* n = getNode(layer)) n->hide();
    if (engine::Node2D* sk = rig_->skeleton()) {
        const engine::Node2D* arenaSkeleton = myGladiator ? myGladiator->skeleton() : nullptr;
        // The copy faces the way the fighter does in the arena, read from the sign of the
        // skeleton's x scale; with no skeleton to ask it faces right.
        const bool facingRight = !arenaSkeleton || arenaSkeleton->getScale().x > 0;
        sk->setPosition({facingRight ? 0.0f : 120.0f, sk->getPosition().y});
        // Facing right gives {1.1, -1.1} and facing left {-1.1, -1.1}: y is negative both ways and
        // just x mirrors. The mirrored rig is also moved 120 sideways.
        sk->setScale({facingRight ? RIG_SCALE : -RIG_SCALE, -RIG_SCALE});
    }
    show();
    using CS = TomeOfCharacterClasses::characterSubClasses;
    if (g.characterSubClassName == CS::BATTLE_POET) {
        isUnwavering = true;
        // Writes to the fighter's shared data, so the full spirit remains after the scene.
        g.currentSpirit = g.maxSpirit;
    }
    const Lines lines = bannerLines(g);
    battlePoet_->setVisible(lines.battlePoet);
    if (lines.battlePoet) battlePoet_->setText(engine::tr("BATTLE_POET"));
    header_->showHeader(lines.main, lines.sub);
    header_->setAnimSpeed(4);

    JEXSoundManager& sound = JEXSoundManager::get();
    using Anim = Animations::animNames;
    using Emo = ExpressionTypes::emotions;
    // Exactly full spirit or the unwavering flag gives the good variant; anything less, even 99 of
    // 100, gives the stressed one.
    if (g.currentSpirit == g.maxSpirit || isUnwavering) {
        sound.changeBGMusicPitch(0.9);
        rig_->showShield(false);
        if (isUnwavering) {
            getNode("UnwaveringFX")->show();
            pose_ = std::string(Anim::BOAST);
            player_->play("StatusUnwavering");
            rig_->doEmotion(Emo::CALM);
        } else {
            pose_ = std::string(Anim::POSE_SPIRIT_GOOD);
            getNode("InspiredFX")->show();
            player_->play("StatusGood");
            rig_->doEmotion(Emo::HAPPY);
        }
        sound.playSFX("SpiritBarGood");
    } else {
        sound.changeBGMusicPitch(1.1);
        getNode("StressFX")->show();
        rig_->showWeapon(false);
        rig_->showShield(false);
        pose_ = std::string(Anim::POSE_SPIRIT_BAD);
        player_->play("StatusBad");
        sound.playSFX("SpiritBarBad");
        rig_->doEmotion(Emo::ANGRY);
        rig_->doBlink();
    }
    rig_->playAnim(pose_, 0.1, 1, false, false);
    // Applies the first keys at once, so the light starts small and transparent and does not flash
    // at full size for a frame.
    player_->seek(0, true);

    co_await engine::delay(HEADER_TIME);
    // If the scene was freed during the wait, its members are gone too, so nothing below may run.
    if (!self.get()) co_return;
    header_->hideHeader();
    co_await engine::delay(HEADER_OUT);
    if (!self.get()) co_return;
    // Passes null if the fighter was freed meanwhile. The arena is told before this node is queued
    // for freeing.
    if (arena) arena->endSpiritCutScene(fighter.get());
    hidePanel();
}

void SpiritCutScene::hidePanel() { queueFree(); }

}  // namespace game
