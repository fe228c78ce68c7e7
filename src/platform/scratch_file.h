#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QString>

// Makes the file at path hold bytes: a changed file is replaced whole (a
// reader meanwhile sees the old bytes or the new ones), a file that holds
// them already is not touched. Without SaveFileWhole's disk sync: only for
// files the program makes again on every use (the preview folder), where a
// refresh after each key press must stay quick and a file cut by a crash is
// simply written again the next time. Says why when the file cannot be
// written in full. The folder must exist.
Status WriteScratchFile(const QString& path, const QByteArray& bytes);
