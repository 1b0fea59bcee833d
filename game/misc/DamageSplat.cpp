/*
 * Turns a damage request into a picture and up to three texts and shows them in a short pop and
 * fade on one side of the screen. doDamageSplat places the panel, lets splatContent work out the
 * picture and texts without touching a node, fills the labels and restarts the animation, whose
 * end hides the panel. The one panel is reused, so a new request replaces whatever is still
 * showing. The side follows the facing of the fighter given to setupPanel.
 */
#include "game/misc/DamageSplat.h"

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/tomes/DamageTypes.h"
#include "game/utils/TitleCase.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

#include <array>
#include <cmath>
#include <memory>

namespace game {

namespace {

using DL = DamageTypes::damageLevels;
using ET = DamageTypes::elementTypes;

// picture is the number in the damageSplat file name; label tells whether the level's name is
// printed as well.
struct LevelRow {
    std::string_view level;
    int picture;
    bool label;
};

// The picture numbers carry meaning beyond the file name: splatContent gives numbers up to 6 the
// PHYSICAL subtext. The array size is written out, so adding a row means raising it too.
constexpr std::array<LevelRow, 14> LEVELS{{
    {DL::TRIVIAL, 1, true},
    {DL::REGULAR, 2, false},
    {DL::CRITICAL, 3, true},
    {DL::GRIEVOUS, 4, true},
    {DL::FATAL, 5, true},
    {DL::ARMOUR, 6, false},
    {DL::BLOCKED, 7, false},
    {DL::PARRIED, 8, false},
    {DL::RESISTED, 9, false},
    {DL::IGNORED, 10, false},
    {DL::DODGED, 11, false},
    {DL::ARMOUR_AND_REGULAR, 12, false},
    {DL::YIELD, 13, true},
    {DL::IMMUNE, 14, false},
}};

// Gives null for a name not in the table; the callers choose their own fallback, picture 1 and a
// shown label.
const LevelRow* rowOf(std::string_view level) {
    for (const LevelRow& row : LEVELS)
        if (row.level == level) return &row;
    return nullptr;
}

// Whole numbers as the splat shows them: rounded up, no decimals.
std::string wholeNumber(double value) { return std::to_string(static_cast<long long>(std::ceil(value))); }

}  // namespace

engine::Label* DamageSplat::makeText(engine::Node& parent, const char* name, int size, engine::Rect2 rect) {
    auto* l = parent.createChild<engine::Label>(name);
    l->setRect(rect);
    l->setFontStyle({size, true, 3});
    l->setHorizontalAlignment(engine::HAlign::CENTER);
    l->setVerticalAlignment(engine::VAlign::CENTER);
    l->setMouseFilter(engine::MouseFilter::IGNORE);
    return l;
}

DamageSplat::DamageSplat(std::string name) : engine::Control(std::move(name)) {
    setMouseFilter(engine::MouseFilter::IGNORE);
    setSize({WIDTH, HEIGHT});
    // Scaling works around the pivot, so the pop grows from the middle of the panel and not from
    // its corner.
    setPivotOffset({WIDTH / 2, HEIGHT / 2});
    content_ = createChild<engine::Control>("Content");
    content_->setMouseFilter(engine::MouseFilter::IGNORE);
    content_->setRect({{0, 0}, {WIDTH, HEIGHT}});
    damageSprite_ = content_->createChild<engine::TextureRect>("DamageSprite");
    damageSprite_->setRect({{0, 0}, {WIDTH, HEIGHT}});
    damageSprite_->setStretchMode(engine::StretchMode::KEEP_ASPECT_CENTERED);
    damageSprite_->setMouseFilter(engine::MouseFilter::IGNORE);
    damageLevel_ = makeText(*content_, "DamageLevel", 18, {{0, 26}, {WIDTH, 24}});
    damageLevel_->setFontColor({1, 0.92f, 0.3f, 1});
    damageText_ = makeText(*content_, "DamageText", 52, {{0, 50}, {WIDTH, 64}});
    subText_ = makeText(*content_, "SubText", 20, {{0, 114}, {WIDTH, 28}});
    player_ = createChild<engine::AnimationPlayer>("AnimationPlayer");
    addAnimations();
    setPhysicsProcess(true);
}

DamageSplat::~DamageSplat() = default;

void DamageSplat::addAnimations() {
    // A pop, a short hold and a fade; the splat hides itself when it is over.
    auto anim = std::make_shared<engine::Animation>(SHOW_SECONDS);
    anim->track(".", "scale").add(0, engine::Vec2{0.3f, 0.3f}).add(0.12, engine::Vec2{1.15f, 1.15f}).add(0.24, engine::Vec2{1, 1});
    // The fade is counted back from the end and keeps its 0.4 s when SHOW_SECONDS changes.
    // SHOW_SECONDS has to stay above 0.5 for the keys to remain in order.
    anim->track(".", "modulate:a").add(0, 0.6f).add(0.1, 1.0f).add(SHOW_SECONDS - 0.4, 1.0f).add(SHOW_SECONDS, 0.0f);
    player_->addAnimation(std::string(DAMAGE_SPLAT_ANIM), std::move(anim));
    player_->animationFinished.connect(tracker(), [this](const std::string&) { hideDamageSplat(); });
}

void DamageSplat::ready() { hideDamageSplat(); }

void DamageSplat::setupPanel(Gladiator* gladiator) {
    myGladiator = engine::NodeHandle<Gladiator>(gladiator);
    centerX = 640;
}

void DamageSplat::hideDamageSplat() { hide(); }

void DamageSplat::updatePos() {
    const Gladiator* g = myGladiator.get();
    const bool left = g != nullptr && g->myGladiatorObject && g->myGladiatorObject->facingLeft();
    // The splat goes behind the fighter: right of centerX when it faces left, otherwise left of
    // it. With centerX at 640, an xOffset of 50 would give 690 or 490. A missing fighter counts as
    // not facing left.
    const double x = left ? centerX + xOffset : centerX - (xOffset + 100);
    setPosition({static_cast<float>(x), static_cast<float>(yOffset)});
}

void DamageSplat::physicsProcess(double /*delta*/) {
    // A fighter that turns takes its splat across with it.
    if (myGladiator && player_->isPlaying()) updatePos();
}

// --- the content ---

int DamageSplat::pictureNumber(std::string_view level) {
    const LevelRow* row = rowOf(level);
    return row != nullptr ? row->picture : 1;
}

bool DamageSplat::showsLevelLabel(std::string_view level) {
    const LevelRow* row = rowOf(level);
    // A level missing from the table still gets its name on screen. An empty level would pass here
    // too, so splatContent tests for that itself.
    return row == nullptr || row->label;
}

bool DamageSplat::isDefenceLevel(std::string_view level) {
    return level == DL::BLOCKED || level == DL::DODGED || level == DL::PARRIED || level == DL::RESISTED ||
           level == DL::IGNORED || level == DL::IMMUNE;
}

std::string DamageSplat::firstCapital(std::string_view text) {
    return engine::utf8::toTitleWord(text, engine::translation().locale());
}

std::string DamageSplat::translatedOrAsIs(std::string_view text) {
    const std::string key = engine::utf8::asciiUpper(text);
    // Without a translation the caller's own text comes back, not the upper-case key.
    return engine::translation().has(key) ? engine::tr(key) : std::string(text);
}

DamageSplat::Content DamageSplat::splatContent(const DamageSplatInfo& splat) {
    Content c;
    const bool numeric = splat.valueText.empty();
    // Rounding before the sign test below keeps it in step with the printed number: 0.2 becomes 1
    // and counts as positive, -0.5 becomes zero and does not.
    const double value = numeric ? std::ceil(splat.value) : 0;
    std::string amount = numeric ? wholeNumber(value) : splat.valueText;
    // A plain physical text is dropped here, so that the element and level rules below decide
    // whether the word appears.
    std::string sub = splat.text == ET::PHYSICAL ? std::string() : splat.text;
    const std::string_view level = splat.level;

    std::string name = splat.splatTex;
    // "dmg" asks for the picture that belongs to the level; another name is used as the file name
    // as it stands and brings no level label.
    if (splat.splatTex == "dmg") {
        name = "damageSplat" + std::to_string(pictureNumber(level));
        // A request with no level names none.
        if (!level.empty() && showsLevelLabel(level))
            c.levelLabel = engine::upperText(translatedOrAsIs(level));
    }
    c.picture = std::string(FOLDER) + name + ".png";

    if (sub.empty()) {
        if (splat.element == ET::PHYSICAL) {
            // Unknown and empty levels count as picture 1 and pass this test. CRITICAL (3) gets
            // the word, while ARMOUR_AND_REGULAR (12) gets no subtext.
            if (pictureNumber(level) <= 6) sub = "PHYSICAL";
        } else if (splat.element != ET::NONE && !splat.element.empty()) {
            sub = engine::utf8::asciiUpper(splat.element);
        }
    }
    // Runs after the element rules because a defence overrides them: the amount and the subtext
    // chosen so far are both thrown away.
    if (isDefenceLevel(level)) {
        amount.clear();
        sub = std::string(level);
        c.subTextRaised = true;
    }
    // A number without a level reads as a gain: 7.2 is shown as "+8". Zero or less keeps its plain
    // number but loses the subtext.
    if (level.empty() && numeric) {
        if (value > 0) amount = "+" + amount;
        else sub.clear();
    }
    // Only worded amounts are looked up for translation; digits go through unchanged.
    c.amountText = numeric ? amount : translatedOrAsIs(amount);
    // These three levels share one word in place of the level name put in sub above. RESISTED,
    // IGNORED and IMMUNE keep their own names.
    if (level == DL::DODGED || level == DL::BLOCKED || level == DL::PARRIED) c.subText = TitleCase::capitalised(engine::tr("DEFEND"));
    else if (!sub.empty()) c.subText = firstCapital(translatedOrAsIs(sub));
    return c;
}

// --- showing ---

void DamageSplat::doDamageSplat(const DamageSplatInfo& splat) {
    // physicsProcess moves the panel only while the animation plays, so it has to be placed before
    // the show starts.
    updatePos();
    const Content c = splatContent(splat);
    tex = c.picture;
    damageSprite_->setTexturePath(c.picture);
    damageLevel_->setText(c.levelLabel);
    damageText_->setText(c.amountText);
    subText_->setText(c.subText);
    // A defence word stands where the amount would.
    subText_->setRect(c.subTextRaised ? engine::Rect2{{0, 62}, {WIDTH, 40}} : engine::Rect2{{0, 114}, {WIDTH, 28}});
    // Size and rectangle are set on both branches, because the previous splat may have left the
    // raised layout on the label.
    subText_->setFontSize(c.subTextRaised ? 30 : 20);
    playSplat(DAMAGE_SPLAT_ANIM);
}

void DamageSplat::playSplat(std::string_view animation) {
    show();
    // Two hits in a row use the same animation, so it is stopped first to make the second one run
    // from the start.
    player_->stop(true);
    player_->play(animation);
    // Applies the keys at time 0 right away, so the panel does not show for a moment with the
    // scale and alpha of the last run.
    player_->seek(0, true);
}

}  // namespace game
