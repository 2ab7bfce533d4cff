/*
 * Copies a level to temp_map.zmap, and does so only once its name passes the file-name check.
 */
#include "engine/engine.hpp"
#include "game/editor/custom_maps.hpp"
#include "wire/names.hpp"

namespace vyx {

bool stage_custom_map(std::string_view name) {
    return wire::is_safe_file_name(name) &&
           files().copy(fmt::format("levels/{}.rtpzmap", name), "temp_map.zmap");
}

}  // namespace vyx
