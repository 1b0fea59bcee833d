/*
 * Runs the stop at the row of champion statues before a chapter's champion is fought. The
 * constructor builds both art styles at once, and doGameSceneReady picks one, marks the statues
 * for the current chapter and tests that the champion's record can be read. If it can, the
 * startTower task plays the header and animation, checks for a weapon and offers the buttons,
 * while physicsProcess glides the camera on its own. The animation calls back by name into
 * endDoomtrekIntro, which leads on to the champion's entrance at a first meeting. The members
 * refusal, noWeaponWarningShown and gotoBattle are the shared guards that keep these paths from
 * overtaking one another.
 */
#include "game/menus/DoomtrekIntroScene.h"

#include "game/characters/GladiatorObject.h"
#include "game/characters/InventorySystem.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SaveGamesData.h"
#include "game/globals/SceneNames.h"
#include "game/globals/SettingsData.h"
#include "game/globals/SignalManager.h"
#include "game/misc/ChampionPillar.h"
#include "game/framework/Transition.h"
#include "game/panels/BigHeader.h"
#include "game/panels/PanelKit.h"
#include "game/utils/Music.h"
#include "game/tomes/TomeOfChampions.h"
#include "game/tomes/TomeOfKnowledge.h"
#include "game/utils/JEXSoundManager.h"
#include "game/utils/JEXUtils.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Node2D.h"
#include "engine/ui/ColorRect.h"
#include "engine/ui/TextureRect.h"

#include <memory>

namespace game {

namespace {

constexpr std::string_view BACKDROPS = "graphics/backgrounds/arena_champion_intro/";
// The camera starts here and statue 1 stands here. physicsProcess also measures the sky's drift
// from this point, so moving it shifts the row, the camera and the drift together.
constexpr engine::Vec2 FIRST_PILLAR{640, DoomtrekIntroScene::PILLAR_Y};

bool classicArt() {
    const GlobalVars& gv = GlobalVars::get();
    return gv.settingsBound() && gv.settings().useClassicArenas;
}

// Without bound settings cutscenes count as on, while classicArt above counts as off.
bool cutscenesOn() {
    const GlobalVars& gv = GlobalVars::get();
    return !gv.settingsBound() || gv.settings().showCutscenes;
}

// Falls back to chapter 1 when no game is loaded, so the header and the statues still have a
// chapter to work from.
int chapter() {
    const GameData* g = currentGame();
    return g != nullptr ? g->currentChapter : 1;
}

// A number outside the numeral table is written in ordinary digits, so the header still names the
// chapter.
std::string romanNumeral(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= TomeOfKnowledge::romanNumerals.size()) return std::to_string(n);
    return std::string(TomeOfKnowledge::romanNumerals[static_cast<std::size_t>(n)]);
}

// Whether the chapter's champion record can be read, read into a record of its own so nothing
// of the current game changes.
bool championReadable(int id) {
    GladiatorObject probe;
    probe.setIsPlayer(false);
    const auto ok = SaveGamesData::get().doLoadGladiator(id, probe, true);
    // Two separate tests: there must be a result at all, and it must be true. Failing either one
    // counts as unreadable.
    return ok && *ok;
}

}  // namespace

DoomtrekIntroScene::DoomtrekIntroScene() : GameScene(std::string(SceneNames::DOOMTREK_INTRO_SCENE)) {
    canShowCharacterMiniPanel = false;
    setPhysicsProcess(true);
    buildLayout();
    buildAnimations();
}

DoomtrekIntroScene::~DoomtrekIntroScene() = default;

