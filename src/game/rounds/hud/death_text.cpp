/*
 * Types the closing text one character per call and paints what has been typed so far. Two cursors
 * run over two strings, and both typed parts are drawn from the same point, white over green.
 */
#include "game/rounds/hud/death_text.hpp"

#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/core/sound.hpp"
#include "game/online/highscores.hpp"
#include "game/player/player.hpp"
#include "game/player/touch_controls.hpp"
#include "game/rounds/hud/lettering.hpp"
#include "game/rounds/hud/tints.hpp"

namespace vyx {
namespace {

constexpr double darkness = 0.8;
constexpr double tremble = 3;

}  // namespace

void DeathText::type_letter() {
    if (finished()) return;
    const std::string_view letter = first_characters(words.rest(), 1);
    words.position += letter.size();
    // With "abc" and highlights "b", only the second call moves this cursor.
    if (picked.rest().starts_with(letter)) picked.position += letter.size();
    if (letters_typed++ % 2 == 0) scr_sound_play(snd_typewriter);
}

void DeathText::draw_screen() const {
    const auto* player = find<obj_player>();
    if (!player || !player->died) return;
    hide_action_buttons();
    fill_rectangle(hud_view().box(), Colour::black, darkness);
    // The dark covers each view, the words only the first.
    if (current_view() != 0) return;
    tint_edges(Colour::black, 0.5);
    if (exists<obj_highscores>()) return;

    const Vec2 margin{view().width / 16, view().height / 4};
    // Picked once per draw, so both layers shake together.
    const Vec2 at = view().origin() + margin + Vec2{random_real(tremble), random_real(tremble)};
    draw_lettering(at, words.typed(), {.colour = Colour::green, .alpha = darkness});
    draw_lettering(at, picked.typed(), {.alpha = darkness});
}

}  // namespace vyx
