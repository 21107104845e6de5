/*
 * Turns styled text into an HTML page or into plain text. HtmlDocument keeps the lines in a pre
 * block and wraps each run in a span carrying its size and weight, escaping the run's text.
 */
#include "generator/sheet/html_writer.h"

namespace ostrogar {
namespace {

// Escapes the characters that would end a tag or an attribute; single quotes pass through, as
// every attribute written here uses double quotes.
void AppendEscaped(std::string& out, const std::string& text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
}

}  // namespace

std::string HtmlDocument(const TStyledText& text) {
  std::string out =
      "<html><head><meta charset=\"utf-8\"></head><body>"
      "<pre style=\"font-family: 'Courier New', 'Liberation Mono', monospace;\">";
  for (const TStyledLine& line : text) {
    for (const TStyledRun& run : line) {
      out += "<span style=\"font-size: " + std::to_string(run.pointSize) + "pt;";
      out += run.bold ? " font-weight: bold;\">" : "\">";
      AppendEscaped(out, run.text);
      out += "</span>";
    }
    // Inside pre the newline itself breaks the line.
    out += '\n';
  }
  out += "</pre></body></html>";
  return out;
}

std::string PlainText(const TStyledText& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // No newline follows the last line, unlike HtmlDocument, which ends every line with one.
    if (i > 0) out += '\n';
    for (const TStyledRun& run : text[i])
      out += run.text;
  }
  return out;
}

}  // namespace ostrogar
