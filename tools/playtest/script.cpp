/*
 * Carries out a script line by line and stops at the first failure, reporting its line and the
 * reason. Each line gets a Command of its own, whose run() finds a member by the first word; that
 * member takes its arguments from line_ in the order written, and run() refuses what is left over.
 * Whatever must outlast a line lives in the driver. Launch settings go through options(), which
 * refuses them while a game runs, and most other commands launch the game if needed.
 */
#include "playtest/script.hpp"

#include <algorithm>
#include <istream>
#include <map>
#include <ostream>

#include <fmt/format.h>

#include "engine/engine.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "playtest/command_line.hpp"
#include "playtest/map_picture.hpp"
#include "playtest/pilots.hpp"

namespace vyx {
namespace {

// Down and up only set the state and take no time; a tap runs two frames.
enum class Stroke { down, up, tap };

/// One line being carried out. Each command is a member.
class Command {
public:
    Command(Driver& driver, std::string_view line, std::ostream& report)
        : driver_(driver), line_(line), report_(report) {}

    void run() {
        // Built once and shared by all lines. A new command needs a row here besides its member,
        // and the two names may differ, as with goto.
        static const std::map<std::string, void (Command::*)()> commands{
            {"seed", &Command::seed},
            {"system", &Command::system},
            {"date", &Command::date},
            {"service", &Command::service},
            {"ports", &Command::ports},
            {"steam", &Command::steam},
            {"step", &Command::step},
            {"realtime", &Command::realtime},
            {"slow", &Command::slow},
            {"until", &Command::until},
            {"restart", &Command::restart},
            {"key", &Command::key},
            {"type", &Command::type},
            {"mouse", &Command::mouse},
            {"button", &Command::button},
            {"wheel", &Command::wheel},
            {"pad", &Command::pad},
            {"touch", &Command::touch},
            {"click", &Command::click},
            {"goto", &Command::go_to},
            {"start", &Command::start},
            {"online", &Command::online},
            {"gamepad", &Command::gamepad},
            {"round", &Command::round},
            {"money", &Command::money},
            {"give", &Command::give},
            {"spawn", &Command::spawn},
            {"move", &Command::move},
            {"kill", &Command::kill},
            {"ini", &Command::ini},
            {"invulnerable", &Command::invulnerable},
            {"autopilot", &Command::autopilot},
            {"monkey", &Command::monkey},
            {"room", &Command::room},
            {"texts", &Command::texts},
            {"sounds", &Command::sounds},
            {"entities", &Command::entities},
            {"screenshot", &Command::screenshot},
            {"expect", &Command::expect},
            {"map_picture", &Command::map_picture},
        };
        const auto command = commands.find(line_.word());
        if (command == commands.end()) throw PlayError("no such command");
        (this->*command->second)();
        // Comes after the command, since only the command knows how many words it takes. Its
        // effects have therefore happened already when this fails.
        if (!line_.done()) throw PlayError(fmt::format("'{}' is one word too many", line_.word()));
    }

private:
    // Before the first step

    void seed() { options().seed = static_cast<std::uint64_t>(line_.whole()); }
    void service() { options().net.service_url = line_.word(); }

    void system() {
        options().system = line_.choice<SystemType>({{"linux", SystemType::gnu_linux},
                                                     {"windows", SystemType::windows},
                                                     {"android", SystemType::android},
                                                     {"ios", SystemType::ios}});
    }

    void date() {
        // Turning the dashes into spaces lets a second CommandLine check each part: 2024-11-25 is
        // read as 2024, 11 and 25.
        CommandLine fields(replace_all(line_.word(), "-", " "));
        // Values in braces are evaluated from left to right, which keeps year, month and day in
        // order.
        options().date = {fields.whole(1970, 9999), fields.whole(1, 12), fields.whole(1, 31), 12};
        // Catches only surplus parts; a missing one has already thrown in whole().
        if (!fields.done()) throw PlayError("write the date as YYYY-MM-DD");
    }

    void ports() {
        // The range makes the value fit 16 bits, so the cast cannot wrap. The TCP port comes first
        // on the line.
        options().net.tcp_port = static_cast<std::uint16_t>(line_.whole(1, 65535));
        options().net.udp_port = static_cast<std::uint16_t>(line_.whole(1, 65535));
    }

