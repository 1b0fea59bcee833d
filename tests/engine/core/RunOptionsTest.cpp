/*
 * Feeds made-up command lines to engine::parseRunOptions and checks the options, the verdict and
 * the error text that come back. The tests are tables of cases, and each case starts from a fresh
 * RunOptions and an empty error, so nothing carries over from the row before. A refused line has
 * to yield false together with a message, an accepted one true and no message.
 */
#include "engine/core/RunOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Parses `args` as they would follow the program's name.
bool parse(const std::vector<const char*>& args, engine::RunOptions& o, std::string& error) {
    // Slot 0 is the program's name, which the parser does not read as an option. Without it the
    // first real argument would be passed over.
    std::vector<const char*> argv{"corvalon3"};
    argv.insert(argv.end(), args.begin(), args.end());
    return engine::parseRunOptions(static_cast<int>(argv.size()), argv.data(), o, error);
}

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
        engine::RunOptions o;
        std::string error;
        bool ok = parse(c.args, o, error);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(error.empty(), c.ok);
        // The options of a refused line are not compared here, only the verdict and the message.
        if (!ok) continue;
        EXPECT_EQ(o.headless, c.headless);
        EXPECT_EQ(o.frames.value_or(0), c.frames);
        EXPECT_EQ(o.seed.value_or(0), c.seed);
    }
}

TEST(RunOptions, AnUnknownArgumentIsShownCutShortAndPrintable) {
    const std::string huge = "--" + std::string(5000, 'x');
    struct Case {
        std::string arg;
        std::string error;
        const char* why;
    };
    // The escape byte 0x1b turns into '?' while the printable "[2J" behind it stays. The huge
    // argument has 5002 characters, of which the first 80 are kept, the two dashes and 78 x's,
    // before the dots.
    const Case cases[] = {
        {"--window", "Unknown option: --window", "as typed"},
        {"--a\x1b[2Jb", "Unknown option: --a?[2Jb", "a terminal escape is not passed to the console"},
        {huge, "Unknown option: " + huge.substr(0, 80) + "...", "a huge argument is cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const char* argv[] = {"corvalon3", c.arg.c_str()};
        engine::RunOptions o;
        std::string error;
        EXPECT_FALSE(engine::parseRunOptions(2, argv, o, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(RunOptions, AsksForUsageOrVersion) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        bool help;
        bool version;
        const char* why;
    };
    const Case cases[] = {
        {{"--help"}, true, true, false, "long form"},
        {{"-h"}, true, true, false, "short form"},
        {{"--version"}, true, false, true, "version"},
        {{"--headless", "--version"}, true, false, true, "beside other flags"},
        {{"--help=yes"}, false, false, false, "takes no value"},
        {{"--versions"}, false, false, false, "near miss is still unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        engine::RunOptions o;
        std::string error;
        // The flags are compared on refused rows too: "--help=yes" must fail and also leave help
        // false.
        EXPECT_EQ(parse(c.args, o, error), c.ok);
        EXPECT_EQ(o.help, c.help);
        EXPECT_EQ(o.version, c.version);
    }
}

TEST(RunOptions, AsksForAnEditorRunOrThePrinter) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        bool editor;
        bool printEquipment;
        const char* why;
    };
    // An editor run is independent of the other switches, so "--headless --editor --frames 5" sets
    // editor and leaves printEquipment false. Both flags refuse a value, even one such as "=1"
    // that looks like a yes.
    const Case cases[] = {
        {{}, true, false, false, "an ordinary run is no editor run"},
        {{"--editor"}, true, true, false, "editor run"},
        {{"--headless", "--editor", "--frames", "5"}, true, true, false, "beside other flags"},
        {{"--print-equipment"}, true, false, true, "the printer"},
        {{"--editor=1"}, false, false, false, "takes no value"},
        {{"--print-equipment=x"}, false, false, false, "takes no value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        engine::RunOptions o;
        std::string error;
        EXPECT_EQ(parse(c.args, o, error), c.ok);
        EXPECT_EQ(o.editor, c.editor);
        EXPECT_EQ(o.printEquipment, c.printEquipment);
    }
}

}  // namespace
