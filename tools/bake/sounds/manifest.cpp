/*
 * Turns the TOML manifests into a list of sounds that stands on its own: classes are copied in,
 * parts are expanded in place, and the text of scores is loaded. Reading a recipe is a recursion
 * from its layers to their sources, and from a part back to a recipe, with a depth passed along to
 * end cycles. Sounds are gathered in a map by number, which both sorts them and exposes
 * duplicates. The fingerprint then writes the resolved data out as one text, so a change in a
 * shared class or part reaches each sound that uses it.
 */
#include "bake/sounds/manifest.hpp"

#include <algorithm>
#include <cstdio>
#include <map>

#include <fmt/format.h>

#include "bake/common/files.hpp"
#include "bake/common/numbers.hpp"
#include "bake/common/toml.hpp"

namespace vyx::bake::sounds {
namespace {

constexpr int highest_number = 255;   // A sound travels as one byte.
constexpr int no_sound_number = 114;  // What the lobby remembers before any sound was announced.
// Sounds and classes start at depth 0 and each part adds one, so eight parts may nest; a ninth is
// taken for a cycle.
constexpr int deepest_part = 8;

// The fallback stands in for an absent key alone; a value that is there goes through as_number.
double number_or(const toml::table& table, std::string_view key, double fallback) {
    const toml::node* node = table.get(key);
    return node ? as_number(*node) : fallback;
}

std::string text_or_empty(const toml::table& table, std::string_view key) {
    const toml::node* node = table.get(key);
    return node ? as_text(*node) : "";
}

std::vector<double> read_starts(const toml::table& layer) {
    if (!layer.contains("at")) return {0};
    std::vector<double> starts;
    for (const toml::node* start : as_list(required(layer, "at"))) {
        starts.push_back(as_number(*start));
        // Starts end up in frames_in, which returns an unsigned count, so a negative one has no
        // meaning there.
        if (starts.back() < 0) throw SourceError(place_of(*start), "a layer cannot start before 0");
    }
    return starts;
}

/// The length of a bar, from a score's first meter and tempo.
double bar_seconds(const std::string& abc, const Place& place) {
    // Searching with the newline finds a field only at the start of a line, and not on the very
    // first line. If it is absent, this points at the closing null, sscanf matches nothing and the
    // zeros remain, which the check below refuses.
    const auto field = [&](const char* name) { return abc.c_str() + std::min(abc.find(name), abc.size()); };
    int beats = 0, beat_unit = 0, tempo = 0;
    std::sscanf(field("\nM:"), "\nM:%4d/%4d", &beats, &beat_unit);
    std::sscanf(field("\nQ:"), "\nQ:1/4=%4d", &tempo);
    if (beats <= 0 || beat_unit <= 0 || tempo <= 0) {
        throw SourceError(place, "a score needs a meter such as M:4/4 and a tempo such as Q:1/4=120");
    }
    // Beats become quarter notes, which the tempo counts: 6/8 at 120 gives 4 * 6 / 8 = 3 quarters,
    // and 3 * 60 / 120 = 1.5 s.
    return 4.0 * beats / beat_unit * 60 / tempo;
}

Score read_score(const toml::table& sound) {
    const std::filesystem::path manifest = place_of(sound).file;
    // The score's path is relative to the manifest that names it.
    const std::filesystem::path file = manifest.parent_path() / as_text(required(sound, "score"));
    const std::string abc = read_file(file);
    const int bars = as_integer(required(sound, "bars"), 1, 1000);
    // Sixteen bars of 2 s make a loop of 32 s. The text itself is kept, so that an edit to the
    // score changes the fingerprint.
    return {.abc = abc, .seconds = bars * bar_seconds(abc, {file.string()}), .file = file.string()};
}

/// Reads sounds, and resolves the classes and parts that they name.
class Reader {
public:
    explicit Reader(const std::filesystem::path& folder)
        : classes_(read_toml(folder / "classes.toml")), parts_(read_toml(folder / "parts.toml")) {}

