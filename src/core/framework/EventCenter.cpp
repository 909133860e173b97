#include "core/framework/EventCenter.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/base/Format.h"

namespace game {
namespace {

using engine::Format;
using engine::NameOf;
using engine::TypeName;

/// An event is here only while it has listeners, which all are of one kind.
std::map<eEventTypeEnum, std::vector<EventCenter::CallBack>> m_EventTable;

}  // namespace

void EventCenter::Add(eEventTypeEnum id, CallBack callBack) {
  auto& listeners = m_EventTable[id];
  if (!listeners.empty() && *listeners.front().kind != *callBack.kind) {
    throw std::logic_error(Format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
                                  NameOf(id), TypeName(*listeners.front().kind), TypeName(*callBack.kind)));
  }
  listeners.push_back(std::move(callBack));
}

void EventCenter::Remove(eEventTypeEnum id, const CallBack& callBack) {
  const auto entry = m_EventTable.find(id);
  if (entry == m_EventTable.end()) throw std::logic_error(Format("移除监听错误：没有事件码{0}", NameOf(id)));
  auto& listeners = entry->second;
  if (*listeners.front().kind != *callBack.kind) {
    throw std::logic_error(
        Format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}", NameOf(id),
               TypeName(*listeners.front().kind), TypeName(*callBack.kind)));
  }

  const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const CallBack& listener) {
    return listener.receiver == callBack.receiver && listener.handler == callBack.handler;
  });
  if (last != listeners.rend()) listeners.erase(std::next(last).base());
  if (listeners.empty()) m_EventTable.erase(entry);
}

void EventCenter::RemoveAllOf(const engine::Object& receiver) {
  for (auto& [id, listeners] : m_EventTable) {
    std::erase_if(listeners, [&](const CallBack& listener) { return listener.receiver.Get() == &receiver; });
  }
  std::erase_if(m_EventTable, [](const auto& entry) { return entry.second.empty(); });
}

void EventCenter::Send(eEventTypeEnum id, const std::type_info& kind, const void* arguments) {
  const auto entry = m_EventTable.find(id);
  if (entry == m_EventTable.end()) return;
  if (*entry->second.front().kind != kind) {
    throw std::logic_error(Format("广播事件错误：事件{0}对应委托具有不同的类型", NameOf(id)));
  }
  for (const CallBack& listener : std::vector(entry->second)) {
    if (listener.receiver) listener.call(arguments);
  }
}

int EventCenter::CountListeners() {
  std::size_t count = 0;
  for (const auto& [id, listeners] : m_EventTable) count += listeners.size();
  return static_cast<int>(count);
}

void ShowNotice(const std::string& text, float seconds) {
  EventCenter::Broadcast(eEventTypeEnum::ShowNotice, text, seconds);
}

}  // namespace game
