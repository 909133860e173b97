/*
 * Turns attribution events, activations and purchases into time-stamped JSON lines, and notes
 * events and purchases in the engine's journal as well. Initialization finishes through the
 * mailbox, so its callback runs only after Init has returned.
 */
#include "platform/outside/FileSdks.h"

#include <nlohmann/json.hpp>

#include "engine/base/Format.h"
#include "engine/scene/Journal.h"
#include "platform/outside/Mailbox.h"

namespace platform {
namespace {

using engine::Json;

Json Stamped(const std::string& name) {
  return {{"time", static_cast<std::int64_t>(engine::Time::Universal().seconds)}, {"name", name}};
}

}  // namespace

void FileAttributionSdk::Track(const Event& event) {
  Json line = Stamped(event.name);
  line["token"] = event.token;
  // Set before the loop, so that an event without parameters still gets an empty object.
  line["params"] = Json::object();
  for (const auto& [key, value] : event.callbackParameters) line["params"][key] = value;
  file_.Append(line);
  engine::Journal::Note("attribution", event.name, event.callbackParameters);
}

void FileSocialSdk::Init(std::function<void()> done) {
  Mailbox::Current().Post([this, done = std::move(done)] {
    // Set first, so that the callback already sees IsInitialized() return true.
    initialized_ = true;
    done();
  });
}

void FileSocialSdk::ActivateApp() { file_.Append(Stamped("activate")); }

void FileSocialSdk::LogPurchase(float amount, const std::string& currency,
                                const std::map<std::string, std::string>& parameters) {
  // By way of its digits, or 0.09 would be written as 0.09000000357627869.
  Json params{{"amount", Json::parse(engine::FormatFloat(amount))}, {"currency", currency}};
  // A parameter called amount or currency replaces the value set above.
  for (const auto& [key, value] : parameters) params[key] = value;

  Json line = Stamped("purchase");
  line["params"] = params;
  file_.Append(line);
  engine::Journal::NoteJson("purchase", currency, params.dump());
}

}  // namespace platform
