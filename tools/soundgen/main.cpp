// Makes every sound the game names: effects from recipes, voices with espeak-ng, music as MIDI
// rendered by fluidsynth, all stored as OGG Vorbis (oggenc) under the catalogue's own paths in
// OUT, with the catalogue's extension swapped for ".ogg" (the game's sound look-up finds the file
// of the same stem). A sound present in the resources folder under its path or stem is left
// alone: a recording always wins. Each file's inputs are summed into a signature kept in
// OUT/sounds.manifest; a file whose signature has not changed is not made again.
//
// Usage: make_sounds --out DIR [--resources DIR] [--jobs N] [--only TEXT] [--list]
//   --only TEXT  makes just the sounds whose path contains TEXT (tests use it)
//   --list       prints path, kind and signature and makes nothing

#include "tools/soundgen/Composer.h"
#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Synth.h"
#include "tools/soundgen/Voices.h"

#include "game/utils/Music.h"
#include "game/utils/SoundsList.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program; run() passes it on so that children inherit the
// environment.
extern char** environ;

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

// The font's size goes into each music signature, so swapping in a font of another size makes the
// music again.
constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr const char* MANIFEST = "sounds.manifest";
// Effects and voices are small; music gets a little less quality for its length.
constexpr const char* SHORT_QUALITY = "4";
// Both qualities are part of the signatures, so changing one remakes just the sounds that use it.
constexpr const char* MUSIC_QUALITY = "3";

enum class Type { EFFECT, SPEECH, MUSIC };

// One output file on its way through the program. plan() sets the path, key, type and the speech
// or music; sign() adds the effect, kind and signature; make() only reads. The type tells which of
// the three optionals is filled, and later steps dereference it without checking.
struct Job {
    std::string path;  // as the catalogue names it
    std::string key;   // the first key naming it
    bool loop = false;
    Type type = Type::EFFECT;
    std::string kind;
    std::optional<Speech> speech;
    std::optional<Composition> music;
    std::optional<Wave> effect;  // made while planning: its samples are its signature
    std::string signature;
};

std::string hex(std::uint64_t v) {
    // Sixteen digits and the terminating null.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// This form, not the catalogue's path, is the key in the manifest and the name in the listing.
std::string outputPath(const std::string& path) { return fs::path(path).replace_extension(".ogg").string(); }

// A recording under the path itself or its stem with any sound extension.
bool recorded(const fs::path& resources, const std::string& path) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    if (fs::is_regular_file(resources / path, ec)) return true;
    for (const char* ext : {".ogg", ".wav", ".mp3"})
        if (fs::is_regular_file(resources / fs::path(path).replace_extension(ext), ec)) return true;
    return false;
}

// Runs a program with arguments, no shell; its output goes nowhere. True on exit code 0.
bool run(const std::vector<std::string>& args) {
    // Holds pointers into the strings of args, so args must stay unchanged until the spawn
    // returns. It must also hold at least the program name, as argv[0] is used.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Searches PATH for the program. Errors come back as the return value, not through errno,
    // which is why rc goes to strerror.
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        std::fprintf(stderr, "make_sounds: cannot start %s: %s\n", argv[0], std::strerror(rc));
        return false;
    }
    int status = 0;
    // Waits for this one child, so workers running in parallel cannot collect each other's. A
    // signal may interrupt the wait, which is then taken up again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal counts as failed, since WEXITSTATUS means something only after a
    // normal exit.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<Job> plan(const fs::path& resources, const std::string& only, int& recordings) {
    // Merges entries that share a path and keeps them sorted, so jobs and the listing come out in
    // the same order each run.
    std::map<std::string, Job> byPath;
    // Kept apart from byPath, which does not record which dictionary an entry came from.
    std::set<std::string> musicPaths;
    for (const auto& t : game::Music::MusicDictionary) musicPaths.insert(std::string(t.path));
    auto add = [&](std::string_view key, std::string_view path) {
        const std::string p(path);
        // The first key to name a path wins. Sounds filtered out by --only leave here, before they
        // could be counted as recordings.
        if (byPath.count(p) != 0 || (!only.empty() && p.find(only) == std::string::npos)) return;
        if (recorded(resources, p)) {
            ++recordings;
            return;
        }
        Job j;
        j.path = p;
        j.key = std::string(key);
        byPath.emplace(p, std::move(j));
    };
    // Music goes first so that a path found in both dictionaries keeps its music key, which
    // compose() is given below.
    for (const auto& t : game::Music::MusicDictionary) add(t.key, t.path);
    for (const auto& [key, path] : game::SoundsList::get().SoundsDictionary) add(key, path);

    std::vector<Job> jobs;
    for (auto& [path, j] : byPath) {
        // The order decides the type: listed music always loops, other musical sounds play once,
        // then come voices, and whatever remains is an effect.
        if (musicPaths.count(path) != 0) {
            j.type = Type::MUSIC;
            j.loop = true;
            j.music = compose(j.key, true);
        } else if (isMusical(j.key, path)) {
            j.type = Type::MUSIC;
            j.music = compose(j.key, false);
        } else if (auto speech = speechFor(j.key, path)) {
            j.type = Type::SPEECH;
            j.speech = std::move(speech);
        } else {
            j.type = Type::EFFECT;
            // Among effects, only the "bed" kind loops.
            j.loop = effectKind(j.key, path) == "bed";
        }
        jobs.push_back(std::move(j));
    }
    return jobs;
}

