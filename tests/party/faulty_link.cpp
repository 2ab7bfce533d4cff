/*
 * Relays TCP connections from a local port to a far port, and delays, stalls, resets or refuses
 * them on request. One thread does the work in a loop: `watch` picks the sockets to wait for and
 * the time to wait, then `serve` reads pieces into a queue for each direction and writes those
 * that are due. The public calls only change settings under the mutex, which the thread gives up
 * just while it polls. A byte in the wake pipe ends that wait early, so that a change takes effect
 * at once.
 */
#include "party/faulty_link.hpp"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/ports.hpp"

namespace vyx {
namespace {

using namespace std::chrono_literals;

/// What one direction holds before it stops reading, so that its sender feels the link fill.
constexpr std::size_t most_held = 256 * 1024;
// The most that one read takes. A flow just below `most_held` may still be read once more, so it
// can exceed that limit by nearly this much.
constexpr std::size_t piece_size = 64 * 1024;
/// How often a refused port is tried again once its refusal is over, should somebody else hold it for now.
constexpr auto rebind_pause = 50ms;

// Port 0 leaves the choice of a port to the system.
sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

void set_non_blocking(int descriptor) {
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) | O_NONBLOCK);
}

/// Closes with a reset instead of an orderly end.
void close_abruptly(int descriptor) {
    // An end that was given away or closed before is -1 and is passed over.
    if (descriptor < 0) return;
    // Lingering for zero seconds makes the close discard unsent data and send a reset.
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
    close(descriptor);
}

// A full or empty socket and an interrupted call are no failures, only reasons to try later. Call
// this before anything else can change errno.
bool failed(ssize_t result) {
    return result < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
}

}  // namespace

FaultyLink::FaultyLink(int far_port) : far_port_(far_port), port_(free_port()) {
    if (pipe2(wake_pipe_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("no pipe for the link");
    open_listener();
    if (listener_ < 0) throw std::runtime_error("the link cannot listen");
    // Started last, because the thread uses the pipe, the listener and all the settings from its
    // first moment. Until then no lock is needed.
    thread_ = std::thread(&FaultyLink::run, this);
}

FaultyLink::~FaultyLink() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake();
    // The mutex has to be free here, since the thread needs it to see `stopping_`. Once it has
    // ended, nobody else touches the connections, and they are closed without the lock.
    thread_.join();
    for (Connection& connection : connections_) abort(connection);
    for (const int far : forgotten_) close_abruptly(far);
    if (listener_ >= 0) close(listener_);
    close(wake_pipe_[0]);
    close(wake_pipe_[1]);
}

void FaultyLink::delay(Duration one_way, Duration jitter) {
    const std::scoped_lock lock(mutex_);
    one_way_ = one_way;
    // A jitter above the delay could make a piece due before it came. With a delay of 10 and a
    // jitter of 30, the jitter becomes 10 and pieces take 0 to 20.
    jitter_ = std::min(jitter, one_way);
}

void FaultyLink::stall(Duration span) {
    {
        const std::scoped_lock lock(mutex_);
        stalled_until_ = Clock::now() + span;
    }
    // The thread may be waiting for sockets it must now leave alone; this makes it choose again.
    wake();
}

void FaultyLink::reset(Duration refuse_for, Ends ends) {
    std::unique_lock lock(mutex_);
    const int asked = ++resets_asked_;
    refusal_ = refuse_for;
    reset_ends_ = ends;
    wake();
    // Waiting releases the mutex, so the thread can do the reset. Each caller waits for its own
    // number: if requests 1 and 2 are pending together, one pass answers both, with the settings
    // of the later one.
    done_.wait(lock, [&] { return resets_done_ >= asked; });
}

void FaultyLink::admit() {
    {
        const std::scoped_lock lock(mutex_);
        refused_until_ = Clock::now();
        // Opening it here lets callers connect as soon as this returns. If the port cannot be had
        // just now, the thread keeps trying.
        if (listener_ < 0) open_listener();
    }
    wake();
}

void FaultyLink::call_from(std::string address) {
    const std::scoped_lock lock(mutex_);
    far_source_ = std::move(address);
}

int FaultyLink::connections() const {
    const std::scoped_lock lock(mutex_);
    // Counts every connection accepted so far, even those that closed since or never reached the
    // far port.
    return taken_;
}

int FaultyLink::open_connections() const {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(connections_.size());
}

void FaultyLink::wake() {
    const char byte = 0;
    // The pipe does not block. If it is full the write fails, which does no harm, as the bytes in
    // it wake the thread anyway.
    [[maybe_unused]] const auto written = ::write(wake_pipe_[1], &byte, 1);
}

void FaultyLink::open_listener() {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Lets the same port be bound again while old connections on it are still winding down.
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in address = loopback(port_);
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(descriptor, 16) != 0) {
        // `listener_` stays -1, which tells the constructor to throw and the thread to try again
        // later.
        close(descriptor);
        return;
    }
    listener_ = descriptor;
}