    Sound sound(std::string_view name, const toml::table& table, const toml::table& file) const {
        Sound sound{
            .name = std::string(name), .when = as_text(required(table, "when")), .place = place_of(table)};
        // A score brings its own length and gets no layers, loop or effects of its own, hence the
        // two lists of keys.
        if (table.contains("score")) {
            allow_only(table, {"when", "class", "trim", "score", "bars"});
            sound.source = read_score(table);
        } else {
            allow_only(table, {"when", "class", "trim", "loop", "layers", "sox"});
            sound.source = recipe(table, 0);
        }
        // A sound's own class wins over the one at the top of its file.
        sound.kind = sound_class(required(table.contains("class") ? table : file, "class"));
        sound.trim = number_or(table, "trim", 0);
        sound.loop_seconds = number_or(table, "loop", 0);
        return sound;
    }

private:
    static const toml::table& look_up(const toml::table& file, std::string_view group,
                                      const toml::node& name) {
        // Indexing a toml++ view by a missing key gives an empty view, so an absent group and an
        // absent name both end as null here. The name comes as a node so that the error can point
        // to where it was used.
        const toml::node* found = file[group][as_text(name)].node();
        if (!found) throw SourceError(place_of(name), "there is no {} \"{}\"", group, as_text(name));
        return as_table(*found);
    }

    SoundClass sound_class(const toml::node& name) const {
        const toml::table& table = look_up(classes_, "class", name);
        allow_only(table, {"loudness", "window", "streamed", "sox", "opening", "closing"});
        SoundClass kind{.loudness = as_number(required(table, "loudness")),
                        .window = number_or(table, "window", 0.2),
                        .effects = text_or_empty(table, "sox")};
        if (const toml::node* node = table.get("streamed")) kind.streamed = as_bool(*node);
        // Openings and closings are bare lists of layers, so their recipes keep empty effects. A
        // class without them has empty lists, which add nothing to the mix.
        if (const toml::node* node = table.get("opening")) kind.opening.layers = layers(*node, 0);
        if (const toml::node* node = table.get("closing")) kind.closing.layers = layers(*node, 0);
        return kind;
    }

    Recipe recipe(const toml::table& table, int depth) const {
        return {.layers = layers(required(table, "layers"), depth), .effects = text_or_empty(table, "sox")};
    }

    Recipe part(const toml::node& name, int depth) const {
        // Without this, a part that names itself, directly or through others, would recurse until
        // the stack ran out.
        if (depth >= deepest_part) throw SourceError(place_of(name), "\"{}\" contains itself", as_text(name));
        const toml::table& table = look_up(parts_, "part", name);
        allow_only(table, {"layers", "sox"});
        return recipe(table, depth + 1);
    }

    std::vector<Layer> layers(const toml::node& list, int depth) const {
        std::vector<Layer> layers;
        for (const toml::node* node : as_list(list)) {
            const toml::table& table = as_table(*node);
            layers.push_back({.source = source(table, depth),
                              .effects = text_or_empty(table, "sox"),
                              .db = number_or(table, "db", 0),
                              .starts = read_starts(table),
                              .place = place_of(table)});
        }
        return layers;
    }

    // The first key found decides the kind, and the keys then allowed are those of that kind
    // alone, so a second kind in the same table is not among them. A layer with none of these keys
    // is read as a part.
    decltype(Layer::source) source(const toml::table& layer, int depth) const {
        for (const std::string_view key : {"synth", "hit"}) {
            if (!layer.contains(key)) continue;
            allow_only(layer, {key, "at", "db", "sox"});
            return Synth{.arguments = text_or_empty(layer, key), .struck = key == "hit"};
        }
        for (const std::string_view key : {"say", "phones"}) {
            if (!layer.contains(key)) continue;
            allow_only(layer, {key, "pitch", "stretch", "at", "db", "sox"});
            return Speech{.text = text_or_empty(layer, key),
                          .phones = key == "phones",
                          .pitch = number_or(layer, "pitch", 100),
                          .stretch = number_or(layer, "stretch", 1)};
        }
        if (layer.contains("notes")) {
            allow_only(layer, {"notes", "instrument", "tempo", "at", "db", "sox"});
            return Notes{.abc = text_or_empty(layer, "notes"),
                         .instrument = as_integer(required(layer, "instrument"), 0, 127),
                         .tempo = as_integer(required(layer, "tempo"), 20, 400)};
        }
        allow_only(layer, {"part", "at", "db", "sox"});
        return part(required(layer, "part"), depth);
    }

