/*
 * Decides whether a message speaks only for the player who sent it. `acts_only_for` visits the
 * message with `ActsFor`, whose overloads for particular types take precedence over the template
 * that looks for telling members.
 */
#include <algorithm>

#include "wire/packet.hpp"

namespace vyx::wire {
namespace {

/// Tests whoever acts in each kind of message against the player behind the connection.
struct ActsFor {
    const Identity& player;

    bool owns(int slot) const { return slot == player.slot; }
    bool may_use(std::string_view name) const { return player.name.empty() || name == player.name; }

    bool operator()(const JoinRequest& request) const { return may_use(request.name); }
    bool operator()(const Heartbeat& beat) const { return may_use(beat.name); }
    bool operator()(const PlayerRevive& revive) const { return owns(revive.reviver); }
    bool operator()(const ShellFired& shell) const { return owns(shell.owner); }
    bool operator()(const BigGunFlash& flash) const { return owns(flash.sender) && owns(flash.owner); }
    // Refused for every sender. Its `slot` is a zombie's, which the template below would compare
    // with the player's.
    bool operator()(const ZombieDeath&) const { return false; }

    bool operator()(const ChatLine& line) const {
        const std::size_t mark = line.text.find(chat_name_mark);
        // Text without the mark passes; otherwise what precedes the first mark must equal the
        // player's name exactly, even when that is empty.
        return mark == std::string::npos || std::string_view(line.text).substr(0, mark) == player.name;
    }

    bool operator()(const PlayerState& state) const {
        // Each record goes back through this visitor and is judged by its `slot`. An empty list
        // passes.
        return std::ranges::all_of(state.records,
                                   [this](const auto& record) { return std::visit(*this, record); });
    }

    template <class M>
    bool operator()(const M& message) const {
        // The members are tested at compile time, and the first kind found decides. A message with
        // none of them, such as `MapStart`, passes.
        if constexpr (requires { message.slot; }) return owns(message.slot);
        if constexpr (requires { message.shot; })
            return owns(message.shot.sender) && owns(message.shot.owner);
        if constexpr (requires { message.device; }) return owns(message.device.owner);
        return true;
    }
};

}  // namespace

bool acts_only_for(const Identity& sender, const Message& message) {
    return std::visit(ActsFor{sender}, message);
}

}  // namespace vyx::wire
