/*
 * Lays out one section of the sheet as a framed box that can be cut across pages and spread over
 * columns. The constructor turns the section into elements (title, lines of labelled values,
 * tracks, group headings, rows), then into units, one line of box height each, with their text
 * spans in spans_ and flags saying whether a unit starts its text, ends it, or must stay with the
 * unit before. FinishUnits builds running heights and look-ahead indexes over the units so that
 * Fit, Whole and Within can try heights without rebuilding. Draw paints a chosen TFit onto a page,
 * and CursorAt gives the TBoxCursor from which a new layout resumes a cut box.
 */
#include "generator/sheet/sheet_box_layout.h"

#include <algorithm>
#include <cmath>

namespace ostrogar {
namespace {

// Appended to a group heading repeated at the top of a column.
constexpr std::string_view kGroupContinued = " (cd.)";
// Appended to the section heading when the drawn part does not start at the box's beginning.
constexpr std::string_view kBoxContinued = " (ciąg dalszy)";
// Drawn at the right of marked rows; its width is reserved in every row once any row is marked.
constexpr std::string_view kMarker = " *";
constexpr double kFieldGap = 8;
// Added under the last line of a title or row, and under tracks and group headings.
constexpr double kRowPadding = 2;
// Added to the heading band's height and under the last line of values.
constexpr double kBandPadding = 4;
// Absorbs rounding when summed heights are compared with the room.
constexpr double kTolerance = 1e-6;
// A line of labelled values holds nine units: a narrow value takes one, a normal one three, a
// wide one the whole line.
constexpr double kFieldUnits = static_cast<double>(kMostValuesPerLine);
// A list shorter than this many rows is not spread over several columns.
constexpr double kLeastColumnRows = 5;

// Wide, and any value the switch does not handle, falls through to the full kFieldUnits, so such a
// value takes a whole line.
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

std::string Piece(std::string_view text, const TLineSpan& span) {
  return std::string(text.substr(span.begin, span.end - span.begin));
}

}  // namespace

TSheetBoxLayout::TSheetBoxLayout(const TSheetSection& section, double width,
                                 const ITextMeasure& measure, const TSheetStyle& style,
                                 std::string_view title, TBoxContent content,
                                 const TBoxCursor& start)
    : section_(section),
      measure_(measure),
      style_(style),
      start_(start),
      width_(width),
      inner_(width - 2 * style.padding) {
  // n columns need n*narrowest + (n-1)*gap, so adding one gap to both sides gives n = floor((inner
  // + gap) / (narrowest + gap)); inner 500, gap 10 and narrowest 150 give floor(510/160) = 3. The
  // result is at least one.
  const auto fitting = static_cast<std::size_t>(std::max(
      1.0, std::floor((inner_ + style.columnGap) / (style.narrowestColumn + style.columnGap))));
  columns_ = std::min(fitting, MostColumns(section.id));
  // The gaps between columns come off the inner width first; the rest is shared equally.
  columnWidth_ = (inner_ - static_cast<double>(columns_ - 1) * style.columnGap) /
                 static_cast<double>(columns_);
  if (!title.empty()) {
    title_ = title;
    titleFont_ = style.title;
    // The title shrinks a point at a time until it fits or reaches the smallest size; a title that
    // still does not fit is wrapped later by AddText.
    while (titleFont_.points > style.smallestTitle && !Fits(title, inner_, titleFont_, measure))
      titleFont_.points -= 1;
  }
  // The order matters: PlaceFields needs the field lines, MeasureTable the column width,
  // BuildUnits the text width set by MeasureTable, and FinishUnits the finished units.
  BuildElements(title, content);
  PlaceFields();
  MeasureTable();
  BuildUnits(start);
  FinishUnits();
}

void TSheetBoxLayout::BuildElements(std::string_view title, TBoxContent content) {
  using enum TElementKind;
  // Values and rows are numbered from content.first in the order they are built, so each keeps its
  // number whichever page it lands on.
  std::size_t next = content.first;
  if (!title.empty()) elements_.push_back({Title, 0, nullptr, content.title});
  double units = 0;
  for (const TSheetValue& value : section_.values) {
    // A new line starts when the next value would pass kFieldUnits or the line already holds
    // kMostValuesPerLine values; with the nine units of a line, three Normal values fill it and a
    // following Narrow starts another.
    const bool full = !fieldLines_.empty() && (units + Units(value.width) > kFieldUnits ||
                                               fieldLines_.back().size() == kMostValuesPerLine);
    if (fieldLines_.empty() || full) {
      fieldLines_.emplace_back();
      elements_.push_back({Values, fieldLines_.size() - 1});
      units = 0;
    }
    fieldLines_.back().push_back({&value, 0, 0, next++});
    units += Units(value.width);
  }
  // Tracks come after every values line and before the groups; only a group with a heading gets a
  // heading element.
  for (std::size_t t = 0; t < section_.tracks.size(); ++t)
    elements_.push_back({Track, t});
  for (std::size_t g = 0; g < section_.groups.size(); ++g) {
    const TSheetGroup& group = section_.groups[g];
    if (!group.heading.empty()) elements_.push_back({Heading, g});
    for (const TSheetRow& row : group.rows)
      elements_.push_back({Row, g, &row, next++});
  }
}

void TSheetBoxLayout::PlaceFields() {
  for (std::vector<TField>& line : fieldLines_) {
    double units = 0;
    for (const TField& field : line)
      units += Units(field.value->width);
    // The room left after the gaps is shared in proportion to units: inner 300 with a Narrow and a
    // Normal value gives room 292 and widths 73 and 219.
    const double room = inner_ - static_cast<double>(line.size() - 1) * kFieldGap;
    double x = 0;
    for (TField& field : line) {
      field.x = x;
      field.width = room * Units(field.value->width) / units;
      x += field.width + kFieldGap;
    }
  }
}

// Each number column is as wide as its widest entry (the first in the strong font) or its heading
// in the small font; the row text gets what the column has left.
void TSheetBoxLayout::MeasureTable() {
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
  // Headings past the number columns that any row uses are not measured here, and DrawColumn does
  // not draw them either.
  for (std::size_t j = 0; j < section_.columns.size() && j < numberWidths_.size(); ++j)
    numberWidths_[j] =
        std::max(numberWidths_[j], measure_.Width(section_.columns[j], style_.small));
  // The marker's width is reserved in every row once any row is marked, so that all number columns
  // line up.
  markerWidth_ = marked ? measure_.Width(kMarker, style_.body) : 0;
  textWidth_ = columnWidth_ - markerWidth_;
  for (const double number : numberWidths_)
    textWidth_ -= number + style_.numberGap;
}

void TSheetBoxLayout::BuildUnits(const TBoxCursor& start) {
  using enum TElementKind;
  // Only elements from the cursor on are built, and only the cursor's own element starts at its
  // offsets; a resumed box begins where it was cut.
  for (std::size_t e = start.element; e < elements_.size(); ++e) {
    const std::array<std::size_t, kMostValuesPerLine> from =
        e == start.element ? start.offsets : std::array<std::size_t, kMostValuesPerLine>{};
    const TElement& element = elements_[e];
    switch (element.kind) {
      case Title:
        AddText(e, title_, from[0], TUnitKind::TitleLine, titleFont_, inner_,
                measure_.Metrics(titleFont_).lineSpacing, kRowPadding);
        break;
      case Values:
        AddValues(e, from);
        break;
      case Track:
        // Tracks and headings are single units, each first and last at once and not held to the
        // unit before; they have no spans, and spans_.size() only records where spans would start.
        units_.push_back({TUnitKind::Track, false, true, true, e, spans_.size(),
                          TrackHeight(section_.tracks[element.index])});
        break;
      case Heading:
        units_.push_back(
            {TUnitKind::Heading, false, true, true, e, spans_.size(), HeadingHeight()});
        break;
      case Row:
        AddText(e, element.row->text, from[0], TUnitKind::RowLine, style_.body, textWidth_,
                measure_.Metrics(style_.body).lineSpacing, kRowPadding);
        break;
    }
  }
}

// The text from `from` in lines, each a line of the box; the lines of one text stay together
// where they can.
void TSheetBoxLayout::AddText(std::size_t element, std::string_view text, std::size_t from,
                              TUnitKind kind, const TPaperFont& font, double width,
                              double lineSpacing, double lastPadding) {
  std::size_t at = from;
  do {
    const TLineSpan line = NextLine(text, at, width, font, measure_);
    // A line is last when its next start reaches the text's end; only that line gets the extra
    // padding.
    const bool last = line.next >= text.size();
    // Each line after the first built here is held to the one before it; a line counts as the
    // text's first only when it starts at offset 0.
    units_.push_back({kind, at != from, at == 0, last, element, spans_.size(),
                      lineSpacing + (last ? lastPadding : 0)});
    spans_.push_back(line);
    at = line.next;
  } while (at < text.size());
}

// The labels, then the values' lines side by side, each value broken within its own width. A
// line of values that goes on after a cut shows again the labels of the values not yet done.
void TSheetBoxLayout::AddValues(std::size_t element,
                                const std::array<std::size_t, kMostValuesPerLine>& from) {
  const std::vector<TField>& fields = fieldLines_[elements_[element].index];
  // A non-zero offset means this values line was cut before and goes on here.
  const bool continuing = std::any_of(from.begin(), from.end(), [](std::size_t at) { return at; });
  // The labels unit holds one empty span per field at its offset, so DrawTop can tell which fields
  // have text left and CursorAt can resume each field from there.
  units_.push_back({TUnitKind::Labels, false, !continuing, false, element, spans_.size(),
                    measure_.Metrics(style_.small).lineSpacing});
  for (std::size_t f = 0; f < fields.size(); ++f)
    spans_.push_back({from[f], from[f], from[f]});

  const double lineSpacing = measure_.Metrics(style_.strong).lineSpacing;
  std::array<std::size_t, kMostValuesPerLine> at = from;
  for (bool firstLine = true;; firstLine = false) {
    const std::size_t first = spans_.size();
    bool done = true;
    for (std::size_t f = 0; f < fields.size(); ++f) {
      const std::string_view text = fields[f].value->value;
      // On the first line of a fresh values line every field gets a line, even an empty value;
      // after that, a finished field gets an empty span at its end.
      if (at[f] < text.size() || (firstLine && !continuing)) {
        const TLineSpan line = NextLine(text, at[f], fields[f].width, style_.strong, measure_);
        spans_.push_back(line);
        at[f] = line.next;
      } else {
        spans_.push_back({text.size(), text.size(), text.size()});
      }
      done = done && at[f] >= text.size();
    }
    // Every values line is held to the unit before, so the labels never end a column apart from
    // their values; the band padding goes under the line where all fields are done.
    units_.push_back({TUnitKind::Values, true, firstLine, done, element, first,
                      lineSpacing + (done ? kBandPadding : 0)});
    if (done) return;
  }
}

void TSheetBoxLayout::FinishUnits() {
  const std::size_t count = units_.size();
  // sums_[i] is the total height of units 0 to i-1.
  sums_.assign(count + 1, 0);
  for (std::size_t i = 0; i < count; ++i)
    sums_[i + 1] = sums_[i] + units_[i].height;
  kept_.assign(count, count);
  groupEnd_.assign(count, count);
  // Walking backwards, kept_[i] becomes the end of the run that must follow i unbroken: a row of
  // three lines at units 4 to 6 gives kept_[4] = 7. groupEnd_[i] ends the run of following row
  // lines in the same group, so from a heading it spans the whole group.
  for (std::size_t i = count; i-- > 0;) {
    if (i + 1 < count && units_[i + 1].keep)
      kept_[i] = kept_[i + 1];
    else
      kept_[i] = i + 1;
    const bool sameGroup =
        i + 1 < count && units_[i + 1].kind == TUnitKind::RowLine &&
        elements_[units_[i + 1].element].index == elements_[units_[i].element].index;
    groupEnd_[i] = sameGroup ? groupEnd_[i + 1] : i + 1;
  }
  // The first heading or row line starts the table; the units before it form the top, drawn across
  // the full box width. With no table it stays at the unit count.
  tableStart_ = count;
  for (std::size_t i = 0; i < count; ++i)
    if (units_[i].kind == TUnitKind::Heading || units_[i].kind == TUnitKind::RowLine) {
      tableStart_ = i;
      break;
    }
}

// Labels and values lines have one span per field, title and row lines one, tracks and headings
// none.
std::size_t TSheetBoxLayout::SpanCount(const TUnit& unit) const {
  const TElement& element = elements_[unit.element];
  if (element.kind == TElementKind::Values) return fieldLines_[element.index].size();
  return unit.kind == TUnitKind::TitleLine || unit.kind == TUnitKind::RowLine ? 1 : 0;
}

// Past the last unit the cursor points past the last element, meaning the box is done; otherwise
// it holds the unit's element and the start offsets of its spans.
TBoxCursor TSheetBoxLayout::CursorAt(std::size_t unit) const {
  if (unit >= units_.size()) return {elements_.size(), {}};
  const TUnit& line = units_[unit];
  TBoxCursor cursor{line.element, {}};
  for (std::size_t i = 0; i < SpanCount(line); ++i)
    cursor.offsets[i] = spans_[line.spans + i].begin;
  return cursor;
}

double TSheetBoxLayout::HeadingHeight() const {
  return measure_.Metrics(style_.group).lineSpacing + kRowPadding;
}

double TSheetBoxLayout::ColumnHeadHeight() const {
  return section_.columns.empty() ? 0 : measure_.Metrics(style_.small).lineSpacing;
}

// The room between the widest label and the widest limit, with a gap beside each, holds n boxes
// when n*size + (n-1)*gap fits: room 100, size 8 and gap 2 give floor(102/10) = 10. Never fewer
// than one.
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
  // The number of box lines is rounded up and is at least one, even with no boxes; the track is
  // never lower than a body line.
  const int lines = std::max(1, (track.boxes + BoxesPerLine() - 1) / BoxesPerLine());
  return std::max(measure_.Metrics(style_.body).lineSpacing,
                  lines * (style_.boxSize + style_.boxGap)) +
         kRowPadding;
}

