#include "game/multiplayer/chat.hpp"

#include "assets/fonts.hpp"
#include "engine/engine.hpp"
#include "game/core/depths.hpp"
#include "game/core/frame_time.hpp"
#include "game/core/globals.hpp"
#include "game/core/text.hpp"
#include "game/multiplayer/announce.hpp"
#include "game/multiplayer/lobby.hpp"
#include "game/player/player.hpp"
#include "game/rounds/level_counter.hpp"
#include "game/world/pickups.hpp"

namespace vyx {

/// One line of the chat. Newer ones push it upward until it is gone; outside the lobby room it also fades.
class obj_lobby_message final : public Entity {
public:
    void write(std::string_view line, Colour colour);
    void move_up();
    void draw_line() const;

private:
    void on_create() override;
    void on_step() override;
    void on_draw() override { draw_line(); }

    std::string text;
    std::size_t name_length = 0;  ///< With its colon; 0 if the line has no author.
    Colour text_color = Colour::white;
    double alpha = 50;  ///< Far above 1, so that it fades only at the end.
    double yy = 0;      ///< The height that it eases towards.
};

namespace {

constexpr std::string_view name_mark = wire::chat_name_mark;
constexpr std::array line_colours{Colour::white, Colour::lime, Colour::red, Colour::orange};
constexpr Colour name_color = Colour::aqua;
constexpr double line_height = 16;

/// The part of a text that goes on its first line: all of it, or up to a space, or 30 characters.
std::string_view first_line(std::string_view text) {
    constexpr int width = 30;
    constexpr int shortest = 13;
    if (character_count(text) <= width + 1) return text;
    const std::string_view line = first_characters(text, width);
    const std::size_t space = line.rfind(' ');
    const bool breaks_at_space = space != line.npos && character_count(line.substr(0, space)) >= shortest;
    return breaks_at_space ? line.substr(0, space) : line;
}

/// The chat is how the others learn that the green key has been found.
void share_green_key(std::string_view text, ChatColour colour) {
    if (colour != ChatColour::green || text.find(":|> has picked up green key!") == text.npos) return;
    if (!exists<obj_key>()) return;
    destroy_all<obj_key>();
    if (auto* player = find<obj_player>()) player->green_key = true;
}

/// On a desktop the lowest line stands where the pause bar comes up.
double lift() {
    return global().platform == Platform::desktop && pause_requested() ? line_height : 0;
}

void show_lines(std::string text, ChatColour colour) {
    std::erase_if(text, [](char c) { return c == '#' || c == '\r' || c == '\n'; });
    share_green_key(text, colour);
    std::string_view rest = text;
    do {
        const std::string_view line = first_line(rest);
        rest.remove_prefix(line.size());
        create<obj_lobby_message>().write(line, line_colours.at(static_cast<std::size_t>(colour)));
        for (obj_lobby_message& shown : each<obj_lobby_message>()) shown.move_up();
    } while (!rest.empty());
}

}  // namespace

void obj_lobby_message::on_create() {
    const bool in_panel = in_room(room_mp_lobby);
    depth = depths::popup;
    x = view().width - (in_panel ? 188 : 16);
    y = yy = !in_panel && global().platform == Platform::desktop ? view().height - 32 : 224;
}

void obj_lobby_message::write(std::string_view line, Colour colour) {
    text = line;
    text_color = colour;
    if (const std::size_t mark = text.find(name_mark); mark != text.npos) {
        text.replace(mark, name_mark.size(), ":");
        name_length = mark + 1;
    }
}

void obj_lobby_message::move_up() {
    constexpr double top = 64;
    yy -= line_height;
    if (yy < top) destroy();
}

void obj_lobby_message::on_step() {
    if (!in_room(room_mp_lobby)) alpha -= scr_delta_ext(0.1);
    const auto* lobby = find<obj_mp_lobby>();
    if (at_most(alpha, 0) || !lobby || lobby->phase == LobbyPhase::game_list) return destroy();
    y -= (y - yy) * scr_delta_time() / 2;
}

void obj_lobby_message::draw_line() const {
    const PenScope lettering({.alpha = alpha, .font = mainosfont});
    const Vec2 at =
        in_room(room_mp_lobby) ? position() : view().origin() + Vec2{x - text_width(text), y - lift()};
    scr_text_outline_small(at.x, at.y, text, Colour::black, text_color);
    if (name_length > 0)
        scr_text_outline_small(at.x, at.y, text.substr(0, name_length), Colour::black, name_color);
}

void scr_add_chat_message(std::string_view text, ChatColour colour, ChatReach reach) {
    if (reach == ChatReach::here || is_host()) show_lines(std::string(text), colour);
    if (reach == ChatReach::everyone) announce(wire::ChatLine{.text = std::string(text), .colour = colour});
}

void say_in_chat(std::string_view words, ChatColour colour) {
    scr_add_chat_message(fmt::format("{}{} {}", global().rank_name, name_mark, words), colour,
                         ChatReach::everyone);
}

void scr_chat_message_draw() {
    for (const obj_lobby_message& line : each<obj_lobby_message>()) line.draw_line();
}

}  // namespace vyx