    void steam() {
        // The folder and the on or off switch are launch settings, whereas subscribe and
        // screenshot act on the running game and launch it if there is none.
        if (line_.take("folder")) {
            options().steam_folder = line_.word();
        } else if (line_.take("subscribe")) {
            driver_.game().steam.subscribe(static_cast<WorkshopItem>(line_.whole()));
        } else if (line_.take("screenshot")) {
            driver_.game().steam.press_screenshot_key();
        } else {
            options().steam_enabled = line_.on_or_off();
        }
    }

    // Time

    void step() { driver_.step(line_.whole()); }
    void realtime() { driver_.set_realtime(line_.on_or_off()); }
    void slow() {
        // Even turning it off launches the game, so launch settings have to come earlier in the
        // script.
        if (line_.take("off")) return driver_.slow_to(std::nullopt);
        driver_.slow_to(line_.real());
    }
    // Only closes the game. Until a later command launches it again, options() accepts settings
    // once more.
    void restart() { driver_.quit(); }
    void until() { check(Driver::patience); }
    // With 0 frames the condition is tested once and no time passes.
    void expect() { check(0); }

    // Input

    void key() {
        const Stroke how = stroke();
        const std::string name = line_.word();
        // SDL's own key names apply, and one with a space needs quotes, as in: key tap "Left
        // Shift".
        const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
        if (code == SDLK_UNKNOWN) throw PlayError(fmt::format("no key is named '{}'", name));
        how == Stroke::tap ? driver_.tap(key_of(code)) : driver_.set_key(key_of(code), how == Stroke::down);
    }

    void type() { driver_.type(line_.word()); }
    // These are pixels of the surface, unlike the points of spawn and move, which lie in the room.
    void mouse() { driver_.move_mouse_on_surface(line_.point()); }
    void wheel() { driver_.turn_wheel(line_.whole()); }
    void click() { driver_.click(line_.word()); }

    void button() {
        const Stroke how = stroke();
        const auto which = line_.choice<MouseButton>(
            {{"left", MouseButton::left}, {"right", MouseButton::right}, {"middle", MouseButton::middle}});
        how == Stroke::tap ? driver_.tap(which) : driver_.set_button(which, how == Stroke::down);
    }

    void pad() {
        const int slot = line_.whole(0, pad_slots - 1);
        // take() leaves a word that does not match, so after these three tries stroke() still
        // finds down, up or tap.
        if (line_.take("connect")) return driver_.connect_pad(slot, true);
        if (line_.take("disconnect")) return driver_.connect_pad(slot, false);
        if (line_.take("axis")) {
            const auto axis = SDL_GameControllerGetAxisFromString(line_.word().c_str());
            if (axis == SDL_CONTROLLER_AXIS_INVALID) throw PlayError("no such axis");
            return move_pad_axis(driver_.game().runtime.input, slot, axis, line_.real());
        }
        const Stroke how = stroke();
        const PadButton which = pad_button();
        how == Stroke::tap ? driver_.tap(slot, which) : driver_.set_pad(slot, which, how == Stroke::down);
    }

    void touch() {
        InputState& input = driver_.game().runtime.input;
        // The upper bound keeps the number a valid index into the pointers.
        const int finger = line_.whole(0, pointer_count - 1);
        // Every form ends in a point, up included. The switch and the position are both set before
        // the next frame, so their order does not show.
        if (!line_.take("move"))
            input.set_pointer(finger, line_.choice<bool>({{"down", true}, {"up", false}}));
        input.move_pointer(finger, line_.point());
    }

    // Short cuts

    void go_to() { driver_.go_to(named_room()); }
    void gamepad() { driver_.use_gamepad(line_.whole(0, pad_slots - 1)); }
    void online() { driver_.go_online(); }
    // Without a number it reports the round instead of changing it.
    void round() { line_.done() ? print_round() : driver_.skip_to_round(line_.whole()); }
    void invulnerable() { driver_.set_invulnerable(line_.on_or_off()); }
    // A null pilot removes the present one, after it has let go of its keys.
    void autopilot() { driver_.set_pilot(line_.on_or_off() ? make_autopilot() : nullptr); }
    // Seeded from the options, so a script can repeat its run; switching it on again starts the
    // same sequence from the beginning.
    void monkey() { driver_.set_pilot(line_.on_or_off() ? make_monkey(driver_.options.seed) : nullptr); }

