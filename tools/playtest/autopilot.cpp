#include <cmath>

#include "engine/engine.hpp"
#include "game/allies/navigator.hpp"
#include "game/core/frame_time.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/rounds/zombie.hpp"
#include "game/rounds/zombie_body.hpp"
#include "game/world/door.hpp"
#include "game/world/jump_pad.hpp"
#include "game/world/pickups.hpp"
#include "game/world/wall_buys.hpp"
#include "playtest/marksman.hpp"
#include "playtest/pilots.hpp"

namespace vyx {
namespace {

constexpr double gun_range = 240;
constexpr double blade_range = 56;
constexpr double safe_distance = 80;
constexpr double safe_distance_with_blade = 36;
constexpr double same_floor = 40;     ///< The most by which heights differ on one floor.
constexpr double loot_range = 400;    ///< It goes for what lies nearer than this.
constexpr double aim_reach = 80;      ///< From the muzzle to where the mouse is put.
constexpr double leap_distance = 72;  ///< Nearer than this, a zombie can be leapt over.
constexpr double leap_length = 128;
constexpr double pad_price = 100;
constexpr double ammunition_fund = 60;  ///< What it keeps back when it buys a door.

// In frames at 30 a second.
constexpr double planning_period = 20;
constexpr double hunting_delay = 90;     ///< It waits this long for the zombies to come by themselves.
constexpr double tank_patience = 450;    ///< And this long while a tank is about.
constexpr double stalemate_after = 600;  ///< With no zombie hurt for this long, it tries somewhere else.
constexpr double wandering_time = 450;

/// What the hands do in one frame.
struct Controls {
    Side way = Side::none;
    bool jump = false;
    bool fire = false;
    bool reload = false;
    bool use = false;
    std::optional<Slot> draw;
};

/// Plays player 1 with keyboard and mouse. It reads the game's state, and changes none of it.
class Autopilot final : public Pilot {
public:
    void act(Driver& driver) override {
        player_ = find<obj_player>();
        gun_ = player_ ? player_->gun() : nullptr;
        const auto* counter = find<obj_level_counter>();
        if (!gun_ || !counter || player_->down() || !accepts_play_input()) return rest(driver);

        controls_ = {};
        survey();
        watch_progress();
        const ZombieBody* victim = victim_from(gun_->position());
        quiet_for_ = victim ? 0 : quiet_for_ + scr_delta_time();
        if (!player_->in_air) {
            plan_age_ += scr_delta_time();
            if (plan_age_ >= planning_period) plan();
        }
        move();
        fight(driver, victim);
        press(driver, *counter);
    }

    void rest(Driver& driver) override {
        for (const Key key : std::exchange(held_, {})) driver.set_key(key, false);
        if (std::exchange(firing_, false)) driver.set_button(MouseButton::left, false);
    }

private:
    // Looking about

    /// Maps the room afresh when it is a new one, or a door has gone.
    void survey() {
        if (navigator_ && surveyor_.is(*player_) && doors_ == count_of<obj_door>()) return;
        navigator_.emplace(*player_);
        surveyor_ = player_;
        doors_ = count_of<obj_door>();
        give_up_route();
    }

    void watch_progress() {
        double health = 0;
        for (const ZombieBody& zombie : each<ZombieBody>()) health += zombie.hp;
        stalled_for_ = std::exchange(zombie_health_, health) == health ? stalled_for_ + scr_delta_time() : 0;
        wandering_for_ -= scr_delta_time();
        if (stalled_for_ < stalemate_after) return;
        stalled_for_ = 0;
        wandering_for_ = wandering_time;
        retreat_ = {random_.unit() * room().width, random_.unit() * room().height};
    }

    Box body_at(Vec2 place) const { return player_->box().moved(place - player_->position()); }

    const ZombieBody* victim_from(Vec2 place) const {
        return choose_victim(place, fights_up_close(*gun_) ? blade_range : gun_range, *navigator_);
    }

    double gap_to(const ZombieBody& zombie) const { return std::abs(zombie.x - player_->x); }
    Side side_of_player(const ZombieBody& zombie) const {
        return zombie.x > player_->x ? Side::right : Side::left;
    }

    /// The nearest zombie on the player's own floor, if it is nearer than that; only on that side, if given.
    const ZombieBody* threat_within(double distance, Side side = Side::none) const {
        const ZombieBody* threat = nullptr;
        for (const ZombieBody& zombie : each<ZombieBody>()) {
            const double gap = gap_to(zombie);
            if (gap >= distance || std::abs(zombie.y - player_->y) > same_floor) continue;
            if (side != Side::none && side_of_player(zombie) != side) continue;
            if (!navigator_->has_clear_shot(player_->position(), zombie.box().centre())) continue;
            threat = &zombie;
            distance = gap;
        }
        return threat;
    }

