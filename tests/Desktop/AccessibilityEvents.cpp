/*
 * Runs the accessibility listener as a forked child whose standard output goes to a file in a
 * temporary folder, and reads that file back as Event records, one tab-separated line each. The
 * constructor starts the child with this process's id. waitUntilListening polls the file until its
 * first line reads "ready", and take() then reads only whole lines past the byte offset myTaken,
 * so each event is handed out once. listen() repeats take() until the caller's condition holds or
 * a scaled deadline passes. The destructor sends SIGTERM and reaps the child.
 */
#include "tests/Desktop/AccessibilityEvents.h"

#include "tests/support/TimeLimit.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
// How long the listener listens at most: longer than any test that uses it.
const char* const listenSeconds = "600";
// How long waitUntilListening waits, lengthened by TimeLimit::scaled, for the "ready" line.
const auto readyTime = std::chrono::seconds(10);
// How often the listener's file is read again while waiting for it.
const auto pollInterval = std::chrono::milliseconds(20);

// Always five fields, padded with empty ones or cut, so take() can index parts[0] to parts[4];
// "focus:\tframe" gives two filled fields and three empty ones.
std::vector<std::string> fields(const std::string& aLine)
{
    std::vector<std::string> parts;
    std::stringstream stream(aLine);
    std::string part;
    while (std::getline(stream, part, '\t'))
    {
        parts.push_back(part);
    }
    parts.resize(5);
    return parts;
}
}

bool AccessibilityEvents::Event::focusedNow() const
{
    return type == "object:state-changed:focused" && detail == 1;
}

bool AccessibilityEvents::Event::caretOrSelection() const
{
    return type == "object:text-caret-moved" || type == "object:text-selection-changed";
}

bool AccessibilityEvents::Event::valueChanged() const
{
    return type == "object:property-change:accessible-value" || type == "object:value-changed";
}

std::string AccessibilityEvents::Event::describe() const
{
    return type + " " + role + " \"" + name + "\" " + std::to_string(detail) + (text.empty() ? "" : " [" + text + "]");
}

AccessibilityEvents::AccessibilityEvents() : myFile(myFolder.path() + "/events.txt")
{
    // Taken before fork: in the child, getpid() would give the child's own id, not that of the
    // program to listen to.
    const std::string program = std::to_string(getpid());
    myListener = fork();
    if (myListener == 0)
    {
        // Exit codes 126 (no file) and 127 (exec failed) reach the parent only as the listener
        // ending before it listened.
        const int out = open(myFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0)
        {
            _exit(126);
        }
        dup2(out, STDOUT_FILENO);
        execl(VORNA_ACCESSIBILITY_LISTENER, "accessibility_listener", program.c_str(), listenSeconds,
              static_cast<char*>(nullptr));
        _exit(127);
    }
    if (myListener < 0)
    {
        myProblem = "cannot start the listener";
    }
}

AccessibilityEvents::~AccessibilityEvents()
{
    if (myListener > 0)
    {
        kill(myListener, SIGTERM);
        int status = 0;
        waitpid(myListener, &status, 0);
    }
}

bool AccessibilityEvents::waitUntilListening()
{
    const auto deadline = std::chrono::steady_clock::now() + TimeLimit::scaled(readyTime);
    while (!myReady && myListener > 0)
    {
        std::ifstream lines(myFile);
        std::string first;
        if (std::getline(lines, first) && first == "ready")
        {
            myReady = true;
            // The offset skips "ready" and its newline (5 + 1 = 6 bytes), so take() starts at the
            // first event.
            myTaken = first.size() + 1;
            break;
        }
        int status = 0;
        // Once the child is reaped here, myListener is set to -1, so neither the loop nor the
        // destructor waits on it again.
        if (waitpid(myListener, &status, WNOHANG) == myListener)
        {
            myListener = -1;
            myProblem = "the listener ended before it listened";
        }
        else if (std::chrono::steady_clock::now() > deadline)
        {
            myProblem = "the listener did not come to listen";
            break;
        }
        std::this_thread::sleep_for(pollInterval);
    }
    return myReady;
}

void AccessibilityEvents::listen(const std::function<void(const Event&)>& aHear, const std::function<bool()>& aDone,
                                 std::chrono::milliseconds aLimit)
{
    const auto deadline = std::chrono::steady_clock::now() + TimeLimit::scaled(aLimit);
    while (!aDone() && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(pollInterval);
        for (const Event& event : take())
        {
            aHear(event);
        }
    }
}

std::vector<AccessibilityEvents::Event> AccessibilityEvents::take()
{
    std::vector<Event> events;
    std::ifstream file(myFile);
    file.seekg(static_cast<std::streamoff>(myTaken));
    std::string line;
    // Only whole lines: the listener may be writing the next one.
    while (std::getline(file, line) && !file.eof())
    {
        // The offset counts each line's newline; a last line with no newline yet sets eof, is not
        // counted and is read again by the next call.
        myTaken += line.size() + 1;
        const std::vector<std::string> parts = fields(line);
        Event event;
        event.type = parts[0];
        event.role = parts[1];
        event.name = parts[2];
        // An empty or non-numeric detail gives 0.
        event.detail = std::atoi(parts[3].c_str());
        event.text = parts[4];
        events.push_back(event);
    }
    return events;
}

std::vector<std::string> AccessibilityEvents::arrivalFaults(const std::vector<Event>& someEvents, const std::string& aName)
{
    std::vector<std::string> faults;
    // last stays at size() when no focused event of a text or spin button named aName is found;
    // otherwise it ends at the last such event.
    std::size_t last = someEvents.size();
    for (std::size_t index = 0; index < someEvents.size(); ++index)
    {
        // A field the arrow keys step is a spin button.
        const std::string& role = someEvents[index].role;
        if (someEvents[index].focusedNow() && someEvents[index].name == aName &&
            (role == "text" || role == "spin button"))
        {
            last = index;
        }
    }
    if (last == someEvents.size())
    {
        faults.push_back("no focused event for the field \"" + aName + "\"");
        return faults;
    }
    // Only events before that last focus count: with focus at 2 and 5 and a caret move at 3, the
    // move at 3 is a fault.
    for (std::size_t index = 0; index < last; ++index)
    {
        if (someEvents[index].caretOrSelection())
        {
            faults.push_back("\"" + aName + "\": " + someEvents[index].describe() + " before its focus settled");
        }
    }
    return faults;
}
