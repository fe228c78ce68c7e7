/*
 * Builds tool-bar icons, preferring the current desktop theme's icon under a standard name and
 * otherwise drawing the program's own picture with a grey copy for the disabled state. Also
 * assembles the program icon from several drawn sizes.
 */
#include "platform/ui/tool_icons.h"

#include <QPixmap>

namespace {

// Standard names from the freedesktop icon naming scheme, for the glyphs
// whose meaning a theme covers. The others have no standard counterpart.
QString themeName(ToolGlyph glyph)
{
    switch (glyph) {
    case ToolGlyph::NewProject: return QStringLiteral("document-new");
    case ToolGlyph::OpenProject: return QStringLiteral("document-open");
    case ToolGlyph::SaveProject: return QStringLiteral("document-save");
    case ToolGlyph::Preview: return QStringLiteral("document-print-preview");
    case ToolGlyph::AddButton: return QStringLiteral("list-add");
    case ToolGlyph::DeleteButton: return QStringLiteral("list-remove");
    case ToolGlyph::MoveBack: return QStringLiteral("go-previous");
    case ToolGlyph::MoveForward: return QStringLiteral("go-next");
    case ToolGlyph::PopupMenu:
    case ToolGlyph::ExportImages:
    case ToolGlyph::ExportHtml: break;
    }
    // An empty name sends the glyph straight to the drawn picture.
    return QString();
}

} // namespace

QIcon ToolIcon(ToolGlyph glyph, int size)
{
    const QString name = themeName(glyph);
    // A theme icon ignores size; only the drawn picture is made at it.
    if (!name.isEmpty() && QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    const QImage picture = DrawToolGlyph(glyph, size);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(picture), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(GreyedGlyph(picture)), QIcon::Disabled);
    return icon;
}

QIcon ProgramIcon()
{
    QIcon icon;
    // Seven drawn sizes, from 16 to 256 pixels, each added as one pixmap of the icon.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(DrawProgramIcon(size)));
    return icon;
}
