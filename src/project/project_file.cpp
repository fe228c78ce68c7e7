#include "project/project_file.h"

#include "platform/byte_stream.h"
#include "platform/out_of_memory.h"
#include "platform/read_file.h"
#include "platform/save_file.h"
#include "project/bar_layout.h"
#include "project/button_config_block.h"
#include "rendering/template_file.h"

#include <QDir>
#include <QObject>

#include <algorithm>

namespace {

// Buttons are gathered into writes of about this size: one write per
// button of a few hundred bytes would make a bar of thousands slow to save.
constexpr qsizetype kGatheredWriteBytes = 256 * 1024;

// Every version but the current one is the older layout of earlier
// releases, whose versions were small numbers. A first value beyond these
// is not a version at all: the file is of another kind (a picture, a text).
constexpr std::int32_t kHighestOlderVersion = 255;

constexpr int kHeaderValues = 7;      // version 3
constexpr int kOlderHeaderValues = 6; // no spacing

QByteArray HeaderBytes(const TProject& project)
{
    static_assert(kProjectHeaderBytes == kHeaderValues * 4);
    QByteArray bytes;
    ByteWriter out(bytes);
    out.writeI32(kProjectFileVersion);
    out.writeI32(project.Orientation);
    out.writeI32(project.StateMode);
    out.writeI32(project.FitToLargest);
    // The spacing control holds a 16-bit position.
    out.writeI32(std::int16_t(project.Spacing));
    out.writeI32(std::int32_t(project.BackColor));
    out.writeI32(std::int32_t(project.Buttons.size()));
    return bytes;
}

// The file as pieces: the header, then for each button its template's
// settings, its state blocks one image at a time, its settings block.
Status WriteProjectPieces(TProject& project, const WriteFilePiece& write)
{
    if (const Status written = write(HeaderBytes(project)); !written)
        return written;
    for (TProjectButton& button : project.Buttons) {
        QByteArray settings;
        ByteWriter out(settings);
        WriteTemplateSettings(out, button.Template);
        if (const Status written = write(settings); !written)
            return written;
        if (const Status written = WriteStateBlockPieces(button.Template, write); !written)
            return written;
        QByteArray config;
        ByteWriter configOut(config);
        WriteButtonConfig(configOut, button.Config);
        if (const Status written = write(config); !written)
            return written;
    }
    return success();
}

// Passes pieces on to write gathered into writes of some hundred
// kilobytes; a piece as large as that goes on as it is, uncopied.
class GatheredPieces {
public:
    explicit GatheredPieces(const WriteFilePiece& write) : write_(write) {}

    Status operator()(QByteArrayView piece)
    {
        if (gathered_.size() + piece.size() >= kGatheredWriteBytes) {
            if (const Status flushed = flush(); !flushed)
                return flushed;
        }
        if (piece.size() >= kGatheredWriteBytes)
            return write_(piece);
        gathered_.append(piece);
        return success();
    }

    Status flush()
    {
        if (gathered_.isEmpty())
            return success();
        const Status written = write_(gathered_);
        gathered_.resize(0);
        return written;
    }

private:
    const WriteFilePiece& write_;
    QByteArray gathered_;
};

Status ReadTemplateBlock(ByteReader& in, TTemplateConfig& tpl, ProjectLayout layout, PictureBudget& budget)
{
    const Status settings = ReadTemplateSettings(
        in, tpl, layout == ProjectLayout::Version3 ? TemplateSettingsLayout::Current : TemplateSettingsLayout::Older);
    if (!settings)
        return settings;
    return ReadStateBlocks(in, tpl, budget);
}

Error buttonError(int index, const QString& message)
{
    return failure(QObject::tr("Button %1: %2").arg(index + 1).arg(message));
}

} // namespace

QByteArray WriteProject(TProject& project)
{
    QByteArray bytes;
    (void)WriteProjectPieces(project, [&](QByteArrayView piece) {
        bytes.append(piece);
        return success();
    });
    return bytes;
}

