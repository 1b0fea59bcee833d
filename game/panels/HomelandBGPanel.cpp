/*
 * Draws the homeland backdrop in layers: two homeland pictures that change by a fade, then a
 * tinted alignment picture with rays and sparks over them. On ready() the homeland number is taken
 * from the player's record and both parts are set; showAlignmentPic reads the record afresh each
 * time, so it can be called again when the alignment changes.
 */
#include "game/panels/HomelandBGPanel.h"

#include "game/characters/GladiatorObject.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/PanelKit.h"
#include "game/tomes/TomeOfKnowledge.h"

#include "engine/core/Tween.h"
#include "engine/render/Particles.h"
#include "engine/ui/TextureRect.h"

#include <cmath>
#include <string>

namespace game {

namespace {
// Returns a pointer it does not own, or null when there is no game or no gladiator yet; callers
// have to check.
const GladiatorObject* player() {
    const GameData* game = GlobalVars::get().gameData.get();
    return game ? game->myGladiatorObject.get() : nullptr;
}

// Emits from a strip along the bottom edge: for a width of 420 the centre is at 210 and the strip
// reaches 210 to either side. The y axis points down, so direction -1 sends the sparks up. They
// start hidden and switched off until showAlignmentPic turns them on.
engine::Particles* sparks(engine::Node* parent, std::string name, engine::Color colour, engine::Vec2 size) {
    auto* p = parent->createChild<engine::Particles>(std::move(name));
    p->setPosition({size.x / 2, size.y});
    p->setEmissionExtents({size.x / 2, 10});
    p->setDirection({0, -1});
    p->setSpread(20);
    p->setInitialVelocity(20, 60);
    p->setLifetime(4);
    p->setAmount(40);
    p->setScale(2, 4);
    p->setColor(colour);
    p->setEmitting(false);
    p->hide();
    return p;
}
}  // namespace

HomelandBGPanel::HomelandBGPanel() : engine::Control("HomelandBGPanel") {
    setSize({420, 440});
    setMouseFilter(engine::MouseFilter::IGNORE);
    // Keeps the homeland picture inside the panel while doPanPicture shifts it sideways.
    setClipContents(true);
    // Reads the size, so it has to follow setSize.
    const engine::Rect2 full{{0, 0}, getSize()};
    newPic_ = PanelKit::picture(this, "NewPicture", full, {});
    oldPic_ = PanelKit::picture(this, "OldPicture", full, {});
    for (auto* pic : {newPic_, oldPic_}) pic->setStretchMode(engine::StretchMode::KEEP_ASPECT_COVERED);
    alignPic_ = PanelKit::picture(this, "AlignmentPicture", full, {});
    alignPic_->setStretchMode(engine::StretchMode::KEEP_ASPECT_COVERED);
    holyRays_ = PanelKit::picture(this, "HolyRays", full, "graphics/backgrounds/holy_rays.png");
    unholyRays_ = PanelKit::picture(this, "UnholyRays", full, "graphics/backgrounds/unholy_rays.png");
    for (auto* rays : {holyRays_, unholyRays_}) {
        rays->setStretchMode(engine::StretchMode::SCALE);
        rays->hide();
    }
    holyParticles_ = sparks(this, "HolyParticles", {1.0f, 0.95f, 0.6f, 1}, getSize());
    unholyParticles_ = sparks(this, "UnholyParticles", {0.8f, 0.1f, 0.1f, 1}, getSize());
}

void HomelandBGPanel::ready() {
    if (const GladiatorObject* g = player()) homelandNum = g->homelandNum;
    // The number passed is already the current one; it is firstSet, still false on the first call,
    // that lets the change go through.
    changeHomelandPic(homelandNum);
    showAlignmentPic();
}

void HomelandBGPanel::changeHomelandPic(std::int64_t newH) {
    // Once a picture has been set, asking for the same homeland again does nothing, so the fade is
    // not restarted.
    if (newH == homelandNum && firstSet) return;
    firstSet = true;
    const std::string generic = std::string(homelandsPath) + "generic.jpg";
    oldPic_->setTexturePath(generic);
    homelandNum = newH;
    newPic_->setTexturePath(generic);
    // The previous fade left this picture transparent, so it has to be opaque again before the
    // next one begins.
    oldPic_->setModulate({1, 1, 1, 1});
    auto tween = createTween();
    engine::TextureRect* old = oldPic_;
    tween->tweenValue<float>([old](float a) { old->setModulate({1, 1, 1, a}); }, 1.0f, 0.0f, 0.5)
        .setTrans(engine::Trans::LINEAR);
}

void HomelandBGPanel::showAlignmentPic() {
    const GladiatorObject* g = player();
    // Without a player the alignment counts as 0, which shows no rays and no sparks and leaves the
    // alignment picture fully transparent.
    const double a = g ? static_cast<double>(g->alignmentValue) : 0.0;
    const double M = TomeOfKnowledge::alignmentValueMax;
    const double H = M * 0.5;
    // Both are hidden first, so rays from an earlier call disappear when the alignment has moved
    // back to the middle.
    holyRays_->hide();
    unholyRays_->hide();
    if (a > H) {
        holyRays_->show();
        // Rises from 0 at half the maximum to 1 at the maximum: if M were 100, a value of 75 would
        // give 25 / 50 = 0.5.
        holyRays_->setModulate({1, 1, 1, static_cast<float>((a - H) / (M - H))});
    } else if (a < -H) {
        unholyRays_->show();
        unholyRays_->setModulate({1, 1, 1, static_cast<float>(std::abs((a - H) / (-M - H)))});
    }
    // Share of the maximum, whatever the sign; it sets the opacity of the sparks and of the
    // alignment picture.
    const float s = static_cast<float>(std::abs(a) / M);
    for (auto* p : {holyParticles_, unholyParticles_}) {
        p->hide();
        p->setEmitting(false);
    }
    std::string kind = "holy";
    if (a >= 0) {
        // Exactly half the maximum is not enough for sparks, the same limit as for the rays.
        if (a > H) {
            holyParticles_->show();
            holyParticles_->setEmitting(true);
            holyParticles_->setModulate({1, 1, 1, s});
        }
    } else {
        kind = "unholy";
        if (std::abs(a) > H) {
            unholyParticles_->show();
            unholyParticles_->setEmitting(true);
            unholyParticles_->setModulate({1, 1, 1, s});
        }
    }
    alignPic_->setTexturePath("graphics/backgrounds/background_" + kind + ".png");
    alignPic_->setModulate({1, 1, 1, s});
}

void HomelandBGPanel::doPanPicture() {
    // Repeats by starting itself over at the end.
    auto tween = createTween();
    // Changes x and leaves y as it is. Each call begins its own endless chain, so a second call
    // would have two tweens moving the same picture.
    engine::TextureRect* pic = newPic_;
    tween->tweenValue<float>([pic](float x) { pic->setPosition({x, pic->getPosition().y}); }, -40.0f, 100.0f, 10.0)
        .setTrans(engine::Trans::QUAD)
        .setEase(engine::Ease::OUT);
    tween->tweenCallback([this] { doPanPicture(); });
}

}  // namespace game
