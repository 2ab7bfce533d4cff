// vyx-fuzz --TARGET [libFuzzer's options]

#include <algorithm>

#include <fmt/core.h>

#include "engine/storage/disk.hpp"
#include "fuzz/target.hpp"
#include "support/temp_folder.hpp"

namespace vyx::fuzz {
namespace {

// Collects the fuzz targets, picks the one named on the command line and runs it on each input
// from libFuzzer. Targets add themselves while static objects are being constructed, in no fixed
// order between files, so the list sits inside a function and exists from the first registration
// on. LLVMFuzzerInitialize must set the choice before the first input, which uses it without a
// check.
std::vector<const Target*>& targets() {
    static std::vector<const Target*> all;
    return all;
}

const Target* chosen = nullptr;

const Target& target_named(std::string_view option) {
    for (const Target* target : targets()) {
        if (option == fmt::format("--{}", target->name)) return *target;
    }
    fmt::print(stderr, "Usage: vyx-fuzz --TARGET [libFuzzer's options]\nThe targets are:\n");
    for (const Target* target : targets()) fmt::print("{}\n", target->name);
    std::exit(EXIT_FAILURE);
}

}  // namespace

Target::Target(std::string_view target_name, void (*run_input)(std::string_view),
               std::vector<std::string> (*make_seeds)())
    : name(target_name), run(run_input), seeds(make_seeds) {
    targets().push_back(this);
}

}  // namespace vyx::fuzz

/// Picks the target and, unless given inputs to repeat, hands libFuzzer a folder of its seeds.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace vyx;
    // Static, because argv points into it after this function has returned.
    static std::vector<char*> arguments(*argv, *argv + *argc);
    fuzz::chosen = &fuzz::target_named(*argc > 1 ? arguments[1] : "");
    if (std::any_of(arguments.begin() + 1, arguments.end(), [](const char* word) { return *word != '-'; }))
        return 0;

    static const TempFolder corpus;
    static std::string corpus_name = corpus.path();
    for (int number = 0; const std::string& seed : fuzz::chosen->seeds()) {
        fuzz::require(replace_file(corpus / std::to_string(++number), seed));
    }
    // The folder takes the place of the target's name, so argc stays right: "--map -runs=9"
    // becomes "FOLDER -runs=9".
    arguments[1] = corpus_name.data();
    // Must come before data() is taken, since growing the vector can move it.
    arguments.push_back(nullptr);
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vyx::fuzz::chosen->run({reinterpret_cast<const char*>(data), size});
    return 0;
}
