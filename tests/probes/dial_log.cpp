// Preloaded into a program, writes down each IP address and port that it dials, a line each, at the end of
// the file that DIAL_LOG names.

#include <cstdio>
#include <cstdlib>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// "ADDRESS:PORT" and a line's end, for an IPv4 or IPv6 address; empty for another kind.
int written_down(const sockaddr* address, char (&line)[INET6_ADDRSTRLEN + 16]) {
    char text[INET6_ADDRSTRLEN] = "";
    int port = 0;
    if (address == nullptr) return 0;
    if (address->sa_family == AF_INET) {
        const auto* ip = reinterpret_cast<const sockaddr_in*>(address);
        inet_ntop(AF_INET, &ip->sin_addr, text, sizeof text);
        port = ntohs(ip->sin_port);
    } else if (address->sa_family == AF_INET6) {
        const auto* ip = reinterpret_cast<const sockaddr_in6*>(address);
        inet_ntop(AF_INET6, &ip->sin6_addr, text, sizeof text);
        port = ntohs(ip->sin6_port);
    } else {
        return 0;
    }
    return std::snprintf(line, sizeof line, "%s:%d\n", text, port);
}

}  // namespace

// The system's header gives the parameters reserved names.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int connect(int socket, const sockaddr* address, socklen_t length) {
    static const auto dial = reinterpret_cast<decltype(&connect)>(dlsym(RTLD_NEXT, "connect"));
    static const char* const log = std::getenv("DIAL_LOG");
    char line[INET6_ADDRSTRLEN + 16];
    if (const int size = written_down(address, line); size > 0 && log != nullptr) {
        const int file = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (file >= 0) {
            (void)!write(file, line, static_cast<std::size_t>(size));
            close(file);
        }
    }
    return dial(socket, address, length);
}
