// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/about_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "editor/document/system_shell.h"
#include "editor/look.h"

namespace quarrion::editor {
namespace {

struct ShadowedText {
  QPoint at;
  QString text;
  QColor colour;
  bool outlined = false;  // white on the box's light grey needs a dark edge to be read
};

// Each title is drawn twice: the first copy, a pixel or two down and to the right, shows beneath
// the second as its shadow.
const std::array<ShadowedText, 4> kTitles{{
    {{19, 8}, QStringLiteral("Editor levels 1.0 for "), QColor(0, 255, 255)},
    {{18, 7}, QStringLiteral("Editor levels 1.0 for "), QColor(0, 0, 255)},
    {{7, 33}, QStringLiteral("Quarrion"), QColor(255, 0, 0)},
    {{6, 31}, QStringLiteral("Quarrion"), QColor(255, 255, 255), true},
}};

const QColor kOutline(40, 0, 0);

// The letters as a path with their top at `top`, as the box lays its texts out.
QPainterPath TextPath(const QFont& font, QPoint top, const QString& text) {
  QPainterPath path;
  path.addText(QPointF(top.x(), top.y() + QFontMetricsF(font).ascent()), font, text);
  return path;
}

}  // namespace

AboutBox::AboutBox(SystemShell& shell, const AboutSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), shell_(shell),
      settings_(settings) {
  setWindowTitle(QStringLiteral("About"));
  setFixedSize(214, 113);
  setModal(true);
  setMouseTracking(true);
  MakeLabel(this, settings_.firstCredit, {34, 64}, ArialPixels(11), Qt::black);
  MakeLabel(this, settings_.secondCredit, {34, 79}, ArialPixels(11), Qt::black);
  link_ = MakeLabel(this, settings_.address, {45, 96}, ArialPixels(11, true), Qt::black);
  link_->setCursor(Qt::PointingHandCursor);
  link_->setMouseTracking(true);
  link_->installEventFilter(this);
  if (parent) move(parent->pos() + QPoint(50, 50));
}

void AboutBox::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  const QFont font = ArialPixels(19, true);
  painter.setFont(font);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const ShadowedText& title : kTitles) {
    if (title.outlined) {
      painter.setPen(QPen(kOutline, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.setBrush(title.colour);
      painter.drawPath(TextPath(font, title.at, title.text));
      painter.setPen(Qt::NoPen);
      painter.drawPath(TextPath(font, title.at, title.text));  // the fill again, over the inner edge
      continue;
    }
    painter.setPen(title.colour);
    // The position is the top of the text, as the box lays its texts out.
    painter.drawText(QRect(title.at, QSize(width(), 24)), Qt::AlignLeft | Qt::AlignTop, title.text);
  }
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == link_) {
    if (event->type() == QEvent::MouseMove) {
      SetLinkColour(Qt::red);
      return true;  // the box beneath would turn it black again
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      shell_.OpenAddress(settings_.address.toStdString());
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void AboutBox::mouseMoveEvent(QMouseEvent* event) {
  SetLinkColour(Qt::black);
  QDialog::mouseMoveEvent(event);
}

void AboutBox::SetLinkColour(const QColor& colour) { SetTextColour(link_, colour); }

}  // namespace quarrion::editor
