#pragma once

#include <string>
#include <vector>

#include "engine/scene/entity.hpp"
#include "game/online/prompts.hpp"
#include "game/online/web_service.hpp"

namespace vyx {

/// For developers. Place it in a room to try the account's requests by key: S uploads, L logs in, G claims
/// the profile id, C opens the login screen and 0 compares the play times.
class obj_cloud final : public Entity {
public:
    int profile_id = 0;  ///< The account's number in the older scheme.

    void scr_cloud_check_id(int id);
    void scr_cloud_check_last_id();
    /// Shows the first values of the latest login's reply.
    void show_account();

private:
    void on_create() override;
    void on_input() override;
    void on_step() override;
    void on_http(const HttpReply& reply) override;

    void scr_cloud_load();
    void scr_cloud_generate_id() { scr_cloud_check_id(profile_id); }
    void scr_cloud_check_last_time();
    void read_id_check(const std::string& answer);
    void tell_verdict();

    PendingRequest check_id;
    PendingRequest check_last_id;
    PendingRequest check_time;
    PendingRequest get_request;  ///< The login.
    std::vector<std::string> cloud_value;
    Question ask;
    bool wants_load = false;

    Alarm checking_time{this, &obj_cloud::scr_cloud_check_last_time};
    Alarm telling{this, &obj_cloud::tell_verdict};
};

}  // namespace vyx
