#pragma once

#include "core/ChoiceParsing.h"

namespace cuentas {

// The last choice of divisions a teacher confirmed, kept in the program's settings
// (~/.config/cuentas/cuentas.conf) as it was typed, so that the dialog opens with it. What cannot
// be read back (a file edited by hand) falls back field by field to the first choice.
class ChoiceSettings {
public:
    static TypedChoices load();
    static void save(const TypedChoices &typed);
};

} // namespace cuentas
