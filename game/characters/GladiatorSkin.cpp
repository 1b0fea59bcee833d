// Drawing a record on the rig: body pictures by avatar, skull, beard, hair and features, the
// special replacement parts, tints, skin shaders, the twenty equipment sprites, stumps of
// severed limbs, and the lost-limb view.

#include "game/characters/Gladiator.h"
#include "game/characters/GladiatorObject.h"
#include "game/characters/ShaderMaterials.h"
#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/globals/SettingsData.h"
#include "game/tomes/TomeOfPalettes.h"
#include "game/tomes/TomeOfSpecies.h"
#include "game/utils/JEXUtils.h"

#include "engine/core/Log.h"
#include "engine/render/Textures.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace game {

namespace {

using SP = TomeOfSpecies;

constexpr std::string_view MISSING_ASSET = "graphics/ui/icons/missingAsset.png";
constexpr std::string_view SKELETON_PATH = "Skeleton/";

std::string num(std::int64_t n) { return std::to_string(n); }

// Swaps every occurrence of one word for another; texturizeItemSlot uses it to turn one item's
// file name into the name of a sibling piece, so "pants_3" with "pants" to "tabard" gives
// "tabard_3". An empty search word is returned untouched, because find would match it at every
// position.
std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
    if (from.empty()) return s;
    // The search resumes after the inserted text, not at it. That is what lets the loop end when
    // the replacement contains the search word, as in the "pants" to "pants" call made for the
    // pants slot.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
    return s;
}

// Where each sprite hangs, for binding the actor's fields by the literal node paths.
constexpr std::string_view TORSO = "bone_pants/bone_torso/";
constexpr std::string_view HEAD = "bone_pants/bone_torso/bone_head/";
constexpr std::string_view ARM_L = "bone_pants/bone_torso/bone_upper_arm_left/";
constexpr std::string_view FOREARM_L = "bone_pants/bone_torso/bone_upper_arm_left/bone_lower_arm_left/";
constexpr std::string_view HAND_L = "bone_pants/bone_torso/bone_upper_arm_left/bone_lower_arm_left/bone_hand_left/";
constexpr std::string_view ARM_R = "bone_pants/bone_torso/bone_upper_arm_right/";
constexpr std::string_view FOREARM_R = "bone_pants/bone_torso/bone_upper_arm_right/bone_lower_arm_right/";
constexpr std::string_view HAND_R = "bone_pants/bone_torso/bone_upper_arm_right/bone_lower_arm_right/bone_hand_right/";
constexpr std::string_view LEG_L = "bone_upper_leg_left/";
constexpr std::string_view SHIN_L = "bone_upper_leg_left/bone_lower_leg_left/";
constexpr std::string_view FOOT_L = "bone_upper_leg_left/bone_lower_leg_left/bone_foot_left/";
constexpr std::string_view LEG_R = "bone_upper_leg_right/";
constexpr std::string_view SHIN_R = "bone_upper_leg_right/bone_lower_leg_right/";
constexpr std::string_view FOOT_R = "bone_upper_leg_right/bone_lower_leg_right/bone_foot_right/";

// Builds the full node path of a sprite from its bare name: "foot_left" becomes
// "Skeleton/bone_upper_leg_left/bone_lower_leg_left/bone_foot_left/foot_left". The match is exact
// and case-sensitive. A name absent from the table is looked for directly under the skeleton root,
// so a sprite added deeper in the rig needs an entry here.
std::string spritePath(std::string_view sprite) {
    static const std::pair<std::string_view, std::string_view> where[] = {
        {"pants_1", "bone_pants/"}, {"tabard", "bone_pants/"}, {"groin", "bone_pants/"},
        {"torso", TORSO}, {"breastplate", TORSO}, {"cape", "bone_pants/bone_torso/bone_cape/"},
        {"head_skull", HEAD}, {"beard", HEAD}, {"hair", HEAD}, {"eyes", HEAD}, {"mouth", HEAD},
        {"features", HEAD}, {"racial_features", HEAD}, {"helmet", HEAD},
        {"upper_arm_left", ARM_L}, {"shoulderguard_left", ARM_L},
        {"lower_arm_left", FOREARM_L}, {"armguard_left", FOREARM_L},
        {"hand_left", HAND_L}, {"hand_left_front", HAND_L}, {"gauntlet_left", HAND_L},
        {"weapon", "bone_pants/bone_torso/bone_upper_arm_left/bone_lower_arm_left/bone_hand_left/bone_weapon/"},
        {"upper_arm_right", ARM_R}, {"shoulderguard_right", ARM_R},
        {"lower_arm_right", FOREARM_R}, {"armguard_right", FOREARM_R}, {"Shield", FOREARM_R},
        {"hand_right", HAND_R}, {"gauntlet_right", HAND_R},
        {"weapon2", "bone_pants/bone_torso/bone_upper_arm_right/bone_lower_arm_right/bone_hand_right/bone_weapon2/"},
        {"upper_leg_left", LEG_L}, {"thighguard_left", LEG_L}, {"lower_leg_left", SHIN_L},
        {"shinguard_left", SHIN_L}, {"foot_left", FOOT_L}, {"boot_left", FOOT_L},
        {"upper_leg_right", LEG_R}, {"thighguard_1", LEG_R}, {"lower_leg_right", SHIN_R},
        {"shinguard_right", SHIN_R}, {"foot_right", FOOT_R}, {"boot_right", FOOT_R},
    };
    for (const auto& [name, bone] : where) {
        if (name == sprite) return std::string(SKELETON_PATH) + std::string(bone) + std::string(sprite);
    }
    return std::string(SKELETON_PATH) + std::string(sprite);
}

