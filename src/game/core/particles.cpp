/*
 * Sends out short bursts of blood and fire through one shared particle system. The types are
 * constants written for 30 frames a second; each burst takes a copy, sets its direction or colour,
 * and fits it to the stored frame factor. `scr_particle_effects_init` must run first, since bursts
 * without a system do nothing.
 */
#include "game/core/particles.hpp"

#include "assets/sprites.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"

namespace vyx {

namespace {

// Speeds and lives are those at 30 frames a second.

constexpr ParticleType blood{
    .sprite = spr_blood_splash,
    .random_frame = true,
    .size = {0.6, 1.3},
    .turns_with_motion = true,
    .alpha = {1, 0.5, 0},
    .speed = {5, 6, -0.3},
    .life = {5, 10},
};

constexpr ParticleType blood1{
    .sprite = spr_blood_drop,
    .random_frame = true,
    .size = {0.1, 0.2},
    .alpha = {1, 0.5, 0},
    .speed = {5, 6, -0.3},
    .life = {10, 15},
};

// Both fires share this look and differ only in their smallest size and their speed.
constexpr ParticleType fire_type(double smallest, ParticleRange speed) {
    return {
        .sprite = spr_fire,
        .random_frame = true,
        .size = {smallest, 1, -0.05},
        .orientation = {0, 360, 2},
        .first_colour = Colour::orange,
        .last_colour = Colour::red,
        .alpha = {1, 1, 0},
        .additive = true,
        .direction = {85, 95},
        .speed = speed,
        .life = {15, 30},
    };
}

constexpr ParticleType part_fire = fire_type(0.4, {2, 6, -0.1});
constexpr ParticleType part_flamer = fire_type(0.2, {0, 1, -0.1});

struct Particles {
    Handle<ParticleSystem> p_general;
    double frame_time = 1;  ///< The factor that the types are fitted to.
};

// Takes the type by value, so the fitting below changes a copy and does not add up from burst to
// burst.
void burst(ParticleType type, Vec2 at, int count) {
    const Particles& particles = shared<Particles>();
    if (!particles.p_general) return;
    const double factor = particles.frame_time;
    // Speed is multiplied and life divided, so the reach stays alike. At a factor of 0.5, a speed
    // of 5 becomes 2.5 and a life of 5 frames becomes 10: 25 either way. The factor must not be
    // zero.
    type.speed = {type.speed.low * factor, type.speed.high * factor, type.speed.change * factor};
    type.life = {type.life.low / factor, type.life.high / factor};
    particles.p_general->burst(type, at, count);
}

ParticleType aimed(ParticleType type, double min_direction, double max_direction) {
    type.direction = {min_direction, max_direction};
    return type;
}

}  // namespace

void scr_particle_effects_init() {
    auto& system = create<ParticleSystem>();
    system.persistent = true;
    system.depth = depths::particles;
    // The handle is kept in shared state, where `burst` looks for it.
    shared<Particles>().p_general = system;
    rescale_particles();
}

void rescale_particles() {
    shared<Particles>().frame_time = scr_delta_time();
}

void burst_blood(Vec2 at, double min_direction, double max_direction, int count) {
    burst(aimed(blood, min_direction, max_direction), at, count);
}

void burst_blood_along(Vec2 at, double heading) {
    constexpr double half_width = 5;
    constexpr int splashes = 5;
    // A heading of 90 spreads the splashes from 85 to 95.
    burst_blood(at, heading - half_width, heading + half_width, splashes);
}

void burst_blood_drops(Vec2 at, double min_direction, double max_direction, int count) {
    burst(aimed(blood1, min_direction, max_direction), at, count);
}

void burst_fire(Vec2 at, int count) {
    burst(part_fire, at, count);
}

void burst_flamer(Vec2 at, Colour colour, int count) {
    ParticleType type = part_flamer;
    type.first_colour = colour;
    burst(type, at, count);
}

}  // namespace vyx
