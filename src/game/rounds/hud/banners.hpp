#pragma once

#include <string>
#include <string_view>

#include "engine/assets/ids.hpp"

// The HUD's passing texts. Where `advance` returns a flag, it says whether the banner is still running.
namespace vyx {

/// "ROUND 7": stands and glows red, then slides off to the left.
class RoundBanner {
public:
    RoundBanner();

    void start();
    bool advance();
    void draw() const;
    /// The small number under the money, which glows along with the banner.
    void draw_round_number() const;

private:
    double xx;              ///< What is left of its run.
    double round_stay = 0;  ///< How much of that it will spend standing.
};

/// The new rank after a rank-up, and then its title.
class RankBanner {
public:
    void show_rank();
    void show_title();
    bool advance();
    /// Ranks 10 and 30 come with a trophy, whose banner takes the top of the view.
    void draw(bool under_trophy) const;

private:
    std::string promotion;
    double xxx = 300;  ///< What is left of its run.
};

/// The big tilted name of a new weapon.
class NewGunBanner {
public:
    /// A banner that is running goes on, under the new name.
    void start(std::string_view name, int view_index);
    void advance();
    void draw() const;

private:
    bool new_gun = false;
    std::string newgun_name;
    int for_who = 0;         ///< The view that shows it.
    double new_gun_x = 300;  ///< What is left of its run.
};

struct BannerIcon {
    SpriteId sprite = SpriteId::none;
    int frame = 0;
    double scale = 1;
};

/// A trophy, a medal or the daily mission: icon and text rush in from the two sides, and linger as they pass.
class TrophyBanner {
public:
    void start(std::string_view text, const BannerIcon& icon);
    bool advance();
    void draw() const;

private:
    bool lingering() const;

    std::string trophy_string;
    BannerIcon trophy_icon;
    double tr_ico_x = 0;  ///< How far the icon has come from the view's left edge.
};

/// A short note above the middle of the view.
class InfoLine {
public:
    void start(std::string_view text, int frames);
    void advance();
    void draw() const;

private:
    std::string info_string;
    int info_string_timer = 0;  ///< Frames left; it fades over the last ten.
};

/// A CHALLENGE's clock, and the story that opens it.
class ChallengeTexts {
public:
    void tell(std::string_view line, double alpha);
    void flash_clock(double alpha) { time_leftA = alpha; }
    void fade();
    void draw(int seconds_left) const;

private:
    std::string challenge_string = "you are infected..";
    double challenge_stringA = 5;  ///< The story line's alpha; what is above 1 is time fully lit.
    double time_leftA = 1;         ///< The alpha of the clock's red.
};

}  // namespace vyx
