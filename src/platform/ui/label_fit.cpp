#include "platform/ui/label_fit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <algorithm>
#include <climits>
#include <vector>

namespace zemdesk::ui {
namespace {

// The most room kept between a widened widget and the next one to its right, and between the
// content of a container and its right edge.
constexpr int kMaxGap = 8;

int Right(const QRect& r) { return r.x() + r.width(); }

bool SameRow(const QRect& a, const QRect& b) { return a.y() < b.y() + b.height() && b.y() < a.y() + a.height(); }

// The text as it is drawn: markup and the mnemonic's "&" take no room.
QString ShownText(const QLabel& label) {
  if (label.textFormat() == Qt::RichText ||
      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()))) {
    return QTextDocumentFragment::fromHtml(label.text()).toPlainText();
  }
  QString text = label.text();
  if (label.buddy()) text.replace(QRegularExpression("&(.)"), "\\1");
  return text;
}

// The whole text on one line, with the label's frame, margins and indent.
int OneLineWidth(const QLabel& label) {
  const int frame = label.width() - label.contentsRect().width();
  const int indent = std::max(label.indent(), 0);
  return label.fontMetrics().horizontalAdvance(ShownText(label)) + frame + 2 * label.margin() + indent;
}

std::vector<QWidget*> ChildWidgets(QWidget& parent) {
  std::vector<QWidget*> children;
  for (QObject* o : parent.children()) {
    if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow()) children.push_back(static_cast<QWidget*>(o));
  }
  return children;
}

int ContentRight(QWidget& parent) {
  int right = 0;
  for (const QWidget* c : ChildWidgets(parent)) right = std::max(right, Right(c->geometry()));
  return right;
}

// Whether the parent decides the widget's geometry (a layout, the pages of a stack, the stack
// of a tab widget) rather than the form's own positions.
bool PlacedByParent(const QWidget& w, QWidget& parent) {
  if (parent.layout() && parent.layout()->indexOf(&w) >= 0) return true;
  return qobject_cast<QStackedWidget*>(&parent) || qobject_cast<QTabWidget*>(&parent);
}

void Widen(QWidget& w, int delta);

void WidenWindow(QWidget& window, int delta) {
  const int width = window.width() + delta;
  // A form of a fixed size stays fixed, at its new width.
  if (window.minimumWidth() == window.maximumWidth()) {
    window.setFixedWidth(width);
    return;
  }
  window.setMaximumWidth(std::max(window.maximumWidth(), width));
  window.resize(width, window.height());
}

// What stands right of the widget in its row, from the nearest one on, moves right together with
// everything right of that one, so that the form's columns stay aligned and nothing covers the
// widget's `used` width.
void MoveRightNeighbours(QWidget& parent, const QWidget& w, const QRect& old, int used) {
  int nearest = INT_MAX;
  for (const QWidget* c : ChildWidgets(parent)) {
    if (c != &w && c->x() > old.x() && SameRow(c->geometry(), old)) nearest = std::min(nearest, c->x());
  }
  if (nearest == INT_MAX) return;
  const int gap = std::clamp(nearest - Right(old), 0, kMaxGap);
  const int shift = w.x() + used + gap - nearest;
  if (shift <= 0) return;
  for (QWidget* c : ChildWidgets(parent)) {
    if (c != &w && c->x() >= nearest) c->move(c->x() + shift, c->y());
  }
}

// Gives the widget, just resized from `old`, the room of its `used` width in a container laid
// out by position; the container grows when its content, which reached `contentBefore`, no
// longer fits.
void MakeRoom(QWidget& w, const QRect& old, int used, int contentBefore) {
  QWidget& parent = *w.parentWidget();
  const int margin = std::clamp(parent.width() - contentBefore, 0, kMaxGap);
  MoveRightNeighbours(parent, w, old, used);
  const int contentAfter = ContentRight(parent);
  Widen(parent, std::min(contentAfter - contentBefore, contentAfter + margin - parent.width()));
}

void Widen(QWidget& w, int delta) {
  if (delta <= 0) return;
  if (w.isWindow()) return WidenWindow(w, delta);
  QWidget* parent = w.parentWidget();
  if (!parent) return;
  const int width = w.width() + delta;
  if (PlacedByParent(w, *parent)) {
    // The parent gives the room: the widget asks for it, and the parent grows by as much.
    w.setMinimumWidth(width);
    return Widen(*parent, delta);
  }
  const QRect old = w.geometry();
  const int contentBefore = ContentRight(*parent);
  w.setMaximumWidth(std::max(w.maximumWidth(), width));
  w.resize(width, old.height());
  MakeRoom(w, old, width, contentBefore);
}

class TLabelFitter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    // Sent once the window's own show handler has filled in its texts, before it is drawn.
    if (event->type() == QEvent::ShowToParent && object->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(object);
      if (widget->isWindow()) FitLabels(*widget);
    }
    return false;
  }
};

}  // namespace

int NeededLabelWidth(const QLabel& label) {
  const int width = label.width();
  if (label.text().isEmpty()) return width;
  if (!label.wordWrap()) return std::max(width, OneLineWidth(label));
  if (label.heightForWidth(width) <= label.height()) return width;
  // The least width whose wrapped lines fit the height; at most the text on one line.
  int low = width;
  int high = std::max(width, OneLineWidth(label));
  while (low + 1 < high) {
    const int middle = (low + high) / 2;
    if (label.heightForWidth(middle) <= label.height()) {
      high = middle;
    } else {
      low = middle;
    }
  }
  return high;
}

void FitLabels(QWidget& form) {
  for (QLabel* label : form.findChildren<QLabel*>()) {
    if (label->window() != &form) continue;  // a window of its own fits when it is shown
    const int needed = NeededLabelWidth(*label);
    if (needed > label->width()) {
      Widen(*label, needed - label->width());
    } else if (label->parentWidget() && !PlacedByParent(*label, *label->parentWidget())) {
      // Wide enough, but what stands right of it may still cover its text.
      const bool fromLeft = !(label->alignment() & (Qt::AlignRight | Qt::AlignHCenter));
      MakeRoom(*label, label->geometry(), fromLeft ? std::min(OneLineWidth(*label), label->width()) : label->width(),
               ContentRight(*label->parentWidget()));
    }
  }
}

void FitLabelsOnShow() {
  static bool installed = false;
  if (installed || !QCoreApplication::instance()) return;
  QCoreApplication::instance()->installEventFilter(new TLabelFitter(QCoreApplication::instance()));
  installed = true;
}

}  // namespace zemdesk::ui