// An empty equipment slot holds a blank item; the inventory may not have made one yet.
const InventoryItem& itemOr(const InventoryItemPtr& item) {
    // One shared blank serves every empty slot, so the returned reference stays valid even when
    // the caller passed a temporary null pointer. For a real item the reference is only good while
    // something still owns that item.
    static const InventoryItem blank;
    return item ? *item : blank;
}

engine::Vec2 vec(const Vector2D& v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

// Like setShown below, this accepts null, so rigs without a given sprite can go through the same
// steps without a check at each call.
void tint(engine::Sprite* s, engine::Color c) {
    if (s) s->setSelfModulate(c);
}

void setShown(engine::Node* n, bool on) {
    if (n) n->setVisible(on);
}

}  // namespace

// Parses six hex digits as RGB or eight as ARGB, with or without a leading '#'. Alpha comes first
// in the long form: "ffffa500" gives alpha 255, red 255, green 165, blue 0. A wrong length or a
// non-hex character yields the default Color, the same value tintBody uses for parts that must
// stay untinted.
engine::Color colorFromHtml(std::string_view html) {
    if (!html.empty() && html.front() == '#') html.remove_prefix(1);
    if (html.size() != 6 && html.size() != 8) return {};
    unsigned v[4] = {255, 255, 255, 255};
    // Skips the alpha pair when there is one, so the three colour reads below work for both
    // lengths. With six digits, v[3] keeps its initial 255 and the colour is opaque.
    const std::size_t offset = html.size() == 8 ? 2 : 0;
    // Reads two digits as one value, high digit first: "a5" is 10 * 16 + 5 = 165. The output is
    // written only once both digits have passed, and the length check above keeps the index in
    // range.
    auto byte = [&](std::size_t at, unsigned& out) {
        unsigned b = 0;
        for (std::size_t i = at; i < at + 2; ++i) {
            const int c = std::tolower(static_cast<unsigned char>(html[i]));
            if (!std::isxdigit(c)) return false;
            b = b * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : c - 'a' + 10);
        }
        out = b;
        return true;
    };
    if (offset == 2 && !byte(0, v[3])) return {};
    if (!byte(offset, v[0]) || !byte(offset + 2, v[1]) || !byte(offset + 4, v[2])) return {};
    return engine::Color::fromBytes(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                                    static_cast<int>(v[3]));
}

// --- skinGladiator ---

