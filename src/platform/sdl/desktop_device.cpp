/*
 * Answers the engine's questions about the machine and passes its wishes on to SDL, the C library
 * and the secret box; messages shown asynchronously wait in a list until end_frame.
 */
#include "platform/sdl/desktop_device.hpp"

#include <ctime>
#include <iostream>
#include <utility>

#include "engine/text/text.hpp"
#include "platform/net/sockets.hpp"
#include "platform/system/folders.hpp"
#include "platform/system/secret_box.hpp"

namespace vyx {
namespace {

std::filesystem::path key_file() {
    return configuration_folder() / key_file_name;
}

}  // namespace

void DesktopDevice::end_frame() {
    suspended_ = false;
    // The list is emptied before the first box opens, so a message queued meanwhile waits for the
    // next call and cannot disturb the loop.
    for (const std::string& text : std::exchange(waiting_messages_, {})) show_message(text);
}

SystemType DesktopDevice::system() const {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Windows") return SystemType::windows;
    if (name == "Mac OS X") return SystemType::mac;
    if (name == "iOS") return SystemType::ios;
    if (name == "Android") return SystemType::android;
    // Every other platform name counts as this one.
    return SystemType::gnu_linux;
}

DateTime DesktopDevice::now() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The C library counts years from 1900 and months from 0, so 124 and 0 become January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

bool DesktopDevice::network_connected() const {
    return local_service_ || has_network_interface();
}

void DesktopDevice::keep_awake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopDevice::open_url(const std::string& url) {
    // Anything but a web address is ignored, as the system would open files and other schemes too.
    if (url.starts_with("https://") || url.starts_with("http://")) SDL_OpenURL(url.c_str());
}

void DesktopDevice::show_message(const std::string& text) {
    const std::string lines = replace_all(text, "#", "\n");
    // A '#' in the text stands for a line break. If no box can be shown, the text goes to the
    // error stream.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, SDL_GetWindowTitle(window_), lines.c_str(),
                                 window_) != 0) {
        trace(lines);
    }
}

void DesktopDevice::trace(std::string_view line) {
    std::cerr << line << '\n';
}

std::optional<std::string> DesktopDevice::seal(std::string_view secret) {
    return seal_secret(key_file(), secret);
}
std::optional<std::string> DesktopDevice::unseal(std::string_view sealed) {
    return unseal_secret(key_file(), sealed);
}

}  // namespace vyx
