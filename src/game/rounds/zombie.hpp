#pragma once

#include "engine/scene/room.hpp"
#include "game/rounds/zombie_body.hpp"

namespace vyx {

class Ally;
class o_explosion;
class obj_grenade;
class obj_grenade2;
class obj_jumper;
struct ShotOwner;

/// What the host last told the joiners about a zombie.
struct ZombieSent {
    Side dir = Side::left;
    double y = 0;
    double hp = 0;
    bool headless = false;
    bool frozen = false;
    SpriteId sprite = SpriteId::none;
};

/// A zombie as the host, or a game without peers, simulates it. It picks its own kind when created.
class obj_zombie : public ZombieBody {
public:
    double leghp = 0;       ///< The leg hits that it can take.
    bool active = true;     ///< From its creation on; a bite asks for it.
    bool canattack = true;  ///< It may bite: not while it rests after a bite.
    bool died_in_xplode = false;
    bool killed = false;  ///< A roster slot has been given the kill.
    double doctake2 = 0;  ///< What a doctor takes from player 2 at each touch.

    Handle<Ally> enemy;      ///< Whom it chases; player 1 while this is empty.
    double dt_to_enemy = 0;  ///< The gap to them when it was last measured.
    double alarmi5 = 0;      ///< Thinks left until it next tries to move nearer, unseen.

    bool send_ghost = false;  ///< The joiners have yet to be told of it.
    double send_counter = 0;  ///< Time since they last heard of it.
    ZombieSent last_send;

    /// True for the first caller only, and for the header once in each of its lives. Whoever finds it dead
    /// asks here before paying a kill.
    bool claim_kill();

    /// Stops it after a bite, until it may bite again in that many frames.
    void rest_after_bite(double frames);

    /// A doctor has robbed someone: player 1 is safe from bites for that many frames. It does not stop.
    void rest_after_theft(double frames);

    /// Starts the fall that turns it into a crawler.
    void lose_legs();

    /// Has it choose its target again in the next frame.
    void retarget_soon() { targeting.set(1); }

    /// Has it try, in the next frame, to move to a spawn point nearer to a player.
    void relocate_soon() { relocation.set(1); }

    /// Has it measure the blasts near it in the next frame.
    void check_blasts_soon() { blast_check.set(1); }

protected:
    /// The hit points that it loses to each kind of blast, at 30 frames a second.
    struct BlastToll {
        double grenade = 0;
        double grenade_upgrade = 0;  ///< For each level bought, at any frame rate.
        double impact = 0;
        double fireball = 0;
    };

    // When its alarms first go off: in frames, times the frame-time factor. The tank takes them as they are.
    static constexpr double first_roam = 25;
    static constexpr double first_stray_check = 60;
    static constexpr double first_measure = 5;
    static constexpr double first_target = 10;

    /// What is left to do once its kind and health are settled.
    void enter_play(int first_frame);

    /// Null only in a room without a player.
    Ally* target();

    /// Whether zombies have more than player 1 to choose from.
    static bool has_choice_of_targets();

    /// Whether it may head for the target: that one stands, and no bait lies about.
    static bool worth_chasing(const Ally& prey);

    void head_for(const Ally& prey);
    void stand_still();
    void hold_for_pause();

    /// Scrambles up a climbable wall just ahead. False if there is none.
    bool climb();

    void turn_at_walls();
    void turn_at_left_edge();
    void measure_distance();
    void introduce_to_joiners();

    /// Moves it to a spawn point if it is stuck where it started, or far from player 1.
    void move_if_stranded();

    /// Settles on whatever it has fallen into.
    void land();

    Side last_dir = Side::none;  ///< `dir` as the last think left it.

    Alarm biting{this, &obj_zombie::recover_from_bite, 0};
    Alarm roaming{this, &obj_zombie::roam, 1};
    Alarm stray_check{this, &obj_zombie::check_for_straying, 6};
    Alarm measuring{this, &obj_zombie::keep_measuring, 7};
    Alarm targeting{this, &obj_zombie::choose_target, 8};

private:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;
    void on_animation_end() override;
    void on_outside_room() override;

    // Where the tank goes its own way.
    virtual void roam();
    virtual void check_for_straying();
    virtual void keep_measuring();
    virtual void choose_target();
    virtual BlastToll blast_toll() const;

    // Birth: zombie_birth.cpp.
    int step_aside();
    void choose_kind();
    void roll_health();
    void dress();
    void roll_rarity();
    void make_rare();

    // Life: zombie.cpp.
    void think();
    void unstick();
    void steer(const Ally& prey);
    void jump_at(const Ally& prey);
    void turn_at_right_edge(const Ally& prey);
    void move();
    void bleed();
    void recover_from_bite();
    void bounce_off(obj_jumper& pad);

    // Relocation: zombie_relocation.cpp.
    void relocate();
    void move_nearer_to(const Ally& goal);

    // Death: zombie_death.cpp.
    void check_blasts();
    void suffer_blast(const obj_grenade& grenade);
    void suffer_blast(const obj_grenade2& explosive);
    void suffer_blast(const o_explosion& fireball);
    bool survives_blast(double damage);
    /// Enters a blast's kill in the roster. True if it counts for the player at this machine.
    bool settle_kill(const ShotOwner& killer);
    void succumb_to_wounds();
    void shed_body(double head_hp);
    void leave_wave() const;
    void drop_prizes() const;
    void leave_remains() const;

    bool kill_claimed = false;

    Alarm bleeding{this, &obj_zombie::bleed, 4};
    Alarm relocation{this, &obj_zombie::relocate, 5};
    Alarm blast_check{this, &obj_zombie::check_blasts, 10};
    Alarm thinking{this, &obj_zombie::think, 11};
};

/// The boss. Whatever acts on zombies acts on it too.
class obj_tank final : public obj_zombie {
public:
    bool going_faster = false;  ///< It has roared at half health.

    /// Whether it is in the view being drawn, or about to enter it.
    bool do_draw() const { return near_view(current_view()); }

private:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_destroy() override;

    void roam() override;
    void check_for_straying() override;
    void keep_measuring() override;
    void choose_target() override;
    BlastToll blast_toll() const override;

    void roar(double shake) const;
    void make_room();
    void trudge();
    void keep_course();
    bool near_view(int index) const;
    void end_boss_fight() const;
};

/// Has every zombie measure, in the next frame, the blasts near it.
void start_blast_check();

/// Takes hit points from every zombie at once, as the D.O.M. does.
void damage_all_zombies(double damage);

}  // namespace vyx