qint64 ProjectButtonBytes(const TTemplateConfig& tpl, const TButtonConfig& config)
{
    return kTemplateSettingsSize + StateBlocksBytes(tpl) + ButtonConfigBlockBytes(config);
}

qint64 OneButtonProjectFileBytes(const TTemplateConfig& tpl)
{
    return kProjectHeaderBytes + ProjectButtonBytes(tpl, TButtonConfig());
}

qint64 ProjectFileBytes(const TProject& project)
{
    qint64 bytes = kProjectHeaderBytes;
    for (const TProjectButton& button : project.Buttons)
        bytes += ProjectButtonBytes(button.Template, button.Config);
    return bytes;
}

Result<TProject> ReadProject(const QByteArray& bytes)
{
    ByteReader in(bytes);
    std::int32_t version = 0;
    if (in.readI32(version) && (version < 0 || version > kHighestOlderVersion))
        return failure(QObject::tr("This is not a project file of Zandrel (it starts with no version this program "
                                   "knows)."));
    const ProjectLayout layout = version == kProjectFileVersion ? ProjectLayout::Version3 : ProjectLayout::Older;
    const int headerValues = layout == ProjectLayout::Version3 ? kHeaderValues : kOlderHeaderValues;
    if (bytes.size() < headerValues * 4)
        return failure(QObject::tr("The file is too short (%1 bytes) to be a project file.").arg(bytes.size()));

    TProject project;
    std::int32_t orientation = 0, stateMode = 0, fit = 0, spacing = 0, backColor = 0, count = 0;
    (void)in.readI32(orientation);
    (void)in.readI32(stateMode);
    (void)in.readI32(fit);
    if (layout == ProjectLayout::Version3)
        (void)in.readI32(spacing);
    (void)in.readI32(backColor);
    (void)in.readI32(count);
    project.Orientation = std::clamp(orientation, 0, 1);
    project.StateMode = std::clamp(stateMode, 0, 3);
    project.FitToLargest = fit != 0 ? -1 : 0;
    // The spacing control keeps the low 16 bits, within its range.
    project.Spacing = std::clamp(int(std::int16_t(spacing)), kMinSpacing, kMaxSpacing);
    project.BackColor = TColor(backColor);
    if (count > kMaxBarButtons) {
        return failure(QObject::tr("The project holds %1 buttons; Zandrel opens a bar of at most %2 buttons.")
                           .arg(count)
                           .arg(kMaxBarButtons));
    }

    // One button after the other: a count larger than the file ends in a
    // shortage, never in a huge allocation. The state images of all buttons
    // share one budget.
    PictureBudget budget = StateImageBudget();
    for (std::int32_t i = 0; i < count; ++i) {
        TProjectButton button;
        Status read = ReadTemplateBlock(in, button.Template, layout, budget);
        if (!read)
            return buttonError(int(i), read.message());
        read = ReadButtonConfig(in, button.Config, layout);
        if (!read)
            return buttonError(int(i), read.message());
        button.Config.BackColor = project.BackColor;
        button.Config.StateMode = project.StateMode;
        project.Buttons.push_back(std::move(button));
    }
    return project;
}

Result<TProject> LoadProjectFile(const QString& path)
{
    return CatchingOutOfMemory([&]() -> Result<TProject> {
        const Result<QByteArray> bytes = ReadWholeFile(path, kMaxProjectFileBytes);
        if (!bytes)
            return bytes.error();
        return ReadProject(*bytes);
    });
}

Status SaveProjectFile(const QString& path, TProject& project)
{
    if (const Status readable = CheckReadableAgain(path, ProjectFileBytes(project), kMaxProjectFileBytes); !readable)
        return readable;
    return SaveFileStreamedWithinMemory(path, [&](const WriteFilePiece& write) {
        GatheredPieces gathered(write);
        const WriteFilePiece gather = [&](QByteArrayView piece) { return gathered(piece); };
        if (const Status written = WriteProjectPieces(project, gather); !written)
            return written;
        return gathered.flush();
    });
}
