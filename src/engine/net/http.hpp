#pragma once

#include <string>
#include <vector>

namespace vyx {

enum class RequestId : int { none = 0 };

/// Delivered to every entity's `on_http` at the start of a frame. Every request gets exactly one.
struct HttpReply {
    RequestId id = RequestId::none;
    bool ok = false;  ///< The server answered in time, with a status from 200 to 299.
    int status = 0;   ///< 0 when no answer came.
    std::string body;
};

class Http {
public:
    virtual ~Http() = default;

    virtual RequestId get(const std::string& url) = 0;
    /// The body is a form, already encoded.
    virtual RequestId post(const std::string& url, const std::string& body) = 0;

    /// The replies that have arrived since the last call.
    virtual std::vector<HttpReply> poll() = 0;
};

Http& http();

}  // namespace vyx
