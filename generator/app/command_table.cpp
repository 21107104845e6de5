/*
 * Ties each TCommand to a function run on the shared TComponents. Only the race reset, the roll
 * and the load also carry a history name; the rest have an empty one and are not recorded. The
 * race command first asks files.MayDiscard, so unsaved changes can be saved before the character
 * starts anew. The RTF and PDF rows call the general print Export with their export kind rather
 * than a handler of their own.
 */
#include "generator/app/command_table.h"

#include <array>

#include "generator/app/action_names.h"

namespace ostrogar {
namespace {

using C = TCommand;
using P = TComponents;

// clang-format off
constexpr std::array kCommandRows = {
    TCommandRow{C::BitBtn1Click, kRaceActionName, [](P& p) { if (p.files.MayDiscard(TDiscardReason::NewCharacter)) p.shell.BitBtn1Click(); }},
    TCommandRow{C::BLosujCechyClick, kRollActionName, [](P& p) { p.shell.BLosujCechyClick(); }},
    TCommandRow{C::BLoadClick, kLoadActionName, [](P& p) { p.files.BLoadClick(); }},
    TCommandRow{C::BSaveClick, {}, [](P& p) { p.files.BSaveClick(); }},
    TCommandRow{C::ZapiszJakoClick, {}, [](P& p) { p.files.ZapiszJakoClick(); }},
    TCommandRow{C::Ustawienia1Click, {}, [](P& p) { p.settings.Ustawienia1Click(); }},
    TCommandRow{C::BitBtn6Click1, {}, [](P& p) { p.updater.BitBtn6Click1(); }},
    TCommandRow{C::Wyjcie1Click, {}, [](P& p) { p.shell.Wyjcie1Click(); }},
    TCommandRow{C::Cofnij1Click, {}, [](P& p) { p.undo.Cofnij1Click(); }},
    TCommandRow{C::Ponow1Click, {}, [](P& p) { p.undo.Ponow1Click(); }},
    TCommandRow{C::Pomoc2Click, {}, [](P& p) { p.shell.Pomoc2Click(); }},
    TCommandRow{C::BoprogClick, {}, [](P& p) { p.shell.BoprogClick(); }},
    TCommandRow{C::BitBtn5Click, {}, [](P& p) { p.shell.BitBtn5Click(); }},
    TCommandRow{C::Label6Click, {}, [](P& p) { p.shell.Label6Click(); }},
    TCommandRow{C::Label10Click, {}, [](P& p) { p.shell.Label10Click(); }},
    TCommandRow{C::Label9Click, {}, [](P& p) { p.shell.Label9Click(); }},
    TCommandRow{C::GzapszrtfClick, {}, [](P& p) { p.print.Export(TExport::SheetRtf); }},
    TCommandRow{C::GzapiszClick, {}, [](P& p) { p.print.GzapiszClick(); }},
    TCommandRow{C::GDrukujClick, {}, [](P& p) { p.print.GDrukujClick(); }},
    TCommandRow{C::GPodgladClick, {}, [](P& p) { p.print.GPodgladClick(); }},
    TCommandRow{C::GEksportPdfClick, {}, [](P& p) { p.print.Export(TExport::Pdf); }},
    TCommandRow{C::GKopiujAllClick, {}, [](P& p) { p.print.GKopiujAllClick(); }},
    TCommandRow{C::GKopiujClick, {}, [](P& p) { p.print.GKopiujClick(); }},
    TCommandRow{C::GPOwiekszClick, {}, [](P& p) { p.print.GPOwiekszClick(); }},
    TCommandRow{C::GCzcionkaNormalClick, {}, [](P& p) { p.print.GCzcionkaNormalClick(); }},
    TCommandRow{C::GZmniejszClick, {}, [](P& p) { p.print.GZmniejszClick(); }},
    TCommandRow{C::GBoldClick, {}, [](P& p) { p.print.GBoldClick(); }},
};
// clang-format on
static_assert(FollowsEnumOrder(kCommandRows, kCommandCount));

}  // namespace

// Rows are stored in TCommand order, which the static_assert on FollowsEnumOrder is there to hold.
// A lookup is therefore one index, not a search; id must be one of the enum's values.
const TCommandRow& CommandRow(TCommand id) {
  return kCommandRows[IndexOf(id)];
}

}  // namespace ostrogar
