/*
 * Tests that a handler connected to a window's notification stays only while the Connection
 * returned by connect is held. Destroying, moving, replacing or disconnecting that connection
 * decides whether Window::notify still finds a handler. The tests also check two awkward orders: a
 * window destroyed before its connection, and a handler that destroys its own connection while it
 * runs.
 */
#include "Platform/Window/Connection.h"
#include "Platform/Window/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

using Platform::Connection;
using Platform::Event;
using Platform::Notification;
using Platform::Window;
using Platform::WindowKind;

namespace
{
// Sends a Clicked notification to the button. As these tests use it, the result is true only when
// a handler took the event.
bool click(Window& aButton)
{
    Event event(Notification::Clicked, aButton);
    return aButton.notify(event);
}
}

TEST(ConnectionTest, TheHandlerRunsWhileItsConnectionLivesAndGoesWithIt)
{
    Window button(WindowKind::Button, 1);
    int clicks = 0;
    {
        const Connection connection = button.connect(Notification::Clicked, [&clicks](Event&) { ++clicks; });
        EXPECT_TRUE(connection.connected());
        EXPECT_TRUE(click(button));
    }
    // Leaving the scope destroyed the Connection, and that removed the handler from the window.
    EXPECT_FALSE(button.hasHandler(Notification::Clicked));
    EXPECT_FALSE(click(button));
    EXPECT_EQ(1, clicks);
}

TEST(ConnectionTest, AConnectionMayOutliveItsWindow)
{
    std::optional<Connection> connection;
    {
        Window button(WindowKind::Button, 1);
        connection.emplace(button.connect(Notification::Clicked, [](Event&) {}));
    }
    // The window died first, so the connection reports itself disconnected. Resetting it
    // afterwards must not reach the destroyed window.
    EXPECT_FALSE(connection->connected());
    connection.reset();
}

TEST(ConnectionTest, AHandlerThatTookItsPlaceStays)
{
    Window button(WindowKind::Button, 1);
    int later = 0;
    std::optional<Connection> first(button.connect(Notification::Clicked, [](Event&) {}));
    const Connection second = button.connect(Notification::Clicked, [&later](Event&) { ++later; });
    // A second handler for the same notification replaces the first, so the first connection is
    // already disconnected. Resetting it must not remove the newer handler.
    EXPECT_FALSE(first->connected());
    first.reset();
    EXPECT_TRUE(click(button));
    EXPECT_EQ(1, later);
}

TEST(ConnectionTest, AMovedConnectionTakesTheHandlerAlong)
{
    Window button(WindowKind::Button, 1);
    Connection moved;
    {
        Connection original = button.connect(Notification::Clicked, [](Event&) {});
        // The moved-from original is destroyed at the end of the block, and that must leave the
        // handler, now owned by moved, in place.
        moved = std::move(original);
    }
    EXPECT_TRUE(moved.connected());
    EXPECT_TRUE(click(button));
    moved.disconnect();
    EXPECT_FALSE(click(button));
}

TEST(ConnectionTest, AHandlerMayEndItsOwnConnection)
{
    Window button(WindowKind::Button, 1);
    auto connection = std::make_unique<Connection>();
    int clicks = 0;
    *connection = button.connect(Notification::Clicked, [&](Event&) {
        ++clicks;
        // The connection is destroyed from inside its own handler, so the second click finds no
        // handler and clicks stays 1.
        connection.reset();
    });
    EXPECT_TRUE(click(button));
    EXPECT_FALSE(click(button));
    EXPECT_EQ(1, clicks);
}
