// One shot, from the mouse button to the HUD and the profile, through every part of the game it crosses.
#include "assets/sprites.hpp"
#include "game/core/ini_store.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/bullet.hpp"
#include "game/weapons/handgun.hpp"
#include "game/world/pickups.hpp"
#include "support/game_test.hpp"

namespace vyx {
namespace {

class OneShot : public GameTest {
protected:
    static obj_player& player() { return *find<obj_player>(); }
    static obj_handgun& gun() { return *find<obj_handgun>(); }

    /// A civil zombie that stands still that far right of the player, and that one pistol round kills.
    static obj_zombie& target(double distance) {
        auto& zombie = create<obj_zombie>(Arena::player_start + Vec2{distance, 0});
        zombie.type = ZombieKind::civil;
        zombie.sprite_index = spr_civil_zombie1;
        zombie.uniikki = false;
        zombie.hp = zombie.start_hp = 1;
        zombie.speedi = 0;
        return zombie;
    }

    void get_ready() {
        ASSERT_TRUE(step_until([] { return gun().idle() && !gun().reload && gun().bul[gun().weapon] > 0; }));
    }
};

TEST_F(OneShot, KillsPaysAndCountsFromTheTriggerToTheHudAndTheProfile) {
    store("rank", "skill4", 3);  // One level of MONEY FINDER: each of the two drops is worth 12.
    start_arena();
    get_ready();
    destroy_all<obj_zombie>();
    destroy_all<obj_money>();
    const int kills = global().kills;
    const int xp = global().rank_xp();
    const int hits = player().hits;
    const int rounds = gun().bul[Weapon::pistol];
    const double money = global().money();

    obj_zombie& zombie = target(200);
    const Vec2 body = zombie.position() + Vec2{0, -8};  // Below the head, which would pay a headshot.
    click(body);
    EXPECT_EQ(gun().bul[Weapon::pistol], rounds - 1);
    ASSERT_TRUE(step_until([] { return !exists<obj_zombie>(); }, 30)) << "the bullet never killed it";
    EXPECT_FALSE(exists<obj_bullet>());

    EXPECT_EQ(global().kills, kills + 1);
    EXPECT_EQ(player().hits, hits + 1);
    EXPECT_EQ(player().headshots, 0);
    EXPECT_EQ(global().rank_xp(), xp + 1);
    EXPECT_EQ(scr_ini_read_int("rank", "XP"), xp + 1);
    ASSERT_EQ(count_of<obj_money>(), 2);
    for (const obj_money& drop : each<obj_money>()) EXPECT_EQ(drop.amount, 12);

    // The player walks over the cash, which flies to the HUD and pays half of each drop.
    player().move_to({body.x, player().y});
    ASSERT_TRUE(step_until([] { return !exists<obj_money>(); }, 200));
    EXPECT_EQ(global().money(), money + 12);
    EXPECT_TRUE(step_until([&] { return shows(std::to_string(static_cast<int>(money) + 12)); }, 60));

    // Within a second the kill is in the profile, where the next start finds it.
    step(room().speed + 1);
    quit();
    finish_startup();
    EXPECT_EQ(global().kills, kills + 1);
    EXPECT_EQ(global().rank_xp(), xp + 1);
}

}  // namespace
}  // namespace vyx