void Gladiator::loadBodyPicture(engine::Sprite*& field, std::string_view spriteName) {
    field = getNode<engine::Sprite>(spritePath(spriteName));
    if (field == nullptr || !myGladiatorObject) return;
    const auto& g = *myGladiatorObject;
    const std::string folder = GlobalVars::get().getGladiatorPath();
    const std::string avatar = folder + "avatar" + num(g.avatarNum) + "/";
    const std::string sprite(spriteName);
    // Picks the record's replacement number for this sprite. Zero means no replacement, and it is
    // also the answer for names not listed, which then use the ordinary picture.
    const std::int64_t special = [&]() -> std::int64_t {
        if (sprite == "beard") return g.specialBeardNum;
        if (sprite == "head_skull") return g.specialHeadSkullNum;
        if (sprite == "hair") return g.specialHairNum;
        if (sprite == "torso") return g.specialTorsoNum;
        if (sprite == "groin") return g.specialGroinNum;
        if (sprite == "features") return g.specialFeaturesNum;
        if (sprite == "racial_features") return g.specialRacialFeaturesNum;
        if (sprite == "upper_arm_left") return g.specialUpperArmLeftNum;
        if (sprite == "lower_arm_left") return g.specialLowerArmLeftNum;
        if (sprite == "hand_left") return g.specialHandLeftNum;
        if (sprite == "hand_left_front") return g.specialHandLeftFrontNum;
        if (sprite == "upper_arm_right") return g.specialUpperArmRightNum;
        if (sprite == "lower_arm_right") return g.specialLowerArmRightNum;
        if (sprite == "hand_right") return g.specialHandRightNum;
        if (sprite == "upper_leg_left") return g.specialUpperLegLeftNum;
        if (sprite == "lower_leg_left") return g.specialLowerLegLeftNum;
        if (sprite == "foot_left") return g.specialFootLeftNum;
        if (sprite == "upper_leg_right") return g.specialUpperLegRightNum;
        if (sprite == "lower_leg_right") return g.specialLowerLegRightNum;
        if (sprite == "foot_right") return g.specialFootRightNum;
        return 0;
    }();
    std::string path;
    // A replacement number wins over everything else. The foot uses its own number but the lower
    // leg's file name: a left foot with number 5 loads "specials/lower_leg_left_5.png".
    if (special != 0) {
        // The feet take the lower-leg special pictures.
        std::string name = sprite;
        if (sprite == "foot_left") name = "lower_leg_left";
        if (sprite == "foot_right") name = "lower_leg_right";
        path = folder + "specials/" + name + "_" + num(special) + ".png";
    } else if (sprite == "beard") {
        path = folder + "beard/beard_" + num(g.beardNum) + ".png";
    } else if (sprite == "head_skull") {
        // The skull is the one part that combines both choices: the folder follows the avatar and
        // the file follows the skull type, with no underscore before the number. Avatar 2 with
        // skull type 3 gives "avatar2/head_skull3.png".
        path = avatar + "head_skull" + num(g.skullType) + ".png";
    } else if (sprite == "hair") {
        path = folder + "hair/hair_" + num(g.hairNum) + ".png";
    } else if (sprite == "features") {
        path = folder + "features/features_" + num(g.featuresNum) + ".png";
    } else if (sprite == "racial_features") {
        path = folder + "racial_features/racial_features_" + num(g.speciesNum) + ".png";
    } else {
        // Remaining parts have a single picture per avatar, named after the sprite itself, so the
        // sprite names in the rig and the file names in the avatar folder must agree.
        path = avatar + sprite + ".png";
    }
    field->setTexture(engine::loadTexture(path));
    // Special pictures keep their own colours; the tint step reads this back.
    if (special != 0) specialParts_.push_back(field);
}

