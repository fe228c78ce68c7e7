/*
 * Prices the template library's memory at three bytes per state-picture pixel plus a fixed
 * thumbnail charge per template, and sums that over every theme's templates. CheckLibraryRoom
 * compares that sum, with an incoming template swapped in, against a budget. LeftOutTemplates
 * sorts skipped templates under two reasons, each in a Listed that keeps at most kListed paths but
 * counts them all. message() turns both into user-facing paragraphs.
 */
#include "templates/library_budget.h"

#include "platform/byte_sizes.h"
#include "templates/thumbnail_grid.h"

#include <QDir>

namespace {

constexpr qint64 kBytesPerStatePixel = 3;

qint64 StatePixels(const TTemplateConfig& tpl)
{
    qint64 pixels = 0;
    // Only states 1 to 3 are counted. For example, three 100 x 30 pictures give 3 * 3000 = 9000
    // pixels.
    for (int k = 1; k <= 3; ++k)
        pixels += qint64(tpl.stateBitmap(k).width()) * tpl.stateBitmap(k).height();
    return pixels;
}

} // namespace

qint64 ThumbnailLookBytes()
{
    // The leading qint64(3) makes the whole product 64-bit.
    return qint64(3) * kThumbnailWidth * kThumbnailHeight * 4;
}

qint64 TemplateLibraryBytesForPixels(qint64 statePixels)
{
    // For example, 9000 state pixels cost 27000 bytes plus one ThumbnailLookBytes().
    return statePixels * kBytesPerStatePixel + ThumbnailLookBytes();
}

qint64 TemplateLibraryBytes(const TTemplateConfig& tpl)
{
    return TemplateLibraryBytesForPixels(StatePixels(tpl));
}

qint64 LibraryBytes(const ThemeLibrary& library)
{
    qint64 bytes = 0;
    // Walks the theme list, and within each theme its template list, through their Next links.
    for (const TThemeListNode* node = library.head(); node; node = node->Next) {
        for (const TTemplateConfig* tpl = node->FirstTemplate; tpl; tpl = tpl->Next)
            bytes += TemplateLibraryBytes(*tpl);
    }
    return bytes;
}

void LeftOutTemplates::Listed::add(const QString& entry)
{
    // Paths beyond kListed are not kept, but count still grows, so list() can report the rest.
    if (paths.size() < kListed)
        paths << entry;
    ++count;
}

QString LeftOutTemplates::Listed::templates() const
{
    // Chooses singular or plural wording for the count.
    return count == 1 ? QStringLiteral("1 template") : QStringLiteral("%1 templates").arg(count);
}

QString LeftOutTemplates::Listed::list() const
{
    QString text = paths.join('\n');
    if (count > paths.size())
        text += QStringLiteral("\n... and %1 more.").arg(count - paths.size());
    return text;
}

void LeftOutTemplates::add(const QString& path, qint64 bytes)
{
    // Once kListed entries are held, a path is only counted, which skips the separator conversion
    // and size formatting.
    if (budget_.count >= kListed) {
        ++budget_.count;
        return;
    }
    const QString shown = QDir::toNativeSeparators(path);
    // A negative size means it is unknown, so only the path is shown.
    budget_.add(bytes < 0 ? shown : QStringLiteral("%1 (%2)").arg(shown, SizeText(bytes)));
}

void LeftOutTemplates::addBeyondProjectFile(const QString& path, qint64 fileBytes, bool atLeast)
{
    projectFile_.add(QStringLiteral("%1 (%2%3 in a project file)")
                         .arg(QDir::toNativeSeparators(path), atLeast ? QStringLiteral("at least ") : QString(),
                              SizeText(fileBytes)));
}

QString LeftOutTemplates::message(qint64 budgetBytes, qint64 maxProjectFileBytes) const
{
    const auto wasOrWere = [](const Listed& l) { return l.count == 1 ? QStringLiteral("was") : QStringLiteral("were"); };
    QStringList paragraphs;
    // The project-file paragraph comes first; "each " is inserted only when more than one template
    // is named.
    if (projectFile_.count > 0) {
        paragraphs << QStringLiteral("%1 would %2make a project file larger than the %3 a project file may take, even "
                                     "for a single button (the file stores each button's template whole, its "
                                     "pictures uncompressed), so %4 not loaded. Their files stay in the template "
                                     "folder:\n%5")
                          .arg(projectFile_.templates(), projectFile_.count == 1 ? QString() : QStringLiteral("each "),
                               SizeText(maxProjectFileBytes), wasOrWere(projectFile_), projectFile_.list());
    }
    if (budget_.count > 0) {
        paragraphs << QStringLiteral("The button template library may take %1 of memory for its pictures; "
                                     "%2 would take it beyond that and %3 not loaded. Their files stay in the "
                                     "template folder:\n%4")
                          .arg(SizeText(budgetBytes), budget_.templates(), wasOrWere(budget_), budget_.list());
    }
    // Gives an empty string when nothing was left out.
    return paragraphs.join(QStringLiteral("\n\n"));
}

Status CheckLibraryRoom(const ThemeLibrary& library, const TTemplateConfig& incoming,
                        const TTemplateConfig* replaced, qint64 budgetBytes)
{
    const qint64 needed = TemplateLibraryBytes(incoming);
    // The replaced template's cost is taken off because it leaves the library. For example, with a
    // 192 MB budget and 190 MB held, a 6 MB template replacing one of 5 MB gives 185 + 6 = 191,
    // which fits.
    const qint64 held = LibraryBytes(library) - (replaced ? TemplateLibraryBytes(*replaced) : 0);
    // A total exactly equal to the budget still fits.
    if (held + needed <= budgetBytes)
        return success();
    return failure(QStringLiteral("The pictures of this template take %1 of memory; with them the button "
                                  "template library would take more than the %2 it may hold (it holds %3). "
                                  "The template was not saved.")
                       .arg(SizeText(needed), SizeText(budgetBytes), SizeText(held)));
}
