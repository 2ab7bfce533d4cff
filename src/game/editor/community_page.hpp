#pragma once

#include "game/editor/map_browser.hpp"

namespace vyx {

class IniFile;

/// The maps that players have shared with the web service: to be searched, voted on and downloaded.
class obj_editor_community final : public MapBrowser {
public:
    void show_list(const IniFile& list);

private:
    /// What the list tells of an entry besides its name.
    struct Details {
        int plus_votes = 0;
        int minus_votes = 0;
        std::string description = "Description";
    };

    enum class Question { none, download, overwrite };

    void on_create() override;
    void on_step() override;

    int button_count() const override;
    void act_on(int button) override;
    void draw_slot(const Slot& slot) const override;
    void draw_buttons() const override;

    void ask_about_download();

    std::vector<std::string> kategory;  ///< The categories' names; each has six entries.
    std::vector<Details> details;       ///< By entry.
    Question question = Question::none;
    std::size_t subject = 0;  ///< The entry that the question is about.
};

}  // namespace vyx
