/*
 * Tests MeterObserver, which turns raw levels of a parameter into a bar painted on a static
 * window, along with DecibelScaler and the scale marks of MeterSettings. A raw level is multiplied
 * by the scale factor and the offset added, then the scaler maps it and the result is clamped
 * between bottom and top. The span between the level and the reference is painted green when the
 * level is above the reference and red when below, and the rest of the bar black. Rise and fall
 * rates limit how far the drawn level moves for the time elapsed on a clock the fixture sets by
 * hand, so tests move now before a poll.
 */
#include "ControlBench.h"

#include "Toolkit/Controls/DecibelScaler.h"
#include "Toolkit/Controls/MeterObserver.h"
#include "Toolkit/Controls/MeterSettings.h"
#include "Toolkit/Parameter/VornaException.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using Platform::Colour;
using Platform::WindowKind;

namespace
{
const Colour black(0, 0, 0);
const Colour red(255, 0, 0);
const Colour green(0, 255, 0);

// Passes the level through, so a test can work in plain units without logarithms.
class Unscaled : public MeterScaler
{
public:
    double scale(double aLevel, double) const override { return aLevel; }
};

// The channel meters of the front panels: dB from -60 to 0, falling at most
// 40 dB a second, 32768 full scale.
MeterSettings frontPanelSettings()
{
    MeterSettings settings;
    settings.horizontal = true;
    settings.offset = 0.0;
    settings.referenceLevel = -60.0;
    settings.top = 0.0;
    settings.bottom = -60.0;
    settings.riseRate = 0.0;
    settings.fallRate = 40.0;
    // Raw 32768 becomes 1.0, which the decibel scaler maps to 0 dB, the top.
    settings.scaleFactor = 1.0 / 32768.0;
    return settings;
}

class MeterObserverTest : public ControlBench
{
protected:
    MeterObserverTest()
        : bar(dialog.createChild(WindowKind::Static, 1090, "", Platform::WindowStyle(),
                                 Platform::Rectangle(10, 10, 110, 20))),
          level(&protocol, ParameterId('C', 4), ParameterValue(0), ParameterValue(32767))
    {
        // Every update notifies, so a poll of an unchanged raw value still reaches the meter and
        // lets the fall go on.
        level.setNotifyAlways();
    }

    std::unique_ptr<MeterObserver> makeMeter(const MeterSettings& aSettings, const MeterScaler* aScaler = nullptr)
    {
        // Without a given scaler the fixture's decibel scaler is used; the clock is replaced so
        // time moves only when a test changes now.
        auto meter = std::make_unique<MeterObserver>(&bar, aScaler != nullptr ? aScaler : &decibels, &aSettings);
        meter->setClock([this] { return now; });
        return meter;
    }

    void poll(int aRaw)
    {
        ParameterValueMap values;
        values[level.id()] = ParameterValue(aRaw);
        // With notify-always set, the tests rely on this update reaching the attached meter.
        level.update(values);
    }

    // The columns (or rows, counted from the bottom edge) painted in one colour.
    int extent(const Colour& aColour, bool aHorizontal) const
    {
        // Only row 0, or column 0, is sampled; for a vertical bar i counts up from the bottom
        // edge.
        const Platform::Rectangle client = bar.clientRectangle();
        int count = 0;
        const int length = aHorizontal ? client.width() : client.height();
        for (int i = 0; i < length; ++i)
        {
            const std::optional<Colour> colour =
                aHorizontal ? bar.colourAt(i, 0) : bar.colourAt(0, client.height() - 1 - i);
            count += colour && *colour == aColour ? 1 : 0;
        }
        return count;
    }

