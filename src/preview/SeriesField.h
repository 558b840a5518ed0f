#pragma once

#include "core/PageRequest.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;

namespace cuentas {

// The series of the sheets shown, in the preview's status bar, where a series can be typed to
// make that series' sheets again ("Serie 41518", as each sheet has it at its foot), beside the
// kind and settings it is drawn with: the same series gives the same sheets only with them. It
// draws nothing itself: it says which series was asked for, or why what was typed is none.
class SeriesField : public QWidget {
    Q_OBJECT

public:
    explicit SeriesField(QWidget *parent = nullptr);

    // The series shown; none for pages without one of their own.
    void setSeries(std::optional<std::uint32_t> serie);
    // What a typed series is drawn with ("Divisiones por 1 cifra, difícil · 25 hojas · …"); an
    // empty text for pages that cannot be drawn again, which leaves the field to be read only.
    void setSettings(const QString &settings);
    // "Divisiones por 1 cifra · 25 hojas · zona de 297 mm · con soluciones".
    static QString settingsText(const QString &caption, const PageRequest &page);
    // The series typed, or nothing with why in Spanish.
    static std::optional<std::uint32_t> parse(const QString &typed, QString *error);

signals:
    void chosen(std::uint32_t serie);
    void refused(const QString &message);

private:
    void submit();

    QLabel *m_settings = nullptr;
    QLineEdit *m_field = nullptr;
    std::optional<std::uint32_t> m_serie;
};

} // namespace cuentas
