/*
 * Runs the baker from the command line. `main` hands the words to `run`, which takes them off the
 * front of a queue, picks the command and returns the text to print. Missing or unknown words
 * throw the usage text, and `main` sends the message of a standard exception to stderr and exits
 * with 1.
 */
#include <cstdio>
#include <deque>

#include "bake/pictures/bake.hpp"
#include "bake/pictures/sheet.hpp"
#include "bake/pictures/words.hpp"

namespace vyx::bake {
namespace {

namespace fs = std::filesystem;

constexpr const char* usage = R"(usage: vyx-bake [--assets FOLDER] COMMAND
  number           give new sprites their numbers
  check            draw everything; report faults
  ids FOLDER       write sprites.hpp and fonts.hpp
  pictures FOLDER  write pictures.index and its pages
  sheet [WHAT...] [-o FILE.png] [--zoom N] [--frames 0-7,12] [--plain] [--background COLOUR]
                   WHAT: a name pattern, a folder, a manifest, "fonts", or NAME[@FRAME][:TINT]+NAME...)";

using Arguments = std::deque<std::string>;

// Running out of words is the same fault everywhere, so callers need not check: `-o` as the last
// word ends here with the usage text.
std::string take(Arguments& arguments) {
    if (arguments.empty()) throw std::runtime_error(usage);
    std::string first = std::move(arguments.front());
    arguments.pop_front();
    return first;
}

// Options and subjects may be mixed in any order. An option's value is taken unseen, so it may
// begin with a dash.
SheetRequest read_sheet_request(Arguments& arguments) {
    SheetRequest request;
    while (!arguments.empty()) {
        const std::string word = take(arguments);
        if (word == "-o")
            request.file = take(arguments);
        else if (word == "--zoom")
            request.zoom = to_number(take(arguments)).value_or(0);
        else if (word == "--frames")
            request.frames = take(arguments);
        else if (word == "--plain")
            request.plain = true;
        else if (word == "--background")
            request.background = take(arguments);
        else if (!word.starts_with('-'))
            request.subjects.push_back(word);
        else
            throw std::runtime_error(usage);
    }
    // A zoom that is not a number was read as 0 above, so it is refused here together with zero
    // and negative ones.
    if (request.zoom <= 0) throw std::runtime_error(usage);
    return request;
}

/// Returns what there is to tell.
std::string run(Arguments arguments) {
    // The program lies in a build folder, which lies beside the sources.
    fs::path assets = fs::proximate(fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets");
    std::string command = take(arguments);
    // `--assets` counts only before the command: `--assets art check` sets the folder to `art`,
    // then takes `check` as the command.
    if (command == "--assets") {
        assets = take(arguments);
        command = take(arguments);
    }
    const Cache cache = Cache::shared("pictures");
    if (command == "number") return fmt::format("numbered {} new sprites\n", number_sprites(assets));
    if (command == "check") return check_pictures(assets, cache);
    if (command == "pictures") return bake_pictures(assets, take(arguments), cache);
    if (command == "sheet") return write_sheets(assets, read_sheet_request(arguments), cache);
    // Only `ids` is left to accept at this point, so any other word is unknown.
    if (command != "ids") throw std::runtime_error(usage);
    write_ids(assets, take(arguments));
    return "";
}

}  // namespace
}  // namespace vyx::bake

int main(int count, char** words) {
    try {
        // `words + 1` leaves out the program's own name.
        std::fputs(vyx::bake::run({words + 1, words + count}).c_str(), stdout);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
