/*
 * Holds weak references to a window's handler table and to one handler, so a connection keeps
 * neither alive. disconnect erases the key only while the table still maps it to this same
 * handler. A move hands both references over and empties the source, so only one connection can
 * erase.
 */
#include "Platform/Window/Connection.h"

namespace Platform
{
Connection::Connection(const std::shared_ptr<HandlerTable>& aTable, const HandlerTable::key_type& aKey,
                       const std::shared_ptr<EventHandler>& aHandler)
    : myTable(aTable), myKey(aKey), myHandler(aHandler)
{
}

Connection::~Connection()
{
    disconnect();
}

Connection::Connection(Connection&& anOther) noexcept
    : myTable(std::move(anOther.myTable)), myKey(anOther.myKey), myHandler(std::move(anOther.myHandler))
{
    // Resetting the source leaves it with nothing to erase, so its destructor disconnects nothing.
    anOther.myTable.reset();
    anOther.myHandler.reset();
}

Connection& Connection::operator=(Connection&& anOther) noexcept
{
    if (this != &anOther)
    {
        disconnect();
        myTable = std::move(anOther.myTable);
        myKey = anOther.myKey;
        myHandler = std::move(anOther.myHandler);
        anOther.myTable.reset();
        anOther.myHandler.reset();
    }
    return *this;
}

void Connection::disconnect()
{
    if (connected())
    {
        myTable.lock()->erase(myKey);
    }
    myTable.reset();
    myHandler.reset();
}

bool Connection::connected() const
{
    const std::shared_ptr<HandlerTable> table = myTable.lock();
    const std::shared_ptr<EventHandler> handler = myHandler.lock();
    if (!table || !handler)
    {
        return false;
    }
    const HandlerTable::const_iterator place = table->find(myKey);
    // Comparing the handler pointer stops a connection from erasing a different handler that has
    // since been stored under the same key.
    return place != table->end() && place->second == handler;
}
}
