// What each skill, perk and track is worth in a game: one measure, taken without it and with it.
#include "../weapons/shooting_range.hpp"
#include "game/allies/bot.hpp"
#include "game/core/unlocks.hpp"
#include "game/weapons/customisation.hpp"
#include "game/world/pickups.hpp"

namespace vyx {
namespace {

// Each helper returns a function instead of a result, because gain decides in which of its two
// games the purchase or the measure runs. The returned functions hold copies of their arguments,
// which are gone by the time gain calls them.
class Strength : public ShootingRange {
protected:
    /// How much a measure grows once `buy` has changed the profile and the game has been started again.
    double gain(const std::function<void()>& buy, const std::function<double()>& measure) {
        // The measure runs once in each of two games, so it must set up its own scene from a
        // freshly opened range. The result is signed: a measure that shrinks, such as a waiting
        // time, gives a negative gain.
        open();
        const double plain = measure();
        buy();
        quit();
        open();
        return measure() - plain;
    }

    static std::function<void()> skill(Skill which, int level) {
        return [=] { set_skill_level(which, level); };
    }
    static std::function<void()> track(Weapon weapon, Track which) {
        return [=] { set_custom_level(weapon, which, 5); };
    }
    // The perk's number is both the key under "perks" that marks it as owned and the value that
    // selects it. Owning and selecting are two separate entries, and both are written here.
    std::function<void()> perk(Perk which) {
        return [this, number = static_cast<int>(which)] {
            store("perks", std::to_string(number), 1);
            store("rank", "selected_perk", number);
        };
    }

    // The loss is reckoned from sturdy, so the dummy must start with that many hit points and
    // outlive both shots and the 12 frames after them, as its hp is read last.
    std::function<double()> damage_of(Weapon weapon, double distance) {
        return [=, this] {
            take(weapon);
            const obj_zombie& zombie = dummy(distance);
            fire(2);
            step(12);
            return sturdy - zombie.hp;
        };
    }

    // Counts what is missing from the magazine, which equals the shots fired only as long as no
    // reload falls within fire(45).
    std::function<double()> shots_of(Weapon weapon) {
        return [=, this] {
            take(weapon);
            fire(45);
            return magazine_of(weapon) - gun().bul[weapon];
        };
    }
};

TEST_F(Strength, GunExpertAndShootingSpeedFireFaster) {
    EXPECT_GT(gain(skill(Skill::gun_expert, 15), shots_of(Weapon::uzi)), 0);
    EXPECT_GT(gain(track(Weapon::uzi, Track::shooting_speed), shots_of(Weapon::uzi)), 0);
}

TEST_F(Strength, MeleeFighterAndSteroidsCutDeeper) {
    EXPECT_GT(gain(skill(Skill::melee_fighter, 30), damage_of(Weapon::chainsaw, 28)), 0.3);
    // Whatever the first gain left in the profile is in both measures of this second one, so it
    // cancels out and the limit concerns the perk alone.
    EXPECT_GT(gain(perk(Perk::steroids), damage_of(Weapon::chainsaw, 28)), 0.29);
}

TEST_F(Strength, MedicRevivesSooner) {
    const auto frames_to_revive = [this] {
        auto& bot = create<obj_bot>(player().position());
        bot.hp = 0;
        step(10);
        tap(counter().use_key);
        const auto began = frame_number();
        step_until([&] { return bot.standing(); }, 100);
        return static_cast<double>(frame_number() - began);
    };
    // The gain is negative because the skill shortens the wait: 100 / 8 = 12.5 frames with it
    // against 100 / 3 = 33.3 without, about -20.8. Frames are whole, hence the margin of 1.
    EXPECT_NEAR(gain(skill(Skill::medic, 15), frames_to_revive), 100.0 / 8 - 100.0 / 3, 1);
}

TEST_F(Strength, MoneyFinderFillsEveryDrop) {
    const auto drop = [this] {
        // With no hit points the dummy dies without a shot. If no money shows up within 30 frames,
        // the drop counts as 0.
        dummy(200, 0);
        return step_until(exists<obj_money>, 30) ? find<obj_money>()->amount : 0;
    };
    EXPECT_DOUBLE_EQ(gain(skill(Skill::money_finder, 15), drop), 10);
}

TEST_F(Strength, RunnerGetsFurther) {
    const auto run = [this] {
        set_key(key_for('D'), true);
        step(30);
        return player().x;
    };
    // Both runs last 30 frames from the same start, so the difference in x is the extra distance:
    // 30 * 18 / 27 = 20.
    EXPECT_NEAR(gain(skill(Skill::runner, 18), run), 30 * 18 / 27.0, 2);
}

TEST_F(Strength, HeadshotTakesOneMore) {
    const auto headshot = [this] {
        const obj_zombie& zombie = dummy(100, sturdy, ZombieKind::civil);
        bullet_at(zombie, Shooter::local_player, 22);
        step(3);
        return sturdy - zombie.hp;
    };
    EXPECT_NEAR(gain(perk(Perk::headshot), headshot), 1, tolerance);
}

TEST_F(Strength, DamageLevelsCountOnEveryWeaponThatSellsThem) {
    for (int index = 0; index < customisable_count; ++index) {
        const Customisable gun = customisable(index);
        // The profile is bought and the game restarted anew for each weapon, and the name tells
        // which one failed.
        EXPECT_GT(gain(track(gun.weapon, Track::damage), damage_of(gun.weapon, 70)), 0.01) << gun.name;
    }
}

TEST_F(Strength, AccuracyNarrowsTheSpray) {
    const auto widest_shot = [this] {
        take(Weapon::uzi);
        double widest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            fire();
            for (const obj_bullet& bullet : each<obj_bullet>()) {
                const double off = std::abs(turn_between(bullet.ori_dir, bullet.direction()));
                // Only bullets more than 120 to the right of the player count, and the largest
                // turn over all 60 frames is kept.
                if (bullet.x > player().x + 120) widest = std::max(widest, off);
            }
        }
        return widest;
    };
    EXPECT_LT(gain(track(Weapon::uzi, Track::accuracy), widest_shot), -2);
}

TEST_F(Strength, PiercingCarriesPelletsThroughMoreZombies) {
    const auto kills = [this] {
        take(Weapon::shotgun);
        // Forty weak zombies stand 3 apart, from 60 to 177, so that a pellet that goes on after a
        // hit finds the next one at once.
        for (int place = 0; place < 40; ++place) dummy(60 + 3 * place, 0.6);
        fire(2);
        step(15);
        return global().kills;
    };
    // The shotgun's piercing is sold as its accuracy track, the same one that narrows the uzi's
    // spray above.
    EXPECT_GT(gain(track(Weapon::shotgun, Track::accuracy), kills), 3);
}

TEST_F(Strength, LuckyBastardDropsMorePowerUps) {
    const auto power_ups = [] {
        int dropped = 0;
        for (int death = 0; death < 4000; ++death) {
            dummy(600).destroy();
            dropped += count_of<obj_pickup_powerup>();
            // Without this, a power-up left lying would be counted again after each later death.
            destroy_all<obj_pickup_powerup>();
        }
        return dropped;
    };
    EXPECT_GT(gain(skill(Skill::lucky_bastard, 30), power_ups), 10);
}

}  // namespace
}  // namespace vyx
