#include "templates/library_budget.h"

#include "platform/byte_sizes.h"
#include "templates/thumbnail_grid.h"

#include <QDir>

namespace {

constexpr qint64 kBytesPerStatePixel = 3;

qint64 StatePixels(const TTemplateConfig& tpl)
{
    qint64 pixels = 0;
    for (int k = 1; k <= 3; ++k)
        pixels += qint64(tpl.stateBitmap(k).width()) * tpl.stateBitmap(k).height();
    return pixels;
}

} // namespace

qint64 ThumbnailLookBytes()
{
    return qint64(3) * kThumbnailWidth * kThumbnailHeight * 4;
}

qint64 TemplateLibraryBytesForPixels(qint64 statePixels)
{
    return statePixels * kBytesPerStatePixel + ThumbnailLookBytes();
}

qint64 TemplateLibraryBytes(const TTemplateConfig& tpl)
{
    return TemplateLibraryBytesForPixels(StatePixels(tpl));
}

qint64 LibraryBytes(const ThemeLibrary& library)
{
    qint64 bytes = 0;
    for (const TThemeListNode* node = library.head(); node; node = node->Next) {
        for (const TTemplateConfig* tpl = node->FirstTemplate; tpl; tpl = tpl->Next)
            bytes += TemplateLibraryBytes(*tpl);
    }
    return bytes;
}

void LeftOutTemplates::add(const QString& path, qint64 bytes)
{
    ++count_;
    if (listed_.size() >= kListed)
        return;
    const QString shown = QDir::toNativeSeparators(path);
    listed_ << (bytes < 0 ? shown : QStringLiteral("%1 (%2)").arg(shown, SizeText(bytes)));
}

QString LeftOutTemplates::message(qint64 budgetBytes) const
{
    const QString templates =
        count_ == 1 ? QStringLiteral("1 template") : QStringLiteral("%1 templates").arg(count_);
    QString text = QStringLiteral("The button template library may take %1 of memory for its pictures; "
                                  "%2 would take it beyond that and %3 not loaded. Their files stay in the "
                                  "template folder:\n")
                       .arg(SizeText(budgetBytes), templates,
                            count_ == 1 ? QStringLiteral("was") : QStringLiteral("were"));
    text += listed_.join('\n');
    if (count_ > listed_.size())
        text += QStringLiteral("\n... and %1 more.").arg(count_ - listed_.size());
    return text;
}

Status CheckLibraryRoom(const ThemeLibrary& library, const TTemplateConfig& incoming,
                        const TTemplateConfig* replaced, qint64 budgetBytes)
{
    const qint64 needed = TemplateLibraryBytes(incoming);
    const qint64 held = LibraryBytes(library) - (replaced ? TemplateLibraryBytes(*replaced) : 0);
    if (held + needed <= budgetBytes)
        return success();
    return failure(QStringLiteral("The pictures of this template take %1 of memory; with them the button "
                                  "template library would take more than the %2 it may hold (it holds %3). "
                                  "The template was not saved.")
                       .arg(SizeText(needed), SizeText(budgetBytes), SizeText(held)));
}
