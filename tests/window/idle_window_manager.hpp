#pragma once

#include <memory>
#include <string>

namespace vyx {

/// Says to the windows of an X display that a window manager looks after them, as one that follows the common
/// conventions does, and then leaves them alone: it carries out no request for full screen, nor any other.
class IdleWindowManager {
public:
    explicit IdleWindowManager(const std::string& display);
    /// It goes as one that has failed would: what it said stays on the root window.
    ~IdleWindowManager();
    IdleWindowManager(const IdleWindowManager&) = delete;
    IdleWindowManager& operator=(const IdleWindowManager&) = delete;

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace vyx
