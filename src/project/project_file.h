#pragma once

#include "platform/result.h"
#include "project/project_record.h"

#include <QByteArray>
#include <QString>

// Project files (".zdp"): little-endian 32-bit values throughout. The
// header is the version (3), orientation, state mode, "Size fit to largest",
// spacing, background colour and button count; then each button's template
// block (the template file's settings block and state blocks, without the
// tag) and its settings block (button_config_block.h). Any other version is
// the older layout: no spacing in the header, the older template and
// settings blocks. There is no magic number and no checksum.

inline constexpr std::int32_t kProjectFileVersion = 3;

// The file's extension and the file dialogs' filter.
inline constexpr char kProjectFileSuffix[] = "zdp";
inline constexpr char kProjectFileFilter[] = "Zandrel Project file(*.zdp)";

// The bytes of the project in the current layout. Sets StateSizeN of each
// template's present states to the size written for it.
QByteArray WriteProject(TProject& project);

// Reads a whole project from bytes, block by block: a count is never taken
// for an allocation, every length must lie within the bytes that remain and
// every state image must decode, or the result is an error that says what
// is wrong and where. Bytes after the last button are ignored. Header
// values outside their lists are brought to the nearest item, the spacing
// into its range. Each button's BackColor and StateMode come from the
// header.
Result<TProject> ReadProject(const QByteArray& bytes);

// The same for the file at path, read whole (with a cap on its size).
Result<TProject> LoadProjectFile(const QString& path);
// Writes the project whole: a failed write leaves the old file as it was.
Status SaveProjectFile(const QString& path, TProject& project);
