#pragma once

#include "platform/result.h"
#include "rendering/template_config.h"
#include "templates/library_budget.h"
#include "templates/theme_library.h"

#include <QString>

#include <functional>
#include <memory>

// Receives the message for each template file that could not be loaded (the
// loading goes on with the next file), and at the end the one message that
// names the templates left out for the library's budget.
using LibraryErrorSink = std::function<void(const QString& message)>;

// Reads the whole library below templateFolder (ending in "/"): every entry
// of the folder but "." and ".." is a theme (a plain file gives an empty
// theme), every "*.zdt" file in a theme folder one of its templates. Themes
// whose names differ only in letter case are one theme; so are templates of
// one theme, where the file found later in name order replaces the earlier
// one in place. A missing template folder gives an empty library.
//
// What a project file takes for a bar of one button of a template, and the
// largest project file. A project file stores every button's template
// whole, its pictures uncompressed: a template of run-length pictures a few
// kilobytes on disk can take more there than any project file may, and
// could then be shown but given to no button. The project layer, which
// writes those files, does the weighing.
struct ProjectFileWeighing {
    std::function<qint64(const TTemplateConfig& tpl)> oneButtonFileBytes;
    qint64 maxFileBytes = 0;

    bool weighs() const { return oneButtonFileBytes && maxFileBytes > 0; }
};

// The library takes at most budgetBytes (library_budget.h): a template that
// would take it beyond is left out, judged by the sizes in its file's
// headers before any picture is decoded. With projectFile, it takes only
// templates of which one button fits a project file: one whose pictures
// alone are beyond it is left out before they are decoded, the others are
// weighed once read. The templates left out are named in one message after
// the scan; their files stay where they are. Running out of memory is
// reported through onError too.
ThemeLibrary LoadThemeLibrary(const QString& templateFolder, const LibraryErrorSink& onError,
                              qint64 budgetBytes = kLibraryPictureBytes, const ProjectFileWeighing& projectFile = {});

// A template holds three 24-bit state pictures of a button, some ten to a
// few hundred kilobytes; this leaves room for pictures over a thousand
// pixels square. A larger file is not read into memory, so none is written.
inline constexpr qint64 kMaxTemplateFileSize = 16 * 1024 * 1024;

// One template file as a library record named name (no links, no thumbnail).
Result<std::unique_ptr<TTemplateConfig>> LoadTemplateFile(const QString& path, const QString& name);

// The messages shown for a template file that failed to load.
QString TemplateLoadErrorMessage(const QString& path, const QString& reason);
inline const QString kLowMemoryMessage =
    QStringLiteral("Your system is low on virtual memory. Please increase the size of your virtual memory paging file.");
