/*
 * Finds blueprint rows in the current game's table, by id or by a tier range, and derives a row's
 * name, bonus size, summary text and level from it. Lookups pass through one helper that falls
 * back to an empty table when there is no current game, so they give "not found" results instead
 * of failing. A search by tier refreshes the game's stored draw limit, then either walks one
 * stat's block of ten ids or draws at random, and returns a row even when nothing fits. Rows are
 * handed out as copies, so callers can't change the table through them.
 */
#include "game/tomes/TomeOfBlueprints.h"

#include "game/globals/GameData.h"
#include "game/globals/GlobalVars.h"
#include "game/tomes/TomeOfTalents.h"
#include "game/utils/DecimalRounding.h"

#include "engine/core/Random.h"
#include "engine/core/Translation.h"

#include <cmath>

namespace game {

namespace {

// The reference points into whichever game is current at the time of the call, so fetch it again
// instead of keeping it. The empty table is static because it has to outlive the call that returns
// a reference to it.
const RowTable<BlueprintRow>& currentTable() {
    static const RowTable<BlueprintRow> empty;
    const GameData* game = currentGame();
    return game ? game->blueprintsData : empty;
}

const BlueprintRow* findRow(std::int64_t id) { return currentTable().find(id); }

// The index of a random key. The table's last key is never drawn; a table of one key gives
// its only row instead of dividing by zero.
std::size_t randomKeyIndex(int maxBlueprints) {
    // This also catches -1, the limit of an empty table, which the unsigned cast below would turn
    // into a huge divisor. Index 0 is no valid row in that case, so the caller must rule out an
    // empty table first.
    if (maxBlueprints <= 0) return 0;
    return engine::rng().next() % static_cast<std::uint32_t>(maxBlueprints);
}

}  // namespace

// Ids 100 to 179 form eight runs of ten, the same block size that statGroupStart steps by. The
// list is built on the first call and shared afterwards. getBlueprintName takes its names from the
// loaded rows, not from here.
const std::vector<TomeOfBlueprints::Affix>& TomeOfBlueprints::affixes() {
    static const std::vector<Affix> table = {
    {100, "BURLY", "OF_THE_BOAR"}, {101, "STOUT", "OF_THE_BEAR"},
    {102, "THUGGISH", "OF_THE_BABBOON"}, {103, "BRUTISH", "OF_THE_OX"},
    {104, "HEFTY", "OF_THE_TIGER"}, {105, "BEASTLY", "OF_THE_BEAST"},
    {106, "POWERFUL", "OF_THE_OGRE"}, {107, "TOWERING", "OF_RENDING"},
    {108, "MIGHTY", "OF_THE_GIANT"}, {109, "TITAN", "OF_THE_COLOSSUS"},
    {110, "RUGGED", "OF_THE_GOLDFISH"}, {111, "FORTIFIED", "OF_WILL"}, {112, "HARDY", "OF_OAK"},
    {113, "TOUGH", "OF_THE_ROACH"}, {114, "WATCHMANS", "OF_THE_PLOUGH"},
    {115, "RESILIANT", "OF_VIGOUR"}, {116, "ROBUST", "OF_THE_MONGOOSE"},
    {117, "SENTINELS", "OF_FORTITUDE"}, {118, "ENDURING", "OF_PERPETUITY"},
    {119, "EVERLASTING", "OF_IMMORTALS"}, {120, "CHARMED", "OF_THE_JESTER"},
    {121, "ALLURING", "OF_THE_SCOUNDREL"}, {122, "WEASELS", "OF_THE_ORATOR"},
    {123, "SHARKS", "OF_THE_JOVIAL"}, {124, "CHARLATAN", "OF_FOOLS"}, {125, "ETCHED", "OF_TALES"},
    {126, "ACTORS", "OF_ORACLES"}, {127, "BRIGHT", "OF_SAGES"}, {128, "DAZZLING", "OF_ENIGMAS"},
    {129, "ICONIC", "OF_PROPHECIES"}, {130, "CLEVER", "OF_APTITUDE"},
    {131, "APPRENTICE", "OF_CUNNING"}, {132, "QUIZZICAL", "OF_THE_WEASEL"},
    {133, "CRAFTY", "OF_THE_BEAGLE"}, {134, "STUDIOUS", "OF_LORE"},
    {135, "SCHOLARLY", "OF_KNOWLEDGE"}, {136, "LAPIS", "OF_THE_OWL"},
    {137, "ARCANE", "OF_THE_MAGI"}, {138, "RADIANT", "OF_WIZARDRY"},
    {139, "OMNISCIENT", "OF_GENIUS"}, {140, "FAST", "OF_THE_RHESUS"},
    {141, "SWIFT", "OF_THE_STARLING"}, {142, "THIEFS", "OF_THE_FOX"},
    {143, "RAPID", "OF_SPARROWS"}, {144, "FLEET", "OF_THE_MACAQUE"},
    {145, "DEXTROUS", "OF_THE_CHEETAH"}, {146, "ELUSIVE", "OF_THE_NINJA"},
    {147, "DECEPTIVE", "OF_HASTE"}, {148, "MERCURIAL", "OF_THE_SPIDER"},
    {149, "VORPAL", "OF_ALACRITY"}, {150, "MESSENGERS", "OF_THE_DOG"},
    {151, "HERALDS", "OF_THE_WANDERER"}, {152, "TRAVELLERS", "OF_THE_HORSE"},
    {153, "STAUNCH", "OF_THE_PACER"}, {154, "STEADFAST", "OF_THE_STALLION"},
    {155, "VIGOUROUS", "OF_THE_ELEPHANT"}, {156, "RESILIENT", "OF_THE_TIDES"},
    {157, "MONOLITHIC", "OF_THE_WINDS"}, {158, "TIRELESS", "OF_AGES"},
    {159, "INDEFATIGABLE", "OF_EONS"}, {160, "SKILLED", "OF_ANGER"}, {161, "EXPERT", "OF_FRENZY"},
    {162, "VETERANS", "OF_VEXATION"}, {163, "OFFICERS", "OF_RAMPAGES"},
    {164, "EARLS", "OF_RANCOUR"}, {165, "LORDS", "OF_HOSTILITY"}, {166, "DUKES", "OF_WRATH"},
    {167, "PRINCES", "OF_FURY"}, {168, "KINGS", "OF_RAGE"}, {169, "EMPERORS", "OF_WAR"},
    {170, "REINFORCED", "OF_BLOCKING"}, {171, "HARDENED", "OF_INSOLENCE"},
    {172, "LODE", "OF_THE_MOOSE"}, {173, "TRENCH", "OF_THE_BISON"},
    {174, "STALWART", "OF_THE_ELK"}, {175, "MYRMIDONS", "OF_RECURRENCE"},
    {176, "RETARIUS", "OF_TOWERS"}, {177, "RAMPART", "OF_FORTRESSES"},
    {178, "TYRANTS", "OF_THE_IRON_FIST"}, {179, "SIEGE", "OF_IMPENETRABILITY"},
    {180, "INFLUENTIAL", "OF_THE_SERPENT"}, {181, "MUSICIANS", "OF_HARMONICS"},
    {182, "PARANOID", "OF_USURPING"}, {183, "SKYMANS", "OF_LEAPING"},
    {184, "TASSILORS", "OF_THE_PRETENDER"}, {185, "CALMING", "OF_TRANQUILITY"},
    {186, "CACAPHONOUS", "OF_BOOMING"}, {187, "MONKS", "OF_THE_OASIS"},
    {188, "LICHS", "OF_REVELATIONS"}, {189, "TRONS", "OF_SOUNDWAVES"},
    {190, "GALDOVINS", "OF_ECHOES"}, {191, "STYLONIUS", "OF_ADORATION"},
    {192, "LEOPOLDS", "OF_VIRTUOSITY"}, {193, "SHARP", "OF_SHARPNESS"},
    {194, "FORESTERS", "OF_THE_WOODS"}, {195, "SHATTERING", "OF_BLUDGEONING"},
    {196, "ARCHERS", "OF_TARGETS"}, {197, "CRAG", "OF_SPIRES"}, {198, "AMBIDEXTROUS", "OF_FACETS"},
    {199, "BARBARIANS", "OF_SMASHING"}, {200, "BORS", "OF_BERSERKING"},
    {201, "FALCONS", "OF_SEEING"}, {202, "ETERNAL", "OF_RETURNING"},
    {203, "OUROBOROUS", "OF_DUALITY"}, {204, "PRIMODIAL", "OF_DEVASTATION"},
    {205, "KENSAIS", "OF_PERFECTION"}, {206, "SORCERERS", "OF_DREAMS"},
    {207, "ARCTIC", "OF_GLACIERS"}, {208, "ARCHMAGES", "OF_ILLUSIONS"},
    {209, "VOLCANIC", "OF_INFERNOS"}, {210, "LUMINSECIAS", "OF_STORMS"},
    {211, "TOXIC", "OF_VIPERS"}, {212, "HAUNTED", "OF_THE_DEPARTED"}, {213, "SAGANS", "OF_WANDS"},
    {214, "CONJURERS", "OF_CASTING"}, {215, "SHUKAMAS", "OF_BEWITCHING"},
    {216, "ALDREXIS", "OF_ATOMS"}, {217, "MAGIS", "OF_SECRECY"}, {218, "BHAARGLES", "OF_YARG"},
    {219, "DEFENDERS", "OF_WALLS"}, {220, "COZY", "OF_THE_PENGUIN"},
    {221, "INSULATED", "OF_THE_BEETLE"}, {222, "THUNDROUS", "OF_CLOUDS"},
    {223, "PURIFIED", "OF_CLARITY"}, {224, "DOVE", "OF_THE_LIVING"}, {225, "HONEST", "OF_TRUTH"},
    {226, "GUARDIANS", "OF_THE_KITE"}, {227, "SEERS", "OF_RIVERS"},
    {228, "EXCELSIOR", "OF_THE_BEHEMOTH"}, {229, "GRAVE", "OF_THE_MINOTAUR"},
    {230, "GALVANISED", "OF_THE_ROCK"}, {231, "GIGANTES", "OF_THE_SHOGGOTH"},
    {232, "MERCHANTS", "OF_PLENTY"}, {233, "ANTIMIDAS", "OF_GRIFTING"},
    {234, "TOLVERS", "OF_LUCK"}, {235, "BRENNIKS", "OF_BLESSINGS"}, {236, "PIOUS", "OF_SAINTS"},
    {237, "DEVIOUS", "OF_DEMONS"}, {238, "INDYS", "OF_RELICS"}, {239, "JEWELLED", "OF_SHINING"},
    {240, "DWARVES", "OF_MINING"}, {241, "PELLOCKS", "OF_SNACKS"}, {242, "BUBBLING", "OF_BREWING"},
    {243, "OMAZINGS", "OF_PROSPERITY"}, {244, "STELLAR", "OF_THE_VOID"},
    };
    return table;
}

void TomeOfBlueprints::initBlueprints() {
    if (GameData* game = currentGame()) initBlueprints(*game);
}

// Stores the index of the last row: 145 rows give 144, one row gives 0 and an empty table gives
// -1. The size is cast to int before the subtraction so that the empty case is a plain negative
// number and not a wrapped unsigned one.
void TomeOfBlueprints::initBlueprints(GameData& game) {
    game.maxBlueprints = static_cast<int>(game.blueprintsData.size()) - 1;
}

// Gives the first id of a stat's block. The position in the list is the block number, so "agility"
// at index 4 gives FIRST_ID + 40. Reordering the names would point stats at other stats'
// blueprints. An unknown name gets the same block as "strength".
int TomeOfBlueprints::statGroupStart(std::string_view stat) {
    static constexpr std::string_view order[] = {"strength", "vitality", "charisma", "intellect",
                                                 "agility",  "stamina",  "attack",   "defence"};
    for (int i = 0; i < 8; ++i)
        if (order[i] == stat) return FIRST_ID + i * 10;
    return FIRST_ID;
}

// Both tier bounds are inclusive. With a stat the result is not random: the block is searched from
// its highest id down, and the first row inside the bounds wins. Without one, rows are drawn until
// one fits or the tries run out. The fallback ignores the bounds, so a caller that depends on the
// tier must check the returned row.
TomeOfBlueprints::BlueprintRow TomeOfBlueprints::getBlueprintByTier(int lowestTier, int highestTier,
                                                                    std::optional<std::string> specialStat) {
    const RowTable<BlueprintRow>& table = currentTable();
    initBlueprints();
    const int maxBlueprints = currentGame() ? currentGame()->maxBlueprints : -1;
    const int groupStart = specialStat ? statGroupStart(*specialStat) : FIRST_ID;

    // The key cache was just rebuilt from this table, so a key's place is its row's place.
    auto randomRow = [&]() -> const BlueprintRow* {
        if (maxBlueprints < 0) return nullptr;
        return &table.at(randomKeyIndex(maxBlueprints));
    };

    // With a stat this is the offset in the block, 9 down to 0. Without one it only limits the
    // number of tries: a limit of 29 allows 30 draws, while a limit of 144 is cut to 100 by the
    // other counter. An empty table starts at -1 and skips the loop.
    int position = specialStat ? 9 : maxBlueprints;
    int failedTries = 0;
    while (failedTries < 100 && position >= 0) {
        std::optional<BlueprintRow> row;
        if (specialStat) {
            if (const BlueprintRow* r = findRow(groupStart + position)) row = *r;
        } else if (const BlueprintRow* r = randomRow()) {
            // The unchecked dereference in the redraw holds because randomRow gives null only for
            // a negative limit, and the limit does not change during the search. After 50 redraws
            // the last row is kept, whatever its id.
            row = *r;
            // Blueprints above the random range are special rewards; draw again, within reason.
            for (int redraw = 0; redraw < 50 && row->ID > LAST_RANDOM_ID; ++redraw) row = *randomRow();
        }
        // A row with id 0 counts as no blueprint, even if its tier fits.
        if (row && row->ID != 0 && row->itemTier >= lowestTier && row->itemTier <= highestTier)
            return *row;
        ++failedTries;
        --position;
    }
    if (auto fallback = getBlueprint(groupStart)) return *fallback;
    // Reached when the block's first row is not in the table either. The caller then gets default
    // fields with just the id set, so a nonzero id does not prove that the blueprint exists.
    BlueprintRow none;
    none.ID = groupStart;
    return none;
}

std::optional<TomeOfBlueprints::BlueprintRow> TomeOfBlueprints::getBlueprint(std::int64_t id) {
    if (const BlueprintRow* row = findRow(id)) return *row;
    return std::nullopt;
}

// An unknown id gives the literal "NONE", which is not passed through translation.
std::string TomeOfBlueprints::getBlueprintName(std::int64_t id, bool prefix) {
    auto row = getBlueprint(id);
    if (!row) return "NONE";
    return engine::tr(prefix ? row->prefix : row->suffix);
}

std::optional<int> TomeOfBlueprints::getBlueprintTier(std::int64_t id) {
    if (auto row = getBlueprint(id)) return row->itemTier;
    return std::nullopt;
}

// The bonus is half the tier, rounded up: tier 4 gives 2 and tier 5 gives 3. A row that grants a
// talent is capped at that talent's maximum level, so tier 9 gives 3 instead of 5 when the maximum
// is 3. If the talent can't be found, the amount stays uncapped. The row's own talentID decides
// this; the flag is ignored.
int TomeOfBlueprints::getBlueprintAmt(const BlueprintRow& row, bool /*talent*/) {
    int amount = static_cast<int>(decimalCeil(row.itemTier * 0.5));
    if (row.talentID != 0) {
        if (const TalentRow* talent = TomeOfTalents::getTalent(static_cast<int>(row.talentID)))
            amount = std::min(amount, static_cast<int>(talent->maxLevel));
    }
    return amount;
}

// An unknown id gives an empty string. A nonzero talentID takes precedence over statAffected when
// naming what the bonus applies to.
std::string TomeOfBlueprints::getBlueprintSummary(std::int64_t id, bool /*prefix*/) {
    auto row = getBlueprint(id);
    if (!row) return {};
    std::string target = row->talentID != 0
                             ? engine::tr(TomeOfTalents::getTalentName(static_cast<int>(row->talentID)))
                             : engine::tr(row->statAffected);
    // The amount is passed first and the target second, so translations of this text must expect
    // them in that order.
    return engine::format(engine::tr("BLUEPRINT_BONUS_TO"), {std::to_string(getBlueprintAmt(*row)), target});
}

// Two levels per tier, so tier 5 gives level 10. An unknown id gives 0, the same as a blueprint of
// tier 0.
int TomeOfBlueprints::getBlueprintLevel(std::int64_t id) {
    return getBlueprintTier(id).value_or(0) * 2;
}

}  // namespace game
