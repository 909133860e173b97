/*
 * Serves HTTPS to a client under test and can misbehave on demand. The constructor makes a
 * certificate, listens on a free port and starts an accepting thread, which gives each connection
 * a worker. A worker does the handshake, reads one request, records it and answers in the manner
 * set at that moment. The test thread and the workers share the reply, the requests and the list
 * of open clients, all under one mutex.
 */
#include "support/TlsServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "support/Paths.h"

namespace support {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Gives the context a new key and a self-signed certificate, and writes the certificate to `file`.
void Certify(SSL_CTX* context, const std::string& address, const std::string& file) {
  constexpr long kHour = 3600;
  const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  const Owned<X509> certificate(X509_new(), &X509_free);
  // Clients that connect to an IP address check it against this entry, not against the common
  // name.
  const Owned<X509_EXTENSION> names(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()), &X509_EXTENSION_free);

  X509_set_version(certificate.get(), X509_VERSION_3);
  // Valid from an hour ago to an hour ahead, so a small difference between clocks does no harm.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
  X509_NAME* const subject = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
  // An issuer equal to the subject makes it self-signed, so the certificate can serve as its own
  // authority.
  X509_set_issuer_name(certificate.get(), subject);
  X509_add_ext(certificate.get(), names.get(), -1);
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers the fields set above, so it has to come last.
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  // The context takes references of its own, so both objects may be released when this function
  // returns.
  SSL_CTX_use_certificate(context, certificate.get());
  SSL_CTX_use_PrivateKey(context, key.get());
  const Owned<BIO> out(BIO_new_file(file.c_str(), "w"), &BIO_free_all);
  PEM_write_bio_X509(out.get(), certificate.get());
}

// Appends what one read yields. False means that the client has left or the connection failed.
bool ReadMore(SSL* tls, std::string& text) {
  std::array<char, 4096> buffer{};
  const int size = SSL_read(tls, buffer.data(), buffer.size());
  if (size > 0) text.append(buffer.data(), size);
  return size > 0;
}

bool Write(SSL* tls, const std::string& text) { return SSL_write(tls, text.data(), static_cast<int>(text.size())) > 0; }

bool ReadRequest(SSL* tls, TlsServer::Request& request) {
  const std::string blankLine = "\r\n\r\n";
  const std::string lengthHeader = "Content-Length: ";
  std::string text;
  while (text.find(blankLine) == std::string::npos) {
    if (!ReadMore(tls, text)) return false;
  }
  request.target = text.substr(0, text.find(" HTTP/"));
  request.headers = text.substr(0, text.find(blankLine) + blankLine.size());
  // The last read may have gone past the blank line; what it brought is the start of the body.
  request.body = text.substr(request.headers.size());

  const std::size_t at = request.headers.find(lengthHeader);
  // stoul stops at the line's end, so "Content-Length: 12\r\n" gives 12. Without the header the
  // body counts as empty.
  const std::size_t length = at == std::string::npos ? 0 : std::stoul(text.substr(at + lengthHeader.size()));
  while (request.body.size() < length) {
    if (!ReadMore(tls, request.body)) return false;
  }
  return true;
}

void Answer(SSL* tls, const TlsServer::Reply& reply) {
  using enum TlsServer::Manner;
  const std::string head = fmt::format("HTTP/1.1 {} Test\r\nConnection: close\r\n", reply.status);
  if (reply.manner == Polite) {
    Write(tls, fmt::format("{}Content-Length: {}\r\n\r\n{}", head, reply.body.size(), reply.body));
  } else if (reply.manner == Hang) {
    // Sends nothing and keeps reading until the client gives up or the destructor shuts the
    // connection down.
    for (std::string ignored; ReadMore(tls, ignored);) continue;
  } else if (reply.manner == Reset) {
    // Promises 100 bytes and delivers one, so the client is left in the middle of a body.
    Write(tls, head + "Content-Length: 100\r\n\r\n{");
    // Lingering for zero seconds makes the close in Serve reset the connection instead of ending
    // it in the normal way.
    const linger abortive{1, 0};
    setsockopt(SSL_get_fd(tls), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
  } else {
    // The empty line ends the headers, so the lines that follow count as body. Without it they are
    // headers that never end. Either flood lasts until a write fails.
    Write(tls, reply.manner == FloodBody ? head + "\r\n" : head);
    while (Write(tls, "X-Flood: " + std::string(4000, 'x') + "\r\n")) continue;
  }
}

}  // namespace

