#pragma once

#include "Platform/Assertion.h"

#include <optional>
#include <string>
#include <utility>

namespace Platform
{
// What a call to the system that can fail came to: on success its value (none
// for SystemResult<>); when it failed, the step that failed and why, as the
// system's error number or, where the system gave none, a reason in words.
// The caller must look at it (an unused result fails the build): the step
// that failed is the caller's to tell, with the reason, in its own words.
//
//     SystemResult<int> opened = openSomething(path);
//     if (!opened)
//         throw VornaException("Error opening " + path + ": " + opened.reason());
//     use(*opened);
template <typename T = void>
class [[nodiscard]] SystemResult;

// The failure part every result shares.
class SystemFailure
{
public:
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

protected:
    SystemFailure() = default;
    SystemFailure(const std::string& aStep, int anErrorNumber, const std::string& aReason);

private:
    std::string myStep;
    std::string myReason;
    int myErrorNumber = 0;
    bool myFailed = false;
};

template <>
class [[nodiscard]] SystemResult<void> : public SystemFailure
{
public:
    // Success.
    SystemResult() = default;
    // The outcome of a call with a value, without the value.
    template <typename T>
    SystemResult(const SystemResult<T>& aResult) : SystemFailure(aResult)
    {
    }
    static SystemResult failure(const std::string& aStep, int anErrorNumber)
    {
        return SystemResult(aStep, anErrorNumber, std::string());
    }
    static SystemResult failure(const std::string& aStep, const std::string& aReason)
    {
        return SystemResult(aStep, 0, aReason);
    }

private:
    SystemResult(const std::string& aStep, int anErrorNumber, const std::string& aReason)
        : SystemFailure(aStep, anErrorNumber, aReason)
    {
    }
};

template <typename T>
class [[nodiscard]] SystemResult : public SystemFailure
{
public:
    // Success with aValue.
    SystemResult(T aValue) : myValue(std::move(aValue)) {}
    // A failure, as a call without a value gave it; only explicitly, so that
    // a success without a value never stands where a value is due.
    explicit SystemResult(const SystemResult<>& aFailure) : SystemFailure(aFailure)
    {
        VORNA_ASSERT(!aFailure.succeeded());
    }
    static SystemResult failure(const std::string& aStep, int anErrorNumber)
    {
        return SystemResult(SystemResult<>::failure(aStep, anErrorNumber));
    }
    static SystemResult failure(const std::string& aStep, const std::string& aReason)
    {
        return SystemResult(SystemResult<>::failure(aStep, aReason));
    }

    // The value; only on success.
    T& value()
    {
        VORNA_ASSERT(succeeded());
        return *myValue;
    }
    const T& value() const
    {
        VORNA_ASSERT(succeeded());
        return *myValue;
    }
    // The value, or aFallback when the call failed.
    T valueOr(T aFallback) const { return succeeded() ? *myValue : std::move(aFallback); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

private:
    std::optional<T> myValue;
};
}
