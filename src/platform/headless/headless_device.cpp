/*
 * Simulates a machine whose clock moves only when a frame ends, so the time that it reports
 * follows from the frames run and not from the real clock.
 */
#include "platform/headless/headless_device.hpp"

#include <chrono>
#include <iostream>

#include "engine/math/numbers.hpp"
#include "platform/system/secret_box.hpp"

namespace vyx {

void HeadlessDevice::end_frame(int frames_per_second) {
    room_speed_ = frames_per_second;
    // A room at 60 slowed to 20 adds 1 / 20 = 0.05 seconds. The room's speed is set first, since
    // `reached_fps` caps the rate at it.
    seconds_ += 1 / reached_fps();
    suspended = false;
}

// Whole seconds are added before the split into date and time, so they carry over: 23:59:58 plus
// 3.7 seconds is 00:00:01 on the next day.
DateTime HeadlessDevice::now() const {
    using namespace std::chrono;
    const DateTime& start = start_time;
    const auto moment = sys_days(year(start.year) / start.month / start.day) + hours(start.hour) +
                        minutes(start.minute) + seconds(start.second + floor_int(seconds_));
    const year_month_day date(floor<days>(moment));
    const hh_mm_ss time(moment - floor<days>(moment));
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

void HeadlessDevice::show_message(const std::string& text) {
    messages.push_back(text);
    trace("Message box: " + text);
}

void HeadlessDevice::trace(std::string_view line) {
    if (echo_traces) {
        std::cerr << line << '\n';
    } else {
        traces.emplace_back(line);
    }
}

std::optional<std::string> HeadlessDevice::seal(std::string_view secret) {
    return seal_secret(key_file_, secret);
}
std::optional<std::string> HeadlessDevice::unseal(std::string_view sealed) {
    return unseal_secret(key_file_, sealed);
}

}  // namespace vyx
