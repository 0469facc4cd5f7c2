// String, number and file-name helpers shared by the readers, commands and exports.
// Positions count from 1, as the archive's tools count them. Locale-free.
#pragma once

#include <string>
#include <string_view>

namespace vkt {

// The name without folder and without its last extension: 'C:\DATA\A1.TAE3' -> 'A1'.
std::string FileNameNoExt(std::string_view name);

// Position of the last occurrence of sub in s (overlaps count); s.size()+1 when absent.
int LastPos(std::string_view sub, std::string_view s);

// Position of the last c in s; 0 when absent.
int LastCharPos(char c, std::string_view s);

// Fixed-point with the given decimals, right-aligned in width (never cut), then trimmed.
std::string FloatToStrTrim(int width, int decimals, long double value);

// Converts the whole string ('.' decimal point, optional sign and exponent, leading
// blanks allowed); false for empty, blank or trailing garbage.
bool StrToFloatOk(std::string_view s, double& value);

// Parses a decimal number that fills [first, last) exactly ('+' or '-' sign, optional
// exponent); words such as 'inf' or 'nan' are not numbers. The primitive of every reader.
bool ParseDecimalToken(const char* first, const char* last, double& value);

// Decimal conversion of a cut-out field: leading and trailing blanks allowed.
// Throws ConversionError quoting the text.
double StrToFloat(std::string_view s);

// Integer conversion: leading blanks, optional sign, digits only. Throws ConversionError.
int StrToInt(std::string_view s);

// Leading and trailing blanks and control characters removed.
std::string_view Trim(std::string_view s);

// ASCII letters upper-cased; other bytes (UTF-8, code page 1251) unchanged.
std::string UpperAscii(std::string_view s);

} // namespace vkt
