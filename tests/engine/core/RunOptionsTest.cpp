#include "engine/core/RunOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RunOptions, ReadsTheCommandLine) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        bool headless;
        std::uint64_t frames;  // 0: not given
        std::uint64_t seed;    // 0: not given
        const char* why;
    };
    const Case cases[] = {
        {{}, true, false, 0, 0, "nothing"},
        {{"--headless", "--frames", "120"}, true, true, 120, 0, "the usual headless run"},
        {{"--seed=7", "--frames=3"}, true, false, 3, 7, "flag=value form"},
        {{"--frames"}, false, false, 0, 0, "missing number"},
        {{"--frames", "-1"}, false, false, 0, 0, "negative number"},
        {{"--frames", "12x"}, false, false, 0, 0, "trailing junk"},
        {{"--window"}, false, false, 0, 0, "unknown flag"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<const char*> argv{"corvalon3"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        engine::RunOptions o;
        std::string error;
        bool ok = engine::parseRunOptions(static_cast<int>(argv.size()), argv.data(), o, error);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(error.empty(), c.ok);
        if (!ok) continue;
        EXPECT_EQ(o.headless, c.headless);
        EXPECT_EQ(o.frames.value_or(0), c.frames);
        EXPECT_EQ(o.seed.value_or(0), c.seed);
    }
}

}  // namespace
