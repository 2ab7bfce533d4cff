#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/system/device.hpp"

namespace vyx {

/// The day on which a test's game starts, unless the test says otherwise.
inline constexpr DateTime default_start_time{2026, 6, 15, 12, 0, 0};

/// A machine that is whatever a test says it is. Its clock follows game time, each frame lasting as long as
/// the frame rate that it reaches, and what the game asks of it is written down.
class HeadlessDevice final : public Device {
public:
    explicit HeadlessDevice(std::filesystem::path key_file) : key_file_(std::move(key_file)) {}

    void end_frame(int frames_per_second);

    SystemType system_type = SystemType::gnu_linux;
    DateTime start_time = default_start_time;
    /// The frame rate that it reaches when that is below the room's, as on a machine that cannot keep up.
    std::optional<double> slowed_to_fps;
    bool online = false;
    bool suspended = false;  ///< For the next frame.
    bool echo_traces = false;

    std::vector<int> haptic_effects;
    std::vector<std::string> opened_urls;
    std::vector<std::string> messages;
    std::vector<std::string> traces;

    SystemType system() const override { return system_type; }
    DateTime now() const override;
    double uptime() const override { return seconds_; }
    double measured_fps() const override { return slowed_to_fps.value_or(room_speed_); }
    double unpaced_fps() const override { return measured_fps(); }
    bool network_connected() const override { return online; }
    bool just_suspended() const override { return suspended; }
    void keep_awake(bool /*awake*/) override {}
    void play_haptic_effect(int effect) override { haptic_effects.push_back(effect); }
    void open_url(const std::string& url) override { opened_urls.push_back(url); }
    void show_message(const std::string& text) override;
    void show_message_async(const std::string& text) override { show_message(text); }
    void trace(std::string_view line) override;
    std::optional<std::string> seal(std::string_view secret) override;
    std::optional<std::string> unseal(std::string_view sealed) override;

private:
    std::filesystem::path key_file_;
    double reached_fps() const { return std::min(slowed_to_fps.value_or(room_speed_), room_speed_); }

    double seconds_ = 0;
    double room_speed_ = 30;
};

}  // namespace vyx
