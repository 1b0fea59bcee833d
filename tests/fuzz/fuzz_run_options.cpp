// libFuzzer harness for the command line: the bytes, split at each zero byte, are the
// arguments after the program's name. Built and run by scripts/fuzz.sh.

#include "engine/core/RunOptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"corvalon3"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    args.push_back(std::move(current));
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    engine::RunOptions options;
    std::string error;
    const bool ok = engine::parseRunOptions(static_cast<int>(args.size()), argv.data(), options, error);
    if (!ok && error.empty()) std::abort();  // a refusal always says why
    return 0;
}
