#pragma once

// The fighter rig's animations, built from the compact key-pose table in
// resources/animations/gladiator_poses.json: named poses (bone angles and a hip shift), and
// clips that list poses at times. Every clip becomes an animation with one rotation track per
// bone and a position track per lifted bone, so any clip blends cleanly into any other.
// Built once per run and shared by every actor.

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Json.h"
#include "game/globals/GameDataRows.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GladiatorAnimations {
public:
    static constexpr std::string_view POSE_FILE = "animations/gladiator_poses.json";
    // The table is tens of kilobytes; anything this large is not ours.
    static constexpr std::size_t MAX_FILE_BYTES = 2u * 1024u * 1024u;

    // Every clip of the table (empty, with one console line, when the file cannot be used).
    [[nodiscard]] static const engine::AnimationLibrary::Map& library();
    // Builds the clips of a table text; a broken clip is skipped with a line naming it, a
    // broken table gives nothing. `source` names the text in those lines.
    [[nodiscard]] static std::optional<engine::AnimationLibrary::Map> parse(std::string_view text,
                                                                            std::string_view source);
    // Every name the game plays on a fighter: the animation table's names, each skill's
    // animation in the skills table, and the numbered families other screens compose.
    [[nodiscard]] static std::vector<std::string> allPlayableNames(const RowTable<SkillRow>& skillsTable);

    // A swing that aims anywhere picks one of these areas, then a weapon form or a variant.
    static constexpr std::string_view SWING_AREAS[] = {"AttackLegs", "AttackArms", "AttackTorso", "AttackHead"};
    static constexpr std::string_view SWING_FORMS[] = {"Dual", "SonicWeapon", "TwoHanded"};
    static constexpr int SWING_VARIANTS = 3;
    // The swing's name: the weapon form (or none) after "Attack", the variant number last.
    [[nodiscard]] static std::string swingName(std::string_view base, std::string_view weaponForm, int variant);
    // The swing an attack plays. `skillAnim` is the skill's own animation ("" when it has none or
    // when the area was drawn); `area` is "legs", "arms", "torso" or "head" once known. A skill
    // without its own animation swings at its area; a name that already ends in its variant
    // digit is complete and kept.
    [[nodiscard]] static std::string attackSwingName(std::string_view skillAnim, std::string_view area,
                                                     std::string_view weaponForm, int variant);
    static void reset();
};

}  // namespace game
