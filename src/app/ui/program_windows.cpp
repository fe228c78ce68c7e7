/*
 * Builds every program window in a fixed order through create, which makes each one, points its
 * global at it and records a callback that nulls that global. The main window has no parent and
 * every other one takes it as parent. The destructor walks the record backwards, deleting each
 * window before clearing its global, and creationOrder reads the object names from the same
 * record.
 */
#include "app/ui/program_windows.h"

#include "app/ui/form_about.h"
#include "menus/ui/form_menu_editor.h"
#include "menus/ui/form_menu_template.h"
#include "menus/ui/form_mmanager.h"
#include "menus/ui/form_template_name.h"
#include "project/ui/form_examples.h"
#include "project/ui/form_main.h"
#include "project/ui/form_options.h"
#include "templates/ui/form_add_theme.h"
#include "templates/ui/form_button_template.h"
#include "templates/ui/form_edit_template.h"
#include "templates/ui/form_open_image.h"
#include "web/ui/form_export_html.h"
#include "web/ui/form_export_image.h"
#include "web/ui/form_preview.h"

#include <QCoreApplication>

template <class Form>
void ProgramWindows::create(Form*& global, QWidget* parent)
{
    // Events are handled only between creations, never after the last one, so the start-up window
    // repaints while the next window is built.
    if (!windows_.empty())
        QCoreApplication::processEvents();
    auto window = std::make_unique<Form>(parent);
    global = window.get();
    // The callback clears the pointer variable that was passed in as global.
    windows_.push_back({std::move(window), [&global] { global = nullptr; }});
}

ProgramWindows::ProgramWindows()
{
    create(FormMain, nullptr);
    // The main window is the connection's context object, so the connection lasts only as long as
    // that window.
    QObject::connect(FormMain, &TFormMain::startupWindowsShown, FormMain,
                     [this] { heldProblems_.tellOver(FormMain); });
    create(FormButtonTemplate, FormMain);
    create(FormPreview, FormMain);
    create(FormOptions, FormMain);
    create(FormAbout, FormMain);
    create(FormEditTemplate, FormMain);
    create(FormMenuEditor, FormMain);
    create(FormMenuTemplate, FormMain);
    create(FormOpenImage, FormMain);
    create(FormMManager, FormMain);
    create(FormTemplateName, FormMain);
    create(FormExportImage, FormMain);
    create(FormExportHtml, FormMain);
    create(FormAddTheme, FormMain);
    create(FormExamples, FormMain);
}

ProgramWindows::~ProgramWindows()
{
    // The main window is the parent of the others: it goes last, when it
    // no longer has any of them to delete.
    while (!windows_.empty()) {
        windows_.back().window.reset();
        windows_.back().forget();
        windows_.pop_back();
    }
}

QStringList ProgramWindows::creationOrder() const
{
    QStringList names;
    for (const Created& created : windows_)
        names << created.window->objectName();
    return names;
}
