#include "tests/faults/writers.h"

#include <memory>
#include <sstream>

#include "common/atomic_file.h"
#include "editor/model/editor_model.h"
#include "generator/sheet/rtf_writer.h"
#include "generator/sheet/sheet_renderer.h"
#include "generator/sheet/styled_runs.h"
#include "generator/sheet/text_export.h"
#include "generator/storage/character_file_writer.h"
#include "generator/storage/ini_document.h"
#include "generator/storage/settings_file.h"
#include "tests/storage/storage_fixture.h"

namespace ostrogar::testing {

namespace fs = std::filesystem;

namespace {

TWriter CharacterSave() {
  auto sheet = std::make_shared<TStorageSheet>();
  LoadBytes(*sheet, FixtureBytes("rich_2_0.otv"));
  // Notes long enough not to fit into what a nearly full disk has left.
  sheet->SetLines(TLinesField::MInfo, std::vector<std::string>(2000, "Długa notatka"));
  return {"CharacterSave", [sheet](const fs::path& target) { WriteCharacterFile(*sheet, target); }};
}

TWriter EditorSave() {
  auto model = std::make_shared<otvedytor::TEditorModel>();
  std::istringstream in(FixtureBytes("rich_2_0.otv"));
  model->Load(in, "postac.otv");
  model->LRzeczyChange(310);
  model->EDaneChange(std::string(20000, 'x'));
  model->BOKClick();
  return {"EditorSave", [model](const fs::path& target) {
            // A failed save keeps the change to be saved again; each try is a fresh save.
            model->Save(target);
            model->EDaneChange(model->EDane());
            model->BOKClick();
          }};
}

// The sheet of a rich character in its card layout, as the print page holds it.
TStyledText RichSheet() {
  TStorageSheet sheet;
  LoadBytes(sheet, FixtureBytes("rich_2_0.otv"));
  return StyledSheet(RenderSheet(sheet, TSheetLayout::Card, {"13.12.2026", "12:00:00"}));
}

// What the print page's "Zapisz do pliku" does with the file the dialog gave: the plain sheet
// appended to the collected-characters file.
TWriter SheetAppend() {
  // Four sheets, more than the room left in the last block of a short file.
  std::string bytes;
  for (int copy = 0; copy < 4; ++copy) {
    bytes += SheetTextBytes(PlainSheet(RichSheet()));
  }
  return {"SheetAppend", [bytes](const fs::path& target) { otv::AppendToFile(target, bytes); }};
}

// What "Zapisz jako RTF" does with the file the dialog gave.
TWriter RtfSave() {
  const std::string document = RtfDocument(RichSheet());
  return {"RtfSave",
          [document](const fs::path& target) { otv::WriteFileAtomically(target, document); }};
}

// The settings file as the program's flush writes it: the file as it stands with the
// program's values set.
TWriter SettingsWrite() {
  return {"SettingsWrite", [](const fs::path& target) {
            TIniDocument document = ReadIniFile(target);
            document.SetValue(kSettingsSection, "zapotv", "/home/gracz/Postacie");
            WriteIniFile(target, document, "\r\n");
          }};
}

}  // namespace

std::vector<TWriter> Writers() {
  return {CharacterSave(), EditorSave(), SheetAppend(), RtfSave(), SettingsWrite()};
}

}  // namespace ostrogar::testing
