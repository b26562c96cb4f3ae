/*
 * Checks which text code each symbol menu id inserts, and when its menu item is grey or carries a
 * check mark. SymbolToInsert takes the id, the style name and a SymbolPairFlags, and flips a flag
 * there when the id belongs to an opening and closing pair. SymbolMenuItemStateFor reads the same
 * flags, so what one call changes shows in the next. Tests use their own flags, except the last
 * one, which works on the global SymbolPairState.
 */
#include "symbols/symbol_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SingleCode {
  int id;
  const char* code;
  // When true, the code is given only under the style QPX in any letter case; when false,
  // "Standard" gives it too.
  bool needsSymbolStyle;
};
// GoogleTest finds this by argument-dependent lookup and prints the id in place of the struct's
// raw bytes.
void PrintTo(const SingleCode& c, std::ostream* out) { *out << c.id; }

class SingleSymbolTest : public testing::TestWithParam<SingleCode> {};

TEST_P(SingleSymbolTest, InsertsItsCodeWhereTheStyleAllows) {
  const auto& c = GetParam();
  SymbolPairFlags pairs;
  EXPECT_EQ(SymbolToInsert(c.id, "QPX", pairs), std::optional<std::string_view>(c.code));
  const auto otherStyle = SymbolToInsert(c.id, "Standard", pairs);
  if (c.needsSymbolStyle) {
    EXPECT_FALSE(otherStyle.has_value());
    // Style names compare whole and without regard to case, as the host compares them.
    EXPECT_EQ(SymbolToInsert(c.id, "qpx", pairs), std::optional<std::string_view>(c.code));
    // A trailing space or an extra character makes a different name, so the comparison must
    // neither trim nor accept a prefix.
    EXPECT_FALSE(SymbolToInsert(c.id, "QPX ", pairs).has_value());
    EXPECT_FALSE(SymbolToInsert(c.id, "QPX2", pairs).has_value());
  } else {
    EXPECT_EQ(otherStyle, std::optional<std::string_view>(c.code));
  }
  // Single codes leave all four flags alone; otherwise the next press of a pair item could insert
  // its closing code with nothing opened.
  EXPECT_FALSE(pairs.overlineOpen || pairs.underlineOpen || pairs.superscriptOpen || pairs.subscriptOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, SingleSymbolTest,
    testing::Values(SingleCode{32827, "%%p", false}, SingleCode{32828, "%%d", false},
                    SingleCode{32842, "%%c", false}, SingleCode{32831, "%%142", true},
                    SingleCode{32832, "%%130", true}, SingleCode{32833, "%%143", true},
                    SingleCode{32834, "%%133", true}, SingleCode{32835, "%%134", true},
                    SingleCode{32836, "%%139", true}, SingleCode{32837, "%%138", true},
                    SingleCode{32838, "%%136", true}, SingleCode{32839, "%%137", true},
                    SingleCode{32840, "#", true}, SingleCode{32841, "%%189", true}));

struct PairedCode {
  int id;
  const char* opening;
  const char* closing;
  // A pointer to member lets one test body check whichever flag belongs to the row.
  bool SymbolPairFlags::*flag;
};
void PrintTo(const PairedCode& c, std::ostream* out) { *out << c.id; }

class PairedSymbolTest : public testing::TestWithParam<PairedCode> {};

TEST_P(PairedSymbolTest, OpensThenClosesWhateverTheStyle) {
  const auto& c = GetParam();
  SymbolPairFlags pairs;
  // The pairs are not checked against the style when inserted: the menu greys them instead.
  EXPECT_EQ(SymbolToInsert(c.id, "Standard", pairs), std::optional<std::string_view>(c.opening));
  EXPECT_TRUE(pairs.*c.flag);
  EXPECT_EQ(SymbolToInsert(c.id, "Standard", pairs), std::optional<std::string_view>(c.closing));
  EXPECT_FALSE(pairs.*c.flag);
  // The pair is closed here, so this press opens it again. Reset() then clears the flag without
  // inserting anything, which is why the next press gives the opening code a second time.
  EXPECT_EQ(SymbolToInsert(c.id, "QPX", pairs), std::optional<std::string_view>(c.opening));
  pairs.Reset();
  EXPECT_EQ(SymbolToInsert(c.id, "QPX", pairs), std::optional<std::string_view>(c.opening));
}

INSTANTIATE_TEST_SUITE_P(
    Menu, PairedSymbolTest,
    testing::Values(PairedCode{32825, "%%o", "%%O", &SymbolPairFlags::overlineOpen},
                    PairedCode{32826, "%%u", "%%U", &SymbolPairFlags::underlineOpen},
                    PairedCode{32829, "%%172", "%%173", &SymbolPairFlags::superscriptOpen},
                    PairedCode{32830, "%%174", "%%175", &SymbolPairFlags::subscriptOpen}));

// Presses of different pairs are interleaved: overline opens, underline opens, overline closes,
// superscript opens, underline closes. Only superscript is left open, so a single shared flag or a
// stack of open pairs would fail here.
TEST(SymbolPairs, EachPairKeepsItsOwnFlag) {
  SymbolPairFlags pairs;
  EXPECT_EQ(SymbolToInsert(32825, "", pairs), "%%o");
  EXPECT_EQ(SymbolToInsert(32826, "", pairs), "%%u");
  EXPECT_EQ(SymbolToInsert(32825, "", pairs), "%%O");
  EXPECT_EQ(SymbolToInsert(32829, "", pairs), "%%172");
  EXPECT_EQ(SymbolToInsert(32826, "", pairs), "%%U");
  EXPECT_FALSE(pairs.overlineOpen);
  EXPECT_FALSE(pairs.underlineOpen);
  EXPECT_TRUE(pairs.superscriptOpen);
  EXPECT_FALSE(pairs.subscriptOpen);
}

TEST(SymbolCommands, IdsThatInsertNothing) {
  SymbolPairFlags pairs;
  // 32824 and 32843 lie directly outside the range 32825 to 32842 that the tables above cover, so
  // they catch a range that is one too wide.
  for (const int id : {8069, 32824, 32843, 32844, 0}) {
    EXPECT_EQ(FindSymbolCommand(id), nullptr) << id;
    EXPECT_FALSE(SymbolToInsert(id, "QPX", pairs).has_value()) << id;
  }
}

TEST(SymbolMenu, FontItemsAreGreyUnderAnyStyleButQpx) {
  SymbolPairFlags pairs;
  // These ids are the superscript and subscript pairs (32829, 32830) and the eleven single codes
  // that need the style.
  for (int id = 32829; id <= 32841; ++id) {
    EXPECT_TRUE(SymbolMenuItemStateFor(id, "Standard", pairs).grayed) << id;
    EXPECT_TRUE(SymbolMenuItemStateFor(id, "QPX2", pairs).grayed) << id;
    EXPECT_FALSE(SymbolMenuItemStateFor(id, "Qpx", pairs).grayed) << id;
    EXPECT_FALSE(SymbolMenuItemStateFor(id, "QPX", pairs).grayed) << id;
  }
  for (const int id : {32825, 32826, 32827, 32828, 32842, 8069}) {
    EXPECT_FALSE(SymbolMenuItemStateFor(id, "Standard", pairs).grayed) << id;
  }
}

TEST(SymbolMenu, OpenPairsCarryACheckMark) {
  SymbolPairFlags pairs{.overlineOpen = true, .underlineOpen = false, .superscriptOpen = true, .subscriptOpen = true};
  EXPECT_TRUE(SymbolMenuItemStateFor(32825, "Standard", pairs).checked);
  EXPECT_FALSE(SymbolMenuItemStateFor(32826, "Standard", pairs).checked);
  EXPECT_TRUE(SymbolMenuItemStateFor(32829, "QPX", pairs).checked);
  EXPECT_TRUE(SymbolMenuItemStateFor(32830, "QPX", pairs).checked);
  // Grey under another style, and then without the mark even though the pairs are open.
  EXPECT_FALSE(SymbolMenuItemStateFor(32829, "Standard", pairs).checked);
  // The flag itself stays set; returning to QPX would show the mark again, as the lines above do
  // with the same flags.
  EXPECT_FALSE(SymbolMenuItemStateFor(32830, "Standard", pairs).checked);
  for (const int id : {32827, 32828, 32831, 32841, 32842, 8069}) {
    EXPECT_FALSE(SymbolMenuItemStateFor(id, "QPX", pairs).checked) << id;
  }
}

TEST(SymbolMenu, TheCheckMarkFollowsThePresses) {
  SymbolPairFlags pairs;
  // The returned code is ignored because only the change to the flag matters here.
  SymbolToInsert(32825, "Standard", pairs);
  EXPECT_TRUE(SymbolMenuItemStateFor(32825, "Standard", pairs).checked);
  SymbolToInsert(32825, "Standard", pairs);
  EXPECT_FALSE(SymbolMenuItemStateFor(32825, "Standard", pairs).checked);
}

TEST(SymbolPairState, TheProcessRecordStartsClosed) {
  // This record is global, so it is set by hand to prove that Reset() clears it. The last call
  // opens the overline again and leaves it open, so a test added later that uses the record must
  // call Reset() first.
  SymbolPairState.overlineOpen = true;
  SymbolPairState.Reset();
  EXPECT_EQ(SymbolToInsert(32825, "", SymbolPairState), std::optional<std::string_view>("%%o"));
}

}  // namespace
