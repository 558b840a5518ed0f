#pragma once

// createSheetForm() is declared with SheetForm; this header is where callers look for it.
#include "SheetForm.h"
