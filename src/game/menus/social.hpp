#pragma once

#include "engine/scene/entity.hpp"

namespace vyx {

/// Opens one of the maker's two social pages in the browser. Its frame, `page=` in a room file, says which.
class obj_fatwi final : public Entity {
    void on_create() override;
    void on_placed(const Directive& line) override;
    void on_input() override;
    void on_step() override;

    bool ask = false;
};

/// A picture that shows its second frame while it is pressed. It keeps to the middle of the room's width.
class PictureButton : public Entity {
public:
    void on_create() override;
    void on_step() override;

protected:
    explicit PictureButton(SpriteId picture);
};

/// Asks the player to spread the word.
class obj_advertiseus_facebook final : public PictureButton {
public:
    obj_advertiseus_facebook();
};

/// Leads from the social screen to the main menu.
class obj_back_facebook final : public PictureButton {
public:
    obj_back_facebook();

private:
    void on_input() override;
    void on_draw() override;
};

}  // namespace vyx
