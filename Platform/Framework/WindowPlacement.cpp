/*
 * Reads and writes a window's placement as six integer values of a profile section, and adjusts a
 * placement that was read before it is used. keepReachable pulls the top left corner back toward
 * the screen, hasShowableSize and liesOn test the normal rectangle, and keepVisible limits the
 * show command to normal or maximised.
 */
#include "Platform/Framework/WindowPlacement.h"

#include "Platform/ProfileStore.h"

#include <string>

namespace Platform
{
std::optional<WindowPlacement> WindowPlacement::read(const ProfileStore& aProfile, const std::string& aSection)
{
    int values[6];
    const char* const names[6] = {"flags", "showCmd", "x1", "y1", "x2", "y2"};
    for (int index = 0; index < 6; ++index)
    {
        values[index] = aProfile.getInt(aSection, names[index], -1);
        if (values[index] == -1)
        {
            return std::optional<WindowPlacement>();
        }
    }
    WindowPlacement placement;
    placement.flags = values[0];
    placement.showCommand = values[1];
    // Rectangle takes left, top, right, bottom, which matches x1, y1, x2, y2 as write stores them
    // from normal.
    placement.normal = Rectangle(values[2], values[3], values[4], values[5]);
    return placement;
}

SystemResult<> WindowPlacement::write(ProfileStore& aProfile, const std::string& aSection) const
{
    // One write, so that two windows closed together never leave a mixture of their placements.
    return aProfile.writeStrings(aSection, {{"flags", std::to_string(flags)},
                                            {"showCmd", std::to_string(showCommand)},
                                            {"x1", std::to_string(normal.left)},
                                            {"y1", std::to_string(normal.top)},
                                            {"x2", std::to_string(normal.right)},
                                            {"y2", std::to_string(normal.bottom)}});
}

void WindowPlacement::keepReachable(int aScreenWidth, int aScreenHeight, int anIconWidth, int anIconHeight)
{
    // With a 1920-wide screen and 32-wide icons, any left of 1888 or more becomes 1888, so a left
    // of 2000 moves to 1888 while 1800 stays.
    if (normal.left >= aScreenWidth - anIconWidth)
    {
        normal.left = aScreenWidth - anIconWidth;
    }
    if (normal.top >= aScreenHeight - anIconHeight)
    {
        normal.top = aScreenHeight - anIconHeight;
    }
}

bool WindowPlacement::hasShowableSize(int aMinimumWidth, int aMinimumHeight) const
{
    return normal.width() > 0 && normal.height() > 0 && normal.width() >= aMinimumWidth &&
           normal.height() >= aMinimumHeight;
}

bool WindowPlacement::liesOn(const Rectangle& aScreen) const
{
    // Overlap is strict: a rectangle whose right edge equals the screen's left edge does not count
    // as lying on it.
    return normal.left < aScreen.right && normal.right > aScreen.left && normal.top < aScreen.bottom &&
           normal.bottom > aScreen.top;
}

void WindowPlacement::keepVisible()
{
    if (showCommand != showMaximized)
    {
        showCommand = showNormal;
    }
}
}
