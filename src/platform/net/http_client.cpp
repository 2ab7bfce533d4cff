#include "platform/net/http_client.hpp"

#include <list>
#include <utility>

#include <curl/curl.h>

namespace vyx {
namespace {

constexpr std::size_t longest_reply = 8 << 20;

struct Transfer {
    HttpReply reply;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), &curl_easy_cleanup};
};

std::size_t append_to_body(char* bytes, std::size_t, std::size_t size, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->reply.body;
    if (body.size() + size > longest_reply) return 0;
    body.append(bytes, size);
    return size;
}

class CurlClient final : public Http {
public:
    explicit CurlClient(std::chrono::milliseconds limit) : limit_(limit) {}

    ~CurlClient() override {
        for (Transfer& transfer : transfers_) curl_multi_remove_handle(multi_.get(), transfer.handle.get());
    }

    RequestId get(const std::string& url) override { return start(url, nullptr); }
    RequestId post(const std::string& url, const std::string& body) override { return start(url, &body); }

    std::vector<HttpReply> poll() override {
        std::vector<HttpReply> replies;
        if (transfers_.empty()) return replies;
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            replies.push_back(finish(message->easy_handle, message->data.result));
        }
        return replies;
    }

private:
    RequestId start(const std::string& url, const std::string* body) {
        if (!multi_) multi_.reset(curl_multi_init());
        Transfer& transfer = transfers_.emplace_back(Transfer{{.id = RequestId{++last_id_}}});
        CURL* handle = transfer.handle.get();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limit_.count()));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &append_to_body);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
        if (body) {
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, body->data());
        }
        curl_multi_add_handle(multi_.get(), handle);
        return transfer.reply.id;
    }

    HttpReply finish(CURL* handle, CURLcode result) {
        auto transfer = transfers_.begin();
        while (transfer->handle.get() != handle) ++transfer;
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(multi_.get(), handle);

        HttpReply reply = std::move(transfer->reply);
        transfers_.erase(transfer);
        reply.status = static_cast<int>(status);
        reply.ok = result == CURLE_OK && status / 100 == 2;
        if (!reply.ok) reply.body.clear();
        return reply;
    }

    std::chrono::milliseconds limit_;
    int last_id_ = 0;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, &curl_multi_cleanup};
    std::list<Transfer> transfers_;
};

}  // namespace

std::unique_ptr<Http> make_http_client(std::chrono::milliseconds limit) {
    return std::make_unique<CurlClient>(limit);
}

}  // namespace vyx
