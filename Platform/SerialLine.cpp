#include "Platform/SerialLine.h"

#include "Platform/ProfileStore.h"

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace Platform
{
namespace
{
// The driver's flag for passing short reads on at once.
const int lowLatencyFlag = static_cast<int>(ASYNC_LOW_LATENCY);

std::string& programNameSetting()
{
    static std::string theName = "Tessiva";
    return theName;
}

speed_t standardRateCode(unsigned aBaudRate)
{
    switch (aBaudRate)
    {
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    default: return B0;
    }
}

// Eight data bits and one stop bit (no CSTOPB).
const tcflag_t framing = CS8;

// The kernel's own terminal settings with a free baud rate (not glibc's
// struct termios, whose control-character array is longer). Its layout is
// the generic one, shared by the architectures listed below.
#if defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || defined(__arm__) || defined(__riscv)
#define VORNA_HAVE_ARBITRARY_RATE 1
struct KernelTermios
{
    tcflag_t c_iflag;
    tcflag_t c_oflag;
    tcflag_t c_cflag;
    tcflag_t c_lflag;
    cc_t c_line;
    cc_t c_cc[19];
    speed_t c_ispeed;
    speed_t c_ospeed;
};
// Why a read got nothing from a line that ended without an error of the system's.
const char* const theHangUp = "the device hung up";
const unsigned long getKernelTermios = _IOR('T', 0x2A, KernelTermios);
const unsigned long setKernelTermios = _IOW('T', 0x2B, KernelTermios);
const tcflag_t otherRate = 0x1000;  // the kernel's code for "rate given in c_ospeed"
const int inputRateShift = 16;
#endif
}

SerialLine::SerialLine()
    : mySettings(std::make_unique<struct termios>())
{
}

SerialLine::~SerialLine()
{
    close();
}

SystemResult<> SerialLine::open(const std::string& aDevicePath)
{
    if (myDescriptor >= 0)
    {
        return fail(SystemResult<>::failure("open", EBUSY));
    }
    myPath = aDevicePath;
    if (aDevicePath.empty())
    {
        return fail(SystemResult<>::failure("open", ENOENT));
    }
    const int descriptor = ::open(aDevicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
    {
        return fail(SystemResult<>::failure("open", errno));
    }
    // The lock keeps out every other opener, privileged ones included; the
    // terminal's exclusive mode also refuses ordinary ones that do not lock.
    // Either way the line is busy, and is told so in the same words.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        ::close(descriptor);
        return fail(SystemResult<>::failure("lock", EBUSY));
    }
    ::ioctl(descriptor, TIOCEXCL);
    myDescriptor = descriptor;
    myGone = false;
    askLowLatency();
    return SystemResult<>();
}

int SerialLine::serialSettings(int aDescriptor, unsigned long aRequest, struct serial_struct& aSettings)
{
    return ::ioctl(aDescriptor, aRequest, &aSettings);
}

void SerialLine::askLowLatency()
{
    // A short answer then reaches us as it arrives, not when the adapter's
    // latency timer runs out (16 ms on common ones): three turns of the line
    // per value request would each wait that long. The driver takes the
    // setting from anyone who may open the port. Only the flag changes: the
    // rest goes back as the driver gave it, which unprivileged users may do.
    myLowLatencyAsked = false;
    struct serial_struct settings = {};
    if (serialSettings(myDescriptor, TIOCGSERIAL, settings) != 0 || (settings.flags & lowLatencyFlag) != 0)
    {
        return;
    }
    settings.flags |= lowLatencyFlag;
    myLowLatencyAsked = serialSettings(myDescriptor, TIOCSSERIAL, settings) == 0;
}

void SerialLine::restoreLatency()
{
    if (!myLowLatencyAsked)
    {
        return;
    }
    myLowLatencyAsked = false;
    // Read again: someone may have changed other settings meanwhile. A device
    // that has gone takes nothing, and needs nothing back.
    struct serial_struct settings = {};
    if (serialSettings(myDescriptor, TIOCGSERIAL, settings) == 0 && (settings.flags & lowLatencyFlag) != 0)
    {
        settings.flags &= ~lowLatencyFlag;
        serialSettings(myDescriptor, TIOCSSERIAL, settings);
    }
}

SystemResult<> SerialLine::fail(const SystemResult<>& aFailure)
{
    std::cerr << "Serial line " << myPath << ": " << aFailure.text() << '\n';
    return aFailure;
}

bool SerialLine::isOpen() const
{
    return myDescriptor >= 0;
}

SystemResult<> SerialLine::loadSettings()
{
    if (myDescriptor < 0)
    {
        return fail(SystemResult<>::failure("read settings", EBADF));
    }
    if (::tcgetattr(myDescriptor, mySettings.get()) != 0)
    {
        return fail(SystemResult<>::failure("read settings", errno));
    }
    return SystemResult<>();
}

SystemResult<> SerialLine::applySettings(const LineSettings& aSettings)
{
    const char* const step = "apply settings";
    if (myDescriptor < 0)
    {
        return fail(SystemResult<>::failure(step, EBADF));
    }
    if (aSettings.baudRate == 0)
    {
        return fail(SystemResult<>::failure(step, EINVAL));
    }
    struct termios settings = *mySettings;
    // Frames are binary: no translation, no echo, no software flow control.
    settings.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY | INPCK);
    settings.c_oflag &= ~OPOST;
    settings.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    settings.c_cflag &= ~(CSIZE | PARENB | CSTOPB);
    settings.c_cflag |= framing | CREAD | CLOCAL;
    // With at least one byte due, a non-blocking read tells "nothing yet"
    // (EAGAIN) apart from a line that has hung up.
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;

    const speed_t code = standardRateCode(aSettings.baudRate);
    if (code != B0 && (::cfsetispeed(&settings, code) != 0 || ::cfsetospeed(&settings, code) != 0))
    {
        return fail(SystemResult<>::failure(step, errno));
    }
    if (::tcsetattr(myDescriptor, TCSANOW, &settings) != 0)
    {
        return fail(SystemResult<>::failure(step, errno));
    }
    // tcsetattr succeeds when any of the changes took: check the ones we rely on.
    struct termios applied;
    if (::tcgetattr(myDescriptor, &applied) != 0)
    {
        return fail(SystemResult<>::failure(step, errno));
    }
    if ((applied.c_cflag & (CSIZE | PARENB | CSTOPB)) != framing || (applied.c_lflag & (ICANON | ECHO)) != 0)
    {
        return fail(SystemResult<>::failure(step, "the line does not take 8 data bits without parity and one stop bit"));
    }
    if (code != B0 && ::cfgetospeed(&applied) != code)
    {
        return fail(SystemResult<>::failure(step, "the line does not take " + rateLabel(aSettings.baudRate)));
    }
    if (code == B0)
    {
        const SystemResult<> rate = setArbitraryRate(aSettings.baudRate);
        if (!rate)
        {
            return fail(rate);
        }
    }
    myLineSettings = aSettings;
    return SystemResult<>();
}

