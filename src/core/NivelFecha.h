#pragma once

#include "core/ChoiceParsing.h"

#include <string>
#include <string_view>

namespace cuentas {

// What the pupil's line says after "Nivel:" and "Fecha:" in place of its dots, as the teacher
// gives it in a dialog or on the command line. Blank keeps the dots.

inline constexpr int kMaxNivelCharacters = 20;

// A level as typed, "4º B": trimmed; at most kMaxNivelCharacters characters, on one line and
// with nothing that does not show (UnseenText.h). Blank is allowed.
Parsed<std::string> parseNivel(std::string_view text);

struct CalendarDay {
    int year = 2000;
    int month = 1;
    int day = 1;

    bool operator==(const CalendarDay &) const = default;
};

// Today on this machine's calendar.
CalendarDay today();
// "31/12/2026", as a Spanish date is written by hand.
std::string fechaText(CalendarDay day);
// "hoy", a day as "31/12/2026", "31-12-2026" or "2026-12-31" (one-figure days and months too),
// or blank; the date as fechaText writes it, empty for blank. A day that the calendar does not
// have ("31/2/2026") is refused, and so is a text with anything that does not show.
Parsed<std::string> parseFecha(std::string_view text, CalendarDay hoy);

} // namespace cuentas