    void start() {
        const RoomId map = named_room();
        const auto mode =
            line_.choice<GameMode>({{"carnage", GameMode::carnage}, {"challenge", GameMode::challenge}});
        // The mode must be given, but the bots may be left out: "start MAP carnage" plays with
        // none.
        driver_.start(map, mode, line_.done() ? 0 : line_.whole(0, 3));
    }

    void money() { driver_.set_money(line_.whole()); }

    void give() {
        const auto weapon = WeaponCode::from_number(line_.whole());
        // Refuses both a number that is no code and the code of an empty slot.
        if (!weapon || weapon->empty()) throw PlayError("no weapon has that code");
        driver_.give(*weapon);
    }

    void spawn() {
        // The call to game() also makes this game current, which create() below depends on.
        const auto type = driver_.game().runtime.game.types.find(line_.word());
        if (type == driver_.game().runtime.game.types.end()) throw PlayError("no such type can be placed");
        create(*type->second, line_.point());
    }

    void move() {
        const auto found = entities_named(line_.word());
        // Checked before front(), which is undefined on an empty vector.
        if (found.empty()) throw PlayError("there is none");
        found.front()->move_to(line_.point());
    }

    void kill() {
        const auto found = entities_named(line_.word());
        if (found.empty()) throw PlayError("there is none");
        driver_.kill(*found.front());
    }

    /// Before the launch too, to prepare a profile.
    void ini() {
        // Declared out here because folder and file refer into it until the function ends. It
        // stays empty while a game runs, whose own Files is used instead.
        std::optional<Files> unlaunched;
        Files& folder =
            driver_.launched() ? driver_.game().runtime.files : unlaunched.emplace(driver_.options.folder);
        IniFile& file = folder.ini(line_.word());
        const std::string section = line_.word();
        const std::string name = line_.word();
        // "ini FILE SECTION NAME" prints the value, and one more word sets it.
        line_.done() ? print(file.text(section, name)) : file.set(section, name, line_.word());
    }

    // Reports

    void room() { print(driver_.game().runtime.room.name); }
    void screenshot() { driver_.save_screenshot(line_.word()); }

    void map_picture() {
        // Looked up before the pictures are taken, so an unknown map fails at once.
        const RoomId map = named_room();
        save_picture(picture_of_map(driver_, map), line_.word());
    }

    void print_round() {
        // global() belongs to the current game, so the game must be launched and made current
        // first.
        driver_.game();
        print(std::to_string(global().level));
    }

    void texts() {
        // Keeps each text on one line of the report: a line break within it shows as #.
        for (const std::string& text : driver_.texts()) print(replace_all(text, "\r\n", "#"));
    }

    void sounds() {
        // driver_.sounds() runs before the loop body and makes the game current, so runtime()
        // there is the right one.
        for (const SoundId sound : driver_.sounds())
            print(runtime().assets.sounds[static_cast<std::size_t>(sound)].name);
    }

    void entities() {
        // The name is a temporary that lasts for this call only; entities_named() compares with it
        // and keeps no view of it.
        for (const Entity* entity : entities_named(line_.done() ? "" : line_.word())) {
            const std::string& sprite = sprite_info(entity->sprite_index).name;
            // The dash stands in for a missing sprite name, so every line has five fields.
            print(fmt::format("{} {} {} {} {}", entity->type_name(), to_text(entity->x), to_text(entity->y),
                              sprite.empty() ? "-" : sprite, to_text(entity->image_index)));
        }
    }

    // What the commands share

    struct Condition {
        // Tested before each step and once more at the limit.
        std::function<bool()> holds;
        // Called only after a failure, so it describes the state at that moment.
        std::function<std::string()> instead;
    };

