// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLabel>

namespace quarrion::editor {

class SystemShell;

// Our own settings for the about box: where its link leads and the two lines of credit.
struct AboutSettings {
  QString address = QStringLiteral("https://quarrion.example.org/");
  QString firstCredit = QStringLiteral("Level editor for the Quarrion caves");
  QString secondCredit = QStringLiteral("Made by the Quarrion team");
};

// "About": a small tool window with the program's name in shadowed letters, two credit lines and
// a link. The link turns red under the pointer; clicking it opens the address in the browser and
// closes the box.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  AboutBox(SystemShell& shell, const AboutSettings& settings, QWidget* parent);

  QLabel* link() const { return link_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void SetLinkColour(const QColor& colour);

  SystemShell& shell_;
  AboutSettings settings_;
  QLabel* link_;
};

}  // namespace quarrion::editor
