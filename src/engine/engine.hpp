#pragma once

// Everything that game code uses of the runtime.

#include <fmt/core.h>

#include "engine/audio/audio.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/particles.hpp"
#include "engine/gfx/sprites.hpp"
#include "engine/gfx/surface.hpp"
#include "engine/gfx/tiles.hpp"
#include "engine/input/input.hpp"
#include "engine/math/numbers.hpp"
#include "engine/math/random.hpp"
#include "engine/net/http.hpp"
#include "engine/net/network.hpp"
#include "engine/scene/path_grid.hpp"
#include "engine/scene/queries.hpp"
#include "engine/scene/room.hpp"
#include "engine/scene/room_file.hpp"
#include "engine/storage/files.hpp"
#include "engine/system/device.hpp"
#include "engine/system/shared.hpp"
#include "engine/system/steam.hpp"
#include "engine/system/window.hpp"
#include "engine/text/text.hpp"