    Platform::Window& bar;
    Parameter level;
    DecibelScaler decibels;
    std::uint32_t now = 1000;
};

TEST(DecibelScalerTest, GivesDecibelsAndTheFloorForSilence)
{
    const DecibelScaler scaler;
    EXPECT_DOUBLE_EQ(0.0, scaler.scale(1.0, -60.0));
    EXPECT_DOUBLE_EQ(20.0, scaler.scale(10.0, -60.0));
    EXPECT_DOUBLE_EQ(-40.0, scaler.scale(0.01, -60.0));
    // Zero and negative levels give the floor passed as the second argument, not a logarithm.
    EXPECT_EQ(-60.0, scaler.scale(0.0, -60.0));
    EXPECT_EQ(-60.0, scaler.scale(-0.5, -60.0)) << "no logarithm of a negative level";
}

struct LevelCase
{
    int raw;
    double level;
};

TEST_F(MeterObserverTest, ScalesClampsAndKeepsTheFloorForSilence)
{
    const MeterSettings settings = frontPanelSettings();
    const auto meter = makeMeter(settings);
    // With the front-panel settings, 16384 is half scale, about -6.02 dB; 30 is about -60.8 dB, so
    // it is clamped to -60; 65535 is nearly twice full scale, about +6 dB, so it is clamped to 0.
    const LevelCase cases[] = {
        {0, -60.0},                               // silence: the floor, never log(0)
        {32768, 0.0},                             // full scale
        {65535, 0.0},                             // above full scale: the top
        {16384, 20.0 * std::log10(0.5)},
        {328, 20.0 * std::log10(328.0 / 32768.0)},
        {30, -60.0},                              // below the bottom: the bottom
    };
    for (const LevelCase& c : cases)
    {
        EXPECT_NEAR(c.level, meter->computedLevel(static_cast<std::uint16_t>(c.raw)), 1e-9) << "raw " << c.raw;
    }
}

TEST_F(MeterObserverTest, OffsetAndScaleFactorComeBeforeTheScaler)
{
    MeterSettings settings = frontPanelSettings();
    settings.scaleFactor = 0.001;
    settings.offset = 0.1;
    const auto meter = makeMeter(settings);
    // Raw 0 times 0.001 plus 0.1 is 0.1, which is -20 dB; 900 gives 0.9 + 0.1 = 1.0, which is 0
    // dB.
    EXPECT_NEAR(-20.0, meter->computedLevel(0), 1e-9);
    EXPECT_NEAR(0.0, meter->computedLevel(900), 1e-9);
    settings.offset = -1.0;
    EXPECT_EQ(-60.0, makeMeter(settings)->computedLevel(0)) << "a negative level shows silence";
}

TEST_F(MeterObserverTest, AtTheReferenceTheFrontPanelMeterIsBlackAndAboveItGreenFromTheLeft)
{
    const auto meter = makeMeter(frontPanelSettings());
    level.attach(meter.get());
    // Attaching draws at once: raw 0 is the floor, -60, which is also the reference, so no column
    // is coloured.
    EXPECT_TRUE(meter->drawn());
    EXPECT_EQ(100, extent(black, true)) << "silence sits at the reference";

    poll(1037); // just above -30 dB: half the scale
    // 1037 / 32768 is about 0.0316, just above -30 dB and halfway along -60..0, so 50 of the 100
    // columns are green from the left.
    EXPECT_EQ(50, extent(green, true));
    EXPECT_EQ(50, extent(black, true));
    EXPECT_EQ(green, *bar.colourAt(0, 5));
    EXPECT_EQ(black, *bar.colourAt(99, 5));
}

TEST_F(MeterObserverTest, BelowTheReferenceTheBarIsRedUpToIt)
{
    MeterSettings settings;
    settings.horizontal = false;
    settings.referenceLevel = 50.0;
    settings.top = 100.0;
    settings.bottom = 0.0;
    settings.scaleFactor = 1.0;
    // A 4 by 100 bar, so each unit of the 0..100 scale is one row.
    bar.move(Platform::Rectangle(0, 0, 4, 100));
    const Unscaled unscaled;
    const auto meter = makeMeter(settings, &unscaled);
    poll(20);
    level.attach(meter.get());
    // Rows 0 to 19 below the level and rows 50 to 99 above the reference are black, 70 in all;
    // rows 20 to 49 are red.
    EXPECT_EQ(20, extent(black, false) - 50) << "black from the bottom to the level, and above the reference";
    EXPECT_EQ(30, extent(red, false));
    // colourAt counts rows from the top, so 99 - n is row n from the bottom.
    EXPECT_EQ(red, *bar.colourAt(0, 99 - 20));
    EXPECT_EQ(black, *bar.colourAt(0, 99 - 19));
    EXPECT_EQ(red, *bar.colourAt(0, 99 - 49));
    EXPECT_EQ(black, *bar.colourAt(0, 99 - 50));

    poll(80);
    // At 80 the rows 50 to 79, between the reference and the level, are green.
    EXPECT_EQ(30, extent(green, false));
    EXPECT_EQ(green, *bar.colourAt(0, 99 - 50));
    EXPECT_EQ(black, *bar.colourAt(0, 99 - 80));
    EXPECT_EQ(0, extent(red, false));
}

TEST_F(MeterObserverTest, TheFallIsLimitedByTheElapsedTime)
{
    const auto meter = makeMeter(frontPanelSettings());
    poll(32768);
    level.attach(meter.get());
    // With rise rate 0 the first level is shown whole: raw 32768 is 0 dB.
    EXPECT_DOUBLE_EQ(0.0, meter->lastLevel()) << "the first level is drawn at once";

    now += 250;
    poll(0);
    // 250 later at 40 dB a second is a fall of 10 dB, so the clock counts milliseconds.
    EXPECT_DOUBLE_EQ(-10.0, meter->lastLevel());
    now += 500;
    poll(0);
    EXPECT_DOUBLE_EQ(-30.0, meter->lastLevel()) << "the unchanged value still falls";
    // -30 is halfway along -60..0.
    EXPECT_EQ(50, extent(green, true));
    now += 10000;
    poll(0);
    // 10000 later the allowed fall is larger than the gap, so the level stops at the floor.
    EXPECT_DOUBLE_EQ(-60.0, meter->lastLevel());
    poll(32768);
    EXPECT_DOUBLE_EQ(0.0, meter->lastLevel()) << "no rise rate: the rise is immediate";
}

TEST_F(MeterObserverTest, TheRiseIsLimitedAcrossAClockWrap)
{
    MeterSettings settings = frontPanelSettings();
    settings.riseRate = 100.0;
    // now starts 49 short of the maximum; adding 100 wraps it to 50, and the elapsed time must
    // still come out as 100.
    now = std::numeric_limits<std::uint32_t>::max() - 49;
    const auto meter = makeMeter(settings);
    level.attach(meter.get());
    now += 100; // wraps
    poll(32768);
    // 100 dB a second over 100 ms is 10 dB up from the floor: -60 to -50.
    EXPECT_DOUBLE_EQ(-50.0, meter->lastLevel());
}

TEST_F(MeterObserverTest, AnUnavailableParameterPaintsTheButtonFace)
{
    const auto meter = makeMeter(frontPanelSettings());
    poll(32768);
    level.attach(meter.get());
    // The whole bar takes the button face colour and counts as not drawn, while the last level is
    // kept for when the parameter returns.
    level.setAvailable(false);
    EXPECT_FALSE(meter->drawn());
    EXPECT_EQ(100, extent(Colour::buttonFace(), true));
    EXPECT_DOUBLE_EQ(0.0, meter->lastLevel()) << "the last level stays";
    level.setAvailable(true);
    EXPECT_TRUE(meter->drawn());
}

// A screen reader says the level the bar shows, in whole units of its scale,
// and nothing while there is none; a level that stands changes nothing.
TEST_F(MeterObserverTest, TheBarSaysItsLevelInWordsOnlyWhenItChanges)
{
    const auto meter = makeMeter(frontPanelSettings());
    poll(1037);
    level.attach(meter.get());
    EXPECT_EQ("-30", bar.spokenValue());
    // Read here and compared after the level changes to 0.
    const unsigned long said = bar.generation();
    poll(1037);
    EXPECT_EQ("-30", bar.spokenValue());
    now += 250;
    poll(32768);
    // The rise is immediate, so the spoken value is "0" at once.
    EXPECT_EQ("0", bar.spokenValue());
    EXPECT_GT(bar.generation(), said);
    level.setAvailable(false);
    EXPECT_EQ("", bar.spokenValue()) << "no level to say";
}

TEST_F(MeterObserverTest, AScaleWithoutSpanPaintsWithoutDividingByZero)
{
    MeterSettings settings;
    settings.top = 0.0;
    settings.bottom = 0.0;
    settings.referenceLevel = -1.0;
    const auto meter = makeMeter(settings);
    poll(5);
    level.attach(meter.get());
    EXPECT_TRUE(meter->drawn());
    // Top equal to bottom leaves the scale no span; the meter still draws but colours no column.
    EXPECT_EQ(0, extent(green, true) + extent(red, true));
}

TEST_F(MeterObserverTest, AMissingWindowOrScalerIsRefused)
{
    const MeterSettings settings = frontPanelSettings();
    EXPECT_TRUE(
        throws<VornaException>("Null meter window", [&] { MeterObserver meter(nullptr, &decibels, &settings); }));
    EXPECT_TRUE(throws<VornaException>("Null meter scaler", [&] { MeterObserver meter(&bar, nullptr, &settings); }));
}

// The marks a meter's scale is written with come from its own range and step.
struct ScaleCase
{
    double bottom;
    double top;
    double step;
    std::vector<double> values;
};

class MeterScaleTest : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(MeterScaleTest, MarksRunFromTheBottomToTheTopEveryStep)
{
    MeterSettings settings = MeterSettings::horizontalBar();
    settings.bottom = GetParam().bottom;
    settings.top = GetParam().top;
    settings.scaleStep = GetParam().step;
    // Marks go from bottom to top every step; each place is the mark's fraction of the span, 0 at
    // the bottom and 1 at the top.
    const std::vector<MeterSettings::ScaleMark> marks = settings.scaleMarks();
    ASSERT_EQ(GetParam().values.size(), marks.size());
    for (std::size_t mark = 0; mark < marks.size(); ++mark)
    {
        EXPECT_DOUBLE_EQ(GetParam().values[mark], marks[mark].value);
        EXPECT_DOUBLE_EQ((marks[mark].value - settings.bottom) / (settings.top - settings.bottom), marks[mark].place);
    }
}

// From 0 to 50 by 20 the marks stop at 40; a zero step or a zero span gives no marks.
INSTANTIATE_TEST_SUITE_P(Ranges, MeterScaleTest,
                         ::testing::Values(ScaleCase{-60.0, 0.0, 20.0, {-60.0, -40.0, -20.0, 0.0}},
                                           ScaleCase{-24.0, 24.0, 24.0, {-24.0, 0.0, 24.0}},
                                           // A step that does not divide the range stops short of the top.
                                           ScaleCase{0.0, 50.0, 20.0, {0.0, 20.0, 40.0}},
                                           ScaleCase{-60.0, 0.0, 0.0, {}}, ScaleCase{0.0, 0.0, 10.0, {}}));
}
