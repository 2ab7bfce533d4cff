#pragma once

#include <array>
#include <vector>

#include "engine/scene/entity.hpp"

namespace vyx {

/// A value drawn between two bounds at a particle's birth, to which `change` is added in every frame.
struct ParticleRange {
    double low = 0;
    double high = 0;
    double change = 0;
};

struct ParticleType {
    SpriteId sprite = SpriteId::none;
    bool random_frame = false;
    ParticleRange size{1, 1};
    Vec2 scale{1, 1};  ///< Multiplies the size along each axis.
    ParticleRange orientation;
    bool turns_with_motion = false;  ///< The direction is added to the orientation.
    Colour first_colour = Colour::white;
    Colour last_colour = Colour::white;
    std::array<double, 3> alpha{1, 1, 1};  ///< At birth, at half its life and at its end.
    bool additive = false;
    ParticleRange direction;
    ParticleRange speed;         ///< Never falls below 0.
    ParticleRange life{30, 30};  ///< In frames.
};

/// Moves and draws particles at its own depth. They end with the room, even where the system is persistent.
class ParticleSystem : public Entity {
public:
    void burst(const ParticleType& type, Vec2 at, int count);
    int particle_count() const { return static_cast<int>(particles_.size()); }

private:
    struct Particle {
        ParticleType type;
        Vec2 position;
        Vec2 heading;  ///< `direction` as an offset of length 1.
        double direction, speed, size, orientation;
        int frame, life, age;
    };

    void on_end_step() override;
    void on_draw() override;
    void on_room_end() override { particles_.clear(); }

    std::vector<Particle> particles_;
};

}  // namespace vyx
