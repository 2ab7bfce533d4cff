/*
 * Runs the game on a simulated device, with silent sound and failing HTTP unless the options ask
 * for more. Construction wires these services into the runtime; each `run_frame` then steps the
 * game, advances the device's clock and collects the sound of that frame. A screenshot rasterises
 * the last finished draw list on request, so a run that takes none never starts OpenGL.
 */
#include "platform/headless/headless_game.hpp"

#include "platform/net/http_client.hpp"
#include "platform/net/sockets.hpp"
#include "platform/sdl/display.hpp"
#include "platform/sound/speaker.hpp"
#include "platform/system/folders.hpp"
#include "platform/system/secret_box.hpp"

namespace vyx {
namespace {

/// Holds what a real machine keeps outside the game's folder.
constexpr const char* machine_folder = ".machine";

/// Starts OpenGL only if a picture is ever asked for.
class OffscreenRasteriser final : public Rasteriser {
public:
    explicit OffscreenRasteriser(const Catalog& catalog) : catalog_(catalog) {}

    Image capture(const DrawList& list) override {
        if (!display_) display_.emplace(catalog_, GlWindow::Kind::offscreen);
        return display_->capture(list);
    }

private:
    const Catalog& catalog_;
    std::optional<Display> display_;
};

class Silence final : public Speaker {
    void start(VoiceId, SoundId, bool, double, VoiceLevel) override {}
    void adjust(VoiceId, VoiceLevel) override {}
    void stop(VoiceId) override {}
    void update() override {}
    std::vector<float> record(int) override { return {}; }
};

/// Every request fails in the next frame.
class NoHttp final : public Http {
    // Only queues the failure; the next `poll` hands it over and empties the queue.
    RequestId get(const std::string&) override { return failed_.emplace_back(RequestId{++last_id_}).id; }
    RequestId post(const std::string& url, const std::string&) override { return get(url); }
    std::vector<HttpReply> poll() override { return std::exchange(failed_, {}); }

    int last_id_ = 0;
    std::vector<HttpReply> failed_;
};

}  // namespace

// A local static, so loading happens at the first call and the reference stays valid until the
// program ends.
const Catalog& baked_catalog() {
    static const Catalog catalog = Catalog::load(assets_folder());
    return catalog;
}

HeadlessGame::HeadlessGame(GameDefinition game, const HeadlessOptions& options)
    : device(options.folder / machine_folder / key_file_name),
      steam(options.steam_folder.empty() ? options.folder / machine_folder / "steam" : options.steam_folder,
            options.folder),
      catalog_(options.catalog ? *options.catalog : baked_catalog()),
      rasteriser_(std::make_unique<OffscreenRasteriser>(catalog_)),
      speaker_(options.record_sound ? Speaker::open(catalog_, Speaker::Kind::loopback)
                                    : std::make_unique<Silence>()),
      network_(make_network(Reach::this_machine)),
      http_(options.net.service_url.empty() ? std::make_unique<NoHttp>() : make_http_client()),
      runtime(std::move(game), catalog_,
              {device, *rasteriser_, *speaker_, options.network ? *options.network : *network_,
               options.http ? *options.http : *http_, steam},
              {options.folder, options.seed, options.net, options.keep_transcript}) {
    // The runtime already refers to the device and to `steam` but has not started, so the game's
    // first frame finds them as the options say.
    if (steam.initialised() != options.steam_enabled) steam.set_enabled(options.steam_enabled);
    device.system_type = options.system;
    device.start_time = options.date;
    device.online = !options.net.service_url.empty();
    device.echo_traces = options.echo_traces;
}

// Defined here because the header only declares Speaker, and destroying its unique_ptr needs the
// full type.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::run_frame() {
    runtime.run_frame();
    device.end_frame(runtime.room.frame_rate());
    speaker_->update();
    // One frame's worth of sound: at 44100 a second and a room speed of 30, that is 1470 stereo
    // frames, or 2940 floats. `Silence` returns none, so without `record_sound` the recording
    // stays empty.
    const auto heard = speaker_->record(Speaker::loopback_rate / runtime.room.frame_rate());
    recording_.insert(recording_.end(), heard.begin(), heard.end());
}

Image HeadlessGame::screenshot() {
    return rasteriser_->capture(runtime.canvas.finished());
}

}  // namespace vyx
