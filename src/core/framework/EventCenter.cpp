/*
 * Keeps one table from event id to listeners and hands each broadcast to them as a pointer to a
 * type-erased tuple. The header's templates build the same tuple type from a handler's parameters
 * and from a broadcast's arguments, so the comparison of kinds here is what makes their cast back
 * from the bare pointer valid. Both ways of removing end by dropping entries that have become
 * empty, because sending reads the first listener of an entry without testing for one.
 */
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
using Listeners = std::vector<EventCenter::CallBack>;

/// An event is here only while it has listeners, which all are of one kind.
std::map<eEventTypeEnum, Listeners> m_EventTable;

/// The event's listeners, if one of that kind may join them.
Listeners& OnListenerAdding(eEventTypeEnum id, const std::type_info& kind) {
  // Creates the entry if the event is new. The throw below needs a listener to be present, so it
  // never leaves an empty entry behind.
  Listeners& listeners = m_EventTable[id];
  // Compares the type_info objects, not their addresses, which may differ for one type. The first
  // listener speaks for all, since none of another kind gets in.
  if (!listeners.empty() && *listeners.front().kind != kind) {
    throw std::logic_error(Format("尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
                                  NameOf(id), TypeName(*listeners.front().kind), TypeName(kind)));
  }
  return listeners;
}

/// The event's listeners, if one of that kind can be among them.
Listeners& OnListenerRemoving(eEventTypeEnum id, const std::type_info& kind) {
  const auto entry = m_EventTable.find(id);
  if (entry == m_EventTable.end()) throw std::logic_error(Format("移除监听错误：没有事件码{0}", NameOf(id)));
  Listeners& listeners = entry->second;
  if (listeners.empty()) throw std::logic_error(Format("移除监听错误：事件{0}没有对应的委托", NameOf(id)));
  if (*listeners.front().kind != kind) {
    throw std::logic_error(
        Format("移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}", NameOf(id),
               TypeName(*listeners.front().kind), TypeName(kind)));
  }
  return listeners;
}

void OnListenerRemoved() {
  std::erase_if(m_EventTable, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace

void EventCenter::Add(eEventTypeEnum id, CallBack callBack) {
  Listeners& listeners = OnListenerAdding(id, *callBack.kind);
  listeners.push_back(std::move(callBack));
}

void EventCenter::Remove(eEventTypeEnum id, const CallBack& callBack) {
  Listeners& listeners = OnListenerRemoving(id, *callBack.kind);
  // Searches from the back, so the latest match goes first. With listeners A, B, A, C, removing A
  // finds index 2; base() of a reverse iterator points one past its element, so next(last).base()
  // is index 2 again. Without a match nothing is erased.
  const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const CallBack& listener) {
    return listener.receiver == callBack.receiver && listener.handler == callBack.handler;
  });
  if (last != listeners.rend()) listeners.erase(std::next(last).base());
  OnListenerRemoved();
}

void EventCenter::RemoveAllOf(const engine::Object& receiver) {
  for (auto& [id, listeners] : m_EventTable) {
    // Only the lists shrink here. Erasing an entry inside this loop would invalidate the map
    // iterator it runs on, so that waits until after it.
    std::erase_if(listeners, [&](const CallBack& listener) { return listener.receiver.Get() == &receiver; });
  }
  OnListenerRemoved();
}

void EventCenter::Send(eEventTypeEnum id, const std::type_info& kind, const void* arguments) {
  const auto entry = m_EventTable.find(id);
  if (entry == m_EventTable.end()) return;
  if (*entry->second.front().kind != kind) {
    throw std::logic_error(Format("广播事件错误：事件{0}对应委托具有不同的类型", NameOf(id)));
  }
  // Iterates over a copy, because a handler may add or remove listeners and so reallocate the list
  // or erase the entry. The receiver is tested just before its call, as an earlier handler may
  // have done away with it.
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
