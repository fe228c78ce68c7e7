#include "project/button_config_block.h"

#include "platform/text_encoding.h"

#include <QObject>

#include <algorithm>

namespace {

// The block's fields in file order, for the writer and the reader alike, so
// the two cannot drift apart. Config is TButtonConfig or a const one; the
// visitor gets each field with a name for error messages.
template <class Config, class Visitor>
void VisitFields(Config& c, Visitor& v, ProjectLayout layout)
{
    const bool version3 = layout == ProjectLayout::Version3;
    v.text(c.Text, "text");
    v.number(c.VAlign, "vertical alignment");
    v.number(c.HAlign, "horizontal alignment");
    v.number(c.OffsetX, "horizontal offset");
    v.number(c.OffsetY, "vertical offset");
    v.flag(c.AutoSize, "auto size switch");
    v.number(c.Width, "width");
    v.number(c.Height, "height");
    v.text(c.Hint, "hint");
    v.flag(c.Invert, "invert switch");
    v.number(c.RedSource, "red source");
    v.number(c.GreenSource, "green source");
    v.number(c.BlueSource, "blue source");
    if (version3) {
        v.flag(c.AdjustColor, "tint switch");
        v.color(c.AdjustColorValue, "tint");
        v.number(c.Brightness, "brightness");
        v.number(c.Contrast, "contrast");
    }
    v.font(c.NormalFont, "normal font");
    v.flag(c.NormalShadow, "normal shadow switch");
    v.color(c.NormalShadowColor, "normal shadow colour");
    v.number(c.NormalIconAlign, "normal icon position");
    v.text(c.NormalIcon, "normal icon");
    v.number(c.NormalShadowDepth, "normal shadow depth");
    v.font(c.HotFont, "mouse-over font");
    v.flag(c.HotShadow, "mouse-over shadow switch");
    v.color(c.HotShadowColor, "mouse-over shadow colour");
    v.number(c.HotIconAlign, "mouse-over icon position");
    v.text(c.HotIcon, "mouse-over icon");
    v.number(c.HotShadowDepth, "mouse-over shadow depth");
    if (version3) {
        v.flag(c.LinkEnabled, "link switch");
        v.flag(c.MenuEnabled, "menu switch");
    } else {
        v.olderLinkFlag(c.LinkEnabled, c.MenuEnabled);
    }
    v.text(c.LinkAddress, "link address");
    v.text(c.LinkTarget, "link target");
    v.text(c.MenuName, "menu name");
    v.flag(c.MenuOnMouseOver, "menu trigger");
    v.number(c.MenuOffsetX, "menu horizontal offset");
    v.number(c.MenuOffsetY, "menu vertical offset");
    v.number(c.MenuHorDirection, "menu direction");
    v.number(c.MenuHorPosition, "menu position");
    v.number(c.MenuVerDirection, "menu direction");
    v.number(c.MenuVerPosition, "menu position");
}

class FieldWriter {
public:
    explicit FieldWriter(ByteWriter& out) : out_(out) {}

    void number(std::int32_t v, const char*) { out_.writeI32(v); }
    void flag(std::int32_t v, const char*) { out_.writeI32(v); }
    void color(TColor v, const char*) { out_.writeI32(std::int32_t(v)); }
    void text(const QString& v, const char*)
    {
        const QByteArray bytes = EncodeText(v);
        out_.writeI32(std::int32_t(bytes.size()));
        out_.writeBytes(bytes);
    }
    void font(const TFont& f, const char* what)
    {
        text(f.Name, what);
        number(f.Size, what);
        flag(f.Bold ? -1 : 0, what);
        flag(f.Italic ? -1 : 0, what);
        flag(f.Underline ? -1 : 0, what);
        color(f.Color, what);
    }
    void olderLinkFlag(std::int32_t, std::int32_t) {} // never written: files are written as version 3

private:
    ByteWriter& out_;
};

// Adds up what FieldWriter would write, without writing it.
class FieldCounter {
public:
    qint64 bytes = 0;

    void number(std::int32_t, const char*) { bytes += 4; }
    void flag(std::int32_t, const char*) { bytes += 4; }
    void color(TColor, const char*) { bytes += 4; }
    void text(const QString& v, const char*) { bytes += 4 + EncodeText(v).size(); }
    void font(const TFont& f, const char* what)
    {
        text(f.Name, what);
        bytes += 5 * 4; // size, bold, italic, underline, colour
    }
    void olderLinkFlag(std::int32_t, std::int32_t) {}
};

// Reads field after field; the first shortage stops the reading and is kept
// as the error, later fields are then left alone.
class FieldReader {
public:
    explicit FieldReader(ByteReader& in) : in_(in) {}

