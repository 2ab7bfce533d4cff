#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/globals.hpp"
#include "platform/headless/headless_game.hpp"
#include "platform/system/frame_pacer.hpp"

namespace vyx {

class Driver;

/// What was asked for did not come about.
class PlayError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays by itself: before each frame it works the driver's keys, mouse and pads, and never steps.
class Pilot {
public:
    virtual ~Pilot() = default;
    virtual void act(Driver& driver) = 0;
    /// Lets go of whatever it holds.
    virtual void rest(Driver& driver) = 0;
};

/// Plays the real game headless, as a person would, with short cuts to a situation. Scripts and tests both
/// use it. The game is launched by the first call that needs it; every call makes it the game that game code
/// sees.
class Driver {
public:
    static constexpr int patience = 3000;  ///< Frames.

    Driver();
    ~Driver();

    /// These two take effect at the next launch.
    HeadlessOptions options;
    GameDefinition definition;

    HeadlessGame& game();
    bool launched() const { return game_ != nullptr; }
    /// Closes the game as closing its window would. The next call launches it again in the same folder.
    void quit();

    // Time

    void step(int frames = 1);
    /// Steps until the condition holds. False if it still does not after `limit` frames.
    bool step_until(const std::function<bool()>& condition, int limit = patience);
    /// Paces the frames by the clock, for play with other processes.
    void set_realtime(bool on) { pacer_ = on ? std::optional(FramePacer()) : std::nullopt; }
    /// Plays as a machine that reaches at most this many frames a second, whatever the room's speed: its
    /// clock gives each frame that long, and so does the pacing by the clock.
    void slow_to(std::optional<double> frames_per_second) { game().device.slowed_to_fps = frames_per_second; }
    void set_pilot(std::unique_ptr<Pilot> pilot);

    // Input. A tap holds for one frame and releases for one; nothing else here steps.

    /// A key going down also types its character.
    void set_key(Key key, bool down);
    void tap(Key key);
    /// Taps a key for each character.
    void type(std::string_view text);
    void move_mouse_on_surface(Vec2 pixel);
    /// To a point of the room as view 0 shows it now.
    void move_mouse(Vec2 point);
    void set_button(MouseButton button, bool down);
    void tap(MouseButton button);
    /// Moves to a point of the room, waits a frame, and taps the left button.
    void click(Vec2 point);
    /// The same for the middle of a drawn text. Throws PlayError when it is not on the screen.
    void click(std::string_view text);
    void turn_wheel(int notches);
    /// Moves a finger to a point of the room, and puts it down or lifts it.
    void set_finger(int index, Vec2 point, bool down);
    void connect_pad(int slot, bool connected = true);
    void set_pad(int slot, PadButton button, bool down);
    void tap(int slot, PadButton button);
    void set_pad(int slot, PadAxis axis, double value);

    // Short cuts. Those that enter a room let start-up finish first, and throw PlayError if it is not
    // entered.

    void finish_startup();
    void go_to(RoomId id);
    void start(RoomId map, GameMode mode = GameMode::carnage, int bots = 0);
    /// Connects a pad and switches to gamepad mode, as its Start button does in a menu.
    void use_gamepad(int slot = 0);
    /// Counts as logged in to the cloud, without an account.
    void go_online();
    /// Ends the wave; the round that then begins has this number.
    void skip_to_round(int number);
    /// A zombie, the tank included, dies in its next step as from a mortal wound.
    void kill(Entity& zombie);
    /// Puts a weapon, with ammunition, into player 1's hands.
    void give(WeaponCode weapon);
    /// Sets player 1's or player 2's cash, the rank or its experience, as play could have left them.
    void set_money(double amount);
    void set_money2(double amount);
    void set_rank(int level);
    void set_xp(int xp);
    void set_invulnerable(bool on) { invulnerable_ = on; }

    // What the last frame showed, and what was heard.

    /// Each text once, in the order of drawing.
    std::vector<std::string> texts();
    /// The topmost drawn text that is `text`, or else that contains it. Null if there is none.
    const DrawnText* find_text(std::string_view text);
    bool shows(std::string_view text) { return find_text(text) != nullptr; }
    std::vector<DrawnSprite> drawn(SpriteId sprite);
    /// The sounds started since the last asking.
    std::vector<SoundId> sounds();
    void save_screenshot(const std::filesystem::path& file);

private:
    InputState& input() { return game().runtime.input; }
    int paced_rate();
    void click_on_surface(Vec2 pixel);
    void keep_player_whole();

    std::unique_ptr<HeadlessGame> game_;
    std::unique_ptr<Pilot> pilot_;
    std::optional<FramePacer> pacer_;
    bool invulnerable_ = false;
};

/// As a PNG. Throws PlayError when it cannot be written.
void save_picture(const Image& picture, const std::filesystem::path& file);

}  // namespace vyx
