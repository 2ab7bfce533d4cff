#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/common/cache.hpp"

namespace vyx::bake {

struct SheetRequest {
    std::vector<std::string>
        subjects;  ///< Name patterns, folders, stacks or "fonts". None means every sprite.
    std::filesystem::path file = "sheet.png";
    double zoom = 4;
    std::string frames = "0-";
    bool plain = false;
    std::string background = "#39424f";
};

/// Draws labelled contact sheets. Returns the files' names, a line each, and any warnings.
std::string write_sheets(const std::filesystem::path& assets, const SheetRequest& request,
                         const Cache& cache);

}  // namespace vyx::bake