void DoomtrekIntroScene::buildLayout() {
    // The sky stays put while the row scrolls: it moves only a little with the camera.
    auto* sky = createChild<engine::CanvasLayer>("Sky", -10);
    backdrop_ = PanelKit::picture(sky, "PillarsBG", {{0, -60}, {1280, 840}}, std::string(BACKDROPS) + "pillars_bg.png");
    backdrop_->setStretchMode(engine::StretchMode::SCALE);
    lensFlare_ = PanelKit::picture(sky, "LensFlare", {{880, 40}, {260, 260}}, std::string(BACKDROPS) + "lens_flare.png");
    lensFlare_->setStretchMode(engine::StretchMode::SCALE);

    auto* intro = createChild<engine::Node2D>("IntroAnim");
    camera_ = intro->createChild<engine::Camera2D>("Camera");
    camera_->setPosition(FIRST_PILLAR);
    const char* names[] = {"PillarsMG", "PillarsMGRetro"};
    // Row 0 holds the normal statues and row 1 the retro ones. Both are built here with the same
    // child names, so chooseRow can switch between them and pillar() can look up a number in
    // whichever is active.
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        auto* row = intro->createChild<engine::Node2D>(names[r]);
        for (int n = 1; n <= PILLARS; ++n) {
            auto* p = row->addChild(std::make_unique<ChampionPillar>("ChampionPillar" + std::to_string(n)));
            // Statue n stands 300 to the right of statue n - 1: number 1 at x 640, number 5 at 640
            // + 300 * 4 = 1840.
            p->setPosition({FIRST_PILLAR.x + PILLAR_SPACING * static_cast<float>(n - 1), PILLAR_Y});
            // The retro statues are drawn at half size.
            if (r == 1) p->setScale({2, 2});
        }
        rows_[r] = row;
    }
    auto* front = createChild<engine::CanvasLayer>("Front", 5);
    foreground_ = PanelKit::picture(front, "PillarsFG", {{0, 560}, {1280, 160}}, std::string(BACKDROPS) + "pillars_mg.png");
    foreground_->setStretchMode(engine::StretchMode::SCALE);

    auto* ui = createChild<engine::CanvasLayer>("UILayer", 10);
    header_ = ui->addChild(std::make_unique<BigHeader>());
    header_->setRect({{140, 10}, {1000, 130}});
    header_->hide();
    buttons_ = ui->createChild<engine::Control>("Buttons");
    buttons_->setRect({{0, 620}, {1280, 80}});
    buttons_->setMouseFilter(engine::MouseFilter::IGNORE);
    PanelKit::button(buttons_, sceneName, std::string(BTN_EXIT), {{60, 10}, {300, 58}}, 20);
    PanelKit::button(buttons_, sceneName, std::string(BTN_SHOW), {{490, 10}, {300, 58}}, 20);
    PanelKit::button(buttons_, sceneName, std::string(BTN_SKIP), {{920, 10}, {300, 58}}, 20);
    // The buttons stay hidden until showButtons, so no way on is offered before the weapon check
    // has passed.
    buttons_->hide();

    auto* cover = createChild<engine::CanvasLayer>("Cover", 15);
    fadeCover_ = cover->createChild<engine::ColorRect>("FadeCover", engine::Color{0, 0, 0, 1});
    fadeCover_->setRect({{0, 0}, {1280, 720}});
    // The cover lies on layer 15, above the buttons on layer 10, so it must let the mouse through
    // or it would take their clicks while it fades.
    fadeCover_->setMouseFilter(engine::MouseFilter::IGNORE);
    fadeCover_->hide();
}

void DoomtrekIntroScene::buildAnimations() {
    intro_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    auto a = std::make_shared<engine::Animation>(INTRO_LENGTH);
    // The method is called by its name, which callMethod must recognise: renaming it in one place
    // only would leave the first meeting without its trigger.
    a->methodTrack(".").add(FIRST_MEETING_AT, "endDoomtrekIntro");
    intro_->addAnimation("DoomtrekIntroAnim", std::move(a));
    fade_ = createChild<engine::AnimationPlayer>("AnimationPlayer2");
    auto f = std::make_shared<engine::Animation>(1.0);
    f->track("Cover/FadeCover", "modulate").add(0, engine::Color{1, 1, 1, 1}).add(1.0, engine::Color{1, 1, 1, 0});
    // Visibility is a plain on and off value, so it takes the nearest key and is not blended. The
    // cover goes off at 1.0, just as its alpha reaches 0.
    f->track("Cover/FadeCover", "visible", engine::Interpolation::NEAREST).add(0, true).add(1.0, false);
    fade_->addAnimation("FadeIn", std::move(f));
}

// Answers to a single name. Any other returns false with nothing done.
bool DoomtrekIntroScene::callMethod(std::string_view method, const engine::Json& /*args*/) {
    if (method != "endDoomtrekIntro") return false;
    endDoomtrekIntro();
    return true;
}

// Gives null until chooseRow has set the active row, and also when that row has no statue n, so
// callers must test the result.
ChampionPillar* DoomtrekIntroScene::pillar(int n) const {
    if (row_ == nullptr) return nullptr;
    return row_->findChild<ChampionPillar>("ChampionPillar" + std::to_string(n), false);
}