// Fills in what each job will make and its signature; effects are synthesised here, as their
// samples are the surest signature and cost little.
void sign(Job& j) {
    // Touches nothing but its own job, which lets main() sign jobs in parallel. The path is mixed
    // in so that equal contents under two paths still sign differently.
    std::uint64_t h = hashText(j.path);
    switch (j.type) {
        case Type::EFFECT: {
            j.effect = makeEffect(j.key, j.path, j.loop);
            j.kind = std::string(effectKind(j.key, j.path));
            const auto bytes = encodeWav(*j.effect);
            // Hashes the encoded WAV, the very bytes that writing the file is based on, so a
            // recipe change that leaves the samples alone causes no work.
            h ^= hashText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            // Unsigned arithmetic wraps on overflow, which is harmless in a hash.
            h = h * 31 + hashText(SHORT_QUALITY);
            break;
        }
        case Type::SPEECH:
            j.kind = "voice";
            h ^= hashText(describe(*j.speech) + SHORT_QUALITY);
            break;
        case Type::MUSIC: {
            j.kind = j.music->mood;
            const auto& m = j.music->midi;
            std::error_code ec;
            // If the font is missing, file_size returns its error value and signing carries on.
            // Installing the font later changes the signature, so the music is tried again.
            const auto fontSize = fs::file_size(SOUND_FONT, ec);
            h ^= hashText(std::string_view(reinterpret_cast<const char*>(m.data()), m.size()));
            // The loop flag counts because make() cuts a looping render and keeps the other kind
            // whole.
            h = h * 31 + hashText(std::to_string(fontSize) + MUSIC_QUALITY + (j.loop ? "loop" : "once"));
            break;
        }
    }
    j.signature = hex(h);
}

bool encode(const fs::path& wav, const fs::path& out, const std::string& path, const char* quality) {
    fs::create_directories(out.parent_path());
    // Encodes beside the target and renames at the end, so an interrupted or failed run leaves no
    // half-written OGG under the final name and any earlier file stays in place.
    fs::path tmp = out;
    tmp += ".part";
    // A fixed stream serial keeps the bytes the same from run to run.
    const std::string serial = std::to_string(hashText(path) & 0x7FFFFFFF);
    if (!run({"oggenc", "-Q", "-q", quality, "-s", serial, "-o", tmp.string(), wav.string()})) return false;
    std::error_code ec;
    fs::rename(tmp, out, ec);
    return !ec;
}

// Keeps frames [from, from + count) of a 16-bit WAV, as a new WAV; the channel count stays.
bool cutWav(const fs::path& in, const fs::path& out, std::size_t from, std::size_t count) {
    std::ifstream f(in, std::ios::binary);
    std::vector<char> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Skips the RIFF header: the tag, a four-byte size and "WAVE". A file that could not be read
    // leaves d empty, so the loop is never entered and the result is false.
    std::size_t at = 12;
    std::uint16_t channels = 2;
    // Each chunk starts with a four-byte name and a four-byte size. The sizes are copied straight
    // into integers, which assumes a little-endian machine.
    while (at + 8 <= d.size()) {
        std::uint32_t size = 0;
        std::memcpy(&size, d.data() + at + 4, 4);
        // The channel count sits two bytes into the chunk's body, after the format tag. It has to
        // be read before the data chunk, because the frame size depends on it.
        if (std::memcmp(d.data() + at, "fmt ", 4) == 0) std::memcpy(&channels, d.data() + at + 10, 2);
        if (std::memcmp(d.data() + at, "data", 4) == 0) {
            const std::size_t frame = 2u * channels;
            // Takes the smaller of the declared size and the bytes present, so a header that
            // claims too much cannot lead to reading past the buffer. A stereo frame is 4 bytes,
            // so 4000 bytes make 1000 frames.
            const std::size_t have = std::min<std::size_t>(size, d.size() - at - 8) / frame;
            if (from + count > have) return false;
            // Keeps everything up to and including the data chunk's header, then corrects its two
            // sizes; chunks after the data are dropped.
            std::vector<char> o(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(at + 8));
            const auto bytes = static_cast<std::uint32_t>(count * frame);
            std::memcpy(o.data() + at + 4, &bytes, 4);
            // The RIFF size leaves out its own first 8 bytes: with a 44-byte header and 1000 bytes
            // of samples it is 44 - 8 + 1000 = 1036.
            const auto riff = static_cast<std::uint32_t>(o.size() - 8 + bytes);
            std::memcpy(o.data() + 4, &riff, 4);
            const char* body = d.data() + at + 8 + from * frame;
            o.insert(o.end(), body, body + bytes);
            std::ofstream w(out, std::ios::binary | std::ios::trunc);
            w.write(o.data(), static_cast<std::streamsize>(o.size()));
            return static_cast<bool>(w);
        }
        // Chunks are padded to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1u);
    }
    return false;
}

