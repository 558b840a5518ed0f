#include "practice/SummaryView.h"

#include "practice/PlaceWords.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cuentas {

SummaryView::SummaryView(QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("summary"));
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    auto *title = new QLabel(QStringLiteral("Ronda terminada"), this);
    QFont big = title->font();
    big.setPixelSize(40);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("summaryText"));
    m_text->setTextFormat(Qt::PlainText);
    big.setPixelSize(28);
    big.setBold(false);
    m_text->setFont(big);
    m_text->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_text);
    layout->addSpacing(24);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto add = [&](const QString &name, const QString &text) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setMinimumHeight(64);
        button->setMinimumWidth(260);
        // Intro presses the button that has the focus, as Space does.
        button->setAutoDefault(true);
        QFont font = button->font();
        font.setPixelSize(22);
        button->setFont(font);
        buttons->addWidget(button);
        return button;
    };
    m_again = add(QStringLiteral("again"), QStringLiteral("&Otra vez"));
    m_print = add(QStringLiteral("printRound"), QStringLiteral("&Imprimir la ronda"));
    m_close = add(QStringLiteral("close"), QStringLiteral("Cerr&ar"));
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
}

QStringList SummaryView::lines(const RoundSummary &summary) {
    QStringList out{QStringLiteral("Divisiones hechas: %1").arg(summary.done),
                    QStringLiteral("Bien a la primera: %1").arg(summary.rightFirstTime),
                    QStringLiteral("Con ayuda: %1").arg(summary.withHelp)};
    if (const std::optional<PlaceRole> worst = summary.worstStep())
        out << QStringLiteral("Lo que más ha fallado: %1")
                   .arg(QString::fromStdString(PlaceWords::stepName(*worst)));
    else
        out << QStringLiteral("Ninguna cifra equivocada.");
    return out;
}

void SummaryView::show(const RoundSummary &summary, bool printable) {
    const QStringList text = lines(summary);
    m_text->setText(text.join(QLatin1Char('\n')));
    m_text->setAccessibleName(text.join(QStringLiteral(". ")));
    m_print->setEnabled(printable);
    m_again->setFocus();
}

} // namespace cuentas
