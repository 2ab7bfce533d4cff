/*
 * Runs the game on a real desktop machine. run_on_desktop builds a Desktop, which opens the
 * devices and the runtime, and then loops: wait for the next frame, pass on the waiting events,
 * run the frame and show it. Missing assets or a display that fails end in a message and a failing
 * exit code.
 */
#include "platform/desktop.hpp"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>

#include "engine/runtime.hpp"
#include "platform/net/http_client.hpp"
#include "platform/net/sockets.hpp"
#include "platform/sdl/desktop_device.hpp"
#include "platform/sdl/display.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "platform/sound/speaker.hpp"
#include "platform/system/folders.hpp"
#include "platform/system/local_steam.hpp"

namespace vyx {
namespace {

constexpr SDL_Keycode screenshot_key = SDLK_F12;

bool is_on_this_machine(std::string_view url) {
    // Looks for the host right after "://", so an address without a scheme does not match.
    return url.find("://127.") != url.npos || url.find("://localhost") != url.npos;
}

std::uint64_t fresh_seed() {
    std::random_device entropy;
    // The first draw is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined.
    return std::uint64_t{entropy()} << 32 | entropy();
}

/// The real machine's parts, and the game running on them.
class Desktop {
public:
    Desktop(GameDefinition game, const NetSettings& net)
        : device_(display_.sdl_window(), pacer_, is_on_this_machine(net.service_url)),
          runtime_(std::move(game), catalog_, {device_, display_, *speaker_, *network_, *http_, steam_},
                   {.seed = fresh_seed(), .net = net}) {}

    void run() {
        runtime_.start();
        run_frame(true);
        // Looking for pads is slow, so the first picture goes first.
        pad_support_.emplace(SDL_INIT_GAMECONTROLLER);
        while (runtime_.running()) {
            // When this is false the frame still runs, with its sound, but its picture is not
            // presented.
            const bool show = pacer_.wait(runtime_.room.frame_rate());
            // Empties the queue before the frame, so that the frame works with the latest input.
            for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
            run_frame(show);
        }
    }

private:
    void run_frame(bool show) {
        runtime_.run_frame();
        speaker_->update();
        if (show) display_.present(runtime_.canvas.finished(), runtime_.window);
        device_.end_frame();
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) runtime_.shut_down();
        if (event.type == SDL_APP_WILLENTERBACKGROUND) device_.note_suspension();
        if (event.type == SDL_WINDOWEVENT) display_.measure();  // The pointer's events after it may need it.
        // The repeat test makes a key that is held down count as one press.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == screenshot_key && event.key.repeat == 0) {
            steam_.press_screenshot_key();
        }
        input_.handle(event);
    }

    // Members are built in this order and destroyed in reverse. The catalogue comes before the
    // speaker and the display that take it, and the runtime comes after all the parts it is given,
    // so it is gone before they are.
    const Catalog catalog_ = Catalog::load(assets_folder());
    const std::unique_ptr<Speaker> speaker_ = Speaker::open(catalog_, Speaker::Kind::sound_card);
    Display display_{catalog_, GlWindow::Kind::on_screen};
    const std::unique_ptr<Network> network_ = make_network(Reach::everywhere);
    const std::unique_ptr<Http> http_ = make_http_client();
    LocalSteam steam_{steam_folder(), "."};
    FramePacer pacer_;
    DesktopDevice device_;
    Runtime runtime_;
    // Empty until run fills it, after the first picture.
    std::optional<SdlSubsystem> pad_support_;
    SdlInput input_{
        runtime_.input,
        {[this] { return display_.size(); }, [this](Vec2 point) { return display_.to_surface(point); }}};
};

int refuse(const std::string& reason) {
    const std::string message = "The game cannot run: " + reason + ".";
    std::cerr << message << '\n';
    return EXIT_FAILURE;
}

}  // namespace

// The environment variable wins over the built-in address, unless it is unset or empty. Slashes at
// the end are dropped, however many there are.
std::string chosen_service_url(std::string_view built_in) {
    const char* chosen = std::getenv("VYX_SERVICE_URL");
    std::string_view url = chosen && *chosen != '\0' ? chosen : built_in;
    while (url.ends_with('/')) url.remove_suffix(1);
    return std::string(url);
}

int run_on_desktop(GameDefinition game, const NetSettings& net) {
    // A peer that hangs up and a file that may not grow are errors to report, not reasons to die.
    std::signal(SIGPIPE, SIG_IGN);
    // With both signals ignored, the write itself fails and returns an error.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        // Building the Desktop belongs inside the try, since the assets are loaded there. It is a
        // temporary, so all its parts are closed before either return, and before refuse prints
        // its message.
        Desktop(std::move(game), net).run();
        return EXIT_SUCCESS;
    } catch (const AssetError& error) {
        return refuse(std::string("its assets are missing or damaged: ") + error.what());
    } catch (const DisplayError& error) {
        return refuse(error.what());
    }
}

}  // namespace vyx
