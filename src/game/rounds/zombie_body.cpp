// How every zombie moves, and what it leaves behind.

#include "game/rounds/zombie_body.hpp"

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/falling.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/particles.hpp"
#include "game/core/sound.hpp"
#include "game/player/player.hpp"
#include "game/player/voice.hpp"
#include "game/rounds/gore.hpp"
#include "game/world/pickups.hpp"
#include "game/world/scenery.hpp"

namespace vyx {

// Supplies the movement, fire, sounds and remains that zombies share, as small steps for a derived
// class to call in its own order. take_over_impulse belongs before fall, which works on v_speed
// alone. in_air must be current before fall or animate_jumping_head reads it. Steps that touch the
// player look it up each time and do nothing, or count its skill as 0, when there is none.
int pick_favouring_first(int size) {
    // For a size of 4, a draw up to 1.5 gives place 0 and one above 3.5 gives place 3. A size of 0
    // would still give place 0, so callers must pass a list with something in it.
    return std::max(round_even(random_real(size)), 1) - 1;
}

void ZombieBody::take_over_impulse() {
    // With no impulse waiting, v_speed keeps its value and a fall under way goes on.
    if (vspeed() == 0) return;
    v_speed = vspeed();
    set_vspeed(0);
}

void ZombieBody::fall(double max_speed) {
    fall(max_speed, scr_delta_time());
}

void ZombieBody::fall(double max_speed, double foresight) {
    fall_one_step(*this, v_speed, in_air, max_speed, foresight);
}

bool ZombieBody::walk(double distance, double probe) {
    if (dir == Side::none || !place_free(x + sign(dir) * probe, y)) return false;
    x += sign(dir) * distance;
    image_xscale = sign(dir);
    return true;
}

void ZombieBody::animate_jumping_head(double degrees) {
    mask_index = spr_header_mask;
    if (in_air) {
        sprite_index = spr_header_jump;
        image_anglee -= sign(dir) * degrees;
    } else if (sprite_index == spr_header_jump) {
        // Runs once for each landing, since the sprite is changed just below.
        create<obj_floor_blood>(position());
        sprite_index = spr_header_head_idle;
        image_anglee = 0;
    }
}

bool ZombieBody::feet_planted() const {
    const int frame = round_even(image_index);
    return frame == 4 || frame == 8;
}

void ZombieBody::stomp() {
    const bool footfall = (image_index > 3 && image_index < 4) || image_index < 1 || image_index > 7;
    if (footfall && myshake) {
        shake_ground(6);
        create<obj_jumpcloud>(position());
    }
    // Frame 3.2 shakes and clears the flag, 3.6 is still the same footfall, 4.5 sets the flag
    // again, and 7.1 shakes anew.
    myshake = !footfall;
}

void ZombieBody::shake_ground(double amount) {
    if (auto* player = find<obj_player>()) {
        player->shake = amount;
        player->shake_angle = 270;
    }
}

void ZombieBody::slow_doctor() {
    if (speedi > 2) speedi *= 0.98;
}

void ZombieBody::release_player() {
    if (auto* player = find<obj_player>()) player->being_attacked = false;
}

void ZombieBody::emit_fire(int particles) const {
    if (!global().effects || !visible || in_flames == 0) return;
    const auto scatter = [](double plus, double minus) {
        const int forth = round_even(random_real(plus));
        return forth - round_even(random_real(minus));
    };
    burst_fire({x + scatter(16, 16), y + scatter(25, 16)}, round_even(particles * in_flames));
}

void ZombieBody::cool_down() {
    // Ends at exactly 0, which emit_fire compares against.
    in_flames = above(in_flames, 0.01) ? in_flames - 0.01 : 0;
}

bool ZombieBody::drop_shield_if_spent() {
    // In round 30 without allies a swat on normal difficulty starts with 120, and its shield falls
    // at 30.
    if (type != ZombieKind::swat || !shield || hp > global().level) return false;
    shield = false;
    create<obj_swat_shield>(position());
    return true;
}

void ZombieBody::throw_droplets() const {
    for (int droplet = 0; droplet < 3; ++droplet) throw_droplet(position(), one_of({0, 45, 90, 135, 180}));
}

void ZombieBody::drop_cash() const {
    drop_money(position(), zombie_bounty());
}

void ZombieBody::cry_out() const {
    if (!one_in(5)) return;
    const SoundId cry = one_of({snd_zombie_death1, snd_zombie_death2, snd_zombie_death3, snd_zombie_death4,
                                snd_zombie_death5, snd_zombie_death6});
    if (!sound_playing(cry)) scr_sound_play_3D(*this, cry);
}

void ZombieBody::greet_doctor() const {
    scr_sound_play(snd_doctor_arrive);
    scr_player_talk(one_of({snd_voice_doctor1, snd_voice_doctor2, snd_voice_doctor3}), 30);
}

void ZombieBody::remark_on_death(int delay) const {
    scr_player_talk(one_of({snd_voice_kill1, snd_voice_kill2, snd_voice_kill3}), delay);
}

double zombie_bounty() {
    const auto* player = find<obj_player>();
    // With a money_finder of 3 and 2 allies, each drop is worth 10 + 6 - 2 = 14.
    return 10 + 2 * (player ? player->skills.money_finder : 0) - global().bots;
}

void scr_create_craft_material(Vec2 at) {
    constexpr int plenty = 5;
    if (in_room(room_editor_play)) return;
    std::vector<Material> wanted;
    for (int number = 0; number < material_count; ++number) {
        const auto material = static_cast<Material>(number);
        if (stock(material) < plenty) wanted.push_back(material);
    }
    // Materials are listed in the order of their numbers, so the lowest one in short supply is
    // favoured.
    if (!wanted.empty()) drop_material(at, wanted[pick_favouring_first(static_cast<int>(wanted.size()))]);
}

}  // namespace vyx
