#include "server/harness.hpp"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vyx::server {
namespace {

using namespace std::chrono_literals;

constexpr auto patience = 60s;

std::string contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

int exit_code_of(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int exit_code(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return exit_code_of(status);
}

/// The port at the end of the log line that starts so, or 0.
int announced_port(const std::string& log, std::string_view line_start) {
    const std::size_t end = log.find('\n', log.find(line_start));
    return end == std::string::npos ? 0 : std::stoi(log.substr(log.rfind(':', end) + 1));
}

std::string body_of(const Response& response) {
    EXPECT_EQ(response.status, 200);
    return response.body;
}

/// The one built beside the tests, unless VYX_SERVER_PROGRAM names another build of it.
std::string server_program() {
    const char* other = std::getenv("VYX_SERVER_PROGRAM");  // NOLINT(concurrency-mt-unsafe): nothing sets it
    return other ? other : VYX_SERVER_PROGRAM;
}

}  // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

Socket::Socket(int port, const char* from) : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const timeval timeout{.tv_sec = patience.count()};
    const int on = 1;
    setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (from) {
        sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        inet_pton(AF_INET, from, &local.sin_addr);
        if (bind(descriptor_, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
            close();
            throw std::runtime_error("cannot bind");
        }
    }
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close();
        throw std::runtime_error("cannot connect");
    }
}

