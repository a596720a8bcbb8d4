#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests of web requests: it answers GETs of
// the paths it was given (status and body), 404 for others, counts the requests of
// every path, and closes each connection after its answer. It serves from its own
// thread until destroyed; the port is chosen by the system.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Answers GET `path` (from its first '/', without the query) with `status` and `body`.
    void Serve(const std::string& path, std::string body, int status = 200);
    // The requests of `path` so far.
    [[nodiscard]] int Requests(const std::string& path) const;
    // "http://127.0.0.1:<port>" + path.
    [[nodiscard]] std::string Url(const std::string& path) const;
    [[nodiscard]] int port() const { return boundPort; }

private:
    struct Answer {
        int status = 200;
        std::string body;
    };
    void Run();
    void Handle(int connection);

    int listener = -1;
    int boundPort = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex lock;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> counts;
    std::thread worker;
};
