#pragma once

#include <string>

#include "engine/scene/entity.hpp"
#include "game/online/prompts.hpp"
#include "game/online/web_service.hpp"

namespace vyx {

/// Asks for a code, redeems it and removes itself.
class obj_redeem_codes final : public Entity {
    void on_create() override;
    void on_step() override;
    void on_http(const HttpReply& reply) override;
    void send();

    TextPrompt ask_code;
    std::string redeem_code;
    PendingRequest menu_information;
    Alarm sending{this, &obj_redeem_codes::send};
};

}  // namespace vyx
