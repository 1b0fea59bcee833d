// Reading outside files: only regular files within a size limit; writing: atomic even when
// two writers meet.

#include "support/HeadlessWorld.h"

#include "engine/core/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::FileFault;

void writePlain(const fs::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the caller goes on.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(Files, ReadsOnlyRegularFilesWithinTheLimit) {
    harness::HeadlessWorld world;
    const fs::path dir = world.dataDir();
    writePlain(dir / "ten.txt", "0123456789");
    writePlain(dir / "empty.txt", "");
    fs::create_directory(dir / "folder.json");
    // Nobody opens the other end, so a plain blocking open for reading would hang the test here
    // rather than fail it.
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    // Sparse: as large as a hostile save, without writing it.
    { std::ofstream(dir / "huge.dat"); }
    fs::resize_file(dir / "huge.dat", 17u * 1024u * 1024u);

    struct Case {
        fs::path path;
        std::size_t limit;
        FileFault fault;
        const char* reason;  // the start of it
        const char* why;
    };
    // The limit is inclusive: ten bytes pass at 10 and are refused at 9.
    const Case cases[] = {
        {dir / "ten.txt", 10, FileFault::NONE, "", "exactly at the limit"},
        {dir / "empty.txt", 10, FileFault::NONE, "", "an empty file"},
        {dir / "ten.txt", 9, FileFault::TOO_LARGE, "is larger than 9 bytes", "one byte over"},
        {dir / "huge.dat", engine::DEFAULT_MAX_FILE_BYTES, FileFault::TOO_LARGE, "is larger than",
         "refused by its size before it is read"},
        {dir / "none.txt", 10, FileFault::MISSING, "does not exist", "missing"},
        {dir / "ten.txt" / "x", 10, FileFault::MISSING, "does not exist", "a file used as a folder"},
        {dir / "folder.json", 10, FileFault::NOT_REGULAR, "is a folder", "a folder"},
        {"/dev/zero", 10, FileFault::NOT_REGULAR, "is not a regular file", "a device that never ends"},
        {dir / "pipe.json", 10, FileFault::NOT_REGULAR, "is not a regular file", "a pipe no one writes to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const engine::FileRead read = engine::readRegularFile(c.path, c.limit);
        EXPECT_EQ(read.fault, c.fault);
        EXPECT_EQ(read.bytes.has_value(), c.fault == FileFault::NONE);
        // rfind from position 0 is a prefix test; the empty reason of an accepted row matches
        // whatever is there.
        EXPECT_EQ(read.reason.rfind(c.reason, 0), 0u) << read.reason;
        EXPECT_EQ(engine::readFile(c.path, c.limit).has_value(), c.fault == FileFault::NONE);
    }
    EXPECT_EQ(engine::readRegularFile(dir / "ten.txt", 10).bytes.value_or(""), "0123456789");
}

TEST(Files, TwoWritersAtOnceNeverFailAndNeverLeaveAHalfFile) {
    harness::HeadlessWorld world;
    const fs::path path = world.dataDir() / "gladiator1.dat";
    // Different letters and different lengths, so a mixed or a cut file equals neither string.
    const std::string a(64 * 1024, 'a');
    const std::string b(96 * 1024, 'b');
    // The file must exist before the reader starts, since a missing file would count as a bad
    // read.
    ASSERT_TRUE(engine::writeFileAtomic(path, a));

    constexpr int ROUNDS = 40;
    std::atomic<int> failedWrites{0};
    std::atomic<int> badReads{0};
    std::atomic<bool> writing{true};
    // Runs on two threads, 40 writes each; failures are counted in an atomic and checked after the
    // joins.
    auto writer = [&](const std::string& bytes) {
        for (int i = 0; i < ROUNDS; ++i)
            if (!engine::writeFileAtomic(path, bytes)) ++failedWrites;
    };
    std::thread reader([&] {
        while (writing) {
            const auto seen = engine::readFile(path);
            if (!seen || (*seen != a && *seen != b)) ++badReads;
        }
    });
    // std::thread copies its arguments, and cref passes the strings by reference instead; both
    // outlive the joined threads.
    std::thread first(writer, std::cref(a));
    std::thread second(writer, std::cref(b));
    first.join();
    second.join();
    // The reader loops until this flag falls, so it has to be cleared before the reader's join,
    // and after the writers' joins so that reading goes on while they work.
    writing = false;
    reader.join();

    EXPECT_EQ(failedWrites, 0);
    EXPECT_EQ(badReads, 0) << "every read finds one whole file";
    // Lists the whole folder, hidden names included, so a leftover temporary would show up beside
    // the save.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(world.dataDir())) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"gladiator1.dat"}) << "no temporary file is left behind";
}

TEST(Files, AGoodWriteClearsOnlyItsOwnStaleTemporaries) {
    harness::HeadlessWorld world;
    const fs::path dir = world.dataDir();
    const fs::path path = dir / "gladiator1001.dat";
    // An hour back counts as stale; a file dated now does not, even when its name fits.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // old and locked set the scene; removed is what the first write below should have done.
    struct Case { const char* name; bool old; bool locked; bool removed; const char* why; };
    const Case cases[] = {
        {".gladiator1001.dat.a1B2c3.tmp", true, false, true, "a killed save's temporary"},
        {".gladiator1001.dat.ZZZZZZ.tmp", true, false, true, "an empty one, too"},
        {".gladiator1001.dat.x9y8z7.tmp", false, false, false, "just made: perhaps a save at work"},
        {".gladiator1001.dat.q1w2e3.tmp", true, true, false, "its writer still holds it"},
        {".gladiator1002.dat.a1B2c3.tmp", true, false, false, "another file's temporary"},
        {".gladiator1001.dat.a1B2c.tmp", true, false, false, "not our pattern: five letters"},
        {".gladiator1001.dat.a1-2c3.tmp", true, false, false, "not our pattern: a dash"},
        {"gladiator1001.dat.a1B2c3.tmp", true, false, false, "not hidden: not ours"},
        {".gladiator1001.dat.a1B2c3.bak", true, false, false, "another ending"},
    };
    std::vector<int> locks;
    for (const auto& c : cases) {
        writePlain(dir / c.name, std::string(c.name).find("ZZZ") != std::string::npos ? "" : "half a save");
        // Dated after the write, which itself sets the time to now.
        if (c.old) fs::last_write_time(dir / c.name, old);
        if (c.locked) {
            // flock belongs to the open file description, so a lock tried through another open
            // conflicts even within this process. The descriptor stays open in locks to hold it
            // across the write.
            const int fd = ::open((dir / c.name).c_str(), O_RDONLY);
            ASSERT_EQ(::flock(fd, LOCK_EX), 0);
            locks.push_back(fd);
        }
    }
    ASSERT_TRUE(engine::writeFileAtomic(path, "the new save"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(fs::exists(dir / c.name), !c.removed);
    }
    EXPECT_EQ(*engine::readFile(path), "the new save");
    // Closing the descriptor drops its lock, which leaves the q1w2e3 file old and free.
    for (int fd : locks) ::close(fd);
    // Once its writer is gone, the held one goes with the next write.
    ASSERT_TRUE(engine::writeFileAtomic(path, "again"));
    EXPECT_FALSE(fs::exists(dir / ".gladiator1001.dat.q1w2e3.tmp"));
    // Never locked, but still too young to be cleared.
    EXPECT_TRUE(fs::exists(dir / ".gladiator1001.dat.x9y8z7.tmp"));
}

}  // namespace
