/*
 * Tests the character file's writer and loader against fixture files. They cover byte-for-byte
 * round trips, loading over a sheet that already holds another character, older file versions,
 * other spellings, maneuver check strings with their point refunds, slider clamping, and broken or
 * foreign files. FillWithAnotherCharacter gives a sheet values that differ from every fixture, so
 * a field the load forgets shows up. Snapshot compares whole sheets, and WithLine swaps one line
 * of fixture bytes. LoadBytes returns true only when the load wants the surplus message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "common/user_error.h"
#include "generator/storage/character_file_apply.h"
#include "generator/storage/character_file_reader.h"
#include "generator/storage/character_file_writer.h"
#include "tests/storage/storage_fixture.h"
#include "tests/support/sheet_snapshot.h"

namespace ostrogar {
namespace {

using ::testing::ElementsAre;
using testing::FixtureBytes;
using testing::LoadBytes;
using testing::SavedBytes;
using testing::Snapshot;
using testing::TStorageSheet;
using testing::WithLine;
using F = TTextField;
using L = TManeuverListId;
using T = TTraitId;

// Line numbers in the rich fixture: kT4 is the ww check string, kT4 + 1 the wb one, kT8 the
// maneuver points and kT10 the SOS1 slider, as the tests below use them.
constexpr int kT4 = 404;  // the first check string of the rich fixture
constexpr int kT8 = 408;
constexpr int kT10 = 410;

// Besides collecting checkMark, checks each item's Checked against it, so a load that sets only
// one of the two fails here.
std::vector<bool> Ticks(const TCharacterSheet& sheet, L list) {
  std::vector<bool> ticks;
  for (std::size_t i = 0; i < sheet.Maneuvers(list).items.size(); ++i) {
    const bool mark = sheet.Maneuvers(list).items[i].checkMark;
    EXPECT_EQ(mark, sheet.Maneuvers(list).items[i].Checked) << "item " << i;
    ticks.push_back(mark);
  }
  return ticks;
}

// A sheet that holds a character of its own, so that a load shows what it replaces.
void FillWithAnotherCharacter(TStorageSheet& sheet) {
  LoadBytes(sheet, FixtureBytes("rich_2_0.otv"));
  // Sliders 1 and 2 differ from the rich fixture's 2 and 0, so a test can tell a kept slider from
  // a loaded one.
  sheet.SetSliderPosition(TSliderField::SOS1, 1);
  sheet.SetSliderPosition(TSliderField::SOS2, 2);
  sheet.SetText(F::Eimie, "Poprzedni");
}

TEST(CharacterFileWriter, TheBlankCharacterGivesThe418LinesOfTheNewestVersion) {
  testing::TRuledSheet blank;
  const std::string bytes = SavedBytes(blank);
  EXPECT_EQ(bytes, FixtureBytes("blank_2_0.otv"));
  // Each of the 418 lines ends with a line end, the last one included.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 418);
}

// The rich fixture holds every kind of field: Polish letters, slot names, not-innate flags,
// notes of several lines (one of them empty), ticked maneuvers, all three power lists.
TEST(CharacterFileWriter, ALoadedCharacterIsWrittenBackByteForByte) {
  TStorageSheet sheet;
  // False: this fixture asks for no surplus message.
  EXPECT_FALSE(LoadBytes(sheet, FixtureBytes("rich_2_0.otv")));
  EXPECT_EQ(SavedBytes(sheet), FixtureBytes("rich_2_0.otv"));
}

TEST(CharacterFileWriter, ManeuverPointsThatAreNoNumberStopTheSaveBeforeAnyByte) {
  TStorageSheet sheet;
  sheet.SetText(F::EMan1, "abc");
  std::ostringstream out;
  try {
    WriteCharacterFile(sheet, out);
    FAIL() << "saved";
  } catch (const otv::TUserError& error) {
    EXPECT_STREQ(error.what(), "'abc' nie jest poprawną wartością całkowitą");
  }
  // The check of EMan1 runs before anything is written, so the stream stays empty.
  EXPECT_TRUE(out.str().empty());
}

TEST(CharacterFileLoad, TheRichCharacterShowsEveryFieldOfTheFile) {
  TStorageSheet sheet;
  FillWithAnotherCharacter(sheet);
  // Set before the load, so the expectations below show what the load leaves over an already
  // ticked and enabled profession.
  sheet.SetChecked(TCheckField::CProfesja, true);
  sheet.SetEnabled(F::EProfesja, true);
  LoadBytes(sheet, FixtureBytes("rich_2_0.otv"));

  EXPECT_EQ(sheet.TraitMin(T::Kondycja), 3);
  EXPECT_EQ(sheet.TraitMax(T::Poruszanie), 3);
  EXPECT_EQ(sheet.TraitValue(T::Walkawrecz), 3);
  EXPECT_EQ(sheet.TraitValue(T::Wlasna4), 2);
  EXPECT_EQ(sheet.SlotName(T::Wystepy1), "Śpiew");
  EXPECT_EQ(sheet.SlotName(T::Wlasna4), "Żeglowanie po rzece");
  EXPECT_EQ(sheet.SlotName(T::Rzemioslo1), "Kowalstwo");
  EXPECT_EQ(sheet.NieWrodzona(T::Gornictwo), 1);
  EXPECT_EQ(sheet.TraitValue(T::SPunkty), 36);
  EXPECT_EQ(sheet.TraitValue(T::SManewry), 2);
  // The counters are what the file says, whatever the rules did while the values were set.
  EXPECT_EQ(sheet.pools.PunktyWatrosc2, 36);
  // The counters and the text fields that show them must agree: 19 and "19", 12 and "12", 4 and
  // "4".
  EXPECT_EQ(sheet.pools.PozostalePunkty, 19);
  EXPECT_EQ(sheet.pools.umiejetnosci_punkty, 12);
  EXPECT_EQ(sheet.pools.ilosc_umiejetnossci, 4);
  EXPECT_EQ(sheet.pools.punc_poz, 3);
  EXPECT_EQ(sheet.Text(F::EPozostalo), "19");
  EXPECT_EQ(sheet.Text(F::EUmiejetnosci), "12");
  EXPECT_EQ(sheet.Text(F::EIloscU), "4");
  EXPECT_EQ(sheet.Text(F::Eimie), "Żółwik Ąę");
  EXPECT_EQ(sheet.Text(F::ERasa), "Człowiek");
  // A human shows the bonus whatever lines 303 and 304 say.
  EXPECT_TRUE(sheet.TextState(F::LPunc).visible && sheet.TextState(F::Lplus).visible);
  EXPECT_EQ(sheet.Text(F::LPunc), "3");
  // A profession in the file comes back ticked, so it is on the sheet again.
  EXPECT_EQ(sheet.Text(F::EProfesja), "Kowal");
  EXPECT_TRUE(sheet.IsChecked(TCheckField::CProfesja));
  EXPECT_TRUE(sheet.TextState(F::EProfesja).enabled);
  EXPECT_FALSE(sheet.TextState(F::EProfesja).buttonFace);
  EXPECT_THAT(sheet.Lines(TLinesField::MInfo),
              ElementsAre("Urodzony w górach.", "", "Łowca smoków"));
  EXPECT_TRUE(sheet.IsChecked(TCheckField::CDolacz));
  EXPECT_THAT(Ticks(sheet, L::LMan_ww), ElementsAre(true, false, true));
  EXPECT_THAT(Ticks(sheet, L::LMan_wb), ElementsAre(false, true));
  EXPECT_THAT(Ticks(sheet, L::LMan_wr), ElementsAre(false));
  EXPECT_EQ(sheet.Text(F::EMan1), "9");
  EXPECT_EQ(sheet.Text(F::Eman2), "9");
  EXPECT_EQ(sheet.Text(F::EPrzeznaczenie), "Zginie w ogniu");
  EXPECT_EQ(sheet.SliderPosition(TSliderField::SOS1), 2);
  EXPECT_EQ(sheet.SliderPosition(TSliderField::SOS2), 0);
  EXPECT_EQ(sheet.Text(F::Lprzygoda), "4");
  EXPECT_THAT(sheet.Lines(TLinesField::MZbroja), ElementsAre("Kolczuga", "Hełm"));
  EXPECT_THAT(sheet.Lines(TLinesField::MBron), ElementsAre("Brak"));
  EXPECT_THAT(sheet.Lines(TLinesField::Mczary), ElementsAre("Knebel", "Strach"));
  EXPECT_THAT(sheet.Lines(TLinesField::MModlitwy), ElementsAre("Modlitwa o zdrowie"));
  EXPECT_THAT(sheet.Lines(TLinesField::Mznaki), ElementsAre("Znak ognia"));
  // Derived values follow the loaded attributes: vitality 3 x Kondycja + 20.
  EXPECT_EQ(sheet.Text(F::EZyw), "29");
}

TEST(CharacterFileLoad, AHumanShowsTheBonusWhateverTheFileSaysOfItsLabels) {
  TStorageSheet sheet;
  LoadBytes(sheet, FixtureBytes("human_with_bonus_labels_hidden.otv"));
  EXPECT_TRUE(sheet.TextState(F::LPunc).visible);
  EXPECT_TRUE(sheet.TextState(F::Lplus).visible);
}

TEST(CharacterFileLoad, SavingAndLoadingGivesTheSameSheet) {
  // The empty name stands for an untouched sheet: *fixture is false, so nothing is loaded.
  for (const char* fixture : {"", "rich_2_0.otv"}) {
    SCOPED_TRACE(fixture);
    TStorageSheet original;
    if (*fixture) LoadBytes(original, FixtureBytes(fixture));
    TStorageSheet copy;
    FillWithAnotherCharacter(copy);
    // The copy first holds another character, so any field the load skips differs in the
    // snapshots.
    LoadBytes(copy, SavedBytes(original));
    EXPECT_EQ(Snapshot(copy), Snapshot(original));
  }
}

// Line ends of LF alone, a last line without an end, other version texts, blanks and "+"
// around numbers and flag words change nothing.
TEST(CharacterFileLoad, OtherSpellingsOfTheSameFileLoadTheSameCharacter) {
  TStorageSheet expected;
  LoadBytes(expected, FixtureBytes("rich_2_0.otv"));
  for (const char* fixture :
       {"rich_2_0_lf_no_final_end.otv", "edited_versions_blanks_and_words.otv"}) {
    SCOPED_TRACE(fixture);
    TStorageSheet sheet;
    LoadBytes(sheet, FixtureBytes(fixture));
    EXPECT_EQ(Snapshot(sheet), Snapshot(expected));
  }
}

struct TVersionCase {
  const char* fixture;
  bool notInnateFlags;
  bool notes;
};

// A file is as new as the sections it holds; what an older one lacks is cleared, and the
// personality sliders keep their places.
TEST(CharacterFileLoad, EveryOlderVersionLoadsWhatItHoldsAndClearsTheRest) {
  // Not-innate flags arrive with 1.4 files and notes with 1.43. Each version comes in two endings,
  // and both must load alike.
  const TVersionCase cases[] = {
      {"rich_1_3_ends_310.otv", false, false}, {"rich_1_3_ends_311.otv", false, false},
      {"rich_1_4_ends_395.otv", true, false},  {"rich_1_4_ends_396.otv", true, false},
      {"rich_1_43_ends_t2.otv", true, true},   {"rich_1_43_ends_t3.otv", true, true},
  };
  for (const TVersionCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    TStorageSheet sheet;
    FillWithAnotherCharacter(sheet);
    EXPECT_FALSE(LoadBytes(sheet, FixtureBytes(c.fixture)));
    EXPECT_EQ(sheet.TraitValue(T::Kondycja), 3);
    EXPECT_EQ(sheet.Text(F::Eimie), "Żółwik Ąę");
    EXPECT_EQ(sheet.Text(F::EUmiejetnosci), "12");
    EXPECT_EQ(sheet.NieWrodzona(T::Gornictwo), c.notInnateFlags ? 1 : 0);
    // The maneuver count belongs to the same section as the notes, so it is 2 only when notes are
    // present and otherwise cleared to 0.
    EXPECT_EQ(sheet.TraitValue(T::SManewry), c.notes ? 2 : 0);
    EXPECT_EQ(sheet.Lines(TLinesField::MInfo).size(), c.notes ? 3U : 0U);
    EXPECT_EQ(sheet.IsChecked(TCheckField::CDolacz), c.notes);
    EXPECT_THAT(Ticks(sheet, L::LMan_ww), ElementsAre(false, false, false));
    EXPECT_THAT(Ticks(sheet, L::LMan_wb), ElementsAre(false, false));
    // No older version holds maneuver points, so both fields read "0" instead of the other
    // character's "9".
    EXPECT_EQ(sheet.Text(F::EMan1), "0");
    EXPECT_EQ(sheet.Text(F::Eman2), "0");
    EXPECT_EQ(sheet.Text(F::EPrzeznaczenie), "");
    EXPECT_TRUE(sheet.Lines(TLinesField::MinfoP).empty());
    EXPECT_TRUE(sheet.Lines(TLinesField::Mczary).empty());
    EXPECT_THAT(sheet.Lines(TLinesField::MWypos), ElementsAre("Brak"));
    EXPECT_THAT(sheet.Lines(TLinesField::MZbroja), ElementsAre("Brak"));
    // These are FillWithAnotherCharacter's 1 and 2, not the rich fixture's 2 and 0: older files
    // leave the sliders where they were.
    EXPECT_EQ(sheet.SliderPosition(TSliderField::SOS1), 1);
    EXPECT_EQ(sheet.SliderPosition(TSliderField::SOS2), 2);
  }
}

// A version 1.3 file saved again keeps every limit and value.
TEST(CharacterFileLoad, AnOldFileSavedAgainKeepsItsTraits) {
  TStorageSheet sheet;
  LoadBytes(sheet, FixtureBytes("rich_1_3_ends_310.otv"));
  TStorageSheet again;
  LoadBytes(again, SavedBytes(sheet));
  // Compares limits and value for every rated trait, so a value the old file lacked cannot become
  // a different one on the second load.
  for (TTraitId id : RatedValues()) {
    EXPECT_EQ(again.TraitMin(id), sheet.TraitMin(id));
    EXPECT_EQ(again.TraitMax(id), sheet.TraitMax(id));
    EXPECT_EQ(again.TraitValue(id), sheet.TraitValue(id));
  }
}

struct TManeuverCase {
  const char* ww;
  const char* wb;
  const char* points;  // T8
  std::vector<bool> wwTicks;
  const char* spent;
  bool surplus;
  // In the surplus case, T8 is 12 and 9 points are spent, so 12 - 9 = 3 comes back and 12 + 3 =
  // 15.
  int skillPoints;  // 12 in the file, plus what a surplus gives back
};

TEST(CharacterFileLoad, CheckStringsTickTheirItemsAndASurplusGivesItsPointsBack) {
  // Any character other than '1' leaves an item unticked, as the "x" in "1x1" shows. "1011" is one
  // character longer than the three ww items, and "011" one longer than the two wb items.
  const TManeuverCase cases[] = {
      {"1", "", "9", {true, false, false}, "3", false, 12},
      {"000", "00", "5", {false, false, false}, "0", false, 12},
      {"1x1", "01", "9", {true, false, true}, "9", false, 12},
      // Two surplus characters in two lists: one message, one refund of T8 - S.
      {"1011", "011", "12", {true, false, true}, "9", true, 15},
  };
  for (const TManeuverCase& c : cases) {
    SCOPED_TRACE(c.ww);
    std::string bytes = WithLine(FixtureBytes("rich_2_0.otv"), kT4, c.ww);
    bytes = WithLine(bytes, kT4 + 1, c.wb);
    bytes = WithLine(bytes, kT8, c.points);
    TStorageSheet sheet;
    // True only in the case with surplus characters.
    EXPECT_EQ(LoadBytes(sheet, bytes), c.surplus);
    EXPECT_EQ(Ticks(sheet, L::LMan_ww), c.wwTicks);
    EXPECT_EQ(sheet.Text(F::EMan1), c.spent);
    EXPECT_EQ(sheet.Text(F::Eman2), c.spent);
    EXPECT_EQ(sheet.pools.umiejetnosci_punkty, c.skillPoints);
    EXPECT_EQ(sheet.Number(F::EUmiejetnosci), c.skillPoints);
  }
}

TEST(CharacterFileLoad, SurplusFixtureAsksForTheMessageOnce) {
  TStorageSheet sheet;
  // Same refund as the surplus case above: 12 in the file plus 3.
  EXPECT_TRUE(LoadBytes(sheet, FixtureBytes("surplus_maneuvers.otv")));
  EXPECT_EQ(sheet.pools.umiejetnosci_punkty, 15);
}

TEST(CharacterFileLoad, SliderPositionsOutside0To2TakeTheNearerEnd) {
  // 5 is clamped to 2 and -3 to 0.
  for (const auto& [saved, position] : {std::pair{"5", 2}, std::pair{"-3", 0}}) {
    TStorageSheet sheet;
    LoadBytes(sheet, WithLine(FixtureBytes("rich_2_0.otv"), kT10, saved));
    EXPECT_EQ(sheet.SliderPosition(TSliderField::SOS1), position);
  }
}

struct TBrokenCase {
  const char* fixture;
  const char* message;  // after "Plik „<path>”"
};

// Nothing of a file that fails a check reaches the sheet, and the message says what is wrong
// where: the line and its field for a value that is not one or out of its range, the last line
// for a file that ends early.
TEST(CharacterFileLoad, ABrokenFileNamesItsLineAndChangesNothing) {
  const TBrokenCase cases[] = {
      {"broken_abc_on_value_line.otv",
       ", wiersz 194 (Plywanie.Wartość): 'abc' nie jest poprawną wartością całkowitą"},
      {"broken_value_beyond_16_bits.otv",
       ", wiersz 185 (kondycja.Wartość): wartość 40000 jest poza dozwolonym zakresem od -32768 do "
       "32767"},
      {"broken_flag_word.otv",
       ", wiersz 301 (czlowiek (-1t/0n)): 'tak' nie jest poprawną wartością logiczną"},
      {"broken_ends_before_line_310.otv",
       " kończy się w wierszu 200, choć postać zajmuje dalsze wiersze: plik jest niepełny."},
      {"broken_count_beyond_end.otv",
       " kończy się w wierszu 427, choć wiersz 427 zapowiada dalsze wiersze: plik jest niepełny."},
      {"broken_huge_count.otv",
       " kończy się w wierszu 428, choć wiersz 427 zapowiada dalsze wiersze: plik jest niepełny."},
  };
  for (const TBrokenCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    TStorageSheet sheet;
    FillWithAnotherCharacter(sheet);
    // Taken before the failing load, and compared after it, so any partial change to the sheet
    // fails the test.
    const auto before = Snapshot(sheet);
    try {
      LoadCharacterFile(sheet, testing::CharacterFixture(c.fixture));
      ADD_FAILURE() << "loaded";
    } catch (const otv::TUserError& error) {
      EXPECT_EQ(error.what(),
                "Plik „" + testing::CharacterFixture(c.fixture).string() + "”" + c.message);
    }
    EXPECT_EQ(Snapshot(sheet), before);
  }
}

TEST(CharacterFileLoad, AQuotedLineIsShortenedAndItsControlCharactersShown) {
  // 200 sevens followed by a control byte: the quote keeps only the first 80 characters and an
  // ellipsis, so the control byte is cut off here.
  const std::string longLine = std::string(200, '7') + "\x01x";
  try {
    std::istringstream in(WithLine(FixtureBytes("rich_2_0.otv"), 1, longLine));
    ReadCharacterFile(in);
    FAIL() << "read";
  } catch (const otv::TUserError& error) {
    EXPECT_EQ(error.what(),
              "Wiersz 1 (Kondycja.Min): '" + std::string(80, '7') + "…' nie jest poprawną wartością całkowitą");
  }
}

// What is no character file at all is told apart from a broken one.
TEST(CharacterFileLoad, AnEmptyFileOrAFileOfAnotherKindSaysSo) {
  // The last case passes its length, because a plain literal would end at its first NUL.
  const struct {
    std::string bytes;
    const char* message;
  } cases[] = {
      {"", "Plik jest pusty: nie zawiera postaci."},
      {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", "Plik nie jest plikiem postaci: to obraz PNG."},
      {"%PDF-1.4\n%\xE2\xE3\xCF\xD3", "Plik nie jest plikiem postaci: to dokument PDF."},
      {std::string("2.0\r\n\0\0\x01", 8), "Plik nie jest plikiem postaci: zawiera dane binarne."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    std::istringstream in(c.bytes);
    try {
      ReadCharacterFile(in);
      ADD_FAILURE() << "read";
    } catch (const otv::TUserError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// The missing file fails with ENOENT before anything touches the sheet, so the snapshot is
// unchanged.
TEST(CharacterFileLoad, AMissingFileChangesNothing) {
  TStorageSheet sheet;
  FillWithAnotherCharacter(sheet);
  const auto before = Snapshot(sheet);
  try {
    LoadCharacterFile(sheet, testing::CharacterFixture("no_such_file.otv"));
    FAIL() << "loaded";
  } catch (const otv::TFileError& error) {
    EXPECT_EQ(error.SystemError(), ENOENT);
  }
  EXPECT_EQ(Snapshot(sheet), before);
}

}  // namespace
}  // namespace ostrogar
