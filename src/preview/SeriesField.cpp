/*
 * Shows a series number in a line that can be edited only while there are settings to draw with,
 * and turns Enter into a signal. setSettings decides both the label and the lock; the constructor
 * calls it with an empty text, so the field starts read only. submit parses the text and emits
 * either chosen or refused, and the number on view changes by program only through setSeries.
 */
#include "preview/SeriesField.h"

#include "texts/TypedSeries.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace cuentas {

SeriesField::SeriesField(QWidget *parent)
    : QWidget(parent)
    , m_settings(new QLabel)
    , m_field(new QLineEdit) {
    setObjectName(QStringLiteral("seriesPanel"));
    m_settings->setObjectName(QStringLiteral("seriesSettings"));
    m_field->setObjectName(QStringLiteral("seriesField"));
    m_field->setAccessibleName(QStringLiteral("Serie"));
    m_field->setAlignment(Qt::AlignRight);
    // Ten figures, the longest series, whatever else the status bar holds: when it is short of
    // room, the settings give way, not the series.
    m_field->setFixedWidth(m_field->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 12 + 12);
    // An explicit minimum overrides the label's size hint, which would otherwise hold the bar to
    // the width of the whole text.
    m_settings->setMinimumWidth(1);
    auto *label = new QLabel(QStringLiteral("&Serie:"));
    // The buddy makes Alt+S, from the & in the label, move the keyboard to the field.
    label->setBuddy(m_field);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_settings);
    layout->addSpacing(8);
    layout->addWidget(label);
    layout->addWidget(m_field);
    connect(m_field, &QLineEdit::returnPressed, this, &SeriesField::submit);
    setSettings(QString());
}

void SeriesField::setSeries(std::optional<std::uint32_t> serie) {
    m_serie = serie;
    // Replaces anything half typed. Setting the text does not emit returnPressed, so showing a
    // series never asks for it to be drawn.
    m_field->setText(serie ? QString::number(*serie) : QString());
}

void SeriesField::setSettings(const QString &settings) {
    m_settings->setText(settings);
    m_settings->setToolTip(settings);
    m_settings->setVisible(!settings.isEmpty());
    m_field->setReadOnly(settings.isEmpty());
    m_field->setToolTip(
        settings.isEmpty()
            ? QStringLiteral("La serie de estas hojas; las de un archivo no se vuelven a sacar")
            : QStringLiteral("Escriba una serie y pulse Intro para volver a sacar sus hojas: con "
                             "la misma serie, el mismo tipo y los mismos datos salen las mismas "
                             "hojas"));
}

QString SeriesField::settingsText(const QString &caption, const PageRequest &page) {
    const int sheets = page.n_paginas;
    return QStringLiteral("%1 \u00B7 %2 \u00B7 zona de %3 mm \u00B7 %4")
        .arg(caption,
             sheets == 1 ? QStringLiteral("1 hoja") : QStringLiteral("%1 hojas").arg(sheets))
        .arg(page.largo_zona / 10)
        .arg(page.soluciones ? QStringLiteral("con soluciones") : QStringLiteral("sin soluciones"));
}

std::optional<std::uint32_t> SeriesField::parse(const QString &typed, QString *error) {
    return TypedSeries::parse(typed, error);
}

void SeriesField::submit() {
    // Read only blocks editing, not the Enter key, so pages that cannot be drawn again are turned
    // away here.
    if (m_field->isReadOnly())
        return;
    QString error;
    const std::optional<std::uint32_t> serie = parse(m_field->text(), &error);
    if (!serie) {
        // What was typed stays, to be put right.
        m_field->selectAll();
        emit refused(error);
        return;
    }
    emit chosen(*serie);
}

} // namespace cuentas
