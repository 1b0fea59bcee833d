/*
 * Turns a fixed table of effect numbers into playable sprite-sheet animations. The constructor
 * registers one animation for each row, and restart() looks a number up in the same table first,
 * so a number without a row never plays. The sprite starts hidden and restart() does not show it,
 * so the caller has to call show() as well.
 */
#include "game/misc/SpriteSheetFX.h"

#include "game/tomes/SpecialFX.h"

#include <array>

namespace game {

namespace {

using FX = SpecialFX::effects;

// Every effect number without a particle burst, and the detonation's flash. None loops, so the
// layer can hide the effect when it ends.
constexpr std::array<SpriteSheetFX::Sheet, 37> SHEETS = {{
    {FX::ARMOUR_SPARKS, 8, 20},   {FX::HEAL, 10, 16},          {FX::MISSED_FLASH, 6, 18},
    {FX::INSPIRED_FLASH, 10, 18}, {FX::STRESSED_FLASH, 10, 18}, {FX::DUST_BLAST, 9, 16},
    {FX::HIT_SPARKS, 8, 20},      {FX::STUNNED_DOTS, 12, 12},  {FX::CONFUSED_DOTS, 12, 12},
    {FX::BLUE_SWIPES, 8, 18},     {FX::BLUE_FLASH, 8, 18},     {FX::FROZEN, 10, 14},
    {FX::IMMOLATED, 10, 14},      {FX::ELECTRIFIED, 8, 16},    {FX::LIGHTNING_BOLT, 8, 16},
    {FX::CALL_LIGHTNING, 8, 16},  {FX::TELEPORT, 10, 16},      {FX::BOUNDLESS_ENERGY, 10, 16},
    {FX::HASTENED_FLASH, 8, 16},  {FX::MIGHTY_SMASH, 8, 18},   {FX::PHALANX, 10, 14},
    {FX::PURIFY, 10, 16},         {FX::WHIRLWIND, 10, 16},     {FX::COLOSSUS, 10, 14},
    {FX::LITTLE_FAT_KID, 10, 14}, {FX::HEX, 10, 14},           {FX::SLUGGISH, 10, 14},
    {FX::CAST_MISC, 8, 18},       {FX::NULLIFY, 10, 14},       {FX::SUPRAGENIUS, 10, 16},
    {FX::GREAT_AURA, 10, 14},     {FX::SUNDER_ARMOUR, 8, 16},  {FX::REQUIEM_OF_STORMS, 10, 16},
    {FX::ULTRA_SMASH, 10, 18},    {FX::HUMAN_SPIRIT, 10, 16},  {FX::FLEET_FOOT, 8, 18},
    {FX::DETONATION, 12, 18},
}};

}  // namespace

SpriteSheetFX::SpriteSheetFX(std::string name) : engine::AnimatedSprite(std::move(name)) {
    // A sheet is one row of cells, so its frame count is passed both as the columns and as the
    // frames to play; 10 frames at 18 a second last about 0.56 s.
    for (const Sheet& s : SHEETS) addSheetAnimation(animationName(s.fx), sheetPath(s.fx), s.frames, 1, s.frames, s.fps, false);
    hide();
}

std::span<const SpriteSheetFX::Sheet> SpriteSheetFX::sheets() { return SHEETS; }

// The pointer leads into the static table and stays valid for the whole run; it is null for an
// effect without a sheet.
const SpriteSheetFX::Sheet* SpriteSheetFX::findSheet(int fx) {
    for (const Sheet& s : SHEETS)
        if (s.fx == fx) return &s;
    return nullptr;
}

std::string SpriteSheetFX::sheetPath(int fx) { return "graphics/fx/sheets/fx_" + std::to_string(fx) + ".png"; }

bool SpriteSheetFX::restart(int fx) {
    // An unknown number returns before stop(), so an animation already running is left alone.
    if (findSheet(fx) == nullptr) return false;
    // play() keeps a running animation of the same name going; the effect starts again instead.
    stop();
    play(animationName(fx));
    setAnimationFrame(0);
    return true;
}

}  // namespace game
