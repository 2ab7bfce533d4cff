/*
 * Maps each name to the things that bear it, with the place where each was declared. `add` refuses
 * a second one in the same file, and `find` ranks the rest by how near their files lie to the
 * asker's. The things are not copied: their owner must keep them at the same address as long as
 * the lookup is used.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/common/source_error.hpp"

namespace vyx::bake {

/// The named things of one kind. A name means the nearest: in the asker's file, its folder, or `shared`.
template <class Thing>
class Names {
public:
    /// `root` is the sprites folder, with which every file's name begins.
    Names(std::string_view kind, std::string_view root) : kind_(kind), root_length_(root.size() + 1) {}

    void add(const std::string& name, const Place& place, const Thing& thing) {
        std::vector<Entry>& entries = entries_[name];
        // Looking at the last entry is enough as long as files are added one after another, since
        // entries of one file then stand together.
        if (!entries.empty() && entries.back().place.file == place.file) {
            throw SourceError(place, "the {} `{}` is already on line {}", kind_, name,
                              entries.back().place.line);
        }
        entries.push_back({place, &thing});
    }

    /// Null when there is none; throws when two are equally near.
    const Thing* find(std::string_view name, const Place& asker) const {
        // `units/arm` asks for `arm` in the folder `units` only, with no falling back to `shared`.
        const auto slash = name.find('/');
        const bool qualified = slash != name.npos;
        const auto found = entries_.find(qualified ? name.substr(slash + 1) : name);
        if (found == entries_.end()) return nullptr;
        const std::string_view folder = qualified ? name.substr(0, slash) : folder_of(asker);

        const Entry* best = nullptr;
        const Entry* rival = nullptr;
        int best_nearness = 0;
        for (const Entry& entry : found->second) {
            int nearness = folder_of(entry.place) == "shared" && !qualified ? 1 : 0;
            // Nearness is 3 for the asker's own file, 2 for the folder, 1 for `shared` and 0 for
            // elsewhere. Files are compared without extension, so `hero.svg` counts as the same
            // file as `hero.toml`.
            if (folder_of(entry.place) == folder) nearness = stem_of(entry.place) == stem_of(asker) ? 3 : 2;
            if (nearness == 0 || nearness < best_nearness) continue;
            // A nearer entry clears the tie: after two entries of nearness 2, one of nearness 3
            // wins without a rival.
            rival = nearness == best_nearness ? best : nullptr;
            best = &entry;
            best_nearness = nearness;
        }
        if (rival) {
            throw SourceError(asker, "the {} `{}` is both at {} and at {}", kind_, name, rival->place.text(),
                              best->place.text());
        }
        return best ? best->thing : nullptr;
    }

    const Thing& get(std::string_view name, const Place& asker) const {
        if (const Thing* thing = find(name, asker)) return *thing;
        throw SourceError(asker, "there is no {} `{}`", kind_, name);
    }

    // With the root `sprites`, `sprites/units/hero.toml` gives `units`. A file directly in the
    // root gives its own file name.
    std::string_view folder_of(const Place& place) const {
        const auto path = std::string_view(place.file).substr(std::min(root_length_, place.file.size()));
        return path.substr(0, path.find('/'));
    }

private:
    struct Entry {
        Place place;
        const Thing* thing;
    };

    static std::string_view stem_of(const Place& place) {
        return std::string_view(place.file).substr(0, place.file.rfind('.'));
    }

    // Only a view, so the text passed as the kind must outlive this object.
    std::string_view kind_;
    std::size_t root_length_;
    std::map<std::string, std::vector<Entry>, std::less<>> entries_;
};

}  // namespace vyx::bake
