#pragma once

#include "Toolkit/Controls/MeterSettings.h"

// The settings of the compression meters that the Preprocessing and Dual Mono
// pages share. Each is a bar that grows rightward and follows every level at
// once, from a raw 16-bit value on the pages' linear scaler.
struct PageMeters
{
    // r * -0.564453125 + 9.03125 dB from -60 to 0, grown from -60: raw 16 is 0 dB.
    static MeterSettings inputLevel();
    // r * 0.1875 - 24 dB from -24 to 24, drawn from 0: raw 128 is 0 dB.
    static MeterSettings lineMode();
    // r * 0.375 - 48 dB from -24 to 24, drawn from 0: raw 128 is 0 dB.
    static MeterSettings rfMode();
};
