// libFuzzer harness for translation tables: any bytes, read as a CSV table, then looked up.
// Built and run by scripts/fuzz.sh.

#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/core/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Translation table;
    (void)table.loadCsv(text, "fuzz.csv");
    const engine::CsvTable rows = engine::readCsv(text);
    for (const std::string& locale : table.locales()) {
        table.setLocale(locale);
        (void)table.tr("key");
        (void)table.tr("TITLE");
        // The first rows' texts through the filler and the case mapping, as a screen shows them.
        for (std::size_t r = 0; r < rows.rows.size() && r < 8; ++r) {
            if (rows.rows[r].fields.empty()) continue;
            const std::string shown = table.tr(rows.rows[r].fields[0]);
            (void)engine::format(shown, {"a", "b"});
            (void)engine::placeholderCount(shown);
            (void)engine::utf8::toUpper(shown, locale);
            (void)engine::utf8::toTitleWord(shown, locale);
        }
    }
    quiet.clear();
    return 0;
}
