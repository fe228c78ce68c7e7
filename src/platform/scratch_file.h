#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QString>

// Makes the file at path hold bytes, directly: without SaveFileWhole's
// temporary file and disk sync, and without touching a file that holds them
// already. Only for files the program makes again on every use (the preview
// folder), where a refresh after each key press must stay quick and a cut
// file is simply written again the next time. Says why when the file cannot
// be written in full. The folder must exist.
Status WriteScratchFile(const QString& path, const QByteArray& bytes);