    // Planning

    void plan() {
        plan_age_ = 0;
        route_.clear();
        under_way_ = false;
        seller_ = nullptr;
        if (!navigator_->is_mapped(player_->position())) return step_off();
        if (wandering_for_ > 0) return wander();
        if (go_for_gun() || go_for_loot() || go_for_door()) return;
        // A tank comes by itself, and a hunt would lead into its arms, unless it has stuck above or below.
        if (quiet_for_ > (exists<obj_tank>() ? tank_patience : hunting_delay))
            set_out([this](Vec2 place) { return victim_from(place) != nullptr; });
    }

    bool set_out(const Navigator::Goal& goal) {
        auto route = navigator_->find_route(player_->position(), goal, global().money() >= pad_price);
        if (route) route_ = std::move(*route);
        return route.has_value();
    }

    /// Sets out for the nearest thing of a family that is wanted, until the gap to it is below `reach`.
    template <class Thing, class Wanted>
    const Thing* set_out_for(double reach, Wanted wanted) {
        std::vector<const Thing*> things;
        for (const Thing& thing : each<Thing>()) {
            if (wanted(thing)) things.push_back(&thing);
        }
        const Thing* found = nullptr;
        const auto reaches_one = [&](Vec2 place) {
            for (const Thing* thing : things) {
                if (distance_between(body_at(place), thing->box()) < reach) found = thing;
            }
            return found != nullptr;
        };
        return !things.empty() && set_out(reaches_one) ? found : nullptr;
    }

    bool go_for_gun() {
        seller_ = set_out_for<obj_weapon_parent>(1, [this](const obj_weapon_parent& shop) {
            return shop.on_sale() && shop.cost() <= global().money() && worth_buying(*gun_, shop.weapon);
        });
        buying_gun_ = static_cast<bool>(seller_);
        return buying_gun_;
    }

    bool go_for_door() {
        seller_ = set_out_for<obj_door>(8, [](const obj_door& door) {
            return door.solid() && door.cost() + ammunition_fund <= global().money();
        });
        return static_cast<bool>(seller_);
    }

    bool go_for_loot() {
        const auto close_by = [this](const Entity& loot) { return player_->distance_to(loot) < loot_range; };
        const auto lying = [&](const obj_money& cash) { return !cash.activated && close_by(cash); };
        return set_out_for<obj_money>(64, lying) || set_out_for<obj_pickup_powerup>(1, close_by) ||
               set_out_for<obj_key>(1, close_by);
    }

    /// Zombies that it cannot reach are moved, or rot, once it is out of their sight.
    void wander() {
        for (double slack = 64; slack < room().width + room().height; slack *= 2) {
            if (set_out([&](Vec2 place) { return distance_between(place, retreat_) < slack; })) return;
        }
    }

    /// Leaves a perch that is too narrow for the navigator's map.
    void step_off() {
        route_.push_back({.to = {player_->x + (random_.whole(0, 1) == 0 ? -32 : 32), player_->y}});
    }

    void give_up_route() {
        route_.clear();
        plan_age_ = planning_period;
    }

    // Moving

    void move() {
        const bool landed = std::exchange(was_in_air_, player_->in_air) && !player_->in_air;
        if (landed) plan();
        if (!route_.empty()) {
            follow_route();
        } else if (seller_) {
            buy_from(*seller_);
        }
        const bool must_get_through = wandering_for_ > 0 || (buying_gun_ && seller_);
        if (!player_->in_air && !must_get_through) keep_distance();
    }

    void follow_route() {
        const Leg& leg = route_.front();
        if (player_->in_air || leg.kind == Leg::Kind::walk || under_way_) {
            controls_.way = leg.steering(player_->x, player_->v_speed);
            if (controls_.way == Side::none && !player_->in_air && leg.kind == Leg::Kind::walk) next_leg();
            return;
        }
        controls_.way = way_to(player_->x, leg.from.x);
        if (controls_.way != Side::none) return;
        const auto* pad = nearest<obj_jumper>(player_->position());
        controls_.jump = leg.kind == Leg::Kind::jump;
        controls_.use = leg.kind == Leg::Kind::pad && pad && !pad->activated;
        under_way_ = controls_.jump;
    }

    void next_leg() {
        route_.pop_front();
        if (!route_.empty()) follow_route();
    }

    void buy_from(const Entity& seller) {
        if (player_->distance_to(seller) >= 8 || (buying_gun_ && !player_->overlaps(seller))) {
            controls_.way = way_to(player_->x, seller.box().centre().x);
        } else if (buying_gun_ && gun_->usedslot != spare_slot(*gun_)) {
            controls_.draw = spare_slot(*gun_);
        } else {
            controls_.use = true;
            plan_age_ = planning_period;
        }
    }