SystemResult<> SerialLine::setArbitraryRate(unsigned aBaudRate)
{
    const char* const step = "apply settings";
    const std::string refused = "the line does not take " + rateLabel(aBaudRate);
#ifdef VORNA_HAVE_ARBITRARY_RATE
    KernelTermios settings;
    if (::ioctl(myDescriptor, getKernelTermios, &settings) != 0)
    {
        return SystemResult<>::failure(step, errno);
    }
    settings.c_cflag &= ~(CBAUD | (CBAUD << inputRateShift));
    settings.c_cflag |= otherRate | (otherRate << inputRateShift);
    settings.c_ispeed = aBaudRate;
    settings.c_ospeed = aBaudRate;
    if (::ioctl(myDescriptor, setKernelTermios, &settings) != 0 ||
        ::ioctl(myDescriptor, getKernelTermios, &settings) != 0)
    {
        return SystemResult<>::failure(step, errno);
    }
    return rateMatches(aBaudRate, settings.c_ospeed) ? SystemResult<>() : SystemResult<>::failure(step, refused);
#else
    return SystemResult<>::failure(step, refused);
#endif
}

bool SerialLine::rateMatches(unsigned anAskedRate, unsigned aReportedRate)
{
    const unsigned long difference =
        aReportedRate > anAskedRate ? aReportedRate - anAskedRate : anAskedRate - aReportedRate;
    return difference * 50 <= anAskedRate;
}

