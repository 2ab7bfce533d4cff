// The web service's endpoints, asked whatever a client likes, on a database that has seen some use.

#include <filesystem>
#include <limits>

#include <fmt/format.h>

#include "engine/gfx/image.hpp"
#include "engine/text/text.hpp"
#include "fuzz/target.hpp"
#include "server/web/bulletin.hpp"
#include "server/web/codes.hpp"
#include "server/web/endpoints.hpp"
#include "support/temp_folder.hpp"
#include "wire/web_paths.hpp"

namespace vyx::fuzz {
namespace {

namespace web_path = wire::web_path;
using server::Database;
using server::Endpoints;
using server::Reply;
using server::Request;

struct Address {
    std::string_view path;
    std::string_view act;
    /// A profile, a map or the map list, which the game reads in full. Every other reply fits what it reads.
    bool long_reply = false;
};

constexpr auto addresses = std::to_array<Address>({
    {web_path::news},
    {web_path::information},
    {web_path::score_database},
    {web_path::redeem_codes, "redeem"},
    {web_path::cloud, "register"},
    {web_path::cloud, "login", true},
    {web_path::cloud, "date"},
    {web_path::cloud, "save"},
    {web_path::highscores_load},
    {web_path::highscores_send},
    {web_path::server_list, "show_server"},
    {web_path::server_list, "show"},
    {web_path::maps, "upload"},
    {web_path::maps, "main", true},
    {web_path::maps, "vote"},
    {web_path::maps, "load", true},
    {web_path::profile_id_check},
    {web_path::last_profile_id},
    {web_path::profile_id_upload},
});
/// Past the addresses: a map's icon, under the name that the turn holds.
constexpr int icon_choice = addresses.size();
constexpr int choices = icon_choice + 1;

constexpr std::array<std::string_view, 5> clients{"127.0.0.1", "192.0.2.7", "2001:db8::1", "2001:db8::2",
                                                  "2001:db8:0:1::1"};

/// A login costs a tenth of a second of hashing, so an input asks no more than this.
constexpr int most_requests = 16;

const std::string owner = "Ann";
const std::string password = "hunter22";
const std::string code = "FREE-50";
const std::string shared_map = "Den";

/// The `who` of a turn: which address, whether it is a POST, and which client asks.
int who(int choice, bool post = false, int client = 0) {
    return choice + choices * (post + 2 * client);
}

int choice_of(std::string_view path, std::string_view act = {}) {
    for (int choice = 0; const Address& address : addresses) {
        if (address.path == path && address.act == act) return choice;
        ++choice;
    }
    std::abort();
}

/// The turn's bytes are the form, or the icon's file name.
Request request_in(const Turn& turn) {
    const int choice = turn.who % choices;
    const int how = turn.who / choices;
    Request request{.is_post = (how & 1) != 0, .client = std::string(clients[how / 2 % clients.size()])};
    if (choice == icon_choice) {
        request.path = fmt::format("/{}{}", web_path::map_icons, turn.bytes);
        return request;
    }
    // The act comes first, so that one in the form does not count.
    const Address& address = addresses[choice];
    request.path = fmt::format("/{}", address.path);
    request.fields = wire::decode_form(
        address.act.empty() ? std::string(turn.bytes) : fmt::format("act={}&{}", address.act, turn.bytes));
    return request;
}

void check(const Reply& reply, bool long_reply) {
    require(reply.status == 200 || (reply.status == 404 && reply.body == server::refusal));
    require(!reply.body.empty() && (long_reply || reply.body.size() <= wire::longest_answer + 1));
}

/// A password is only ever kept hashed, and what refers to an account or a map refers to one that exists.
void check_consistent(Database& database) {
    require(database.value("PRAGMA integrity_check") == "ok");
    require(database.value(R"(
        SELECT (SELECT count(*) FROM accounts WHERE password_hash NOT LIKE '$argon2id$%')
             + (SELECT count(*) FROM maps WHERE owner NOT IN (SELECT name FROM accounts))
             + (SELECT count(*) FROM votes
                WHERE map NOT IN (SELECT name FROM maps) OR voter NOT IN (SELECT name FROM accounts))
             + (SELECT count(*) FROM scores
                WHERE map NOT BETWEEN 'hs_map1' AND 'hs_map6' OR score NOT BETWEEN 0 AND 999999999))") ==
            "0");
    for (const Database::Row& map : database.run("SELECT name FROM maps")) {
        const std::string& name = map.front();
        require(wire::is_map_name(name) && name.front() != ' ' && name.back() != ' ');
    }
}

/// Asks the whole conversation, checking every reply, and the database at the end. Returns how many
/// requests were refused.
int converse(Database& database, std::string_view input) {
    Endpoints endpoints(database, nullptr);
    int refused = 0;
    for (int asked = 0; asked < most_requests; ++asked) {
        const std::optional<Turn> turn = next_turn(input);
        if (!turn) break;
        const int choice = turn->who % choices;
        const Reply reply = endpoints.handle(request_in(*turn));
        check(reply, choice == icon_choice || addresses[choice].long_reply);
        refused += reply.body.starts_with(server::refusal);
    }
    check_consistent(database);
    return refused;
}

std::string asking(int choice, const wire::Form& form, bool post = false, int client = 0) {
    const std::string text = wire::encode_form(form);
    require(text.size() <= std::numeric_limits<std::uint8_t>::max());
    return turn_of(who(choice, post, client), bytes_of(text));
}

std::string map_upload(const std::string& name, const std::string& account = owner,
                       const std::string& pass = password) {
    const std::string icon = encode_base64(encode_png(Image::blank(2, 2)));
    return asking(choice_of(web_path::maps, "upload"),
                  {{"username", account},
                   {"mapname", name},
                   {"desc", encode_base64("A cellar")},
                   {"img", icon},
                   {"map", "w=640[:][END]"},
                   {"pass", pass}},
                  true);
}

/// A well-formed request to each address.
std::vector<std::string> good_requests() {
    const auto as_owner = [](wire::Form form) {
        form.insert(form.begin(), {{"name", owner}, {"pass", password}});
        return form;
    };
    return {
        asking(choice_of(web_path::news), {}),
        asking(choice_of(web_path::information), {}),
        asking(choice_of(web_path::score_database),
               {{"game_id", "1"}, {"request", "get-score"}, {"db_table", "vyx_version"}}),
        asking(choice_of(web_path::redeem_codes, "redeem"), {{"inputCode", code}, {"inputUser", owner}}),
        asking(choice_of(web_path::cloud, "register"), {{"name", "Bo"}, {"pass", "secret2"}}, true),
        asking(choice_of(web_path::cloud, "login"), as_owner({})),
        asking(choice_of(web_path::cloud, "date"), as_owner({})),
        asking(choice_of(web_path::cloud, "save"), as_owner({{"date", "61.5"}, {"profile", "10,2,1*0,3.5"}}),
               true),
        asking(choice_of(web_path::highscores_load), {{"map", "hs_map2"}}),
        asking(choice_of(web_path::highscores_send), {{"name", "Bo"}, {"score", "1200"}, {"map", "hs_map2"}}),
        asking(choice_of(web_path::server_list, "show_server"), {}),
        asking(choice_of(web_path::server_list, "show"), {{"page", "1"}, {"version", "0.74"}}),
        map_upload("Cellar"),
        asking(choice_of(web_path::maps, "main"), {{"username", owner}}),
        asking(choice_of(web_path::maps, "vote"),
               {{"username", owner}, {"map", shared_map}, {"vote", "0"}, {"pass", password}}),
        asking(choice_of(web_path::maps, "load"), {{"map", shared_map}}),
        asking(choice_of(web_path::profile_id_check), {{"player_id", "1"}}),
        asking(choice_of(web_path::last_profile_id), {}),
        asking(choice_of(web_path::profile_id_upload), {{"players_id", "1"}}),
        turn_of(who(icon_choice), bytes_of(shared_map + ".png")),
    };
}

/// Each input starts from a copy of this: an account with a profile, a shared map with a vote, a score, a
/// code, a profile id and the operator's news.
const std::filesystem::path& used_database() {
    static const TempFolder folder;
    static const std::filesystem::path file = [] {
        Database database(folder.path());
        server::set_news(database, "The dead are restless.");
        server::set_version_record(database, "1.4.1", "Update now!");
        server::Codes(database).issue(code, "50");
        const std::vector<std::string> requests = good_requests();
        const std::string history =
            asking(choice_of(web_path::cloud, "register"), {{"name", owner}, {"pass", password}}) +
            requests[choice_of(web_path::cloud, "save")] + map_upload(shared_map) +
            requests[choice_of(web_path::maps, "vote")] + requests[choice_of(web_path::highscores_send)] +
            requests[choice_of(web_path::profile_id_upload)];
        require(converse(database, history) == 0);
        return folder / "vyx.db";
    }();
    return file;
}

void ask_the_service(std::string_view input) {
    static const TempFolder folder;
    const std::filesystem::path copy = folder / "server";
    std::filesystem::remove_all(copy);
    std::filesystem::create_directory(copy);
    std::filesystem::copy_file(used_database(), copy / "vyx.db");
    Database database(copy);
    converse(database, input);
}

/// Each request alone, then a newcomer from elsewhere who shares a map, votes and looks.
std::vector<std::string> conversations() {
    std::vector<std::string> seeds = good_requests();
    const int elsewhere = 3;
    seeds.push_back(asking(choice_of(web_path::cloud, "register"), {{"name", "Cy"}, {"pass", "guess1"}}, true,
                           elsewhere) +
                    map_upload("Attic", "Cy", "guess1") +
                    asking(choice_of(web_path::maps, "vote"),
                           {{"username", "Cy"}, {"map", shared_map}, {"vote", "1"}, {"pass", "guess1"}},
                           false, elsewhere) +
                    seeds[choice_of(web_path::maps, "main")] +
                    asking(choice_of(web_path::maps, "load"), {{"map", "Attic"}}, false, elsewhere) +
                    turn_of(who(icon_choice, false, elsewhere), bytes_of(std::string_view("Attic.png"))));
    return seeds;
}

const Target web_target{"web", ask_the_service, conversations};

}  // namespace
}  // namespace vyx::fuzz
