#pragma once

#include "game/world/device.hpp"

// Other players' devices, as this machine shows them.

namespace vyx {

namespace wire {
struct BarricadeSync;
struct LandmineSync;
struct TurretSync;
}  // namespace wire

/// Rides on its owner's ghost while carried, and goes when its owner leaves. The host passes on what becomes
/// of it.
template <class Body>
class GhostDevice : public Body {
public:
    /// Its owner has told of it again.
    void relay_soon() { relaying.set(1); }

protected:
    void on_create() override;
    void on_destroy() override;
    void on_room_end() override;
    std::optional<typename Body::Grip> grip() const override;
    std::string label() const override;

private:
    void relay();
    void check_owner();

    Alarm relaying{this, &GhostDevice::relay};
    Alarm owner_check{this, &GhostDevice::check_owner};
};

extern template class GhostDevice<TurretBody>;
extern template class GhostDevice<BarricadeBody>;
extern template class GhostDevice<LandmineBody>;

/// Aims and sounds its shots; the bullets come from the real turret.
class obj_ghost_turret final : public GhostDevice<TurretBody> {
    std::string label() const override;
};

/// On the host it holds off the real zombies.
class obj_ghost_barricade final : public GhostDevice<BarricadeBody> {};

/// Lights fires and its fuse; the blast comes from the real mine.
class obj_ghost_landmine final : public GhostDevice<LandmineBody> {};

// Each makes, updates or removes the ghost that a message names. Our own devices' messages are ignored.
void apply_item_sync(const wire::TurretSync& message);
void apply_item_sync(const wire::BarricadeSync& message);
void apply_item_sync(const wire::LandmineSync& message);

}  // namespace vyx
