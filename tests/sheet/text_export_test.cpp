/*
 * Tests exporting sheet lines as bytes: code page 1250 text, each line ended by CR LF, with styles
 * dropped. Text that the code page cannot hold raises TUserError, and an output stream that fails
 * partway raises TFileError.
 */
#include "generator/sheet/text_export.h"

#include <gtest/gtest.h>

#include <ostream>
#include <streambuf>

#include "common/user_error.h"

namespace ostrogar {
namespace {

// Accepts `room` bytes, then fails like a full disk.
class TFullBuffer : public std::streambuf {
 public:
  explicit TFullBuffer(std::size_t room) : room_(room) {}

 protected:
  // A streambuf without a buffer goes through overflow for each character. Returning eof once room
  // reaches zero makes the ostream flag the write as failed.
  int_type overflow(int_type ch) override {
    if (room_ == 0) return traits_type::eof();
    --room_;
    return ch;
  }

 private:
  std::size_t room_;
};

TEST(TextExport, WritesCodePage1250LinesEndedByCrLfWithoutStyles) {
  const TSheetLines lines = {
      {"Żółw Ścibor", TLineStyle::Title}, {"", TLineStyle::Plain}, {"Postać", TLineStyle::Heading}};
  EXPECT_EQ(SheetTextBytes(lines), "\xAF\xF3\xB3w \x8C\x63ibor\r\n\r\nPosta\xE6\r\n");
}

TEST(TextExport, RefusesTextTheCodePageCannotHold) {
  EXPECT_THROW(SheetTextBytes({{"Smok 龍", TLineStyle::Plain}}), otv::TUserError);
}

TEST(TextExport, FailingStreamIsAnError) {
  // Five bytes are fewer than "Ostrogar" alone, so the write fails before the line is complete.
  TFullBuffer buffer(5);
  std::ostream out(&buffer);
  EXPECT_THROW(WriteSheetText(out, {{"Ostrogar", TLineStyle::Plain}}), otv::TFileError);
}

}  // namespace
}  // namespace ostrogar
