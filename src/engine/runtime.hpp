#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/mixer.hpp"
#include "engine/game_definition.hpp"
#include "engine/gfx/canvas.hpp"
#include "engine/gfx/sprite_store.hpp"
#include "engine/gfx/tile_store.hpp"
#include "engine/input/input_state.hpp"
#include "engine/math/random.hpp"
#include "engine/net/http.hpp"
#include "engine/net/network.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/files.hpp"
#include "engine/system/device.hpp"
#include "engine/system/steam.hpp"
#include "engine/system/window.hpp"

namespace vyx {

/// What a platform lends the runtime. All of it must outlive the runtime.
struct Machine {
    Device& device;
    Rasteriser& rasteriser;
    SoundOutput& sound;
    Network& network;
    Http& http;
    Steam& steam;
};

struct Launch {
    std::filesystem::path working_folder = ".";
    std::uint64_t seed = 1;
    NetSettings net;
    /// Also list the texts, sprites and sounds of each frame, for tests to read.
    bool keep_transcript = false;
};

/// One running game. The free functions that game code calls act on the runtime that was last activated.
/// A platform feeds `input`, calls `run_frame`, and shows `canvas.finished()`.
class Runtime {
public:
    Runtime(GameDefinition definition, const Catalog& catalog, const Machine& lent, const Launch& launch);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    void activate();
    /// Enters the first room.
    void start();
    void run_frame();
    /// Ends the game as closing its window does, and waits for its files.
    void shut_down();
    bool running() const { return running_; }

    void request_room(RoomId id);
    void request_quit() { quit_requested_ = true; }
    void* shared_object(int index, std::shared_ptr<void> (*construct)());

    GameDefinition game;
    const Catalog& assets;
    const Machine machine;
    const NetSettings net;
    Random random;
    Files files;
    InputState input;
    Mixer mixer;
    WindowSettings window;
    SpriteStore sprites;
    TileStore tiles;
    Canvas canvas;
    Room room;
    Scene scene;
    int drawn_view = 0;

private:
    void deliver_replies();
    void follow_with_views();
    void draw();
    void draw_view(const View& shown);
    void end_frame();
    void change_room(RoomId id);
    void run_room_start();
    void save_files();

    bool running_ = false;
    bool quit_requested_ = false;
    std::optional<RoomId> requested_room_;
    std::vector<std::shared_ptr<void>> shared_;
    EntityList drawn_entities_;
    std::vector<Tile> drawn_tiles_;
};

namespace detail {
extern Runtime* active_runtime;
}

inline Runtime& runtime() {
    return *detail::active_runtime;
}

}  // namespace vyx