SystemResult<> SerialLine::setReadTimeout(unsigned aMilliseconds)
{
    if (myDescriptor < 0 && !myGone)
    {
        return SystemResult<>::failure("set read time-out", EBADF);
    }
    myReadTimeout = aMilliseconds;
    return SystemResult<>();
}

unsigned SerialLine::readTimeout() const
{
    return myReadTimeout;
}

bool SerialLine::await(short aEvents, Clock::time_point aDeadline)
{
    for (;;)
    {
        const Clock::time_point now = Clock::now();
        if (now >= aDeadline)
        {
            return false;
        }
        const std::chrono::nanoseconds left = std::chrono::duration_cast<std::chrono::nanoseconds>(aDeadline - now);
        struct timespec timeout;
        timeout.tv_sec = static_cast<time_t>(left.count() / 1000000000);
        timeout.tv_nsec = static_cast<long>(left.count() % 1000000000);
        struct pollfd entry;
        entry.fd = myDescriptor;
        entry.events = aEvents;
        entry.revents = 0;
        const int result = ::ppoll(&entry, 1, &timeout, nullptr);
        if (result < 0 && errno == EINTR)
        {
            continue;
        }
        if (result <= 0)
        {
            return false;
        }
        if ((entry.revents & aEvents) != 0)
        {
            return true;
        }
        // Hung up or failed: nothing more will come.
        myGone = true;
        return false;
    }
}

SystemResult<std::size_t> SerialLine::read(unsigned char* aBuffer, std::size_t aCount)
{
    return readWithin(aBuffer, aCount, std::chrono::milliseconds(myReadTimeout), false);
}

SystemResult<std::size_t> SerialLine::readBlock(unsigned char* aBuffer, std::size_t aCount)
{
    return readWithin(aBuffer, aCount, std::chrono::milliseconds(myReadTimeout) + wireTime(aCount), true);
}

SystemResult<std::size_t> SerialLine::readWithin(unsigned char* aBuffer, std::size_t aCount,
                                                 Clock::duration aTimeout, bool aBlock)
{
    // A device that is back but fails again at once is opened once per read
    // at most: opening it over and over would never end.
    bool reopened = myGone;
    if (aBuffer == nullptr || aCount == 0)
    {
        return std::size_t{0};
    }
    SystemResult<> failure = reconnectIfGone();
    if (!failure)
    {
        return SystemResult<std::size_t>(failure);
    }
    // The unit answers what was written once it has heard it all.
    const Clock::time_point deadline = std::max(Clock::now(), myWireEnd) + aTimeout;
    std::size_t received = 0;
    bool gathered = false;
    // While what was written is still on the wire, the answer to it cannot
    // have come yet: wait for it rather than look for it first. The reading
    // below sees what the wait found, a time-out or a hang-up, as before.
    if (Clock::now() < myWireEnd)
    {
        await(POLLIN, deadline);
    }
    while (received < aCount)
    {
        const ssize_t result = readDevice(myDescriptor, aBuffer + received, aCount - received);
        if (result > 0)
        {
            received += static_cast<std::size_t>(result);
            // The unit answers what it has heard whole.
            myWrittenHaveLeft = myWrittenHaveLeft || Clock::now() >= myWireEnd;
            // The rest of a frame comes at the line's pace: rather than wake
            // for every byte, let all but the last gather for as long as they
            // need on the wire, and wait for the last one as for any other.
            const Clock::duration rest = wireTime(aCount - received) - wireTime(1);
            if (received < aCount && rest >= std::chrono::milliseconds(1))
            {
                const Clock::time_point now = Clock::now();
                if (now < deadline)
                {
                    std::this_thread::sleep_for(std::min<Clock::duration>(rest, deadline - now));
                }
            }
            continue;
        }
        if (result < 0 && errno == EINTR)
        {
            continue;
        }
        // With a byte due, an empty line answers EAGAIN; an end of file or
        // any other failure means that the line has hung up.
        if (result == 0 || errno != EAGAIN)
        {
            myGone = true;
            failure = result == 0 ? SystemResult<>::failure("read", theHangUp) : SystemResult<>::failure("read", errno);
        }
        else if (aBlock && received == 0 && !gathered)
        {
            // A block comes in one go, right behind what was read before it:
            // give it its whole time on the wire and take it in one look,
            // instead of waking for its first byte and again for the rest.
            gathered = true;
            const Clock::time_point now = Clock::now();
            if (now < deadline)
            {
                std::this_thread::sleep_for(std::min<Clock::duration>(wireTime(aCount), deadline - now));
            }
            continue;
        }
        else if (await(POLLIN, deadline))
        {
            continue;
        }
        // A device back under its path may still answer within the time.
        if (!myGone || reopened || Clock::now() >= deadline)
        {
            break;
        }
        failure = reconnectIfGone();
        if (!failure)
        {
            break;
        }
        reopened = true;
    }
    if (received < aCount && !myGone)
    {
        checkPath();
    }
    if (received == 0 && myGone)
    {
        // A hang-up that the wait for the bytes saw has no reason of the system's.
        return failure ? SystemResult<std::size_t>::failure("read", theHangUp) : SystemResult<std::size_t>(failure);
    }
    return received;
}