// The heading band, the padding and the footnote, whatever the box holds.
double TSheetBoxLayout::FixedHeight() const {
  double height = measure_.Metrics(style_.heading).lineSpacing + kBandPadding + 2 * style_.padding;
  if (!section_.footnote.empty()) height += measure_.Metrics(style_.small).lineSpacing;
  return height;
}

// A column that starts inside a group repeats the group's heading, marked as continued.
bool TSheetBoxLayout::NeedsContinuedHeading(std::size_t unit, bool columnStart) const {
  return columnStart && units_[unit].kind == TUnitKind::RowLine &&
         !section_.groups[elements_[units_[unit].element].index].heading.empty();
}

// The lines above the table from `from` that fit the room, those that stay together kept
// together where they fit at all; `end` takes the first line left.
double TSheetBoxLayout::TopHeight(std::size_t from, double room, std::size_t& end) const {
  // A unit that starts a held run asks for the whole run's height when that run fits the room at
  // all, so a wrapped title is not split; a held unit, or a run too tall for the room, needs only
  // its own height. Only its own height is added, since the following units are checked in turn.
  double used = 0;
  std::size_t i = from;
  for (; i < tableStart_; ++i) {
    const double together = Height(i, std::min(kept_[i], tableStart_));
    const double own = units_[i].height;
    const double needed = !units_[i].keep && together <= room + kTolerance ? together : own;
    if (used + needed > room + kTolerance) break;
    used += own;
  }
  end = std::max(i, from);
  return used;
}

