#pragma once

#include <set>
#include <vector>

#include "assets/sounds.hpp"
#include "assets/sprites.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/bullet.hpp"
#include "game/weapons/handgun.hpp"
#include "support/game_test.hpp"

namespace vyx {

constexpr WeaponCode upgraded(Weapon weapon) {
    return {weapon, true};
}

/// The arena, with a loaded gun that points right and zombies that stand still.
class ShootingRange : public GameTest {
protected:
    static constexpr double sturdy = 10000;  ///< Hit points that outlast any test.

    static obj_player& player() { return *find<obj_player>(); }
    static obj_handgun& gun() { return *find<obj_handgun>(); }
    static obj_level_counter& counter() { return *find<obj_level_counter>(); }

    void open(const Arena& arena = {}) {
        start_arena(arena);
        wait_until_ready();
        move_mouse(gun().position() + Vec2{150, 0});
        step(2);
    }

    void open_with_pad(const Arena& arena = {}) {
        open(arena);
        use_gamepad();
        step();
    }

    static void give_damage_bonus(double bonus) {
        start_timed_power_up(PowerUp::damage);
        global().temp_grip = bonus;
    }

    void wait_until_ready() {
        ASSERT_TRUE(step_until([] { return gun().idle() && !gun().reload && gun().bul[gun().weapon] > 0; }));
    }

    /// Takes the weapon in hand with a full magazine.
    void take(WeaponCode code) {
        if (magazine_of(code) > 0) gun().bul[code] = magazine_of(code);
        scr_max_ammo();
        give(code);
        step(2);
        sounds();
    }

    /// Holds the trigger for that many frames.
    void fire(int frames = 1) {
        set_button(MouseButton::left, true);
        step(frames);
        set_button(MouseButton::left, false);
    }

    /// A zombie that far to the right of the player.
    static obj_zombie& dummy(double distance, double hp = sturdy, ZombieKind kind = ZombieKind::fat) {
        auto& zombie = create<obj_zombie>(Arena::player_start);
        zombie.x = Arena::player_start.x + distance;
        zombie.type = kind;
        zombie.sprite_index = spr_civil_zombie1;
        zombie.uniikki = false;
        zombie.hp = zombie.start_hp = hp;
        zombie.speedi = 0;
        return zombie;
    }

    /// A bullet that is about to enter the zombie from the left, that far above its origin.
    static obj_bullet& bullet_at(const Entity& zombie, Shooter shooter, double height = 0) {
        auto& bullet = create<obj_bullet>(zombie.x - 16, zombie.y - height);
        bullet.shooter = shooter;
        bullet.set_direction(0);
        return bullet;
    }

    /// Steps, and counts the entities of a type that come into being meanwhile or are there at the start.
    template <class T>
    int count_over(int frames) {
        std::set<std::uint32_t> seen;
        for (int frame = 0; frame <= frames; ++frame) {
            if (frame > 0) step();
            for (const T& entity : each<T>()) seen.insert(entity.id().serial);
        }
        return static_cast<int>(seen.size());
    }
};

}  // namespace vyx
