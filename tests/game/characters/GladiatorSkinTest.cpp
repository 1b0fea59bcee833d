/*
 * Skins fighter actors from records and reads back what the sprite nodes ended up with: picture
 * path, tint, visibility, material and parent. A test fills a record first, hands it to
 * skinGladiator, then looks at the actor's nodes, because the pictures are chosen in that call.
 * The actor keeps the record it was given, so later calls such as doItemShader and
 * doSeveredLimbsShowing work from that binding. The last two tests walk the item table instead,
 * checking that the art and sounds it names can be found.
 */
#include "GladiatorTestWorld.h"

#include "game/globals/SettingsData.h"
#include "game/utils/SoundsList.h"
#include "game/tomes/TomeOfPalettes.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <functional>
#include <set>

namespace game::test {

namespace {

class GladiatorSkin : public GladiatorTestWorld {};

// A null sprite and a sprite without a texture both give an empty path, so a missing picture shows
// up as a failed path comparison instead of a crash here.
std::string pathOf(const engine::Sprite* s) { return s && s->getTexture() ? s->getTexture()->path() : ""; }

// Stands for "no tint": the untinted rows and the special eyes are compared with this
// default-constructed colour.
const engine::Color WHITE{};

TEST_F(GladiatorSkin, BodyPicturesFollowTheTables) {
    struct Row {
        // Each row carries its own setter and its own node picker, so one loop can vary a
        // different record field and look at a different sprite each time.
        std::function<void(GladiatorObject&)> setUp;
        std::function<const engine::Sprite*(const Gladiator&)> sprite;
        std::string expectedPath;
        // When false the tint is simply not checked; it doesn't claim that the picture is tinted.
        bool untinted;
        const char* why;
    };
    const std::string G = "graphics/gladiator/";
    // The first two rows set a second, different number as a decoy: with racial 3 and features 2
    // the path must end in 3, and with lower arm 2 and upper arm 4 it must end in 2.
    const Row rows[] = {
        {[](GladiatorObject& g) { g.specialRacialFeaturesNum = 3; g.specialFeaturesNum = 2; },
         [](const Gladiator& a) { return a.racialFeaturesNode; }, G + "specials/racial_features_3.png", true,
         "a racial special is its own number, untinted"},
        {[](GladiatorObject& g) { g.specialLowerArmRightNum = 2; g.specialUpperArmRightNum = 4; },
         [](const Gladiator& a) { return a.lowerArmRightNode; }, G + "specials/lower_arm_right_2.png", true,
         "a lower-arm special, whatever the upper arm's"},
        {[](GladiatorObject& g) { g.specialFootLeftNum = 5; }, [](const Gladiator& a) { return a.footLeftNode; },
         G + "specials/lower_leg_left_5.png", true, "a foot special shows the lower-leg picture"},
        {[](GladiatorObject& g) { g.customAvatarNum = 2; }, [](const Gladiator& a) { return a.headNode; },
         G + "avatar2/head_skull1.png", false, "no underscore before the skull type"},
        {[](GladiatorObject& g) { g.hairNum = 17; }, [](const Gladiator& a) { return a.hairNode; },
         G + "hair/hair_17.png", false, "hair by number"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.why);
        // A new actor for each row is needed because an actor stays bound to its first record
        // unless forced.
        auto* a = addActor();
        auto rec = makeRecord(1, 1);
        r.setUp(*rec);
        a->skinGladiator(rec);
        const auto* s = r.sprite(*a);
        EXPECT_EQ(pathOf(s), r.expectedPath);
        if (r.untinted) {
            EXPECT_EQ(s->getSelfModulate(), WHITE);
        }
        a->queueFree();
    }
}

// Avatar 7 replaces the whole head, so the separate eyes and mouth must be hidden; avatar 4 still
// shows a mouth, taken from its own folder.
TEST_F(GladiatorSkin, CustomAvatarsAndTheirFaces) {
    auto* unique = addActor();
    auto rec = makeRecord();
    rec->customAvatarNum = 7;
    unique->skinGladiator(rec);
    EXPECT_EQ(pathOf(unique->torsoNode), "graphics/gladiator/avatar7/torso.png");
    // This outcome is read from the record, not the actor: skinning reports back through the
    // record it was given.
    EXPECT_TRUE(rec->hasUniqueHead);
    EXPECT_FALSE(unique->eyesNode->isVisible());
    EXPECT_FALSE(unique->mouthNode->isVisible());

    auto* ordinary = addActor();
    auto rec4 = makeRecord();
    rec4->customAvatarNum = 4;
    ordinary->skinGladiator(rec4);
    EXPECT_EQ(pathOf(ordinary->torsoNode), "graphics/gladiator/avatar4/torso.png");
    EXPECT_TRUE(ordinary->mouthNode->isVisible());
    EXPECT_EQ(pathOf(ordinary->mouthNode), "graphics/gladiator/avatar4/mouth_calm.png");
}

// One item dresses several nodes. Pants 3012 give number 12 to the pants, the tabard and both
// thighguards; armguard 5005 gives number 5 to both armguards and both gauntlets. Slots without an
// item show picture 0.
TEST_F(GladiatorSkin, EquipmentSlotsComposeTheirPaths) {
    auto* a = addActor();
    auto rec = makeRecord();
    rec->myInventory->addItemToInventoryByID(3012);  // pants_12
    rec->myInventory->addItemToInventoryByID(5005);  // armguard_5
    a->skinGladiator(rec);
    const std::string G = "graphics/gladiator/";
    struct Row {
        const engine::Sprite* sprite;
        std::string path;
    };
    const Row rows[] = {
        {a->pantsNode, G + "pants/pants_12.png"},
        {a->tabardNode, G + "tabard/tabard_12.png"},
        {a->thighguardLeftNode, G + "thighguardL/thighguard_12.png"},
        {a->thighguardRightNode, G + "thighguardR/thighguard_12.png"},
        {a->armguardLeftNode, G + "armguardL/armguard_5.png"},
        {a->armguardRightNode, G + "armguardR/armguard_5.png"},
        {a->gauntletLeftNode, G + "gauntletL/gauntlet_5.png"},
        {a->gauntletRightNode, G + "gauntletR/gauntlet_5.png"},
        {a->weaponAltNode, G + "shield/shield_0.png"},
        {a->bootLeftNode, G + "bootL/boot_0.png"},
        {a->shinguardRightNode, G + "shinguardR/shinguard_0.png"},
        {a->capeNode, G + "capes/cape_0.png"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.path);
        EXPECT_EQ(pathOf(r.sprite), r.path);
    }
    // The cape node still holds cape_0.png, checked above, so path and visibility have to be
    // tested separately.
    EXPECT_FALSE(a->capeNode->isVisible()) << "no cape hides the cape";
    EXPECT_NEAR(a->shieldNode->getRotation(), -190.0f, 1e-4) << "radians, not degrees";
    // Hanging from the lower arm bone makes the shield follow that arm's movement.
    EXPECT_EQ(a->shieldNode->getParent(), a->getNode("Skeleton/bone_pants/bone_torso/bone_upper_arm_right/bone_lower_arm_right"));
    EXPECT_EQ(a->weaponAltNode->getZIndex(), 38);

    // Without pants the tabard and thighguards drop to 0 as well, which confirms that the 12 above
    // came from the pants.
    auto* bare = addActor();
    bare->skinGladiator(makeRecord());
    EXPECT_EQ(pathOf(bare->pantsNode), G + "pants/pants_0.png");
    EXPECT_EQ(pathOf(bare->tabardNode), G + "tabard/tabard_0.png");
    EXPECT_EQ(pathOf(bare->thighguardLeftNode), G + "thighguardL/thighguard_0.png");
}

TEST_F(GladiatorSkin, ItemShaders) {
    auto* a = addActor();
    auto rec = makeRecord();
    // Binds the record to the actor. The changes made to rec further down reach doItemShader
    // through this binding, with no second skinning.
    a->skinGladiator(rec);
    auto unique = std::make_shared<InventoryItem>();
    unique->ID = 1200;
    unique->itemType = "armour";
    unique->itemRarity = "unique";
    unique->runeID = 1;
    a->doItemShader(a->helmetNode, *unique);
    EXPECT_EQ(a->helmetNode->getMaterial(), nullptr) << "a unique item with a rune keeps its colours";
    // The copy differs from the first item in rarity alone, so the new material can only come from
    // that.
    auto runed = std::make_shared<InventoryItem>(*unique);
    runed->itemRarity = "rare";
    a->doItemShader(a->helmetNode, *runed);
    ASSERT_NE(a->helmetNode->getMaterial(), nullptr);
    EXPECT_EQ(a->helmetNode->getMaterial()->program(), "palette_cycle");
    rec->isSimulcrum = true;
    rec->customSkinShader = TomeOfPalettes::PALETTE_HOLOGRAPHIC;
    // The same unique item that got no material before now gets one: the record's own shader comes
    // ahead of the rule for unique items.
    a->doItemShader(a->helmetNode, *unique);
    ASSERT_NE(a->helmetNode->getMaterial(), nullptr);
    EXPECT_EQ(a->helmetNode->getMaterial()->program(), "holographic") << "a simulacrum wears its own skin shader";
}

TEST_F(GladiatorSkin, StumpsFollowTheBloodSetting) {
    auto* a = addActor();
    auto rec = makeRecord();
    rec->lostHead = true;
    rec->lostShieldArm = true;
    a->skinGladiator(rec);
    auto* headStump = a->torsoNode->getNode<engine::Sprite>("SeveredHead");
    auto* armStump = a->torsoNode->getNode<engine::Sprite>("SeveredArm");
    EXPECT_TRUE(headStump->isVisible());
    EXPECT_TRUE(armStump->isVisible());
    EXPECT_EQ(headStump->getSelfModulate(), colorFromHtml(rec->bloodColorHex));
    EXPECT_FALSE(a->upperArmRightNode->isVisible());
    EXPECT_FALSE(a->shieldNode->isVisible());
    EXPECT_FALSE(a->headNode->isVisible()) << "a beheaded figure shows no head";

    // The limbs stay lost in the record; only the setting changes. Showing the stumps again must
    // therefore depend on both, and doSeveredLimbsShowing applies the change without a new
    // skinGladiator call.
    SettingsData::get().doBloodFX = false;
    GlobalVars::get().bindSettings(&SettingsData::get());
    a->doSeveredLimbsShowing();
    EXPECT_FALSE(headStump->isVisible());
    EXPECT_FALSE(armStump->isVisible());
}

// A second record is ignored unless the force argument is true, so code that reuses an actor for
// another fighter has to pass it.
TEST_F(GladiatorSkin, TheFirstRecordStaysBoundWithoutForce) {
    auto* a = addActor();
    auto first = makeRecord();
    auto second = makeRecord();
    a->skinGladiator(first);
    a->skinGladiator(second);
    EXPECT_EQ(a->myGladiatorObject, first);
    a->skinGladiator(second, true);
    EXPECT_EQ(a->myGladiatorObject, second);
}

TEST_F(GladiatorSkin, PlatosHasOrangeEyesUnlessSpecial) {
    auto* a = addActor();
    auto rec = makeRecord();
    rec->championID = Gladiator::PLATOS;
    // A colour other than orange, so the orange below must come from the champion and not from the
    // record's own eye colour.
    rec->eyeColorHex = "ff00ff00";
    a->skinGladiator(rec);
    EXPECT_EQ(a->eyesNode->getSelfModulate(), engine::Color::fromBytes(255, 165, 0));
    rec->specialEyesNum = 1;
    // Skinning again with the record already bound needs no force and picks up its changed fields.
    a->skinGladiator(rec);
    EXPECT_EQ(a->eyesNode->getSelfModulate(), WHITE);
}

// Every species and gender, every kind of equipment, and lost limbs: all drawn from real
// pictures (generated at build time), none from a placeholder.
TEST_F(GladiatorSkin, EveryFighterIsDrawnWithoutAPlaceholder) {
    std::vector<std::int64_t> gear;
    std::set<std::string> kinds;
    for (const ItemRow& row : game->itemData) {
        const std::string kind = row.itemArmourType + "/" + row.itemWeaponType;
        // Keeps the first item of each armour and weapon type pair. The magic test comes first, so
        // a magic item never uses up a kind that a later item could fill.
        if (row.itemType != "magic" && kinds.insert(kind).second) gear.push_back(row.ID);
    }
    // Guards against a short item table, with which the drawing below would prove little.
    ASSERT_GE(gear.size(), 14u);
    engine::LogCapture capture;
    int n = 0;
    for (std::int64_t species = 1; species <= 16; ++species) {
        for (std::int64_t gender : {1, 2}) {
            auto* a = addActor(n % 3 == 0);
            auto rec = makeRecord(species, gender);
            for (std::size_t i = 0; i < gear.size(); ++i) {
                // Neighbouring fighters wear opposite halves of the gear: fighter 0 takes the even
                // indexes and fighter 1 the odd ones, so each pair offers every kind once.
                if ((i + n) % 2 == 0) rec->myInventory->addItemToInventoryByID(gear[i]);
            }
            // The two cycles overlap on purpose of coverage: fighter 9 loses both arms, since 9 %
            // 4 is 1 and 9 % 5 is 4, while fighter 8 loses nothing.
            rec->lostWeaponArm = n % 4 == 1;
            rec->lostFrontLeg = n % 4 == 2;
            rec->lostBackLeg = n % 4 == 3;
            rec->lostShieldArm = n % 5 == 4;
            // Steps of five spread the 32 fighters over the hair numbers without a repeat: fighter
            // 16 gets 80 and fighter 17 wraps round to 2.
            rec->hairNum = n * 5 % 83;
            rec->beardNum = n % 24;
            rec->featuresNum = n % 26;
            a->skinGladiator(rec);
            a->doBlink();
            a->doEmotion("happy");
            ++n;
        }
    }
    // Any line logged since the capture began counts as a failure, and each is reported separately
    // so one run lists them all.
    for (const auto& line : capture.lines()) {
        ADD_FAILURE() << line;
    }
}

// A weapon's sound name is played when it strikes and, for a gun, names its shot picture: each
// must be in the sound catalogue and drawn in both art sets.
TEST_F(GladiatorSkin, EveryWeaponSoundAndShotExists) {
    int guns = 0;
    for (const ItemRow& row : game->itemData) {
        if (row.sfxName.empty()) continue;
        SCOPED_TRACE(row.itemName);
        EXPECT_TRUE(SoundsList::get().SoundsDictionary.contains(row.sfxName)) << row.sfxName;
        if (row.itemWeaponType != "gun") continue;
        ++guns;
        for (const char* art : {"graphics/gladiator/", "graphics/gladiator_classic/"}) {
            const std::string shot = std::string(art) + "misc_items/" + row.sfxName + ".png";
            EXPECT_TRUE(std::filesystem::is_regular_file(engine::findResource(shot))) << shot;
        }
    }
    // Pins the count so that the picture checks can't pass merely because no row was a gun. A gun
    // added to the table changes this number.
    EXPECT_EQ(guns, 11) << "ten guns and the nova cannon";
}

}  // namespace

}  // namespace game::test
