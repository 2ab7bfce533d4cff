#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// The phone hidden in each of the first three maps. Its contact is one more bot to take along, for good.
/// It needs no setting: the map that it lies in says which one it is.
class obj_mobile_phone final : public Entity {
private:
    void on_create() override;
    void on_end_step() override;
    void on_draw() override;
    void pick_up();
    void bob();

    bool taken = false;  ///< Only its rising message is left.
    int yy = 0;          ///< The bob's step.
    bool yy_rising = true;
};

/// One of a pair of marks, one on each side of x 1864. With a player on each they reveal a picture at
/// (1856, 592).
class obj_arise_easter final : public Entity {
public:
    double glow = 0;  ///< Up to 1 it lights the mark; each unit beyond reveals a layer of the picture.

private:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    bool is_stood_on() const;
    bool twin_is_lit() const;
    bool shows_picture() const;

    int counter = 0;  ///< Frames for which someone has stood here.
};

}  // namespace vyx