// Fills the columns one after the other up to the height, from the fit's first line of the
// table; a group's heading never ends a column, and a row goes on in the next column whole
// where it fits one.
void TSheetBoxLayout::FillTable(TFit& fit, double columnHeight) const {
  // The fit starts with one empty column, and a unit that does not fit moves to a new one; when
  // the unit does not fit even an empty column, or the last column allowed is full, the fit ends
  // there and fit.next points at that unit.
  fit.columns.assign(1, {});
  double used = 0;
  double tallest = 0;
  std::size_t i = fit.tableFrom;
  while (i < units_.size()) {
    const bool start = fit.columns.back().empty();
    // At a column's top, a line of a group with a heading also pays for the heading DrawColumn
    // repeats there.
    const double extra = NeedsContinuedHeading(i, start) ? HeadingHeight() : 0;
    const double own = units_[i].height + extra;
    double needed = own;
    if (units_[i].kind == TUnitKind::Heading) {
      // A group that fits a column whole is not cut; a longer one at least keeps its heading
      // with its first row.
      const double group = Height(i, groupEnd_[i]);
      if (group <= columnHeight + kTolerance) {
        needed = group;
      } else if (i + 1 < units_.size()) {
        const double row = Height(i + 1, kept_[i + 1]);
        // Column 100, heading 12 and a first row of three 11-point lines: 12 + 33 fits, so 45 is
        // needed; if the row does not fit, only its first line is needed.
        needed = own + (own + row <= columnHeight + kTolerance ? row : units_[i + 1].height);
      }
    } else if (!units_[i].keep) {
      // A unit that starts a held run asks for the whole run when it fits a column, so a row's
      // lines move together; a longer row is cut between its lines.
      const double together = extra + Height(i, kept_[i]);
      if (together <= columnHeight + kTolerance) needed = together;
    }
    if (used + needed > columnHeight + kTolerance) {
      if (start || fit.columns.size() == columns_) break;
      fit.columns.emplace_back();
      used = 0;
      continue;
    }
    // Only this unit's height is added; the tallest column is what later adds to the fit's height.
    used += own;
    tallest = std::max(tallest, used);
    fit.columns.back().push_back(i++);
  }
  fit.next = i;
  fit.height += tallest;
}

