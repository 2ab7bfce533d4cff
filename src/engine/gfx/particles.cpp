/*
 * Keeps a list of particles that `burst` fills, `on_end_step` moves and thins out, and `on_draw`
 * shows as sprites. Random values are drawn only at birth; after that a particle changes by the
 * fixed steps of its type, of which it holds its own copy, so the caller's may change or go.
 */
#include "engine/gfx/particles.hpp"

#include "engine/gfx/sprites.hpp"
#include "engine/math/numbers.hpp"
#include "engine/math/random.hpp"

namespace vyx {
namespace {

double draw_from(const ParticleRange& range) {
    return random_between(range.low, range.high);
}

// Two straight stretches that meet at half the life. With stops 0, 1 and 0.5, progress 0.75 falls
// in the second: 1 + (0.5 - 1) * (1.5 - 1) = 0.75.
double alpha_at(const std::array<double, 3>& stops, double progress) {
    const std::size_t half = progress < 0.5 ? 0 : 1;
    return stops[half] + (stops[half + 1] - stops[half]) * (progress * 2 - static_cast<double>(half));
}

}  // namespace

void ParticleSystem::burst(const ParticleType& type, Vec2 at, int count) {
    for (int i = 0; i < count; ++i) {
        const double heading = draw_from(type.direction);
        particles_.push_back(
            {.type = type,
             .position = at,
             .heading = along(heading, 1),
             .direction = heading,
             .speed = draw_from(type.speed),
             .size = draw_from(type.size),
             .orientation = draw_from(type.orientation),
             .frame = type.random_frame ? floor_int(random_real(frame_count(type.sprite))) : 0,
             .life = std::max(1, round_even(draw_from(type.life))),
             .age = 0});
    }
}

void ParticleSystem::on_end_step() {
    for (Particle& particle : particles_) {
        const ParticleType& type = particle.type;
        ++particle.age;
        particle.speed = std::max(0.0, particle.speed + type.speed.change);
        particle.size += type.size.change;
        particle.orientation += type.orientation.change;
        // The heading is only worked out anew when the direction turns; both must change together,
        // as motion uses the one and drawing the other.
        if (type.direction.change != 0) {
            particle.direction += type.direction.change;
            particle.heading = along(particle.direction, 1);
        }
        // Uses the speed just changed, so the change already counts in a particle's first step.
        particle.position = particle.position + particle.heading * particle.speed;
    }
    std::erase_if(particles_, [](const Particle& particle) {
        // A particle whose age equals its life is kept, so it can be drawn with its last colour
        // and alpha. One without size goes only if it cannot grow: a type may start at size 0 and
        // swell.
        return particle.age > particle.life || (particle.size <= 0 && particle.type.size.change <= 0);
    });
}

void ParticleSystem::on_draw() {
    const PenScope scope;
    // The glowing ones go on top, which also keeps the two kinds from breaking each other's batches.
    for (const bool additive : {false, true}) {
        pen().blend = additive ? Blend::add : Blend::normal;
        for (const Particle& particle : particles_) {
            const ParticleType& type = particle.type;
            if (type.additive != additive) continue;
            // Stays within 0 to 1, since life is at least 1 and older particles have been erased.
            const double progress = 1.0 * particle.age / particle.life;
            draw_sprite(type.sprite, particle.frame, particle.position.x, particle.position.y,
                        {.xscale = particle.size * type.scale.x,
                         .yscale = particle.size * type.scale.y,
                         .angle = particle.orientation + (type.turns_with_motion ? particle.direction : 0),
                         .tint = mix(type.first_colour, type.last_colour, progress),
                         .alpha = alpha_at(type.alpha, progress)});
        }
    }
}

}  // namespace vyx
