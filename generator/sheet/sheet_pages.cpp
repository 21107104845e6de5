#include "generator/sheet/sheet_pages.h"

#include <algorithm>
#include <array>

#include "generator/sheet/paper_text.h"
#include "generator/sheet/sheet_box_layout.h"

namespace ostrogar {
namespace {

using enum TSheetSectionId;

constexpr double kBoxGap = 6;
// Below this much room empty notes are left out rather than begin a page of their own.
constexpr double kLeastRoomForNotes = 60;
constexpr double kLeastShareToCut = 0.5;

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

// A box still to place: a section, from the first row of its table not yet on paper.
struct TPart {
  const TSheetSection* section;
  std::size_t firstItem;
};

class TSheetPager {
 public:
  TSheetPager(const TSheetDescription& description, const ITextMeasure& measure,
              const TPageFormat& format)
      : description_(description),
        measure_(measure),
        pages_{format, {TPaperPage{}}, {}},
        printable_(format.Printable()),
        top_(printable_.y),
        bottom_(printable_.Bottom() - FooterHeight(measure)) {}

  TPaperPages Pages() && {
    AddFooters(pages_, description_.name, measure_);
    return std::move(pages_);
  }

  void PlaceRow(std::vector<TPart> parts) {
    while (!parts.empty()) {
      const std::vector<TSheetBoxLayout> boxes = Layouts(parts);
      const double room = bottom_ - top_;
      std::vector<TSheetBoxLayout::TFit> fits;
      bool placeable = true;
      bool whole = true;
      double natural = 0;
      for (const TSheetBoxLayout& box : boxes) {
        const TSheetBoxLayout::TFit& fit = fits.emplace_back(box.Within(room));
        const bool something = fit.next > box.FirstItem() || fit.next == box.ItemCount();
        placeable = placeable && something && fit.height <= room;
        whole = whole && fit.next == box.ItemCount();
        natural = std::max(natural, box.Whole().height);
      }
      // A row is cut only where most of it fits, unless no later page has room for it whole.
      const bool lastChance = top_ == printable_.y || pages_.pages.size() == kMostSheetPages ||
                              natural > bottom_ - printable_.y;
      if (!whole && !lastChance && room < kLeastShareToCut * natural) placeable = false;
      const bool onlyNotes = parts.size() == 1 && parts[0].section->id == Notes;
      if (onlyNotes && boxes[0].ItemCount() == 0 && room < kLeastRoomForNotes) return;
      if (!placeable) {
        if (top_ == printable_.y || !NewPage()) return Overflow(parts, boxes);
        continue;
      }
      parts = Draw(parts, boxes, fits, onlyNotes ? room : 0);
      if (!parts.empty() && !NewPage()) return Overflow(parts, Layouts(parts));
    }
  }

 private:
  double BoxWidth(std::size_t boxesInRow) const {
    const auto count = static_cast<double>(boxesInRow);
    return (printable_.width - (count - 1) * kBoxGap) / count;
  }

  std::vector<TSheetBoxLayout> Layouts(const std::vector<TPart>& parts) const {
    const double width = BoxWidth(parts.size());
    std::vector<TSheetBoxLayout> boxes;
    for (const TPart& part : parts) {
      const std::string_view title =
          part.section->id == Character ? std::string_view(description_.name) : std::string_view();
      boxes.emplace_back(*part.section, width, measure_, style_, title, part.firstItem);
    }
    return boxes;
  }

  // Draws the row's boxes at one height and gives back the parts still to place.
  std::vector<TPart> Draw(const std::vector<TPart>& parts,
                          const std::vector<TSheetBoxLayout>& boxes,
                          const std::vector<TSheetBoxLayout::TFit>& fits, double least) {
    double height = least;
    for (const TSheetBoxLayout::TFit& fit : fits)
      height = std::max(height, fit.height);
    const double width = BoxWidth(boxes.size());
    std::vector<TPart> rest;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const double x = printable_.x + static_cast<double>(i) * (width + kBoxGap);
      boxes[i].Draw(pages_.pages.back(), x, top_, height, fits[i]);
      if (fits[i].next < boxes[i].ItemCount()) rest.push_back({parts[i].section, fits[i].next});
    }
    top_ += height + kBoxGap;
    return rest;
  }

  bool NewPage() {
    if (pages_.pages.size() == kMostSheetPages) return false;
    pages_.pages.emplace_back();
    top_ = printable_.y;
    return true;
  }

  // Names every row that found no place, or the whole box when none of it did.
  void Overflow(const std::vector<TPart>& parts, const std::vector<TSheetBoxLayout>& boxes) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const std::string& heading = parts[i].section->heading;
      if (parts[i].firstItem == 0) {
        pages_.overflow.push_back(heading);
        continue;
      }
      for (std::size_t item = parts[i].firstItem; item < boxes[i].ItemCount(); ++item)
        pages_.overflow.push_back(heading + ": " + boxes[i].ItemText(item));
    }
  }

  const TSheetDescription& description_;
  const ITextMeasure& measure_;
  TSheetStyle style_;
  TPaperPages pages_;
  TPaperRect printable_;
  double top_;
  double bottom_;
};

}  // namespace

TPaperPages LayOutSheet(const TSheetDescription& description, const ITextMeasure& measure,
                        const TPageFormat& format) {
  TSheetPager pager(description, measure, format);
  for (const TRowPlan& row : kRows) {
    std::vector<TPart> parts;
    for (std::size_t i = 0; i < row.count; ++i)
      for (const TSheetSection& section : description.sections)
        if (section.id == row.sections[i]) parts.push_back({&section, 0});
    if (!parts.empty()) pager.PlaceRow(std::move(parts));
  }
  return std::move(pager).Pages();
}

}  // namespace ostrogar
