// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
#include "ui/web/link_fragment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/web/utf.h"

namespace {

using qx917::ui::FormMainComponent;
using qx917::web::LinkOpening;
using qx917::web::LinkTexts;
using qx917::web::OpenLink;
using qx917::web::ParseLinkFragment;

// Checks the texts carried in a page link: parsing a fragment into three optional texts, turning
// those into the fields to fill, and writing a fragment from three numbers. In the parse table
// std::nullopt means the name was absent or its value unreadable, while u"" means it was given
// with no text. The last test covers the UTF-8 and UTF-16 conversions by themselves.
struct ParseCase {
  const char* name;
  const char* fragment;
  LinkTexts texts;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class LinkParse : public testing::TestWithParam<ParseCase> {};

TEST_P(LinkParse, GivesTheTextsAsTyped) {
  EXPECT_EQ(ParseLinkFragment(GetParam().fragment), GetParam().texts);
}

// A pair that cannot be decoded is dropped alone: "%C3" is a lead byte with nothing after it, so
// amax is missing but rampdiv=4 stays. "%24" decodes to "$" and "%2D" to "-", while "+" is kept
// and not read as a space, as form decoding would.
INSTANTIATE_TEST_SUITE_P(
    Fragments, LinkParse,
    testing::Values(
        ParseCase{"all_three", "#amax=1000&pulsdiv=0&rampdiv=0", {u"1000", u"0", u"0"}},
        ParseCase{"without_hash", "amax=1000", {u"1000", std::nullopt, std::nullopt}},
        ParseCase{"empty", "", {}}, ParseCase{"hash_only", "#", {}},
        ParseCase{"any_case_names", "#AMax=7&PULSDIV=3", {u"7", u"3", std::nullopt}},
        ParseCase{"last_counts", "#amax=1&amax=2", {u"2", std::nullopt, std::nullopt}},
        ParseCase{"empty_value", "#amax=", {u"", std::nullopt, std::nullopt}},
        ParseCase{"plus_stays", "#pulsdiv=+5", {std::nullopt, u"+5", std::nullopt}},
        ParseCase{"percent_decoded", "#amax=%247FF&rampdiv=%2D3", {u"$7FF", std::nullopt, u"-3"}},
        ParseCase{"utf8_value", "#amax=1%C2%A0", {u"1\u00A0", std::nullopt, std::nullopt}},
        ParseCase{"bad_percent_skipped", "#amax=%zz&pulsdiv=%2", {}},
        ParseCase{"bad_utf8_skipped", "#amax=%C3&rampdiv=4", {std::nullopt, std::nullopt, u"4"}},
        ParseCase{"unknown_and_bare_skipped",
                  "#x=1&amax&&pulsdiv=2",
                  {std::nullopt, u"2", std::nullopt}}));

TEST(OpenLink, ClampsTheFieldsItLeavesAndKeepsTheFocusedOne) {
  using enum FormMainComponent;
  // With the focus in EditAMax, 5000 stays as typed; the other two are brought into range, 99 to
  // 13 and -4 to 0. The vector comparison fixes the order of the fields too.
  const LinkOpening opening =
      OpenLink(ParseLinkFragment("#amax=5000&pulsdiv=99&rampdiv=-4"), EditAMax);
  EXPECT_TRUE(opening.Run);
  EXPECT_EQ(opening.Fields, (std::vector<LinkOpening::FieldText>{
                                {EditAMax, u"5000"}, {EditPulsdiv, u"13"}, {EditRampdiv, u"0"}}));
  // The focus elsewhere: AMax is clamped too; texts that do not read stay as they are.
  const LinkOpening elsewhere = OpenLink(ParseLinkFragment("#amax=5000&rampdiv=abc"), BtnCalc);
  EXPECT_EQ(elsewhere.Fields,
            (std::vector<LinkOpening::FieldText>{{EditAMax, u"2047"}, {EditRampdiv, u"abc"}}));
  // In range, the text is kept exactly.
  EXPECT_EQ(OpenLink(ParseLinkFragment("#pulsdiv=007"), std::nullopt).Fields,
            (std::vector<LinkOpening::FieldText>{{EditPulsdiv, u"007"}}));
}

TEST(OpenLink, ALinkWithoutInputsRunsNothing) {
  // A bare name, such as an ordinary page anchor, carries no input, so there is nothing to fill in
  // or calculate.
  EXPECT_FALSE(OpenLink(ParseLinkFragment("#top"), FormMainComponent::EditAMax).Run);
  EXPECT_TRUE(OpenLink(ParseLinkFragment("#top"), FormMainComponent::EditAMax).Fields.empty());
}

TEST(LinkFragment, TheValuesRead) {
  EXPECT_EQ(qx917::web::LinkFragment(1000, 0, 0), "amax=1000&pulsdiv=0&rampdiv=0");
  // Negative and large values are written as they are, without clamping. The lowest int is spelled
  // as a subtraction because 2147483648 does not fit in an int.
  EXPECT_EQ(qx917::web::LinkFragment(-5, 16377, -2147483647 - 1),
            "amax=-5&pulsdiv=16377&rampdiv=-2147483648");
  // What a link says reads back the same.
  EXPECT_EQ(ParseLinkFragment(qx917::web::LinkFragment(5000, 0, 13)),
            (LinkTexts{u"5000", u"0", u"13"}));
}

TEST(Utf, RoundTripsAndRefusesMalformedInput) {
  using qx917::web::Utf16Of;
  using qx917::web::Utf8Of;
  EXPECT_EQ(Utf16Of("a\xC3\xBC\xE2\x82\xAC\xF0\x9D\x9F\x8E"), u"a\u00FC\u20AC\U0001D7CE");
  EXPECT_EQ(Utf8Of(u"a\u00FC\u20AC\U0001D7CE"), "a\xC3\xBC\xE2\x82\xAC\xF0\x9D\x9F\x8E");
  EXPECT_EQ(Utf16Of("\xC0\x80"), std::nullopt);          // overlong
  EXPECT_EQ(Utf16Of("\xED\xA0\x80"), std::nullopt);      // a surrogate
  EXPECT_EQ(Utf16Of("\xF4\x90\x80\x80"), std::nullopt);  // beyond U+10FFFF
  EXPECT_EQ(Utf16Of("\xE2\x82"), std::nullopt);          // cut short
  // The reverse direction substitutes U+FFFD, here as its three UTF-8 bytes, where Utf16Of returns
  // nullopt.
  EXPECT_EQ(Utf8Of(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

}  // namespace
