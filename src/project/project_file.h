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

// The largest project file read, and so the largest written: far above any
// real project (a hundred buttons of a shipped template take some 2 MB),
// low enough that a stray file never fills the memory. Every button stores
// its template whole, so a bar's file grows with its buttons even where
// they share one template in memory; the bar's budget (bar_budget.h) keeps
// every bar within this.
inline constexpr qint64 kMaxProjectFileBytes = 64 * 1024 * 1024;

// The bytes of the project in the current layout. Sets StateSizeN of each
// template's present states to the size written for it.
QByteArray WriteProject(TProject& project);

// The length of WriteProject's bytes, and of one button's share of them,
// weighed from the project without building any: a save beyond the cap is
// refused before it takes any memory.
qint64 ProjectFileBytes(const TProject& project);
qint64 ProjectButtonBytes(const TTemplateConfig& tpl, const TButtonConfig& config);
inline constexpr qint64 kProjectHeaderBytes = 7 * 4;
// The file of a bar of one button of tpl with the default settings: a
// template for which this passes kMaxProjectFileBytes can be given to no
// button, so the template library does not take it.
qint64 OneButtonProjectFileBytes(const TTemplateConfig& tpl);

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
// A project beyond kMaxProjectFileBytes is refused with its size before a
// byte of it is built; one within it is written button by button, holding
// no more than one button's blocks at a time (and a few hundred kilobytes
// of buttons gathered for the disk) however many buttons share a picture.
// The bytes are those of WriteProject.
Status SaveProjectFile(const QString& path, TProject& project);
