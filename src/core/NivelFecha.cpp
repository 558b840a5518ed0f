/*
 * Checks the level and the date a user types and gives back either the text to print or a message
 * in Spanish saying what to correct. Both parsers trim the ends first and look for unseen
 * characters before quoting or measuring the text. A date is split into numbers, put in day, month
 * and year order, checked against the calendar and rewritten by fechaText, so accepted dates share
 * one form. An empty date is accepted and stays empty.
 */
#include "core/NivelFecha.h"

#include "core/UnseenText.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

namespace cuentas {

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// month must be 1 to 12, as it indexes the table. Century years are leap only when divisible by
// 400: 2000 is, 1900 is not.
int daysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// The numbers of "31/12/2026" or "2026-12-31": runs of digits parted by one "/" or "-".
std::optional<std::vector<int>> numbers(std::string_view text) {
    std::vector<int> out;
    std::size_t i = 0;
    while (true) {
        const std::size_t end = text.find_first_of("/-", i);
        const std::string_view part = text.substr(i, end == std::string_view::npos ? end : end - i);
        int value = 0;
        const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Four characters at most keep a value to 9999, so a year fits the four places fechaText
        // gives it. An empty part refuses doubled or trailing separators, and the ptr test refuses
        // anything after the digits.
        if (part.empty() || part.size() > 4 || ec != std::errc() ||
            ptr != part.data() + part.size())
            return std::nullopt;
        out.push_back(value);
        if (end == std::string_view::npos)
            return out;
        i = end + 1;
    }
}

} // namespace

Parsed<std::string> parseNivel(std::string_view typed) {
    const std::string_view text = trimmed(typed);
    int characters = 0;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return {std::nullopt, "El nivel se escribe en una línea, como 4º B."};
        // Counts characters rather than bytes by skipping UTF-8 continuation bytes: "4º B" is 5
        // bytes but 4 characters.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    }
    if (const std::optional<Unseen> unseen = unseenIn(text))
        return {std::nullopt,
                "El nivel tiene " + unseenWhat(*unseen) + ": escr\u00EDbelo como 4º B."};
    if (characters > kMaxNivelCharacters)
        return {std::nullopt, "El nivel tiene 20 caracteres como mucho, como 4º B."};
    return {std::string(text), {}};
}

CalendarDay today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string fechaText(CalendarDay day) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", day.day, day.month, day.year);
    return text;
}

Parsed<std::string> parseFecha(std::string_view typed, CalendarDay hoy) {
    const std::string_view text = trimmed(typed);
    if (text.empty())
        return {std::string(), {}};
    if (text == "hoy")
        return {fechaText(hoy), {}};
    // Said without the text, which would turn the message around.
    if (const std::optional<Unseen> unseen = unseenIn(text))
        return {std::nullopt, "La fecha tiene " + unseenWhat(*unseen) +
                                  ": escr\u00EDbela como 31/12/2026, o hoy."};
    const std::string bad = "\u00AB" + std::string(text) +
                            "\u00BB no es una fecha: escr\u00EDbela como 31/12/2026, o hoy.";
    const std::optional<std::vector<int>> parts = numbers(text);
    if (!parts || parts->size() != 3)
        return {std::nullopt, bad};
    // Only a text without "/" can start with the year, and only when its first number is too big
    // for a day: 2026-12-31 does, 31-12-2026 does not. 2026/12/31 is read day first, so its year
    // is 31 and it is refused below.
    const bool yearFirst = text.find('/') == std::string_view::npos && (*parts)[0] > 31;
    CalendarDay day = yearFirst ? CalendarDay{(*parts)[0], (*parts)[1], (*parts)[2]}
                                : CalendarDay{(*parts)[2], (*parts)[1], (*parts)[0]};
    // The month is tested before daysIn is called, which would otherwise index outside its table.
    if (day.year < 1900 || day.month < 1 || day.month > 12 || day.day < 1 ||
        day.day > daysIn(day.year, day.month))
        return {std::nullopt, bad};
    return {fechaText(day), {}};
}

} // namespace cuentas
