#pragma once

#include "Platform/Window/Event.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace Platform
{
// What runs when a window hands on a notification.
typedef std::function<void(Event& anEvent)> EventHandler;
// A window's handlers, by notification and code.
typedef std::map<std::pair<Notification, int>, std::shared_ptr<EventHandler>> HandlerTable;

// One handler on one window, removed from it when the connection goes: so
// whoever holds the connection (an observer, a dialog) takes its handler with
// it, and nothing is left on the window that points at what is gone. Nothing
// happens when the window went first, or when another handler has since taken
// the handler's place. Moves; does not copy.
class Connection
{
public:
    // Connected to nothing.
    Connection() = default;
    Connection(const std::shared_ptr<HandlerTable>& aTable, const HandlerTable::key_type& aKey,
               const std::shared_ptr<EventHandler>& aHandler);
    ~Connection();
    Connection(Connection&& anOther) noexcept;
    Connection& operator=(Connection&& anOther) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Removes the handler now; afterwards the connection holds nothing.
    void disconnect();
    // Whether its handler is still on its window.
    bool connected() const;

private:
    std::weak_ptr<HandlerTable> myTable;
    HandlerTable::key_type myKey{};
    std::weak_ptr<EventHandler> myHandler;
};
}
