/*
 * Sets up the dialogs and makes their small widgets. setUpDialog() comes first, as it gives the
 * dialog the font that edit() copies from its parent. The makers return children owned by the
 * parent they are given, each with an object name and placed in pixels, except that label() leaves
 * the placing to its caller. Colours go through the palette, but the text fields take theirs from
 * a style sheet.
 */
#include "ui/DialogLook.h"

#include "ui/UiFont.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace cuentas::look {

namespace {

// A style sheet on a widget stops its parent's font reaching it, so the font is handed over
// where the style is set.
const QString kEditStyle = QStringLiteral(R"(
QLineEdit { border: 1px solid black; background: white; padding: 0px 1px; }
QLineEdit:disabled { background: rgb(170, 255, 255); color: rgb(109, 109, 109); }
)");

} // namespace

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour) {
    // Works on a copy of the palette, so the other roles keep their colours; the role changes for
    // the active, inactive and disabled states alike.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void fill(QWidget *widget, const QColor &colour) {
    setColour(widget, QPalette::Window, colour);
    // Without this a plain child widget would ignore its Window colour and show its parent
    // through.
    widget->setAutoFillBackground(true);
}

void setUpDialog(QWidget *dialog, const QString &name, const QString &title, QSize size,
                 const QColor &background) {
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    dialog->setFixedSize(size);
    dialog->setFont(uiFont(u"MS Sans Serif", 8));
    fill(dialog, background);
}

QLabel *label(const QString &name, const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel *caption(const QString &name, const QString &text, QPoint at, QWidget *parent) {
    QLabel *caption = label(name, text, parent);
    caption->move(at);
    // Measured once, with the present text and font; whoever changes either later must size it
    // again.
    caption->adjustSize();
    return caption;
}

// The parent must not be null here: its font is read.
QLineEdit *edit(const QString &name, const QRect &geometry, int maxLength, QWidget *parent) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFont(parent->font());
    edit->setStyleSheet(kEditStyle);
    edit->setGeometry(geometry);
    edit->setMaxLength(maxLength);
    return edit;
}

QRadioButton *radio(const QString &name, const QString &text, const QRect &geometry,
                    QWidget *parent) {
    auto *button = new QRadioButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

QFrame *shape(const QString &name, const QRect &geometry, QWidget *parent) {
    auto *shape = new QFrame(parent);
    shape->setObjectName(name);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(1);
    shape->setGeometry(geometry);
    // A plain frame draws its line in WindowText, so this makes the outline black.
    setColour(shape, QPalette::WindowText, Qt::black);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shape;
}

} // namespace cuentas::look
