#pragma once

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

namespace ThrowsDetail
{
inline std::string nameOf(const std::type_info& aType)
{
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(aType.name(), nullptr, nullptr, &status),
                                                      &std::free);
    return status == 0 && name ? name.get() : aType.name();
}

template <typename Kind>
void noMore(const Kind&)
{
}
}

// Whether aCall throws an error of exactly the kind Kind (a kind derived from
// it is another answer: a unit's error where the program's own was due, say)
// whose text is aText; aMore then looks at the error itself.
//
//     EXPECT_TRUE(throws<VornaException>("Parameter not found", [&] { table.find(id); }));
template <typename Kind, typename Call, typename More = void (*)(const Kind&)>
::testing::AssertionResult throws(const std::string& aText, Call&& aCall, More aMore = &ThrowsDetail::noMore<Kind>)
{
    try
    {
        aCall();
    }
    catch (const std::exception& anError)
    {
        const std::string kind = ThrowsDetail::nameOf(typeid(anError));
        if (typeid(anError) != typeid(Kind))
        {
            return ::testing::AssertionFailure() << "threw " << kind << " (\"" << anError.what() << "\") instead of "
                                                 << ThrowsDetail::nameOf(typeid(Kind));
        }
        if (anError.what() != aText)
        {
            return ::testing::AssertionFailure() << "threw " << kind << " with the text \"" << anError.what()
                                                 << "\" instead of \"" << aText << "\"";
        }
        aMore(dynamic_cast<const Kind&>(anError));
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "threw nothing where " << ThrowsDetail::nameOf(typeid(Kind)) << " (\""
                                         << aText << "\") was due";
}
