// A flight's base name as text inside a web page or an XML document. File names may
// hold anything but "/": markup characters, control characters, bytes that are not
// UTF-8. Each of these would break the document, so they are escaped or replaced.
#pragma once

#include <string>
#include <string_view>

namespace vkt {

// UTF-8 text as XML character data: & < > " ' as entity references; control characters
// (which XML does not allow, or which would break the document's lines) and broken
// UTF-8 sequences as U+FFFD. The result is valid UTF-8.
std::string XmlText(std::string_view utf8);

// UTF-8 text as HTML character data for a page stored in code page 1251: escaped as
// XmlText, and every character that code page 1251 lacks as a numeric character
// reference, so that converting the page to code page 1251 loses no letter.
std::string HtmlTextForCp1251(std::string_view utf8);

} // namespace vkt