    toml::table classes_;
    toml::table parts_;
};

std::vector<std::filesystem::path> manifests_under(const std::filesystem::path& assets) {
    std::vector<std::filesystem::path> files = files_under(assets / "sounds", ".toml");
    // These two hold definitions, not sounds. Paths are compared as written, so files_under has to
    // return them beginning with the folder it was given.
    std::erase(files, assets / "sounds/classes.toml");
    std::erase(files, assets / "sounds/parts.toml");
    std::ranges::copy(files_under(assets / "music", ".toml"), std::back_inserter(files));
    return files;
}

/// Writes out all that shapes the samples, and nothing that does not, such as names and places.
struct Describe {
    std::string operator()(const Synth& synth) const {
        return fmt::format("synth({}|{})", synth.arguments, synth.struck);
    }
    std::string operator()(const Speech& speech) const {
        return fmt::format("speech({}|{}|{}|{})", speech.text, speech.phones, speech.pitch, speech.stretch);
    }
    std::string operator()(const Notes& notes) const {
        return fmt::format("notes({}|{}|{})", notes.abc, notes.instrument, notes.tempo);
    }
    std::string operator()(const Score& score) const {
        return fmt::format("score({}|{})", score.abc, score.seconds);
    }
    std::string operator()(const Recipe& recipe) const {
        std::string layers;
        for (const Layer& layer : recipe.layers) {
            // Visiting with this same object follows nested recipes down. A synth of "0.1 sine
            // 440" at -6.5 dB from 0.25 s gives "layer(synth(0.1 sine 440|false)||-6.5|0.25)". A
            // part appears by its contents, so renaming it changes nothing.
            layers += fmt::format("layer({}|{}|{}|{})", std::visit(*this, layer.source), layer.effects,
                                  layer.db, fmt::join(layer.starts, ","));
        }
        return fmt::format("recipe({}|{})", layers, recipe.effects);
    }
};

}  // namespace

std::vector<Sound> read_sounds(const std::filesystem::path& assets) {
    const Reader reader(assets / "sounds");
    const Numbers numbers(assets / "sounds/numbers.txt");
    std::map<int, Sound> by_number;
    for (const std::filesystem::path& path : manifests_under(assets)) {
        const toml::table file = read_toml(path);
        for (const auto& [name, node] : file) {
            // At the top level this key is the file's default class, not a sound.
            if (name == "class") continue;
            Sound sound = reader.sound(name.str(), as_table(node), file);
            sound.number = numbers.of(sound.name, sound.place);
            if (sound.number > highest_number || sound.number == no_sound_number) {
                throw SourceError(sound.place, "{} cannot have the number {}", sound.name, sound.number);
            }
            // Inserts a copy, so `sound` can still be named in the error. On a clash the earlier
            // one stays, and its place is reported.
            if (const auto [first, is_new] = by_number.emplace(sound.number, sound); !is_new) {
                throw SourceError(sound.place, "{} is already declared at {}", sound.name,
                                  first->second.place.text());
            }
        }
    }
    std::vector<Sound> sounds;
    sounds.reserve(by_number.size());
    for (auto& [number, sound] : by_number) sounds.push_back(std::move(sound));
    return sounds;
}

std::string fingerprint(const Sound& sound) {
    const Describe describe;
    const SoundClass& kind = sound.kind;
    // Loudness and trim go in as their sum, since rendering uses nothing else of them: -20 with a
    // trim of 2 equals -18 with none. Number, name and `streamed` are left out, so changing them
    // renders nothing anew.
    return fmt::format("{}|{}|{}|{}|{}|{}|{}", std::visit(describe, sound.source), sound.loop_seconds,
                       kind.loudness + sound.trim, kind.window, kind.effects, describe(kind.opening),
                       describe(kind.closing));
}

}  // namespace vyx::bake::sounds
