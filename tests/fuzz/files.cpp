// The readers of files that a player can damage, or get from a stranger.

#include "fuzz/target.hpp"
#include "game/core/guard.hpp"
#include "game/core/profile.hpp"
#include "game/core/profile_string.hpp"
#include "game/editor/map_file.hpp"
#include "game/editor/map_library.hpp"
#include "server/web/png_check.hpp"
#include "support/costly_png.hpp"
#include "support/game_test.hpp"
#include "wire/png_walk.hpp"
#include "wire/web_replies.hpp"

namespace vyx::fuzz {
namespace {

// Feeds arbitrary bytes to the readers of ini text, guarded profile files, profile strings, maps
// and pictures, and checks what they make of them. Each reader is paired with seeds in a constant
// Target, which registers itself when constructed. The game is built at the first call and shared
// from then on, so files and stores written for one input are still there for the next. Its traces
// are emptied on each call and so do not pile up.
TestGame& running_game() {
    static TestGame game;
    game.finish_startup();
    game.game().device.traces.clear();
    return game;
}

void read_ini(std::string_view input) {
    IniFile first;
    first.parse(input);
    IniFile second;
    second.parse(first.serialise());
    // The two written forms are compared, not the input, which need not be laid out the way
    // serialise does it.
    require(second.serialise() == first.serialise());
}

const Target ini_target{"ini", read_ini, [] { return std::vector{*running_game().file("data.dat")}; }};

void read_guard(std::string_view input) {
    running_game();
    // The files hold base64, which arbitrary bytes seldom are. The second round encodes the input,
    // so that it also reaches what lies behind the decoding.
    for (const std::string& text : {std::string(input), encode_base64(input)}) {
        files().write("player_profile.sdat", text);
        files().write("player_info.sdat", text);
        scr_secure_load_profile();
        scr_load_password("0");
    }
}

// The seed is the saved file with its base64 taken off, because read_guard puts it back on.
// Changes to the seed then alter the content and leave the encoding whole.
const Target guard_target{
    "guard", read_guard,
    [] { return std::vector{decode_base64(*running_game().file("player_profile.sdat")).value()}; }};

/// Whatever is accepted must also load, and pack again into something that is accepted.
void read_profile_string(std::string_view input) {
    running_game();
    IniFile& store = ini("data.dat");
    if (!apply_profile_string(unpack_profile_string(input), store)) return;
    files().discard("player_profile.sdat");
    scr_profile();
    IniFile copy;
    require(apply_profile_string(unpack_profile_string(store.text("cloud_test", "profile")), copy));
}

const Target profile_target{"profile", read_profile_string, [] {
                                running_game();
                                return std::vector{pack_profile_string(build_profile_string())};
                            }};

void read_map_text(std::string_view input) {
    looks_like_map(input);
    const MapFile map = parse_map(input);
    for (const int code : map.blocks.codes) require(code == 0 || is_ground(code) || is_wall(code));
    require(parse_map(serialise_map(map)).blocks.codes == map.blocks.codes);
}

const Target map_target{"map", read_map_text, [] {
                            MapFile map{.themes = MapThemes{2, 3},
                                        .description = "A cellar",
                                        .project_name = "Cellar",
                                        .decorations = {{{1, 2}, {320, 64}}},
                                        .objects = {{{1, 3}, {416, 96}, 2, 1}}};
                            // Fills 300 cells, 7 apart, from index 0 to 2093: 105 at 0, 21 and 42,
                            // and 2 at 7, 14 and 28.
                            for (int cell = 0; cell < 300; ++cell)
                                map.blocks.codes[cell * 7] = cell % 3 == 0 ? 105 : 2;
                            return std::vector{serialise_map(map)};
                        }};

/// A shared map's icon. Whatever it holds, the walk through it stays within its bounds, and what the service
/// takes the map browser shows.
void read_picture(std::string_view input) {
    constexpr std::size_t side = wire::max_icon_side;
    const wire::PngWalk walk = wire::walk_png(input, side);
    require(walk.chunks <= wire::max_png_chunks + 1);
    // A row is a filter byte and at most 8 bytes a pixel, for four channels of 16 bits. A side of
    // 4 would allow 4 * (1 + 32) = 132 bytes.
    require(walk.inflated <= side * (1 + side * 8) + wire::max_png_metadata_bytes + 1);
    const bool taken = server::is_one_png(input, side);
    // This holds one way only: the browser may show a picture that the service refuses.
    require(decode_map_picture(input).has_value() || !taken);
}

const Target picture_target{
    "picture", read_picture, [] {
        return std::vector{encode_png(Image::blank(4, 3)), costly_png::plain(), costly_png::with_texts(3)};
    }};

}  // namespace
}  // namespace vyx::fuzz
