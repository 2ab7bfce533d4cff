#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/entity.hpp"
#include "game/core/centre_latch.hpp"
#include "game/menus/fades.hpp"
#include "game/rooms.hpp"

namespace vyx {

/// The titles of the built-in maps, by index.
inline constexpr auto map_names = std::to_array<std::string_view>(
    {"ABANDONED HOSPITAL", "RED SNOW", "NIGHT AT THE MALL", "ARISE", "AREA 73", "HOMERUN"});
static_assert(map_names.size() == builtin_maps.size(), "every built-in map has a title");

/// The carousel of maps. Its frame is the entry on show. It sells the locked maps and starts the chosen one.
class obj_select_map final : public Entity {
public:
    int maps_number = std::ssize(builtin_maps) - 1;  ///< The last entry.
    std::string mapname;          ///< Of the entry on show. Whoever shows custom maps keeps it up to date.
    bool can_use_gamepad = true;  ///< The pad's focus is here.

    /// Shows the built-in maps, from the first.
    void show_builtin_maps();
    /// Shows custom maps, by their pictures: 202 by 151, with the origin in the middle.
    void show_custom_maps(std::vector<SpriteId> pictures);
    /// Puts one of them in place, once it has been read.
    void show_custom_picture(std::size_t entry, SpriteId picture);
    /// Shows or hides the two arrows.
    void show_arrows(bool shown);

    /// The entry on show.
    int current() const;
    /// No dialog is open, and no highscore table has pushed it aside.
    bool takes_input() const;
    /// To the previous (-1) or the next (1) entry, in the next frame.
    void turn_soon(int step) { (step < 0 ? turning_back : turning_on).set(1); }

private:
    /// A press on the large picture, for as long as it is held.
    struct Drag {
        Vec2 anchor;
        int timer = 0;  ///< Frames held.
    };

    void on_create() override;
    void on_step() override;
    void on_draw() override;

    void turn_back() { turn(-1); }
    void turn_on() { turn(1); }
    void start_asking() { ask = true; }

    bool shows_custom_maps() const;
    bool locked() const;
    int entry_beside(int offset) const;
    void turn(int step);
    void swipe();
    void read_picks();
    void pick();
    void scr_choose_map();
    void choose_custom_map();
    void report_load_failure();
    void offer_unlock();
    void make_room_for_highscores();

    void draw_entry(int offset, Vec2 at, double scale, Colour tint, double opacity) const;
    void draw_pictures() const;
    void draw_title() const;
    void draw_captions() const;

    bool can_change = true;  ///< No map has been picked yet.
    bool ask = false;        ///< The player is being asked whether to unlock the map.
    double alpha = 1;        ///< Of the texts.
    double alpha_back = 0;   ///< Of the enlarged picture behind everything.
    double cur_x = 0;        ///< How far the pictures have been pulled to the right.
    std::optional<Drag> drag;
    std::vector<SpriteId> custom_pictures;

    Alarm turning_back{this, &obj_select_map::turn_back};
    Alarm turning_on{this, &obj_select_map::turn_on};
    Alarm asking{this, &obj_select_map::start_asking};
    Alarm load_failure{this, &obj_select_map::report_load_failure};
};

/// One of the two arrows that turn the carousel.
class obj_button_next final : public Entity {
    void on_create() override;
    void on_input() override;
    void on_step() override;

    bool ready() const;
    void press();
    void read_pad();

    int step = 1;                     ///< -1 on the left arrow.
    CentreLatch tatti_change{false};  ///< For the turns of the carousel.
};

}  // namespace vyx
