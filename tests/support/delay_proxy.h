#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orelin {

// A server far away, made of one on this machine: a TCP proxy on 127.0.0.1 that passes every
// byte on to a port of 127.0.0.1, and every byte of the answers back, each after `delay`, so
// that a round trip costs twice the delay, as it does to a hosted calendar. It counts the
// connections it was asked for, and stops, closing them all, when it goes.
class DelayProxy {
 public:
  DelayProxy(int targetPort, std::chrono::milliseconds delay)
      : targetPort_(targetPort), delay_(delay) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(listener_, 16) == 0 &&
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      port_ = ntohs(address.sin_port);
    }
    threads_.emplace_back([this] { Accept(); });
  }
  ~DelayProxy() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    {
      const std::lock_guard lock(socketsMutex_);
      for (const int socket : sockets_)
        ::shutdown(socket, SHUT_RDWR);
    }
    for (std::thread& thread : threads_)
      thread.join();
    const std::lock_guard lock(socketsMutex_);
    for (const int socket : sockets_)
      ::close(socket);
    ::close(listener_);
  }
  DelayProxy(const DelayProxy&) = delete;
  DelayProxy& operator=(const DelayProxy&) = delete;

  int Port() const { return port_; }
  std::string Root() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int Connections() const { return connections_; }

 private:
  using Clock = std::chrono::steady_clock;

  // The bytes of one direction on their way, each piece with the time it may go on.
  struct Line {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<Clock::time_point, std::string>> pieces;
    bool ended = false;
  };

  static sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
  }

  void Accept() {
    // Threads are only added here, so the list is not changed under the destructor's loop
    // before this thread has ended.
    std::vector<std::thread> relays;
    while (!stopping_) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) break;
      const int server = ::socket(AF_INET, SOCK_STREAM, 0);
      const sockaddr_in target = Loopback(targetPort_);
      {
        const std::lock_guard lock(socketsMutex_);
        sockets_.push_back(client);
        sockets_.push_back(server);
      }
      ++connections_;
      if (::connect(server, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
        ::shutdown(client, SHUT_RDWR);
        continue;
      }
      relays.emplace_back([this, client, server] { Relay(client, server); });
      relays.emplace_back([this, client, server] { Relay(server, client); });
    }
    for (std::thread& relay : relays)
      relay.join();
  }

  // Passes what `from` sends on to `to`, each piece after the delay, until `from` ends.
  void Relay(int from, int to) {
    const auto line = std::make_shared<Line>();
    std::thread writer([this, line, to] {
      std::unique_lock lock(line->mutex);
      while (true) {
        line->changed.wait(lock, [&] { return line->ended || !line->pieces.empty(); });
        if (line->pieces.empty()) break;
        auto [due, bytes] = std::move(line->pieces.front());
        line->pieces.pop_front();
        lock.unlock();
        std::this_thread::sleep_until(due);
        for (std::size_t sent = 0; sent < bytes.size() && !stopping_;) {
          const ssize_t n = ::send(to, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
          if (n <= 0) break;
          sent += static_cast<std::size_t>(n);
        }
        lock.lock();
      }
      ::shutdown(to, SHUT_WR);
    });
    char buffer[65536];
    while (!stopping_) {
      const ssize_t n = ::recv(from, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      const std::lock_guard lock(line->mutex);
      line->pieces.emplace_back(Clock::now() + delay_,
                                std::string(buffer, static_cast<std::size_t>(n)));
      line->changed.notify_one();
    }
    {
      const std::lock_guard lock(line->mutex);
      line->ended = true;
      line->changed.notify_one();
    }
    writer.join();
  }

  int targetPort_;
  std::chrono::milliseconds delay_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::atomic<int> connections_ = 0;
  std::mutex socketsMutex_;
  std::vector<int> sockets_;
  std::vector<std::thread> threads_;
};

}  // namespace orelin
