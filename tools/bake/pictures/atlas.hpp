#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/common/cache.hpp"
#include "bake/pictures/piece.hpp"
#include "engine/assets/catalog.hpp"

namespace vyx::bake {

/// Packs pieces into pages. Those of one group share pages, so that what is drawn together is batched
/// together. The pieces of one owner, such as a sprite's frames, lie together on as few pages as they can,
/// so that a room that shows a few of a group's sprites needs few of its pages.
class Atlas {
public:
    /// `patch` is filled in by bake(), and both must live until then. An on-demand piece has a page to
    /// itself. Owners are packed in the order of their first piece.
    void add(const std::string& group, const std::string& owner, bool on_demand, const Piece& piece,
             Patch& patch);

    /// Writes the pages to `folder`/pages, and removes those of earlier bakes.
    std::vector<PageInfo> bake(const std::filesystem::path& folder, const Cache& cache);

    struct Entry {
        const Piece* piece;
        Patch* patch;
        bool on_demand;
    };

private:
    /// For each group, its owners' pieces.
    std::map<std::string, std::vector<std::vector<Entry>>> groups_;
    /// Where each group's owner has its place in that group's list.
    std::map<std::pair<std::string, std::string>, std::size_t> owners_;
};

}  // namespace vyx::bake