    bool failed() const { return !error_.isEmpty(); }
    const QString& error() const { return error_; }

    void number(std::int32_t& v, const char* what) { read(v, what); }
    void flag(std::int32_t& v, const char* what)
    {
        std::int32_t raw = 0;
        if (read(raw, what))
            v = raw != 0 ? -1 : 0;
    }
    void color(TColor& v, const char* what)
    {
        std::int32_t raw = 0;
        if (read(raw, what))
            v = TColor(raw);
    }
    void text(QString& v, const char* what)
    {
        std::int32_t count = 0;
        if (!read(count, what))
            return;
        QByteArray bytes;
        if (count < 0 || !in_.readBytes(count, bytes)) {
            fail(QObject::tr("The %1 claims %2 bytes, but %3 remain.").arg(QLatin1String(what)).arg(count).arg(in_.remaining()));
            return;
        }
        v = DecodeText(bytes);
    }
    void font(TFont& f, const char* what)
    {
        std::int32_t size = 0, bold = 0, italic = 0, underline = 0;
        text(f.Name, what);
        number(size, what);
        flag(bold, what);
        flag(italic, what);
        flag(underline, what);
        color(f.Color, what);
        f.Size = size;
        f.Bold = bold != 0;
        f.Italic = italic != 0;
        f.Underline = underline != 0;
    }
    // Files before version 3 knew only a link or a menu: a set flag is the
    // link, a clear one the menu. The link flag is read as -1 or 0 like every
    // other flag: the file is saved again in the current layout, whose reader
    // takes flags so, and any other value would not survive a second save.
    void olderLinkFlag(std::int32_t& link, std::int32_t& menu)
    {
        std::int32_t raw = 0;
        if (!read(raw, "link switch"))
            return;
        link = raw != 0 ? -1 : 0;
        menu = raw != 0 ? 0 : -1;
    }

private:
    bool read(std::int32_t& v, const char* what)
    {
        if (failed())
            return false;
        if (in_.readI32(v))
            return true;
        fail(QObject::tr("The data ends at the %1.").arg(QLatin1String(what)));
        return false;
    }
    void fail(const QString& message)
    {
        if (!failed())
            error_ = message;
    }

    ByteReader& in_;
    QString error_;
};

constexpr std::int32_t kMinManualSide = 1;
constexpr std::int32_t kMaxManualSide = 1000;

// Values that pick an item of a list: the nearest item when out of range.
void BringIntoLists(TButtonConfig& c)
{
    const auto into = [](std::int32_t& v, std::int32_t last) { v = std::clamp(v, 0, last); };
    into(c.VAlign, 2);
    into(c.HAlign, 2);
    into(c.RedSource, 2);
    into(c.GreenSource, 2);
    into(c.BlueSource, 2);
    into(c.NormalIconAlign, 3);
    into(c.HotIconAlign, 3);
    into(c.MenuHorDirection, 1);
    into(c.MenuHorPosition, 2);
    into(c.MenuVerDirection, 1);
    into(c.MenuVerPosition, 2);
    // A manual size within what the options window's size controls hold: a
    // width or height of 0 would leave a button that cannot be seen or
    // clicked. Auto-sized buttons are measured again when they are opened.
    if (!c.AutoSize) {
        c.Width = std::clamp(c.Width, kMinManualSide, kMaxManualSide);
        c.Height = std::clamp(c.Height, kMinManualSide, kMaxManualSide);
    }
}

} // namespace

void WriteButtonConfig(ByteWriter& out, const TButtonConfig& config)
{
    FieldWriter writer(out);
    VisitFields(config, writer, ProjectLayout::Version3);
}

qint64 ButtonConfigBlockBytes(const TButtonConfig& config)
{
    FieldCounter counter;
    VisitFields(config, counter, ProjectLayout::Version3);
    return counter.bytes;
}

Status ReadButtonConfig(ByteReader& in, TButtonConfig& config, ProjectLayout layout)
{
    // Read into a fresh record: only a whole block replaces the caller's.
    TButtonConfig work;
    if (layout == ProjectLayout::Older) {
        work.AdjustColor = 0;
        work.AdjustColorValue = clWhite;
        work.Brightness = 0;
        work.Contrast = 0;
    }
    const qsizetype start = in.pos();
    FieldReader reader(in);
    VisitFields(work, reader, layout);
    if (reader.failed()) {
        (void)in.seek(start);
        return failure(reader.error());
    }
    BringIntoLists(work);
    config = std::move(work);
    return success();
}
