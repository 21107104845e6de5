#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generator/sheet/paper_page.h"
#include "generator/sheet/paper_text.h"
#include "generator/sheet/sheet_description.h"

namespace ostrogar {

// The fonts and spacing of the designed sheet.
struct TSheetStyle {
  TPaperFont title{TTypeface::Sans, 18, true};
  double smallestTitle = 12;
  TPaperFont heading{TTypeface::Sans, 9.5, true};
  TPaperFont group{TTypeface::Sans, 8, true};
  TPaperFont body{TTypeface::Sans, 8.5, false};
  TPaperFont strong{TTypeface::Sans, 8.5, true};
  TPaperFont small{TTypeface::Sans, 6.5, false};
  double padding = 5;
  double columnGap = 12;
  double numberGap = 6;
  double boxSize = 7;
  double boxGap = 2.5;
  double narrowestColumn = 110;
  double writingLine = 18;  // between the lines to write on in the notes
};

// A line of labelled values holds at most this many: nine narrow ones.
inline constexpr std::size_t kMostValuesPerLine = 9;

// Where a box goes on: the element of the box (its title, a line of labelled values, a row of
// boxes to tick, a group's heading or a row of its table, in the box's order) and, inside the
// texts of that element, how far each has been placed, in bytes. A position does not depend on
// the width, so a box continued at another width goes on exactly where it stopped.
struct TBoxCursor {
  std::size_t element = 0;
  std::array<std::size_t, kMostValuesPerLine> offsets{};
  friend bool operator==(const TBoxCursor&, const TBoxCursor&) = default;
};

// The numbers of the character's own texts in a box: the title's, and the first of the box's
// values and rows (the values first, then the rows of every group, in order).
struct TBoxContent {
  std::size_t title = 0;
  std::size_t first = 0;
};

// One framed box of the designed sheet at a given width: its heading band, the character's name
// in large letters, its labelled values and rows of boxes, and its table flowing down as many
// columns as the width holds. Every text is broken into lines within its place, and a box is
// cut between any two lines when a page has no room for the rest: it goes on, from the place
// where it stopped, under its heading marked as continued.
class TSheetBoxLayout {
 public:
  TSheetBoxLayout(const TSheetSection& section, double width, const ITextMeasure& measure,
                  const TSheetStyle& style, std::string_view title, TBoxContent content,
                  const TBoxCursor& start = {});

  // The lines placed in a frame: those of the top from `from` up to `tableFrom`, then the
  // table's in columns; `next` is the first line left for later (LineCount() when none is).
  struct TFit {
    std::size_t from = 0;
    std::size_t tableFrom = 0;
    std::vector<std::vector<std::size_t>> columns;
    std::size_t next = 0;
    double height = 0;  // of the whole frame
  };

  // Everything from the line `from`, with the columns balanced; its height is above `limit`
  // (without a balanced fit) when it cannot be as low as that.
  TFit Whole(std::size_t from, double limit) const;
  // As much as fits the height: everything, balanced, where it fits, else as many lines as the
  // height holds; none (next == from) when not even the first fits.
  TFit Within(std::size_t from, double height) const;
  // The boxes whose content is a few short values are moved whole rather than cut, where they
  // can be.
  bool Splittable() const;

  // Draws the box with the given frame height (at least the fit's own height).
  void Draw(TPaperPage& page, double x, double y, double frameHeight, const TFit& fit) const;

  std::size_t LineCount() const { return units_.size(); }
  // Whether the box shows its start from the line `from`: its heading then is not continued.
  bool StartsAt(std::size_t from) const { return from == 0 && start_ == TBoxCursor{}; }
  // Where the box goes on from the line `unit` (for LineCount(): past its end).
  TBoxCursor CursorAt(std::size_t unit) const;

 private:
  enum class TElementKind : std::uint8_t { Title, Values, Track, Heading, Row };
  struct TElement {
    TElementKind kind;
    std::size_t index;  // of the line of values, the track, the group
    const TSheetRow* row = nullptr;
    std::size_t content = 0;
  };
  struct TField {
    const TSheetValue* value;
    double x, width;
    std::size_t content;
  };
  enum class TUnitKind : std::uint8_t { TitleLine, Labels, Values, Track, Heading, RowLine };
  // One line of the box: the box is cut only between its lines.
  struct TUnit {
    TUnitKind kind;
    bool keep = false;   // stays with the line before it where it can
    bool first = false;  // the first line of its text (a row's carries the numbers)
    bool last = false;   // the last line of its element
    std::size_t element = 0;
    std::size_t spans = 0;  // the first of its spans: one per text, one per field of values
    double height = 0;
  };

  void BuildElements(std::string_view title, TBoxContent content);
  void PlaceFields();
  void MeasureTable();
  void BuildUnits(const TBoxCursor& start);
  void AddText(std::size_t element, std::string_view text, std::size_t from, TUnitKind kind,
               const TPaperFont& font, double width, double lineSpacing, double lastPadding);
  void AddValues(std::size_t element, const std::array<std::size_t, kMostValuesPerLine>& from);
  void FinishUnits();
  std::size_t SpanCount(const TUnit& unit) const;

  double TrackHeight(const TSheetTrack& track) const;
  int BoxesPerLine() const;
  double FixedHeight() const;
  double ColumnHeadHeight() const;
  double HeadingHeight() const;
  double Height(std::size_t from, std::size_t to) const { return sums_[to] - sums_[from]; }
  bool NeedsContinuedHeading(std::size_t unit, bool columnStart) const;
  double TopHeight(std::size_t from, double room, std::size_t& end) const;
  void FillTable(TFit& fit, double columnHeight) const;
  TFit Fit(std::size_t from, double topRoom, double columnHeight, bool wholeTop) const;

  void DrawText(TPaperPage& page, double x, double top, std::string text, const TPaperFont& font,
                std::size_t content = 0) const;
  void DrawTop(TPaperPage& page, double x, double top, const TUnit& unit) const;
  void DrawTrack(TPaperPage& page, double x, double top, const TSheetTrack& track) const;
  void DrawColumn(TPaperPage& page, double x, double top,
                  const std::vector<std::size_t>& units) const;
  void DrawRowLine(TPaperPage& page, double x, double top, const TUnit& unit) const;

  const TSheetSection& section_;
  const ITextMeasure& measure_;
  const TSheetStyle& style_;
  TBoxCursor start_;
  double width_;
  double inner_;  // the width inside the padding
  std::size_t columns_ = 1;
  double columnWidth_ = 0;
  std::vector<double> numberWidths_;
  double markerWidth_ = 0;
  double textWidth_ = 0;
  std::string_view title_;  // the character's name, in the character's box
  TPaperFont titleFont_;
  std::vector<TElement> elements_;
  std::vector<std::vector<TField>> fieldLines_;
  std::vector<TUnit> units_;
  std::vector<TLineSpan> spans_;
  std::size_t tableStart_ = 0;         // the first line of the table
  std::vector<double> sums_;           // the height of the lines before each
  std::vector<std::size_t> kept_;      // the end of the lines that stay with each
  std::vector<std::size_t> groupEnd_;  // for a heading, the end of its group
};

}  // namespace ostrogar
