/*
 * Tests the event records that are posted to a server or, without a host, kept in a local log.
 * Records are built from the device, the clock and a few members of the log manager, then handed
 * to the shared HTTP client, which outlives the manager. The tests compare whole bodies, the time
 * stamp in several time zones, and the behaviour when the server is silent or absent.
 */
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>

#include "engine/base/Format.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "services/LogServerManager.h"
#include "services/ServicesTest.h"

namespace {

using namespace game;
using support::TlsServer;

using EventLog = support::ServicesTest;

/// Lives in another time zone for as long as it exists.
class Abroad {
 public:
  // Copies the old value before the body runs, since setenv may invalidate the pointer that getenv
  // gave. An empty optional records that TZ was not set at all.
  explicit Abroad(const char* zone)
      : _home(std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt) {
    setenv("TZ", zone, 1);
    // The C library keeps the zone it has read, so it is told to read TZ again after each change.
    tzset();
  }
  Abroad(const Abroad&) = delete;
  ~Abroad() {
    // Unsetting differs from setting an empty value, so each case is restored in its own way.
    _home ? setenv("TZ", _home->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> _home;
};

TEST_F(EventLog, PostsBothRecordsMemberByMember) {
  TlsServer server;
  LaunchToMenu({.settings = Using(server, "event_host")});
  const auto& device = Service<platform::Device>();
  // Taken before any frame runs, so the records below carry the same whole second.
  const auto created = static_cast<std::int64_t>(Time::Universal().seconds);
  const auto event = [&](const char* name, const char* type) {
    return fmt::format(
        R"({{"event":{{"name":"{}","uid":"{}","uid_field":"adid","app_name":"Grimvale","phone_platform":"android",)"
        R"("value":0,"income":0,"version":"{}","created":{},"adid":"{}","idfa":"","imei":"","ad_platform":"",)"
        R"("android_id":"","type":"{}"}}}})",
        name, device.Identifier(), device.AppVersion(), created, device.AdvertisingIdentifier(), type);
  };
  // Here 95.6 seconds are cut to 95, where the attribution event rounds them to 96.
  const std::string stage =
      fmt::format(R"({{"stage":{{"sid":"关卡7","uid":"{}","app_name":"Grimvale","uid_field":"adid","created":{},)"
                  R"("phone_platform":"android","stage_version":"{}","time":95,"result":3,"custom":{{}}}}}})",
                  device.Identifier(), created, device.AppVersion());

  // All in one frame, and the sender gone before any has left: neither the result nor the type may leak into the next.
  LogServerManager& log = *LogServerManager::Instance;
  log.LevelStartTime = {Time::Local().seconds - 95.6};
  log.LogMissionPassEvent("关卡7", 3);
  log.LogStringEvent("q广告_双倍结算", "video");
  log.SendUrlMessage();
  // The requests belong to the HTTP client by now, so they must arrive although their sender is
  // gone.
  log.node->DestroyNow();
  AwaitAnswers();

  std::vector<std::string> bodies;
  for (const TlsServer::Request& request : server.Requests()) {
    EXPECT_EQ(request.target, "POST /event/");
    bodies.push_back(request.body);
  }
  // The requests travel side by side and may arrive in any order. The last body keeps the name of
  // the event before it but has an empty type.
  EXPECT_THAT(bodies,
              testing::UnorderedElementsAre(stage, event("q广告_双倍结算", "video"), event("q广告_双倍结算", "")));
}

TEST_F(EventLog, StampsARecordWithTheMomentWhereverThePlayerLives) {
  // The driver starts at ten in the morning by the zone's clock, which is a different moment in each zone.
  constexpr std::int64_t kTenUniversal = 1803895200;
  constexpr std::int64_t kHour = 3600;
  // POSIX writes the offset the other way round: CST-8 is eight hours ahead of UTC, so ten o'clock
  // there is 02:00 UTC, and EST5 is five behind, which gives 15:00.
  const std::pair<const char*, std::int64_t> zones[] = {
      {"UTC0", kTenUniversal}, {"CST-8", kTenUniversal - 8 * kHour}, {"EST5", kTenUniversal + 5 * kHour}};
  for (const auto& [zone, created] : zones) {
    SCOPED_TRACE(zone);
    // Set before the launch, because the game's starting moment is worked out in this zone.
    const Abroad abroad(zone);
    LaunchToMenu();
    Log();
    LogServerManager::Instance->LogStringEvent("幸运卡");
    LogServerManager::Instance->LogMissionPassEvent("关卡7", 0);
    const support::Json records = Log("event");
    ASSERT_EQ(records.size(), 2);
    // A minute allows for the time that passes since the start, while a wrong zone would be hours
    // off.
    for (const support::Json& record : records) EXPECT_NEAR(record["params"]["created"], created, 60);
  }
}

TEST_F(EventLog, TheGamesFramesCarryARequestAndItsQuitDoesNotWaitForTheAnswer) {
  using namespace std::chrono_literals;
  TlsServer server;
  server.ReplyWith({.manner = TlsServer::Manner::Hang});
  LaunchToMenu({.settings = Using(server, "event_host")});
  LogServerManager::Instance->LogStringEvent("幸运卡");
  // Runs a frame and then lets a little real time pass for the network. The loop also ends if the
  // request fails, so that the next check reports it instead of the test hanging.
  for (; server.Requests().empty() && Http().InFlight() > 0; std::this_thread::sleep_for(1ms)) Do("wait 0.02");
  EXPECT_EQ(server.Requests().size(), 1);

  const auto start = std::chrono::steady_clock::now();
  Do("quit");
  Kill();
  // The server never answers, so a quit that waited for it would sit through the request's
  // time-out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST_F(EventLog, SendsNothingWithoutAHost) {
  LaunchToMenu();
  LogServerManager::Instance->LogStringEvent("幸运卡");
  // The event is still logged locally, as the test of the zones reads it from there.
  EXPECT_EQ(Http().InFlight(), 0);
}

}  // namespace
