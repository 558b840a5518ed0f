/*
 * Builds the page seen when a round ends and fills it anew for each round. The constructor lays
 * out the widgets once; show() then changes only the texts, the scores and which buttons can be
 * pressed, so one view serves round after round. lines() and praise() are static and work from the
 * summary alone, touching no widget. The buttons are connected to nothing here and are reached
 * through the accessors.
 */
#include "practice/SummaryView.h"

#include "practice/PlaceWords.h"
#include "practice/ScoreGrid.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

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

    m_praise = new QLabel(this);
    m_praise->setObjectName(QStringLiteral("praise"));
    m_praise->setTextFormat(Qt::PlainText);
    m_praise->setWordWrap(true);
    // One QFont serves all three labels: setFont() takes a copy, so a later change of size leaves
    // the title at 40. Bold carries over to this label and is switched off for the next.
    big.setPixelSize(30);
    m_praise->setFont(big);
    m_praise->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_praise);
    layout->addSpacing(12);
    m_scores = new ScoreGrid(this);
    layout->addWidget(m_scores);
    layout->addSpacing(12);

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("summaryText"));
    m_text->setTextFormat(Qt::PlainText);
    big.setPixelSize(22);
    big.setBold(false);
    m_text->setFont(big);
    m_text->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_text);
    layout->addSpacing(24);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // Captures the constructor's locals by reference, so it must not be kept beyond it. The order
    // of the calls is the order of the buttons in the row.
    auto add = [&](const QString &name, const QString &text) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setMinimumHeight(64);

        // Intro presses the button that has the focus, as Space does.
        button->setAutoDefault(true);
        QFont font = button->font();
        font.setPixelSize(22);
        button->setFont(font);
        // At least 200 wide, and more where the text needs it: a text 190 wide gives 190 + 40 =
        // 230, one of 120 stays at 200.
        button->setMinimumWidth(
            std::max(200, QFontMetrics(font).horizontalAdvance(button->text()) + 40));
        buttons->addWidget(button);
        return button;
    };
    m_again = add(QStringLiteral("again"), QStringLiteral("&Otra vez"));
    m_print = add(QStringLiteral("printRound"), QStringLiteral("&Imprimir la ronda"));
    m_review = add(QStringLiteral("review"), QStringLiteral("Re&pasar las que fallé"));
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

// The order of the tests matters. An empty round has to leave first, or 0 == 0 would praise it as
// all right. With 10 done: 10 right first time gives "Todas bien"; 8 right and none with help
// gives "Todas sin ayuda"; 3 with help leaves 7 alone, and 7 > 3 gives "7 de 10"; 5 with help
// leaves 5, which is not more, and falls to the last sentence.
QString SummaryView::praise(const RoundSummary &summary) {
    const bool one = summary.done == 1;
    if (summary.done == 0)
        return {};
    if (summary.rightFirstTime == summary.done)
        return one ? QStringLiteral("¡Bien a la primera! ¡Enhorabuena!")
                   : QStringLiteral("¡Todas bien a la primera! ¡Enhorabuena!");
    if (summary.withHelp == 0)
        return one ? QStringLiteral("¡Muy bien! Sin ayuda.")
                   : QStringLiteral("¡Muy bien! Todas sin ayuda.");
    const int alone = summary.done - summary.withHelp;
    // Needs no singular: with one division done and withHelp at least 1, alone is at most 0 and
    // the test fails.
    if (alone > summary.withHelp)
        return QStringLiteral("¡Bien hecho! %1 de %2 sin ayuda.").arg(alone).arg(summary.done);
    return one ? QStringLiteral("¡Terminada! Repásala para que salga sin ayuda.")
               : QStringLiteral("¡Ronda terminada! Repasa las que fallaste para que salgan sin "
                                "ayuda.");
}

// Hides QWidget::show(): this one fills the view but does not make it visible.
void SummaryView::show(const RoundSummary &summary, const std::vector<DivisionScore> &scores,
                       bool printable) {
    m_praise->setText(praise(summary));
    m_scores->setScores(scores);
    const QStringList text = lines(summary);
    m_text->setText(text.join(QLatin1Char('\n')));
    // Sentences instead of line breaks, so that a screen reader parts the lines.
    m_text->setAccessibleName(text.join(QStringLiteral(". ")));
    m_print->setEnabled(printable);
    m_review->setEnabled(summary.withHelp > 0);
    // The focus goes to the one command that is sure to be there, as the two above may just have
    // been disabled.
    m_again->setFocus();
}

} // namespace cuentas
