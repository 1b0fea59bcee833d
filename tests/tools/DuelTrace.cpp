// Runs the two thousand seeded duels of computer fighters that the duel tests run (every class,
// levels 1 to 80, many species) and writes their trace to a file: one line per performed action,
// splat, effect, sound and dice, and each duel's outcome. A change that means to keep the battle
// as it is must leave the file byte-identical.
//
//   duel_trace OUT.txt [FIRST_DUEL COUNT]

#include "support/ComputerFighters.h"
#include "support/DuelRunner.h"
#include "support/HeadlessWorld.h"

#include "game/globals/GlobalVars.h"
#include "game/tomes/TomeOfSpecies.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

using SP = game::TomeOfSpecies;

// The duel tests' two sets: a thousand seeds from level 1 up, a thousand from level 10 up.
const harness::FighterKind LOWER[] = {
    {1, SP::SPECIES_HUMAN, "WARRIOR"},     {1, SP::SPECIES_GUNTERIAN, "KNIGHT"},
    {1, SP::SPECIES_CYCLADIAN, "BARD"},    {10, SP::SPECIES_ELDOR_HATHIAN, "WIZARD"},
    {10, SP::SPECIES_KLERGISH, "ROGUE"},   {10, SP::SPECIES_FAE, "PRIEST"},
    {10, SP::SPECIES_HALLIAN, "WARRIOR"},  {40, SP::SPECIES_UNDEAD, "PRIEST"},
    {40, SP::SPECIES_GOLEM, "BARD"},       {40, SP::SPECIES_CRAGGITE, "KNIGHT"},
    {40, SP::SPECIES_HUMAN, "WIZARD"},     {40, SP::SPECIES_FLORALISK, "ROGUE"},
};
const harness::FighterKind HIGHER[] = {
    {10, SP::SPECIES_HUMAN, "WIZARD"},      {10, SP::SPECIES_GUNTERIAN, "BARD"},
    {10, SP::SPECIES_UNDEAD, "PRIEST"},     {40, SP::SPECIES_CYCLADIAN, "ROGUE"},
    {40, SP::SPECIES_AUTOMATON, "WARRIOR"}, {40, SP::SPECIES_FAE, "WIZARD"},
    {40, SP::SPECIES_KLERGISH, "KNIGHT"},   {80, SP::SPECIES_GOLEM, "PRIEST"},
    {80, SP::SPECIES_FLORALISK, "BARD"},    {80, SP::SPECIES_ELDOR_HATHIAN, "KNIGHT"},
    {80, SP::SPECIES_HALLIAN, "ROGUE"},     {80, SP::SPECIES_CRAGGITE, "WARRIOR"},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::cerr << "usage: duel_trace OUT.txt [FIRST_DUEL COUNT]\n";
        return 2;
    }
    const long first = argc == 4 ? std::atol(argv[2]) : 0;
    const long count = argc == 4 ? std::atol(argv[3]) : 2000;
    std::ofstream out(argv[1], std::ios::binary);
    if (!out) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    harness::HeadlessWorld world(20261231);
    game::GlobalVars::get().createNewGameData();
    world.tree().addFrameHook([](double delta) { engine::AudioMixer::get().update(delta); });
    for (long duel = first; duel < first + count && duel < 2000; ++duel) {
        const bool lower = duel < 1000;
        const auto* kinds = lower ? LOWER : HIGHER;
        const std::size_t n = lower ? std::size(LOWER) : std::size(HIGHER);
        const std::uint64_t seed = lower ? static_cast<std::uint64_t>(duel) : static_cast<std::uint64_t>(5000 + duel - 1000);
        const auto& a = kinds[seed % n];
        const auto& b = kinds[(seed / n + seed) % n];
        const auto report = harness::runDuel(world.tree(), harness::makeComputerFighter(a, 2 * seed + 1),
                                             harness::makeComputerFighter(b, 2 * seed + 2), seed,
                                             60LL * 60 * 30, true);
        out << "duel " << duel << " seed " << seed << " " << a.className << " " << a.level << " against "
            << b.className << " " << b.level << "\n";
        for (const std::string& line : report.trace) out << line << "\n";
        if (report.exceptions != 0) out << "  exceptions " << report.exceptions << "\n";
        engine::AudioMixer::get().clearPlayLog();
    }
    return out.good() ? 0 : 1;
}
