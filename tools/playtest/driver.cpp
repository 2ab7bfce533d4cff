/*
 * Turns a person's actions into changes of a headless game's input state, which the following
 * frames read. Access to the game goes through game(), which launches it when needed and makes it
 * current. Each step() paces, repairs the player, lets the pilot act and runs the frame, in that
 * order. Taps and clicks step by themselves, while the plain setters leave that to the caller. The
 * queries read what the canvas last finished.
 */
#include "playtest/driver.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/math/numbers.hpp"
#include "engine/storage/disk.hpp"
#include "engine/text/text.hpp"
#include "game/setup.hpp"
#include "platform/sdl/sdl_input.hpp"

namespace vyx {
namespace {

/// What a key types on a plain keyboard; empty for nothing.
std::string character_of(Key key, bool shifted) {
    // Letter keys carry the code of their capital, so A without shift is lowered to a. Shift makes
    // no difference to digits.
    const auto code = static_cast<char>(key);
    const bool types = key == Key::space || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
    if (!types) return {};
    return shifted ? std::string(1, code) : lower_case(std::string(1, code));
}

/// Holds something down for a frame, and lets it go for one.
void tap_with(Driver& driver, const std::function<void(bool)>& press) {
    // The second frame shows the game the release. Without it, two taps in a row would look like
    // one long press.
    for (const bool down : {true, false}) {
        press(down);
        driver.step();
    }
}

}  // namespace

Driver::Driver() : definition(define_game()) {}
Driver::~Driver() = default;

HeadlessGame& Driver::game() {
    if (!game_) {
        game_ = std::make_unique<HeadlessGame>(definition, options);
        game_->runtime.start();
    }
    // Repeated on each call and not just at launch, since another driver's game may have become
    // current in between.
    game_->runtime.activate();
    return *game_;
}

void Driver::quit() {
    // The pilot, the pacing and the invulnerability belong to the driver and outlast the game.
    if (game_) game_->runtime.shut_down();
    game_.reset();
}

void Driver::step(int frames) {
    // The frame count is tested first, so step(0) launches nothing. A game that stops running ends
    // the loop early.
    for (int frame = 0; frame < frames && game().runtime.running(); ++frame) {
        if (pacer_) pacer_->wait(paced_rate());
        if (invulnerable_) keep_player_whole();
        if (pilot_) pilot_->act(*this);
        game_->run_frame();
    }
}

int Driver::paced_rate() {
    const int speed = room().speed;
    const auto slowed = game().device.slowed_to_fps;
    // In a room of speed 60, a limit of 24 gives 24, one of 100 gives 60, and one of 0.3 rounds to
    // 0 and is raised to 1.
    return slowed ? std::clamp(round_even(*slowed), 1, speed) : speed;
}

bool Driver::step_until(const std::function<bool()>& condition, int limit) {
    // Launches first, so that the condition has a game to look at. It is tested before each step:
    // a limit of 2 means up to three tests and two steps, and a limit of 0 a single test without a
    // step.
    for (game(); !condition(); step()) {
        if (limit-- <= 0) return false;
    }
    return true;
}

void Driver::set_pilot(std::unique_ptr<Pilot> pilot) {
    // The old pilot lets go while it still exists; otherwise its keys would stay held with nobody
    // to release them.
    if (pilot_) pilot_->rest(*this);
    pilot_ = std::move(pilot);
}

void Driver::set_key(Key key, bool down) {
    // Only the change from up to down types, so this has to look at the key before set_key() below
    // alters it.
    if (down && !input().key(key).held) {
        if (key == Key::backspace) input().erase_typed();
        input().type(character_of(key, input().key(Key::shift).held));
    }
    input().set_key(key, down);
}

void Driver::tap(Key key) {
    tap_with(*this, [&](bool down) { set_key(key, down); });
}

void Driver::type(std::string_view text) {
    while (!text.empty()) {
        const std::string_view character = first_characters(text, 1);
        text.remove_prefix(character.size());
        const Key key = key_of(lower_case(character).front());
        input().type(character);
        // Sets the key on the input directly, because Driver::set_key() would type the character a
        // second time.
        tap_with(*this, [&](bool down) { input().set_key(key, down); });
    }
}

void Driver::move_mouse_on_surface(Vec2 pixel) {
    input().move_pointer(0, pixel);
}
void Driver::move_mouse(Vec2 point) {
    move_mouse_on_surface(game().runtime.room.views[0].to_surface(point));
}
void Driver::set_button(MouseButton button, bool down) {
    input().set_mouse_button(button, down);
}

void Driver::tap(MouseButton button) {
    tap_with(*this, [&](bool down) { set_button(button, down); });
}

void Driver::click(Vec2 point) {
    click_on_surface(game().runtime.room.views[0].to_surface(point));
}

void Driver::click(std::string_view text) {
    const DrawnText* found = find_text(text);
    if (!found) throw PlayError(fmt::format("\"{}\" is not on the screen", text));
    // The centre is copied out before any frame runs, as the found text belongs to the canvas.
    click_on_surface(found->area.centre());
}

void Driver::click_on_surface(Vec2 pixel) {
    move_mouse_on_surface(pixel);
    step();
    tap(MouseButton::left);
}

void Driver::turn_wheel(int notches) {
    input().wheel += notches;
}

void Driver::set_finger(int index, Vec2 point, bool down) {
    // Finger 0 is the same pointer that the mouse moves.
    input().move_pointer(index, game().runtime.room.views[0].to_surface(point));
    input().set_pointer(index, down);
}

void Driver::connect_pad(int slot, bool connected) {
    input().connect_pad(slot, connected);
}
void Driver::set_pad(int slot, PadButton button, bool down) {
    input().set_pad_button(slot, button, down);
}
void Driver::set_pad(int slot, PadAxis axis, double value) {
    input().set_pad_axis(slot, axis, value);
}

void Driver::tap(int slot, PadButton button) {
    tap_with(*this, [&](bool down) { set_pad(slot, button, down); });
}

std::vector<std::string> Driver::texts() {
    std::vector<std::string> texts;
    for (const DrawnText& drawn : game().runtime.canvas.finished().texts) {
        if (std::ranges::find(texts, drawn.text) == texts.end()) texts.push_back(drawn.text);
    }
    return texts;
}

const DrawnText* Driver::find_text(std::string_view text) {
    const DrawnText* found = nullptr;
    for (const DrawnText& drawn : game().runtime.canvas.finished().texts) {
        // An exact match gives way only to a later exact one. With "Play" drawn before "Play
        // again", a search for "Play" keeps the first, though the second lies on top.
        const bool have_exact = found && found->text == text;
        if (drawn.text == text || (!have_exact && drawn.text.find(text) != std::string::npos)) found = &drawn;
    }
    return found;
}

std::vector<DrawnSprite> Driver::drawn(SpriteId sprite) {
    std::vector<DrawnSprite> found = game().runtime.canvas.finished().sprites;
    std::erase_if(found, [sprite](const DrawnSprite& drawn) { return drawn.sprite != sprite; });
    return found;
}

std::vector<SoundId> Driver::sounds() {
    return game().runtime.mixer.take_started();
}

void Driver::save_screenshot(const std::filesystem::path& file) {
    save_picture(game().screenshot(), file);
}

void save_picture(const Image& picture, const std::filesystem::path& file) {
    if (!replace_file(file, encode_png(picture))) throw PlayError(file.string() + " cannot be written");
}

}  // namespace vyx
