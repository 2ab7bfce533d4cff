#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/entity.hpp"
#include "game/online/web_service.hpp"
#include "wire/web_replies.hpp"

namespace vyx {

struct HighscoreRow {
    std::string name;
    std::string score = "0";
};

using HighscoreRows = std::array<HighscoreRow, wire::highscore_places>;

/// Reads "NAME,SCORE*NAME,SCORE" over as many of the rows as it reaches.
void scr_highscores_encrypt(std::string_view text, HighscoreRows& rows);

/// The online table of a map's best CHALLENGE scores.
class obj_highscores final : public Entity {
public:
    std::string high_level = "hs_map1";  ///< The table's name at the service.

    void load_in(int frames) { loading.set(frames); }

private:
    void on_create() override;
    void on_http(const HttpReply& reply) override;
    void on_step() override;
    void on_draw() override;

    void scr_load_highscores();
    void keep_asking();
    void read_dismissal();
    void pulse();
    void draw_table() const;
    void draw_continue_hint(Vec2 at, Colour colour = Colour::white) const;

    PendingRequest highscores_mysql;
    HighscoreRows rows;
    bool drawthis = false;  ///< A table has come.
    int timeout = 0;        ///< Frames waited for it since the last asking.
    std::optional<Vec2> press_start;
    double tap_alpha = 0;
    int tap_way = 1;

    Alarm loading{this, &obj_highscores::scr_load_highscores};
    Alarm settling{this};  ///< Keeps the press that opened it from closing it.
};

/// Opens the table of the built-in map with that index.
void show_highscores(int map);

/// Submits this game's score under the player's name, and opens the map's table.
void scr_highscore_send();

/// Submits the score unless the player has cheated, and ends the entity that offered to.
void scr_resend(Entity& caller);

}  // namespace vyx
