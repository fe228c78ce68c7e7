/*
 * Builds the preview files of the shipped examples in memory. ShippedExampleFiles writes the
 * shipped icons into a temporary folder and points the program folder at it while the previews are
 * made. For each example, ExamplePreviewFiles then lays out the buttons and collects the GIF
 * export's output through a writer that only records paths and bytes. It also adds an HTML page,
 * and the example project files are added last.
 */
#include "app/example_previews.h"

#include "app/shipped_icons.h"
#include "project/bar_relayout.h"
#include "project/button_list.h"
#include "web/bar_page.h"
#include "project/bar_snapshot.h"
#include "web/button_gifs.h"
#include "web/html_code.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {

// Points the program folder (where stored icon paths resolve) at another
// folder for its lifetime.
class ScopedProgramFolder {
public:
    // had_ records whether the variable was set at all, so the destructor can tell an unset
    // variable from an empty one and either restore it or remove it.
    explicit ScopedProgramFolder(const QString& folder) : previous_(qEnvironmentVariable("ZANDREL_HOME"))
    {
        had_ = qEnvironmentVariableIsSet("ZANDREL_HOME");
        qputenv("ZANDREL_HOME", folder.toLocal8Bit());
    }
    ~ScopedProgramFolder()
    {
        if (had_)
            qputenv("ZANDREL_HOME", previous_.toLocal8Bit());
        else
            qunsetenv("ZANDREL_HOME");
    }
    // Copying is deleted so that only one object restores the variable.
    ScopedProgramFolder(const ScopedProgramFolder&) = delete;
    ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

private:
    QString previous_;
    bool had_ = false;
};

Status WriteInto(const QString& folder, const std::vector<ShippedFile>& files)
{
    // The count of files written is dropped; only success or the error is passed on.
    Result<int> written = WriteShippedFiles(folder, files);
    return written ? success() : Status(written.error());
}

} // namespace

Result<std::vector<ShippedFile>> ExamplePreviewFiles(const ShippedExample& example, const QString& scratchFolder)
{
    const TProject& project = example.project;
    TButtonList list;
    for (const TProjectButton& b : project.Buttons)
        list.append(std::make_unique<WebButtonModel>(b.Template, b.Config));
    RelayoutBar(list.buttons(), project.FitToLargest != 0, OrientationOfIndex(project.Orientation), project.Spacing);

    // The trailing slash lets file names be appended directly, giving names such as
    // examples/<name>/preview.html.
    const QString relative = QStringLiteral("examples/%1/").arg(example.name);
    const QString dir = QDir(scratchFolder).filePath(relative);
    if (!QDir().mkpath(dir))
        return failure(QStringLiteral("Can't create directory: ") + QDir::toNativeSeparators(dir));
    std::vector<ShippedFile> files;
    // Records each file handed to it under the prefix plus its path relative to dir, and writes
    // nothing itself; a path dir/b.gif becomes examples/<name>/b.gif.
    const FileWriter keep = [&](const QString& path, const QByteArray& bytes) {
        files.push_back({relative + QDir(dir).relativeFilePath(path), bytes});
        return success();
    };
    const std::vector<WebButtonModel*> buttons = list.buttons();
    if (Status gifs = ExportButtonGifs(dir, QString(), std::vector<const WebButtonModel*>(buttons.begin(), buttons.end()),
                                       StateModeOfIndex(project.StateMode), keep);
        !gifs)
        return gifs.error();

    // The menus come from the example itself, not from a menu folder the
    // user may have changed.
    const MenuLoader menus = [&example](const QString& name) -> std::optional<TBtnMenu> {
        // Names match case-insensitively and the first match wins; an unknown name gives nullopt.
        for (const TBtnMenu& menu : example.menus)
            if (menu.Name.compare(name, Qt::CaseInsensitive) == 0)
                return menu;
        return std::nullopt;
    };
    const BarSnapshot bar = TakeBarSnapshot(list, project.StateMode, project.Orientation, project.Spacing);
    const QString code = MakeHtmlCode(bar, QString(), QString(), QString(), menus);
    files.push_back({relative + QStringLiteral("preview.html"), BarPageHtml(code, project.BackColor, true).toUtf8()});
    return files;
}

Result<std::vector<ShippedFile>> ShippedExampleFiles(const std::vector<ShippedTheme>& themes)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return failure(QStringLiteral("No scratch folder for the examples: %1").arg(scratch.errorString()));
    Result<std::vector<ShippedFile>> icons = ShippedIconFiles();
    if (!icons)
        return icons.error();
    if (Status written = WriteInto(scratch.path(), *icons); !written)
        return written.error();

    // Declared after scratch, so it is destroyed first: on every return path the variable is
    // restored before the folder is removed.
    const ScopedProgramFolder home(scratch.path());
    std::vector<ShippedExample> examples = DrawShippedExamples(themes);
    std::vector<ShippedFile> files;
    for (const ShippedExample& example : examples) {
        Result<std::vector<ShippedFile>> preview = ExamplePreviewFiles(example, scratch.path());
        if (!preview)
            return preview.error();
        for (ShippedFile& file : *preview)
            files.push_back(std::move(file));
    }
    // examples is moved here, so this must come after the loop that reads it.
    for (ShippedFile& file : ShippedExampleProjectFiles(std::move(examples)))
        files.push_back(std::move(file));
    return files;
}
