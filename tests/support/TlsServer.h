#pragma once

#include <memory>
#include <string>
#include <vector>

namespace support {

/// A real HTTPS server on loopback, with a certificate made for the occasion. It serves on threads of its own.
class TlsServer {
 public:
  struct Request {
    /// "POST /event/"
    std::string target;
    std::string headers;
    std::string body;
  };

  enum class Manner { Polite, Hang, Reset, FloodBody, FloodHeaders };
  struct Reply {
    int status = 200;
    std::string body;
    Manner manner = Manner::Polite;
  };

  /// The certificate is good for that address only.
  explicit TlsServer(const std::string& certifiedAddress = "127.0.0.1");
  ~TlsServer();

  /// "127.0.0.1:port"
  std::string Host() const;
  /// The PEM file that a client has to trust.
  std::string AuthorityFile() const;

  /// How every request is answered from now on.
  void ReplyWith(Reply reply);
  std::vector<Request> Requests() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace support