void FaultyLink::take_connection() {
    const int near = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (near < 0) return;
    ++taken_;
    // Blocking on purpose until connected, so that `connect` gives its final answer here; only
    // afterwards is the socket made non-blocking.
    const int far = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in source = loopback(0);
    const bool bound =
        far_source_.empty() || (inet_pton(AF_INET, far_source_.c_str(), &source.sin_addr) == 1 &&
                                bind(far, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0);
    const sockaddr_in address = loopback(far_port_);
    if (!bound || connect(far, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(far);
        // The caller was already accepted, so a far end that cannot be reached shows to it as a
        // reset.
        close_abruptly(near);
        return;
    }
    set_non_blocking(far);
    const auto now = Clock::now();
    connections_.push_back({.near = near,
                            .far = far,
                            .out = {.from = near, .to = far, .last_due = now},
                            .back = {.from = far, .to = near, .last_due = now}});
}

void FaultyLink::read(Flow& flow, Clock::time_point now) {
    std::string bytes(piece_size, '\0');
    const ssize_t got = recv(flow.from, bytes.data(), bytes.size(), 0);
    if (got == 0) {
        // Only this direction is over. Pieces still held are delivered before the end is passed
        // on.
        flow.ended = true;
    } else if (got > 0) {
        bytes.resize(static_cast<std::size_t>(got));
        std::uniform_int_distribution<Duration::rep> spread(-jitter_.count(), jitter_.count());
        // Never due before the piece ahead of it, or bytes would change their order. With a delay
        // of 50 and a jitter of 20, a piece read at 0 may be due at 70; one read at 10 that draws
        // 30 would be due at 40 and is put back to 70.
        flow.last_due = std::max(flow.last_due, now + one_way_ + Duration(spread(draw_)));
        flow.held += bytes.size();
        flow.pieces.push_back({flow.last_due, std::move(bytes)});
    } else if (failed(got)) {
        flow.ended = true;
        flow.from = -1;  // Broken: the whole connection goes.
    }
}

void FaultyLink::write(Flow& flow, Clock::time_point now) {
    while (!flow.pieces.empty() && flow.pieces.front().due <= now) {
        std::string& bytes = flow.pieces.front().bytes;
        const ssize_t sent = send(flow.to, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (failed(sent)) {
            flow.to = -1;
            return;
        }
        if (sent <= 0) return;
        flow.held -= static_cast<std::size_t>(sent);
        if (static_cast<std::size_t>(sent) < bytes.size()) {
            // What did not fit stays at the front, still due, and goes out when the socket has
            // room again.
            bytes.erase(0, static_cast<std::size_t>(sent));
            return;
        }
        flow.pieces.pop_front();
    }
    // Passes the end on once, after the last byte, and leaves the other direction open.
    if (flow.ended && flow.pieces.empty() && !std::exchange(flow.shut, true)) shutdown(flow.to, SHUT_WR);
}

bool FaultyLink::finished(const Connection& connection) const {
    const auto done = [](const Flow& flow) { return flow.ended && flow.pieces.empty(); };
    return done(connection.out) && done(connection.back);
}

// Both ends become -1, so one that `carry_out_reset` has already taken out is not closed here.
void FaultyLink::abort(Connection& connection) {
    close_abruptly(std::exchange(connection.near, -1));
    close_abruptly(std::exchange(connection.far, -1));
}

void FaultyLink::carry_out_reset(Clock::time_point now) {
    if (reset_ends_ != Ends::neither) {
        for (Connection& connection : connections_) {
            // The far end is kept open but no longer served, so the far side hears nothing of the
            // reset. The next line does the same for the near end. Such sockets are closed by the
            // destructor.
            if (reset_ends_ == Ends::game_only) forgotten_.push_back(std::exchange(connection.far, -1));
            if (reset_ends_ == Ends::far_only) forgotten_.push_back(std::exchange(connection.near, -1));
            abort(connection);
        }
        connections_.clear();
    }
    if (refusal_ > Duration::zero() && listener_ >= 0) {
        close(std::exchange(listener_, -1));
        refused_until_ = now + refusal_;
    }
    // Catches up with all requests made so far, not just one.
    resets_done_ = resets_asked_;
    done_.notify_all();
}

/// Each connection's two ends follow the wake pipe and the listener, in that order. Returns when to look
/// again at the latest.
FaultyLink::Clock::time_point FaultyLink::watch(std::vector<pollfd>& watched, Clock::time_point now) const {
    const bool stalled = now < stalled_until_;
    auto next = now + 100ms;
    if (stalled) next = std::min(next, stalled_until_);
    // Without a listener, look again when the refusal ends, but not within 50 ms: 80 ms left means
    // 80, while 10 ms left or none means 50.
    if (listener_ < 0) next = std::min(next, std::max(refused_until_, now + rebind_pause));
    // `poll` skips a negative descriptor, so a missing listener keeps its entry and the positions
    // stay fixed for `serve`.
    watched.assign({{.fd = wake_pipe_[0], .events = POLLIN}, {.fd = listener_, .events = POLLIN}});
    // Takes the flow read from a socket and the flow written to it, which for the near end are
    // `out` and `back`.
    const auto wants = [&](const Flow& reading, const Flow& writing) {
        short events = 0;
        if (stalled) return events;
        if (!reading.ended && reading.held < most_held) events |= POLLIN;
        if (!writing.pieces.empty()) {
            if (writing.pieces.front().due <= now) {
                events |= POLLOUT;
            } else {
                // A piece not yet due shortens the wait instead. Asking for room to write would
                // end the poll at once, over and over.
                next = std::min(next, writing.pieces.front().due);
            }
        }
        return events;
    };
    for (const Connection& connection : connections_) {
        const short near_events = wants(connection.out, connection.back);
        const short far_events = wants(connection.back, connection.out);
        // Hang-ups and errors are reported even when no events are asked for, so a socket to be
        // left alone is hidden as -1. Otherwise a stalled link would spin.
        watched.push_back({.fd = near_events ? connection.near : -1, .events = near_events});
        watched.push_back({.fd = far_events ? connection.far : -1, .events = far_events});
    }
    return next;
}

// Needs the entries `watch` made for the present list of connections, as they are matched by
// position alone. That holds because only the link's thread changes the list while it runs.
void FaultyLink::serve(const std::vector<pollfd>& watched, Clock::time_point now) {
    const bool stalled = now < stalled_until_;
    if (watched[1].revents & POLLIN) take_connection();
    auto end = watched.begin() + 2;
    // One taken just now has no entry yet.
    for (auto connection = connections_.begin(); connection != connections_.end() && end != watched.end();
         end += 2) {
        // A hang-up or an error is read too, because `recv` then tells which of them it was.
        constexpr short readable = POLLIN | POLLHUP | POLLERR;
        if (end[0].revents & readable) read(connection->out, now);
        if (end[1].revents & readable) read(connection->back, now);
        if (!stalled) {
            write(connection->out, now);
            write(connection->back, now);
        }
        // A -1 in a flow only marks the failure; the descriptors in the connection are still open
        // for `abort` to close.
        const bool broken = connection->out.from < 0 || connection->out.to < 0 || connection->back.from < 0 ||
                            connection->back.to < 0;
        if (broken) {
            abort(*connection);
            connection = connections_.erase(connection);
        } else if (finished(*connection)) {
            close(connection->near);
            close(connection->far);
            connection = connections_.erase(connection);
        } else {
            ++connection;
        }
    }
}

void FaultyLink::run() {
    std::unique_lock lock(mutex_);
    std::vector<pollfd> watched;
    while (!stopping_) {
        const auto now = Clock::now();
        if (resets_done_ < resets_asked_) carry_out_reset(now);
        if (listener_ < 0 && now >= refused_until_) open_listener();
        // Rounded up, since a wait cut short would end before the piece is due and repeat with a
        // wait of 0.
        const auto wait = std::chrono::ceil<Duration>(watch(watched, now) - now).count();
        lock.unlock();
        // A negative time would make `poll` wait without limit.
        poll(watched.data(), watched.size(), static_cast<int>(std::max<Duration::rep>(wait, 0)));
        lock.lock();
        // A reset must come before any more bytes are passed on, so the round starts over.
        if (stopping_ || resets_done_ < resets_asked_) continue;
        // Empties the pipe, or every later poll would return at once.
        for (char drain[64]; ::read(wake_pipe_[0], drain, sizeof drain) > 0;) {
        }
        serve(watched, Clock::now());
    }
}

}  // namespace vyx
