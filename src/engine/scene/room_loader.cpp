/*
 * Builds a room from its file in a fixed order: read and parse, reset `room()`, apply the room's
 * own settings, run the game's `prepare_room`, then carry out the remaining lines from top to
 * bottom. Create and placing handlers thus find the settings complete, wherever those stand in the
 * file. A line that nothing claims ends the load with an error.
 */
#include "engine/scene/room_loader.hpp"

#include <fmt/core.h>

#include "engine/gfx/sprites.hpp"
#include "engine/math/numbers.hpp"
#include "engine/scene/queries.hpp"
#include "engine/storage/disk.hpp"

namespace vyx {
namespace {

void set_background(const Directive& line) {
    // A negative number turns into a huge index here, so the one check below refuses both ends.
    const auto layer = static_cast<std::size_t>(round_even(line.number(0)));
    if (layer >= room().backgrounds.size()) line.fail("no such background layer");
    const SpriteId sprite = sprite_named(line.word(1));
    if (sprite == SpriteId::none) line.fail(fmt::format("no sprite is named '{}'", line.word(1)));
    // Replaces the whole layer, so its offset and visibility return to their defaults.
    room().backgrounds[layer] = {.sprite = sprite,
                                 .frame = line.whole("frame", 0),
                                 .tiling = line.whole("across", 0) != 0 ? Tiling::across : Tiling::both_ways};
}

/// False for a line that is no setting of the room itself.
bool apply_setting(const Directive& line) {
    const auto whole = [&](std::size_t index) { return round_even(line.number(index)); };
    if (line.name == "size") {
        room().width = line.number(0);
        room().height = line.number(1);
    } else if (line.name == "speed") {
        room().speed = whole(0);
    } else if (line.name == "view") {
        view().width = line.number(0);
        view().height = line.number(1);
    } else if (line.name == "colour") {
        room().colour = rgb(whole(0), whole(1), whole(2));
    } else if (line.name == "background") {
        set_background(line);
    } else if (line.name == "in_play") {
        room().in_play = true;
    } else {
        return false;
    }
    return true;
}

void place(const GameDefinition& game, const Directive& line) {
    const auto type = game.types.find(line.word(0));
    if (type == game.types.end()) line.fail(fmt::format("no entity is named '{}'", line.word(0)));
    Entity& entity = create(*type->second, {line.number(1), line.number(2)});
    // The create handler may already have ended the entity, which then gets no placing call.
    if (!entity.ended()) entity.on_placed(line);
}

}  // namespace

void load_room(const GameDefinition& game, RoomId id, const std::filesystem::path& assets) {
    const RoomDefinition& definition = game.rooms.at(static_cast<std::size_t>(id));
    const auto text = read_file(assets / definition.file);
    if (!text) throw AssetError(fmt::format("{} cannot be read", (assets / definition.file).string()));
    // Parsed in full before `room()` is touched, so a file that cannot be parsed leaves the room
    // as it was.
    auto lines = parse_room_file(*text, definition.file);

    room() = {.id = id, .name = definition.name};
    std::erase_if(lines, apply_setting);
    if (game.prepare_room) game.prepare_room();
    for (const Directive& line : lines) {
        // `place` is tested first, so a game directive of that name would not be reached.
        if (line.name == "place") {
            place(game, line);
        } else if (const auto own = game.directives.find(line.name); own != game.directives.end()) {
            own->second(line);
        } else {
            line.fail(fmt::format("'{}' means nothing in a room file", line.name));
        }
    }
}

}  // namespace vyx
