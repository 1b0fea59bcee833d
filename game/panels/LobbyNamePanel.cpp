/*
 * Builds one fixed row of controls and fills it for either a realm or a gladiator, depending on
 * which setupPanel overload runs. That call stores the row data and flags first; the texts, tint,
 * icons and button visibility are then derived from them. A press on either button leaves as a
 * signal carrying the stored data, so the row itself never enters a room or starts a challenge.
 */
#include "game/panels/LobbyNamePanel.h"

#include "game/globals/GameBuilds.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/panels/PanelKit.h"

#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {

constexpr engine::Color WHITE{1, 1, 1, 1};
constexpr engine::Color OWN_BLUE{0.55f, 0.75f, 1.0f, 1};
constexpr engine::Color BOT_DARK_RED{0.65f, 0.22f, 0.22f, 1};
constexpr engine::Color BOT_RED{1.0f, 0.3f, 0.3f, 1};
constexpr std::string_view ICON_FOLDER = "graphics/ui/icons/inventoryTypeIcons/";

}  // namespace

LobbyNamePanel::LobbyNamePanel() : BaseScene(std::string(SCENE_NAME)) { buildLayout(); }

LobbyNamePanel::~LobbyNamePanel() = default;

void LobbyNamePanel::buildLayout() {
    using engine::HAlign;
    setRect({{0, 0}, {WIDTH, HEIGHT}});
    auto* box = PanelKit::box(this, "Panel", {{0, 0}, {WIDTH, HEIGHT - 4}});
    box->setMouseFilter(engine::MouseFilter::IGNORE);
    platform_ = PanelKit::picture(this, "PlatformIcon", {{10, 11}, {32, 32}}, "graphics/ui/icons/icon_pc.png");
    main_ = PanelKit::label(this, "MainText", {{52, 4}, {330, 26}}, 18, HAlign::LEFT, true);
    sub_ = PanelKit::label(this, "SubText", {{52, 30}, {330, 22}}, 14);
    sub_->setFontColor(PanelKit::DIM);
    mapIcon_ = PanelKit::picture(this, "MapIcon", {{388, 13}, {28, 28}}, std::string(ICON_FOLDER) + "map.png");
    level_ = PanelKit::label(this, "LevelText", {{420, 14}, {110, 26}}, 16, HAlign::CENTER);
    // The invisible button spans x 0 to 536 and the action button x 542 to 590, so the two do not
    // overlap and a press lands on one of them at most.
    invisible_ = createChild<JEXButton>(sceneName, std::string(BTN_INVIS), bType::INVISIBLE);
    invisible_->setRect({{0, 0}, {WIDTH - 64, HEIGHT - 4}});
    action_ = createChild<JEXButton>(sceneName, std::string(BTN_ACTION), bType::SQUARE);
    action_->setRect({{WIDTH - 58, 3}, {48, 48}});
    for (JEXButton* b : {invisible_, action_}) {
        // isBot is read when the mouse moves, not when the lambda is made, because the layout is
        // built before setupPanel decides what the row holds.
        b->mouseEntered.connect(tracker(), [this] {
            if (isBot) setModulate(BOT_RED);
        });
        b->mouseExited.connect(tracker(), [this] {
            if (isBot) setModulate(BOT_DARK_RED);
        });
    }
}

std::string LobbyNamePanel::mainText() const {
    if (isRoomPanel) return engine::tr(realm.roomRealmName);
    std::string text = engine::tr(gladiator.characterName);
    if (isMyGladiator) text += " [" + engine::tr("YOU") + "]";
    if (isBot) text += " [" + engine::tr("BOT") + "]";
    return text;
}

std::string LobbyNamePanel::subText() const {
    if (isRoomPanel) return {};
    return engine::upperText(engine::tr(gladiator.speciesName)) + " " +
           engine::upperText(engine::tr(gladiator.classText));
}

void LobbyNamePanel::setupPanel(const RealmRow& row) {
    isRoomPanel = true;
    realm = row;
    main_->setText(mainText());
    // Stays blank until setPopulation supplies a positive count.
    sub_->setText({});
    // A realm covers ten levels from its lowest: roomLevel 11 gives "11-20".
    level_->setText(std::to_string(row.roomLevel) + "-" + std::to_string(row.roomLevel + 9));
    mapIcon_->show();
    platform_->hide();
    action_->setIconPath(std::string(ICON_FOLDER) + "arrow_directional.png");
    setModulate(WHITE);
    setPressable(true);
}

void LobbyNamePanel::setupPanel(const GladiatorRow& row, bool own) {
    isRoomPanel = false;
    gladiator = row;
    isMyGladiator = own;
    isBot = row.isBot;
    // mainText and subText branch on the flags, so these must be set before the texts are built.
    main_->setText(mainText());
    sub_->setText(subText());
    level_->setText(engine::upperText(engine::tr("LEVEL")) + " " + std::to_string(row.characterLevel));
    mapIcon_->hide();
    platform_->show();
    const GameData* game = currentGame();
    const bool mobile = game != nullptr && GameBuilds::isMobile(game->yourGameBuild);
    platform_->setTexturePath(mobile ? "graphics/ui/icons/icon_mobile_phone.png" : "graphics/ui/icons/icon_pc.png");
    action_->setIconPath(std::string(ICON_FOLDER) + "battle.png");
    // The own row's blue wins over the bot tint.
    setModulate(own ? OWN_BLUE : isBot ? BOT_DARK_RED : WHITE);
    setPressable(!own);
}

void LobbyNamePanel::setPressable(bool pressable) {
    invisible_->set_btn_visible(pressable);
    action_->set_btn_visible(pressable);
}

void LobbyNamePanel::setPopulation(std::int64_t population) {
    // On a gladiator row sub_ holds species and class, which a count would overwrite; a count of
    // zero or less leaves the text as it was.
    if (!isRoomPanel || population <= 0) return;
    sub_->setText(engine::format(engine::tr("GLADIATORS_HERE"), {std::to_string(population)}));
}

void LobbyNamePanel::removePanel() {
    // queueFree takes effect later, so the row is hidden at once.
    hide();
    queueFree();
}

void LobbyNamePanel::onButtonPressed(JEXButton* /*button*/, const std::string& bName, const ButtonParams& /*bParams*/) {
    if (bName != BTN_INVIS && bName != BTN_ACTION) return;
    // The own row's buttons are already hidden by setPressable; the check below also keeps a press
    // that still arrives from challenging oneself.
    if (isRoomPanel)
        roomSelected.emit(realm);
    else if (!isMyGladiator)
        prepareChallengeGladiator.emit(gladiator);
}

}  // namespace game
