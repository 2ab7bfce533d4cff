#pragma once

#include "engine/scene/entity.hpp"
#include "game/rounds/spawning.hpp"

namespace vyx {

/// Carries whoever stands in it to the elevator nearest to its destination.
///
/// In a map file: `to=x,y`, and `spawn=x,y;x,y` for the spawn points that its first ride opens.
class obj_elevator final : public Entity, public SpawnOpener {
public:
    double elex = 0;  ///< The destination.
    double eley = 0;
    int elevator_id = 0;  ///< From 1, the same on every machine.

    /// Shuts the doors and then carries. Takes no money and announces nothing, like `open_doors`.
    void start_ride();
    void open_doors();

private:
    void on_placed(const Directive& line) override;
};

}  // namespace vyx