ssize_t SerialLine::readDevice(int aDescriptor, void* aBuffer, std::size_t aCount)
{
    return ::read(aDescriptor, aBuffer, aCount);
}

SerialLine::Clock::duration SerialLine::wireTime(std::size_t aCount) const
{
    // Before any rate is set, allow for the slowest the programs offer.
    const std::uint32_t rate = myLineSettings.baudRate != 0 ? myLineSettings.baudRate : offeredRates[0].baudRate;
    return std::chrono::microseconds(static_cast<long long>(aCount) * myLineSettings.bitsPerByte() * 1000000 / rate);
}

SystemResult<> SerialLine::write(const unsigned char* aBytes, std::size_t aCount)
{
    if (aBytes == nullptr && aCount != 0)
    {
        return SystemResult<>::failure("write", EFAULT);
    }
    if (myDescriptor < 0 && !myGone)
    {
        return SystemResult<>::failure("write", EBADF);
    }
    const SystemResult<> reconnected = reconnectIfGone();
    if (!reconnected)
    {
        return reconnected;
    }
    const SystemResult<> sent = send(aBytes, aCount);
    // The device may have gone since the last exchange without anything read
    // noticing: the write is where that shows first.
    if (!sent && !myGone)
    {
        checkPath();
    }
    if (sent || !myGone)
    {
        return sent;
    }
    const SystemResult<> reopened = reconnectIfGone();
    return reopened ? send(aBytes, aCount) : reopened;
}

SystemResult<> SerialLine::drain()
{
    if (myDescriptor < 0)
    {
        return SystemResult<>::failure("drain", EBADF);
    }
    // Quietly: the write that follows fails and tells it.
    if (!waitUntilSent(myWireEnd, std::max(Clock::now(), myWireEnd) + std::chrono::seconds(1)))
    {
        return SystemResult<>::failure("drain", ETIMEDOUT);
    }
    return SystemResult<>();
}

SystemResult<> SerialLine::reconnectIfGone()
{
    if (!myGone)
    {
        return myDescriptor >= 0 ? SystemResult<>() : SystemResult<>::failure("reopen", EBADF);
    }
    const std::string path = myPath;
    closeDescriptor();
    SystemResult<> reopened = open(path);
    if (reopened)
    {
        reopened = loadSettings();
    }
    if (reopened && myLineSettings.baudRate != 0)
    {
        reopened = applySettings(myLineSettings);
    }
    if (!reopened)
    {
        closeDescriptor();
        myGone = true;
    }
    return reopened;
}

void SerialLine::checkPath()
{
    if (myDescriptor >= 0 && pathNamesAnotherDevice())
    {
        myGone = true;
    }
}

bool SerialLine::pathNamesAnotherDevice() const
{
    // A path that names nothing now leaves the line as it is: if its device
    // is gone too, the next read or write says so.
    struct stat named;
    struct stat held;
    if (::stat(myPath.c_str(), &named) != 0 || ::fstat(myDescriptor, &held) != 0)
    {
        return false;
    }
    return named.st_dev != held.st_dev || named.st_ino != held.st_ino || named.st_rdev != held.st_rdev;
}

