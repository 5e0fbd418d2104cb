#pragma once

#include <string>

class Parameter;
class ParameterValue;

// The texts exchanged with a unit and kept in configuration files (names,
// versions, a download script's messages) are single-byte Windows-1252, as
// the units and the older program hold them; on the desktop they are UTF-8.
// Earlier versions of this program wrote UTF-8 to units and files, so a text
// that is valid UTF-8 and holds a character beyond ASCII is read as UTF-8;
// any other as Windows-1252. Every text goes out as Windows-1252.
namespace UnitText
{
// A unit's or a file's text as the desktop shows it.
std::string toDisplay(const std::string& aStored);
// A desktop text as a unit holds it. False (aStored unchanged) when it holds
// a character the code page lacks.
[[nodiscard]] bool fromDisplay(const std::string& aDisplay, std::string& aStored);
// Whether a desktop text can go to a unit.
bool canStore(const std::string& aDisplay);
// A unit's or a file's text as it is written: a UTF-8 text of an earlier
// version in the code page, when the code page holds all of it (else as it
// stands, so that nothing is lost).
std::string normalised(const std::string& aStored);
// aValue as a file holds it for aParameter: normalised when the parameter
// is a text (its definition a TextDefinition), else unchanged.
ParameterValue normalisedValue(const Parameter& aParameter, const ParameterValue& aValue);
}
