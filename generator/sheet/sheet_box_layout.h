#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "generator/sheet/paper_page.h"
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

// One framed box of the designed sheet at a given width: its heading band, its labelled values
// and rows of boxes, and its table flowing down as many columns as the width holds. A box can be
// placed in part, when the page has too little room left for it, and continued from where it
// stopped.
class TSheetBoxLayout {
 public:
  // `title`, when given, stands in large letters above the values. `firstItem` > 0 continues
  // the table of a box placed in part before; such a box shows its table only, under its
  // heading marked as continued.
  TSheetBoxLayout(const TSheetSection& section, double width, const ITextMeasure& measure,
                  const TSheetStyle& style, std::string_view title = {}, std::size_t firstItem = 0);

  // How the table fills a given height: the items of each column, and the first item that
  // did not fit (ItemCount() when all did).
  struct TFit {
    std::vector<std::vector<std::size_t>> columns;
    std::size_t next = 0;
    double height = 0;  // of the whole box
  };

  // Everything, with the columns balanced.
  TFit Whole() const;
  // As much as fits the height, or nothing (next == FirstItem()) when not even the values and
  // the first rows fit.
  TFit Within(double height) const;
  // Whether the box may be cut between its rows at all.
  bool Splittable() const;

  // Draws the box with the given frame height (at least the fit's own height).
  void Draw(TPaperPage& page, double x, double y, double frameHeight, const TFit& fit) const;

  std::size_t FirstItem() const { return first_; }
  std::size_t ItemCount() const { return items_.size(); }
  // The text of a row item, for the list of what did not fit.
  std::string ItemText(std::size_t item) const;

 private:
  struct TItem {
    std::size_t group = 0;
    const TSheetRow* row = nullptr;  // null: the group's heading
    std::vector<std::string> lines;
    double height = 0;
  };
  struct TField {
    const TSheetValue* value;
    double x, width;
    std::vector<std::string> lines;
  };
  struct TFieldLine {
    std::vector<TField> fields;
    double height = 0;
  };

  void BuildFields();
  void BuildTable();
  double TrackHeight(const TSheetTrack& track) const;
  int BoxesPerLine() const;
  double FixedHeight() const;
  double HeadingHeight() const;
  double GroupHeight(std::size_t heading) const;
  bool NeedsContinuedHeading(std::size_t item, bool columnStart) const;
  TFit Fill(double columnHeight, std::size_t columns) const;
  void DrawText(TPaperPage& page, double x, double top, const std::string& text,
                const TPaperFont& font) const;
  void DrawFields(TPaperPage& page, double x, double& top) const;
  void DrawTracks(TPaperPage& page, double x, double& top) const;
  void DrawColumn(TPaperPage& page, double x, double top, const std::vector<std::size_t>& items,
                  bool continuing) const;
  void DrawRow(TPaperPage& page, double x, double top, const TItem& item) const;

  const TSheetSection& section_;
  const ITextMeasure& measure_;
  const TSheetStyle& style_;
  std::size_t first_;
  double width_;
  double inner_;  // the width inside the padding
  std::size_t columns_ = 1;
  double columnWidth_ = 0;
  std::vector<double> numberWidths_;
  double markerWidth_ = 0;
  double textWidth_ = 0;
  std::vector<TItem> items_;
  std::vector<TFieldLine> fieldLines_;
  std::string title_;  // the character's name, in the character's box
  TPaperFont titleFont_;
};

}  // namespace ostrogar
