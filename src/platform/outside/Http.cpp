/*
 * Runs HTTPS requests on one curl multi handle, without threads of its own. Send sets up a
 * transfer and returns its shared answer at once; Poll moves the transfers forward and hands
 * finished ones to End. End detaches the handle, fills in the answer and destroys the transfer,
 * while the caller's share of the answer lives on. Failure of any kind shows as done with status 0
 * and an empty body.
 */
#include "platform/outside/Http.h"

#include <curl/curl.h>

#include <list>

namespace platform {
namespace {

/// Read a certificate at a time as needed. Parsing the bundle that holds them all would take several frames.
constexpr const char* kSystemAuthorities = "/etc/ssl/certs";

struct Transfer {
  using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;
  using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

  // Declared before the handle and so destroyed after it: curl does not copy the list, and needs
  // it as long as the handle is in use.
  Headers headers{nullptr, &curl_slist_free_all};
  Handle handle{curl_easy_init(), &curl_easy_cleanup};
  std::shared_ptr<HttpAnswer> answer = std::make_shared<HttpAnswer>();
  std::size_t received = 0;
};

// Taking less than was offered ends the transfer.
std::size_t TakeHeader(char*, std::size_t, std::size_t size, void* context) {
  Transfer& transfer = *static_cast<Transfer*>(context);
  transfer.received += size;
  // Exactly 65536 bytes still pass; one more returns 0, which makes curl fail the transfer.
  return transfer.received <= Http::kLargestAnswer ? size : 0;
}

std::size_t TakeBody(char* bytes, std::size_t, std::size_t size, void* context) {
  // Counts the body on top of the headers: after 1 KiB of headers, 63 KiB are left for it.
  const std::size_t taken = TakeHeader(bytes, 1, size, context);
  static_cast<Transfer*>(context)->answer->body.append(bytes, taken);
  return taken;
}

void Conclude(Transfer& transfer, CURLcode result) {
  long status = 0;
  if (result == CURLE_OK) {
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
  } else {
    // Part of a body may have arrived before the failure; it must not pass for an answer.
    transfer.answer->body.clear();
  }
  transfer.answer->status = static_cast<int>(status);
  transfer.answer->done = true;
}

}  // namespace

class Http::Transfers {
 public:
  Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  Transfers(const Transfers&) = delete;
  // Ends what is still running first, so that whoever holds an answer sees it done, and no handle
  // is left in the multi handle when that is cleaned up.
  ~Transfers() {
    while (!running.empty()) End(running.front().handle.get(), CURLE_ABORTED_BY_CALLBACK);
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  void End(CURL* handle, CURLcode result) {
    // Has to come before the removal below, which destroys the transfer and with it the easy
    // handle.
    curl_multi_remove_handle(multi, handle);
    running.remove_if([=](Transfer& transfer) {
      if (transfer.handle.get() != handle) return false;
      Conclude(transfer, result);
      return true;
    });
  }

  CURLM* multi;
  // A list, because curl keeps the address of each transfer for its callbacks, and other elements
  // come and go meanwhile.
  std::list<Transfer> running;
};

Http::Http(std::string extraAuthority, std::chrono::milliseconds timeOut)
    : extraAuthority_(std::move(extraAuthority)), timeOut_(timeOut) {}

Http::~Http() = default;

Http::Answer Http::Get(const std::string& url) { return Send(url, nullptr); }
Http::Answer Http::PostJson(const std::string& url, const std::string& json) { return Send(url, &json); }
std::size_t Http::InFlight() const { return transfers_ ? transfers_->running.size() : 0; }

Http::Answer Http::Send(const std::string& url, const std::string* json) {
  if (InFlight() >= kMostInFlight) return std::make_shared<HttpAnswer>(HttpAnswer{.done = true});
  if (!transfers_) transfers_ = std::make_unique<Transfers>();

  Transfer& transfer = transfers_->running.emplace_back();
  CURL* const handle = transfer.handle.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(handle, CURLOPT_CAPATH, kSystemAuthorities);
  // Set even without an extra file: null clears a bundle path that curl may have by default.
  curl_easy_setopt(handle, CURLOPT_CAINFO, extraAuthority_.empty() ? nullptr : extraAuthority_.c_str());
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut_.count()));
  // Otherwise ending a transfer waits for its name lookup, however long that hangs.
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
  // In HTTP/2 a server can send frames without end that count as neither header nor body.
  curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &TakeHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &TakeBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  if (json) {
    transfer.headers.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
    // Makes the request a POST and copies the text, so the caller's string need not outlive this
    // call.
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, json->c_str());
  }

  lastSent_ = std::chrono::steady_clock::now();
  // Taken before the handle is added, because on failure End destroys the transfer that the
  // reference names.
  Answer answer = transfer.answer;
  if (curl_multi_add_handle(transfers_->multi, handle) != CURLM_OK) transfers_->End(handle, CURLE_FAILED_INIT);
  return answer;
}

void Http::Poll() {
  // Also covers the time before the first request, when transfers_ is still null.
  if (InFlight() == 0) return;
  int left = 0;
  curl_multi_perform(transfers_->multi, &left);
  while (const CURLMsg* message = curl_multi_info_read(transfers_->multi, &left)) {
    // Both fields are read before End runs, as removing the handle invalidates the message.
    if (message->msg == CURLMSG_DONE) transfers_->End(message->easy_handle, message->data.result);
  }
}

void Http::CatchUp(std::chrono::milliseconds patience) {
  constexpr int kNapMilliseconds = 5;
  // Patience counts from the newest request, not from this call: with 100 ms and a request sent 80
  // ms ago, about 20 ms remain.
  while (InFlight() > 0 && std::chrono::steady_clock::now() < lastSent_ + patience) {
    // Returns early when a socket has something to do, so the nap is only an upper bound.
    curl_multi_poll(transfers_->multi, nullptr, 0, kNapMilliseconds, nullptr);
    Poll();
  }
}

}  // namespace platform
