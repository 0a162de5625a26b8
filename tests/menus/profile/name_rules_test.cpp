/*
 * Checks what is left of a typed player name: unwanted characters and broken bytes go, and the
 * rest is cut to a length counted in UTF-16 units. One table holds the cases, and each result goes
 * through the rules again to show that a second pass changes nothing.
 */
#include <gmock/gmock.h>

#include "menus/profile/change_name_view_controller.h"

namespace Testing {
namespace {

using Aerovant::Views::ChangeNameViewController;

struct Typed {
    std::string text;
    std::string kept;
};

TEST(NameRules, ATypedNameKeepsWholeAllowedCharactersUpToTwelveUtf16Units) {
    const std::string script = "\U0001D49C";  // a letter that takes two UTF-16 units
    // After eleven letters the two-unit one would make 13, so it is dropped whole and 11 units
    // remain. After ten it makes exactly 12 and stays. Six of them fill the limit, so the seventh
    // goes.
    const std::vector<Typed> cases{
        {"Ace!*", "Ace"},
        {"abcdefghijklmnopqrst", "abcdefghijkl"},
        {"   ", "   "},
        {"Jo\u0301se_#.-9", "Jo\u0301se_#.-9"},
        {"Top<b>Gun</b>😀", "TopbGunb"},
        {"Fox\xFF\xC3Two", "FoxTwo"},
        {"Жаворонок-12", "Жаворонок-12"},
        {"abcdefghijk" + script, "abcdefghijk"},
        {"abcdefghij" + script, "abcdefghij" + script},
        {script + script + script + script + script + script + script,
         script + script + script + script + script + script},
    };
    for (const auto& [text, kept] : cases) {
        const std::string fixed = ChangeNameViewController::FixNameInput(text);
        EXPECT_EQ(fixed, kept) << text;
        // A kept name can be put through the rules again, for instance at each keystroke, without
        // losing more.
        EXPECT_EQ(ChangeNameViewController::FixNameInput(fixed), fixed) << text;
        EXPECT_LE(ChangeNameViewController::Utf16Length(fixed), ChangeNameViewController::MaxNameInputLength);
    }
    EXPECT_EQ(ChangeNameViewController::Utf16Length("abcdefghij" + script), 12);
    EXPECT_EQ(ChangeNameViewController::RemoveAfterMaxSize(""), "");
}

}  // namespace
}  // namespace Testing