bool make(const Job& j, const fs::path& outDir, const fs::path& work) {
    const fs::path out = outDir / outputPath(j.path);
    // Named by the path's hash, so jobs running side by side in one work folder do not overwrite
    // each other's files.
    const fs::path wav = work / (hex(hashText(j.path)) + ".wav");
    bool ok = false;
    switch (j.type) {
        case Type::EFFECT:
            ok = writeWav(wav, *j.effect) && encode(wav, out, j.path, SHORT_QUALITY);
            break;
        case Type::SPEECH: {
            const fs::path raw = work / (hex(hashText(j.path)) + ".raw.wav");
            std::vector<std::string> args = {"espeak-ng"};
            args.insert(args.end(), j.speech->espeakArgs.begin(), j.speech->espeakArgs.end());
            // The text is a single argument and no shell sees it, so quotes and blanks in a taunt
            // need no escaping.
            args.insert(args.end(), {"-w", raw.string(), j.speech->text});
            if (!run(args)) break;
            auto spoken = readWav(raw);
            fs::remove(raw);
            // Each step runs only if the one before it succeeded; an unreadable WAV stops here.
            ok = spoken && writeWav(wav, treat(std::move(*spoken), j.speech->after)) &&
                 encode(wav, out, j.path, SHORT_QUALITY);
            break;
        }
        case Type::MUSIC: {
            const fs::path mid = work / (hex(hashText(j.path)) + ".mid");
            const fs::path rendered = work / (hex(hashText(j.path)) + ".render.wav");
            {
                // The inner block closes the stream, so the MIDI is fully written before
                // fluidsynth opens it.
                std::ofstream m(mid, std::ios::binary | std::ios::trunc);
                m.write(reinterpret_cast<const char*>(j.music->midi.data()), static_cast<std::streamsize>(j.music->midi.size()));
            }
            // Renders at RATE because the cut below counts frames at that rate. On failure the
            // MIDI stays behind until main() removes the work folder.
            if (!run({"fluidsynth", "-n", "-i", "-q", "-g", "0.9", "-r", std::to_string(RATE), "-F", rendered.string(),
                      SOUND_FONT, mid.string()}))
                break;
            if (j.loop) {
                // The second of the two passes: its start carries the first pass's tail.
                const auto frames = static_cast<std::size_t>(j.music->loopSeconds * RATE + 0.5);
                // Starts one loop length in and keeps one loop length: a loop of 10 s takes frames
                // 480000 to 959999. A render shorter than two passes makes cutWav fail.
                ok = cutWav(rendered, wav, frames, frames);
            } else {
                std::error_code ec;
                // Music that plays once keeps its whole render, including the notes dying away.
                fs::rename(rendered, wav, ec);
                ok = !ec;
            }
            ok = ok && encode(wav, out, j.path, MUSIC_QUALITY);
            fs::remove(mid);
            fs::remove(rendered);
            break;
        }
    }
    std::error_code ec;
    fs::remove(wav, ec);
    return ok;
}

// Reads one path, a tab and a signature per line, and skips lines without a tab. A missing file
// gives an empty map, so everything counts as new.
std::map<std::string, std::string> readManifest(const fs::path& file) {
    std::map<std::string, std::string> m;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos) m[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return m;
}

