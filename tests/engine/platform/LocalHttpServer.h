/*
 * The constructor binds the socket and starts the acceptor thread, which gives each connection to
 * a new worker running Serve. Serve parses the request, records it, looks up its handler, replies
 * and closes the socket. One mutex guards the routes, the recorded requests and the list of
 * workers, so a test may add routes or read the records while requests are running. Waits for
 * connections and for input are 20 ms polls that check stop_ in between, which lets the destructor
 * join the threads.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: it listens on a free port
// from construction to destruction, answers each connection on its own
// thread from a table of routes (exact paths; the query is ignored), and
// records every request it saw. Unknown paths get 404.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace enginetest {

struct HttpReply {
  int status = 200;
  // Only extra headers belong here: Serve adds Content-Length and Connection itself.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  bool hang = false;  // read the request, then never answer
};

struct SeenRequest {
  std::string method, path, body;
  std::vector<std::pair<std::string, std::string>> headers;
  // The comparison is exact and Serve stores names in lower case, so ask for "content-type". The
  // first match wins, and a missing header gives an empty string.
  std::string Header(const std::string& name) const {
    for (const auto& [k, v] : headers)
      if (k == name) return v;
    return {};
  }
};

class LocalHttpServer {
 public:
  using Handler = std::function<HttpReply(const SeenRequest&)>;

  LocalHttpServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("socket failed");
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, so servers in parallel tests do not collide;
    // getsockname below finds out which one it was.
    addr.sin_port = 0;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listener_, 64) != 0)
      throw std::runtime_error("bind or listen failed");
    socklen_t len = sizeof addr;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, when the socket is listening and every member the loop uses is ready.
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }

  ~LocalHttpServer() {
    // The acceptor is joined first, because until it has ended it can still add workers.
    stop_ = true;
    if (acceptor_.joinable()) acceptor_.join();
    std::vector<std::thread> workers;
    {
      // The list is moved out under the lock and joined without it. Serve takes the same mutex, so
      // joining while holding it could deadlock.
      std::lock_guard lock(mutex_);
      workers.swap(workers_);
    }
    for (auto& w : workers) w.join();
    close(listener_);
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // An address on 127.0.0.1 where nothing listens (a server that is down).
  static std::string DeadUrl(const std::string& path) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Binding to port 0 reserves an unused number and closing gives it back. The socket never
    // listens, so a connection there finds no server.
    bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    close(s);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + path;
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  void Route(const std::string& path, HttpReply reply) {
    // A fixed reply is wrapped in a handler, so the table holds one kind of entry. An existing
    // route for the same path is replaced.
    Route(path, [reply](const SeenRequest&) { return reply; });
  }
  void Route(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(handler);
  }

  std::vector<SeenRequest> Requests() const {
    // The list is returned as a copy, so the caller can walk it while workers record more
    // requests.
    std::lock_guard lock(mutex_);
    return seen_;
  }
  int Count(const std::string& path) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    // Paths are stored without their query, so a request for /a?x=1 counts under /a.
    for (const auto& r : seen_) n += r.path == path ? 1 : 0;
    return n;
  }

 private:
  void AcceptLoop() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      // Locked only after accept, so waiting for a connection does not block the tests' own calls.
      std::lock_guard lock(mutex_);
      workers_.emplace_back([this, client] { Serve(client); });
    }
  }

  // Reads with a short poll so a stopping server never hangs on a client.
  bool ReadMore(int fd, std::string& into) {
    while (!stop_) {
      pollfd p{fd, POLLIN, 0};
      int ready = poll(&p, 1, 20);
      if (ready == 0) continue;
      if (ready < 0) return false;
      char buf[4096];
      ssize_t n = recv(fd, buf, sizeof buf, 0);
      // Zero means that the client closed its side. False therefore covers a closed connection, an
      // error and a stopping server alike, and the caller gives up on all three.
      if (n <= 0) return false;
      into.append(buf, static_cast<size_t>(n));
      return true;
    }
    return false;
  }

  void Serve(int fd) {
    std::string data;
    size_t headerEnd;
    // TCP may split the request anywhere, even inside the blank line, so the whole buffer is
    // searched again after each read.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos)
      if (!ReadMore(fd, data)) return (void)close(fd);
    SeenRequest req;
    std::string head = data.substr(0, headerEnd);
    size_t lineEnd = head.find("\r\n");
    std::string first = head.substr(0, lineEnd);
    // In "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters from
    // 4, "/a?b=1", and the path is "/a".
    size_t sp1 = first.find(' '), sp2 = first.rfind(' ');
    req.method = first.substr(0, sp1);
    std::string target = first.substr(sp1 + 1, sp2 - sp1 - 1);
    req.path = target.substr(0, target.find('?'));
    size_t contentLength = 0;
    // A request without headers has no line break in head; pos then starts at the end and the loop
    // is skipped.
    size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
      size_t end = head.find("\r\n", pos);
      // The last header line has no line break of its own, since head was cut before the blank
      // line.
      if (end == std::string::npos) end = head.size();
      std::string line = head.substr(pos, end - pos);
      size_t colon = line.find(':');
      if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        // HTTP header names ignore case, so one spelling is stored. The cast matters because
        // tolower is undefined for negative char values.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.erase(0, 1);
        if (name == "content-length") contentLength = std::stoul(value);
        req.headers.emplace_back(name, value);
      }
      pos = end + 2;
    }
    // The last read may already have brought part of the body, which starts after the 4 bytes of
    // the blank line. Without a Content-Length nothing more is awaited.
    req.body = data.substr(headerEnd + 4);
    while (req.body.size() < contentLength)
      if (!ReadMore(fd, req.body)) return (void)close(fd);
    // The handler is copied under the lock and called outside it, so it may be slow or call Route
    // and Requests without a deadlock.
    Handler handler;
    {
      std::lock_guard lock(mutex_);
      seen_.push_back(req);
      auto it = routes_.find(req.path);
      if (it != routes_.end()) handler = it->second;
    }
    HttpReply reply = handler ? handler(req) : HttpReply{404, {}, "<html><body>Not Found</body></html>", false};
    // The connection stays open, its input discarded, until the client leaves or the server stops.
    if (reply.hang) {
      std::string ignored;
      while (ReadMore(fd, ignored)) {
      }
      close(fd);
      return;
    }
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\n";
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n";
    for (const auto& [k, v] : reply.headers) out += k + ": " + v + "\r\n";
    out += "\r\n" + reply.body;
    size_t sent = 0;
    while (sent < out.size()) {
      // send may take only part of the data, so the loop goes on from sent. MSG_NOSIGNAL turns a
      // client that has gone into an error result instead of a SIGPIPE that would end the test
      // process.
      ssize_t n = send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<size_t>(n);
    }
    close(fd);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  // Mutable, so that the const methods can lock it.
  mutable std::mutex mutex_;
  std::vector<std::thread> workers_;
  std::map<std::string, Handler> routes_;
  std::vector<SeenRequest> seen_;
};

}  // namespace enginetest