void Socket::write(std::string_view bytes) {
    ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Socket::read() {
    char buffer[16384];
    const ssize_t size = recv(descriptor_, buffer, sizeof buffer, 0);
    if (size < 0 && errno == EAGAIN) throw std::runtime_error("nothing came");
    return {buffer, buffer + std::max<ssize_t>(size, 0)};
}

Response Socket::read_response() {
    std::string text;
    for (std::string piece; !(piece = read()).empty();) text += piece;
    if (text.empty()) return {};
    return {.status = std::stoi(text.substr(text.find(' '))), .body = text.substr(text.find("\r\n\r\n") + 4)};
}

bool Socket::was_closed() {
    char buffer[4096];
    for (;;) {
        const ssize_t size = recv(descriptor_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (size < 0) return errno != EAGAIN;
        if (size == 0) return true;
    }
}

bool Socket::has_news() {
    pollfd watched{.fd = descriptor_, .events = POLLIN, .revents = 0};
    return poll(&watched, 1, 0) > 0;
}

void Socket::close() {
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

void Socket::finish_sending() {
    shutdown(descriptor_, SHUT_WR);
}

void Socket::reset() {
    const linger abort{.l_onoff = 1, .l_linger = 0};
    setsockopt(descriptor_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close();
}

Response http_exchange(int port, std::string_view request) {
    Socket socket(port);
    socket.write(request);
    return socket.read_response();
}

std::string request_text(std::string_view method, std::string_view path, const wire::Form& query,
                         std::string_view body, std::string_view headers) {
    return fmt::format("{} {}{}?{} HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", method,
                       path.starts_with('/') ? "" : "/VYX_ingame/", path, wire::encode_form(query), headers,
                       body.size(), body);
}

/// Enough that the crowd keeps its pace while the server keeps each request waiting a while.
constexpr int crowd_senders = 64;

Crowd::Crowd(int port, int per_second, std::chrono::milliseconds lasting,
             std::function<std::string(int)> request)
    : port_(port),
      start_(std::chrono::steady_clock::now()),
      per_second_(per_second),
      total_(static_cast<int>(per_second * lasting.count() / 1000)),
      request_(std::move(request)) {
    for (int sender = 0; sender < crowd_senders; ++sender)
        senders_.emplace_back([this, sender] { send_every(sender); });
}

Crowd::~Crowd() {
    leaving_ = true;
}

/// Sends the requests `first`, `first + crowd_senders` and so on, each when it is due, skipping those that
/// came due while an answer was awaited.
void Crowd::send_every(int first) {
    for (int index = first; index < total_ && !leaving_; index += crowd_senders) {
        const auto due = start_ + std::chrono::microseconds(std::int64_t{index} * 1'000'000 / per_second_);
        if (due < std::chrono::steady_clock::now() - 100ms) continue;
        std::this_thread::sleep_until(due);
        try {
            http_exchange(port_, request_(index));
        } catch (const std::runtime_error&) {
            // The server takes no more connections, or answers none: it is crowded out already.
            return;
        }
    }
}

Peer::Peer(int port, const char* from) : socket(port, from) {
    expect<wire::SocketAssigned>();
}

bool Peer::host(const std::string& session, const std::string& password, const std::string& version) {
    header = {.from_host = true, .session = session};
    send(wire::RegisterGame{.session = session, .password = password, .name = "Host", .version = version});
    return nothing_else_came();
}

bool Peer::join(const std::string& session, const std::string& name, const std::string& password) {
    header = {.from_host = false, .session = session};
    send(wire::JoinGame{.session = session, .password = password, .name = name});
    return nothing_else_came();
}

bool Peer::host_asking_for_proof(const std::string& session, const std::string& password) {
    header = {.from_host = true, .session = session};
    send(wire::RegisterGame{
        .session = session, .password = password, .name = "Host", .version = "0.74", .proof = ""});
    send(wire::RelayPing{.name = "Anyone"});
    std::optional<wire::Packet> packet = receive();
    if (const auto* given = packet ? std::get_if<wire::HostProof>(&packet->message) : nullptr) {
        proof = given->proof;
        packet = receive();
    }
    if (!packet) return false;
    if (const auto* refused = std::get_if<wire::PeerRefused>(&packet->message)) refusal = refused->reason;
    return std::holds_alternative<wire::PingAnswer>(packet->message);
}

void Peer::send(wire::MessageRef message) {
    wire::Bytes stream;
    wire::append_framed(stream, wire::encode(header, message));
    socket.write(std::string(stream.begin(), stream.end()));
}

std::optional<wire::Packet> Peer::receive() {
    for (;;) {
        if (const auto bytes = splitter_.next()) {
            std::optional<wire::Packet> packet = wire::decode(*bytes);
            if (!packet) throw std::runtime_error("the server sent a packet that does not decode");
            return packet;
        }
        const std::string piece = socket.read();
        if (piece.empty()) return std::nullopt;
        splitter_.feed(wire::Bytes(piece.begin(), piece.end()));
    }
}

bool Peer::nothing_else_came() {
    send(wire::RelayPing{.name = "Anyone"});
    const std::optional<wire::Packet> packet = receive();
    if (!packet) return false;
    if (const auto* refused = std::get_if<wire::PeerRefused>(&packet->message)) refusal = refused->reason;
    return std::holds_alternative<wire::PingAnswer>(packet->message);
}

ServerProcess::ServerProcess() {
    std::string name = std::filesystem::temp_directory_path() / "vyx-server-XXXXXX";
    folder = mkdtemp(name.data());
}

ServerProcess::~ServerProcess() {
    if (pid_ != 0) {
        EXPECT_EQ(stop(SIGTERM), 0) << contents(folder / "server.log");
    }
    std::filesystem::remove_all(folder);
}

pid_t ServerProcess::spawn(std::vector<std::string> arguments, const std::filesystem::path& log) {
    arguments.insert(arguments.begin(), {server_program(), "--data", folder / "data"});
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const int log_file = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(log_file, STDOUT_FILENO);
        dup2(log_file, STDERR_FILENO);
        if (open_file_limit) {
            const rlimit limit{.rlim_cur = rlim_t(*open_file_limit), .rlim_max = rlim_t(*open_file_limit)};
            setrlimit(RLIMIT_NOFILE, &limit);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(log_file);
    if (pid < 0) throw std::runtime_error("cannot start a process");
    return pid;
}

void ServerProcess::start(std::vector<std::string> options) {
    options.insert(options.begin(), {"--listen", "127.0.0.1:0"});
    const std::filesystem::path log = folder / "server.log";
    pid_ = spawn(options, log);
    if (!eventually([&] { return (port = announced_port(contents(log), "web service")) != 0; })) {
        throw std::runtime_error("the server did not start: " + contents(log));
    }
    relay_port = announced_port(contents(log), "relay");
}

int ServerProcess::stop(int signal) {
    kill(pid_, signal);
    return exit_code(std::exchange(pid_, 0));
}

void ServerProcess::send(int signal) {
    kill(pid_, signal);
}

std::optional<int> ServerProcess::ended() {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return std::nullopt;
    pid_ = 0;
    return exit_code_of(status);
}

int ServerProcess::run(std::vector<std::string> arguments) {
    const std::filesystem::path log = folder / "command.out";
    const int code = exit_code(spawn(std::move(arguments), log));
    output = contents(log);
    std::filesystem::remove(log);
    return code;
}

Response ServerProcess::request(std::string_view method, std::string_view path, const wire::Form& query,
                                std::string_view body, std::string_view headers) {
    return http_exchange(port, request_text(method, path, query, body, headers));
}

std::string ServerProcess::get(std::string_view path, const wire::Form& query) {
    return body_of(request("GET", path, query));
}

std::string ServerProcess::post(std::string_view path, const wire::Form& query, const wire::Form& body) {
    return body_of(request("POST", path, query, wire::encode_form(body),
                           "Content-Type: application/x-www-form-urlencoded\r\n"));
}

std::string ServerProcess::everything_written() const {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) all += contents(entry);
    }
    return all;
}

std::size_t ServerProcess::open_descriptors() const {
    const auto listed = std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", pid_));
    return static_cast<std::size_t>(std::distance(listed, std::filesystem::directory_iterator()));
}

std::int64_t ServerProcess::resident_kib() const {
    std::ifstream status(fmt::format("/proc/{}/status", pid_));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoll(line.substr(line.find_first_of("0123456789")));
    }
    throw std::runtime_error("the server's memory is not known");
}

}  // namespace vyx::server
