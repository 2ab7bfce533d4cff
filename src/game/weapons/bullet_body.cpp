// What real bullets and their look-alikes share.

#include <algorithm>

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/particles.hpp"
#include "game/rounds/blood.hpp"
#include "game/rounds/zombie_body.hpp"
#include "game/weapons/bullet.hpp"
#include "game/weapons/sparks.hpp"
#include "game/world/blocks.hpp"
#include "game/world/door.hpp"

namespace vyx {

namespace {

constexpr double left_limit = 190;
constexpr double side_probe = 16;
constexpr double blade_tilt = 7;

/// A floor or a ceiling turns a bullet by a right angle, which mirrors only the diagonals.
double off_floor(double heading) {
    // Integer division picks the quadrant, whose parity decides the side to turn to. Heading 45
    // lies in quadrant 0 and becomes -45, the same as 315; heading 135 lies in quadrant 1 and
    // becomes 225.
    const int quadrant = floor_int(heading / 90);
    return heading + (quadrant % 2 == 0 ? -90 : 90);
}

}  // namespace

void BulletBody::on_create() {
    sprite_index = mask_index = spr_bullet;
    depth = depths::projectile;
    swept = true;
    // It starts out hidden, and no method of this class shows it; that is left to the derived
    // classes.
    visible = false;
    on_collision<obj_solid_parent>(&BulletBody::hit_wall);
    on_collision<obj_door>(&BulletBody::hit_door);
    on_collision<obj_player_block>(&BulletBody::hit_barrier);
}

void BulletBody::on_step() {
    if (x < left_limit) destroy();
    if (kinds.has(BulletKind::dragonbreath)) burst_flamer(position(), Colour::orange, 2);
}

// --- Walls and doors ---

void BulletBody::hit_wall() {
    if (!survive_impact()) return;
    // Something solid within 16 units on either side makes this a wall, so 30 becomes 150. With
    // both sides free it must be a floor or a ceiling. In a corner the side wins.
    const bool side_on = !place_free(x + side_probe, y) || !place_free(x - side_probe, y);
    set_direction(side_on ? 180 - direction() : off_floor(direction()));
}

void BulletBody::hit_door() {
    if (survive_impact()) set_direction(direction() <= 180 ? 360 - direction() : direction() + 180);
}

/// The solid has put it back by a whole frame's flight, so it first closes up again.
bool BulletBody::survive_impact() {
    move_to_contact(direction(), speed());
    throw_sparks(position(), direction());
    if (is_giga()) create<obj_ridoriziraruvu_poof>(position());
    // With 3, it bounces twice and ends at the third touch. The sparks come before this, so the
    // last touch throws them too, and the callers turn it only if it lives on.
    if (--bounce_hp <= 0) destroy();
    return !ended();
}

// --- Zombies ---

bool BulletBody::first_contact_with(const Entity& zombie) {
    // No id is ever taken out again, so one bullet hurts a zombie once at most, even if it bounces
    // back into it. The call also records the contact, so a second call for the same hit returns
    // false.
    if (std::ranges::find(victims, zombie.id()) != victims.end()) return false;
    victims.push_back(zombie.id());
    return true;
}

Vec2 BulletBody::impact_on(const Entity& zombie) const {
    const Vec2 stretch = position() - previous_position();
    const Box body = zombie.box();
    // The share of the frame's flight at which it reached the zombie's x. Flying from 100 to 130
    // past a zombie at 121 gives 0.7. A nearly vertical flight would divide by zero, so it takes
    // the end point.
    const double share = about(stretch.x, 0) ? 1 : std::clamp((zombie.x - xprevious) / stretch.x, 0.0, 1.0);
    const Vec2 nearest = previous_position() + stretch * share;
    return {nearest.x, std::clamp(nearest.y, body.top, body.bottom)};
}

void BulletBody::spray_blood(Vec2 at) const {
    if (!global().bloodandgore) return;
    burst_blood_along(at, direction());
    if (global().performance) throw_droplet(at, direction());
}

void BulletBody::spend_pierce(const ZombieBody& zombie) {
    // This reads the hp that the hit has left, so call it after all damage. With `own_hp` 2 the
    // first kill leaves 1 and it flies on, but a survivor stops it at once.
    if (--own_hp <= 0 || above(zombie.hp, 0)) destroy();
}

bool BulletBody::strike_look_alike(ZombieBody& zombie) {
    if (!first_contact_with(zombie)) return false;
    spray_blood(impact_on(zombie));
    if (kinds.has(BulletKind::dragonbreath)) zombie.in_flames = dragon_breath_fire;
    spend_pierce(zombie);
    return true;
}

// --- Looks ---

bool BulletBody::is_giga() const {
    // The sprite itself is the mark, and `draw_giga` sets it. Until its first drawing a bullet
    // doesn't count as giga, and giving it another sprite would undo that.
    return sprite_index == spr_giga_bullet;
}

void BulletBody::draw_tracer(Colour colour) const {
    const PenScope opaque(Pen{});
    draw_line(position(), previous_position(), colour, Colour::white);
}

void BulletBody::draw_streak(SpriteId sprite, SpriteStyle look, double trail_alpha, double head_alpha) const {
    look.alpha = trail_alpha;
    draw_sprite(sprite, 0, xprevious, yprevious, look);
    look.alpha = head_alpha;
    draw_sprite(sprite, 0, x, y, look);
}

void BulletBody::draw_blade() const {
    const double scale = mp_upgrade ? 1 : 0.5;
    const SpriteStyle look{
        .xscale = x > xprevious ? -scale : scale, .yscale = scale, .angle = direction() + blade_tilt};
    draw_streak(spr_blade, look, 0.4, 0.8);
}

void BulletBody::draw_bolt() const {
    draw_tracer(Colour::white);
    draw_sprite(spr_crossbow_arrow, 0, x, y, {.angle = direction()});
}

void BulletBody::draw_rocket() const {
    draw_sprite(spr_rocket, mp_upgrade ? 1 : 0, x, y, {.angle = direction()});
}

void BulletBody::draw_giga(double trail_scale) {
    sprite_index = spr_giga_bullet;
    draw_sprite(sprite_index, 0, xprevious, yprevious,
                {.xscale = trail_scale, .yscale = trail_scale, .angle = direction(), .alpha = 0.5});
    draw_sprite(sprite_index, 0, x, y,
                {.angle = direction(), .tint = mp_upgrade ? Colour::aqua : Colour::white, .alpha = 0.8});
}

}  // namespace vyx
