#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/sprites.hpp"
#include "engine/net/http.hpp"
#include "engine/scene/entity.hpp"
#include "game/editor/drawing.hpp"
#include "game/editor/editor_state.hpp"

namespace vyx {

/// A page with a scrolling grid of maps and a column of buttons, of which the first searches. It lasts for as
/// long as the tool that it was opened under stays active.
class MapBrowser : public Entity {
public:
    /// In the next frame, puts that map file into the editor, under that name if there is one. The page then
    /// closes.
    void load_soon(std::string_view path, std::string_view name = {});

    Tool tool() const { return my_tool; }

protected:
    struct Entry {
        std::string name;  ///< Empty for a gap in the grid.
        LoadedSprite picture;
        bool fetched = false;  ///< The picture has been asked for since the entry came into view.
        RequestId request = RequestId::none;
        std::string arrived;  ///< The picture as it was read or sent, until its turn to be decoded.
        std::string png;      ///< The same, once it has been decoded.
    };

    /// An entry's place in the view.
    struct Slot {
        std::size_t entry = 0;
        Vec2 centre;
    };

    void on_create() override;
    void on_http(const HttpReply& reply) final;
    void on_input() final;
    void on_step() override;
    void on_end_step() final;
    void on_draw() final;

    /// `button` counts from 0, which is the search and never comes here.
    virtual void act_on(int button) = 0;
    virtual int button_count() const = 0;
    /// For a release of either button on an entry.
    virtual void click(const Slot& slot);
    /// Asks the web service for it. Whatever comes, or what an override puts in `arrived`, is decoded in its
    /// turn.
    virtual void fetch_picture(Entry& entry);
    virtual void draw_slot(const Slot& slot) const = 0;
    virtual void draw_buttons() const = 0;

    static Box button_box(int button);
    static void draw_button(int button, Shortcut icon, std::string_view label, Colour colour = Colour::white);
    /// Its picture at that size, lit if it is selected or under the pointer, and its name.
    void draw_entry(const Slot& slot, Vec2 size) const;
    bool lit(const Slot& slot) const;

    /// Whether an entry is selected. If not, the player is told so.
    bool require_selection() const;
    void set_entries(std::vector<Entry> all);
    bool searching() const { return !search_string.empty(); }

    std::vector<Entry> entries;
    std::optional<std::size_t> selected;
    Tool my_tool = Tool::file;

private:
    void read_buttons();
    void read_grid();
    void lay_out();
    void decode_next_picture();
    void load();
    void finish_loading();

    std::vector<Slot> shown;
    std::string search_string;
    bool ask_search = false;
    bool can_press = false;  ///< The click that opened the page is over.
    std::optional<int> button_pressed;
    int page_y = 0;   ///< Where the grid is scrolling to.
    int page_yy = 0;  ///< Where it is.

    std::string selected_file;
    std::string selected_name;

    Alarm loading{this, &MapBrowser::load};
    Alarm closing{this, &MapBrowser::finish_loading};
};

}  // namespace vyx
