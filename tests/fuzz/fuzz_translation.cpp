// libFuzzer harness for translation tables: any bytes, read as a CSV table, then looked up.
// Built and run by scripts/fuzz.sh.

#include "engine/core/Log.h"
#include "engine/core/Translation.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Translation table;
    (void)table.loadCsv(text, "fuzz.csv");
    for (const std::string& locale : table.locales()) {
        table.setLocale(locale);
        (void)table.tr("key");
        (void)table.tr("TITLE");
    }
    quiet.clear();
    return 0;
}
