#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include "engine/system/device.hpp"
#include "platform/system/frame_pacer.hpp"

namespace vyx {

/// The real machine.
class DesktopDevice final : public Device {
public:
    /// With `local_service`, the web service runs on this machine and can be reached without any network.
    DesktopDevice(SDL_Window* window, const FramePacer& pacer, bool local_service)
        : window_(window), pacer_(pacer), local_service_(local_service) {}

    void note_suspension() { suspended_ = true; }
    /// Shows the message boxes that have waited for it.
    void end_frame();

    SystemType system() const override;
    DateTime now() const override;
    double uptime() const override { return static_cast<double>(SDL_GetTicks64()) / 1000; }
    double measured_fps() const override { return pacer_.fps(); }
    double unpaced_fps() const override { return pacer_.unpaced_fps(); }
    bool network_connected() const override;
    bool just_suspended() const override { return suspended_; }
    void keep_awake(bool awake) override;
    /// Only phones have the numbered effects.
    void play_haptic_effect(int /*effect*/) override {}
    void open_url(const std::string& url) override;
    void show_message(const std::string& text) override;
    void show_message_async(const std::string& text) override { waiting_messages_.push_back(text); }
    void trace(std::string_view line) override;
    std::optional<std::string> seal(std::string_view secret) override;
    std::optional<std::string> unseal(std::string_view sealed) override;

private:
    SDL_Window* window_;
    const FramePacer& pacer_;
    bool local_service_;
    bool suspended_ = false;
    std::vector<std::string> waiting_messages_;
};

}  // namespace vyx