// The order matters. chooseRow comes before setupPillars because pillar() searches the active row,
// and the header texts are set before startTower, which reads them back to show them.
void DoomtrekIntroScene::doGameSceneReady() {
    hideCharacterMiniPanel();
    JEXSoundManager::get().playAmbient("HighWind");
    header_->setAnimSpeed(2);
    buttons_->hide();
    chooseRow();
    setupPillars();
    header_->getMainText()->setText(engine::tr("PILLARS_OF_CHAMPIONS"));
    header_->getSubText()->setText(engine::format(engine::tr("READY_TO_FACE_CHAMPION"), {romanNumeral(chapter())}));
    // The record is tested before the task is started, so after a refusal here neither the
    // animation nor the buttons ever begin.
    if (!championReadable(TomeOfChampions::getGrandChampionID(chapter()))) {
        showRefusal(CHAMPION_RECORD_UNREADABLE);
        return;
    }
    start_.run(startTower());
}

// Exactly one row is left showing. With classic art that is rows_[1], the backdrop and foreground
// take their retro pictures, and the lens flare is hidden.
void DoomtrekIntroScene::chooseRow() {
    const bool classic = classicArt();
    row_ = rows_[classic ? 1 : 0];
    rows_[classic ? 0 : 1]->hide();
    row_->show();
    backdropPath_ = std::string(BACKDROPS) + (classic ? "pillars_bg_retro.png" : "pillars_bg.png");
    backdrop_->setTexturePath(backdropPath_);
    foreground_->setTexturePath(std::string(BACKDROPS) + (classic ? "pillars_mg_retro.png" : "pillars_mg.png"));
    lensFlare_->setVisible(!classic);
}

// In chapter 3, statues 1 and 2 are set up as beaten, 3 as current and 4 to 24 as neither, and the
// camera's target is statue 3, placed at x 1240. The target is cleared first so that one from an
// earlier chapter cannot linger when no number matches.
void DoomtrekIntroScene::setupPillars() {
    const int current = chapter();
    target_.reset();
    for (int n = 1; n <= PILLARS; ++n) {
        ChampionPillar* p = pillar(n);
        if (p == nullptr) continue;
        p->setupPillar(n, n == current, n < current);
        if (n == current) target_ = p->getPosition();
    }
    // A finished campaign has no current statue: the camera stays where it is.
    if (target_ && target_->x == 0 && target_->y == 0) target_.reset();
}

engine::Task<> DoomtrekIntroScene::startTower() {
    // With cutscenes off there is no header, animation or choice of buttons: after half a second
    // the scene goes straight on to setting up the champion.
    if (!cutscenesOn()) {
        co_await engine::delay(0.5);
        setupArenaChampion();
        co_return;
    }
    co_await engine::delay(0.5);
    (void)header_->showHeader(header_->getMainText()->getText(), header_->getSubText()->getText());
    intro_->play("DoomtrekIntroAnim");
    fade_->play("FadeIn");
    // This wait ends 0.8 seconds into an animation that calls endDoomtrekIntro at 3.6, so a
    // missing weapon is noted in noWeaponWarningShown well before that call and holds it back.
    co_await engine::delay(0.8);
    const GameData* g = currentGame();
    // A missing game, hero or inventory counts as unarmed. The tests run left to right, so nothing
    // null is followed.
    const bool armed = g != nullptr && g->myGladiatorObject && g->myGladiatorObject->myInventory &&
                       g->myGladiatorObject->myInventory->hasAnyWeaponEquipped();
    if (!armed) {
        doShowNoWeaponWarning();
        co_return;
    }
    showButtons();
    JEXSoundManager::get().playMusicEvent("PillarsIntro");
}

// Each step covers a share of the distance still left, so the glide starts fast and slows as it
// nears the statue. With a delta of 1/60 the share is 0.0125: 600 away, the first step moves 7.5.
// Without a target the camera and the sky stay put.
void DoomtrekIntroScene::physicsProcess(double delta) {
    if (!target_) return;
    engine::Vec2 at = camera_->getPosition();
    at += (*target_ - at) * static_cast<float>(delta * GLIDE_RATE);
    camera_->setPosition(at);
    // The sun and the sky drift with the camera: the flare twice as far, the sky a quarter.
    const engine::Vec2 start = FIRST_PILLAR;
    // With the camera at x 1240 the flare has moved 600 * 0.02 = 12 to the left, to x 868.
    lensFlare_->setPosition({880 - (at.x - start.x) * 0.02f, 40});
    backdrop_->setPosition({0, -60 + (at.y - start.y) * 0.25f});
}

void DoomtrekIntroScene::showButtons() {
    // Once a refusal is on screen the buttons must stay away, whichever path asks for them.
    if (!refusal.empty()) return;
    auto label = [this](std::string_view name, std::string_view key) {
        if (auto* b = buttons_->findChild<JEXButton>(name, false)) {
            b->setText(engine::tr(key));
            b->set_btn_visible(true);
        }
    };
    label(BTN_SHOW, "SHOW_CHAMPION_INTRO");
    label(BTN_SKIP, "SKIP_CHAMPION_INTRO");
    label(BTN_EXIT, "RETURN_TO_TOWN");
    buttons_->show();
}

