#pragma once

#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// What a screen reader hears of this program as it happens: a listener on the
// desktop's accessibility bus in a process of its own, for tests that drive
// the program by real input (the program keeps answering the listener's
// questions from its own loop meanwhile).
class AccessibilityEvents
{
public:
    struct Event
    {
        std::string type; // "object:state-changed:focused", "object:text-caret-moved"...
        std::string role;
        std::string name;
        int detail = 0;
        std::string text; // a text's text, a value's text, a selection's selected item's name
        bool is(const std::string& aType) const { return type == aType; }
        // A focused event that says the object now has the focus.
        bool focusedNow() const;
        // A caret or selection event of a text.
        bool caretOrSelection() const;
        // An event that tells a new value (text: the value's text).
        bool valueChanged() const;
        std::string describe() const;
    };

    // Starts listening to this process; a failure to start shows in problem().
    AccessibilityEvents();
    ~AccessibilityEvents();
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    // Waits until the listener listens; false with problem() when it does not.
    bool waitUntilListening();
    const std::string& problem() const { return myProblem; }

    // The events heard since the last call (or the start).
    std::vector<Event> take();
    // Hands each event heard from now on to aHear until aDone() holds or
    // aLimit (lengthened as every test limit is) has passed.
    void listen(const std::function<void(const Event&)>& aHear, const std::function<bool()>& aDone,
                std::chrono::milliseconds aLimit = theListeningTime);
    static constexpr std::chrono::milliseconds theListeningTime{2000};

    // What keeps a screen reader from hearing a field as "Name, text, value"
    // when the focus arrives in it, judged from the events of one move: no
    // focused event for a field (a text, or a spin button) named aName, or a
    // caret or selection event before its last focused event (a reader then
    // takes the focus there silently and hears the field by its value alone).
    // Empty when none.
    static std::vector<std::string> arrivalFaults(const std::vector<Event>& someEvents, const std::string& aName);

private:
    TemporaryFolder myFolder;
    std::string myFile;
    std::string myProblem;
    pid_t myListener = -1;
    // How far the events were taken: bytes of the file, and the first line taken.
    std::size_t myTaken = 0;
    bool myReady = false;
};
