#pragma once

#include "tests/common/temporary_folder.h"

namespace ostrogar::testing {

// One temporary folder for the tests of both programs.
using otv::testing::TTemporaryFolder;

}  // namespace ostrogar::testing
