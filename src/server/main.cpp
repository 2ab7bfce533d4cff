/*
 * Starts the server program: main parses the command line into Options, then prints the usage
 * text, serves until a stop signal, or runs a single command against the database and exits. Bad
 * arguments surface as std::invalid_argument and end with status 2, other failures with status 1.
 * Serving and commands open the same database folder, but only serving applies the storage limit.
 */
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/stat.h>

#include "server/relay/relay.hpp"
#include "server/secrets.hpp"
#include "server/web/bulletin.hpp"
#include "server/web/codes.hpp"
#include "server/web/web_service.hpp"

namespace vyx::server {
namespace {

constexpr const char* usage =
    R"(The VYX-Revenax server: accounts, highscores, news, shared maps and the relay.

usage: vyx-server [--data DIR] [--listen ADDRESS:PORT] [--max-storage MIB]
                  [--relay PUBLIC_ADDRESS [--relay-port PORT]]
       vyx-server [--data DIR] COMMAND

  --data DIR               where the database is kept (default: server-data)
  --listen ADDRESS:PORT    where to serve HTTP (default: 127.0.0.1:8516; port 0 takes a free one)
  --max-storage MIB        past this size, the database takes no new account, map, vote or profile id
                           (default: 4096)
  --relay PUBLIC_ADDRESS   also relay online games, telling players to connect to this address
  --relay-port PORT        the relay's port (default: 6516, where the game looks for it)

Commands, which also work while the server runs:
  news TEXT                set the main menu's news; "#" breaks a line
  version NUMBER [MESSAGE] set the latest version, such as 1.4.1
  code POINTS [CODE]       issue a redeem code that pays once, and print it; random if none is given
  backup FILE              write a consistent copy of the database to a new file
)";

/// As DNS allows.
constexpr std::size_t longest_host_name = 253;

constexpr std::int64_t mebibyte = 1024 * 1024;

// The defaults describe a bare run: web service only, on loopback. An empty command means serve.
struct Options {
    bool help = false;
    std::string data = "server-data";
    std::string address = "127.0.0.1";
    int port = 8516;
    std::int64_t storage = Database::default_capacity;
    bool with_relay = false;
    RelayOptions relay;
    std::vector<std::string> command;
};

int parse_port(std::string_view text) {
    const auto port = parse_whole_amount(text);
    // 65535 passes and 65536 is refused; 0 passes too, and asks for a free port.
    if (!port || *port > std::numeric_limits<std::uint16_t>::max())
        throw std::invalid_argument(fmt::format("\"{}\" is not a port", text));
    return static_cast<int>(*port);
}

void set_option(Options& options, std::string_view name, std::string_view value) {
    if (name == "--data") {
        options.data = value;
    } else if (name == "--listen") {
        // The last colon splits, since an IPv6 address has colons of its own: "[::1]:8516" gives
        // port 8516 and "[::1]", which loses its brackets below to become "::1".
        const std::size_t colon = value.rfind(':');
        if (colon == value.npos || colon == 0) throw std::invalid_argument("--listen takes ADDRESS:PORT");
        options.port = parse_port(value.substr(colon + 1));
        options.address = value.substr(0, colon);
        std::erase_if(options.address, [](char c) { return c == '[' || c == ']'; });
    } else if (name == "--max-storage") {
        const auto mib = parse_whole_amount(value);
        if (!mib || *mib == 0) throw std::invalid_argument("--max-storage takes a number of MiB");
        options.storage = *mib * mebibyte;
    } else if (name == "--relay") {
        if (!is_word(value, 1, longest_host_name, ".-:"))
            throw std::invalid_argument("--relay takes a host name or IP address");
        options.with_relay = true;
        options.relay.public_address = value;
    } else if (name == "--relay-port") {
        // Stored whether or not --relay is given, in either order; without --relay no relay starts
        // and the port goes unused.
        options.relay.port = parse_port(value);
    } else {
        throw std::invalid_argument(fmt::format("unknown option {}", name));
    }
}

// Options and command words may mix: "--data d news hi" sets data to "d" and leaves the command as
// "news", "hi". An option takes the next argument as its value whatever it looks like, and a word
// that starts with "--" is never a command word.
Options parse_options(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (!argument.starts_with("--")) {
            options.command.emplace_back(argument);
        } else if (++i < arguments.size()) {
            set_option(options, argument, arguments[i]);
        } else {
            throw std::invalid_argument(fmt::format("{} needs a value", argument));
        }
    }
    return options;
}

