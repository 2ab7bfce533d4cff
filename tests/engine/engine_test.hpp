#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/storage/disk.hpp"
#include "platform/headless/headless_game.hpp"
#include "support/temp_folder.hpp"

namespace vyx {

/// 32x32 from its top left corner. Frame 0 is red, 1 to 3 are white.
inline constexpr SpriteId spr_square{1};
inline constexpr SpriteId spr_lance{2};  ///< 40x4 to the right of its origin; its mask turns.
inline constexpr SoundId snd_second{1};  ///< One second long.
inline constexpr SoundId snd_other{2};
inline constexpr RoomId first_room{0};
inline constexpr RoomId second_room{1};
inline constexpr RoomId third_room{2};

/// What the entities of a test did, in order.
struct Log : std::vector<std::string> {};
inline void note(std::string event) {
    shared<Log>().push_back(std::move(event));
}
inline std::vector<std::string> take_log() {
    return std::exchange(shared<Log>(), {});
}

/// A solid square in the spatial index.
class Block : public Entity {
    void on_create() override {
        sprite_index = spr_square;
        set_solid(true);
        pin();
    }
};

/// A square that can move.
class Crate : public Entity {
protected:
    void on_create() override { sprite_index = spr_square; }
};

/// The runtime with three empty rooms and a few made-up assets. Every glyph is 10 wide, and a line 12 high.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        for (const char* name : {"first", "second", "third"}) {
            definition.rooms.push_back({name, name});
            write(name, "size 640 360\n");
        }
        Image page = Image::blank(8, 4);
        for (std::size_t i = 0; i < page.rgba.size(); ++i)
            page.rgba[i] = i / 4 % 8 < 4 && (i % 4 == 1 || i % 4 == 2) ? 0 : 255;
        write("page.png", encode_png(page));

        const Box square{0, 0, 32, 32};
        const Patch red{0, 1, 1, 2, 2, square};
        const Patch white{0, 5, 1, 2, 2, square};
        catalog.folder = folder.path();
        catalog.pages = {{"page.png", 8, 4}};
        catalog.sprites = {{},
                           {"spr_square", 32, 32, {}, square, MaskShape::box, {red, white, white, white}},
                           {"spr_lance", 40, 4, {0, 2}, {0, -2, 40, 2}, MaskShape::rotated, {white}}};
        catalog.fonts = {{}, {"font", 12, {{'?', {{0, 5, 1, 2, 2, {0, 0, 8, 12}}, 10}}}}};
        catalog.sounds = {{}, {"snd_second", "", 1}, {"snd_other", "", 1}};
    }

    void write(std::string_view name, std::string_view bytes) {
        ASSERT_TRUE(replace_file(folder / name, bytes));
    }
    void launch() {
        game.emplace(definition, HeadlessOptions{.folder = folder / "saves", .catalog = &catalog})
            .runtime.start();
    }
    void SetUp() override { launch(); }
    void step(int frames = 1) {
        while (frames-- > 0) game->run_frame();
    }

    TempFolder folder;
    Catalog catalog;
    GameDefinition definition;
    std::optional<HeadlessGame> game;
};

}  // namespace vyx
