/*
 * Builds the meter settings shared by the compression meters. Each one starts from a horizontal
 * bar and then sets its scale, range, reference level and scale step.
 */
#include "Tessiva/Panels/Pages/PageMeters.h"

namespace
{
// Drawn from 0 between -24 and 24 dB, marked at both ends and at 0.
MeterSettings aroundZero()
{
    MeterSettings settings = MeterSettings::horizontalBar();
    // With the reference at 0 and marks every 24 dB, the scale shows -24, 0 and 24.
    settings.bottom = -24.0;
    settings.top = 24.0;
    settings.referenceLevel = 0.0;
    settings.scaleStep = 24.0;
    return settings;
}
}

MeterSettings PageMeters::inputLevel()
{
    MeterSettings settings = MeterSettings::horizontalBar();
    // Raw 0 gives 9.03 dB, which is above the 0 dB top, and raw 122 gives about -59.83 dB, near
    // the bottom.
    settings.scaleFactor = -0.564453125;
    settings.offset = 9.03125;
    settings.bottom = -60.0;
    settings.top = 0.0;
    settings.referenceLevel = -60.0;
    settings.scaleStep = 20.0;
    return settings;
}

MeterSettings PageMeters::lineMode()
{
    MeterSettings settings = aroundZero();
    // Raw 0 gives -24 dB and raw 256 gives +24 dB, the two ends of the range.
    settings.scaleFactor = 0.1875;
    settings.offset = -24.0;
    return settings;
}

MeterSettings PageMeters::rfMode()
{
    MeterSettings settings = aroundZero();
    // This is twice the line-mode slope, so the span from -24 to +24 dB is covered by raw 64 to
    // 192.
    settings.scaleFactor = 0.375;
    settings.offset = -48.0;
    return settings;
}