void DoomtrekIntroScene::doShowNoWeaponWarning() {
    buttons_->hide();
    doJEXConfirmationBox(engine::tr("RULE_NO_WEAPON_NO_ENTRY"), engine::tr("RULE_NO_WEAPON_NO_ENTRY_DESC"),
                         JEXUtils::firstLetterToUpper(engine::tr("BACK")), "", true, true);
    // The box may be put up again, but its answer is connected just once; a second connection
    // would ask for the way back to town twice.
    if (noWeaponWarningShown) return;
    noWeaponWarningShown = true;
    SignalManager::get().confirmPrompt.connect(tracker(), [this] { doCloseNoWeaponBox(); }, engine::ConnectFlags::ONE_SHOT);
}

void DoomtrekIntroScene::doCloseNoWeaponBox() {
    (void)Transition::get().transitionWhenIdle(std::string(SceneNames::BATTLE_CARAVAN_SCENE), 0);
}

void DoomtrekIntroScene::showRefusal(std::string_view reason) {
    // Set before anything else, because showButtons, setupArenaChampion and endDoomtrekIntro all
    // test it to hold back.
    refusal = std::string(reason);
    engine::log("The champion tower refused the fight: the champion's record could not be read.");
    start_.cancel();
    buttons_->hide();
    JEXSoundManager::get().playUI("button_error");
    // The reason doubles as a translation key: CHAMPION_RECORD_UNREADABLE gives the title, and the
    // same key with _DESC added gives the text.
    doJEXConfirmationBox(engine::tr(reason), engine::tr(std::string(reason) + "_DESC"),
                         JEXUtils::firstLetterToUpper(engine::tr("BACK")), "", true, true);
    SignalManager::get().confirmPrompt.connect(tracker(), [] {
        (void)Transition::get().transitionWhenIdle(std::string(SceneNames::BATTLE_CARAVAN_SCENE));
    }, engine::ConnectFlags::ONE_SHOT);
}

void DoomtrekIntroScene::setupArenaChampion() {
    GameData* g = currentGame();
    if (g == nullptr || !refusal.empty()) return;
    // The game hands back a reason when it will not set up the champion, and nothing when it has
    // done so. The music and the move to the arena come only after that.
    if (const auto refused = g->setupArenaChampion()) {
        showRefusal(*refused);
        return;
    }
    JEXSoundManager::get().stopAllSounds();
    JEXSoundManager::get().playBGMusic(Music::CHAMPION_INTRO_THEME);
    // The tower's own fade-in may still run: the road waits for it rather than being lost.
    (void)Transition::get().transitionWhenIdle(std::string(SceneNames::ARENA_SCENE), 1, false);
}

void DoomtrekIntroScene::endDoomtrekIntro() {
    JEXSoundManager::get().stopAllSounds();
    if (engine::Node* black = findChild("BlackImage", false)) black->hide();
    // A refusal on screen holds every road on: the no-weapon box leads only back to town.
    if (gotoBattle || !refusal.empty() || noWeaponWarningShown) return;
    // Set before the remaining tests, so a second call does nothing even when this one ends by
    // showing the buttons or finds no game.
    gotoBattle = true;
    GameData* g = currentGame();
    if (g == nullptr) return;
    const int id = TomeOfChampions::getGrandChampionID(g->getCurrentChampionID());
    // A champion met before does not start its entrance by itself again: the player stays here and
    // chooses with the buttons.
    if (g->checkHasFacedGrandChampion(id)) {
        showButtons();
        return;
    }
    // Noted before leaving, so that the next visit takes the branch above.
    g->addToGrandChampionsFaced(id);
    (void)Transition::get().transitionWhenIdle(std::string(SceneNames::LOCAL_CHAMPION_INTRO_SCENE), 1, false);
}

void DoomtrekIntroScene::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    // Going straight to the fight passes through setupArenaChampion, which can still refuse. The
    // other two buttons change scene directly.
    if (bName == BTN_SKIP) {
        setupArenaChampion();
    } else if (bName == BTN_SHOW) {
        Transition::get().transition_to(SceneNames::LOCAL_CHAMPION_INTRO_SCENE, 1, false);
    } else if (bName == BTN_EXIT) {
        Transition::get().transition_to(SceneNames::BATTLE_CARAVAN_SCENE);
    }
}

}  // namespace game