    /// Backs away from the nearest zombie, and leaps over it when there is no room to.
    void keep_distance() {
        const bool up_close = fights_up_close(*gun_);
        const double reach = up_close ? safe_distance_with_blade : safe_distance;
        const ZombieBody* on_left = threat_within(reach, Side::left);
        const ZombieBody* on_right = threat_within(reach, Side::right);
        if (on_left && on_right) return break_out(*on_left, *on_right);
        const ZombieBody* threat = on_left ? on_left : on_right;
        if (!threat) return;
        const Side away = on_left ? Side::right : Side::left;
        if (controls_.way == away) return;

        const bool cornered = !navigator_->has_footing({player_->x + 16 * sign(away), player_->y});
        if (cornered && !up_close && gap_to(*threat) < leap_distance) return leap_to(opposite(away));
        controls_.way = cornered ? Side::none : away;
        controls_.jump = false;
        route_.clear();
    }

    /// Hemmed in, it goes out past the side without a tank, or else past the farther zombie.
    void break_out(const ZombieBody& on_left, const ZombieBody& on_right) {
        const bool tank_left = on_left.type == ZombieKind::tank;
        const bool tank_right = on_right.type == ZombieKind::tank;
        const bool through_left = tank_left != tank_right ? tank_right : gap_to(on_left) > gap_to(on_right);
        const ZombieBody& barrier = through_left ? on_left : on_right;
        const Side way = through_left ? Side::left : Side::right;
        if (gap_to(barrier) < leap_distance) return leap_to(way);
        controls_.way = way;
        controls_.jump = false;
        route_.clear();
    }

    void leap_to(Side way) {
        controls_.way = way;
        controls_.jump = true;
        route_.clear();
        route_.push_back({.to = {player_->x + leap_length * sign(way), player_->y}});
    }

    // Fighting

    void fight(Driver& driver, const ZombieBody* victim) {
        const bool at_the_counter = controls_.use && buying_gun_;
        if (!controls_.draw && !at_the_counter && gun_->usedslot != best_slot(*gun_))
            controls_.draw = best_slot(*gun_);
        controls_.fire = victim && !controls_.draw;
        controls_.reload = !victim && !controls_.draw && gun_->cur_w_bul < magazine_of(gun_->weapon) / 2;

        const Vec2 muzzle = gun_->position();
        if (victim) {
            driver.move_mouse(muzzle + along(direction_between(muzzle, weak_spot(*victim)), aim_reach));
        } else if (controls_.way != Side::none) {
            driver.move_mouse({muzzle.x + aim_reach * sign(controls_.way), muzzle.y});
        }
    }

    void press(Driver& driver, const obj_level_counter& keys) {
        std::vector<Key> wanted;
        const auto hold = [&](Key key, bool down) {
            if (down) wanted.push_back(key);
        };
        const auto tap = [&](Key key, bool down) { hold(key, down && std::ranges::count(held_, key) == 0); };
        hold(keys.left_key, controls_.way == Side::left);
        hold(keys.right_key, controls_.way == Side::right);
        hold(keys.up_key, controls_.jump);
        tap(keys.reload_key, controls_.reload);
        tap(keys.use_key, controls_.use);
        tap(keys.primary_key, controls_.draw == Slot::first);
        tap(keys.secondary_key, controls_.draw == Slot::second);
        tap(keys.melee_key, controls_.draw == Slot::melee);

        for (const Key key : held_) {
            if (std::ranges::count(wanted, key) == 0) driver.set_key(key, false);
        }
        for (const Key key : wanted) driver.set_key(key, true);
        held_ = std::move(wanted);
        driver.set_button(MouseButton::left, firing_ = controls_.fire);
    }

    // Good for one frame.
    const obj_player* player_ = nullptr;
    const PlayerGun* gun_ = nullptr;
    Controls controls_;

    std::vector<Key> held_;
    bool firing_ = false;

    std::optional<Navigator> navigator_;
    Handle<const obj_player> surveyor_;  ///< Whose room the navigator knows.
    int doors_ = 0;

    Itinerary route_;
    Handle<const Entity> seller_;  ///< The shop or door at the route's end.
    bool buying_gun_ = false;
    bool under_way_ = false;  ///< It has taken off for the jump that the route begins with.
    bool was_in_air_ = false;
    double plan_age_ = 0;

    double quiet_for_ = 0;  ///< Since it last had something to shoot at.
    double zombie_health_ = 0;
    double stalled_for_ = 0;
    double wandering_for_ = 0;
    Vec2 retreat_;
    Random random_{1};
};

}  // namespace

std::unique_ptr<Pilot> make_autopilot() {
    return std::make_unique<Autopilot>();
}

}  // namespace vyx
