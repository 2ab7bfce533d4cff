#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// A paid machine. It works only while a player can see it, and there are none in CHALLENGE.
class VendingMachine : public Entity {
protected:
    void on_create() override;
    void on_step() final;
    void on_draw() final;

    /// Makes its offer and its sale, once a frame.
    virtual void serve() = 0;
};

/// Upgrades the weapon in a player's hand.
class obj_upgrade_machine final : public VendingMachine {
private:
    void on_create() override;
    void serve() override;
};

/// Sells player 1 a random power-up from round 20 on.
class obj_random_machine final : public VendingMachine {
private:
    void on_create() override;
    void serve() override;
};

}  // namespace vyx
