#pragma once

#include "game/menus/tabbed_screen.hpp"
#include "game/online/prompts.hpp"

namespace vyx {

class obj_login;

/// The cloud account's screen: a page each to log in, log out and register.
class obj_login_room final : public TabbedScreen {
    void on_step() override;
    void on_draw() override;

    std::span<const std::string_view> tab_names() const override;
    int row_count() override;
    void run_row(int row) override;

    void run_login_row(int row, obj_login& login);
    void run_register_row(int row, obj_login& login);
    void ask_to_log_out();
    void check_retyped_password(obj_login& login);
    void sign_up();

    void draw_value_row(int number, std::string_view label, std::string_view value) const;

    Question ask;             ///< Whether to log out.
    TextPrompt ask_password;  ///< For the password once more.
    Alarm signing_up{this, &obj_login_room::sign_up};
};

}  // namespace vyx
