/*
 * Builds a JSON record from the member fields, notes it in the journal and posts it from a
 * routine. The Log methods fill the fields and call the matching Send method, which copies them
 * into the record, resets the value and income, and starts Post. The fields are shared by both
 * kinds of record, so they must be set right before sending. Who sends the record is read from the
 * device in Start, and should be in place before the first one.
 */
#include "services/LogServerManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Data.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Journal.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/outside/Http.h"

namespace game {
namespace {

// The server files every record of this game under these.
constexpr const char* PhoneUid_Field = "adid";
constexpr const char* App_name = "Grimvale";
constexpr const char* Phone_Platform = "android";

std::int64_t UnixTime() { return static_cast<std::int64_t>(Time::Universal().seconds); }

/// Notes the record in the journal, and wraps it for the wire.
std::string Seal(const char* kind, const std::string& name, const Json& record) {
  // Written before Post looks at the host, so the journal has the record even when nothing is
  // sent.
  Journal::NoteJson("event", name, record.dump());
  // Nests the record under its kind, as in {"event": {...}} or {"stage": {...}}.
  return Json{{kind, record}}.dump();
}

}  // namespace

REGISTER_COMPONENT(LogServerManager);

void LogServerManager::Start() {
  const auto& device = Service<platform::Device>();
  PhoneUid = device.Identifier();
  adid = device.AdvertisingIdentifier();
  Version = device.AppVersion();
}

// Both Send methods call this once the record is built, so a battle's result does not leak into
// the next event. The names and the log type are left alone.
void LogServerManager::Init() {
  EventIncome = 0;
  _levelStar = 0;
}

void LogServerManager::LogStringEvent(const std::string& name, const std::string& logType) {
  EventName = name;
  _logType = logType;
  SendUrlMessage();
}

void LogServerManager::LogMissionPassEvent(const std::string& stage, int value) {
  _levelStar = value;
  StageLevel = stage;
  SendUrlLevelMessage();
}

void LogServerManager::SendUrlMessage() {
  const Json record{
      {"name", EventName},
      {"uid", PhoneUid},
      {"uid_field", PhoneUid_Field},
      {"app_name", App_name},
      {"phone_platform", Phone_Platform},
      {"value", _levelStar},
      {"income", EventIncome},
      {"version", Version},
      {"created", UnixTime()},
      {"adid", adid},
      {"idfa", ""},
      {"imei", ""},
      {"ad_platform", ""},
      {"android_id", ""},
      {"type", _logType},
  };
  // Cleared after the copy, so a later direct call of SendUrlMessage does not inherit this type.
  _logType.clear();
  Init();
  // Init leaves EventName as it was, so it can still name the journal entry here.
  StartRoutine(Post(Seal("event", EventName, record), /*logStatus=*/true));
}

void LogServerManager::SendUrlLevelMessage() {
  // The duration is cut to whole seconds: 61.9 is sent as 61.
  const Json record{
      {"sid", StageLevel},        {"uid", PhoneUid},
      {"app_name", App_name},     {"uid_field", PhoneUid_Field},
      {"created", UnixTime()},    {"phone_platform", Phone_Platform},
      {"stage_version", Version}, {"time", static_cast<std::int64_t>(Time::Local() - LevelStartTime)},
      {"result", _levelStar},     {"custom", Json::object()},
  };
  Init();
  StartRoutine(Post(Seal("stage", StageLevel, record), /*logStatus=*/false));
}

// The body is a copy owned by the routine, because the caller's string is gone by the time it
// resumes.
Routine LogServerManager::Post(std::string body, bool logStatus) {
  const std::string& host = Service<platform::Device>().GetSettings().eventHost;
  if (host.empty()) co_return;
  const platform::Http::Answer answer = Service<platform::Http>().PostJson("https://" + host + "/event/", body);
  // The request has been handed over by now; only the wait for its status is skipped, as it is for
  // stage records.
  if (!logStatus) co_return;
  while (!answer->done) co_await NextFrame();
  logging::Info(fmt::format("Status Code: {}", answer->status));
}

}  // namespace game