// Dresses the whole rig from a record. A record already held is kept unless doForce is set, so
// calling again without it redraws the current one and ignores the argument. A null record is
// refused when one would have to be taken over, which leaves the actor as it was.
void Gladiator::skinGladiator(std::shared_ptr<GladiatorObject> gladiatorObject, bool doForce) {
    if (!myGladiatorObject || doForce) {
        if (!gladiatorObject) return;
        myGladiatorObject = std::move(gladiatorObject);
        isPlayer = myGladiatorObject->isPlayer;
    }
    auto& g = *myGladiatorObject;
    g.setGladiatorParameters();
    // Both tempers are drawn anew on each skinning, so redrawing an actor also changes them. Arena
    // champions draw from 3 to 4, the rest from 4 to 6.
    aggressiveness = g.checkIsArenaChampion() ? JEXUtils::randomBetween(3, 4) : JEXUtils::randomBetween(4, 6);
    potionAggressiveness = JEXUtils::randomBetween(5, 8);
    // The custom avatar has to replace the ordinary one before any body picture loads, since the
    // folder is built from avatarNum. The change is written to the record itself and outlasts this
    // call. Avatars from AVATAR_SKELETON upward also switch off the separate eyes.
    if (g.customAvatarNum > 0) {
        g.avatarNum = g.customAvatarNum;
        if (g.customAvatarNum >= SP::AVATAR_SKELETON) {
            g.hasUniqueHead = true;
            allowEyes = false;
        }
    }
    // Has to come before tintBody and the cog tint, which both read the record's colour strings.
    g.doColorsToHTML();

    // The list holds raw sprite pointers from the previous skinning. Without clearing it, a part
    // that has gone back to an ordinary picture would still count as special and stay untinted.
    specialParts_.clear();
    loadBodyPicture(beardNode, "beard");
    loadBodyPicture(headNode, "head_skull");
    loadBodyPicture(hairNode, "hair");
    loadBodyPicture(torsoNode, "torso");
    loadBodyPicture(groinNode, "groin");
    // Mouth and eyes are only bound here, not textured through loadBodyPicture; both fields are
    // set before doFacialExpression runs.
    mouthNode = getNode<engine::Sprite>(spritePath("mouth"));
    eyesNode = getNode<engine::Sprite>(spritePath("eyes"));
    doFacialExpression();
    loadBodyPicture(featuresNode, "features");
    loadBodyPicture(racialFeaturesNode, "racial_features");
    loadBodyPicture(upperArmLeftNode, "upper_arm_left");
    loadBodyPicture(lowerArmLeftNode, "lower_arm_left");
    loadBodyPicture(handLeftNode, "hand_left");
    loadBodyPicture(handLeftFrontNode, "hand_left_front");
    loadBodyPicture(upperArmRightNode, "upper_arm_right");
    loadBodyPicture(lowerArmRightNode, "lower_arm_right");
    loadBodyPicture(handRightNode, "hand_right");
    loadBodyPicture(upperLegLeftNode, "upper_leg_left");
    loadBodyPicture(lowerLegLeftNode, "lower_leg_left");
    loadBodyPicture(footLeftNode, "foot_left");
    loadBodyPicture(upperLegRightNode, "upper_leg_right");
    loadBodyPicture(lowerLegRightNode, "lower_leg_right");
    loadBodyPicture(footRightNode, "foot_right");

    // The order matters from here on. Tinting needs the special parts gathered by the loads above,
    // and the shaders come after tinting because they write their opacity into the tint's alpha,
    // which a later tint would overwrite.
    updateArmour();
    tintBody();
    applySkinShaders();
    doSpeciesRules();
    if (g.myInventory) g.myInventory->checkTooManyWeaponsEquipped();
    doArmourRules();

    const engine::Color skin = colorFromHtml(g.skinColorHex);
    // The cogs are children of the torso sprite and show only for the automaton species.
    // Visibility is set both ways, so a rig that is given another record drops them again.
    for (std::string_view cog : {"Cog1", "Cog2"}) {
        if (auto* s = torsoNode ? torsoNode->getNode<engine::Sprite>(cog) : nullptr) {
            s->setVisible(g.speciesNum == SP::SPECIES_AUTOMATON);
            s->setSelfModulate(skin);
        }
    }
    auto* tail = groinNode ? groinNode->getNode<engine::Sprite>("UltratusTail") : nullptr;
    // Tail and off-hand depth are first put back to their ordinary state, then changed for the one
    // champion that differs. This keeps a rig reused with another record from holding on to the
    // tail or to depth 100.
    if (tail) tail->hide();
    if (weaponAltNode) weaponAltNode->setZIndex(38);
    if (g.championID == ULTRATUS_OMEGA) {
        if (tail) {
            if (GlobalVars::get().settings().useClassicGladiators) {
                tail->setTexture(engine::loadTexture("graphics/gladiator_classic/avatar14/tail.png"));
            }
            tail->show();
        }
        if (weaponAltNode) weaponAltNode->setZIndex(100);
    }
    // Needs the equipment fields bound by updateArmour, because a lost arm hides its weapon or
    // shield as well.
    doSeveredLimbsShowing();
    if (weaponNode) oldWeaponNodeZIndex = weaponNode->getZIndex();
    showWeapon(true);
    if (!isPortrait) scaleGladiator();
    if (!inCombat()) doIdle();
    // Repeats the severed-limb pass after showWeapon(true) and the idle pose, so a weapon
    // belonging to a lost arm ends up hidden whatever those steps did to it.
    checkLostLimbs();
    if (g.isTrainingDummy) setAsTrainingDummy();
    // Kept last so that a portrait without weapons isn't undone by the showWeapon(true) above.
    if (isPortrait && hideWeapons) {
        showShield(false);
        showWeapon(false);
    }
}

// Multiplies skin and hair colours over the body pictures. It needs a record, which it doesn't
// check for, and must follow the loadBodyPicture calls that fill specialParts_.
void Gladiator::tintBody() {
    auto& g = *myGladiatorObject;
    const engine::Color skin = colorFromHtml(g.skinColorHex);
    const engine::Color hair = colorFromHtml(g.hairColorHex);
    auto paint = [this](engine::Sprite* s, engine::Color c) {
        if (s == nullptr) return;
        // Parts with a replacement picture get the default colour instead of being skipped, which
        // also wipes a tint left from an earlier skinning.
        const bool special = std::find(specialParts_.begin(), specialParts_.end(), s) != specialParts_.end();
        s->setSelfModulate(special ? engine::Color{} : c);
    };
    paint(beardNode, hair);
    paint(hairNode, hair);
    for (auto* s : {headNode, torsoNode, groinNode, featuresNode, racialFeaturesNode, upperArmLeftNode,
                    lowerArmLeftNode, handLeftNode, handLeftFrontNode, upperArmRightNode, lowerArmRightNode,
                    handRightNode, upperLegLeftNode, lowerLegLeftNode, footLeftNode, upperLegRightNode,
                    lowerLegRightNode, footRightNode}) {
        paint(s, skin);
    }
    // Eyes aren't loaded through loadBodyPicture and so never appear in specialParts_; their own
    // number decides instead. For PLATOS the orange is stored in the record, not just applied to
    // the sprite, so later readers of eyeColorHex see it too.
    if (g.specialEyesNum == 0) {
        if (g.championID == PLATOS) g.eyeColorHex = "ffffa500";
        tint(eyesNode, colorFromHtml(g.eyeColorHex));
    } else {
        tint(eyesNode, engine::Color{});
    }
}

