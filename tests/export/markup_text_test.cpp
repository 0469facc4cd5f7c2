#include "export/markup_text.h"

#include "store/code_page.h"

#include <gtest/gtest.h>

namespace vkt {
namespace {

struct MarkupCase {
    const char* text;
    const char* xml;
    const char* html; // UTF-8, before the page's conversion to code page 1251
};

class MarkupTextCases : public testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTextCases, EscapesForXmlAndForTheCp1251Page) {
    const MarkupCase& c = GetParam();
    EXPECT_EQ(XmlText(c.text), c.xml);
    EXPECT_EQ(HtmlTextForCp1251(c.text), c.html);
}

INSTANTIATE_TEST_SUITE_P(
    FlightNames, MarkupTextCases,
    testing::Values(MarkupCase{"20240115-0600", "20240115-0600", "20240115-0600"},
                    MarkupCase{"A&B<C>D\"E'F", "A&amp;B&lt;C&gt;D&quot;E&#39;F",
                               "A&amp;B&lt;C&gt;D&quot;E&#39;F"},
                    MarkupCase{"</title><script>", "&lt;/title&gt;&lt;script&gt;",
                               "&lt;/title&gt;&lt;script&gt;"},
                    // Cyrillic is in code page 1251 and stays a letter.
                    MarkupCase{"Выпуск №5", "Выпуск №5", "Выпуск №5"},
                    // Letters that code page 1251 lacks become references on the page only.
                    MarkupCase{"Zürich Æ 東", "Zürich Æ 東", "Z&#252;rich &#198; &#26481;"},
                    MarkupCase{"\xF0\x9F\x8E\x88", "\xF0\x9F\x8E\x88", "&#127880;"},
                    // Line ends and other controls would break the document's lines or its XML.
                    MarkupCase{"a\r\nb\tc\x01", "a\uFFFD\uFFFDb\uFFFDc\uFFFD",
                               "a&#65533;&#65533;b&#65533;c&#65533;"},
                    // Broken UTF-8: a lone continuation byte, a cut sequence, an overlong slash, a
                    // surrogate; each bad byte is one replacement character.
                    MarkupCase{"a\x80z", "a\uFFFDz", "a&#65533;z"},
                    MarkupCase{"a\xD0", "a\uFFFD", "a&#65533;"},
                    MarkupCase{"\xC0\xAF", "\uFFFD\uFFFD", "&#65533;&#65533;"},
                    MarkupCase{"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD", "&#65533;&#65533;&#65533;"},
                    MarkupCase{"", "", ""}));

TEST(HtmlTextForCp1251, SurvivesTheConversionToCp1251) {
    const std::string converted = Utf8ToCp1251(HtmlTextForCp1251("Полёт Zürich"));
    EXPECT_EQ(converted, "\xCF\xEE\xEB\xB8\xF2 Z&#252;rich");
}

} // namespace
} // namespace vkt
