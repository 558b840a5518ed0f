#pragma once

#include <QTest>

// A test that needs what only POSIX has (file modes, FIFOs, links, other users, a file-size
// limit, Linux's tools) skips on Windows, saying why in one line.
#ifdef Q_OS_WIN
#define CUENTAS_POSIX_ONLY(why) QSKIP("En Windows no: " why)
#else
#define CUENTAS_POSIX_ONLY(why) ((void)0)
#endif
