#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace vyx {

/// A web service on loopback that is down: it takes each connection and closes it at once, as the game finds
/// a service that has stopped, and counts them.
class DeadService {
public:
    /// Nothing if the port is taken.
    static std::unique_ptr<DeadService> open(std::uint16_t port);
    ~DeadService();
    DeadService(const DeadService&) = delete;
    DeadService& operator=(const DeadService&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::uint16_t port() const { return port_; }
    int connections() const { return connections_; }

private:
    DeadService(int listener, std::uint16_t port);
    void serve();

    int listener_;
    std::uint16_t port_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::thread server_;
};

}  // namespace vyx
