#pragma once

#include <array>

#include "engine/input/input.hpp"
#include "engine/scene/entity.hpp"

namespace vyx {

enum class ProfileQuestion { reset_profile, reset_skills };

/// Stands in every menu room. It makes the room's buttons, fades the room in, shows the VYX-Point balance,
/// asks the questions about the profile and watches for a pad that wants to take over.
class obj_menu_button_creator final : public Entity {
public:
    ProfileQuestion question = ProfileQuestion::reset_profile;
    bool ask = false;  ///< That question is being asked.

    bool faded_in() const;

private:
    void on_create() override;
    void on_step() override;
    void on_draw() override;

    void log_out_corrupted_profile();
    void explain_logout();
    void make_buttons();
    void trace_new_pads();
    void ask_question();
    void draw_balance();

    double white_alpha = 1;      ///< Of the black cover.
    bool profile_error = false;  ///< The login screen follows as soon as the player has read why.
    int pojo_timer = 60;         ///< Frames until the coin spins.
    double pojo_image = 0;       ///< The coin's frame.
    std::array<bool, pad_slots> known_pads{};

    Alarm logging_out{this, &obj_menu_button_creator::log_out_corrupted_profile};
    Alarm making_buttons{this, &obj_menu_button_creator::make_buttons};
};

/// Has this room's creator ask it.
void ask_profile_question(ProfileQuestion question);

}  // namespace vyx
