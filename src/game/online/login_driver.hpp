#pragma once

#include <string>

#include "engine/scene/entity.hpp"
#include "game/online/cloud_profile.hpp"
#include "game/online/prompts.hpp"
#include "game/online/web_service.hpp"

namespace vyx {

class obj_login;

/// In the order of the frames of `spr_login_buttons`.
enum class LoginButton { name, password, log_in, back, sign_up };

/// Logs in and registers for its room's `obj_login`, and after a login brings the local profile and the
/// cloud's together. On the login screen it is a button as well.
class obj_login_button final : public Entity {
public:
    LoginButton button = LoginButton::name;

    /// With the typed name and password.
    void log_in();
    /// With the stored password. If there is none, offers once to register.
    void log_in_automatically_in(int frames) { logging_in.set(frames); }
    /// False, and nothing is sent, if the typed name or password has no valid length.
    [[nodiscard]] bool sign_up() { return send_registration(Method::post); }

    // For developers: two steps of the older scheme, in which an account had a number.
    void ask_for_last_id();
    void create_user_unchecked();

private:
    enum class Method { get, post };

    void on_create() override;
    void on_placed(const Directive& line) override;
    void on_room_start() override;
    void on_http(const HttpReply& reply) override;
    void on_step() override;
    void on_draw() override;

    void press();

    void start_waiting(std::string_view status);
    std::string connecting_text() const;
    void send_login();
    void log_in_automatically();
    void offer_registration();
    void time_out();
    void read_login_reply(const HttpReply& reply);

    bool send_registration(Method method);
    void read_registration_reply(const HttpReply& reply);
    void upload_first_profile();
    void confirm_registration();
    void create_user();

    void synchronise();
    void ask_questions();
    void apply_cloud_profile();

    Handle<obj_login> login;
    PendingRequest login_request;
    PendingRequest registration;
    Credentials account;      ///< Of the latest login, whatever has been typed since.
    Credentials new_account;  ///< Of the latest registration.
    int attempt = 0;          ///< Retries made.
    std::string profile_to_load;
    Question ask_to_register;
    Question ask_to_load;

    Alarm timing_out{this, &obj_login_button::time_out};
    Alarm retrying{this, &obj_login_button::send_login};
    Alarm uploading{this, &obj_login_button::upload_first_profile};
    Alarm confirming{this, &obj_login_button::confirm_registration};
    Alarm creating_user{this, &obj_login_button::create_user};
    Alarm logging_in{this, &obj_login_button::log_in_automatically};
    Alarm synchronising{this, &obj_login_button::synchronise};
    Alarm applying{this, &obj_login_button::apply_cloud_profile};
};

}  // namespace vyx
