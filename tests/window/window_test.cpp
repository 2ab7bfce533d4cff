// The real program in a real window, on a virtual X display, worked with real key and mouse events.

#include <csignal>
#include <cstring>
#include <thread>

#include <arpa/inet.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "engine/storage/disk.hpp"
#include "game/player/player.hpp"
#include "game/rounds/spawning.hpp"
#include "platform/system/folders.hpp"
#include "support/game_test.hpp"

namespace vyx {
namespace {

using namespace std::chrono_literals;

/// Squarer than the game's picture, which is shown with a bar above and below it.
constexpr Vec2 window_size{960, 720};
constexpr Box picture{0, 90, 960, 630};
constexpr Vec2 surface_middle{surface_width / 2.0, surface_height / 2.0};

bool eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

/// A shell command, which is ended with this object at the latest.
class Process {
public:
    explicit Process(const std::string& command) : pid_(fork()) {
        if (pid_ != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        _exit(127);
    }
    ~Process() {
        if (pid_ > 0) kill(pid_, SIGTERM);
        wait();
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The exit status; -1 if a signal ended it.
    int wait() {
        if (pid_ > 0) waitpid(std::exchange(pid_, 0), &status_, 0);
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }
    bool running() {
        if (pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = 0;
        return pid_ > 0;
    }

private:
    pid_t pid_;
    int status_ = 0;
};

/// The screen that Xvfb keeps in a file: a header of big-endian words, a colour table, and rows of BGRX.
Image read_screen(const std::filesystem::path& file) {
    const std::string bytes = read_file(file).value();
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
        }
    }
    return screen;
}

/// The mean difference of two pictures, from 0 to 255, in an area given in pixels of the surface.
double difference(const Image& a, const Image& b, const Box& area) {
    const auto thumbnail = [&](const Image& image) {
        const Image whole = image.resized(surface_width, surface_height);
        return whole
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

class Window : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eventually([&] { return read_file(home / "display").value_or("").ends_with('\n'); }));
        display = ":" + std::string(trimmed(*read_file(home / "display")));
        std::filesystem::create_directory(home / "saves");
    }

    std::string game_command(const std::string& environment,
                             const std::filesystem::path& program = game_program()) const {
        return fmt::format(
            "cd '{0}/saves' && exec env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME='{0}' "
            "XDG_CONFIG_HOME='{0}' {1} '{2}' 2>'{0}/log'",
            home.path().string(), environment, program.string());
    }
    static std::filesystem::path game_program() { return assets_folder().parent_path() / "vyx-revenax"; }
    std::string log() const { return read_file(home / "log").value_or(""); }

    void launch() {
        game.emplace(game_command("DISPLAY=" + display));
        // With no window manager, placing the window and giving it the keyboard is up to us.
        xdotool(
            fmt::format("search --sync --name '^VYX-Revenax$' windowsize {} {} windowmove 0 0 windowfocus",
                        window_size.x, window_size.y));
    }

    void xdotool(const std::string& commands) const {
        Process(fmt::format("DISPLAY={} exec timeout 30 xdotool {}", display, commands)).wait();
    }

    void point_at(Vec2 pixel) const {
        const double scale = picture.width() / surface_width;
        xdotool(fmt::format("mousemove {} {}", round_even(picture.left + pixel.x * scale),
                            round_even(picture.top + pixel.y * scale)));
    }

    void click_at(Vec2 pixel) const {
        point_at(pixel);
        xdotool("sleep 0.2 click 1");
        point_at({5, 5});
    }

    Image screen() const { return read_screen(home / "Xvfb_screen0"); }

    /// Waits until the window shows, in an area, what the headless twin shows there.
    bool comes_to_show(TestGame& twin, const Box& area) {
        const Image expected = twin.game().screenshot();
        return eventually([&] {
                   const Image shown = screen().cropped(
                       0, round_even(picture.top), round_even(picture.width()), round_even(picture.height()));
                   return difference(shown, expected, area) < 8 || !game->running();
               }) &&
               game->running();
    }

