#pragma once

#include "core/WorksheetRequest.h"
#include "preview/PreviewMode.h"

class QWidget;

namespace cuentas {

// Runs a request through its preview, as a worksheet command does: a fresh job made from the
// request, one generation of its series, then the preview window, which owns the job from there
// on.
//   Modal:    the window is shown modally; returns when it has been closed.
//   Modeless: the window is an ordinary one and the rest of the program stays usable; returns
//             when the window has been closed or the application is quitting.
// The generation handles no window events, so no other run can start inside it. An error while
// making the job, generating or making the window leaves as the exception it is; errors from
// the user's actions inside the open window are shown there.
class SheetPreview {
public:
    static void run(const WorksheetRequest &request, PreviewMode mode, QWidget *parent = nullptr);
};

} // namespace cuentas
