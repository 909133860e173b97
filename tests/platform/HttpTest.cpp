/*
 * Runs the HTTP client against a local TLS server. A request is merely started by Get or PostJson;
 * it moves on as Poll is called, and the shared answer turns done when it has ended. The helpers
 * poll as a game's frames would and time each poll, so the tests can tell a slow server from a
 * stalled frame.
 */
#include "platform/outside/Http.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/TlsServer.h"

namespace {

using namespace std::chrono_literals;
using platform::Http;
using support::TlsServer;
using Clock = std::chrono::steady_clock;

/// Far above what a call takes, so that a busy machine passes, and below the time-outs that a waiting call would sit
/// through.
constexpr auto kStall = 3s;

/// Answers how long the slowest poll took.
template <class Condition>
Clock::duration PollUntil(Http& http, Condition holds) {
  Clock::duration slowest{};
  // The condition is checked before each poll, so nothing is polled if it already holds. After a
  // minute the loop gives up, and the expectation below turns that into a failure instead of a
  // hang.
  for (const auto end = Clock::now() + 60s; !holds() && Clock::now() < end; std::this_thread::sleep_for(1ms)) {
    const auto start = Clock::now();
    http.Poll();
    slowest = std::max(slowest, Clock::now() - start);
  }
  EXPECT_TRUE(holds());
  return slowest;
}

Clock::duration Finish(Http& http) {
  return PollUntil(http, [&] { return http.InFlight() == 0; });
}

TEST(Http, DeliversARequestWhoseAnswerNobodyKeeps) {
  TlsServer server;
  server.ReplyWith({404, "lost"});
  Http http(server.AuthorityFile());

  http.PostJson("https://" + server.Host() + "/a", "{\"关\":1}");
  // The first request is finished before the second starts, which makes the order of the server's
  // list certain.
  Finish(http);
  const Http::Answer answer = http.Get("https://" + server.Host() + "/b");
  // Nothing has been polled since Get, so the answer cannot be there yet.
  EXPECT_FALSE(answer->done);
  Finish(http);

  EXPECT_EQ(answer->status, 404);
  EXPECT_EQ(answer->body, "lost");
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[0].target, "POST /a");
  EXPECT_EQ(requests[0].body, "{\"关\":1}");
  EXPECT_THAT(requests[0].headers, testing::HasSubstr("\r\nContent-Type: application/json\r\n"));
  EXPECT_EQ(requests[1].target, "GET /b");
}

TEST(Http, TellsAnUntrustedServerNothing) {
  const TlsServer stranger;
  const TlsServer misnamed("127.0.0.2");
  const std::pair<const TlsServer*, std::string> cases[] = {
      {&stranger, ""}, {&stranger, misnamed.AuthorityFile()}, {&misnamed, misnamed.AuthorityFile()}};
  for (const auto& [server, trusted] : cases) {
    Http http(trusted);
    const Http::Answer answer = http.PostJson("https://" + server->Host() + "/", "{}");
    Finish(http);
    // Status 0 stands for a request that got no usable response, unlike the 404 above, which is a
    // delivered answer.
    EXPECT_EQ(answer->status, 0);
    EXPECT_THAT(server->Requests(), testing::IsEmpty());
  }
}

TEST(Http, AServerThatMisbehavesFailsTheRequestWithoutStallingAFrame) {
  using enum TlsServer::Manner;
  // The 120 seconds exceed the minute that PollUntil waits, so the last three have to fail by
  // themselves. The silent server fails by its 5 seconds, well within that minute.
  for (const auto manner : {Hang, Reset, FloodBody, FloodHeaders}) {
    SCOPED_TRACE(static_cast<int>(manner));
    TlsServer server;
    server.ReplyWith({.manner = manner});
    // Only the silent one may be ended by the clock.
    Http http(server.AuthorityFile(), manner == Hang ? 5s : 120s);
    const Http::Answer answer = http.Get("https://" + server.Host() + "/");

    // Finish returns the slowest single poll and not the whole wait, so the silent server's 5
    // seconds do not break the limit of 3.
    EXPECT_LT(Finish(http), kStall);
    EXPECT_EQ(server.Requests().size(), 1);
    EXPECT_TRUE(answer->done);
    EXPECT_EQ(answer->status, 0);
    EXPECT_EQ(answer->body, "");
  }
}

TEST(Http, ASilentServerNeitherPilesUpRequestsNorHoldsUpTheQuit) {
  TlsServer server;
  server.ReplyWith({.manner = TlsServer::Manner::Hang});
  auto http = std::make_unique<Http>(server.AuthorityFile());
  const std::string url = "https://" + server.Host() + "/";
  for (std::size_t i = 0; i < Http::kMostInFlight; ++i) http->Get(url);
  // One request beyond the limit is refused on the spot, with an answer that is already done.
  EXPECT_TRUE(http->Get(url)->done);
  // Every request must have reached the server before the client goes, or the quit would be timed
  // with connections still being made.
  PollUntil(*http, [&] { return server.Requests().size() == Http::kMostInFlight; });

  const auto start = Clock::now();
  http.reset();
  EXPECT_LT(Clock::now() - start, kStall);
}

}  // namespace
