#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace platform {

/// The answer to a request, filled in when it arrives.
struct HttpAnswer {
  bool done = false;
  /// 0 when there was no proper answer: no network, an untrusted server, a time-out, or too much data.
  int status = 0;
  std::string body;
};

/// HTTPS requests that never make a frame wait. They advance only in Poll, go on whether or not anybody keeps their
/// answer, and are dropped when this is destroyed. Certificates are verified, and redirections are not followed.
class Http {
 public:
  /// Headers and body together.
  static constexpr std::size_t kLargestAnswer = 64 * 1024;
  /// A request beyond that many fails at once, so that a silent server cannot use up the program's sockets.
  static constexpr std::size_t kMostInFlight = 64;

  /// `extraAuthority` is a PEM file to trust besides the system's authorities, or empty.
  explicit Http(std::string extraAuthority, std::chrono::milliseconds timeOut = std::chrono::seconds(15));
  Http(const Http&) = delete;
  ~Http();

  using Answer = std::shared_ptr<const HttpAnswer>;
  Answer Get(const std::string& url);
  Answer PostJson(const std::string& url, const std::string& json);

  /// Does whatever can be done without waiting. Call it once a frame.
  void Poll();
  std::size_t InFlight() const;
  /// Waits until all is answered, or the newest request is `patience` old. Only for the driver, whose frames would
  /// otherwise outrun even a server on the same machine.
  void CatchUp(std::chrono::milliseconds patience);

 private:
  class Transfers;
  Answer Send(const std::string& url, const std::string* json);

  std::string extraAuthority_;
  std::chrono::milliseconds timeOut_;
  std::chrono::steady_clock::time_point lastSent_;
  /// Made by the first request: most runs never send one.
  std::unique_ptr<Transfers> transfers_;
};

}  // namespace platform
