/*
 * Turns a parameter's raw value into a level bar. A raw reading is scaled by the settings' factor
 * and offset, passed through the scaler and clamped to the scale. After the first drawing, how far
 * the level may move since the previous one is limited by the rise and fall rates. The bar is
 * painted as up to three rectangles split at the reference level and the current level, and the
 * rounded level also becomes the window's spoken value. update reacts to the watched parameter;
 * repaint redraws from its current value, or from the last one stored.
 */
#include "Toolkit/Controls/MeterObserver.h"

#include "Platform/Assertion.h"
#include "Platform/Window/Colour.h"
#include "Platform/Window/Rectangle.h"
#include "Platform/Window/Window.h"
#include "Toolkit/Controls/MeterScaler.h"
#include "Toolkit/Parameter/Parameter.h"
#include "Toolkit/Parameter/VornaException.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

namespace
{
std::uint32_t steadyMilliseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // Truncating to 32 bits makes this clock wrap about every 49.7 days, which rateLimited allows
    // for.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// The share of the scale that a level lies at, kept to the window: a level or
// reference beyond the scale is drawn at its edge, and a scale without a span
// draws nothing rather than dividing by zero.
double fractionOf(double aLevel, double aBottom, double aTop)
{
    const double span = aTop - aBottom;
    // A zero span fails the first test; a NaN or infinite span fails the second.
    if (!(span != 0.0) || !std::isfinite(span))
    {
        return 0.0;
    }
    // Example: bottom -60, top 0, level -15 gives (-15 + 60) / 60 = 0.75.
    const double fraction = (aLevel - aBottom) / span;
    if (std::isnan(fraction))
    {
        // A NaN level draws at the bottom edge.
        return 0.0;
    }
    return std::min(1.0, std::max(0.0, fraction));
}
}

MeterObserver::MeterObserver(Platform::Window* aMeterWindow, const MeterScaler* aScaler,
                             const MeterSettings* aSettings)
    : myScaler(aScaler), myWindow(aMeterWindow), myClock(steadyMilliseconds)
{
    if (aMeterWindow == nullptr)
    {
        throw VornaException("Null meter window");
    }
    if (aScaler == nullptr)
    {
        throw VornaException("Null meter scaler");
    }
    VORNA_ASSERT(aSettings != NULL);
    // Copied, so later changes to the caller's settings never reach the meter.
    mySettings = *aSettings;
}

void MeterObserver::setClock(const Clock& aClock)
{
    myClock = aClock;
}

double MeterObserver::computedLevel(std::uint16_t aRaw) const
{
    // Example: raw 1000, scaleFactor 0.01, offset -20 gives x = -10 before the scaler.
    const double x = aRaw * mySettings.scaleFactor + mySettings.offset;
    const double y = myScaler->scale(x, mySettings.bottom);
    // A scaler's result that is no number shows as silence, not as full scale.
    if (std::isnan(y) || y < mySettings.bottom)
    {
        return mySettings.bottom;
    }
    // Levels above the top are held at the top.
    return y <= mySettings.top ? y : mySettings.top;
}

double MeterObserver::rateLimited(double aLevel, std::uint32_t aNow) const
{
    // A signed difference survives the clock's wrap.
    const double seconds = static_cast<std::int32_t>(aNow - myLastTime) * 0.001;
    if (aLevel > myLastLevel && mySettings.riseRate > 0.0)
    {
        // Example: last level -30, riseRate 20 per second, 0.5 seconds later: the bar reaches at
        // most -20, even when the new level is -5.
        return std::min(aLevel, myLastLevel + seconds * mySettings.riseRate);
    }
    if (aLevel < myLastLevel && mySettings.fallRate > 0.0)
    {
        return std::max(aLevel, myLastLevel - seconds * mySettings.fallRate);
    }
    return aLevel;
}

void MeterObserver::update(Subject* aSubject)
{
    const Parameter* subject = ownParameter(aSubject);
    if (subject == nullptr)
    {
        return;
    }
    // Stored even while unavailable, so a later repaint shows the value the parameter held.
    myRaw = subject->value().toUnsignedShort();
    if (!subject->available())
    {
        myWindow->fillRectangle(myWindow->clientRectangle(), Platform::Colour::buttonFace());
        myWindow->setSpokenValue(std::string());
        // Cleared so the next level shown is spoken again, even when it equals the last one
        // spoken.
        mySpoken = false;
        myDrawn = false;
        return;
    }
    show(myRaw);
}

void MeterObserver::repaint()
{
    if (const Parameter* watched = parameter())
    {
        myRaw = watched->value().toUnsignedShort();
    }
    // Without a parameter, the raw value from the last update is shown again.
    show(myRaw);
}

void MeterObserver::show(std::uint16_t aRaw)
{
    double level = computedLevel(aRaw);
    const std::uint32_t now = myClock();
    if (myTimed)
    {
        // The first level shown jumps straight to its value, since there is no earlier time to
        // measure from.
        level = rateLimited(level, now);
    }
    paint(level);
    // The level in words changes only when its whole number does: the tick
    // formats nothing while the bar stands.
    const long spoken = std::lround(level);
    if (!mySpoken || spoken != mySpokenLevel)
    {
        myWindow->setSpokenValue(std::to_string(spoken));
        mySpokenLevel = spoken;
        mySpoken = true;
    }
    myDrawn = true;
    // Kept after limiting, so the next step is measured from what was drawn, not from the target.
    myLastLevel = level;
    myLastTime = now;
    myTimed = true;
}

void MeterObserver::paint(double aLevel)
{
    const double reference = mySettings.referenceLevel;
    if (aLevel < reference)
    {
        // Skipped when the reference lies at or above the top, where that part is empty.
        if (reference < mySettings.top)
        {
            fill(reference, mySettings.top, false, false);
        }
        // Below the reference: red from the level up to the reference, black from the bottom up to
        // the level.
        fill(aLevel, reference, true, false);
        fill(mySettings.bottom, aLevel, false, false);
    }
    else if (aLevel > reference)
    {
        if (mySettings.bottom < reference)
        {
            fill(mySettings.bottom, reference, false, false);
        }
        // Above the reference: green from the reference up to the level, black from the level to
        // the top.
        fill(reference, aLevel, false, true);
        fill(aLevel, mySettings.top, false, false);
    }
    else
    {
        // At exactly the reference level, the whole window takes the default colour.
        myWindow->fillRectangle(myWindow->clientRectangle(), Platform::Colour());
    }
}

void MeterObserver::fill(double aFrom, double aTo, bool aRed, bool aGreen)
{
    const double from = fractionOf(aFrom, mySettings.bottom, mySettings.top);
    const double to = fractionOf(aTo, mySettings.bottom, mySettings.top);
    Platform::Rectangle area = myWindow->clientRectangle();
    if (mySettings.horizontal)
    {
        const int width = area.right - area.left;
        // Example: width 200, from 0.25 and to 0.75 give left and right 50 and 150 past area.left.
        const int left = static_cast<int>(std::trunc(width * from)) + area.left;
        const int right = static_cast<int>(std::trunc(width * to)) + area.left;
        area.left = left;
        area.right = right;
    }
    else
    {
        // Negative: the bar grows upward from the bottom edge.
        const int span = area.top - area.bottom;
        const int bottom = static_cast<int>(std::trunc(span * from)) + area.bottom;
        const int top = static_cast<int>(std::trunc(span * to)) + area.bottom;
        area.bottom = bottom;
        area.top = top;
    }
    myWindow->fillRectangle(area, Platform::Colour(aRed ? 255 : 0, aGreen ? 255 : 0, 0));
}
