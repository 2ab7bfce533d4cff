#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// A square of wall, floor or ceiling. It is never drawn: the map's tiles show it.
class obj_solid_parent : public Entity {
protected:
    void on_create() override;
};

class obj_solid final : public obj_solid_parent {};

/// A wall that zombies climb.
class obj_climb_solid final : public obj_solid_parent {};

/// Stops players, bots and bullets, but not zombies.
class obj_player_block final : public Entity {
private:
    void on_create() override;
};

/// A barrier that stands only in CHALLENGE.
class obj_challenge_block final : public obj_solid_parent {
private:
    void on_create() override;

    Alarm leaving{this, &Entity::destroy};
};

/// Keeps the bots' paths out of its cell. It stays only until the path grid has been built.
class obj_find_solid final : public Entity {
private:
    void on_create() override;

    Alarm leaving{this, &Entity::destroy};
};

/// An empty cell of a map, where no blood may hang.
class obj_air_block final : public Entity {
private:
    void on_create() override;
};

}  // namespace vyx
