#pragma once

#include <string>

#include "engine/scene/entity.hpp"
#include "game/online/web_service.hpp"
#include "wire/web_paths.hpp"

namespace vyx {

/// The main menu's version line and news. Whether the news arrives decides whether the game is online.
class obj_main_menu_information final : public Entity {
    void on_create() override;
    void on_http(const HttpReply& reply) override;
    void on_step() override;
    void on_draw() override;
    void fetch() { menu_information.await(service_get(wire::web_path::news)); }

    std::string texti;  ///< The news, or why there is none.
    PendingRequest menu_information;
    Alarm fetching{this, &obj_main_menu_information::fetch};
};

}  // namespace vyx