void Gladiator::applySkinShaders() {
    // Eyes take the skin palette only on a simulcrum; on other figures they keep the plain eye
    // tint. Like tintBody, this method relies on the record being set.
    if (myGladiatorObject->isSimulcrum) doSkinShader(eyesNode);
    for (auto* s : {beardNode, hairNode, headNode, featuresNode, racialFeaturesNode, torsoNode, groinNode,
                    upperArmLeftNode, upperArmRightNode, lowerArmLeftNode, lowerArmRightNode, handLeftFrontNode,
                    handLeftNode, handRightNode, upperLegLeftNode, lowerLegLeftNode, footLeftNode,
                    upperLegRightNode, lowerLegRightNode, footRightNode}) {
        doSkinShader(s);
    }
}

// Applies the record's palette to one body sprite, with the custom shader taking precedence over
// the preferred palette. With neither set, the sprite ends up with no material and its tint
// unchanged.
void Gladiator::doSkinShader(engine::Sprite* whichNode) {
    if (whichNode == nullptr || !myGladiatorObject) return;
    // Cleared before any of the returns below, so a figure that no longer has a palette doesn't
    // keep the old material.
    whichNode->setMaterial(nullptr);
    const auto& g = *myGladiatorObject;
    std::int64_t kind = TomeOfPalettes::NONE;
    if (g.customSkinShader > TomeOfPalettes::NONE) {
        // This champion's head is left without a material even though the rest of the body gets
        // the custom one.
        if (g.championID == THE_YETI_PROJECT && whichNode == headNode) return;
        kind = g.customSkinShader;
    } else if (g.preferredSkinPaletteNum > TomeOfPalettes::NONE) {
        kind = g.preferredSkinPaletteNum;
    }
    if (kind == TomeOfPalettes::NONE) return;
    // The opacity starts at full and is handed to the palette call; whatever it holds afterwards
    // becomes the sprite's alpha. Red, green and blue are read back first, so the skin or hair
    // tint survives.
    double opacity = 1.0;
    const auto material = TomeOfPalettes::doSkinShader(opacity, static_cast<int>(kind));
    engine::Color c = whichNode->getSelfModulate();
    c.a = static_cast<float>(opacity);
    whichNode->setSelfModulate(c);
    if (material) whichNode->setMaterial(ShaderMaterials::toMaterial(*material));
}

// Hides the entire skeleton rather than its sprites one by one, so the visibility set on single
// parts earlier no longer matters for the dummy.
void Gladiator::setAsTrainingDummy() {
    setShown(getNode("TrainingDummy"), true);
    setShown(getNode("Skeleton"), false);
    setShown(getNode("Particles"), false);
}

// Hides the sprites of each lost limb along with what it carries, then updates the stumps. It only
// ever hides: a limb that is no longer lost isn't made visible again here.
void Gladiator::doSeveredLimbsShowing() {
    if (!myGladiatorObject) return;
    const auto& g = *myGladiatorObject;
    // In the rig, the weapon hangs from the left hand and the shield from the right forearm, so
    // the weapon arm is the left one and the shield arm the right. The off-hand weapon goes with
    // the shield arm. Front and back leg are left and right in the same way.
    if (g.lostWeaponArm) {
        for (auto* s : {upperArmLeftNode, lowerArmLeftNode, handLeftNode, handLeftFrontNode, weaponNode}) setShown(s, false);
    }
    if (g.lostShieldArm) {
        for (auto* s : {upperArmRightNode, lowerArmRightNode, handRightNode, weaponAltNode, shieldNode}) setShown(s, false);
    }
    if (g.lostFrontLeg) {
        for (auto* s : {upperLegLeftNode, lowerLegLeftNode, footLeftNode}) setShown(s, false);
    }
    if (g.lostBackLeg) {
        for (auto* s : {upperLegRightNode, lowerLegRightNode, footRightNode}) setShown(s, false);
    }
    showStumps();
}

