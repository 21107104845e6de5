#include "tests/faults/writers.h"

#include <memory>
#include <sstream>

#include "editor/model/editor_model.h"
#include "generator/storage/character_file_writer.h"
#include "tests/storage/storage_fixture.h"

namespace ostrogar::testing {

namespace fs = std::filesystem;

namespace {

TWriter CharacterSave() {
  auto sheet = std::make_shared<TStorageSheet>();
  LoadBytes(*sheet, FixtureBytes("rich_2_0.otv"));
  // Notes long enough not to fit into what a nearly full disk has left.
  sheet->SetLines(TLinesField::MInfo, std::vector<std::string>(2000, "Długa notatka"));
  return {"CharacterSave", [sheet](const fs::path& target) { WriteCharacterFile(*sheet, target); },
          &otv::kGeneratorFileErrors};
}

TWriter EditorSave() {
  auto model = std::make_shared<otvedytor::TEditorModel>();
  std::istringstream in(FixtureBytes("rich_2_0.otv"));
  model->Load(in, "postac.otv");
  model->LRzeczyChange(310);
  model->EDaneChange(std::string(20000, 'x'));
  model->BOKClick();
  return {"EditorSave",
          [model](const fs::path& target) {
            // A failed save keeps the change to be saved again; each try is a fresh save.
            model->Save(target);
            model->EDaneChange(model->EDane());
            model->BOKClick();
          },
          &otv::kEditorFileErrors};
}

}  // namespace

std::vector<TWriter> Writers() {
  return {CharacterSave(), EditorSave()};
}

}  // namespace ostrogar::testing
