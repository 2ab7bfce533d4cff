#include "server/relay/switchboard.hpp"

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <utility>

#include "server/clients.hpp"
#include "server/secrets.hpp"
#include "wire/names.hpp"
#include "wire/stream.hpp"

namespace vyx::server {
namespace {

/// One more than the joiners' slots: a seat may be held by a player whom the host has already given up.
constexpr std::size_t max_joiners = wire::slot_count;
/// Room for a typed name of any characters, at up to four bytes each.
constexpr std::size_t max_game_name_bytes = 4 * wire::longest_game_name;
constexpr int max_socket_id = 32767;
/// What an absent host's joiners may say before it is back. Well below what may wait for a peer.
constexpr std::size_t max_held_bytes = wire::timing::relay_holds_bytes;
/// A game kept for its absent host needs no connection, so these alone bound what such games hold, and the
/// names that they keep from others. A router's restart breaks the links of every host behind it at once.
/// The room in all is shared out between wider networks, so that a crowd of one does not end every other
/// host's game.
constexpr std::size_t max_kept_games = 128;
constexpr std::size_t max_kept_games_per_client = 4;

/// Whether a packet is for the other players, not to or (falsely) from the relay.
bool is_for_peers(const wire::Packet& packet) {
    using enum wire::Command;
    return packet.command != relay_control && packet.command != relay_pong && packet.command != relay_ping &&
           packet.header.session != wire::relay_tag;
}

/// Keeps a packet, framed, within `max_held_bytes` of memory. The rest is lost, as it would be had the host
/// not come back.
void hold(wire::Bytes& held, wire::ByteView packet) {
    const std::size_t needed = held.size() + wire::length_prefix_bytes + packet.size();
    if (needed > max_held_bytes) return;
    // Grown here, as the vector itself could take nearly twice the bound.
    if (needed > held.capacity())
        held.reserve(std::min(std::max(needed, 2 * held.capacity()), max_held_bytes));
    wire::append_framed(held, packet);
}

}  // namespace

int Switchboard::Game::slot_of(const Peer& joiner) const {
    for (int slot = wire::slot_count; slot > wire::host_slot; --slot) {
        if (roster[slot - 1] == joiner.name) return slot;
    }
    return 0;
}

void Switchboard::connected(Link& link, std::string client) {
    Peer& peer = peers_[&link];
    std::string network = network_key(client);
    peer = {.link = &link,
            .client = std::move(client),
            .network = std::move(network),
            .deadline = Clock::now() + patience_.to_register};
    // Peers repeat this id, but it proves nothing: they are known by their connection.
    notify(peer, wire::SocketAssigned{connections_made_++ % max_socket_id + 1});
}

void Switchboard::received(Link& link, wire::ByteView bytes) {
    const auto found = peers_.find(&link);
    const std::optional<wire::Packet> packet = wire::decode(bytes);
    if (found == peers_.end() || !packet) return;
    Peer& peer = found->second;

    if (const auto* ping = std::get_if<wire::RelayPing>(&packet->message))
        notify(peer, wire::PingAnswer{ping->name});

    if (peer.game) {
        peer.deadline = Clock::now() + patience_.silence;
        if (peer.game->present_host == &peer) {
            from_host(*peer.game, *packet, bytes);
        } else {
            from_joiner(peer, *packet, bytes);
        }
    } else if (const auto* hosting = std::get_if<wire::RegisterGame>(&packet->message)) {
        register_game(peer, *hosting);
    } else if (const auto* joining = std::get_if<wire::JoinGame>(&packet->message)) {
        join_game(peer, *joining);
    }
}

void Switchboard::disconnected(Link& link) {
    if (const auto found = peers_.find(&link); found != peers_.end()) remove(found->second);
}

void Switchboard::broken(Link& link) {
    const auto found = peers_.find(&link);
    if (found == peers_.end()) return;
    Peer& peer = found->second;
    // A game that cannot be kept ends as one whose host closed.
    if (peer.game && peer.game->present_host == &peer && !peer.game->host_said_goodbye &&
        make_room_to_keep(*peer.game))
        lose_host(*std::exchange(peer.game, nullptr));
    remove(peer);
}

void Switchboard::drop_overdue() {
    const Clock::time_point now = Clock::now();
    std::vector<Link*> overdue;
    for (const auto& [link, peer] : peers_) {
        if (peer.deadline <= now) overdue.push_back(link);
    }
    // A host takes its joiners with it, so each is looked up anew.
    for (Link* link : overdue) {
        if (const auto found = peers_.find(link); found != peers_.end()) drop(found->second);
    }

    std::vector<Game*> abandoned;
    for (auto& [key, game] : games_) {
        if (!game.present_host && game.host_due <= now) abandoned.push_back(&game);
    }
    for (Game* game : abandoned) end_game(*game);
}

std::vector<OpenGame> Switchboard::open_games() const {
    const Clock::time_point now = Clock::now();
    std::vector<OpenGame> open;
    for (const auto& [key, game] : games_) {
        if (game.present_host && game.listed_until > now) open.push_back(game.listing);
    }
    std::ranges::sort(open, std::greater{}, &OpenGame::id);
    return open;
}

void Switchboard::register_game(Peer& host, const wire::RegisterGame& request) {
    host.name = request.name;
    if (request.session.size() > max_game_name_bytes) return refuse(host, "That server name is too long!");
    const auto [entry, is_new] = games_.try_emplace(wire::reduced(request.session));
    Game& game = entry->second;
    if (!is_new) return take_back(game, host, request);

    const bool locked = !request.password.empty() && request.password != wire::no_password;
    game = {.listing = {.id = ++games_made_,
                        .name = request.session,
                        .version = request.version,
                        .locked = locked},
            .password = request.password,
            .host_name = request.name,
            .host_client = host.client,
            .host_network = host.network};
    // Sent before anything else, and to nobody but the host.
    if (request.proof) {
        game.host_proof = random_proof();
        notify(host, wire::HostProof{host.name, *game.host_proof});
    }
    seat_host(game, host);
}

/// Only the game's own host, by its name, its password and the proof that it was given, or, if its game keeps
/// none, from the address of its first call: every joiner knows the rest. Its old connection may still look
/// alive here when only the host's side saw the link break, as after a router's restart. A host with its
/// proof takes over at once; one without, once its old connection has been silent for a while, since another
/// home behind the same address could call so too. The old connection is told, in case a second copy of the
/// host's game is still behind it. Until then the host's game calls again.
void Switchboard::take_back(Game& game, Peer& host, const wire::RegisterGame& request) {
    constexpr std::string_view in_use = "That server name is already in use!";
    // A stranger learns nothing here, not even whether it guessed the password.
    const bool brings_proof = request.proof && !request.proof->empty();
    if (game.host_proof ? !brings_proof : host.client != game.host_client)
        return refuse(host, std::string(in_use));
    const bool named = !game.host_said_goodbye && request.name == game.host_name;
    const bool proved = !game.host_proof || same_secret(*request.proof, *game.host_proof);
    // A proof is far too long to guess: the one who brings it is let in however many guesses its address has
    // made, so that a neighbour behind the host's router cannot keep the host out by guessing. A wrong one
    // counts as a guess all the same.
    bool may_try = named;
    if (named && game.host_proof && !proved) password_guesses_.count(host.client);
    if (named && !game.host_proof) may_try = password_guesses_.admits(host.client);
    const bool right = proved && request.password == game.password;
    if (may_try && right && !game.host_proof) password_guesses_.forgive(host.client);
    const bool host_still_heard =
        !game.host_proof && game.present_host &&
        game.present_host->deadline - patience_.silence + patience_.host_takeover > Clock::now();
    if (!may_try || !right || request.version != game.listing.version || host_still_heard)
        return refuse(host, std::string(in_use));
    if (Peer* const old_host = std::exchange(game.present_host, nullptr)) {
        old_host->game = nullptr;
        refuse(*old_host, std::string(in_use));
    }
    // Its kept games count where it is now.
    game.host_client = host.client;
    game.host_network = host.network;
    seat_host(game, host);
}

void Switchboard::seat_host(Game& game, Peer& host) {
    game.present_host = &host;
    host.game = &game;
    host.deadline = Clock::now() + patience_.silence;
    wire::StreamSplitter held;
    held.feed(std::exchange(game.held_for_host, {}));
    while (const std::optional<wire::ByteView> packet = held.next()) host.link->send(*packet);
}

void Switchboard::join_game(Peer& joiner, const wire::JoinGame& request) {
    joiner.name = request.name;
    if (request.name.empty() || request.name == wire::free_slot_name)
        return refuse(joiner, "Invalid username!");
    const auto found = games_.find(wire::reduced(request.session));
    if (found == games_.end()) return refuse(joiner, "That game has ended.");
    Game& game = found->second;

    if (game.listing.locked) {
        if (!password_guesses_.admits(joiner.client))
            return refuse(joiner, "Too many tries!#Please try again later.");
        if (request.password != game.password) return refuse(joiner, "Wrong password!");
        password_guesses_.forgive(joiner.client);
    }

    // Under the host's name a joiner would speak in chat as the host, whose game passes the line on to all.
    if (wire::same_name(request.name, game.host_name)) return refuse(joiner, "Invalid username!");

    // A second game under a joiner's name, such as his old one after a stall, takes the place of nobody who
    // is still heard: only a connection fallen silent gives its seat up to a new one.
    const auto earlier_self = std::ranges::find(game.joiners, request.name, &Peer::name);
    if (earlier_self != game.joiners.end()) {
        if ((*earlier_self)->deadline - patience_.silence + patience_.joiner_takeover > Clock::now())
            return refuse(joiner, "Invalid username!");
        drop(**earlier_self);
    }
    if (game.joiners.size() >= max_joiners) return refuse(joiner, "Server was full..");

    game.joiners.push_back(&joiner);
    joiner.game = &game;
    joiner.deadline = Clock::now() + patience_.silence;
}

void Switchboard::from_host(Game& game, const wire::Packet& packet, wire::ByteView bytes) const {
    const wire::Message& message = packet.message;
    if (std::holds_alternative<wire::FreeSlotNotice>(message))
        game.listed_until = Clock::now() + patience_.listing;
    if (!is_for_peers(packet) || !packet.header.from_host) return;

    if (const auto* roster = std::get_if<wire::Roster>(&message)) {
        std::ranges::transform(roster->players, game.roster.begin(), &wire::RosterEntry::name);
    }
    if (std::holds_alternative<wire::ServerDestroyed>(message)) game.host_said_goodbye = true;
    for (const Peer* joiner : game.joiners) joiner->link->send(bytes);
}

void Switchboard::from_joiner(const Peer& joiner, const wire::Packet& packet, wire::ByteView bytes) {
    if (!is_for_peers(packet) || packet.header.from_host) return;
    Game& game = *joiner.game;
    const wire::Identity identity{.slot = game.slot_of(joiner), .name = joiner.name};
    if (!wire::acts_only_for(identity, packet.message)) return;
    if (game.present_host) return game.present_host->link->send(bytes);
    hold(game.held_for_host, bytes);
}

void Switchboard::notify(const Peer& peer, wire::MessageRef notice) {
    peer.link->send(wire::encode({.from_host = false, .session = std::string(wire::relay_tag)}, notice));
}

void Switchboard::refuse(Peer& peer, std::string reason) {
    notify(peer, wire::PeerRefused{peer.name, std::move(reason)});
    remove(peer);
}

void Switchboard::drop(Peer& peer) {
    notify(peer, wire::PeerDropped{peer.name});
    remove(peer);
}

void Switchboard::remove(Peer& peer) {
    if (peer.game && peer.game->present_host == &peer) {
        end_game(*peer.game);
    } else if (peer.game) {
        std::erase(peer.game->joiners, &peer);
    }
    Link* const link = peer.link;
    link->hang_up();
    peers_.erase(link);
}

bool Switchboard::make_room_to_keep(Game& breaking) {
    std::vector<Game*> kept;
    std::vector<Game*> kept_for_client;
    std::unordered_map<std::string_view, std::size_t> kept_by_network;
    for (auto& [key, game] : games_) {
        if (game.present_host) continue;
        kept.push_back(&game);
        if (game.host_client == breaking.host_client) kept_for_client.push_back(&game);
        ++kept_by_network[game.host_network];
    }
    const bool client_full = kept_for_client.size() >= max_kept_games_per_client;
    if (!client_full && kept.size() < max_kept_games) return true;

    const std::unordered_map<const Game*, int> worth = worth_of_kept_games(breaking);
    const auto share = [&](const Game& game) {
        const auto found = kept_by_network.find(game.host_network);
        return found == kept_by_network.end() ? std::size_t{0} : found->second;
    };
    // The least worth first; of those worth as much, the network that keeps the most, then the longest kept.
    const auto gives_way_before = [&](const Game* game, const Game* other) {
        if (worth.at(game) != worth.at(other)) return worth.at(game) < worth.at(other);
        if (share(*game) != share(*other)) return share(*game) > share(*other);
        return game->host_due < other->host_due;
    };
    Game* const least = *std::ranges::min_element(client_full ? kept_for_client : kept, gives_way_before);
    // Among games worth as much, an address's own never give way to each other.
    const bool gives_way =
        worth.at(least) < worth.at(&breaking) ||
        (!client_full && worth.at(least) == worth.at(&breaking) && share(*least) > share(breaking) + 1);
    if (!gives_way) return false;
    end_game(*least);
    return true;
}

std::unordered_map<const Switchboard::Game*, int> Switchboard::worth_of_kept_games(
    const Game& breaking) const {
    std::vector<const Game*> kept{&breaking};
    for (const auto& [key, game] : games_) {
        if (!game.present_host) kept.push_back(&game);
    }
    std::unordered_set<std::string_view> keeping;
    std::unordered_map<std::string_view, int> games_waited_in;
    std::unordered_map<const Game*, std::vector<std::string_view>> waiting;
    for (const Game* game : kept) {
        keeping.insert(game->host_network);
        std::vector<std::string_view>& networks = waiting[game];
        for (const Peer* joiner : game->joiners) {
            if (std::ranges::find(networks, joiner->network) == networks.end())
                networks.push_back(joiner->network);
        }
        for (const std::string_view network : networks) ++games_waited_in[network];
    }
    std::unordered_map<const Game*, int> worth;
    for (const auto& [game, networks] : waiting) {
        worth[game] = static_cast<int>(std::ranges::count_if(networks, [&](std::string_view network) {
            return games_waited_in[network] == 1 && !keeping.contains(network);
        }));
    }
    return worth;
}

void Switchboard::lose_host(Game& game) {
    game.present_host = nullptr;
    game.host_due = Clock::now() + patience_.host_return;
}

void Switchboard::end_game(Game& game) {
    for (Peer* joiner : std::exchange(game.joiners, {})) {
        // A second notice would replace the host's own on the player's screen.
        if (game.host_said_goodbye) {
            remove(*joiner);
        } else {
            drop(*joiner);
        }
    }
    games_.erase(wire::reduced(game.listing.name));
}

}  // namespace vyx::server
