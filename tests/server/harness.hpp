#pragma once

// Real sockets and a real server process, on loopback and free ports.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <sys/types.h>

#include "wire/form.hpp"
#include "wire/stream.hpp"

namespace vyx::server {

/// Waits for a condition, giving up only after far longer than it should take.
bool eventually(const std::function<bool()>& condition);

struct Response {
    int status = 0;
    std::string body;
};

class Socket {
public:
    /// A connection to the port on loopback, from another loopback address if `from` is given.
    explicit Socket(int port, const char* from = nullptr);
    ~Socket() { close(); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    void write(std::string_view bytes);
    /// Empty once the other side has closed. Throws if nothing comes for a long time.
    std::string read();
    /// Everything until the other side closes, as an HTTP reply; status 0 for none.
    Response read_response();
    /// Whether the other side has closed, without waiting. Whatever came before is skipped.
    bool was_closed();
    /// Whether something has come, or the other side has closed, without waiting.
    bool has_news();
    void close();
    /// Sends nothing more, and still reads.
    void finish_sending();
    /// Aborts the connection, as a router that restarts does.
    void reset();

private:
    int descriptor_;
};

/// Sends the bytes as they are.
Response http_exchange(int port, std::string_view request);

/// An HTTP request. `path` is under VYX_ingame/, unless it starts with a slash.
std::string request_text(std::string_view method, std::string_view path, const wire::Form& query,
                         std::string_view body = "", std::string_view headers = "");

/// Requests sent at a steady rate, each on a connection of its own, from threads of its own, until it goes or
/// its time is up. The answers are read and dropped.
class Crowd {
public:
    /// `request(n)` is the text of the n-th request.
    Crowd(int port, int per_second, std::chrono::milliseconds lasting,
          std::function<std::string(int)> request);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

private:
    void send_every(int first);

    const int port_;
    const std::chrono::steady_clock::time_point start_;
    const int per_second_;
    const int total_;
    const std::function<std::string(int)> request_;
    std::atomic<bool> leaving_{false};
    std::vector<std::jthread> senders_;
};

/// One player's connection to a relay.
class Peer {
public:
    /// From another loopback address if `from` is given, as a player of another home.
    explicit Peer(int port, const char* from = nullptr);

    /// Both return once the relay has dealt with the request, and tell whether it was granted.
    bool host(const std::string& session, const std::string& password = "0",
              const std::string& version = "0.74");
    bool join(const std::string& session, const std::string& name, const std::string& password = "0");
    /// Hosts as a game that asks the relay for the proof of its host, and keeps it in `proof`.
    bool host_asking_for_proof(const std::string& session, const std::string& password = "0");

    void send(wire::MessageRef message);
    /// Empty once the relay has closed the connection.
    std::optional<wire::Packet> receive();

    template <class M>
    M expect() {
        return std::get<M>(receive().value().message);
    }

    /// Whether the answer to a ping is the next thing to arrive. All that was sent before has then been
    /// handled.
    bool nothing_else_came();

    Socket socket;
    wire::Header header;
    std::string refusal;  ///< The reason, after a request that was not granted.
    std::string proof;    ///< What the relay gave this host to prove itself with.

private:
    wire::StreamSplitter splitter_;
};

/// Runs vyx-server on a data folder of the test's own.
class ServerProcess : public testing::Test {
protected:
    ServerProcess();
    ~ServerProcess() override;

    void start(std::vector<std::string> options = {});
    /// Returns the exit code, or -1 when the signal ended it.
    int stop(int signal);
    /// Sends the signal and returns at once.
    void send(int signal);
    /// The exit code once the server has ended, as `stop` gives it; nothing while it runs. Never waits.
    std::optional<int> ended();
    /// Runs the program to its end and returns the exit code. What it printed is in `output`.
    int run(std::vector<std::string> arguments);

    /// As `request_text` says.
    Response request(std::string_view method, std::string_view path, const wire::Form& query,
                     std::string_view body = "", std::string_view headers = "");
    /// The body of a reply that must have status 200.
    std::string get(std::string_view path, const wire::Form& query = {});
    std::string post(std::string_view path, const wire::Form& query, const wire::Form& body);

    /// The server's log and all its files, end to end.
    std::string everything_written() const;
    /// The server's memory in use, in KiB.
    std::int64_t resident_kib() const;
    /// How many files and connections the server holds open.
    std::size_t open_descriptors() const;

    std::filesystem::path folder;
    std::string output;
    int port = 0;
    int relay_port = 0;
    /// How many descriptors the server may open, if not as many as the tests may.
    std::optional<int> open_file_limit;

private:
    pid_t spawn(std::vector<std::string> arguments, const std::filesystem::path& log);

    pid_t pid_ = 0;
};

}  // namespace vyx::server
