#pragma once

#include <string_view>

#include "engine/scene/entity.hpp"

namespace vyx {

/// The tabs above the carousel that switch between built-in and custom maps.
class obj_select_map_settings final : public Entity {};

/// Builds a custom map in `room_editor_play`, and then removes itself.
class obj_editor_play final : public Entity {};

/// Makes the exported map of that name the one that `room_editor_play` builds. False if the name is unsafe or
/// the copy fails.
bool stage_custom_map(std::string_view name);

/// Imports the subscribed Workshop maps soon, if this room does that. For when Steam becomes ready.
void start_workshop_import();

}  // namespace vyx
