/*
 * Runs GET requests over one libcurl multi handle. WebRequest::Get checks the scheme and has
 * WebSystem start a transfer; ReportOperations then moves the transfers on, with Write collecting
 * each body, and ends those that are complete. A started request ends by Drop, which frees the
 * transfer, and then Finish, which publishes the result. The running list and libcurl hold plain
 * pointers to the request, so its destructor disposes of a transfer still running.
 */
#include "platform/web/WebRequest.h"

#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Engine.h"

#include "platform/web/CurlLibrary.h"

#include <algorithm>
#include <vector>

// Lives on the heap because libcurl keeps the address of errorText, which must not move while the
// easy handle exists.
struct WebTransfer {
    CURL* easy = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
};

// The engine's side of the requests: one multi handle, polled once a frame while any
// request runs.
class WebSystem final : public EngineSystem {
public:
    static WebSystem& Get() {
        static WebSystem system;
        return system;
    }

    // Starts the request's transfer; false with the reason when it cannot.
    bool Start(WebRequest& request, std::string& error) {
        // A general reason for the failures below; CurlLibrary::Get replaces it with its own.
        error = "the request could not start";
        if (!Engine::Exists()) return false;
        if (!curl) curl = CurlLibrary::Get(error);
        if (!curl) return false;
        if (!installed) {
            Engine::Current().AddSystem(*this);
            installed = true;
        }
        if (!multi) {
            multi = curl->multiInit();
            if (!multi) return false;
        }
        auto transfer = std::make_unique<WebTransfer>();
        CURL* easy = curl->easyInit();
        if (!easy) return false;
        transfer->easy = easy;
        curl->easySetopt(easy, CURLOPT_URL, request.address.c_str());
        // Leads ReportOperations from a finished easy handle back to its request.
        curl->easySetopt(easy, CURLOPT_PRIVATE, &request);
        curl->easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl->easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl->easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl->easySetopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl->easySetopt(easy, CURLOPT_CONNECTTIMEOUT, 15L);
        curl->easySetopt(easy, CURLOPT_TIMEOUT, 120L);
        // Refuses a size announced in advance; Write counts the bytes of answers that announce
        // none.
        curl->easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(WebRequest::maximumBytes));
        // Keeps libcurl from using signals for its timeouts, which would disturb a program with
        // several threads.
        curl->easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl->easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
        curl->easySetopt(easy, CURLOPT_WRITEFUNCTION, &WebSystem::Write);
        curl->easySetopt(easy, CURLOPT_WRITEDATA, &request);
        // On failure the request has not been given the transfer yet, so the easy handle is freed
        // here and a later Dispose finds nothing to do.
        if (curl->multiAddHandle(multi, easy) != CURLM_OK) {
            curl->easyCleanup(easy);
            return false;
        }
        request.transfer = std::move(transfer);
        running.push_back(&request);
        return true;
    }

    // Takes a request's transfer out of the multi handle and frees it.
    void Drop(WebRequest& request) {
        // The order matters: the easy handle leaves the multi handle before it is cleaned up, and
        // the error buffer it points to is freed last.
        if (!request.transfer) return;
        if (multi) curl->multiRemoveHandle(multi, request.transfer->easy);
        curl->easyCleanup(request.transfer->easy);
        request.transfer.reset();
        std::erase(running, &request);
    }

    void ReportOperations() override {
        if (running.empty() || !multi) return;
        int stillRunning = 0;
        curl->multiPerform(multi, &stillRunning);
        int left = 0;
        while (CURLMsg* message = curl->multiInfoRead(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            void* owner = nullptr;
            curl->easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
            auto* request = static_cast<WebRequest*>(owner);
            if (!request || !request->transfer) continue;
            long code = 0;
            curl->easyGetinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &code);
            std::string error;
            // Read before Drop, because the message does not outlive the removal of its handle.
            const CURLcode result = message->data.result;
            // Tested first, since a body stopped by Write comes back as a plain write error. An
            // HTTP error status is no failure to libcurl: a 404 arrives with CURLE_OK and is
            // caught by the last test.
            if (request->transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED)
                error = "the answer is larger than 64 MB";
            else if (result != CURLE_OK)
                error = request->transfer->errorText[0] ? request->transfer->errorText : curl->easyStrerror(result);
            else if (code >= 400)
                error = "HTTP " + std::to_string(code);
            // Dropped before Finish, so a completion handler that calls Dispose finds no transfer
            // and returns at once.
            Drop(*request);
            request->Finish(code, std::move(error));
        }
    }

    // A new engine starts with no request: what ran in the last one ends aborted.
    void Reset() {
        // Drop erases the request from the list, so the last entry is read afresh each time round.
        while (!running.empty()) {
            WebRequest* request = running.back();
            Drop(*request);
            request->Finish(0, "aborted");
        }
        // Cleaned up only after the easy handles have been removed; the library itself stays open
        // for the next engine.
        if (multi) curl->multiCleanup(multi);
        multi = nullptr;
        installed = false;
    }

private:
    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* request = static_cast<WebRequest*>(user);
        const size_t bytes = size * count;
        // A body of exactly the maximum still passes. Returning 0 for a chunk that has bytes makes
        // libcurl stop the transfer, and the flag tells ReportOperations why.
        if (static_cast<int64_t>(request->body.size() + bytes) > WebRequest::maximumBytes) {
            request->transfer->tooLarge = true;
            return 0;
        }
        request->body.append(data, bytes);
        return bytes;
    }

    const CurlLibrary* curl = nullptr;   // opened at the first request
    CURLM* multi = nullptr;
    std::vector<WebRequest*> running;
    bool installed = false;
};

namespace {
const bool reset = RunReset::Register([] { WebSystem::Get().Reset(); });

bool KnownScheme(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme == "http" || scheme == "https" || scheme == "file";
}
}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<WebRequest> request(new WebRequest());
    request->address = url;
    if (!KnownScheme(url)) {
        request->Finish(0, "not an http, https or file address");
        return request;
    }
    std::string error;
    if (!WebSystem::Get().Start(*request, error)) request->Finish(0, std::move(error));
    return request;
}

WebRequest::~WebRequest() { Dispose(); }

void WebRequest::Dispose() {
    // No transfer means the request never started or has already ended, and its result is kept.
    if (!transfer) return;
    WebSystem::Get().Drop(*this);
    Finish(0, "aborted");
}

void WebRequest::Finish(long code, std::string error) {
    // The first result stands. The flag and the results are set before the handlers run, so they
    // see a finished request.
    if (done) return;
    done = true;
    status = code;
    failure = std::move(error);
    state->isDone = true;
    state->progress = 1.0f;
    state->reported = true;
    state->completed.Invoke();
}
