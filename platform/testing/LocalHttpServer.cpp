/*
 * Answers HTTP requests on the loopback address from one worker thread, one connection at a time.
 * The constructor has the socket listening and its port known before the thread starts, so Url can
 * be used at once. Serve and Requests share the two maps with the worker, under the lock.
 */
#include "platform/testing/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

LocalHttpServer::LocalHttpServer() {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port; getsockname below reads back which one it chose.
    address.sin_port = 0;
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    boundPort = ntohs(address.sin_port);
    worker = std::thread([this] { Run(); });
}

LocalHttpServer::~LocalHttpServer() {
    // The worker is joined before the listener closes, so Run never polls a closed descriptor.
    stopping = true;
    worker.join();
    ::close(listener);
}

void LocalHttpServer::Serve(const std::string& path, std::string body, int status) {
    std::lock_guard guard(lock);
    answers[path] = {status, std::move(body)};
}

int LocalHttpServer::Requests(const std::string& path) const {
    std::lock_guard guard(lock);
    const auto it = counts.find(path);
    return it == counts.end() ? 0 : it->second;
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(boundPort) + path;
}

void LocalHttpServer::Run() {
    while (!stopping) {
        pollfd waiting{listener, POLLIN, 0};
        // The 20 ms timeout lets the loop notice `stopping` when nobody connects.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection < 0) continue;
        Handle(connection);
        ::close(connection);
    }
}

void LocalHttpServer::Handle(int connection) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd waiting{connection, POLLIN, 0};
        // A client silent for 2 seconds gets no answer and is not counted.
        if (::poll(&waiting, 1, 2000) <= 0) return;
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        request.append(buffer, static_cast<size_t>(got));
    }
    // "GET /path?query HTTP/1.1"
    const size_t start = request.find(' ');
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, giving "/a?x=1", then "/a" once the
    // query is cut. Without both spaces the path is "/".
    const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    std::string path = start == std::string::npos || end == std::string::npos ? "/" : request.substr(start + 1, end - start - 1);
    if (const size_t query = path.find('?'); query != std::string::npos) path.erase(query);
    Answer answer{404, "not found"};
    {
        std::lock_guard guard(lock);
        // Counted before the look-up and before sending, so unserved paths count too and a client
        // holding its answer is already counted. The answer is copied, so the lock is not held
        // while sending.
        ++counts[path];
        if (const auto it = answers.find(path); it != answers.end()) answer = it->second;
    }
    const std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\nContent-Length: " +
                             std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
    const std::string whole = head + answer.body;
    size_t sent = 0;
    while (sent < whole.size()) {
        // One send may take only part of the data. MSG_NOSIGNAL makes a closed connection an error
        // return instead of a SIGPIPE that would end the process.
        const ssize_t put = ::send(connection, whole.data() + sent, whole.size() - sent, MSG_NOSIGNAL);
        if (put <= 0) return;
        sent += static_cast<size_t>(put);
    }
}
