#pragma once

#include <string>
#include <string_view>

#include "engine/scene/entity.hpp"

namespace vyx {

inline constexpr std::string_view bug_log_file = "bug_tracker.txt";

/// Shows a fading line at the bottom left of the screen.
void scr_debug_text(const Entity& source, std::string_view text);

/// Adds a dated line to the bug log.
void scr_bugs(std::string_view message);

/// One such fading line. Its `y` is its lift above the bottom of the view.
class obj_debug_check_text final : public Entity {
public:
    std::string mytext;

private:
    void on_create() override;
    void on_step() override { make_way(); }
    void on_draw() override;
    void make_way();

    double alpha = 2;
};

/// Place it in a room to try out the alpha test on all that is drawn.
class obj_shaders_start final : public Entity {
    void on_create() override;
    void on_draw() override;
};

/// Place it in a room to see how many frames a second the machine could draw.
class obj_shaders_end final : public Entity {
    void on_create() override;
    void on_draw() override;
    void sample();

    int fos = 0;  ///< That frame rate.
    Alarm sampling{this, &obj_shaders_end::sample};
};

}  // namespace vyx
