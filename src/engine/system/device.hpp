#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyx {

enum class SystemType { windows, mac, gnu_linux, ios, android, windows_phone };

/// Local time.
struct DateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// The computer or phone that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual SystemType system() const = 0;
    bool is_desktop() const {
        return system() == SystemType::windows || system() == SystemType::mac ||
               system() == SystemType::gnu_linux;
    }
    bool is_android() const { return system() == SystemType::android; }
    bool is_ios_or_android() const { return system() == SystemType::ios || is_android(); }

    virtual DateTime now() const = 0;
    /// Seconds since the game started.
    virtual double uptime() const = 0;
    /// Frames a second that the game has lately reached.
    virtual double measured_fps() const = 0;
    /// Frames a second that it could reach if it never waited.
    virtual double unpaced_fps() const = 0;
    virtual bool network_connected() const = 0;
    /// True for one frame when the system has put the game in the background.
    virtual bool just_suspended() const = 0;

    virtual void keep_awake(bool awake) = 0;
    virtual void play_haptic_effect(int effect) = 0;
    /// Opens a web page in the system's browser.
    virtual void open_url(const std::string& url) = 0;
    /// A system message box. The game stands still until it is closed.
    virtual void show_message(const std::string& text) = 0;
    /// A system message box that opens once the frame is over; the caller goes on.
    virtual void show_message_async(const std::string& text) = 0;
    /// A line of debug output.
    virtual void trace(std::string_view line) = 0;

    /// Encrypts a secret, as printable text, under a key that is kept away from the game's files.
    virtual std::optional<std::string> seal(std::string_view secret) = 0;
    /// Nothing when the text was changed, or sealed under another key.
    virtual std::optional<std::string> unseal(std::string_view sealed) = 0;
};

Device& device();
inline void trace(std::string_view line) {
    device().trace(line);
}

}  // namespace vyx
