#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>

namespace vyx::server {

/// How many connections the whole process may hold at once, the relay's and the web service's together, so
/// that neither runs the process out of descriptors. Part of it is kept for the relay's players: the web
/// service may take only what that leaves. Made with `std::make_shared`; from any thread.
class ConnectionBudget : public std::enable_shared_from_this<ConnectionBudget> {
public:
    /// What the server keeps for its database, its event loops and workers, and the connections that it
    /// takes only to turn them away, beside those that it holds.
    static constexpr std::size_t other_descriptors = 160;

    /// Held for as long as a connection is open; empty when the budget had no room for it.
    class Ticket {
    public:
        Ticket() = default;
        Ticket(Ticket&& other) noexcept = default;
        Ticket& operator=(Ticket&& other) noexcept;
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;
        ~Ticket();

        explicit operator bool() const { return budget_ != nullptr; }

    private:
        friend class ConnectionBudget;
        Ticket(std::shared_ptr<ConnectionBudget> budget, bool relayed)
            : budget_(std::move(budget)), relayed_(relayed) {}

        std::shared_ptr<ConnectionBudget> budget_;
        bool relayed_ = false;
    };

    /// One without bounds.
    ConnectionBudget() = default;
    ConnectionBudget(std::size_t capacity, std::size_t kept_for_relay);
    /// As many as the process may open descriptors, less `other_descriptors`, keeping `kept_for_relay` of
    /// them, but at most half, for the relay.
    static std::shared_ptr<ConnectionBudget> of_this_process(std::size_t kept_for_relay);

    /// A ticket for a new connection to the web service: none if it would leave the relay less than is kept
    /// for it.
    Ticket admit_web();
    /// A ticket for a new player's connection to the relay: none if the process holds all that it may.
    Ticket admit_relay();
    /// Whether the relay could take that many more.
    bool relay_has_room(std::size_t connections);

private:
    void release(bool relayed);

    std::size_t capacity_ = std::numeric_limits<std::size_t>::max();
    std::size_t kept_for_relay_ = 0;
    std::mutex mutex_;
    std::size_t web_ = 0;
    std::size_t relay_ = 0;
};

}  // namespace vyx::server