class TlsServer::Listener {
 public:
  explicit Listener(const std::string& certifiedAddress) {
    Certify(context_.get(), certifiedAddress, authorityFile);
    // Port 0 lets the system choose a free one; getsockname reads it back into address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket_, generic, size) || listen(socket_, SOMAXCONN) || getsockname(socket_, generic, &size)) {
      throw std::runtime_error("cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    // Started last, when the socket, the port and the certificate are ready for it.
    acceptor_ = std::thread([this] { Accept(); });
  }

  ~Listener() {
    // Wakes the blocked accept. Once the acceptor is joined, no client or worker can be added, so
    // the two loops below see them all.
    shutdown(socket_, SHUT_RDWR);
    acceptor_.join();
    {
      const std::lock_guard lock(mutex);
      for (const int client : clients_) shutdown(client, SHUT_RDWR);
    }
    // Joined without the mutex, because each worker needs it to finish.
    for (std::thread& worker : workers_) worker.join();
    close(socket_);
  }

  TempFolder folder;
  std::string authorityFile = folder.Path() / "authority.pem";
  int port = 0;
  std::mutex mutex;
  Reply reply;
  std::vector<Request> requests;

 private:
  void Accept() {
    // Writing to a client that has left must only fail. The workers inherit this.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    for (int client = 0; (client = accept(socket_, nullptr, nullptr)) >= 0;) {
      // Held while the client is listed and its worker started, so Serve cannot remove the client
      // before it is there.
      const std::lock_guard lock(mutex);
      clients_.push_back(client);
      workers_.emplace_back([this, client] { Serve(client); });
    }
  }

  void Serve(int client) {
    const Owned<SSL> tls(SSL_new(context_.get()), &SSL_free);
    SSL_set_fd(tls.get(), client);
    // A failed handshake or a request cut short is neither recorded nor answered.
    if (Request request; SSL_accept(tls.get()) == 1 && ReadRequest(tls.get(), request)) {
      Answer(tls.get(), Record(std::move(request)));
    }
    // Removing and closing under one lock keeps the destructor from shutting down a number that
    // the system has already given to another file.
    const std::lock_guard lock(mutex);
    clients_.remove(client);
    close(client);
  }

  // Records before the answer goes out, so a client that has its reply finds its request in
  // Requests. The reply is copied, so a hanging answer does not hold the mutex.
  Reply Record(Request request) {
    const std::lock_guard lock(mutex);
    requests.push_back(std::move(request));
    return reply;
  }

  Owned<SSL_CTX> context_{SSL_CTX_new(TLS_server_method()), &SSL_CTX_free};
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  std::list<int> clients_;
  std::vector<std::thread> workers_;
  std::thread acceptor_;
};

TlsServer::TlsServer(const std::string& certifiedAddress) : listener_(std::make_unique<Listener>(certifiedAddress)) {}
// Defined here, where Listener is complete.
TlsServer::~TlsServer() = default;

std::string TlsServer::Host() const { return fmt::format("127.0.0.1:{}", listener_->port); }
std::string TlsServer::AuthorityFile() const { return listener_->authorityFile; }

void TlsServer::ReplyWith(Reply reply) {
  const std::lock_guard lock(listener_->mutex);
  listener_->reply = std::move(reply);
}

std::vector<TlsServer::Request> TlsServer::Requests() const {
  const std::lock_guard lock(listener_->mutex);
  return listener_->requests;
}

}  // namespace support
