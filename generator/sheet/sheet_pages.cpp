#include "generator/sheet/sheet_pages.h"

#include <algorithm>
#include <array>
#include <memory>

#include "generator/sheet/paper_text.h"
#include "generator/sheet/sheet_box_layout.h"

namespace ostrogar {
namespace {

using enum TSheetSectionId;

constexpr double kBoxGap = 6;
// Below this much room empty notes are left out rather than begin a page of their own.
constexpr double kLeastRoomForNotes = 60;
constexpr double kLeastShareToCut = 0.5;
constexpr double kTolerance = 1e-6;

// The rows of boxes on the page, in order; the boxes of a row share its width.
struct TRowPlan {
  std::array<TSheetSectionId, 3> sections;
  std::size_t count;
};

constexpr std::array kRows = {
    TRowPlan{{Character}, 1},
    TRowPlan{{Attributes, Derived, Vitality}, 3},
    TRowPlan{{Skills}, 1},
    TRowPlan{{Maneuvers, Powers}, 2},
    TRowPlan{{Weapons, Armour, Equipment}, 3},
    TRowPlan{{Notes}, 1},
};

// A box still to place: a section, laid out at the width of its row, from the first of its
// lines not yet on paper.
struct TPart {
  const TSheetSection* section;
  TBoxContent content;
  TBoxCursor cursor;  // where the box goes on when it is laid out anew
  std::unique_ptr<TSheetBoxLayout> layout;
  double width = 0;
  std::size_t from = 0;
};

class TSheetPager {
 public:
  TSheetPager(const TSheetDescription& description, const ITextMeasure& measure,
              const TPageFormat& format)
      : description_(description),
        measure_(measure),
        pages_{format, {TPaperPage{}}},
        printable_(format.Printable()),
        top_(printable_.y),
        bottom_(printable_.Bottom() - FooterHeight(measure)) {}

  TPaperPages Pages() && {
    AddFooters(pages_, description_.name, measure_);
    return std::move(pages_);
  }

  void PlaceRow(std::vector<TPart> parts) {
    while (!parts.empty()) {
      LayOut(parts);
      const double room = bottom_ - top_;
      const double pageHeight = bottom_ - printable_.y;
      const bool pageStart = top_ == printable_.y;
      std::vector<TSheetBoxLayout::TFit> fits;
      bool placeable = true;
      bool whole = true;
      bool movable = false;  // a box that would rather move whole than be cut
      double natural = 0;
      for (const TPart& part : parts) {
        const TSheetBoxLayout& box = *part.layout;
        const TSheetBoxLayout::TFit& fit = fits.emplace_back(box.Within(part.from, room));
        const bool done = fit.next == box.LineCount();
        placeable = placeable && (fit.next > part.from || done) && fit.height <= room + kTolerance;
        whole = whole && done;
        movable = movable || (!done && !box.Splittable());
        natural = std::max(natural, box.Whole(part.from, pageHeight).height);
      }
      // A row is cut only where most of it fits, unless no page has room for it whole.
      const bool lastChance = pageStart || natural > pageHeight;
      if (!whole && !lastChance && (movable || room < kLeastShareToCut * natural))
        placeable = false;
      const bool onlyNotes = parts.size() == 1 && parts[0].section->id == Notes;
      if (onlyNotes && parts[0].layout->LineCount() == 0 && room < kLeastRoomForNotes) return;
      if (!placeable && !pageStart) {
        NewPage();
        continue;
      }
      const bool moved = Draw(parts, fits, onlyNotes ? room : 0);
      if (!moved && pageStart) return;  // cannot happen: a line higher than a page
      if (!parts.empty()) NewPage();
    }
  }

 private:
  double BoxWidth(std::size_t boxesInRow) const {
    const auto count = static_cast<double>(boxesInRow);
    return (printable_.width - (count - 1) * kBoxGap) / count;
  }

  // Each box is laid out once at the width of its row, and anew, from where it stopped, when
  // the row narrows to the boxes still going on.
  void LayOut(std::vector<TPart>& parts) const {
    const double width = BoxWidth(parts.size());
    for (TPart& part : parts) {
      if (part.layout && part.width == width) continue;
      if (part.layout) part.cursor = part.layout->CursorAt(part.from);
      const std::string_view title =
          part.section->id == Character ? std::string_view(description_.name) : std::string_view();
      part.layout = std::make_unique<TSheetBoxLayout>(*part.section, width, measure_, style_, title,
                                                      part.content, part.cursor);
      part.width = width;
      part.from = 0;
    }
  }

  // Draws the row's boxes at one height, keeps the parts still to place and tells whether any
  // box went on.
  bool Draw(std::vector<TPart>& parts, const std::vector<TSheetBoxLayout::TFit>& fits,
            double least) {
    double height = least;
    for (const TSheetBoxLayout::TFit& fit : fits)
      height = std::max(height, fit.height);
    const double width = BoxWidth(parts.size());
    bool moved = false;
    std::vector<TPart> rest;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const double x = printable_.x + static_cast<double>(i) * (width + kBoxGap);
      parts[i].layout->Draw(pages_.pages.back(), x, top_, height, fits[i]);
      moved = moved || fits[i].next > parts[i].from;
      parts[i].from = fits[i].next;
      if (parts[i].from < parts[i].layout->LineCount()) rest.push_back(std::move(parts[i]));
    }
    parts = std::move(rest);
    top_ += height + kBoxGap;
    return moved;
  }

  void NewPage() {
    pages_.pages.emplace_back();
    top_ = printable_.y;
  }

  const TSheetDescription& description_;
  const ITextMeasure& measure_;
  TSheetStyle style_;
  TPaperPages pages_;
  TPaperRect printable_;
  double top_;
  double bottom_;
};

std::size_t ContentCount(const TSheetSection& section) {
  std::size_t count = section.values.size();
  for (const TSheetGroup& group : section.groups)
    count += group.rows.size();
  return count;
}

}  // namespace

std::vector<std::string_view> SheetContent(const TSheetDescription& description) {
  std::vector<std::string_view> pieces{description.name};
  for (const TSheetSection& section : description.sections) {
    for (const TSheetValue& value : section.values)
      pieces.push_back(value.value);
    for (const TSheetGroup& group : section.groups)
      for (const TSheetRow& row : group.rows)
        pieces.push_back(row.text);
  }
  return pieces;
}

TPaperPages LayOutSheet(const TSheetDescription& description, const ITextMeasure& measure,
                        const TPageFormat& format) {
  std::vector<TBoxContent> contents;
  std::size_t next = 2;  // 1 is the name
  for (const TSheetSection& section : description.sections) {
    contents.push_back({section.id == Character ? std::size_t{1} : 0, next});
    next += ContentCount(section);
  }
  TSheetPager pager(description, measure, format);
  for (const TRowPlan& row : kRows) {
    std::vector<TPart> parts;
    for (std::size_t i = 0; i < row.count; ++i)
      for (std::size_t s = 0; s < description.sections.size(); ++s)
        if (description.sections[s].id == row.sections[i])
          parts.push_back({&description.sections[s], contents[s], {}, nullptr});
    if (!parts.empty()) pager.PlaceRow(std::move(parts));
  }
  return std::move(pager).Pages();
}

}  // namespace ostrogar