// The frame of the lines from `from`: the top's lines within `topRoom`, then, when the top is
// done, the table's in columns of the given height.
TSheetBoxLayout::TFit TSheetBoxLayout::Fit(std::size_t from, double topRoom, double columnHeight,
                                           bool wholeTop) const {
  // With wholeTop the top goes in whole and the columns get the given height; otherwise TopHeight
  // fits the top into topRoom, and the columns get what is left below it, less the column
  // headings.
  TFit fit;
  fit.from = from;
  double top = 0;
  if (wholeTop) {
    fit.tableFrom = std::max(from, tableStart_);
    top = Height(from, fit.tableFrom);
  } else {
    top = TopHeight(from, topRoom, fit.tableFrom);
  }
  fit.next = fit.tableFrom;
  fit.height = FixedHeight() + top;
  // No table is placed when the top was cut before its end or no units are left.
  if (fit.tableFrom < tableStart_ || fit.tableFrom == units_.size()) return fit;
  if (!wholeTop) columnHeight = topRoom - top - ColumnHeadHeight();
  TFit table = fit;
  FillTable(table, columnHeight);
  // When not even one table unit fits, only the top is kept, and its height leaves out the column
  // headings.
  if (table.next == fit.tableFrom) return fit;  // no room for the table
  table.height += ColumnHeadHeight();
  return table;
}

