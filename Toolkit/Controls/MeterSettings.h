#pragma once

#include <cmath>
#include <vector>

// How a meter scales and draws its level. Levels are in the units of the
// scale (after the scaler); rates are in those units per second, and a rate of
// 0 or less does not limit.
struct MeterSettings
{
    // Grows rightward from the left edge; else upward from the bottom edge.
    bool horizontal = false;
    double offset = 0.0;
    // The bar is drawn between the reference and the level.
    double referenceLevel = 0.0;
    // The scale's values at the top (right) and bottom (left) edges; the
    // bottom is also the floor of the scaler.
    double top = 0.0;
    double bottom = 0.0;
    double riseRate = 0.0;
    double fallRate = 0.0;
    // The raw value is multiplied by it before the offset is added.
    double scaleFactor = 1.0;
    // The distance between the marks of the scale written beside the meter;
    // 0 or less writes none.
    double scaleStep = 0.0;

    // One mark of the scale: its value, and its place along the meter from 0
    // at the bottom (left) edge to 1 at the top (right) edge.
    struct ScaleMark
    {
        double value;
        double place;
    };

    // The marks from the bottom to the top, every scaleStep; none when the
    // scale has no step or no extent.
    std::vector<ScaleMark> scaleMarks() const
    {
        std::vector<ScaleMark> marks;
        const double extent = top - bottom;
        if (scaleStep <= 0.0 || extent <= 0.0)
        {
            return marks;
        }
        const long count = std::lround(std::floor(extent / scaleStep + 1e-9));
        for (long mark = 0; mark <= count; ++mark)
        {
            const double value = bottom + static_cast<double>(mark) * scaleStep;
            marks.push_back({value, (value - bottom) / extent});
        }
        return marks;
    }

    // A bar that grows rightward; every other field keeps its default, to be
    // set by name.
    static MeterSettings horizontalBar()
    {
        MeterSettings settings;
        settings.horizontal = true;
        return settings;
    }
};
