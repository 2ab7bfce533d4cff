/*
 * Plays by chance: in each frame every switch within reach may flip, and pointers, wheel and
 * sticks may move. All draws come from one seeded generator, so their order and number shape the
 * whole run, and adding one changes what a seed plays. Keys and mouse buttons go through the
 * driver, pointers and pads straight to the input state.
 */
#include "playtest/pilots.hpp"

namespace vyx {
namespace {

constexpr Key keys[] = {key_for('A'), key_for('D'), key_for('W'), key_for('S'),   key_for('R'), key_for('E'),
                        key_for('I'), key_for('Q'), key_for('T'), key_for('1'),   key_for('2'), key_for('3'),
                        Key::space,   Key::enter,   Key::escape,  Key::backspace, Key::shift,   Key::control,
                        Key::left,    Key::right,   Key::up,      Key::down,      Key::tab};
constexpr int pads_in_reach = 2;

class Monkey final : public Pilot {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    void act(Driver& driver) override {
        InputState& input = driver.game().runtime.input;
        // With 23 keys at one in 120, a new key goes down about every five frames. The driver's
        // set_key() also types its character.
        for (const Key key : keys) driver.set_key(key, fidget(input.key(key), 120));
        // The left button is released as readily as it is pressed, one in six, so it is down about
        // half the time.
        for (const MouseButton button : {MouseButton::left, MouseButton::right}) {
            driver.set_button(button,
                              fidget(input.mouse_button(button), button == MouseButton::left ? 6 : 90));
        }
        if (once_in(8)) input.move_pointer(0, somewhere(driver));
        if (once_in(60)) driver.turn_wheel(random_.whole(-1, 1));
        if (!device().is_desktop()) {
            if (once_in(8)) input.move_pointer(1, somewhere(driver));
            input.set_pointer(1, fidget(input.pointers[1], 20));
        }
        for (int slot = 0; slot < pads_in_reach; ++slot) work_pad(input, slot);
    }

    void rest(Driver& driver) override {
        InputState& input = driver.game().runtime.input;
        input.release_all();
        // Each pad is given the connection it already has, so resting plugs nothing in or out.
        for (int slot = 0; slot < pads_in_reach; ++slot) input.connect_pad(slot, input.pads[slot].connected);
    }

private:
    bool once_in(int times) { return random_.whole(1, times) == 1; }

    /// Whether a switch is down next: it is pressed once in so many frames, and held for a few.
    bool fidget(const Switch& now, int rarity) { return now.held ? !once_in(6) : once_in(rarity); }

    /// Half the time on a text, since that is where the buttons are.
    Vec2 somewhere(Driver& driver) {
        const auto& texts = driver.game().runtime.canvas.finished().texts;
        // The test for emptiness comes first, as there would be no index to choose from.
        if (!texts.empty() && once_in(2))
            return texts[random_.whole(0, static_cast<int>(texts.size()) - 1)].area.centre();
        return {random_.unit() * surface_width, random_.unit() * surface_height};
    }

    void work_pad(InputState& input, int slot) {
        InputState::Pad& pad = input.pads[slot];
        // An absent pad uses up no draws.
        if (!pad.connected) return;
        for (Switch& button : pad.buttons) button.set(fidget(button, 100));
        for (double& axis : pad.axes) {
            // A change comes about every 25 frames and centres the stick half the time. Otherwise
            // a draw of 0.75, for instance, becomes 0.5 on the scale from -1 to 1.
            if (once_in(25)) axis = once_in(2) ? 0 : random_.unit() * 2 - 1;
        }
    }

    Random random_;
};

}  // namespace

std::unique_ptr<Pilot> make_monkey(std::uint64_t seed) {
    return std::make_unique<Monkey>(seed);
}

}  // namespace vyx
