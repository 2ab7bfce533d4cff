#pragma once

#include <string>
#include <string_view>

#include "engine/scene/entity.hpp"
#include "game/online/web_service.hpp"

namespace vyx {

/// The editor's dealings with the web service's shared maps. One request of each kind can be under way; a new
/// one takes its place.
class obj_map_service final : public Entity {
public:
    void upload(std::string_view name, std::string_view description, std::string_view map_text,
                std::string_view icon_png);
    /// The community browser gets the list.
    void request_list();
    void vote(std::string_view name, bool up);
    /// Makes the map playable, with that icon if there is one.
    void download(std::string_view name, std::string_view icon_png);

private:
    /// A kind of request, and what becomes of its reply's body. That returns false if it is of no use.
    struct Slot {
        bool (obj_map_service::*take)(std::string_view body);
        PendingRequest request;
    };

    void on_http(const HttpReply& reply) override;

    void send_list_request();
    bool take_upload_reply(std::string_view body);
    bool take_list(std::string_view body);
    bool take_vote_reply(std::string_view body);
    bool take_map(std::string_view body);
    void report_download();

    Slot uploading{&obj_map_service::take_upload_reply};
    Slot listing{&obj_map_service::take_list};
    Slot voting{&obj_map_service::take_vote_reply};
    Slot downloading{&obj_map_service::take_map};

    int list_retries = 0;
    std::string map_being_loaded;
    std::string its_icon;

    Alarm download_report{this, &obj_map_service::report_download};
    Alarm list_retry{this, &obj_map_service::send_list_request};
};

/// The room's one, made on first use.
obj_map_service& map_service();

/// Asks for a shared map's icon. The reply is the caller's to take.
RequestId request_shared_picture(std::string_view name);

}  // namespace vyx
