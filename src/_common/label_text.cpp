/*
 * Measures a text's width relative to its line height with Qt's font metrics, for C++ callers and,
 * through StrWidthK, for the scripts. Also fills labels that may have no value to show.
 */
#include "_common/label_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>

#include "_common/export_guard.h"
#include "platform/text/codepage.h"
#include "platform/ui/application.h"
#include "zemdesk/zemdesk.h"

namespace zemdesk {
namespace {

// The scripts name Windows fonts; these have free fonts with the same metrics.
void RegisterSubstitutes() {
  static bool done = false;
  if (done) return;
  done = true;
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Liberation Sans"});
  QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Liberation Sans"});
}

}  // namespace

double MeasureTextWidthRatio(const std::string& text, const std::string& fontName) {
  if (!ui::HasWindowPlatform()) return 0;
  // Qt needs its application object before fonts can be measured, and the substitutes must be
  // registered before the font is resolved.
  ui::EnsureApplication();
  RegisterSubstitutes();
  QFont font(QString::fromStdString(fontName));
  font.setPointSize(10);
  const QFontMetricsF metrics(font);
  const double height = metrics.height();
  // Guards the division; 0 also stands for "cannot be measured" when there is no window platform.
  if (height <= 0) return 0;
  return metrics.horizontalAdvance(QString::fromStdString(text)) / height;
}

void SetLabelOrAbsent(QLabel& label, const std::string& text, bool absent) {
  label.setText(QString::fromStdString(absent ? std::string("отсутствует") : text));
}

}  // namespace zemdesk

// Arguments arrive in the ANSI code page and are converted first; 0 is the fallback handed to
// GuardExport.
ZD_EXPORT double StrWidthK(const char* text, const char* fontName) {
  return zemdesk::GuardExport<double>(0, [&] {
    return zemdesk::MeasureTextWidthRatio(zemdesk::text::FromAnsiArg(text), zemdesk::text::FromAnsiArg(fontName));
  });
}
