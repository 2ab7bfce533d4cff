/*
 * Turns player 1's keys, mouse wheel and typed words into actions. `on_input` handles pausing and
 * weapon changes, while the reload key, the cheats and immortality are called from the step.
 * Cheats match the end of the typed text, and some only set a flag, such as `immortal`, that later
 * steps act on.
 */
#include "assets/sounds.hpp"
#include "engine/engine.hpp"
#include "game/core/debug.hpp"
#include "game/core/dialog.hpp"
#include "game/core/sound.hpp"
#include "game/multiplayer/chat.hpp"
#include "game/player/play_keys.hpp"
#include "game/player/player.hpp"
#include "game/rounds/rewards.hpp"
#include "game/rounds/zombie.hpp"
#include "game/weapons/player_gun.hpp"

namespace vyx {
namespace {

constexpr double debug_money = 9999;
constexpr double blown_apart = -50;

bool keyboard_is_taken() {
    return entering_text() || chat_box_open();
}

/// True, once, when the word has just been typed.
bool cheat_typed(std::string_view word) {
    // Only the end has to match, so stray letters before the word do no harm. The input is cleared
    // on a match, or the same word would count again in the next step.
    if (!typed_text().ends_with(word)) return false;
    clear_input();
    global().cheater = true;
    scr_sound_play(snd_cheat);
    return true;
}

/// Backspace opens the pause menu, and may answer it only after it has been let go.
void read_pause_keys() {
    if (key_pressed(Key::escape)) request_pause();
    if (key_pressed(Key::backspace) && !on_gamepad() && accepts_play_input()) {
        // Stays false until the release below, so the press that opens the menu cannot also answer
        // it.
        global().backbut = false;
        request_pause();
    }
    if (key_released(Key::backspace)) global().backbut = true;
}

/// Slot 1, slot 2 if it is filled, the katana.
void select_next_weapon(PlayerGun& gun) {
    // With slot 1 in use and slot 2 empty, the wheel goes straight to the katana.
    if (gun.usedslot == Slot::first && !gun.slot2.empty()) {
        scr_change_weapon_slot2(gun);
    } else if (!gun.katana_out() && accepts_play_input()) {
        gun.select_melee();
    }
}

void select_previous_weapon(PlayerGun& gun) {
    // An empty slot 2 is passed over here as well, straight to slot 1.
    if (gun.usedslot == Slot::second || gun.slot2.empty()) {
        scr_change_weapon_slot1(gun);
    } else if (gun.katana_out()) {
        scr_change_weapon_slot2(gun);
    }
}

}  // namespace

void obj_player::on_input() {
    read_pause_keys();
    if (key_pressed(key_for('S')) && !keyboard_is_taken()) typed_text().clear();
    if (in_debug && key_pressed(Key::enter)) {
        for (obj_zombie& zombie : each<obj_zombie>()) zombie.hp = blown_apart;
    }
    if (gun() && mouse_wheel() < 0) select_next_weapon(*gun());
    if (gun() && mouse_wheel() > 0) select_previous_weapon(*gun());
}

void obj_player::read_reload_key() {
    if (on_gamepad() || !accepts_play_input() || !gun()) return;
    if (play_key_pressed(&obj_level_counter::reload_key)) scr_reload_pressed(*gun());
}

void obj_player::scr_cheats() {
    // Words written in a chat box or a text field must not set off a cheat.
    if (keyboard_is_taken()) return;
    if (cheat_typed("goldraintoday")) scr_add_money(1000);
    if (cheat_typed("zenrex")) {
        scr_add_money(10000);
        revive_soon();
    }
    if (cheat_typed("steelhideplan")) {
        scr_debug_text(*this, "IMMORTALITY ON");
        immortal = true;
    }
    if (cheat_typed("openhatchx")) toggle_debug_mode();
    if (cheat_typed("backtolifex")) revive_soon();
    if (cheat_typed("endmyturn")) {
        hp = 0;
        bleed_out = 0;
        dyingg = true;
    }
    if (cheat_typed("fillallclipsup")) scr_max_ammo();
}

void obj_player::toggle_debug_mode() {
    in_debug = !in_debug;
    // Immortality follows the debug mode both ways, so switching it off also ends what
    // "steelhideplan" gave.
    immortal = in_debug;
    scr_debug_text(*this, in_debug ? "DEBUGMODE ON" : "DEBUGMODE OFF");
    if (!in_debug) return;
    scr_add_money(debug_money);
    green_key = true;
}

void obj_player::stay_immortal() {
    hp = full_hp;
    // Runs in each step while `immortal`, so the purse returns to 9999 whatever was earned or
    // spent in between.
    set_cash(debug_money);
    if (gun()) gun()->grenades = 2;
}

}  // namespace vyx
