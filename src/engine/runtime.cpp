/*
 * Runs one game. start loads the first room, run_frame takes each frame through a fixed order of
 * replies, entity events, motion, collisions, drawing and clean-up, and shut_down ends play.
 * Requests to change room or quit are only noted when made; end_frame carries them out once the
 * frame's events are over. The free functions at the end act on the active game, so start,
 * run_frame and shut_down first activate their own.
 */
#include "engine/runtime.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "engine/scene/room_loader.hpp"
#include "engine/system/shared.hpp"

namespace vyx {
namespace {

/// Where a view's edge must be along one axis to keep a point `border` inside the view, and the view in the
/// room.
double follow_axis(double edge, double size, double point, double border, double room_size) {
    // With a border of more than half the view, the two limits below would contradict each other.
    border = std::min(border, size / 2);
    edge = std::max(std::min(edge, point - border), point + border - size);
    // A view 640 wide at 0, with the point at 700, a border of 100 and a room of 1000, moves to
    // 160, within the limit of 360. In a room smaller than the view that limit is negative, and
    // the outer max gives 0.
    return std::max(0.0, std::min(std::nearbyint(edge), room_size - size));
}

void draw_tile(const Tile& tile) {
    const PenScope scope({.blend = tile.blend});
    draw_sprite(tile.sprite, tile.frame, tile.position.x, tile.position.y, tile.style);
}

}  // namespace

Runtime* detail::active_runtime = nullptr;

Runtime::Runtime(GameDefinition definition, const Catalog& catalog, const Machine& lent, const Launch& launch)
    : game(std::move(definition)),
      assets(catalog),
      machine(lent),
      net(launch.net),
      random(launch.seed),
      files(launch.working_folder),
      mixer(catalog, lent.sound, launch.keep_transcript),
      sprites(catalog),
      canvas(launch.keep_transcript),
      scene(sprites) {
    activate();
}

Runtime::~Runtime() {
    // Destructors of entities and shared objects may still call on their own runtime.
    Runtime* const previous = std::exchange(detail::active_runtime, this);
    // Entities go before the shared objects, so that their destructors can still use them.
    scene.clear(Scene::Spare::nothing);
    for (auto& object : shared_) object.reset();
    mixer.stop_all();
    // Another game that was active becomes so again; otherwise no pointer to this one may stay
    // behind.
    detail::active_runtime = previous == this ? nullptr : previous;
}

void Runtime::activate() {
    detail::active_runtime = this;
}

void Runtime::start() {
    activate();
    running_ = true;
    load_room(game, RoomId{}, assets.folder);
    scene.tell_all(&Entity::on_game_start);
    run_room_start();
    save_files();
}

void Runtime::run_frame() {
    activate();
    if (!running_) return;
    scene.begin_frame();
    deliver_replies();
    scene.tell(Event::begin_step, &Entity::on_begin_step);
    scene.run_alarms();
    scene.tell(Event::input, &Entity::on_input);
    scene.run_steps();
    scene.run_motion();
    scene.run_boundaries(room);
    scene.run_collisions();
    scene.tell(Event::end_step, &Entity::on_end_step);
    // Comes after motion and collisions, so that the views go by where their targets end up in
    // this frame.
    follow_with_views();
    draw();
    scene.run_animations();
    end_frame();
}

void Runtime::shut_down() {
    activate();
    // Clearing running_ first makes a second call do nothing. The events come before the clearing
    // of the scene because they need the entities alive.
    if (!std::exchange(running_, false)) return;
    scene.tell_all(&Entity::on_room_end);
    scene.tell_all(&Entity::on_game_end);
    scene.clear(Scene::Spare::nothing);
    room.in_play = false;
    save_files();
}

void Runtime::request_room(RoomId id) {
    // From the last of 5 rooms go_to_next_room asks for index 5, which is ignored. A later request
    // in the same frame replaces an earlier one.
    if (static_cast<std::size_t>(id) < game.rooms.size()) requested_room_ = id;
}

void* Runtime::shared_object(int index, std::shared_ptr<void> (*construct)()) {
    if (std::ssize(shared_) <= index) shared_.resize(index + 1);
    if (!shared_[index]) {
        auto made = construct();  // It may ask for other shared objects, which moves the list.
        shared_[index] = std::move(made);
    }
    return shared_[index].get();
}

void Runtime::deliver_replies() {
    for (const NetEvent& event : machine.network.poll())
        scene.tell(Event::network, &Entity::on_network, event);
    for (const HttpReply& reply : machine.http.poll()) scene.tell(Event::http, &Entity::on_http, reply);
    for (const SteamEvent& event : machine.steam.poll()) scene.tell(Event::steam, &Entity::on_steam, event);
}

void Runtime::follow_with_views() {
    for (View& camera : room.views) {
        const Entity* target = camera.follow.get();
        if (!target) continue;
        camera.x = follow_axis(camera.x, camera.width, target->x, camera.border.x, room.width);
        camera.y = follow_axis(camera.y, camera.height, target->y, camera.border.y, room.height);
    }
}

void Runtime::draw() {
    canvas.begin_frame(room.colour);
    // The counter is a member so that current_view can answer during on_draw; after the loop it
    // goes back to 0.
    for (drawn_view = 0; drawn_view < std::ssize(room.views); ++drawn_view) {
        if (room.views[drawn_view].visible) draw_view(room.views[drawn_view]);
    }
    drawn_view = 0;
    canvas.end_frame();
}

void Runtime::draw_view(const View& shown) {
    canvas.begin_view(shown.box(), shown.port);
    for (const Background& layer : room.backgrounds) {
        if (layer.visible)
            draw_sprite_tiled(layer.sprite, layer.frame, layer.offset.x, layer.offset.y, layer.tiling);
    }

    scene.gather_drawn(shown.box(), drawn_entities_);
    tiles.gather(shown.box(), drawn_tiles_);
    // Merges two lists that must both run from the greatest depth down. Tiles at 20, 10 and 0 with
    // entities at 10 and 5 come out as tile 20, tile 10, entity 10, entity 5, tile 0.
    auto tile = drawn_tiles_.begin();
    for (Entity* entity : drawn_entities_) {
        // Tested just before drawing, since the on_draw of one entity may hide or end a later one.
        if (!entity->visible || entity->ended()) continue;
        for (; tile != drawn_tiles_.end() && tile->depth >= entity->depth; ++tile) draw_tile(*tile);
        entity->on_draw();
    }
    std::for_each(tile, drawn_tiles_.end(), draw_tile);
}

void Runtime::end_frame() {
    input.end_frame();
    mixer.advance(1.0 / room.frame_rate());
    scene.sweep();
    // A quit wins over a requested room, and shut_down saves the files itself.
    if (quit_requested_) return shut_down();
    if (requested_room_) change_room(*requested_room_);
    save_files();
}

void Runtime::change_room(RoomId id) {
    scene.tell_all(&Entity::on_room_end);
    // Reset after on_room_end, so a request made there has no effect, while one made as the new
    // room starts holds until the next end_frame.
    requested_room_.reset();
    scene.clear(Scene::Spare::persistent);
    tiles.clear();
    load_room(game, id, assets.folder);
    run_room_start();
}

void Runtime::run_room_start() {
    if (const auto& code = game.rooms[static_cast<std::size_t>(room.id)].on_enter) code();
    scene.tell_all(&Entity::on_room_start);
}

void Runtime::save_files() {
    // shut_down clears in_play before it calls this, so its save takes the flush branch.
    if (room.in_play) {
        files.commit();
    } else {
        files.flush();
    }
    for (const std::string& path : files.take_failures()) {
        machine.device.trace("Could not save " + path);
        if (game.on_save_failed) game.on_save_failed(path);
    }
}

// The ways in for game code.

Room& room() {
    return runtime().room;
}
int current_view() {
    return runtime().drawn_view;
}
void go_to_room(RoomId id) {
    runtime().request_room(id);
}
void go_to_next_room() {
    go_to_room(static_cast<RoomId>(static_cast<int>(room().id) + 1));
}
void restart_room() {
    go_to_room(room().id);
}
void quit_game() {
    runtime().request_quit();
}
std::uint64_t frame_number() {
    return runtime().scene.frame();
}

Files& files() {
    return runtime().files;
}
WindowSettings& window() {
    return runtime().window;
}
Device& device() {
    return runtime().machine.device;
}
Network& network() {
    return runtime().machine.network;
}
const NetSettings& net_settings() {
    return runtime().net;
}
Http& http() {
    return runtime().machine.http;
}
Steam& steam() {
    return runtime().machine.steam;
}

int detail::next_shared_index() {
    // One count for the whole process and not one for each game; every Runtime keeps its own list
    // under these indexes and fills a place when it is first asked for.
    static std::atomic<int> count;
    return count++;
}

void* detail::shared_object(int index, std::shared_ptr<void> (*construct)()) {
    return runtime().shared_object(index, construct);
}

}  // namespace vyx
