#pragma once

#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/queries.hpp"
#include "game/core/globals.hpp"
#include "game/multiplayer/session.hpp"
#include "wire/packet.hpp"

namespace vyx {

/// Puts a game into multiplayer without a network, and keeps what it announces as a peer would read it:
///
///     auto& session = create<RecordingHost>();
///     ...
///     EXPECT_EQ(session.sent<wire::DoorOpen>().at(0).door, 3);
template <Role OwnRole>
class RecordingSession final : public Session {
public:
    std::vector<wire::Message> messages;

    RecordingSession() : Session(OwnRole) {}

    /// The messages of one kind, oldest first.
    template <class Message>
    std::vector<Message> sent() const {
        std::vector<Message> found;
        for (const wire::Message& message : messages) {
            if (const auto* match = std::get_if<Message>(&message)) found.push_back(*match);
        }
        return found;
    }

    void send(wire::MessageRef message) override {
        const auto packet =
            wire::decode(wire::encode({.from_host = role == Role::host, .session = "test"}, message));
        ASSERT_TRUE(packet) << "a peer would drop command " << static_cast<int>(message.command());
        messages.push_back(packet->message);
    }

private:
    void on_create() override {
        persistent = true;
        global().mp_id = role == Role::host ? 1 : 2;
    }
};

using RecordingHost = RecordingSession<Role::host>;
using RecordingJoiner = RecordingSession<Role::joiner>;

}  // namespace vyx
