/*
 * Runs one of two commands over an assets folder, writing either the header of ids or the baked
 * sounds; it exits with 2 on wrong usage and 1 on a failure, whose message goes to stderr.
 */
#include <cstdio>
#include <exception>
#include <string_view>

#include "bake/common/files.hpp"
#include "bake/sounds/output.hpp"

int main(int argc, char** argv) {
    using namespace vyx::bake;

    const std::string_view command = argc == 4 ? argv[1] : "";
    if (command != "ids" && command != "bake") {
        fmt::print(stderr,
                   "usage: vyx-bake-sounds ids ASSETS HEADER\n       vyx-bake-sounds bake ASSETS FOLDER\n");
        return 2;
    }
    try {
        // Both commands read every manifest, so a faulty one stops `ids` too.
        const std::vector<sounds::Sound> all = sounds::read_sounds(argv[2]);
        if (command == "ids") {
            write_if_changed(argv[3], sounds::ids_header(all));
        } else {
            sounds::bake(all, Cache::shared("sounds"), argv[3]);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
