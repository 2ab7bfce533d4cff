/*
 * Carries HTTP requests through libcurl's multi interface, so that starting one does not wait for
 * its answer. A request becomes a Transfer in a list; `poll` moves all of them forward and hands
 * back the replies of those that ended. Whether they succeed, fail or stand still for too long,
 * they leave through `finish`, which makes the reply. Socket callbacks keep a list of each
 * transfer's open sockets, from which the stall check reads how much has moved.
 */
#include "platform/net/http_client.hpp"

#include <algorithm>
#include <cstdint>
#include <list>
#include <utility>
#include <vector>

#include <curl/curl.h>
#include <linux/tcp.h>  // The system's own account of a connection, with the bytes that it has carried.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vyx {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t longest_reply = 8 << 20;

// libcurl hands its address to the callbacks, so it must not move while the transfer runs; a
// std::list keeps it in place as others come and go.
struct Transfer {
    HttpReply reply;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), &curl_easy_cleanup};
    std::vector<curl_socket_t> sockets;  ///< Its connection's, while they are open.
    std::uint64_t moved = 0;             ///< Bytes that have gone either way, as far as it has been told.
    Clock::time_point last_moved = Clock::now();
};

// A return below `size` makes libcurl abort the transfer, so a reply that would pass 8 MiB fails
// as a whole instead of arriving cut short.
std::size_t append_to_body(char* bytes, std::size_t, std::size_t size, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->reply.body;
    if (body.size() + size > longest_reply) return 0;
    body.append(bytes, size);
    return size;
}

curl_socket_t open_socket(void* transfer, curlsocktype, curl_sockaddr* address) {
    const curl_socket_t opened = socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (opened != CURL_SOCKET_BAD) static_cast<Transfer*>(transfer)->sockets.push_back(opened);
    return opened;
}

/// What the peer has acknowledged and what has come from it. Bytes that wait in the system's buffers, as a
/// whole map does on a slow link, have not moved yet.
std::uint64_t carried(curl_socket_t socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return 0;
    return info.tcpi_bytes_acked + info.tcpi_bytes_received;
}

class CurlClient final : public Http {
public:
    explicit CurlClient(std::chrono::milliseconds patience) : patience_(patience) {}

    // Detaches the easy handles while both they and the multi handle exist; the members then go in
    // reverse order, the multi handle first.
    ~CurlClient() override {
        for (Transfer& transfer : transfers_) curl_multi_remove_handle(multi_.get(), transfer.handle.get());
    }

    CurlClient(const CurlClient&) = delete;
    CurlClient& operator=(const CurlClient&) = delete;

    RequestId get(const std::string& url) override { return start(url, nullptr); }
    RequestId post(const std::string& url, const std::string& body) override { return start(url, &body); }

    std::vector<HttpReply> poll() override {
        std::vector<HttpReply> replies;
        // Also covers the time before the first request, when there is no multi handle yet.
        if (transfers_.empty()) return replies;
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            replies.push_back(finish(message->easy_handle, message->data.result));
        }
        const Clock::time_point now = Clock::now();
        for (auto transfer = transfers_.begin(); transfer != transfers_.end();) {
            // `finish` erases the transfer from the list, so the next one is found beforehand.
            const auto next = std::next(transfer);
            if (stands_still(*transfer, now))
                replies.push_back(finish(transfer->handle.get(), CURLE_OPERATION_TIMEDOUT));
            transfer = next;
        }
        return replies;
    }

private:
    RequestId start(const std::string& url, const std::string* body) {
        if (!multi_) multi_.reset(curl_multi_init());
        Transfer& transfer = transfers_.emplace_back(Transfer{.reply = {.id = RequestId{++last_id_}}});
        CURL* handle = transfer.handle.get();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &append_to_body);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        // Each request has a connection of its own, so that what its sockets carried is its own.
        curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(handle, CURLOPT_OPENSOCKETFUNCTION, &open_socket);
        curl_easy_setopt(handle, CURLOPT_OPENSOCKETDATA, &transfer);
        curl_easy_setopt(handle, CURLOPT_CLOSESOCKETFUNCTION, &close_socket);
        curl_easy_setopt(handle, CURLOPT_CLOSESOCKETDATA, this);
        if (body) {
            // The size is given first: without it libcurl would measure the copied body as a
            // string and stop at a zero byte.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, body->data());
        }
        curl_multi_add_handle(multi_.get(), handle);
        return transfer.reply.id;
    }

    // Replaces libcurl's own closing, so it must close the socket itself. The number is struck
    // from the lists first, as the system may give it to a new connection, whose bytes would then
    // count for the wrong transfer.
    static int close_socket(void* client, curl_socket_t socket) {
        for (Transfer& transfer : static_cast<CurlClient*>(client)->transfers_)
            std::erase(transfer.sockets, socket);
        return close(socket);
    }

    /// Whether nothing has moved either way for as long as the game waits.
    bool stands_still(Transfer& transfer, Clock::time_point now) const {
        curl_off_t sent = 0;
        curl_off_t received = 0;
        curl_easy_getinfo(transfer.handle.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
        curl_easy_getinfo(transfer.handle.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
        // The sum may count a byte twice, once when libcurl passes it on and again when the peer
        // acknowledges it. Only a change in it matters, and a fall, as when a socket closes,
        // counts as movement too.
        std::uint64_t moved = static_cast<std::uint64_t>(sent) + static_cast<std::uint64_t>(received);
        for (const curl_socket_t socket : transfer.sockets) moved += carried(socket);
        if (moved != transfer.moved) {
            transfer.moved = moved;
            transfer.last_moved = now;
        }
        return now - transfer.last_moved >= patience_;
    }

    // Expects the handle of a transfer in the list. Status and reply are taken out before the
    // erase, which destroys the handle, and the multi handle has to let go of it before that.
    HttpReply finish(CURL* handle, CURLcode result) {
        auto transfer = transfers_.begin();
        while (transfer->handle.get() != handle) ++transfer;
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(multi_.get(), handle);

        HttpReply reply = std::move(transfer->reply);
        transfers_.erase(transfer);
        reply.status = static_cast<int>(status);
        // Only 2xx counts as success: 204 / 100 is 2, while a redirect's 302 gives 3 and no answer
        // at all gives 0.
        reply.ok = result == CURLE_OK && status / 100 == 2;
        if (!reply.ok) reply.body.clear();
        return reply;
    }

    std::chrono::milliseconds patience_;
    int last_id_ = 0;
    std::list<Transfer> transfers_;  ///< Before the multi handle, which may close their sockets as it goes.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, &curl_multi_cleanup};
};

}  // namespace

std::unique_ptr<Http> make_http_client(std::chrono::milliseconds patience) {
    return std::make_unique<CurlClient>(patience);
}

}  // namespace vyx
