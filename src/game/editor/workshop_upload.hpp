#pragma once

#include <string_view>

namespace vyx {

/// From the next frame on, publishes an exported map as a new Workshop item, behind a progress notice.
void start_workshop_upload(std::string_view name, std::string_view description);

/// Tells the player to wait for Steam, unless the upload has got further than that.
void announce_workshop_upload();

/// Whether the progress notice has the screen.
bool workshop_upload_on_show();

}  // namespace vyx
