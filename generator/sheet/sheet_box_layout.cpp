#include "generator/sheet/sheet_box_layout.h"

#include <algorithm>
#include <cmath>

#include "generator/sheet/paper_text.h"

namespace ostrogar {
namespace {

constexpr std::string_view kContinued = " (cd.)";
constexpr std::string_view kMarker = " *";
constexpr double kFieldGap = 8;
constexpr double kRowPadding = 2;
constexpr double kBandPadding = 4;
// A line of labelled values holds nine units: a narrow value takes one, a normal one three, a
// wide one the whole line.
constexpr double kFieldUnits = 9;
// A list shorter than this many rows is not spread over several columns.
constexpr double kLeastColumnRows = 5;

double Units(TValueWidth width) {
  switch (width) {
    case TValueWidth::Narrow:
      return 1;
    case TValueWidth::Normal:
      return 3;
    case TValueWidth::Wide:
      break;
  }
  return kFieldUnits;
}

// The lists may run in several columns; the other boxes are narrow enough for one.
std::size_t MostColumns(TSheetSectionId id) {
  switch (id) {
    case TSheetSectionId::Skills:
    case TSheetSectionId::Maneuvers:
    case TSheetSectionId::Powers:
    case TSheetSectionId::Weapons:
    case TSheetSectionId::Armour:
    case TSheetSectionId::Equipment:
      return 3;
    default:
      return 1;
  }
}

}  // namespace

TSheetBoxLayout::TSheetBoxLayout(const TSheetSection& section, double width,
                                 const ITextMeasure& measure, const TSheetStyle& style,
                                 std::string_view title, std::size_t firstItem)
    : section_(section),
      measure_(measure),
      style_(style),
      first_(firstItem),
      width_(width),
      inner_(width - 2 * style.padding) {
  const auto fitting = static_cast<std::size_t>(std::max(
      1.0, std::floor((inner_ + style.columnGap) / (style.narrowestColumn + style.columnGap))));
  columns_ = std::min(fitting, MostColumns(section.id));
  columnWidth_ = (inner_ - static_cast<double>(columns_ - 1) * style.columnGap) /
                 static_cast<double>(columns_);
  if (first_ == 0 && !title.empty()) {
    titleFont_ = style.title;
    while (titleFont_.points > style.smallestTitle && measure.Width(title, titleFont_) > inner_)
      titleFont_.points -= 1;
    title_ = Elided(title, inner_, titleFont_, measure);
  }
  if (first_ == 0) BuildFields();
  BuildTable();
}

void TSheetBoxLayout::BuildFields() {
  std::vector<const TSheetValue*> line;
  const auto finish = [this, &line] {
    double units = 0;
    for (const TSheetValue* value : line)
      units += Units(value->width);
    const double room = inner_ - static_cast<double>(line.size() - 1) * kFieldGap;
    TFieldLine& fields = fieldLines_.emplace_back();
    double x = 0;
    for (const TSheetValue* value : line) {
      const double width = room * Units(value->width) / units;
      std::vector<std::string> lines = Wrapped(value->value, width, style_.strong, measure_).lines;
      fields.height = std::max(fields.height, measure_.Metrics(style_.small).lineSpacing +
                                                  static_cast<double>(lines.size()) *
                                                      measure_.Metrics(style_.strong).lineSpacing +
                                                  kBandPadding);
      fields.fields.push_back({value, x, width, std::move(lines)});
      x += width + kFieldGap;
    }
    line.clear();
  };
  double units = 0;
  for (const TSheetValue& value : section_.values) {
    if (!line.empty() && units + Units(value.width) > kFieldUnits) {
      finish();
      units = 0;
    }
    line.push_back(&value);
    units += Units(value.width);
  }
  if (!line.empty()) finish();
}

void TSheetBoxLayout::BuildTable() {
  bool marked = false;
  for (const TSheetGroup& group : section_.groups) {
    for (const TSheetRow& row : group.rows) {
      marked = marked || row.marked;
      if (numberWidths_.size() < row.numbers.size()) numberWidths_.resize(row.numbers.size());
      for (std::size_t j = 0; j < row.numbers.size(); ++j)
        numberWidths_[j] = std::max(
            numberWidths_[j], measure_.Width(row.numbers[j], j == 0 ? style_.strong : style_.body));
    }
  }
  for (std::size_t j = 0; j < section_.columns.size() && j < numberWidths_.size(); ++j)
    numberWidths_[j] =
        std::max(numberWidths_[j], measure_.Width(section_.columns[j], style_.small));
  markerWidth_ = marked ? measure_.Width(kMarker, style_.body) : 0;
  textWidth_ = columnWidth_ - markerWidth_;
  for (const double number : numberWidths_)
    textWidth_ -= number + style_.numberGap;

  const double lineSpacing = measure_.Metrics(style_.body).lineSpacing;
  for (std::size_t g = 0; g < section_.groups.size(); ++g) {
    const TSheetGroup& group = section_.groups[g];
    if (!group.heading.empty()) items_.push_back({g, nullptr, {}, HeadingHeight()});
    for (const TSheetRow& row : group.rows) {
      std::vector<std::string> lines = Wrapped(row.text, textWidth_, style_.body, measure_).lines;
      const double height = static_cast<double>(lines.size()) * lineSpacing + kRowPadding;
      items_.push_back({g, &row, std::move(lines), height});
    }
  }
}

double TSheetBoxLayout::HeadingHeight() const {
  return measure_.Metrics(style_.group).lineSpacing + kRowPadding;
}

int TSheetBoxLayout::BoxesPerLine() const {
  double label = 0;
  double limit = 0;
  for (const TSheetTrack& track : section_.tracks) {
    label = std::max(label, measure_.Width(track.label, style_.body));
    limit = std::max(limit, measure_.Width(track.limit, style_.small));
  }
  const double room = inner_ - label - limit - 2 * style_.numberGap;
  return std::max(1, static_cast<int>((room + style_.boxGap) / (style_.boxSize + style_.boxGap)));
}

double TSheetBoxLayout::TrackHeight(const TSheetTrack& track) const {
  const int lines = std::max(1, (track.boxes + BoxesPerLine() - 1) / BoxesPerLine());
  return std::max(measure_.Metrics(style_.body).lineSpacing,
                  lines * (style_.boxSize + style_.boxGap)) +
         kRowPadding;
}

double TSheetBoxLayout::FixedHeight() const {
  double height = measure_.Metrics(style_.heading).lineSpacing + kBandPadding + 2 * style_.padding;
  if (!title_.empty()) height += measure_.Metrics(titleFont_).lineSpacing + kRowPadding;
  for (const TFieldLine& line : fieldLines_)
    height += line.height;
  if (first_ == 0)
    for (const TSheetTrack& track : section_.tracks)
      height += TrackHeight(track);
  if (!section_.footnote.empty()) height += measure_.Metrics(style_.small).lineSpacing;
  if (!section_.columns.empty() && first_ < items_.size())
    height += measure_.Metrics(style_.small).lineSpacing;
  return height;
}

// The group's heading at `heading` and all its rows.
double TSheetBoxLayout::GroupHeight(std::size_t heading) const {
  double height = items_[heading].height;
  for (std::size_t i = heading + 1; i < items_.size() && items_[i].group == items_[heading].group;
       ++i)
    height += items_[i].height;
  return height;
}

// A column that starts inside a group repeats the group's heading, marked as continued.
bool TSheetBoxLayout::NeedsContinuedHeading(std::size_t item, bool columnStart) const {
  return columnStart && items_[item].row != nullptr &&
         !section_.groups[items_[item].group].heading.empty();
}

// Fills the columns one after the other up to the height; a group's heading never ends a
// column, it goes on with the group's first row.
TSheetBoxLayout::TFit TSheetBoxLayout::Fill(double columnHeight, std::size_t columns) const {
  constexpr double kTolerance = 1e-6;
  TFit fit;
  fit.columns.emplace_back();
  double used = 0;
  double tallest = 0;
  std::size_t i = first_;
  while (i < items_.size()) {
    const bool start = fit.columns.back().empty();
    const double own = items_[i].height + (NeedsContinuedHeading(i, start) ? HeadingHeight() : 0);
    double needed = own;
    if (items_[i].row == nullptr) {
      // A group that fits a column whole is not cut; a longer one at least keeps its heading
      // with its first row.
      const double group = GroupHeight(i);
      needed = group <= columnHeight + kTolerance
                   ? group
                   : own + (i + 1 < items_.size() ? items_[i + 1].height : 0);
    }
    if (used + needed > columnHeight + kTolerance) {
      if (start || fit.columns.size() == columns) break;
      fit.columns.emplace_back();
      used = 0;
      continue;
    }
    used += own;
    tallest = std::max(tallest, used);
    fit.columns.back().push_back(i++);
  }
  fit.next = i;
  fit.height = FixedHeight() + tallest;
  return fit;
}

// The columns are balanced: the lowest height at which everything still fits, but a short
// list stays in one column rather than spread a row or two over each.
TSheetBoxLayout::TFit TSheetBoxLayout::Whole() const {
  double high = HeadingHeight();
  for (std::size_t i = first_; i < items_.size(); ++i)
    high += items_[i].height;
  const double row = measure_.Metrics(style_.body).lineSpacing + kRowPadding;
  double low = std::min(high, kLeastColumnRows * row);
  if (Fill(low, columns_).next == items_.size()) return Fill(low, columns_);
  for (int step = 0; step < 40 && high - low > 0.25; ++step) {
    const double middle = (low + high) / 2;
    if (Fill(middle, columns_).next == items_.size())
      high = middle;
    else
      low = middle;
  }
  return Fill(high, columns_);
}

TSheetBoxLayout::TFit TSheetBoxLayout::Within(double height) const {
  const TFit whole = Whole();
  if (whole.height <= height) return whole;
  const double room = height - FixedHeight();
  if (room <= 0 || !Splittable()) return {{}, first_, FixedHeight()};
  return Fill(room, columns_);
}

bool TSheetBoxLayout::Splittable() const {
  return MostColumns(section_.id) > 1 || section_.id == TSheetSectionId::Notes;
}

std::string TSheetBoxLayout::ItemText(std::size_t item) const {
  const TItem& entry = items_.at(item);
  return entry.row ? entry.row->text : section_.groups[entry.group].heading;
}

void TSheetBoxLayout::DrawText(TPaperPage& page, double x, double top, const std::string& text,
                               const TPaperFont& font) const {
  page.texts.push_back({x, top + measure_.Metrics(font).ascent, text, font});
}

void TSheetBoxLayout::DrawFields(TPaperPage& page, double x, double& top) const {
  const double small = measure_.Metrics(style_.small).lineSpacing;
  const double strong = measure_.Metrics(style_.strong).lineSpacing;
  for (const TFieldLine& line : fieldLines_) {
    for (const TField& field : line.fields) {
      DrawText(page, x + field.x, top,
               Elided(field.value->label, field.width, style_.small, measure_), style_.small);
      double y = top + small;
      for (const std::string& text : field.lines) {
        DrawText(page, x + field.x, y, text, style_.strong);
        y += strong;
      }
      page.shapes.push_back(
          {TShapeKind::Rule, {x + field.x, top + line.height - 2, field.width, 0}});
    }
    top += line.height;
  }
}

void TSheetBoxLayout::DrawTracks(TPaperPage& page, double x, double& top) const {
  double label = 0;
  for (const TSheetTrack& track : section_.tracks)
    label = std::max(label, measure_.Width(track.label, style_.body));
  const int perLine = BoxesPerLine();
  const double step = style_.boxSize + style_.boxGap;
  const double lineSpacing = measure_.Metrics(style_.body).lineSpacing;
  for (const TSheetTrack& track : section_.tracks) {
    DrawText(page, x, top, track.label, style_.body);
    DrawText(page, x + inner_ - measure_.Width(track.limit, style_.small), top + 1, track.limit,
             style_.small);
    const double boxesX = x + label + style_.numberGap;
    const double boxesTop = top + (lineSpacing - style_.boxSize) / 2;
    for (int box = 0; box < track.boxes; ++box)
      page.shapes.push_back({TShapeKind::TickBox,
                             {boxesX + (box % perLine) * step, boxesTop + (box / perLine) * step,
                              style_.boxSize, style_.boxSize}});
    top += TrackHeight(track);
  }
}

void TSheetBoxLayout::DrawRow(TPaperPage& page, double x, double top, const TItem& item) const {
  const double lineSpacing = measure_.Metrics(style_.body).lineSpacing;
  for (std::size_t k = 0; k < item.lines.size(); ++k)
    DrawText(page, x, top + static_cast<double>(k) * lineSpacing, item.lines[k], style_.body);
  double right = x + columnWidth_ - markerWidth_;
  if (item.row->marked) DrawText(page, right, top, std::string(kMarker), style_.body);
  for (std::size_t j = numberWidths_.size(); j-- > 0;) {
    if (j < item.row->numbers.size()) {
      const TPaperFont& font = j == 0 ? style_.strong : style_.body;
      const std::string& number = item.row->numbers[j];
      DrawText(page, right - measure_.Width(number, font), top, number, font);
    }
    right -= numberWidths_[j] + style_.numberGap;
  }
  page.shapes.push_back({TShapeKind::Rule, {x, top + item.height - 0.5, columnWidth_, 0}});
}

void TSheetBoxLayout::DrawColumn(TPaperPage& page, double x, double top,
                                 const std::vector<std::size_t>& items, bool continuing) const {
  if (!section_.columns.empty()) {
    double right = x + columnWidth_ - markerWidth_;
    for (std::size_t j = numberWidths_.size(); j-- > 0;) {
      if (j < section_.columns.size()) {
        const std::string& heading = section_.columns[j];
        DrawText(page, right - measure_.Width(heading, style_.small), top, heading, style_.small);
      }
      right -= numberWidths_[j] + style_.numberGap;
    }
    top += measure_.Metrics(style_.small).lineSpacing;
  }
  for (std::size_t k = 0; k < items.size(); ++k) {
    const TItem& item = items_[items[k]];
    if (k == 0 && continuing && NeedsContinuedHeading(items[k], true)) {
      const std::string heading = section_.groups[item.group].heading + std::string(kContinued);
      DrawText(page, x, top, Elided(heading, columnWidth_, style_.group, measure_), style_.group);
      top += HeadingHeight();
    }
    if (item.row) {
      DrawRow(page, x, top, item);
    } else {
      DrawText(page, x, top + kRowPadding,
               Elided(section_.groups[item.group].heading, columnWidth_, style_.group, measure_),
               style_.group);
    }
    top += item.height;
  }
}

void TSheetBoxLayout::Draw(TPaperPage& page, double x, double y, double frameHeight,
                           const TFit& fit) const {
  const double band = measure_.Metrics(style_.heading).lineSpacing + kBandPadding;
  page.shapes.push_back({TShapeKind::Band, {x, y, width_, band}});
  page.shapes.push_back({TShapeKind::Frame, {x, y, width_, frameHeight}});
  const std::string heading = section_.heading + std::string(first_ > 0 ? kContinued : "");
  DrawText(page, x + style_.padding, y + kBandPadding / 2,
           Elided(heading, inner_, style_.heading, measure_), style_.heading);

  const double left = x + style_.padding;
  double top = y + band + style_.padding;
  if (!title_.empty()) {
    DrawText(page, left, top, title_, titleFont_);
    top += measure_.Metrics(titleFont_).lineSpacing + kRowPadding;
  }
  DrawFields(page, left, top);
  if (first_ == 0) DrawTracks(page, left, top);
  for (std::size_t c = 0; c < fit.columns.size(); ++c) {
    const double columnX = left + static_cast<double>(c) * (columnWidth_ + style_.columnGap);
    DrawColumn(page, columnX, top, fit.columns[c], c > 0 || first_ > 0);
  }
  double tableBottom = top + fit.height - FixedHeight();
  if (!section_.columns.empty() && first_ < items_.size())
    tableBottom += measure_.Metrics(style_.small).lineSpacing;
  const double bottom = y + frameHeight - style_.padding;
  if (!section_.footnote.empty() && fit.next == items_.size())
    DrawText(page, left, bottom - measure_.Metrics(style_.small).lineSpacing, section_.footnote,
             style_.small);
  if (section_.id == TSheetSectionId::Notes)
    for (double line = tableBottom + style_.writingLine; line <= bottom; line += style_.writingLine)
      page.shapes.push_back({TShapeKind::Rule, {left, line, inner_, 0}});
}

}  // namespace ostrogar
