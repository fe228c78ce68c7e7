/*
 * Keeps one replaceable pointer to the services in use and falls back to Qt services built on
 * first need. Each scoped installer swaps that pointer in and restores the previous one, so
 * installs nest in last-in, first-out order. The shorthand boxes all go through the virtual
 * message() with an empty caption.
 */
#include "platform/ui/desktop_services.h"

#include "platform/ui/qt_desktop_services.h"

namespace {

DesktopServices*& installedServices()
{
    // Null means no replacement is installed.
    static DesktopServices* installed = nullptr;
    return installed;
}

} // namespace

DesktopServices& Desktop()
{
    if (DesktopServices* installed = installedServices())
        return *installed;
    // Constructed only on the first call made while no replacement is installed.
    static QtDesktopServices qtServices;
    return qtServices;
}

ScopedDesktopServices::ScopedDesktopServices(DesktopServices& replacement) : previous_(installedServices())
{
    installedServices() = &replacement;
}

ScopedDesktopServices::~ScopedDesktopServices()
{
    installedServices() = previous_;
}

void DesktopServices::showError(QWidget* parent, const QString& text)
{
    message(parent, {text, QString(), MessageIcon::Error, MessageButtons::Ok});
}

void DesktopServices::showInformation(QWidget* parent, const QString& text)
{
    message(parent, {text, QString(), MessageIcon::Information, MessageButtons::Ok});
}

MessageAnswer DesktopServices::ask(QWidget* parent, const QString& text, MessageButtons buttons, MessageIcon icon)
{
    return message(parent, {text, QString(), icon, buttons});
}