// The columns are balanced: the lowest height at which everything still fits, but a short
// list stays in one column rather than spread a row or two over each.
TSheetBoxLayout::TFit TSheetBoxLayout::Whole(std::size_t from, double limit) const {
  // least is the height with the table spread evenly over every column; if even that passes the
  // limit, a fit that places nothing, with that height, is returned.
  const std::size_t tableFrom = std::max(from, tableStart_);
  const double table = Height(tableFrom, units_.size());
  const double least = FixedHeight() + Height(from, tableFrom) +
                       (table > 0 ? ColumnHeadHeight() + table / static_cast<double>(columns_) : 0);
  if (least > limit) return {from, from, {}, from, least};
  // high is the whole table in one column plus room for one repeated heading.
  double high = HeadingHeight() + table;
  const double row = measure_.Metrics(style_.body).lineSpacing + kRowPadding;
  // A table that fits in five one-line rows per column is not balanced any lower.
  double low = std::min(high, kLeastColumnRows * row);
  if (Fit(from, 0, low, true).next == units_.size()) return Fit(from, 0, low, true);
  // Bisection narrows the column height between low and high to a quarter point, in at most 40
  // steps; the result is laid out at high.
  for (int step = 0; step < 40 && high - low > 0.25; ++step) {
    const double middle = (low + high) / 2;
    if (Fit(from, 0, middle, true).next == units_.size())
      high = middle;
    else
      low = middle;
  }
  return Fit(from, 0, high, true);
}

// The box is first tried whole and balanced; if it does not all fit the height, it is cut: with no
// room past the fixed parts nothing is placed, otherwise the top and as much table as fits.
TSheetBoxLayout::TFit TSheetBoxLayout::Within(std::size_t from, double height) const {
  const TFit whole = Whole(from, height);
  if (whole.next == units_.size() && whole.height <= height + kTolerance) return whole;
  const double room = height - FixedHeight();
  if (room <= 0) return {from, from, {}, from, FixedHeight()};
  return Fit(from, room, 0, false);
}