void Gladiator::showStumps() {
    const auto& g = *myGladiatorObject;
    // Stump sprites are children of the torso or groin picture. A missing carrier gives null,
    // which setShown and tint ignore.
    auto stump = [](engine::Sprite* carrier, std::string_view name) {
        return carrier ? carrier->getNode<engine::Sprite>(name) : nullptr;
    };
    engine::Sprite* head = stump(torsoNode, "SeveredHead");
    engine::Sprite* heart = stump(torsoNode, "SeveredHeart");
    engine::Sprite* arm = stump(torsoNode, "SeveredArm");
    engine::Sprite* groin = stump(groinNode, "SeveredGroin");
    // With blood effects off, all four are hidden explicitly, since they may have been shown
    // before the setting changed.
    if (!GlobalVars::get().settings().doBloodFX) {
        for (auto* s : {head, heart, arm, groin}) setShown(s, false);
        return;
    }
    // The heart follows its own rule: it needs a lost torso, blood and heartAttack, but not the
    // bones flag that governs the other three.
    const bool bones = g.hasBlood && g.showSeveredBones;
    setShown(head, g.lostHead && bones);
    setShown(heart, g.lostTorso && g.hasBlood && heartAttack);
    setShown(arm, g.lostShieldArm && bones);
    setShown(groin, g.lostBackLeg && bones);
    if (g.showSeveredBones) {
        const engine::Color blood = colorFromHtml(g.bloodColorHex);
        for (auto* s : {head, heart, arm, groin}) tint(s, blood);
    }
}

// Brings the rig in line with the record's losses and can be called repeatedly, as each step only
// sets visibility. Without a record it does nothing.
void Gladiator::checkLostLimbs() {
    if (!myGladiatorObject) return;
    // Visibility only: equipment shown again later is made visible, never opaque again.
    for (engine::Node* n : getLostLimbNodes()) setShown(n, false);
    // A beheaded figure shows no head either.
    if (myGladiatorObject->lostHead) {
        for (auto* s : {headNode, hairNode, beardNode, eyesNode, mouthNode, featuresNode, racialFeaturesNode})
            setShown(s, false);
    }
    doSeveredLimbsShowing();
}

// --- equipment ---

void Gladiator::updateArmour() {
    // The shield starts under "Avatar" and is moved once beneath the right forearm so that it
    // follows the arm. After the move its old path no longer finds it, so shieldNode is the handle
    // to keep. If the arm isn't found, the shield stays where it is and the field stays null.
    if (shieldNode == nullptr) {
        if (auto* shield = getNode<engine::Sprite>("Avatar/Shield")) {
            if (auto* arm = getNode("Skeleton/bone_pants/bone_torso/bone_upper_arm_right/bone_lower_arm_right")) {
                shield->reparent(arm);
                shieldNode = shield;
            }
        }
    }
    // Ties an actor field to its node name and to the key texturizeItemSlot understands. The field
    // is held by address so the loop can assign it. Node name and key differ in places: the right
    // thighguard's node is "thighguard_1" while its key is "thighguardR".
    struct Slot {
        engine::Sprite** field;
        std::string_view sprite;
        std::string_view key;
    };
    const Slot slots[] = {
        {&shieldNode, "Shield", "shield"},
        {&weaponNode, "weapon", "weapon"},
        {&weaponAltNode, "weapon2", "weapon2"},
        {&helmetNode, "helmet", "helmet"},
        {&breastplateNode, "breastplate", "breastplate"},
        {&pantsNode, "pants_1", "pants"},
        {&tabardNode, "tabard", "tabard"},
        {&thighguardLeftNode, "thighguard_left", "thighguardL"},
        {&thighguardRightNode, "thighguard_1", "thighguardR"},
        {&shoulderguardLeftNode, "shoulderguard_left", "shoulderguardL"},
        {&shoulderguardRightNode, "shoulderguard_right", "shoulderguardR"},
        {&armguardLeftNode, "armguard_left", "armguardL"},
        {&armguardRightNode, "armguard_right", "armguardR"},
        {&gauntletLeftNode, "gauntlet_left", "gauntletL"},
        {&gauntletRightNode, "gauntlet_right", "gauntletR"},
        {&shinguardLeftNode, "shinguard_left", "shinguardL"},
        {&shinguardRightNode, "shinguard_right", "shinguardR"},
        {&bootLeftNode, "boot_left", "bootL"},
        {&bootRightNode, "boot_right", "bootR"},
        {&capeNode, "cape", "cape"},
    };
    for (const auto& slot : slots) {
        // Every sprite but the shield is looked up afresh by path; the shield keeps the node found
        // above.
        if (*slot.field == nullptr || slot.sprite != "Shield") {
            if (slot.sprite != "Shield") *slot.field = getNode<engine::Sprite>(spritePath(slot.sprite));
        }
        texturizeItemSlot(*slot.field, slot.key);
        if (slot.key == "weapon" && weaponNode) oldWeaponNodeZIndex = weaponNode->getZIndex();
    }
}

