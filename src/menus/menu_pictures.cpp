/*
 * Works out where a chosen picture would land in the preview folder and what stands there, without
 * changing any file. The checks run from cheapest to costliest: a name that is not a plain file
 * name stops early, and only files of equal size are compared byte by byte.
 */
#include "menus/menu_pictures.h"

#include "platform/file_names.h"
#include "platform/program_folder.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool sameContent(const QString& a, const QString& b)
{
    QFile fa(a);
    QFile fb(b);
    // Different sizes settle the answer without reading, and a file that cannot be opened counts
    // as different.
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kChunk = 64 * 1024;
    while (!fa.atEnd()) {
        const QByteArray ca = fa.read(kChunk);
        // An empty read before the end ends the comparison as different instead of looping.
        if (ca.isEmpty() || ca != fb.read(kChunk))
            return false;
    }
    return fb.atEnd();
}

} // namespace

PreviewPicturePlan PlanPreviewPicture(const QString& chosenPath)
{
    PreviewPicturePlan plan;
    const QFileInfo chosen(chosenPath);
    plan.source = chosenPath;
    plan.name = chosen.fileName();
    if (!IsExactFileName(plan.name))
        return plan;
    plan.target = ProgramSubfolder(QStringLiteral("preview")) + plan.name;
    const QFileInfo target(plan.target);
    if (!target.exists())
        plan.state = PreviewPictureState::Free;
    else if (chosen.canonicalFilePath() == target.canonicalFilePath())
        plan.state = PreviewPictureState::Same;
    else if (sameContent(chosenPath, plan.target))
        plan.state = PreviewPictureState::Identical;
    else
        plan.state = PreviewPictureState::Different;
    return plan;
}