    IniFile profile() const {
        IniFile file;
        file.parse(read_file(home / "saves/data.dat").value_or(""));
        return file;
    }

    TempFolder home;
    Process x_server{fmt::format(
        "exec Xvfb -displayfd 1 -nolisten tcp -fbdir '{0}' -screen 0 {1}x{2}x24 >'{0}/display' 2>/dev/null",
        home.path().string(), window_size.x, window_size.y)};
    std::string display;
    std::optional<Process> game;
};

TEST_F(Window, AGameIsPlayedAndItsProgressIsThereAtTheNextStart) {
    TestGame twin;
    const auto click = [&](std::string_view label) {
        twin.step(60);
        const Box area = twin.find_text(label)->area;
        ASSERT_TRUE(comes_to_show(twin, area)) << label << "\n" << log();
        click_at(area.centre());
        twin.click(label);
    };
    const auto press_dialog_button = [&](Vec2 from_middle) {
        twin.step(30);
        const Vec2 button = view().centre() + from_middle;
        ASSERT_TRUE(comes_to_show(twin, Box{-60, -16, 60, 16}.moved(view().to_surface(button))));
        click_at(view().to_surface(button));
        twin.click(button);
    };
    launch();
    twin.step(100);
    click("START");
    EXPECT_EQ(screen().pixel(480, 40)[0], 0);
    click("CARNAGE");
    twin.step(60);
    ASSERT_TRUE(comes_to_show(twin, twin.find_text("NORMAL")->area));
    click_at(surface_middle);
    twin.click(view().centre());
    ASSERT_TRUE(twin.step_until([] { return in_room(map_test); }));
    twin.step(60);
    ASSERT_TRUE(comes_to_show(twin, twin.find_text("LVL: 1")->area));

    // The zombies come along the floor, from one side or the other. Each kill is written down at once.
    const double gun_height = view().to_surface(find<obj_player>()->position()).y;
    const auto has_killed = [&] { return profile().whole("fav_weapon", "weapon1") > 0; };
    ASSERT_TRUE(eventually([&] {
        point_at({find<obj_zombie_spawn>()->x < find<obj_player>()->x ? 0.0 : surface_width - 2, gun_height});
        xdotool("mousedown 1 sleep 0.1 mouseup 1 sleep 0.2");
        return has_killed();
    }));

    xdotool("key Escape");
    twin.tap(Key::escape);
    press_dialog_button({0, 45});  // Quit
    click("QUIT");
    press_dialog_button({-60, 45});  // Yes
    ASSERT_TRUE(eventually([&] { return !game->running(); }));
    EXPECT_EQ(game->wait(), 0) << log();
    const int experience = profile().whole("rank", "XP");
    EXPECT_GT(profile().whole("rank", "kills"), 0);

    // The second start shows the experience bar as a headless game shows it from the same files.
    twin.quit();
    std::filesystem::copy(
        home / "saves", twin.folder.path(),
        std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    launch();
    twin.step(100);
    click("START");
    twin.step(60);
    EXPECT_EQ(global().rank_xp(), experience);
    EXPECT_TRUE(comes_to_show(twin, Box{0, 0, 200, 24}.moved({twin.find_text("Level: ")->area.left,
                                                              twin.find_text("Level: ")->area.bottom + 16})));
}

TEST_F(Window, WithNoDisplayOrNoAssetsItSaysSoAndFails) {
    EXPECT_EQ(Process(game_command("DISPLAY=")).wait(), 1);
    EXPECT_THAT(log(), testing::HasSubstr("The game cannot run"));
    std::filesystem::copy_file(game_program(), home / "alone");
    EXPECT_EQ(Process(game_command("DISPLAY=" + display, home / "alone")).wait(), 1);
    EXPECT_THAT(log(), testing::HasSubstr("its assets are missing"));
}

}  // namespace
}  // namespace vyx