bool TSheetBoxLayout::Splittable() const {
  return MostColumns(section_.id) > 1 || section_.id == TSheetSectionId::Notes;
}

void TSheetBoxLayout::DrawText(TPaperPage& page, double x, double top, std::string text,
                               const TPaperFont& font, std::size_t content) const {
  // Callers pass the line's top; the baseline is that top plus the font's ascent.
  page.texts.push_back({x, top + measure_.Metrics(font).ascent, std::move(text), font, content});
}

void TSheetBoxLayout::DrawTrack(TPaperPage& page, double x, double top,
                                const TSheetTrack& track) const {
  // The widest label over all tracks is used, as in BoxesPerLine, so boxes start at the same x in
  // every track.
  double label = 0;
  for (const TSheetTrack& each : section_.tracks)
    label = std::max(label, measure_.Width(each.label, style_.body));
  const int perLine = BoxesPerLine();
  const double step = style_.boxSize + style_.boxGap;
  const double lineSpacing = measure_.Metrics(style_.body).lineSpacing;
  DrawText(page, x, top, track.label, style_.body);
  DrawText(page, x + inner_ - measure_.Width(track.limit, style_.small), top + 1, track.limit,
           style_.small);
  const double boxesX = x + label + style_.numberGap;
  // The boxes are centred on the first body line; box n goes to column n % perLine and line n /
  // perLine.
  const double boxesTop = top + (lineSpacing - style_.boxSize) / 2;
  for (int box = 0; box < track.boxes; ++box)
    page.shapes.push_back({TShapeKind::TickBox,
                           {boxesX + (box % perLine) * step, boxesTop + (box / perLine) * step,
                            style_.boxSize, style_.boxSize}});
}

void TSheetBoxLayout::DrawTop(TPaperPage& page, double x, double top, const TUnit& unit) const {
  const TElement& element = elements_[unit.element];
  switch (unit.kind) {
    case TUnitKind::TitleLine:
      DrawText(page, x, top, Piece(title_, spans_[unit.spans]), titleFont_, element.content);
      return;
    case TUnitKind::Labels:
      for (std::size_t f = 0; f < fieldLines_[element.index].size(); ++f) {
        const TField& field = fieldLines_[element.index][f];
        // On a fresh values line every label is drawn; on a continued one, only those of fields
        // with text left, each elided to its field's width.
        if (unit.first || spans_[unit.spans + f].begin < field.value->value.size())
          DrawText(page, x + field.x, top,
                   Elided(field.value->label, field.width, style_.small, measure_), style_.small);
      }
      return;
    case TUnitKind::Values:
      for (std::size_t f = 0; f < fieldLines_[element.index].size(); ++f) {
        const TField& field = fieldLines_[element.index][f];
        const TLineSpan& span = spans_[unit.spans + f];
        if (span.end > span.begin)
          DrawText(page, x + field.x, top, Piece(field.value->value, span), style_.strong,
                   field.content);
        // Under each field, the last values line gets a rule 2 points above the unit's bottom,
        // inside its padding.
        if (unit.last)
          page.shapes.push_back(
              {TShapeKind::Rule, {x + field.x, top + unit.height - 2, field.width, 0}});
      }
      return;
    case TUnitKind::Track:
      DrawTrack(page, x, top, section_.tracks[element.index]);
      return;
    default:
      return;
  }
}

// The numbers go before the text, so that the lines of a row follow each other in the PDF.
void TSheetBoxLayout::DrawRowLine(TPaperPage& page, double x, double top, const TUnit& unit) const {
  const TElement& element = elements_[unit.element];
  if (unit.first) {
    // Numbers are right-aligned, walking from the last column leftwards; the position moves by
    // each column's width and gap even where the row has no number, so the columns stay aligned.
    double right = x + columnWidth_ - markerWidth_;
    if (element.row->marked) DrawText(page, right, top, std::string(kMarker), style_.body);
    for (std::size_t j = numberWidths_.size(); j-- > 0;) {
      if (j < element.row->numbers.size()) {
        const TPaperFont& font = j == 0 ? style_.strong : style_.body;
        const std::string& number = element.row->numbers[j];
        DrawText(page, right - measure_.Width(number, font), top, number, font);
      }
      right -= numberWidths_[j] + style_.numberGap;
    }
  }
  const TLineSpan& span = spans_[unit.spans];
  // An empty span draws no text, but the row still takes its line.
  if (span.end > span.begin)
    DrawText(page, x, top, Piece(element.row->text, span), style_.body, element.content);
  if (unit.last)
    page.shapes.push_back({TShapeKind::Rule, {x, top + unit.height - 0.5, columnWidth_, 0}});
}

