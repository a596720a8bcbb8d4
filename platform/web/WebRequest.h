#pragma once
// WebRequest: a GET of an http, https or file address. The transfer runs inside
// libcurl's multi interface, which the engine polls once a frame, after the routines
// (with the other operations' reports), so nothing blocks the frame loop and every
// answer arrives on the main thread. A routine waits with `co_await request->operation()`
// or frame by frame on isDone().
//
// Addresses come from outside the game, so a request follows at most five redirects,
// and only to http or https; it gives up after 15 s without a connection or 120 s in
// all, and refuses a body above 64 MB. An answer of status 400 or above is an error
// ("HTTP 404"), its body kept.

#include "platform/loop/AsyncOperation.h"

#include <cstdint>
#include <memory>
#include <string>

struct WebTransfer;

class WebRequest {
public:
    // Starts the request at once. Without a running engine, or for an address that
    // is no http, https or file address, the request is done at once with an error.
    [[nodiscard]] static std::shared_ptr<WebRequest> Get(const std::string& url);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    [[nodiscard]] const std::string& url() const { return address; }
    [[nodiscard]] bool isDone() const { return done; }
    // Empty when the request succeeded; what went wrong otherwise.
    [[nodiscard]] const std::string& error() const { return failure; }
    [[nodiscard]] long responseCode() const { return status; }
    // The body as received (text and bytes are the same buffer).
    [[nodiscard]] const std::string& text() const { return body; }
    [[nodiscard]] const std::string& data() const { return body; }
    // Reported in the frame loop's step for operations, once the request is done.
    [[nodiscard]] AsyncOperation operation() const { return AsyncOperation(state); }
    // Stops a transfer still running (the request is then done with the error
    // "aborted") and frees what it holds. Safe to call again.
    void Dispose();

    // The longest body accepted, in bytes.
    static constexpr int64_t maximumBytes = 64LL * 1024 * 1024;

private:
    friend class WebSystem;
    WebRequest() = default;
    void Finish(long code, std::string error);

    std::string address;
    bool done = false;
    std::string failure;
    long status = 0;
    std::string body;
    std::shared_ptr<AsyncOperationState> state = std::make_shared<AsyncOperationState>();
    std::unique_ptr<WebTransfer> transfer;
};
