// Long play, which passes if nothing crashes, hangs or upsets a sanitizer. The long form is ten hours of game
// time.

#include "game/core/dialog.hpp"
#include "game/setup.hpp"
#include "playtest/pilots.hpp"
#include "soak/soak.hpp"
#include "support/game_test.hpp"
#include "support/ports.hpp"

namespace vyx {
namespace {

enum class Hands { keyboard, pads, fingers };

struct Outing {
    RoomId room;
    Hands hands;
    int frames_per_second;
};

constexpr RoomId other_rooms[] = {room_main_menu, room_game_settings, room_select_map, room_player,
                                  room_rank,      room_settings,      room_help,       room_button_layout,
                                  room_login,     room_editor,        room_mp_lobby,   room_credits};

std::vector<Outing> outings() {
    std::vector<Outing> all;
    for (const Hands hands : {Hands::keyboard, Hands::pads, Hands::fingers}) {
        for (const RoomId map : builtin_maps) {
            all.push_back({map, hands, 30});
            if (hands != Hands::fingers) all.push_back({map, hands, 60});
        }
        for (const RoomId room : other_rooms) all.push_back({room, hands, 30});
    }
    return all;
}

bool is_map(RoomId room) {
    return std::ranges::count(builtin_maps, room) > 0;
}

class Endurance : public testing::TestWithParam<Outing>, public TestGame {
protected:
    /// Enough to buy, craft and carry everything.
    void prepare_rich_profile() {
        for (const auto& [key, value] :
             {std::pair{"level", 45}, {"XP", 5}, {"points", 5000}, {"skillpoints", 40}})
            store("rank", key, value);
        store("phones", "total", 3);
        for (int n = 0; n <= 10; ++n) {
            store("accessories", fmt::format("item{}", n), 9);
            store("workbench", fmt::format("item{}", n), 9);
            store("workbench", fmt::format("material{}", n), 9);
            store("weaponry", fmt::format("weapon{}", n), 1);
        }
    }

    /// Enters the outing's room afresh, since the monkey wanders off, dies and quits.
    void set_out(int visit) {
        const Outing& outing = GetParam();
        set_pilot(nullptr);
        quit();
        options.seed = dice.whole(1, 1'000'000);
        store("settings", "fps_lock", outing.frames_per_second);
        finish_startup();
        if (outing.hands == Hands::pads) {
            use_gamepad();
            connect_pad(1);
        }
        if (is_map(outing.room)) {
            start_fight(visit);
        } else {
            go_to(outing.room);
        }
        const bool skilled = is_map(outing.room) && outing.hands == Hands::keyboard && visit % 2 == 0;
        set_pilot(skilled ? make_autopilot() : make_monkey(options.seed));
    }

    void start_fight(int visit) {
        start(GetParam().room, visit % 3 == 2 ? GameMode::challenge : GameMode::carnage, dice.whole(0, 3));
        step(20);
        close_dialog();
        skip_to_round(dice.whole(1, 36));
        give(WeaponCode(static_cast<Weapon>(dice.whole(1, last_weapon)), false));
        set_money(20000);
        set_money2(20000);
        set_invulnerable(visit % 4 != 3);
    }

    Random dice{static_cast<std::uint64_t>(GetParam().room) * 1000 +
                static_cast<std::uint64_t>(GetParam().hands) * 100 + GetParam().frames_per_second};
};

TEST_P(Endurance, NothingGoesWrong) {
    options.net = {.tcp_port = free_port(), .udp_port = free_port()};
    options.keep_transcript = !is_map(GetParam().room);
    if (GetParam().hands == Hands::fingers) options.system = SystemType::android;
    prepare_rich_profile();

    // 30 outings on maps of 16 minutes each, and 36 elsewhere of 4.
    const int visits = !soaking() ? 2 : is_map(GetParam().room) ? 8 : 4;
    const int seconds = !soaking() ? 10 : is_map(GetParam().room) ? 120 : 60;
    for (int visit = 0; visit < visits; ++visit) {
        set_out(visit);
        for (int played = 0; played < seconds; ++played) {
            if (!game().runtime.running()) set_out(visit);
            step(room().speed);
        }
    }
}

std::string name_of(const testing::TestParamInfo<Outing>& info) {
    constexpr const char* hands[] = {"keyboard", "pads", "fingers"};
    return fmt::format("{}_{}_{}", define_game().room(info.param.room).name,
                       hands[static_cast<int>(info.param.hands)], info.param.frames_per_second);
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Endurance, testing::ValuesIn(outings()), name_of);

}  // namespace
}  // namespace vyx
