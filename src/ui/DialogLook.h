#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace cuentas {

// The look the program's dialogs share: their colours, plain labels, flat text fields with a
// one-pixel black line round them, and outline frames.
namespace look {

inline const QColor kBackground(210, 255, 210);
inline const QColor kSolutionsBackground(168, 226, 255);
inline const QColor kNavy(0, 0, 128);
inline const QColor kMaroon(128, 0, 0);
inline const QColor kGreen(0, 198, 99);

// The frame of the program's dialogs, which keep their size: a title and a close button only.
inline constexpr Qt::WindowFlags kDialogFrame = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                Qt::WindowCloseButtonHint |
                                                Qt::MSWindowsFixedSizeDialogHint;
// What every such dialog sets first: its object name, title and fixed size, the dialogs' face,
// and its background.
void setUpDialog(QWidget *dialog, const QString &name, const QString &title, QSize size,
                 const QColor &background = kBackground);

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);
// The widget's whole area in the colour.
void fill(QWidget *widget, const QColor &colour);
// A plain-text label, top left aligned.
QLabel *label(const QString &name, const QString &text, QWidget *parent);
// A label sized to its text, as the dialogs' small captions are.
QLabel *caption(const QString &name, const QString &text, QPoint at, QWidget *parent);
QLineEdit *edit(const QString &name, const QRect &geometry, int maxLength, QWidget *parent);
QRadioButton *radio(const QString &name, const QString &text, const QRect &geometry,
                    QWidget *parent);
// A one-pixel black outline that lets the mouse through to what it surrounds.
QFrame *shape(const QString &name, const QRect &geometry, QWidget *parent);

} // namespace look
} // namespace cuentas
