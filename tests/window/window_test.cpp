// The real program in a real window, on a virtual X display with no window manager, worked with real key and
// mouse events.
//
// A step that does not come about ends the test at once: it throws, saying where the window does not show
// what the headless twin does and which of the twin's texts it shows, with pictures of the screen and of what
// the game should have shown, and the game's log. Waits follow the game's own work rather than the clock, so
// that a loaded machine only makes them slower; a game that has stopped working, or works on and on without
// getting there, ends them.

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/disk.hpp"
#include "game/player/player.hpp"
#include "game/rounds/spawning.hpp"
#include "platform/system/folders.hpp"
#include "support/game_test.hpp"
#include "support/ports.hpp"
#include "window/dead_service.hpp"
#include "window/idle_window_manager.hpp"

namespace vyx {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A game that uses no processor time for this long has hung, or been stopped.
constexpr auto stall_limit = 30s;
/// The processor time, in seconds, that the game may spend on one step of a test: many times what it needs.
constexpr double work_limit = 90;
/// The mean difference, in 255, under which the window shows what the twin does.
constexpr double alike = 8;
/// However slowly the game is given its time, a test ends by itself, with a reason, before ctest stops it.
constexpr auto test_limit = 18min;
constexpr Vec2 surface_size{surface_width, surface_height};

/// A shell command, which is ended with this object at the latest.
class Process {
public:
    explicit Process(const std::string& command) : pid_(fork()) {
        if (pid_ != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        _exit(127);
    }
    /// Asks it to end, and ends it if it has not within a few seconds, as a hung game would not.
    ~Process() {
        if (pid_ > 0) kill(pid_, SIGTERM);
        for (const auto until = Clock::now() + 5s; pid_ > 0 && Clock::now() < until;) {
            if (waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = 0;
            std::this_thread::sleep_for(20ms);
        }
        if (pid_ > 0) kill(pid_, SIGKILL);
        wait();
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The exit status; -1 if a signal ended it.
    int wait() {
        if (pid_ > 0) waitpid(std::exchange(pid_, 0), &status_, 0);
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }
    /// How it ended, once it has.
    std::string exit_status_text() const {
        if (WIFSIGNALED(status_)) return fmt::format("it was ended by signal {}", WTERMSIG(status_));
        return fmt::format("it ended, with exit status {}", WEXITSTATUS(status_));
    }
    /// Whether it ended within the time given; if not, it is ended.
    bool ends_within(Clock::duration limit) {
        for (const auto until = Clock::now() + limit; running();) {
            if (Clock::now() > until) {
                kill(pid_, SIGKILL);
                wait();
                return false;
            }
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }
    bool running() {
        if (pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = 0;
        return pid_ > 0;
    }
    /// The processor time that it has used so far, in seconds.
    double work() const {
        std::ifstream file(fmt::format("/proc/{}/stat", pid_));
        const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The name, in brackets, may hold blanks; after it come 11 fields, then the user and system times.
        std::istringstream fields(stat.substr(std::min(stat.rfind(')') + 1, stat.size())));
        std::string skipped;
        for (int field = 0; field < 11; ++field) fields >> skipped;
        double user = 0;
        double system = 0;
        fields >> user >> system;
        return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    pid_t pid_;
    int status_ = 0;
};

/// The screen that Xvfb keeps in a file: a header of big-endian words, a colour table, and rows of BGRX.
Image read_screen(const std::filesystem::path& file) {
    const std::string bytes = read_file(file).value_or("");
    if (bytes.size() < 80) return {};
    const auto word = [&](std::size_t index) {
        std::uint32_t value = 0;
        std::memcpy(&value, &bytes.at(index * 4), 4);
        return static_cast<int>(ntohl(value));
    };
    const int header_size = word(0), row_size = word(12), colours = word(19);
    Image screen = Image::blank(word(4), word(5));
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            const char* pixel = &bytes.at(header_size + colours * 12 + y * row_size + x * 4);
            std::reverse_copy(pixel, pixel + 3, screen.pixel(x, y));
            screen.pixel(x, y)[3] = 255;
        }
    }
    return screen;
}

/// The mean difference of two pictures of the surface, from 0 to 255, in an area given in its pixels.
double difference(const Image& a, const Image& b, const Box& area) {
    const auto thumbnail = [&](const Image& image) {
        return image.resized(surface_width, surface_height)
            .cropped(round_even(area.left), round_even(area.top), round_even(area.width()),
                     round_even(area.height()))
            .resized(6, 2)
            .rgba;
    };
    const auto ours = thumbnail(a);
    const auto theirs = thumbnail(b);
    double sum = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) sum += i % 4 == 3 ? 0 : std::abs(ours[i] - theirs[i]);
    return sum / static_cast<double>(ours.size());
}

/// A place on the screen, as a person would read it.
std::string describe(const Box& area) {
    return fmt::format("{} by {} at {}, {}", area.width(), area.height(), area.left, area.top);
}

/// Where a window of this size shows the surface: as large as it fits, in the middle, with its shape kept.
Box picture_in(const Box& window) {
    const double scale = std::min(window.width() / surface_width, window.height() / surface_height);
    const Vec2 margin = (Vec2{window.width(), window.height()} - surface_size * scale) * 0.5;
    return Box{0, 0, surface_width * scale, surface_height * scale}.moved(Vec2{window.left, window.top} +
                                                                          margin);
}

class Window : public testing::Test {
protected:
    void TearDown() override { twin.quit(); }

    /// Starts an X server, on a display number that it finds free, with a screen of this size.
    void open_screen(Vec2 size) {
        x_server.emplace(
            fmt::format("exec Xvfb -displayfd 1 -nolisten tcp -noreset -fbdir '{0}' -screen 0 {1}x{2}x24 "
                        ">'{0}/display' 2>/dev/null",
                        home.path().string(), size.x, size.y));
        wait_until("the X server", *x_server,
                   [&] { return read_file(home / "display").value_or("").ends_with('\n'); });
        display = ":" + std::string(trimmed(*read_file(home / "display")));
        std::filesystem::create_directories(home / "saves");
    }

    /// The game is told of a web service of its own, which is down, as the twin has none.
    std::string game_command(const std::string& environment,
                             const std::filesystem::path& program = game_program()) const {
        return fmt::format(
            "cd '{0}/saves' && exec env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME='{0}' "
            "XDG_CONFIG_HOME='{0}' VYX_SERVICE_URL='{1}' LP_NUM_THREADS=2 {2} '{3}' 2>'{0}/log'",
            home.path().string(), service->url(), environment, program.string());
    }
    static std::filesystem::path game_program() { return assets_folder().parent_path() / "vyx-revenax"; }
    std::string log() const { return read_file(home / "log").value_or(""); }

    /// Starts the game in `home/saves`, and gives its window the keyboard: with no window manager, that is up
    /// to us. The twin is taken through the start-up too.
    void launch(const std::string& environment = "") {
        game.emplace(game_command(fmt::format("DISPLAY={} {}", display, environment)));
        wait_until("the game's window", [&] { return !xdotool("search --name '^VYX-Revenax$'").empty(); });
        xdotool("search --name '^VYX-Revenax$' windowfocus");
        twin.step(100);
    }

    /// Runs xdotool, and gives what it printed. An X server that does not answer ends the test.
    std::string xdotool(const std::string& commands) const {
        Process run(fmt::format("DISPLAY={} exec xdotool {} >'{}' 2>&1", display, commands,
                                (home / "xdotool").string()));
        if (!run.ends_within(stall_limit)) {
            throw std::runtime_error(
                fmt::format("\"xdotool {}\" did not end within {} s", commands, stall_limit.count()));
        }
        return read_file(home / "xdotool").value_or("");
    }

    /// Where the game's window is on the screen.
    Box window_area() const {
        std::map<std::string, double> values;
        std::istringstream lines(xdotool("search --name '^VYX-Revenax$' getwindowgeometry --shell"));
        for (std::string line; std::getline(lines, line);) {
            if (const auto equals = line.find('='); equals != std::string::npos)
                values[line.substr(0, equals)] = std::atof(line.c_str() + equals + 1);
        }
        return {values["X"], values["Y"], values["X"] + values["WIDTH"], values["Y"] + values["HEIGHT"]};
    }
    void resize_window(Vec2 size) const {
        xdotool(fmt::format("search --name '^VYX-Revenax$' windowsize {} {}", size.x, size.y));
    }

    /// A pixel of the surface as the window shows it now.
    Vec2 on_screen(Vec2 pixel) const {
        const Box picture = picture_in(window_area());
        return Vec2{picture.left, picture.top} + pixel * (picture.width() / surface_width);
    }
    void point_at(Vec2 pixel) const {
        const Vec2 place = on_screen(pixel);
        xdotool(fmt::format("mousemove {} {}", round_even(place.x), round_even(place.y)));
    }
    /// The pointer stays where it clicked, as the twin's does: a slow game may not yet have looked at the
    /// click when it would have moved on, and either way both show a button under it alike.
    void click_at(Vec2 pixel) const {
        point_at(pixel);
        xdotool("sleep 0.2 click 1");
    }

    Image screen() const { return read_screen(home / "Xvfb_screen0"); }
    /// What the window shows of the surface, at the surface's size.
    Image shown() const {
        const Box picture = picture_in(window_area());
        const Image whole = screen();
        if (whole.width == 0 || picture.empty() || picture.right > whole.width ||
            picture.bottom > whole.height)
            return Image::blank(surface_width, surface_height);
        return whole
            .cropped(round_even(picture.left), round_even(picture.top), round_even(picture.width()),
                     round_even(picture.height()))
            .resized(surface_width, surface_height);
    }

    /// A web service on a port that nothing else uses, for the game to ask.
    static std::unique_ptr<DeadService> own_service() {
        constexpr int tries = 10;  // A port found free may be taken by another program before it is bound.
        for (int attempt = 0; attempt < tries; ++attempt) {
            if (auto service = DeadService::open(free_port())) return service;
        }
        throw std::runtime_error("no port for a web service of the test's own");
    }

    /// Where a failed test keeps a picture.
    static std::filesystem::path kept_picture(std::string_view what) {
        const std::filesystem::path folder = std::filesystem::current_path() / "window-failures";
        std::filesystem::create_directories(folder);
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        return folder / fmt::format("{}-{}.png", replace_all(test, "/", "-"), what);
    }

    /// Ends the test with what differed, what the screen showed, and what the twin says it should have.
    [[noreturn]] void give_up(const std::string& what, const std::string& why,
                              const std::string& difference = "") {
        std::string report = difference + fmt::format("Waited in vain for {}: {}.\n", what, why);
        if (const Image whole = screen(); whole.width > 0) {
            const auto shot = kept_picture("screen");
            save_picture(whole, shot);
            report += fmt::format("The X screen is in {}; the game's window was {}.\n", shot.string(),
                                  describe(window_area()));
        }
        if (twin.launched()) {
            const auto expected = kept_picture("expected");
            twin.save_screenshot(expected);
            report += fmt::format("The game should show what is in {}, with the texts:", expected.string());
            for (const std::string& text : twin.texts()) report += " \"" + text + "\"";
            report += "\n";
        }
        throw std::runtime_error(report + "The game's log:\n" + log());
    }

    /// Waits until `done` holds, for as long as `worker` keeps working at it. When it gives up, `unlike` says
    /// what differed.
    void wait_until(const std::string& what, Process& worker, const std::function<bool()>& done,
                    const std::function<std::string()>& unlike = {}) {
        const double work_at_start = worker.work();
        auto last_work = std::pair(Clock::now(), work_at_start);
        const auto stop = [&](std::string_view why) {
            give_up(what, std::string(why), unlike ? unlike() : "");
        };
        while (!done()) {
            const auto now = Clock::now();
            const double work = worker.work();
            if (work > last_work.second) last_work = {now, work};
            if (!worker.running()) {
                if (done()) return;
                stop(worker.exit_status_text());
            }
            if (now - last_work.first > stall_limit)
                stop(fmt::format("it used no processor time for {} s", stall_limit.count()));
            if (work - work_at_start > work_limit)
                stop(fmt::format("it worked {:.0f} s of processor time at it", work_limit));
            if (now > deadline) stop("the test's time ran out");
            std::this_thread::sleep_for(50ms);
        }
    }
    void wait_until(const std::string& what, const std::function<bool()>& done,
                    const std::function<std::string()>& unlike = {}) {
        wait_until(what, *game, done, unlike);
    }
    /// Waits for a process to end, for as long as it keeps working, and gives its exit status.
    int wait_for_end(const std::string& what, Process& process) {
        wait_until(what, process, [&] { return !process.running(); });
        return process.wait();
    }

    /// Waits until the window shows, in an area, what the twin shows there.
    void wait_to_show(const Box& area, const std::string& what) {
        const Image expected = twin.game().screenshot();
        wait_until(
            what, [&] { return difference(shown(), expected, area) < alike; },
            [&] { return unlike_the_twin(area, expected); });
    }
    /// What the window shows otherwise than the twin: in an area, and of the twin's texts.
    std::string unlike_the_twin(const Box& area, const Image& expected) {
        const Box picture = picture_in(window_area());
        const Image whole = screen();
        if (picture.left < 0 || picture.top < 0 || picture.right > whole.width ||
            picture.bottom > whole.height) {
            return fmt::format("The window shows its picture at {}, not wholly on the screen of {} by {}.\n",
                               describe(picture), whole.width, whole.height);
        }
        const Image window = shown();
        std::string report = fmt::format(
            "The window does not show what the twin does at {} of the surface: they differ by {:.0f} in 255, "
            "and under {:.0f} is alike.\n",
            describe(area), difference(window, expected, area), alike);
        std::string missing;
        std::string there;
        for (const std::string& text : twin.texts()) {
            const DrawnText* drawn = twin.find_text(text);
            const bool shows = drawn && difference(window, expected, drawn->area) < alike;
            (shows ? there : missing) += " \"" + text + "\"";
        }
        report += fmt::format(
            "Of the twin's texts the window shows{} in their places, and instead of{} it shows "
            "something else.\n",
            there.empty() ? " none" : there, missing.empty() ? " none" : missing);
        const auto kept = kept_picture("window");
        save_picture(window, kept);
        return report + fmt::format("What the window shows of the surface is in {}.\n", kept.string());
    }
    /// Where the twin draws a text.
    Box area_of(std::string_view label) {
        const DrawnText* text = twin.find_text(label);
        if (text == nullptr) give_up(fmt::format("\"{}\"", label), "the game does not draw it");
        return text->area;
    }
    void wait_to_show(std::string_view label, std::string_view where = "") {
        wait_to_show(area_of(label), fmt::format("\"{}\"{}", label, where));
    }
    /// Clicks a text where the window shows it, once it does; and does the same in the twin.
    void click(std::string_view label) {
        twin.step(60);
        wait_to_show(label);
        click_at(area_of(label).centre());
        twin.click(label);
    }

    IniFile profile() const {
        IniFile file;
        file.parse(read_file(home / "saves/data.dat").value_or(""));
        return file;
    }

    const Clock::time_point deadline = Clock::now() + test_limit;
    const std::unique_ptr<DeadService> service = own_service();
    TempFolder home;
    std::optional<Process> x_server;
    std::string display;
    std::optional<Process> game;
    TestGame twin;  ///< The same game, headless: what the window should show.
};

TEST_F(Window, AGameIsPlayedAndItsProgressIsThereAtTheNextStart) {
    // Squarer than the surface, which is shown with a bar above and below.
    constexpr Vec2 screen_size{960, 720};
    const auto press_dialog_button = [&](Vec2 from_middle) {
        twin.step(30);
        const Vec2 button = view().centre() + from_middle;
        wait_to_show(Box{-60, -16, 60, 16}.moved(view().to_surface(button)), "a dialog's button");
        click_at(view().to_surface(button));
        twin.click(button);
    };
    open_screen(screen_size);
    launch();
    click("START");
    EXPECT_EQ(screen().pixel(480, 40)[0], 0);
    click("CARNAGE");
    twin.step(60);
    wait_to_show("NORMAL");
    click_at(surface_size * 0.5);
    twin.click(view().centre());
    ASSERT_TRUE(twin.step_until([] { return in_room(map_test); }));
    twin.step(60);
    wait_to_show("LVL: 1");

    // The zombies come along the floor, from one side or the other. Each kill is written down at once.
    const double gun_height = view().to_surface(find<obj_player>()->position()).y;
    const double zombie_side = find<obj_zombie_spawn>()->x < find<obj_player>()->x ? 0.0 : surface_width - 2;
    wait_until("a zombie shot down", [&] {
        point_at({zombie_side, gun_height});
        xdotool("mousedown 1 sleep 0.1 mouseup 1 sleep 0.2");
        return profile().whole("fav_weapon", "weapon1") > 0;
    });

    xdotool("key Escape");
    twin.tap(Key::escape);
    press_dialog_button({0, 45});  // Quit
    click("QUIT");
    press_dialog_button({-60, 45});  // Yes
    wait_until("the game ending", [&] { return !game->running(); });
    EXPECT_EQ(game->wait(), 0) << log();
    const int experience = profile().whole("rank", "XP");
    EXPECT_GT(profile().whole("rank", "kills"), 0);

    // The second start shows the experience bar as a headless game shows it from the same files.
    twin.quit();
    std::filesystem::copy(
        home / "saves", twin.folder.path(),
        std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    launch();
    click("START");
    twin.step(60);
    EXPECT_EQ(global().rank_xp(), experience);
    const Box level = area_of("Level: ");
    wait_to_show(Box{0, 0, 200, 24}.moved({level.left, level.bottom + 16}), "the experience bar");
}

enum class WindowManager { none, idle, gone };

/// A desktop, and the sizes that the game's window is given on it in turn.
struct Desktop {
    const char* name;
    Vec2 screen;
    bool full_screen;
    WindowManager window_manager;
    std::vector<Vec2> window_sizes;

    friend void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }
};

class WindowOnADesktop : public Window, public testing::WithParamInterface<Desktop> {};

// The surface fills the window that is really there, whatever became of the request for full screen, and the
// pointer goes with it.
TEST_P(WindowOnADesktop, ShowsTheWholePictureAndAnswersWhereItIsDrawn) {
    open_screen(GetParam().screen);
    std::optional<IdleWindowManager> window_manager;
    if (GetParam().window_manager != WindowManager::none) window_manager.emplace(display);
    if (GetParam().window_manager == WindowManager::gone) window_manager.reset();
    twin.store("settings", "sound", GetParam().full_screen ? 1 : 0);
    std::filesystem::copy(twin.folder.path(), home / "saves", std::filesystem::copy_options::recursive);
    launch();
    const Box screen_area{0, 0, GetParam().screen.x, GetParam().screen.y};
    const Box made = window_area();
    EXPECT_TRUE(made.left >= 0 && made.top >= 0 && made.right <= screen_area.right &&
                made.bottom <= screen_area.bottom)
        << "The window that the game made is " << describe(made) << ", on a screen of "
        << describe(screen_area);
    twin.step(60);
    for (const Vec2 size : GetParam().window_sizes) {
        resize_window(size);
        wait_to_show("START", fmt::format(" in a window of {} by {}", size.x, size.y));
    }
    click("START");
    twin.step(60);
    wait_to_show("CARNAGE");
    // With no window manager to do it, the game itself has made its window cover the screen. Under one, it
    // leaves its window where it is put.
    if (GetParam().full_screen)
        EXPECT_EQ(describe(window_area()), describe(window_manager ? Box{320, 180, 1600, 900} : screen_area));
}

INSTANTIATE_TEST_SUITE_P(
    Window, WindowOnADesktop,
    testing::Values(
        Desktop{"FullScreen", {1920, 1080}, true, WindowManager::none, {}},
        Desktop{"FullScreenThatTheWindowManagerIgnores", {1920, 1080}, true, WindowManager::idle, {}},
        Desktop{"FullScreenAfterTheWindowManagerHasGone", {1920, 1080}, true, WindowManager::gone, {}},
        Desktop{"FullScreenOnAnOddScreen", {1000, 900}, true, WindowManager::none, {}},
        Desktop{"WindowedOnAScreenSmallerThanTheWindow", {1000, 900}, false, WindowManager::none, {}},
        Desktop{
            "Windowed", {1920, 1080}, false, WindowManager::none, {{1000, 900}, {1280, 720}, {1700, 600}}}),
    [](const auto& info) { return std::string(info.param.name); });

/// A screen, and the window that leaving full screen gives on it.
struct Screen {
    const char* name;
    Vec2 size;
    Box window;

    friend void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }
};

class FullScreenInTheOptions : public Window, public testing::WithParamInterface<Screen> {};

TEST_P(FullScreenInTheOptions, IsLeftForAWindowOnTheScreenAndTakenAgain) {
    const Box screen_area{0, 0, GetParam().size.x, GetParam().size.y};
    open_screen(GetParam().size);
    launch();
    click("OPTIONS");
    click("FULL SCREEN");
    wait_until("a window", [&] { return window_area() != screen_area; });
    EXPECT_EQ(describe(window_area()), describe(GetParam().window));
    point_at(area_of("FULL SCREEN").centre());  // The window has gone from under the pointer.
    twin.step(30);
    for (const char* label : {"GENERAL", "AUDIO", "FULL SCREEN"}) wait_to_show(label, " in a window");
    click("FULL SCREEN");
    wait_until("full screen again", [&] { return window_area() == screen_area; });
    click("BACK");
    twin.step(60);
    wait_to_show("START");
}

INSTANTIATE_TEST_SUITE_P(
    Window, FullScreenInTheOptions,
    testing::Values(Screen{"WhereTheWindowWasBefore", {1920, 1080}, {320, 180, 1600, 900}},
                    // The window of 1280 by 720 that the game asks for, made smaller with its shape kept.
                    Screen{"OnAScreenSmallerThanTheWindow", {1000, 900}, {0, 168, 1000, 731}}),
    [](const auto& info) { return std::string(info.param.name); });

// Told of a web service, the game dials that one and no other address: not the build's, where `./play` runs
// a server beside the game, whether one is there or not.
TEST_F(Window, AsksTheWebServiceThatItIsToldOfAndNoOther) {
    const std::filesystem::path dialled = home / "dialled";
    const auto addresses = [&] {
        std::vector<std::string> lines;
        std::istringstream text(read_file(dialled).value_or(""));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    };
    const std::string ours = fmt::format("127.0.0.1:{}", service->port());
    open_screen(surface_size);
    launch(fmt::format("LD_PRELOAD='{}' DIAL_LOG='{}'",
                       (game_program().parent_path() / "window-dial-log.so").string(), dialled.string()));
    twin.step(60);
    wait_to_show("START");
    // The probe writes an address down before the service, or whoever listens there, has taken the call.
    wait_until("the game dialling a web service", [&] {
        return service->connections() > 0 ||
               std::ranges::any_of(addresses(), [&](const std::string& address) { return address != ours; });
    });
    EXPECT_GT(service->connections(), 0);
    for (const std::string& address : addresses()) EXPECT_EQ(address, ours);
}

TEST_F(Window, WithNoDisplayOrNoAssetsItSaysSoAndFails) {
    open_screen({640, 480});
    Process without_display(game_command("DISPLAY="));
    EXPECT_EQ(wait_for_end("the game without a display to end", without_display), 1);
    EXPECT_THAT(log(), testing::HasSubstr("The game cannot run"));
    std::filesystem::copy_file(game_program(), home / "alone");
    Process without_assets(game_command("DISPLAY=" + display, home / "alone"));
    EXPECT_EQ(wait_for_end("the game without its assets to end", without_assets), 1);
    EXPECT_THAT(log(), testing::HasSubstr("its assets are missing"));
}

}  // namespace
}  // namespace vyx
