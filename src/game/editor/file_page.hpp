#pragma once

#include "game/editor/map_browser.hpp"

namespace vyx {

/// The FILE page: the saved maps, and all that can be done with a map as a whole. Opened under the WORKSHOP
/// tool, it takes its pictures from the web service.
class obj_editor_load final : public MapBrowser {
    enum class Question { none, new_map, load, erase };

    void on_create() override;
    void on_step() override;

    int button_count() const override;
    void act_on(int button) override;
    void click(const Slot& slot) override;
    void fetch_picture(Entry& entry) override;
    void draw_slot(const Slot& slot) const override;
    void draw_buttons() const override;

    void list_saved_maps();
    void ask(Question what, std::size_t entry);
    std::string question_text() const;
    void carry_out(Question agreed);

    Question question = Question::none;
    std::string subject;  ///< The map that the question is about.
};

}  // namespace vyx
