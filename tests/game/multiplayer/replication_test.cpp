/*
 * Plays a host and two joiners through the arena and checks that what one machine does turns up on
 * the others. Tests change the real thing on the machine that owns it, let frames run, and then
 * look at the ghost objects, rosters and globals elsewhere. The map is fixed when a machine boots,
 * so extra objects go into arena.more before play(). Many lines depend on which game is current:
 * player(), globals(), sees() and dummy() each switch it, while references into another game stay
 * readable without switching.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/ghost_devices.hpp"
#include "game/multiplayer/ghost_player.hpp"
#include "game/multiplayer/ghost_shots.hpp"
#include "game/multiplayer/ghost_zombie.hpp"
#include "game/player/player.hpp"
#include "game/rounds/corpse.hpp"
#include "game/rounds/gore.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/zombie.hpp"
#include "game/rounds/zombie_body.hpp"
#include "game/weapons/casings.hpp"
#include "game/weapons/explosives.hpp"
#include "game/weapons/flame.hpp"
#include "game/weapons/handgun.hpp"
#include "game/world/boss_music.hpp"
#include "game/world/door.hpp"
#include "game/world/elevator.hpp"
#include "game/world/fridge.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/own_devices.hpp"
#include "game/world/pickups.hpp"
#include "party.hpp"

namespace vyx {
namespace {

constexpr double standing_y = Arena::player_start.y;

class Replication : public Party {
protected:
    /// Puts a player down, and waits until the others have heard of it.
    void place(Peer& peer, double x) {
        // player() makes this peer's game current, so the next line reads the slot of the same
        // player.
        peer.player().x = x;
        const int slot = global().mp_id;
        // A machine with no ghost in that slot passes, which covers the peer itself, since it
        // shows a real player there. The others may be up to 12 off.
        ASSERT_TRUE(until_everywhere(
            [&] { return !ghost_player(slot) || std::abs(ghost_player(slot)->x - x) <= 12; }));
    }

    /// Holds the trigger, aimed at a point, until the condition holds.
    bool fire_until(Peer& peer, Vec2 aim, const std::function<bool()>& condition) {
        const bool done = until(
            [&] {
                // The condition doubles as the driver: until calls it before each frame, so the
                // aim and the button are set in time for that frame.
                peer.move_mouse(aim);
                // The button is up on one frame in sixteen, so a weapon that fires once for each
                // press gets a new press.
                peer.set_button(MouseButton::left, frame_number() % 16 != 0);
                return condition();
            },
            400);
        // Released after a failure too, so that the next weapon in a loop does not start with the
        // trigger held.
        peer.set_button(MouseButton::left, false);
        return done;
    }

    // Throws because ASSERT_TRUE cannot be used in a function that returns a value. The peer is
    // current on return, and the ghost is the first one found, so this suits scenes with a single
    // zombie.
    obj_ghost_zombie& ghost_on(Peer& peer) {
        if (!until(peer, exists<obj_ghost_zombie>, 10)) throw PlayError("no ghost zombie has come");
        return *find<obj_ghost_zombie>();
    }
};

// --- Players ---

TEST_F(Replication, AJoinersWalkJumpAndGunReachTheThirdPlayer) {
    play();
    const Key right = ann->sees(find<obj_level_counter>)->right_key;
    // Still Ann's game, which the line above made current.
    const Key up = find<obj_level_counter>()->up_key;
    const obj_ghost_player& seen = *bob->sees([] { return ghost_player(2); });
    ann->set_key(right, true);
    step(40);
    // The ghost trails a walking player, so 24 is allowed here and only 12 once she has stood
    // still.
    EXPECT_NEAR(seen.x, ann->player().x, 24);
    ann->set_key(right, false);
    ann->set_key(up, true);
    // Heights grow downwards, so a jump makes y smaller.
    EXPECT_TRUE(until([&] { return seen.y < standing_y - 40; }, 30));
    ann->set_key(up, false);

    ann->give({Weapon::ak47, true});
    // Aiming 200 to her left is what should turn the ghost round, to an image_xscale of -1.
    ann->move_mouse(ann->player().position() - Vec2{200, 0});
    step(120);
    EXPECT_NEAR(seen.x, ann->player().x, 12);
    EXPECT_EQ(seen.y, standing_y);
    EXPECT_EQ(seen.gun_sprite, spr_ak47_upgrade);
    EXPECT_EQ(seen.image_xscale, -1);
    EXPECT_TRUE(bob->shows("(P2) Ann"));
}

TEST_F(Replication, AJoinersMoneyReachesEveryRoster) {
    play();
    // Money stops at 65000, so 70000 must read as 65000 both in Bob's roster and on Ann's own
    // machine.
    ann->set_money(70000);
    EXPECT_TRUE(until(
        *bob, [] { return roster()[2].money == 65000; }, 200));
    EXPECT_EQ(ann->globals().money(), 65000);
}

TEST_F(Replication, EveryoneCanReviveEveryoneElse) {
    play();
    // A joiner helps a joiner, the host helps a joiner, and a joiner helps the host.
    for (const auto& [helper, victim] : {std::pair{bob, ann}, {host, bob}, {ann, host}}) {
        place(*helper, victim->player().x);
        const int helper_slot = helper->globals().mp_id;
        const int victim_slot = victim->globals().mp_id;
        victim->set_invulnerable(false);
        victim->player().hp = 0;
        ASSERT_TRUE(until_shown(*helper, "to revive", 200));
        use(*helper);
        // The helper has no ghost of himself on his own machine, so that machine counts as
        // agreeing.
        EXPECT_TRUE(until_everywhere(
            [&] { return ghost_player(helper_slot) ? ghost_player(helper_slot)->reviving : true; }, 3));
        EXPECT_TRUE(until([&] { return victim->player().standing(); }, 45));
        // The victim gets up on his own machine first; the helper's picture of him may take longer
        // to follow.
        EXPECT_TRUE(until(
            *helper, [&] { return ghost_player(victim_slot)->standing(); }, 200));
        // Each helper moves to a spot of his own, 1200 for slot 3 and 1000 for slot 1, so that the
        // players do not pile up where the next revival takes place.
        place(*helper, 900 + 100 * helper_slot);
    }
}

TEST_F(Replication, AJoinerWhoBleedsOutVanishesAndIsBackInTheNextRound) {
    play();
    ann->set_invulnerable(false);
    ann->player().hp = 0;
    // The ghost is only hidden, not removed, so the pointer can be followed while she is out.
    ASSERT_TRUE(until(
        *bob, [] { return !ghost_player(2)->visible; }, 1100));
    step(10);
    // Raising the host's level is enough to begin the next round for everyone.
    ++host->globals().level;
    ASSERT_TRUE(until(
        *bob, [] { return ghost_player(2)->visible; }, 200));
    EXPECT_TRUE(until(
        *bob, [&] { return std::abs(ghost_player(2)->y - standing_y) < 1; }, 90));
}

// --- Shots ---

TEST_F(Replication, EveryWeaponOfAJoinerHurtsOnTheHost) {
    play();
    host->globals().level = 1;
    place(*ann, 1000);
    for (const Weapon weapon : all_weapons) {
        if (weapon == Weapon::blade_shotgun) continue;  // Only allies can fire it.
        // The chainsaw has to be within 30 of its target, while the other weapons are tried from
        // 90 away.
        const Vec2 spot{weapon == Weapon::chainsaw ? 1030.0 : 1090.0, standing_y};
        // A handle, not a reference, since a strong hit may remove the zombie; one that has gone
        // counts as hurt.
        const Handle<obj_zombie> zombie = dummy(spot, 1000);
        ann->give(weapon);
        EXPECT_TRUE(fire_until(*ann, spot, [&] { return host->game(), !zombie || zombie->hp < 1000; }))
            << "weapon " << static_cast<int>(weapon);
        host->sees(destroy_all<obj_zombie>);
        // Gives shots and flames still under way time to end, so that they cannot hurt the next
        // weapon's zombie.
        step(60);
    }
}

TEST_F(Replication, ABurstOfBulletsKeepsItsKindAndEarnsTheKill) {
    play();
    ann->give({Weapon::ak47, true});
    std::set<std::uint32_t> seen;
    ASSERT_TRUE(fire_until(*ann, {900, standing_y}, [&] {
        bob->game();
        for (const obj_ghost_bullet& bullet : each<obj_ghost_bullet>()) {
            EXPECT_TRUE(bullet.mp_upgrade && bullet.mp_id == 2 && bullet.wpn.base() == Weapon::ak47);
            // The same bullet is seen on many frames, so serials are gathered in a set and only
            // different bullets count towards the 35.
            seen.insert(bullet.id().serial);
        }
        return seen.size() > 35;
    }));
    // Ann fired these herself, so none of them may come back to her as a ghost.
    EXPECT_EQ(ann->count<obj_ghost_bullet>(), 0);
    EXPECT_THAT(bob->sounds(), testing::Contains(weapon_info(Weapon::ak47).shot.sound));

    // With one point of health the first hit kills, and the kill must show in Bob's copy of Ann's
    // slot.
    dummy({750, standing_y}, 1);
    EXPECT_TRUE(fire_until(*ann, {750, standing_y}, [&] { return bob->slot(2).kills == 1; }));
}

TEST_F(Replication, AJoinersThrownThingsAreRealOnTheHostAndShownToTheThirdPlayer) {
    play();
    const auto check = [&]<class Thrown, class Shown>() {
        ann->game();
        create<Thrown>(1200, 300).set_motion(45, 12);
        step(5);
        EXPECT_EQ(host->count<Thrown>(), 1);
        EXPECT_EQ(bob->count<Shown>(), 1);
        // Ann must have just her own thing and no echo of it. When both types are the same, that
        // one object is counted twice: 1 + 1 = 2. When they differ it is 0 + 1 = 1.
        EXPECT_EQ(ann->count<Shown>() + ann->count<Thrown>(), (std::is_same_v<Thrown, Shown> ? 2 : 1));
    };
    // The template arguments cannot be deduced from a call without parameters, so the operator is
    // named in full.
    check.operator()<obj_grenade, obj_grenade>();
    check.operator()<obj_flame, obj_flame>();
    check.operator()<obj_grenade2, obj_ghost_nade>();
    // The explosion must also be shown to Bob, who has only the ghost grenade.
    EXPECT_TRUE(until(*bob, exists<obj_ghost_xplosion>, 90));
    check.operator()<obj_meat, obj_ghost_meat>();
    check.operator()<obj_upgraded_shell, obj_upgraded_shell>();
}

TEST_F(Replication, AJoinersKatanaCutsWithItsOwnSkillAndPerk) {
    play();
    place(*ann, 1000);
    // Skill and perk are set only in the host's roster, because the host works out the damage.
    host->slot(2).melee = 9;
    host->slot(2).perk = Perk::steroids;
    const obj_zombie& zombie = dummy({1030, standing_y}, 100);
    ann->player().gun()->select_melee();
    ASSERT_TRUE(fire_until(*ann, {1100, standing_y}, [&] { return zombie.hp < 100; }));
    // Firing ends at the first loss of health, so this is a single cut: 100 - 1.3 = 98.7.
    EXPECT_NEAR(zombie.hp, 100 - 0.5 - 0.6 - 0.2, 1e-9);
}

TEST_F(Replication, OnlyOnesOwnExplosionHurts) {
    play();
    ann->set_invulnerable(false);
    for (const int owner : {1, 2}) {
        // The argument is evaluated before the call and makes Ann's game current, so the explosion
        // is created on her machine. Owner 1 is the host and must cost her nothing; owner 2 is Ann
        // herself and costs one point.
        create<obj_ghost_xplosion>(ann->player().position()).mp_id = owner;
        step(3);
        EXPECT_EQ(ann->player().hp, owner == 2 ? full_hp - 1 : full_hp);
    }
}

// --- Zombies ---

TEST_F(Replication, GhostZombiesFollowTheHostsAndDieWithThem) {
    arena.more = "place obj_zombie_spawn 260 448";
    play();
    ASSERT_TRUE(until(*host, exists<obj_zombie>));
    double worst = 0;
    for (int frame = 0; frame < 300; ++frame) {
        step();
        host->game();
        // Zombies and ghosts are paired by my_mp_id, and the largest gap over 300 frames is kept,
        // so a single jump out of place would show.
        const obj_zombie& real = *find<obj_zombie>();
        bob->game();
        for (const obj_ghost_zombie& ghost : each<obj_ghost_zombie>()) {
            if (ghost.my_mp_id == real.my_mp_id) worst = std::max(worst, std::abs(ghost.x - real.x));
        }
    }
    EXPECT_LT(worst, 32);
    const int zombies = host->count<obj_zombie>();
    EXPECT_EQ(bob->count<obj_ghost_zombie>(), zombies);
    EXPECT_EQ(bob->globals().total_zombies, host->globals().total_zombies);

    const int round = host->globals().level;
    // globals() has just made the host current, so these are the real zombies and not Bob's
    // ghosts.
    for (obj_zombie& zombie : each<obj_zombie>()) zombie.hp = 0;
    step(4);
    EXPECT_EQ(bob->count<obj_headshotdead_zombie>(), zombies);
    EXPECT_EQ(bob->count<obj_money>(), 2 * zombies);
    EXPECT_TRUE(until([&] {
        // New zombies keep coming until the round is over, so they are cleared on each frame, but
        // only while the old round lasts.
        if (host->globals().level == round) destroy_all<obj_zombie>();
        return bob->globals().level > round;
    }));
}

TEST_F(Replication, AGhostZombieBitesLosesItsHeadAndBursts) {
    play();
    ann->set_invulnerable(false);
    // It stands still on top of Ann, so her health changes through bites alone, two points at a
    // time.
    obj_zombie& zombie = dummy(ann->player().position(), 1000);
    const obj_ghost_zombie& ghost = ghost_on(*ann);
    EXPECT_TRUE(until([&] { return ann->player().hp == full_hp - 2; }, 30));

    // The frames above have switched games, and losing a head has to happen in the zombie's own
    // game.
    host->game();
    zombie.lose_head(zombie.position());
    EXPECT_TRUE(until([&] { return ghost.headless && ghost.sprite_index == zombie.sprite_index; }, 100));
    // Health far below zero makes it burst: gore on Ann's screen and no corpse.
    zombie.hp = -50;
    ASSERT_TRUE(until(
        *ann, [] { return !exists<obj_ghost_zombie>(); }, 5));
    EXPECT_TRUE(exists<obj_gore>());
    EXPECT_FALSE(exists<obj_headshotdead_zombie>());
    // The attacker has gone, so Ann must not be left marked as under attack.
    EXPECT_FALSE(ann->player().being_attacked);
}

TEST_F(Replication, TheDoctorRobsAJoinerAndIsGoneWithItsRound) {
    play();
    host->globals().level = doctor_round;
    ann->set_money(1000);
    // The round has to be known everywhere before the zombie appears, for it is the round that
    // makes this one the doctor.
    ASSERT_TRUE(until_everywhere([] { return global().level == doctor_round; }));
    dummy(ann->player().position(), 500);
    EXPECT_EQ(ghost_on(*ann).my_mp_id, 10);
    // One theft takes 10, from 1000 to 990, and the short limit catches it before the next.
    EXPECT_TRUE(until(
        *ann, [] { return global().money() == 990; }, 5));
    ++host->globals().level;
    EXPECT_TRUE(until(
        *ann, [] { return !exists<obj_ghost_zombie>(); }, 90));
}

TEST_F(Replication, TheHeaderShedsItsBodyAndLeavesAnUpgrade) {
    play();
    host->globals().level = header_round;
    ASSERT_TRUE(until_everywhere([] { return global().level == header_round; }));
    obj_zombie& header = dummy({800, standing_y}, 500);
    const obj_ghost_zombie& ghost = ghost_on(*bob);
    ASSERT_TRUE(ghost.is_walking_header());
    // At 5 of 500 it sheds its body. The same ghost goes on as the jumping head, while the body is
    // left as one corpse.
    header.hp = 5;
    EXPECT_TRUE(until([&] { return ghost.is_jumping_head(); }, 110));
    EXPECT_EQ(bob->count<obj_headshotdead_zombie>(), 1);
    header.hp = 0;
    step(4);
    EXPECT_EQ(bob->sees(find<obj_pickup_powerup>)->sprite_index, spr_upgrade_powerups);
}

TEST_F(Replication, ATankOnItsLastLegsIsStillAlive) {
    play();
    host->globals().level = 20;
    // The host is current after globals(), so the tank is a real one.
    auto& tank = create<obj_tank>(800, standing_y);
    const obj_ghost_zombie& ghost = ghost_on(*bob);
    EXPECT_EQ(ghost.my_mp_id, 11);
    // ghost_on has left Bob's game current, so this is the music on his machine.
    EXPECT_TRUE(exists<obj_boss_music>());
    // The last point of health must arrive as 1 and not as 0, since the tank is still in play.
    tank.hp = 1;
    step(10);
    ASSERT_EQ(bob->count<obj_ghost_zombie>(), 1);
    EXPECT_EQ(ghost.hp, 1);
}

TEST_F(Replication, ALateJoinerGetsTheWorldAndTheOthersLoseNothing) {
    arena.more =
        "place obj_door 1400 448\nplace obj_door 1500 448\nplace obj_key 1700 448 colour=green\n"
        "place obj_fridge 0 0\nplace obj_fridge_place 1100 472";
    play();
    // The round, the hurt zombie, the open door and the missing key all come before Cy, who can
    // know of them only from what he is sent on joining.
    host->globals().level = 7;
    dummy({800, standing_y}, 100).hp = 40;
    find<obj_door>()->open_for_peer(1);
    destroy_all<obj_key>();
    step(30);

    Peer& late = join("Cy");
    ASSERT_TRUE(until(late, exists<obj_ghost_zombie>));
    step(3);
    // globals() makes Cy's game current, and the checks down to the fridge look at his world.
    EXPECT_EQ(late.globals().level, 7);
    ASSERT_EQ(count_of<obj_door>(), 1);
    // The first door has been opened, so the one left must be the second and still carry its own
    // number.
    EXPECT_EQ(find<obj_door>()->door_id, 2);
    EXPECT_FALSE(exists<obj_key>());
    EXPECT_EQ(map_fridge()->x, 1100);
    for (Peer* joiner : {&late, ann}) {
        const obj_ghost_zombie& ghost = ghost_on(*joiner);
        // 40 of 100 is 0.4. Ann is checked along with Cy, because his arrival must not double or
        // reset what she already has.
        EXPECT_EQ(ghost.hp / ghost.start_hp, 0.4);
        EXPECT_NEAR(ghost.x, 800, 20);
        EXPECT_EQ(count_of<obj_ghost_zombie>(), 1);
        EXPECT_FALSE(exists<obj_money>());
        EXPECT_TRUE(shield_is_up());
    }
    // With four players, each machine shows the other three.
    EXPECT_TRUE(until_everywhere([] { return count_of<obj_ghost_player>() == 3; }, 1));
}

// --- The level ---

TEST_F(Replication, AJoinersDoorAndPadOpenForEveryoneAndCostThemNothing) {
    arena.more = "place obj_door 1014 448\nplace obj_jumper 1315 448";
    play();
    host->globals().level = 5;
    place(*ann, 1000);
    step(60);
    ann->set_money(1000);
    // Read before Ann buys anything, so that a charge made to everyone would show.
    const double bobs_money = bob->globals().money();
    use(*ann);
    EXPECT_TRUE(until_everywhere([] { return !exists<obj_door>(); }, 30));
    place(*ann, 1300);
    use(*ann);
    EXPECT_TRUE(until_everywhere([] { return find<obj_jumper>()->activated; }, 5));
    // The door costs 250 and the pad 100, which leaves Ann 650.
    EXPECT_EQ(ann->globals().money(), 1000 - 250 - 100);
    EXPECT_EQ(bob->globals().money(), bobs_money);
}

/// A trap door blows once the round reaches eight less the allies standing, so every machine must count the
/// same allies: one who has left and the newcomer in his place are two players, not three.
TEST_F(Replication, ATrapDoorBlowsInTheSameRoundEverywhereAfterAPlayerHasBeenReplaced) {
    arena.more = "place obj_door 1400 448 trap=1";
    play();
    ann->go_to(room_main_menu);
    // Her slot must be free at the host before Cy asks for one.
    ASSERT_TRUE(until(
        *host, [] { return !ghost_player(2); }, 60));
    Peer& cy = join("Cy");
    // Ann's machine still runs, but in the main menu, so until_everywhere would ask it too; on_all
    // asks only those who play.
    const std::vector<Peer*> players{host, bob, &cy};
    const auto on_all = [&](const std::function<bool()>& holds) {
        return std::ranges::all_of(players, [&](Peer* peer) { return peer->sees(holds); });
    };
    ASSERT_TRUE(until([&] { return on_all([] { return count_of<obj_ghost_player>() == 2; }); }));

    const auto reach_round = [&](int round) {
        host->globals().level = round;
        return until([&] { return on_all([&] { return global().level == round; }); }, 120);
    };
    // Two allies give 8 - 2 = 6. If Ann were still counted it would be 8 - 3 = 5, and the door
    // would blow in this round.
    ASSERT_TRUE(reach_round(5));
    step(60);
    for (Peer* peer : players) EXPECT_EQ(peer->count<obj_door>(), 1);
    ASSERT_TRUE(reach_round(6));
    EXPECT_TRUE(until([&] { return on_all([] { return !exists<obj_door>(); }); }, 120));
}

/// A host whose joiners have all gone stands alone, and his trap door waits for the round that it would wait
/// for had he played alone from the start.
TEST_F(Replication, ATrapDoorOfAHostLeftAloneBlowsInTheRoundOfAGameAlone) {
    arena.more = "place obj_door 1400 448 trap=1";
    play();
    for (Peer* leaver : {ann, bob}) leaver->go_to(room_main_menu);
    ASSERT_TRUE(until(
        *host, [] { return !exists<obj_ghost_player>(); }, 60));

    host->globals().level = 7;
    step(60);
    // With no allies the door waits for 8 - 0 = 8, so it has to outlast round 7.
    EXPECT_EQ(host->count<obj_door>(), 1);
    host->globals().level = 8;
    EXPECT_TRUE(until(
        *host, [] { return !exists<obj_door>(); }, 120));
}

/// Allies who have joined a game make its zombies tougher and its kills cheaper, and they stay counted when
/// they leave; one who comes back under his name is the same ally, counted once.
TEST_F(Replication, APlayerWhoComesBackIsCountedOnceAmongTheAllies) {
    play();
    host->globals().level = 20;
    // The tank is made and destroyed with no frame between, so its starting health is read without
    // it ever taking part in the game.
    const auto tank_health = [&] {
        host->game();
        auto& tank = create<obj_tank>(800, standing_y);
        const double health = tank.hp;
        tank.destroy();
        return health;
    };
    const double tank_before = tank_health();
    // Asked on Bob's machine, so that the count of allies is checked at a joiner as well as at the
    // host.
    const double bounty_before = bob->sees(zombie_bounty);

    ann->go_to(room_main_menu);
    ASSERT_TRUE(until(
        *host, [] { return !ghost_player(2); }, 60));
    Peer& back = join("Ann");
    // The machine that Ann left is not among these; her new one takes its place.
    ASSERT_TRUE(until([&] {
        return std::ranges::all_of(std::vector<Peer*>{host, bob, &back},
                                   [](Peer* peer) { return peer->count<obj_ghost_player>() == 2; });
    }));
    EXPECT_EQ(tank_health(), tank_before);
    EXPECT_EQ(bob->sees(zombie_bounty), bounty_before);
}

/// A player whom the host drops and who comes straight back under his name, while his old figure is still
/// on its way out, gets a figure of his own at the host: the old one is no stand-in for him.
TEST_F(Replication, APlayerBackWhileHisOldFigureGoesHasAFigureAtTheHost) {
    play();
    host->game();
    ASSERT_NE(ghost_player(2), nullptr);
    // Freeing the name in the host's roster is what drops her. Her figure still exists for a
    // while, but stays() turns false.
    roster()[2].name = wire::free_slot_name;
    ASSERT_TRUE(until(
        *host, [] { return !ghost_player(2)->stays(); }, 6 * 30));
    roster()[2].name = "Ann";
    scr_create_ghost_players();
    // Only the host runs, ten frames, in which the old figure may go; the one found afterwards
    // must be the new one.
    host->step(10);
    host->game();
    ASSERT_NE(ghost_player(2), nullptr);
    EXPECT_TRUE(ghost_player(2)->stays());
}

TEST_F(Replication, TheFridgeOpensAndMovesEverywhere) {
    arena.more = "place obj_fridge 0 0\nplace obj_fridge_place 1000 472\nplace obj_fridge_place 1400 372";
    play();
    const Vec2 first = host->sees(map_fridge)->position();
    EXPECT_EQ(bob->sees(map_fridge)->position(), first);
    // A joiner starts the move, and the host and Bob must follow it.
    ann->sees(map_fridge)->relocate_soon();
    ASSERT_TRUE(until_everywhere([&] { return map_fridge()->position() != first; }, 8));

    // Puts the fridge at a known place, whichever one it had moved to, so that Ann can be set
    // beside it.
    ann->sees(map_fridge)->move_to({1000, 472});
    place(*ann, 1000);
    step(30);
    ann->set_money(300);
    use(*ann);
    EXPECT_TRUE(until_everywhere([] { return !map_fridge()->ready(); }, 5));
}

TEST_F(Replication, AnElevatorCarriesAJoinerOnEveryScreen) {
    arena.more = "place obj_elevator 1000 448 to=1600,448\nplace obj_elevator 1600 448 to=1000,448";
    play();
    place(*ann, 1000);
    ann->set_money(100);
    // It takes two uses, with time between them, before the doors appear at the host.
    use(*ann);
    step(30);
    use(*ann);
    EXPECT_TRUE(until(*host, exists<obj_elevator_doors>, 3));
    // The far end is at 1600, so beyond 1580 counts as arrived; Ann's own machine has no ghost of
    // her and passes.
    EXPECT_TRUE(until_everywhere([] { return !ghost_player(2) || ghost_player(2)->x > 1580; }, 150));
}

TEST_F(Replication, APowerUpIsMadeOnceAndTakenForEveryone) {
    play();
    ann->game();
    place_power_up({1216, standing_y}, PowerUp::shield).send = true;
    step(20);
    // A limit of 0 checks without another frame: one power-up on each machine, with no second one
    // at Ann's from her own message.
    EXPECT_TRUE(until_everywhere([] { return count_of<obj_pickup_powerup>() == 1; }, 0));
    ann->player().x = 1216;
    EXPECT_TRUE(until_everywhere(shield_is_up, 150));
}

TEST_F(Replication, AJoinersDevicesAreSeenByAllAndHurtOnTheHost) {
    play();
    ann->game();
    // With moving off, the devices are already set down and need nobody to place them.
    create<obj_turret>(800, standing_y).moving = false;
    create<obj_barricade>(1200, standing_y).moving = false;
    create<obj_landmine>(1600, standing_y).moving = false;
    ASSERT_TRUE(until(
        *bob, [] { return count_of<PlacedDevice>() == 3; }, 300));

    // The zombie at 900 stands 100 from the turret, and the one at 1600 right on the mine. Both
    // have health to spare, so the handle stays good.
    for (const double x : {900, 1600}) {
        const Handle<obj_zombie> zombie = dummy({x, standing_y}, 1000);
        EXPECT_TRUE(until(*host, [&] { return zombie->hp < 1000; })) << x;
    }
    EXPECT_TRUE(until(
        *bob, [] { return !exists<obj_ghost_landmine>(); }, 10));
    // Devices go with their owner, on every machine, her own included.
    ann->go_to(room_main_menu);
    EXPECT_TRUE(until_everywhere([] { return !exists<PlacedDevice>(); }, 90));
}

}  // namespace
}  // namespace vyx