void writeManifest(const fs::path& file, const std::map<std::string, std::string>& m) {
    // Written aside and renamed, so stopping midway leaves the previous manifest readable.
    fs::path tmp = file;
    tmp += ".part";
    {
        std::ofstream out(tmp, std::ios::trunc);
        for (const auto& [path, sig] : m) out << path << '\t' << sig << '\n';
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
}

// Calls fn once for each index below count, from several threads at a time, so fn must guard
// whatever its calls share. It returns after all threads have joined, which keeps the captured
// references valid.
template <class Fn>
void parallel(std::size_t count, int threads, Fn fn) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            // The atomic increment hands each index to one thread. Taking items one by one keeps
            // threads busy when some take much longer than others.
            for (std::size_t i = next++; i < count; i = next++) fn(i);
        });
    for (auto& th : pool) th.join();
}

}  // namespace

int main(int argc, char** argv) {
    fs::path outDir, resources = fs::path(CORVALON3_RESOURCE_DIR);
    std::string only;
    bool list = false;
    // hardware_concurrency may return 0 when unknown, hence the lower bound of 1.
    int threads = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Moves i past the value, so the loop does not read it as an option. A missing value
        // becomes empty text, which --jobs turns into one thread.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--out") outDir = value();
        else if (a == "--resources") resources = value();
        else if (a == "--jobs") threads = std::max(1, std::atoi(value().c_str()));
        else if (a == "--only") only = value();
        else if (a == "--list") list = true;
        else {
            std::fprintf(stderr, "make_sounds: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (outDir.empty() && !list) {
        std::fprintf(stderr, "usage: make_sounds --out DIR [--resources DIR] [--jobs N] [--only TEXT] [--list]\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    int recordings = 0;
    // Must run before plan(), whose calls to speechFor look up these lines.
    loadChampionLines(resources);
    std::vector<Job> jobs = plan(resources, only, recordings);
    // Needs no lock: each call changes only its own element and the vector is not resized
    // meanwhile.
    parallel(jobs.size(), threads, [&](std::size_t i) { sign(jobs[i]); });
    if (list) {
        for (const auto& j : jobs) std::printf("%s\t%s\t%s\n", outputPath(j.path).c_str(), j.kind.c_str(), j.signature.c_str());
        return 0;
    }

    fs::create_directories(outDir);
    const fs::path manifestFile = outDir / MANIFEST;
    // Entries for sounds outside this run, such as those --only leaves out, stay in the map and
    // are written back.
    auto manifest = readManifest(manifestFile);
    std::vector<std::size_t> todo;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const std::string out = outputPath(jobs[i].path);
        std::error_code ec;
        auto it = manifest.find(out);
        // A sound is made when it is new, when its inputs changed or when its file has gone, so
        // deleting an OGG is enough to get it back.
        if (it == manifest.end() || it->second != jobs[i].signature || !fs::is_regular_file(outDir / out, ec))
            todo.push_back(i);
    }
    // Longest first, so the music does not all start last.
    std::stable_sort(todo.begin(), todo.end(), [&](std::size_t a, std::size_t b) {
        // Comparing the two flags with > puts music first; the stable sort keeps path order within
        // each group.
        return (jobs[a].type == Type::MUSIC) > (jobs[b].type == Type::MUSIC);
    });
    const fs::path work = outDir / ".work";
    fs::create_directories(work);
    std::mutex lock;
    std::atomic<int> failed{0};
    parallel(todo.size(), threads, [&](std::size_t n) {
        const Job& j = jobs[todo[n]];
        if (make(j, outDir, work)) {
            // The lock covers the manifest and the messages only; make() runs outside it, so the
            // slow work stays parallel.
            std::lock_guard g(lock);
            manifest[outputPath(j.path)] = j.signature;
        } else {
            ++failed;
            std::lock_guard g(lock);
            std::fprintf(stderr, "make_sounds: could not make %s (%s)\n", j.path.c_str(), j.kind.c_str());
            // Forgets the old signature, so the next run tries again even if an earlier OGG is
            // still there.
            manifest.erase(outputPath(j.path));
        }
    });
    // Written after failures too, so the sounds that did succeed are not made again.
    writeManifest(manifestFile, manifest);
    std::error_code ec;
    fs::remove_all(work, ec);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("make_sounds: %zu sounds, %zu made, %zu up to date, %d left to recordings, %.1f s on %d threads\n",
                jobs.size(), todo.size() - static_cast<std::size_t>(failed.load()), jobs.size() - todo.size(), recordings,
                seconds, threads);
    // Exits with 1 if any sound failed; 2 is kept for wrong arguments.
    return failed.load() == 0 ? 0 : 1;
}
