#include <atomic>
#include <functional>
#include <thread>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>

#include "assets/sprites.hpp"
#include "bench.hpp"
#include "engine/engine.hpp"
#include "game/editor/community_page.hpp"
#include "game/editor/editor_state.hpp"
#include "platform/system/local_steam.hpp"
#include "playtest/driver.hpp"
#include "server/database.hpp"
#include "server/web/shared_maps.hpp"
#include "server/web/web_service.hpp"
#include "support/costly_png.hpp"
#include "support/temp_folder.hpp"
#include "wire/form.hpp"

namespace vyx::bench {
namespace {

using namespace std::chrono_literals;

const std::string password = "Sesame42";
constexpr int maps_of_one_account = 50;

/// A costly icon of each kind that the service used to take or decode.
struct CostlyIcon {
    const char* what;
    std::string bytes;
};

std::vector<CostlyIcon> costly_icons() {
    return {{"compressed texts", costly_png::with_compressed_text(server::SharedMaps::max_icon_bytes)},
            {"250 MiB of zeros after the rows", costly_png::with_data_past_image(std::size_t{250} << 20)},
            {"a deflate block a byte", costly_png::with_one_byte_blocks()}};
}

/// Sends the request and reads the reply to its end.
std::string exchange(int port, std::string_view request) {
    asio::io_context io;
    asio::ip::tcp::socket socket(io);
    socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<asio::ip::port_type>(port)});
    asio::write(socket, asio::buffer(request));
    std::string reply;
    asio::error_code ended;
    asio::read(socket, asio::dynamic_buffer(reply), ended);
    return reply;
}

std::string request_text(std::string_view method, std::string_view path, const wire::Form& query,
                         const wire::Form& body, std::string_view from) {
    const std::string form = wire::encode_form(body);
    const std::string forwarded = from.empty() ? "" : fmt::format("X-Forwarded-For: {}\r\n", from);
    return fmt::format(
        "{} /VYX_ingame/{}?{} HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n{}"
        "Content-Length: {}\r\n\r\n{}",
        method, path, wire::encode_form(query), forwarded, form.size(), form);
}

std::string upload(std::string_view user, std::string_view map, std::string_view icon,
                   std::string_view from) {
    return request_text(
        "POST", "map.php",
        {{"act", "upload"}, {"username", std::string(user)}, {"mapname", std::string(map)}, {"desc", "SGk="}},
        {{"img", encode_base64(icon)}, {"map", "[END][:]"}, {"pass", password}}, from);
}

class Service {
public:
    Service() : web_(database_, nullptr, "127.0.0.1", 0) {
        exchange(port(),
                 request_text("GET", "cloud.php", {{"act", "register"}, {"name", "Al"}, {"pass", password}},
                              {}, "192.0.2.1"));
    }
    int port() const { return web_.port(); }
    server::Database& database() { return database_; }

private:
    TempFolder folder_;
    server::Database database_{folder_ / "data"};
    server::WebService web_;
};

void time_one_request(Service& service, const CostlyIcon& icon, std::string_view user, int address) {
    const std::string request = upload(user, "Costly", icon.bytes, fmt::format("198.51.100.{}", address));
    const double before = other_threads_seconds();
    const std::string reply = exchange(service.port(), request);
    report(fmt::format("Server processor: {}, {}", icon.what, user.empty() ? "no user" : user),
           fmt::format("{:.0f} ms ({})", (other_threads_seconds() - before) * 1000,
                       reply.ends_with("Uploaded|") ? "taken" : "refused"),
           "a few ms");
}

/// Attackers upload the icon in a loop from one address, the proxy's if none is given, while a player asks
/// for the news.
void time_news_under_attack(Service& service, const CostlyIcon& icon, int attackers, std::string_view from) {
    std::atomic<bool> over = false;
    std::vector<std::jthread> crowd;
    crowd.reserve(attackers);
    for (int attacker = 0; attacker < attackers; ++attacker) {
        crowd.emplace_back([&, attacker] {
            const std::string request = upload(fmt::format("nobody{}", attacker), "Costly", icon.bytes, from);
            while (!over) exchange(service.port(), request);
        });
    }
    std::this_thread::sleep_for(1s);
    Timings news;
    const std::string asked = request_text("GET", "vyx_news.html", {}, {}, "192.0.2.50");
    for (int time = 0; time < 15; ++time) {
        news.time([&] { exchange(service.port(), asked); });
        std::this_thread::sleep_for(200ms);
    }
    over = true;
    crowd.clear();
    report(fmt::format("News while {} clients {} upload {}", attackers,
                       from.empty() ? "behind the proxy" : "of one address", icon.what),
           fmt::format("median {:.0f} ms, longest {:.0f} ms", news.percentile(50), news.percentile(100)),
           "as without them");
}

