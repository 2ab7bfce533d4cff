#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/sprites.hpp"
#include "engine/scene/entity.hpp"
#include "engine/system/steam.hpp"
#include "game/core/centre_latch.hpp"
#include "game/menus/page_turn.hpp"

namespace vyx {

/// The tabs above the carousel that switch between built-in and custom maps.
class obj_select_map_settings final : public Entity {
    enum class Page { original, custom };

    void on_create() override;
    void on_input() override;
    void on_step() override;
    void on_draw() override;

    void turn_to(Page wanted);
    void turn_over() { turn_to(pages.chosen == Page::original ? Page::custom : Page::original); }
    void fade();
    void fill_carousel();
    void read_next_icon();
    void read_pad();
    void draw_tab(Page tab, std::string_view caption) const;

    std::vector<std::string> level_list;
    std::vector<LoadedSprite> icons;  ///< By map; empty where it has none that can be read.
    std::size_t icons_read = 0;       ///< Those before it have been.
    PageTurn<Page> pages{.chosen = Page::original, .shown = Page::original, .alpha = 1};
    bool has_focus = false;        ///< The pad's focus is here, not on the carousel.
    CentreLatch tatti_can{false};  ///< For the stick's pushes, both ways.

    Alarm pad_turn{this, &obj_select_map_settings::turn_over};
};

/// Builds a custom map in `room_editor_play`, and then removes itself.
class obj_editor_play final : public Entity {
    void on_create() override { building.set(1); }
    void on_step() override;
    void build();

    bool refused = false;  ///< The map cannot be played, and the player is reading why.

    Alarm building{this, &obj_editor_play::build};
};

/// Stands in the main menu, and fetches the maps that the player has subscribed to in the Workshop. A run
/// goes with the player through the rooms until it has taken every item subscribed when it began.
class obj_steam_workshop final : public Entity {
public:
    void import_in(double frames) { importing.set(frames); }

private:
    /// Through the items subscribed when it began, one a frame: each waits for the disk to take its files.
    struct Run {
        std::vector<WorkshopItem> items;
        std::size_t done = 0;
        int updated_maps = 0;
        int new_maps = 0;
    };

    void on_create() override;
    void on_step() override;
    void import_items();
    void import_next();
    void finish_run();

    std::optional<Run> run;
    RoomId home{};  ///< Where it stands when it has no run.

    Alarm importing{this, &obj_steam_workshop::import_items};
};

/// Makes the exported map of that name the one that `room_editor_play` builds. False if the name is unsafe or
/// the copy fails.
bool stage_custom_map(std::string_view name);

/// Imports the subscribed Workshop maps soon, if this room does that. For when Steam becomes ready.
void start_workshop_import();

}  // namespace vyx
