/*
 * Finds and registers the sheet's four font files with Qt and checks that the laid-out text can be
 * drawn in them. SheetFontFolders lists the folders searched, in order. LoadSheetFonts loads every
 * face once per process, and a missing or unreadable file becomes an otv::TUserError.
 * CheckDrawable walks every character of every page, asks TDrawableCharacters whether the text's
 * font has a glyph for it, and throws on the first one that cannot be drawn.
 */
#include "generator/paper/sheet_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <array>
#include <map>
#include <set>

#include "common/user_error.h"
#include "generator/paper/qt_text_measure.h"

namespace ostrogar {
namespace {

struct TFace {
  const char* file;
  const char* family;
};

// A regular and a bold file for each of the two families; all four must load.
constexpr std::array kFaces = {
    TFace{"LiberationMono-Regular.ttf", kMonoFamily},
    TFace{"LiberationMono-Bold.ttf", kMonoFamily},
    TFace{"LiberationSans-Regular.ttf", kSansFamily},
    TFace{"LiberationSans-Bold.ttf", kSansFamily},
};

std::string Utf8(const QString& text) {
  return text.toStdString();
}

// Loads one face; an error when no folder holds it or Qt cannot read it as the family.
void LoadFace(const TFace& face, const QStringList& folders) {
  // Folders are tried in order, and the first that holds the file decides.
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(face.file));
    if (!QFileInfo(path).isFile()) continue;
    const int id = QFontDatabase::addApplicationFont(path);
    // A file that exists but fails to load, or loads as another family, throws at once. Later
    // folders are not tried.
    if (id >= 0 &&
        QFontDatabase::applicationFontFamilies(id).contains(QString::fromLatin1(face.family)))
      return;
    throw otv::TUserError("Nie można wczytać czcionki karty „" + std::string(face.family) +
                          "” z pliku „" + Utf8(QDir::toNativeSeparators(path)) +
                          "”. Zainstaluj program ponownie.");
  }
  // Reached only when no folder holds the file. The message lists every folder searched.
  throw otv::TUserError("Brak czcionki karty „" + std::string(face.family) + "” (plik „" +
                        face.file +
                        "” nie został znaleziony w: " + Utf8(folders.join(QStringLiteral(", "))) +
                        "). Zainstaluj program ponownie.");
}

// What a font can draw, learnt one character at a time.
class TDrawableCharacters {
 public:
  bool Drawable(const TPaperFont& font, char32_t character) {
    // Fonts are keyed by face and boldness only. The metrics are built from the first font seen
    // for that key, at its size.
    auto [known, fresh] = fonts_.try_emplace(Key(font), QFontMetricsF(PaperQFont(font)));
    TFontCharacters& characters = known->second;
    // Only drawable characters are remembered. A character found missing is looked up again each
    // time it appears, though CheckDrawable throws on the first one anyway.
    if (characters.drawable.contains(character)) return true;
    if (!characters.metrics.inFontUcs4(character)) return false;
    characters.drawable.insert(character);
    return true;
  }

 private:
  struct TFontCharacters {
    explicit TFontCharacters(QFontMetricsF m) : metrics(std::move(m)) {}
    QFontMetricsF metrics;
    std::set<char32_t> drawable;
  };
  static std::pair<int, bool> Key(const TPaperFont& font) {
    return {font.face == TTypeface::Mono ? 1 : 0, font.bold};
  }
  std::map<std::pair<int, bool>, TFontCharacters> fonts_;
};

// Spaces and control characters take no ink: there is nothing of them to lose.
bool Inked(char32_t character) {
  // Excludes everything up to and including the space, the controls from 0x7F to 0x9F, and the
  // no-break space 0xA0.
  return character > U' ' && !(character >= 0x7F && character < 0xA0) && character != 0xA0;
}

}  // namespace

QStringList SheetFontFolders() {
  const QString program = QCoreApplication::applicationDirPath();
  // Searched in this order: a "fonts" folder beside the program, then the shared data folder one
  // level up, then any system folder fixed when building.
  QStringList folders{QDir(program).filePath(QStringLiteral("fonts")),
                      QDir(program).filePath(QStringLiteral("../share/ostrogar/fonts"))};
#ifdef OSTROGAR_SYSTEM_FONT_FOLDER
  folders.append(QStringLiteral(OSTROGAR_SYSTEM_FONT_FOLDER));
#endif
  for (QString& folder : folders)
    folder = QDir::cleanPath(folder);
  return folders;
}

void LoadSheetFontsFrom(const QStringList& folders) {
  for (const TFace& face : kFaces)
    LoadFace(face, folders);
}

void LoadSheetFonts() {
  // The flag is set only after every face has loaded. A failed load throws before it is set, so
  // the next call tries again.
  static bool loaded = false;
  if (loaded) return;
  LoadSheetFontsFrom(SheetFontFolders());
  loaded = true;
}

void CheckDrawable(const TPaperPages& pages) {
  TDrawableCharacters drawable;
  for (const TPaperPage& page : pages.pages)
    for (const TPaperText& text : page.texts) {
      const QString line =
          QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size()));
      // Works on code points, so a character outside the first plane is checked as one character,
      // not as two surrogates.
      for (const char32_t character : line.toUcs4()) {
        if (!Inked(character) || drawable.Drawable(text.font, character)) continue;
        const QString shown = QString::fromUcs4(&character, 1);
        // The message shows the character and its code in at least four uppercase hex digits:
        // 0x3A9 gives "03A9". It also names the family of the font it failed in.
        throw otv::TUserError("Znaku „" + Utf8(shown) + "” (U+" +
                              Utf8(QStringLiteral("%1")
                                       .arg(static_cast<uint>(character), 4, 16, QLatin1Char('0'))
                                       .toUpper()) +
                              ") nie da się wydrukować czcionką karty „" +
                              (text.font.face == TTypeface::Mono ? kMonoFamily : kSansFamily) +
                              "”. Usuń go z postaci albo zamień na inny i spróbuj ponownie.");
      }
    }
}

}  // namespace ostrogar
