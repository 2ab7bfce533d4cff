/*
 * Moves, ends and draws what all placed devices have in common. While carried, a device follows
 * its owner's gun and keeps testing its spot; once put down, it falls until it lands.
 */
#include "game/world/device.hpp"

#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/falling.hpp"
#include "game/core/text.hpp"
#include "game/rounds/gore.hpp"
#include "game/weapons/handgun.hpp"

namespace vyx {
namespace {

constexpr double label_height = 44;
constexpr double carried_alpha = 0.7;

}  // namespace

void PlacedDevice::on_create() {
    depth = depths::placed_device;
    image_speed = 0;
}

std::optional<PlacedDevice::Grip> PlacedDevice::grip() const {
    const auto* gun = find<obj_handgun>();
    if (!gun) return std::nullopt;
    return Grip{gun->position(), gun->image_yscale == 1 ? Side::right : Side::left};
}

void PlacedDevice::carry(Vec2 hold) {
    set_speed(0);
    // With the usual hold, a gun at (100, 50) puts the device at (120, 48) facing right and (80,
    // 48) facing left. With no grip it stays put.
    if (const auto held = grip()) move_to(held->at + Vec2{hold.x * sign(held->facing), hold.y});
    spot_valid = fits_here();
}

void PlacedDevice::settle(double pull) {
    if (place_free(x, y + 1)) set_vspeed(std::min(vspeed() + pull, fall_speed_cap));
    // Looks a whole step ahead, and at least one unit, so that a fast fall is stopped before it
    // enters the floor.
    if (vspeed() <= 0 || place_free(x, y + std::max(vspeed(), 1.0))) return;
    move_to_contact(270, fall_speed_cap);
    set_vspeed(0);
}

void PlacedDevice::wear_out() {
    on_spent();
    create<obj_poof>(position());
    destroy();
}

void PlacedDevice::draw_label() const {
    if (const std::string text = label(); !text.empty())
        draw_name_tag(x, y - label_height, text, Colour::white, 1);
}

void PlacedDevice::draw_carried(double frame) const {
    const auto held = grip();
    if (!held) return;
    draw_sprite(sprite_index, frame, x, y,
                {.xscale = 1.0 * sign(held->facing),
                 .tint = spot_valid ? Colour::green : Colour::red,
                 .alpha = carried_alpha});
}

}  // namespace vyx