    // Takes its words from the line now and stores them in the closures. Reading them inside
    // holds() would use up further words at each test.
    Condition condition() {
        if (line_.take("room")) {
            return {[id = named_room()] { return in_room(id); },
                    [] { return "the room is " + vyx::room().name; }};
        }
        if (line_.take("count")) {
            // The type is taken here and the number in the next statement, matching "count TYPE
            // NUMBER". Both closures copy this one, as it ends with the block.
            const auto count = [this, type = line_.word()] { return std::ssize(entities_named(type)); };
            return {[count, wanted = line_.whole()] { return count() == wanted; },
                    [count] { return fmt::format("there are {}", count()); }};
        }
        if (line_.take("round")) {
            // At least, not exactly, so that waiting for round 5 also succeeds if the game is
            // already at 6.
            return {[wanted = line_.whole()] { return global().level >= wanted; },
                    [] { return fmt::format("the round is {}", global().level); }};
        }
        // For "no text X" the word is taken and wanted becomes false, so the condition holds while
        // X is not shown.
        const bool wanted = !line_.take("no");
        if (!line_.take("text")) throw PlayError("expected room, count, round, text or no text");
        return {[this, wanted, text = line_.word()] { return driver_.shows(text) == wanted; },
                [this] { return fmt::format("the texts are:\n{}", fmt::join(driver_.texts(), "\n")); }};
    }

    void check(int frames) {
        const Condition wanted = condition();
        // The condition has taken its words by now, so a number left for until is its limit, as in
        // "until round 5 200". expect reads none, and run() rejects a number there.
        if (!driver_.step_until(wanted.holds, frames > 0 ? line_.whole_or(frames) : 0))
            throw PlayError(wanted.instead());
    }

    HeadlessOptions& options() {
        // The driver reads its options at launch, so a later change would silently do nothing to
        // the running game.
        if (driver_.launched()) throw PlayError("this must come before the first step");
        return driver_.options;
    }

    Stroke stroke() {
        return line_.choice<Stroke>({{"down", Stroke::down}, {"up", Stroke::up}, {"tap", Stroke::tap}});
    }

    PadButton pad_button() {
        // SDL treats triggers as axes and has no button names for them, so they are matched before
        // it is asked.
        if (line_.take("lefttrigger")) return PadButton::left_trigger;
        if (line_.take("righttrigger")) return PadButton::right_trigger;
        const auto button = pad_button_of(SDL_GameControllerGetButtonFromString(line_.word().c_str()));
        if (!button) throw PlayError("no such button");
        return *button;
    }

    RoomId named_room() {
        const auto& rooms = driver_.definition.rooms;
        // Searches the definition, not the running game, so it needs no launch.
        const auto found = std::ranges::find(rooms, line_.word(), &RoomDefinition::name);
        if (found == rooms.end()) throw PlayError("no such room");
        // A room's id is its position in the definition's list.
        return static_cast<RoomId>(found - rooms.begin());
    }

    /// All of them for an empty name.
    std::vector<Entity*> entities_named(std::string_view type) {
        driver_.game();
        // These point at entities of the live game, so they are for use within the same command,
        // before anything steps.
        std::vector<Entity*> found;
        for (Entity& entity : each<Entity>()) {
            if (type.empty() || entity.type_name() == type) found.push_back(&entity);
        }
        return found;
    }

    void print(std::string_view item) { report_ << item << '\n'; }

    Driver& driver_;
    CommandLine line_;
    std::ostream& report_;
};

}  // namespace

bool run_script(Driver& driver, std::istream& script, std::ostream& report) {
    int number = 0;
    // The flush runs after every line, skipped ones included, so a program at the other end of a
    // pipe gets each answer before it sends the next command.
    for (std::string line; std::getline(script, line); report.flush()) {
        ++number;
        // A # starts a comment only as the first character after blanks; later in a line it is
        // part of a word.
        if (trimmed(line).empty() || trimmed(line).starts_with('#')) continue;
        try {
            // Constructed inside the try, because an unclosed quote throws from the constructor
            // already.
            Command(driver, line, report).run();
        } catch (const std::runtime_error& error) {
            // Flushes here because the return bypasses the loop's own flush. PlayError arrives as
            // a runtime_error, and exceptions of unrelated types pass on to the caller.
            report << "FAILED line " << number << ": " << line << '\n' << error.what() << '\n' << std::flush;
            return false;
        }
    }
    return true;
}

}  // namespace vyx