void TSheetBoxLayout::DrawColumn(TPaperPage& page, double x, double top,
                                 const std::vector<std::size_t>& units) const {
  if (!section_.columns.empty()) {
    double right = x + columnWidth_ - markerWidth_;
    for (std::size_t j = numberWidths_.size(); j-- > 0;) {
      if (j < section_.columns.size()) {
        const std::string& heading = section_.columns[j];
        DrawText(page, right - measure_.Width(heading, style_.small), top, heading, style_.small);
      }
      right -= numberWidths_[j] + style_.numberGap;
    }
    // The column headings take one small line at each column's top; Fit adds this height once for
    // the whole table.
    top += measure_.Metrics(style_.small).lineSpacing;
  }
  for (std::size_t k = 0; k < units.size(); ++k) {
    const TUnit& unit = units_[units[k]];
    const std::string& heading = section_.groups[elements_[unit.element].index].heading;
    // This matches the extra height FillTable reserved for a column that starts inside a group
    // with a heading.
    if (k == 0 && NeedsContinuedHeading(units[k], true)) {
      DrawText(page, x, top,
               Elided(heading + std::string(kGroupContinued), columnWidth_, style_.group, measure_),
               style_.group);
      top += HeadingHeight();
    }
    // The table holds only row lines and group headings, so any other unit is a heading, drawn
    // below its row padding.
    if (unit.kind == TUnitKind::RowLine)
      DrawRowLine(page, x, top, unit);
    else
      DrawText(page, x, top + kRowPadding, Elided(heading, columnWidth_, style_.group, measure_),
               style_.group);
    top += unit.height;
  }
}

void TSheetBoxLayout::Draw(TPaperPage& page, double x, double y, double frameHeight,
                           const TFit& fit) const {
  const double band = measure_.Metrics(style_.heading).lineSpacing + kBandPadding;
  // The band and the frame both span the full box width; the frame is as tall as the caller's
  // frameHeight.
  page.shapes.push_back({TShapeKind::Band, {x, y, width_, band}});
  page.shapes.push_back({TShapeKind::Frame, {x, y, width_, frameHeight}});
  // The heading gets the continued suffix unless StartsAt reports that this part begins at the
  // box's start.
  const std::string heading =
      section_.heading + std::string(StartsAt(fit.from) ? "" : kBoxContinued);
  DrawText(page, x + style_.padding, y + kBandPadding / 2,
           Elided(heading, inner_, style_.heading, measure_), style_.heading);

  const double left = x + style_.padding;
  double top = y + band + style_.padding;
  for (std::size_t i = fit.from; i < fit.tableFrom; ++i) {
    DrawTop(page, left, top, units_[i]);
    top += units_[i].height;
  }
  double tableBottom = top;
  const bool table = std::any_of(fit.columns.begin(), fit.columns.end(),
                                 [](const std::vector<std::size_t>& c) { return !c.empty(); });
  if (table) {
    for (std::size_t c = 0; c < fit.columns.size(); ++c) {
      const double columnX = left + static_cast<double>(c) * (columnWidth_ + style_.columnGap);
      DrawColumn(page, columnX, top, fit.columns[c]);
    }
    // fit.height less the fixed height is the top plus the column headings and the tallest column,
    // so this lands under the tallest column.
    tableBottom = y + band + style_.padding + (fit.height - FixedHeight());
  }
  const double bottom = y + frameHeight - style_.padding;
  // The footnote goes only on the part where the box ends, just above the bottom padding.
  if (!section_.footnote.empty() && fit.next == units_.size())
    DrawText(page, left, bottom - measure_.Metrics(style_.small).lineSpacing, section_.footnote,
             style_.small);
  // A notes section is ruled for handwriting, one rule every writingLine from below its content
  // down to the bottom padding.
  if (section_.id == TSheetSectionId::Notes)
    for (double line = tableBottom + style_.writingLine; line <= bottom; line += style_.writingLine)
      page.shapes.push_back({TShapeKind::Rule, {left, line, inner_, 0}});
}

}  // namespace ostrogar