/// The community browser over one account's maps, all with that icon: its frames while it scrolls through
/// them.
void time_browser(Service& service, const CostlyIcon& icon) {
    for (int map = 1; map <= maps_of_one_account; ++map) {
        service.database().run(
            "INSERT INTO maps (name, owner, description, icon, text) VALUES (?, 'Al', '', ?, ?)",
            {fmt::format("Map {}", map), server::Blob{icon.bytes}, "[END][:]"});
    }
    const TempFolder folder;
    Driver driver;
    driver.options.folder = folder.path();  // With the transcript, to count what is shown.
    driver.options.net.service_url = fmt::format("http://127.0.0.1:{}", service.port());
    driver.finish_startup();
    driver.go_to(room_editor);
    driver.step();
    global().network_on = global().online_status = true;
    global().rank_name = "Al";
    editor().activated_tool = Tool::workshop;
    create<obj_editor_community>();

    Timings frames;
    std::size_t most_shown = 0;
    for (int frame = 0; frame < 300; ++frame) {
        std::this_thread::sleep_for(33ms);
        if (frame % 30 == 29) driver.turn_wheel(-1);
        frames.time([&] { driver.step(); });
        most_shown = std::max(most_shown, driver.drawn(spr_no_image_level).size());
    }
    report(fmt::format("Map browser over {} maps with {}", maps_of_one_account, icon.what),
           fmt::format("longest frame {:.0f} ms, {} shown as none", frames.percentile(100), most_shown),
           "under 33 ms");
    service.database().run("DELETE FROM maps");
}

/// Publishes a map with that preview and icon in the Workshop, and subscribes to it.
void subscribe_to_map(LocalSteam& workshop, std::string_view name, const std::string& picture) {
    workshop.create_item();
    std::vector<SteamEvent> answers;
    while (answers.empty()) answers = workshop.poll();
    const WorkshopItem item = answers.back().item;
    const std::string folder = fmt::format("item{}/", static_cast<int>(item));
    const bool saved = files().save(folder + "filename.txt", fmt::format("[filename]\nname={}\n", name)) &&
                       files().save(fmt::format("{}{}.txt", folder, name), "[END]") &&
                       files().save(fmt::format("{}{}.png", folder, name), picture) &&
                       files().save(fmt::format("{}{}(rtp).png", folder, name), picture);
    if (!saved) throw std::runtime_error("could not write a Workshop item");
    workshop.submit_update(item, {.content_folder = folder}, "");
    while (workshop.poll().empty()) continue;
    workshop.subscribe(item);
}

/// The longest of the frames that the work takes, each run on its own.
double longest_frame(
    Driver& driver, int frames, const std::function<void()>& first = [] {}) {
    Timings timings;
    timings.time(first);
    for (int frame = 0; frame < frames; ++frame) timings.time([&] { driver.step(); });
    return timings.percentile(100);
}

/// One account's worth of Workshop maps, each with a preview and an icon as dear as every bound lets them be
/// at that side: the longest frame while they are imported, and then on the screens that show them.
void time_screens_of_workshop_maps(std::uint32_t side) {
    const std::string picture = costly_png::dearest_within_bounds(side);
    const TempFolder folder;
    Driver driver;
    driver.options.folder = folder.path();
    driver.finish_startup();
    for (int map = 1; map <= maps_of_one_account; ++map)
        subscribe_to_map(driver.game().steam, fmt::format("Map {}", map), picture);

    const auto row = [side](std::string_view screen, double longest) {
        report(fmt::format("{} over {} maps with pictures of {}x{}", screen, maps_of_one_account, side, side),
               fmt::format("longest frame {:.0f} ms", longest), "under 33 ms");
    };
    row("Workshop import", longest_frame(driver, 90, [&] { driver.go_to(room_main_menu); }));
    row("Custom maps tab", longest_frame(driver, 120, [&] { driver.go_to(room_select_map); }));
    driver.go_to(room_editor);
    driver.step();
    editor().activated_tool = Tool::file;
    row("File page", longest_frame(driver, 60));
}

}  // namespace

void map_pictures_shown() {
    for (const std::uint32_t side : {512U, 1024U}) time_screens_of_workshop_maps(side);
}

void costly_icons_served() {
    for (const CostlyIcon& icon : costly_icons()) {
        Service service;
        time_one_request(service, icon, "", 1);
        time_one_request(service, icon, "Nobody", 2);
        time_one_request(service, icon, "Al", 3);
        for (const std::string_view from : {"203.0.113.7", ""}) {
            for (const int attackers : {4, 32}) time_news_under_attack(service, icon, attackers, from);
        }
        time_browser(service, icon);
    }
}

}  // namespace vyx::bench
