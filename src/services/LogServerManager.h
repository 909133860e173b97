#pragma once

#include <string>

#include "core/framework/Behaviour.h"

namespace game {

/// Posts what players do to the event endpoint, a JSON record a request. Callers go on at once; a record that does not
/// arrive is lost. Without an event host in the settings nothing is sent.
class LogServerManager final : public Behaviour {
 public:
  /// The one created last. That of the first scene lasts for the whole run.
  static inline Ref<LogServerManager> Instance;

  void LogStringEvent(const std::string& name, const std::string& logType = "");
  /// The record of a finished battle: `stage` is "关卡7", and `value` 3 for a win or 0 for a loss.
  void LogMissionPassEvent(const std::string& stage, int value);
  /// The local time from which a stage record's duration counts. The wave director sets it as a battle starts.
  DateTime LevelStartTime;

  /// Forgets the next record's value and income.
  void Init();
  /// Sends an event record from the fields as they stand.
  void SendUrlMessage();
  /// Sends a stage record from the fields as they stand.
  void SendUrlLevelMessage();

  void Created() override { Instance = this; }
  void Start() override;

 private:
  Routine Post(std::string body, bool logStatus);

  // What the next record says.
  std::string EventName;
  std::string _logType;
  std::string StageLevel;
  int _levelStar = 0;
  int EventIncome = 0;

  // Who sends it.
  std::string PhoneUid = "null";
  std::string Version;
  std::string adid;
};

}  // namespace game