// Chooses picture, position and material for one equipment sprite. Each branch names a folder, the
// equipped item, the file for an empty slot and an offset; the shared code after the branches
// builds the path from them. One item can dress several sprites: pants also supply the tabard and
// both thighguards, gauntlets the armguards, boots the shinguards.
void Gladiator::texturizeItemSlot(engine::Sprite* itemNode, std::string_view itemType) {
    if (itemNode == nullptr || !myGladiatorObject) return;
    auto& g = *myGladiatorObject;
    const InventorySystem* inv = g.myInventory.get();
    auto equipped = [inv](InventoryItemPtr InventorySystem::*field) -> const InventoryItem& {
        // With no inventory at all, every slot reads as the blank item, so the sprites still get
        // their empty-slot pictures.
        return inv ? itemOr(inv->*field) : itemOr(nullptr);
    };
    const std::string base = GlobalVars::get().getGladiatorPath(true);
    std::string folder;
    const InventoryItem* item = nullptr;
    std::string blankFile;
    // Leaves the file name as it is unless a branch replaces it. Only sprites that borrow another
    // piece's item need a different word in the name.
    std::function<std::string(std::string)> rename = [](std::string f) { return f; };
    engine::Vec2 position;
    // Copies the folder and blank name into strings, which matters because some callers pass
    // temporaries that end with the call. It must run before a branch reads item for its offset.
    auto pick = [&](std::string_view f, InventoryItemPtr InventorySystem::*field, std::string_view blank) {
        folder = f;
        item = &equipped(field);
        blankFile = blank;
    };
    if (itemType == "shield") {
        pick("shield/", &InventorySystem::equippedShield, "shield_0");
        position = {50, -40};
    } else if (itemType == "weapon") {
        pick("weapon/", &InventorySystem::equippedWeaponMain, "weapon_0");
        // The corrections add up on top of the item's own offset. With an offset of (0, 0), a
        // ranged weapon lands at (2, -2) + (10, -40) = (12, -42).
        position = vec(item->offsetVectorA) + engine::Vec2{2, -2};
        if (InventorySystem::isRangedWeapon(*item)) position += engine::Vec2{10, -40};
        if (InventorySystem::isSonicWeapon(*item)) position += engine::Vec2{6, -50};
    } else if (itemType == "weapon2") {
        pick("weapon/", &InventorySystem::equippedWeaponAlt, "");
        position = vec(item->offsetVectorA) + engine::Vec2{174, -24};
    } else if (itemType == "helmet") {
        pick("helmet/", &InventorySystem::equippedHelmet, "helmet_0");
        position = vec(item->offsetVectorA);
    } else if (itemType == "breastplate") {
        pick("breastplate/", &InventorySystem::equippedBreastplate, "breastplate_0");
        position = vec(item->offsetVectorA);
    } else if (itemType == "pants" || itemType == "tabard" || itemType == "thighguardL" || itemType == "thighguardR") {
        const std::string_view word = itemType == "pants" ? "pants" : itemType == "tabard" ? "tabard" : "thighguard";
        pick(itemType == "pants" ? "pants/" : itemType == "tabard" ? "tabard/" : itemType == "thighguardL" ? "thighguardL/" : "thighguardR/",
             &InventorySystem::equippedPants, std::string(word) + "_0");
        // The item's file name speaks of pants, so the sibling sprites swap that word: "pants_3"
        // on the tabard becomes "tabard/tabard_3.png". Each of the four sprites also has its own
        // offset vector on the same item.
        rename = [word](std::string f) { return replaceAll(std::move(f), "pants", word); };
        position = itemType == "pants"       ? vec(item->offsetVectorA)
                   : itemType == "tabard"    ? vec(item->offsetVectorB)
                   : itemType == "thighguardL" ? vec(item->offsetVectorD)
                                               : vec(item->offsetVectorC);
    } else if (itemType == "shoulderguardL" || itemType == "shoulderguardR") {
        pick(itemType == "shoulderguardL" ? "shoulderguardL/" : "shoulderguardR/", &InventorySystem::equippedShoulderguard,
             "shoulderguard_0");
        position = itemType == "shoulderguardL" ? vec(item->offsetVectorB) : vec(item->offsetVectorA);
    } else if (itemType == "armguardL" || itemType == "armguardR" || itemType == "gauntletL" || itemType == "gauntletR") {
        // Gauntlet items name their files after the armguard, so only the gauntlet sprites rename.
        // Armguards use vectors A (right) and B (left), gauntlets C (right) and D (left); the boot
        // branch below splits its vectors the same way.
        const bool gauntlet = itemType.starts_with("gauntlet");
        const bool left = itemType.back() == 'L';
        pick(std::string(itemType) + "/", &InventorySystem::equippedGauntlet, gauntlet ? "gauntlet_0" : "armguard_0");
        if (gauntlet) rename = [](std::string f) { return replaceAll(std::move(f), "armguard", "gauntlet"); };
        position = gauntlet ? (left ? vec(item->offsetVectorD) : vec(item->offsetVectorC))
                            : (left ? vec(item->offsetVectorB) : vec(item->offsetVectorA));
    } else if (itemType == "shinguardL" || itemType == "shinguardR" || itemType == "bootL" || itemType == "bootR") {
        const bool shin = itemType.starts_with("shinguard");
        const bool left = itemType.back() == 'L';
        pick(std::string(itemType) + "/", &InventorySystem::equippedBoot, shin ? "shinguard_0" : "boot_0");
        // Here the shinguard is the borrowed piece: "boot_4" becomes "shinguard_4", while the boot
        // sprites use the name unchanged.
        if (shin) rename = [](std::string f) { return replaceAll(std::move(f), "boot", "shinguard"); };
        position = shin ? (left ? vec(item->offsetVectorD) : vec(item->offsetVectorC))
                        : (left ? vec(item->offsetVectorB) : vec(item->offsetVectorA));
    } else if (itemType == "cape") {
        pick("capes/", &InventorySystem::equippedCape, "cape_0");
        position = vec(item->offsetVectorA) + engine::Vec2{30, 20};
        // The cape is the one slot hidden here when empty; the others show their blank picture.
        itemNode->setVisible(item->ID != 0);
    } else {
        // An unknown key leaves the sprite untouched. It has to stop here, since no branch has set
        // item and the code below dereferences it.
        return;
    }
    if (itemType == "shield") {
        itemNode->setRotation(-190.0f);
        // A shadow figure's shield is drawn far behind instead of far in front.
        itemNode->setZIndex(isShadow ? -120 : 120);
    }

    std::string path;
    // ID 0 marks an empty slot. An empty helmet slot gives "helmet/helmet_0.png"; the off-hand
    // weapon has no blank of its own and borrows the shield's.
    if (item->ID != 0) {
        path = base + folder + rename(item->fileName) + ".png";
    } else if (itemType == "weapon2") {
        path = base + "shield/shield_0.png";
    } else {
        path = base + folder + blankFile + ".png";
    }
    auto& textures = engine::Textures::get();
    // Remembered separately because a missing file is replaced by the placeholder icon, whose
    // width must not be taken for the length of a weapon.
    const bool found = textures.exists(path);
    auto texture = engine::loadTexture(found ? path : std::string(MISSING_ASSET));
    itemNode->setTexture(texture);
    itemNode->setPosition(position);
    itemNode->setMaterial(nullptr);
    doItemShader(itemNode, *item);
    if (itemType == "weapon") {
        // Reach follows the width of the weapon's picture, so changing weapon art also changes
        // reach. Without the picture, the record is given no width. The off-hand weapon doesn't
        // affect it.
        g.setWeaponReach(found ? std::optional<double>(texture->width()) : std::nullopt);
    }
}

