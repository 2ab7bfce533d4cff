// The readers of what a web service answers, each in its place in a real game.

#include <array>

#include "fuzz/target.hpp"
#include "game/core/profile.hpp"
#include "game/core/profile_string.hpp"
#include "game/editor/community_page.hpp"
#include "game/editor/map_file.hpp"
#include "game/editor/map_service.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/online/cloud_console.hpp"
#include "game/online/highscores.hpp"
#include "game/online/login_driver.hpp"
#include "game/online/online_test.hpp"
#include "game/online/redeem_codes.hpp"
#include "game/online/version_check.hpp"

namespace vyx::fuzz {
namespace {

/// A game in a new folder, logged in as Ann, whose requests wait for the answers that it is given.
class OnlineGame : public ScriptedService, public TestGame {
public:
    // The object is its own HTTP service: the game's requests come back to it and stay open until
    // answer is called. The address, the service and the stored name are all in place before the
    // game goes online.
    OnlineGame() {
        options.net = {.service_url = "http://service", .tcp_port = 0, .udp_port = 0};
        options.http = this;
        store("rank", "name", "Ann");
        store("settings", "ags", 1);
        go_online();
        scr_save_password("secret");
    }

    // Steps the game until a request whose address holds `part` is open, and fails if none
    // appears. The step after the response lets the game take it in.
    void answer(std::string_view part, std::string_view body, int status = 200) {
        require(step_until([&] { return open(part) != nullptr; }));
        respond(part, std::string(body), status);
        step();
    }
};

// Ways to make the game ask

void enter_main_menu(OnlineGame& game) {
    game.go_to(room_main_menu);
}

// Answers the news itself, so that the login is left for the input to answer.
void log_in_unseen(OnlineGame& game) {
    enter_main_menu(game);
    game.answer("vyx_news", "The dead are restless.|");
}

// Differs from log_in_unseen in the state set before the menu is entered, which has to come first
// because entering makes the requests.
void log_in_at_start(OnlineGame& game) {
    global().online_status = false;
    set_cloud_status(CloudStatus::uploaded);
    log_in_unseen(game);
}

void log_in_by_hand(OnlineGame& game) {
    game.go_to(room_login);
    find<obj_login_button>()->log_in();
}

void register_account(OnlineGame& game) {
    game.go_to(room_login);
    require(find<obj_login_button>()->sign_up());
}

void upload_profile(OnlineGame& /*game*/) {
    scr_cloud_save(true);
}

void open_highscores(OnlineGame& game) {
    game.go_to(room_select_map);
    show_highscores(0);
}

void redeem_code(OnlineGame& game) {
    game.go_to(room_settings);
    create<obj_redeem_codes>();
    enter(game, "x");
}

void check_version(OnlineGame& game) {
    game.go_to(room_help);
    create<obj_version_checker>();
}

// The key is a template argument so that each version still fits the plain function pointer in
// Reader.
template <char Letter>
void press_console_key(OnlineGame& game) {
    game.go_to(room_help);
    global().player_id = "secret";
    create<obj_cloud>().scr_cloud_check_last_id();
    game.tap(key_for(Letter));
}

void enter_lobby(OnlineGame& game) {
    game.go_to(room_mp_lobby);
}

void search_for_games(OnlineGame& game) {
    game.go_to(room_help);
    start_game_search();
}

void open_community(OnlineGame& game) {
    game.go_to(room_editor);
    editor().activated_tool = Tool::workshop;
    create<obj_editor_community>();
}

// One category with one map, Den. It is the sample for act=main, and browse_previews also gives it
// as the answer so that the game goes on to ask for Den.png.
constexpr std::string_view community_list =
    "[etusivu]<br>kategoria1=New_maps<br>kategoria2=End<br>[New_maps]<br>nimi1=Den<br>up1=7<br>down1=2<br>"
    "kuvaus1=SGk=<br>";

void browse_previews(OnlineGame& game) {
    open_community(game);
    game.answer("act=main", community_list);
}

void download_map(OnlineGame& game) {
    game.go_to(room_editor);
    map_service().download("Den", "");
}

void vote_on_map(OnlineGame& game) {
    game.go_to(room_editor);
    map_service().vote("Den", true);
}

void share_map(OnlineGame& game) {
    game.go_to(room_editor);
    map_service().upload("Den", "", "[END]", "");
}

// What a player does with the answer

void agree_to_load(OnlineGame& game) {
    // A bad answer may bring up no dialog within the 150 steps, and then there is nothing to agree
    // to.
    if (game.step_until(dialog_open, 150)) answer_dialog(game, Reply::yes);
}

void visit_player_room(OnlineGame& game) {
    game.go_to(room_player);
}

/// Selects the first map, which shows its votes and description.
void select_first_map(OnlineGame& game) {
    game.click(view().origin() + Vec2{128, 240});
}

// One way to get an answer read: `ask` makes the game send the request, the input answers the one
// that matches `asked`, and `go_on`, unless null, acts on the result. Several readers can share an
// address, as the four for act=login do, because the game takes the answer in different
// situations.
struct Reader {
    std::string_view asked;  ///< A part of the request's address.
    void (*ask)(OnlineGame&);
    std::string sample;  ///< What the real service might answer.
    void (*go_on)(OnlineGame&) = nullptr;
};

std::vector<Reader> make_readers() {
    std::string profile = "12,340,101,";
    // Adds values 3 to 487 after the three above, 488 in all. Multiples of 5 become 1 and the rest
    // 0.
    for (int value = 3; value < 488; ++value) profile += value % 5 == 0 ? "1," : "0,";
    profile = pack_profile_string(profile) + '|';
    const std::string games = "Fun,0,127.0.0.1,1,Den,PASSWORDSET,127.0.0.1,2,|";
    const MapFile map{.description = "A cellar", .objects = {{{1, 3}, {416, 96}, 2, 1}}};
    // The order matters: an input's first byte is an index into this table, so a row put in the
    // middle changes what stored inputs mean. The "&" in "act=show&" keeps it from matching
    // act=show_server.
    return {
        {"vyx_news", enter_main_menu, "The dead#are restless.|"},
        {"act=login", log_in_by_hand, profile, visit_player_room},
        {"act=login", log_in_at_start, profile, agree_to_load},
        {"act=login", log_in_unseen, "NO_PROFILE|"},
        {"act=register", register_account, "Registered|"},
        {"act=save", upload_profile, "Saved|"},
        {"highscores_load", open_highscores, "Ann,2000*Bo,10.50|"},
        {"act=redeem", redeem_code, "25|"},
        {"scoredb", check_version, "1.5,More guns|"},
        {"last_id", press_console_key<'G'>, "4711|"},
        {"profiles_check", press_console_key<'G'>, "0||||"},
        {"act=date", press_console_key<'0'>, "12.50|"},
        {"act=login", press_console_key<'L'>, profile},
        {"act=show_server", enter_lobby, "127.0.0.1|"},
        {"act=show&", enter_lobby, games},
        {"act=show&", search_for_games, games},
        {"act=main", open_community, std::string(community_list), select_first_map},
        {"Den.png", browse_previews, encode_png(Image::blank(4, 3)), select_first_map},
        {"act=load", download_map, replace_all(serialise_map(map), "\n", "[:]")},
        {"act=vote", vote_on_map, "Voted|"},
        {"act=upload", share_map, "Uploaded|"},
    };
}

// Built at the first call, not while static objects are being constructed, and kept, so references
// to its rows stay valid.
const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = make_readers();
    return all;
}

/// The input is a byte that picks the reader, one that picks the status, and the body. Whatever is answered,
/// the profile stays one that loads, and only a good login or a code changes it.
void read_reply(std::string_view input) {
    if (input.size() < 2) return;
    // Six of the eight places are 200, so that most status bytes lead to the body being read.
    constexpr std::array statuses{200, 200, 200, 200, 200, 200, 500, 0};
    // With 21 readers, byte 2 and byte 23 both pick the third.
    const Reader& reader = readers()[bytes_of(input)[0] % readers().size()];
    const int status = statuses[bytes_of(input)[1] % statuses.size()];

    // A new game for every input, so nothing carries over. The profile is noted before the request
    // is made, to have something to compare with.
    OnlineGame game;
    const std::string before = build_profile_string();
    reader.ask(game);
    game.answer(reader.asked, input.substr(2), status);
    game.step(35);
    // Looked up before go_on, which may change what is on the screen.
    const bool load_failed = game.shows("Something went wrong loading your profile!");
    if (reader.go_on) reader.go_on(game);
    game.step(5);

    scr_profile();
    const std::string after = build_profile_string();
    // A login or a code may change the profile only with status 200 and no message of a failed
    // load. After act=vote, or a login answered with 500, it must be exactly what it was.
    const bool may_change =
        status == 200 && !load_failed && (reader.asked == "act=login" || reader.asked == "act=redeem");
    IniFile copy;
    require(apply_profile_string(after, copy) && (may_change || after == before));
}

std::vector<std::string> sample_replies() {
    std::vector<std::string> seeds;
    // The index becomes the first byte and the zero picks the first status, 200. The third
    // reader's seed thus starts with the bytes 2 and 0.
    for (char index = 0; const Reader& reader : readers())
        seeds.push_back(std::string{index++, '\0'} + reader.sample);
    return seeds;
}

const Target replies_target{"replies", read_reply, sample_replies};

}  // namespace
}  // namespace vyx::fuzz
