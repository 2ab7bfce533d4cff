/*
 * Writes the results of a bake: the header of ids, or a folder of Ogg files with an index and a
 * table of levels. Rendering runs in parallel through a cache keyed by content, and its results
 * come back in the order of the sounds. Files are written after all rendering, one sound at a
 * time, and Ogg files that no sound claims are removed last.
 */
#include "bake/sounds/output.hpp"

#include <algorithm>
#include <numeric>
#include <set>
#include <sstream>

#include "bake/common/files.hpp"
#include "bake/common/parallel.hpp"
#include "bake/sounds/render.hpp"

namespace vyx::bake::sounds {
namespace {

/// Raise it when a change to the baker changes what comes out, so that the cache is not believed.
constexpr int baker_version = 3;

/// A cache entry is a line of measurements, then the Ogg file.
Rendered render_cached(const Sound& sound, const Cache& cache) {
    const std::string key = content_hash(fmt::format("{}|{}", baker_version, fingerprint(sound)));
    const std::string entry = read_file(cache.file(key, [&] {
        const Rendered fresh = render(sound);
        // Fresh results take the same way through text as cached ones. fmt prints a double with
        // enough digits to read back the same value.
        return fmt::format("{} {} {}\n{}", fresh.seconds, fresh.peak_db, fresh.loudness, fresh.ogg);
    }));
    // Only the first newline separates; the Ogg bytes may hold more.
    const std::size_t line_end = entry.find('\n');
    Rendered rendered{.ogg = entry.substr(line_end + 1)};
    // Must read in the order in which the line above was written.
    std::istringstream(entry.substr(0, line_end)) >> rendered.seconds >> rendered.peak_db >>
        rendered.loudness;
    return rendered;
}

std::vector<Rendered> render_all(const std::vector<Sound>& sounds, const Cache& cache) {
    // Music takes longest, so it goes first and the effects fill the other cores.
    std::vector<std::size_t> order(sounds.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_partition(order, [&](std::size_t i) { return sounds[i].kind.streamed; });

    std::vector<Rendered> rendered(sounds.size());
    // Each job writes its own slot of a vector already at full size, so no lock is needed. Slots
    // follow `sounds`, not the order of the jobs.
    parallel_for(order.size(),
                 [&](std::size_t job) { rendered[order[job]] = render_cached(sounds[order[job]], cache); });
    return rendered;
}

}  // namespace

std::string ids_header(const std::vector<Sound>& sounds) {
    std::string text =
        "// Made by vyx-bake-sounds from assets/sounds and assets/music.\n"
        "#pragma once\n\n#include \"engine/assets/ids.hpp\"\n\nnamespace vyx {\n\n";
    for (const Sound& sound : sounds) {
        // The tripled braces print a braced number: a sound `bell` with number 12 gives `SoundId
        // bell{12};`.
        text += fmt::format("inline constexpr SoundId {}{{{}}};  ///< {}\n", sound.name, sound.number,
                            sound.when);
    }
    return text + "\n}  // namespace vyx\n";
}

void bake(const std::vector<Sound>& sounds, const Cache& cache, const std::filesystem::path& folder) {
    const std::vector<Rendered> rendered = render_all(sounds, cache);
    std::string index;
    std::string levels = fmt::format("{:<32}{:>9}{:>9}{:>9}\n", "sound", "seconds", "peak", "loudness");
    std::set<std::filesystem::path> current;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const Sound& sound = sounds[i];
        const std::string file = fmt::format("sounds/{}.ogg", sound.name);
        write_if_changed(folder / file, rendered[i].ogg);
        current.insert(folder / file);
        index += fmt::format("sound {} {} {} {:.4f} {:d}\n", sound.number, sound.name, file,
                             rendered[i].seconds, sound.kind.streamed);
        levels += fmt::format("{:<32}{:9.2f}{:9.1f}{:9.1f}\n", sound.name, rendered[i].seconds,
                              rendered[i].peak_db, rendered[i].loudness);
    }
    write_if_changed(folder / "sounds/levels.txt", levels);
    write_if_changed(folder / "sounds.index", index);
    for (const std::filesystem::path& file : files_under(folder / "sounds", ".ogg")) {
        // Clears out what renamed or deleted sounds left behind.
        if (!current.contains(file)) std::filesystem::remove(file);
    }
}

}  // namespace vyx::bake::sounds