SystemResult<> SerialLine::send(const unsigned char* aBytes, std::size_t aCount)
{
    // Writes have no time-out of their own; a line that cannot take the bytes
    // in twice their wire time and a second more, once the bytes before them
    // are due to have left, has stopped (flow control held, a hung-up device),
    // and waiting longer would hang the caller.
    const Clock::time_point previousEnd = myWireEnd;
    const Clock::time_point deadline =
        std::max(Clock::now(), previousEnd) + 2 * wireTime(aCount) + std::chrono::seconds(1);
    if (!myWrittenHaveLeft && !waitUntilSent(previousEnd, deadline))
    {
        return fail(SystemResult<>::failure("write", ETIMEDOUT));
    }
    // These bytes follow those still on the wire without a gap.
    const Clock::time_point end = std::max(Clock::now(), previousEnd) + wireTime(aCount);
    std::size_t sent = 0;
    while (sent < aCount)
    {
        const ssize_t result = ::write(myDescriptor, aBytes + sent, aCount - sent);
        if (result > 0)
        {
            sent += static_cast<std::size_t>(result);
            continue;
        }
        if (result < 0 && errno == EINTR)
        {
            continue;
        }
        if (result < 0 && errno == EAGAIN && await(POLLOUT, deadline))
        {
            continue;
        }
        const int reason = result < 0 ? errno : EIO;
        if (reason == EIO || reason == ENXIO || reason == ENODEV || reason == EPIPE)
        {
            myGone = true;
        }
        return fail(SystemResult<>::failure("write", reason));
    }
    myWireEnd = end;
    myWrittenHaveLeft = false;
    return SystemResult<>();
}

bool SerialLine::waitUntilSent(Clock::time_point anEnd, Clock::time_point aDeadline) const
{
    // The next bytes go out only as the ones before leave, so that the writer
    // is never more than one write ahead of a slow line, within reach of
    // anyone who wants to stop it (a pseudo-terminal would take seconds of
    // bytes at once). They go a moment early, while the last few of those
    // bytes are still on the wire, so that a late wake-up leaves no gap.
    // Not every line can tell how much it still holds (a pseudo-terminal says
    // nothing; a port's own buffer is not counted), so the bytes' time on the
    // wire is waited out as well.
    const Clock::duration lead = std::max<Clock::duration>(wireTime(leadBytes), std::chrono::milliseconds(1));
    const Clock::time_point now = Clock::now();
    if (now < anEnd - lead)
    {
        std::this_thread::sleep_for(anEnd - lead - now);
    }
    for (;;)
    {
        int pending = 0;
        if (::ioctl(myDescriptor, TIOCOUTQ, &pending) != 0 || pending <= static_cast<int>(leadBytes))
        {
            return true;
        }
        const Clock::time_point later = Clock::now();
        if (later >= aDeadline)
        {
            return false;
        }
        const Clock::duration nap = std::max<Clock::duration>(
            wireTime(static_cast<std::size_t>(pending) - leadBytes), std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::min<Clock::duration>(nap, aDeadline - later));
    }
}

void SerialLine::close()
{
    myGone = false;
    closeDescriptor();
}

void SerialLine::closeDescriptor()
{
    if (myDescriptor < 0)
    {
        return;
    }
    restoreLatency();
    // The exclusive mode outlives this descriptor on a terminal that someone
    // else still holds open; give it up so that the next open succeeds.
    ::ioctl(myDescriptor, TIOCNXCL);
    ::close(myDescriptor);
    myDescriptor = -1;
}

std::string SerialLine::accessGroup(const std::string& aDevicePath)
{
    struct stat device;
    if (::stat(aDevicePath.c_str(), &device) != 0 || device.st_gid == 0 ||
        (device.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP))
    {
        return std::string();
    }
    std::vector<char> buffer(4096);
    struct group entry;
    struct group* found = nullptr;
    while (::getgrgid_r(device.st_gid, &entry, buffer.data(), buffer.size(), &found) == ERANGE)
    {
        buffer.resize(buffer.size() * 2);
    }
    return found != nullptr && found->gr_name != nullptr ? std::string(found->gr_name) : std::string();
}

std::string SerialLine::devicePath(unsigned aPortNumber)
{
    if (aPortNumber == 0)
    {
        return std::string();
    }
    const std::string name = "COM" + std::to_string(aPortNumber);
    const std::string configured = ProfileStore(programName()).getString("Ports", name, "");
    if (!configured.empty())
    {
        return configured;
    }
    return "/dev/ttyS" + std::to_string(aPortNumber - 1);
}

void SerialLine::setProgramName(const std::string& aProgramName)
{
    programNameSetting() = aProgramName;
}

std::string SerialLine::programName()
{
    return programNameSetting();
}
}