// Gives an item sprite its palette, first match wins. A simulcrum puts its custom skin shader on
// everything it wears; next a preferred armour palette covers items of type "armour"; last, an
// item with a rune, prefix or suffix gets a palette of its own, unless it is unique. With no match
// the sprite is left without a material.
void Gladiator::doItemShader(engine::Sprite* itemNode, const InventoryItem& itemData) {
    if (itemNode == nullptr || !myGladiatorObject) return;
    itemNode->setMaterial(nullptr);
    const auto& g = *myGladiatorObject;
    std::optional<TomeOfPalettes::ShaderMaterial> material;
    double opacity = 1.0;
    if (g.isSimulcrum) {
        material = TomeOfPalettes::doSkinShader(opacity, static_cast<int>(g.customSkinShader));
    } else if (g.preferredArmourPaletteNum > 0 && itemData.itemType == "armour") {
        material = TomeOfPalettes::doSkinShader(opacity, static_cast<int>(g.preferredArmourPaletteNum));
    } else if (itemData.itemRarity != "unique" &&
               (itemData.runeID != 0 || itemData.itemPrefix != 0 || itemData.itemSuffix != 0)) {
        material = TomeOfPalettes::doPaletteShader(itemData, g.championID);
    }
    if (opacity != 1.0) {
        engine::Color c = itemNode->getSelfModulate();
        c.a = static_cast<float>(opacity);
        itemNode->setSelfModulate(c);
    }
    if (material) itemNode->setMaterial(ShaderMaterials::toMaterial(*material));
}

}  // namespace game
