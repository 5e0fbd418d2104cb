#pragma once

#include <string>

namespace Platform
{
// What a call to the system that can fail came to: nothing to say when it
// succeeded; when it failed, the step that failed and why, as the system's
// error number or, where the system gave none, a reason in words. The caller
// must look at it: the step that failed is the caller's to tell, with the
// reason, in its own words.
class [[nodiscard]] SystemResult
{
public:
    // Success.
    SystemResult() = default;
    static SystemResult failure(const std::string& aStep, int anErrorNumber);
    static SystemResult failure(const std::string& aStep, const std::string& aReason);

    bool succeeded() const { return !myFailed; }
    explicit operator bool() const { return succeeded(); }

    // Empty on success.
    const std::string& step() const { return myStep; }
    // The system's error number; 0 on success or for a reason in words.
    int errorNumber() const { return myErrorNumber; }
    // The system's words for the error number, or the reason in words;
    // empty on success.
    std::string reason() const;
    // "open: Permission denied"; empty on success.
    std::string text() const;

private:
    std::string myStep;
    std::string myReason;
    int myErrorNumber = 0;
    bool myFailed = false;
};
}
