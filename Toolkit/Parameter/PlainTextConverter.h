#pragma once

#include "Toolkit/Parameter/TextConverter.h"

// A unit's text: the value's bytes in the units' code page, the text as the
// desktop shows it (see UnitText). A text the code page cannot hold does not
// parse and is not accepted.
class PlainTextConverter : public TextConverter
{
public:
    PlainTextConverter();
    using TextConverter::format;
    using TextConverter::parse;
    bool parse(ParameterValue& aResult, const std::string& aText) const override;
    void format(std::string& aResult, const ParameterValue& aValue) const override;
    bool accepts(const std::string& aText) const override;
};

using StringTextConverter = PlainTextConverter;
