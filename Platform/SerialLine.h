#pragma once

#include "Platform/LineSettings.h"
#include "Platform/SystemResult.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <sys/types.h>

struct serial_struct;
struct termios;

namespace Platform
{
// One serial line, opened exclusively: raw bytes without parity, at the rate
// and framing of its LineSettings. The steps follow what the port layer above
// expects of a communications port: open, read the line settings, apply them
// with ours, set the read time-out, read, write, close. Each step reports failure
// by its result, with the step and the operating system's reason, and leaves
// the message to the caller; the failure is also written to standard error.
//
// A read waits until the requested count has arrived or the read time-out
// has passed in total, counted from when the bytes written before it have
// left. A write sends every byte or fails. It waits until the bytes of the
// write before it have left (no sooner than their time on the wire at the
// line's rate, the slowest offered rate before one is applied), then returns
// as soon as its own are on their way. So the line does not stand idle while
// the writer does its work between writes, and the writer is never more than
// one write ahead of the wire.
//
// A line whose device is gone (hung up, unplugged, or its path now naming
// another device) is opened again from the same path, with the same settings
// and read time-out, by the next read or write. The path is looked at again
// only when an exchange fails (a read that comes back short, a write that
// fails), not on every write. Until the reopening succeeds, reads return
// nothing at once and writes fail. A line that is only silent is left as it is.
class SerialLine
{
public:
    SerialLine();
    virtual ~SerialLine();
    SerialLine(const SerialLine&) = delete;
    SerialLine& operator=(const SerialLine&) = delete;

    // Fails when the device does not exist, cannot be opened or is in use.
    SystemResult<> open(const std::string& aDevicePath);
    bool isOpen() const;
    // As last given to open.
    const std::string& path() const { return myPath; }

    // Reads the line's present settings; fails when the device has none
    // (it is not a terminal).
    SystemResult<> loadSettings();
    // Applies the settings read by loadSettings, made raw, without parity,
    // with the rate and framing of aSettings. Hardware flow control stays as
    // the line had it. Rates without a standard code go through the
    // arbitrary-rate interface; fails when the line refuses the rate or the
    // settings.
    SystemResult<> applySettings(const LineSettings& aSettings);

    // As last applied; no rate before that.
    const LineSettings& lineSettings() const { return myLineSettings; }

    // Also kept for the reopening while the device is gone.
    SystemResult<> setReadTimeout(unsigned aMilliseconds);
    unsigned readTimeout() const;

    // The device went away and could not be opened again yet.
    bool isGone() const { return myGone; }

    // How many bytes arrived: 0 on a silent line, which is no failure. A
    // failure, at once, when nothing arrived because the line has hung up or
    // failed, or a gone device could not be opened again (with the step of
    // the reopening that failed); bytes that came before it are given first.
    SystemResult<std::size_t> read(unsigned char* aBuffer, std::size_t aCount);
    // As read, with the time aCount bytes take on the wire at the line's baud
    // rate added to the read time-out: for a block sent in one go.
    SystemResult<std::size_t> readBlock(unsigned char* aBuffer, std::size_t aCount);
    // Fails when the line fails or cannot take the bytes within a generous
    // allowance for their time on the wire, or when a gone device cannot be
    // opened again (then with the step of the reopening that failed). A gone
    // device is opened again first, and once more when it turns out gone
    // during the write.
    SystemResult<> write(const unsigned char* aBytes, std::size_t aCount);
    // Waits as the next write would until the bytes written so far have all
    // but left, so that the writer can look at something once more before it
    // sends more; fails, quietly, when the line stopped taking them.
    SystemResult<> drain();

    // Safe to call on a closed line; a closed line is not opened again.
    void close();

    // The group that owns the device file at aDevicePath when its members
    // may read and write it, so that joining it gives access; empty when
    // there is none such (the file's group has no access, or it is the
    // administrator's own).
    static std::string accessGroup(const std::string& aDevicePath);

    // The device path of the port "COMn": the value "COMn" of the profile
    // section "Ports" when set, else /dev/ttyS(n-1). Port 0 has no path.
    static std::string devicePath(unsigned aPortNumber);

    // Whether a line that reports aReportedRate after being asked for
    // anAskedRate speaks the asked rate: a driver may round to what its clock
    // can divide, but more than 2% off is another rate to the unit.
    static bool rateMatches(unsigned anAskedRate, unsigned aReportedRate);

    // The program whose profile maps the port names; "Tessiva" by default.
    static void setProgramName(const std::string& aProgramName);
    static std::string programName();

protected:
    // The one read of the device, as ::read; a test may stand in a device
    // that fails.
    virtual ssize_t readDevice(int aDescriptor, void* aBuffer, std::size_t aCount);
    // The driver's serial settings, as ::ioctl with aRequest TIOCGSERIAL or
    // TIOCSSERIAL; a test may stand in a driver. Such a class closes the line
    // in its own destructor, so that closing still reaches its driver.
    virtual int serialSettings(int aDescriptor, unsigned long aRequest, struct serial_struct& aSettings);

private:
    typedef std::chrono::steady_clock Clock;

    // How many of the bytes before may still be on the wire when the next
    // ones go out.
    static constexpr std::size_t leadBytes = 2;

    // Waits for aEvents on the line until aDeadline; false when the time is
    // up or the line has hung up (which marks the device gone).
    bool await(short aEvents, Clock::time_point aDeadline);
    // Opens the path again when the device is gone; fails, with the step of
    // the reopening that failed, when the line is still without a device.
    SystemResult<> reconnectIfGone();
    // After a failed exchange: marks the device gone when the path names
    // another device now.
    void checkPath();
    bool pathNamesAnotherDevice() const;
    void closeDescriptor();
    // On an open descriptor: asks the driver for low latency, and gives its
    // old setting back. Quiet, whatever the driver says.
    void askLowLatency();
    void restoreLatency();
    SystemResult<> send(const unsigned char* aBytes, std::size_t aCount);
    // Writes the failure to standard error and returns it.
    SystemResult<> fail(const SystemResult<>& aFailure);
    SystemResult<> setArbitraryRate(unsigned aBaudRate);
    // aBlock: the bytes are sent in one go (readBlock).
    SystemResult<std::size_t> readWithin(unsigned char* aBuffer, std::size_t aCount, Clock::duration aTimeout,
                                         bool aBlock);
    // Waits until the bytes written so far have all but left: not before
    // their last few are due off the wire at anEnd, nor while the line still
    // holds more than those; false when aDeadline passes first.
    bool waitUntilSent(Clock::time_point anEnd, Clock::time_point aDeadline) const;
    Clock::duration wireTime(std::size_t aCount) const;

    int myDescriptor = -1;
    // The device went away under the open line; the next write opens it again.
    bool myGone = false;
    // Low latency was off and this line turned it on: closing turns it off.
    bool myLowLatencyAsked = false;
    unsigned myReadTimeout = 0;
    // When the last byte written is due off the wire.
    Clock::time_point myWireEnd;
    // Bytes came in after those written were due off the wire: they have
    // left, and the next write need not ask the line about them.
    bool myWrittenHaveLeft = true;
    // As last applied; no rate before that.
    LineSettings myLineSettings;
    std::unique_ptr<struct termios> mySettings;
    std::string myPath;
};
}
