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
/// together.
class Atlas {
public:
    /// `patch` is filled in by bake(), and both must live until then. An on-demand piece has a page to
    /// itself.
    void add(const std::string& group, bool on_demand, const Piece& piece, Patch& patch);

    /// Writes the pages to `folder`/pages, and removes those of earlier bakes.
    std::vector<PageInfo> bake(const std::filesystem::path& folder, const Cache& cache);

    struct Entry {
        const Piece* piece;
        Patch* patch;
        bool on_demand;
    };

private:
    std::map<std::string, std::vector<Entry>> groups_;
};

}  // namespace vyx::bake
