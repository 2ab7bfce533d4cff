#pragma once

#include <string>
#include <string_view>

#include "engine/scene/entity.hpp"
#include "game/online/cloud_profile.hpp"
#include "game/online/prompts.hpp"

namespace vyx {

/// The name and password with which a room logs in, and the status that tells how that is going.
class obj_login final : public Entity {
public:
    std::string name;
    std::string player_id;  ///< The password. Never trace it.
    std::string status;
    bool silent_mode = false;  ///< A small figure in the corner stands in for the status.
    std::string silent_text;   ///< What is written under it.

    Credentials typed() const { return {name, player_id}; }
    bool has_valid_name() const;

    void ask_name(std::string_view question = "What's your username?");
    void ask_password(std::string_view question = "What's your password?");

    /// Stays until the next status.
    void show_progress(std::string_view text) { show(text, Colour::white); }
    // These two fade by themselves.
    void show_success(std::string_view text) { show(text, Colour::lime); }
    void show_error(std::string_view text) { show(text, Colour::red); }
    /// Keeps the status that was just shown until the player presses OK.
    void hold_status() { visible_time = status_time + 1; }
    bool waits_for_ok() const { return visible_time > status_time; }

private:
    enum class Field { name, password };
    static constexpr int status_time = 60;
    static constexpr int fade_time = 10;

    void on_create() override;
    void on_step() override;
    void on_end_step() override { read_ok(); }
    void on_draw() override;

    void show(std::string_view text, Colour colour);
    void read_prompt();
    void read_ok();
    void fade_status();
    double status_alpha() const { return static_cast<double>(visible_time) / fade_time; }
    Vec2 ok_position() const { return {x, y + 100}; }
    void draw_overlay() const;
    void draw_silent_figure() const;

    Colour color = Colour::white;
    int visible_time = status_time;
    TextPrompt prompt;
    Field name_or_id = Field::name;  ///< What the prompt fills.
};

}  // namespace vyx