void run_command(const Options& options) {
    const std::vector<std::string>& words = options.command;
    // The name itself counts as a word, and at least one argument must follow. For "news", two
    // words match but three do not, so a text with spaces has to be quoted in the shell.
    const auto is = [&](std::string_view name, std::size_t most_arguments) {
        return words[0] == name && words.size() > 1 && words.size() <= 1 + most_arguments;
    };
    std::optional<Database> opened;
    // Opens the database only once a command has matched, so a mistyped one creates no folder.
    // Each call would replace the open database, so a branch calls this once.
    const auto database = [&]() -> Database& { return opened.emplace(options.data); };

    if (is("news", 1)) {
        set_news(database(), words[1]);
    } else if (is("version", 2)) {
        set_version_record(database(), words[1], words.size() > 2 ? words[2] : "");
    } else if (is("code", 2)) {
        const std::string code = words.size() > 2 ? words[2] : random_code();
        Codes(database()).issue(code, words[1]);
        // Printed after issue returns, so a code that could not be stored is never shown.
        fmt::print("{}\n", code);
    } else if (is("backup", 1)) {
        // SQLite copies from a single read transaction, which keeps the copy consistent while a
        // server writes. The path is bound as a parameter because Sql accepts only literals.
        database().run("VACUUM INTO ?", {words[1]});
    } else {
        throw std::invalid_argument(fmt::format("unknown command or wrong arguments: {}", words[0]));
    }
}

void serve(const Options& options) {
    // Blocked before any thread starts, so that only the wait below takes them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    for (const int signal : {SIGTERM, SIGINT}) sigaddset(&stop_signals, signal);
    // Threads inherit the mask of the thread that starts them, and the relay starts its own on
    // construction.
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    // Writing to a socket whose peer has gone then fails with an error instead of killing the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    raise_open_file_limit();

    const std::shared_ptr<ConnectionBudget> budget =
        ConnectionBudget::of_this_process(options.with_relay ? options.relay.max_connections : 0);
    // The order of these locals matters: they are destroyed in reverse, so the web service goes
    // before the relay and the database that it was given.
    Database database(options.data, options.storage);
    RelayOptions relay_options = options.relay;
    relay_options.budget = budget;
    const auto relay = options.with_relay ? std::make_unique<Relay>(std::move(relay_options)) : nullptr;
    const WebService web(database, relay.get(), options.address, options.port, budget);
    if (relay) fmt::print("relay listening on {}:{}\n", relay->public_address(), relay->port());
    fmt::print("web service listening on {}:{}\n", options.address, web.port());
    // Output to a pipe or file is buffered, and without this the lines, with the port actually
    // taken, would stay unseen while the server waits.
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stop_signals, &signal);
}

}  // namespace
}  // namespace vyx::server

int main(int argc, char** argv) {
    using namespace vyx::server;
    // Mode 0644 becomes 0600. It has to precede the first file created, and covers backups too.
    umask(077);  // The database holds password hashes.
    try {
        const Options options = parse_options({argv + 1, argv + argc});
        // Help is looked at only after all arguments have parsed, so a bad option still fails; it
        // wins over a command.
        if (options.help) {
            std::fputs(usage, stdout);
        } else if (options.command.empty()) {
            serve(options);
        } else {
            run_command(options);
        }
        return 0;
    } catch (const std::invalid_argument& error) {
        // This handler stands first because std::invalid_argument is itself a std::exception,
        // which the next one would catch.
        fmt::print(stderr, "vyx-server: {} (see --help)\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vyx-server: {}\n", error.what());
        return 1;
    }
}
