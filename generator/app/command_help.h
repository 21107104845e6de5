/*
 * Describes, for the help, what each command does. There is one row per TCommand in enum order,
 * fixed at compile time, and a separate sentence for the recent-files submenu.
 */
#pragma once

#include <array>
#include <string_view>

#include "generator/app/commands.h"

// What each command does, as the help's lists of commands describe it next to the command's
// captions and keys, which the build takes from kCommandControls.
namespace ostrogar {

// Pairs a command with the sentence the help shows for it.
struct TCommandHelpRow {
  // Repeats the row's position in TCommand. The table is sized by kCommandCount and passed to
  // FollowsEnumOrder in a static_assert, so a new command needs its row at the same place as in
  // the enum.
  TCommand id;
  // Polish prose held as a view of a string literal, so the whole table stays constexpr.
  std::string_view does;
};

// clang-format off
inline constexpr std::array<TCommandHelpRow, kCommandCount> kCommandHelp = {{
    {TCommand::BitBtn1Click, "Otwiera okno wyboru rasy. Po „OK” postać zaczyna się od nowa z ograniczeniami i umiejętnościami wrodzonymi wybranej rasy; „Anuluj” niczego nie zmienia."},
    {TCommand::BLosujCechyClick, "Losuje poziomy dziewięciu cech w granicach, na które pozwala rasa. Liczba punktów na cechy zostaje dopasowana do wylosowanych poziomów, a wydane punkty umiejętności zostają."},
    {TCommand::BLoadClick, "Wczytuje postać z pliku .otv."},
    {TCommand::BSaveClick, "Zapisuje postać w jej pliku .otv; postać, która nie ma jeszcze pliku, zapisuje pod nazwą wybraną w oknie zapisu."},
    {TCommand::ZapiszJakoClick, "Zapisuje postać w pliku .otv wybranym w oknie zapisu."},
    {TCommand::Ustawienia1Click, "Otwiera okno „Ustawienia”."},
    {TCommand::BitBtn6Click1, "Uruchamia program sprawdzający, czy jest nowsza wersja."},
    {TCommand::Wyjcie1Click, "Zamyka program; przedtem pyta o potwierdzenie, a o niezapisanej postaci przypomina."},
    {TCommand::Cofnij1Click, "Cofa ostatnią zmianę postaci, której nazwę podaje menu. Także w polu tekstowym: jednym krokiem jest cała edycja pola."},
    {TCommand::Ponow1Click, "Przywraca ostatnio cofniętą zmianę."},
    {TCommand::Pomoc2Click, "Otwiera tę pomoc na spisie treści. Klawisz F1 otwiera ją od razu przy opisie miejsca, w którym pracujesz."},
    {TCommand::BoprogClick, "Pokazuje informacje o programie i jego autorach."},
    {TCommand::BitBtn5Click, "Otwiera w przeglądarce stronę internetową gry."},
    {TCommand::Label6Click, "Otwiera program pocztowy z listem do autorów."},
    {TCommand::Label10Click, "Otwiera w przeglądarce stronę programu."},
    {TCommand::Label9Click, "Otwiera w przeglądarce oficjalną stronę gry."},
    {TCommand::GzapszrtfClick, "Zapisuje opis postaci z pola wydruku jako plik RTF."},
    {TCommand::GzapiszClick, "Dopisuje opis postaci na końcu pliku tekstowego."},
    {TCommand::GDrukujClick, "Drukuje postać w wybranym stylu wydruku."},
    {TCommand::GPodgladClick, "Pokazuje strony tak, jak zostaną wydrukowane."},
    {TCommand::GEksportPdfClick, "Zapisuje postać w wybranym stylu wydruku jako plik PDF."},
    {TCommand::GKopiujAllClick, "Kopiuje cały tekst opisu do schowka."},
    {TCommand::GKopiujClick, "Kopiuje zaznaczony tekst opisu do schowka."},
    {TCommand::GPOwiekszClick, "Powiększa tekst opisu."},
    {TCommand::GCzcionkaNormalClick, "Przywraca standardową wielkość tekstu opisu."},
    {TCommand::GZmniejszClick, "Pomniejsza tekst opisu."},
    {TCommand::GBoldClick, "Pogrubia zaznaczony tekst opisu."},
}};
// clang-format on
static_assert(FollowsEnumOrder(kCommandHelp, kCommandCount));

// The submenu of the files opened or saved last, which has no command of its own.
inline constexpr std::string_view kRecentFilesHelp =
    "Wczytuje jeden z ośmiu plików postaci otwieranych lub zapisywanych ostatnio.";

}  // namespace ostrogar
