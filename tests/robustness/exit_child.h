#pragma once

#include <QString>

// The test executable run as a child process with this option and a picture
// folder plays the program: it clicks Start and, while the per-pixel passes
// are being computed, clicks Exit, which ends the process for real. It prints
// what it sees on standard output, one line each:
//   "Exit clicked"          the click is queued, just before the passes;
//   "frame shown"           for every frame shown after that;
//   "exit 0, view hidden"   the Exit handler ends the process with code 0;
//   "Start returned"        never, if Exit ended the process.
inline const QString kExitChildOption = QStringLiteral("--exit-during-passes");

int RunExitChild(const QString& pictureFolder);
