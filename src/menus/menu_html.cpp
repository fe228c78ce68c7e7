#include "menus/menu_html.h"

#include "platform/copy_file.h"
#include "platform/file_names.h"
#include "platform/program_folder.h"
#include "web/web_escape.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The defaults a menu file gives for missing values: a style or alignment
// word that is no plain keyword falls back to them.
const QString kDefaultBorderStyle = QStringLiteral("solid");
const QString kDefaultHorizontal = QStringLiteral("Center");
const QString kDefaultVertical = QStringLiteral("Middle");

QString keyword(const QString& word, const QString& fallback)
{
    return CssKeywordOr(word, fallback);
}

// Blanks and control characters (up to U+0020) removed at both ends; a
// no-break space is part of the caption.
QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

// The look of an entry in one state (Normal or Hot).
struct StateLook {
    const TFont& font;
    std::int32_t brSize;
    TColor brColor;
    const QString& brStyle;
    bool bBgColor;
    TColor bgColor;
    bool bBgImage;
    const QString& bgImage;
};

StateLook normalLook(const TBtnMenuItem& i)
{
    return {i.FontNormal, i.BrSizeNormal, i.BrColorNormal, i.BrStyleNormal,
            i.bBgColorNormal, i.BgColorNormal, i.bBgImageNormal, i.BgImageNormal};
}

StateLook hotLook(const TBtnMenuItem& i)
{
    return {i.FontHot, i.BrSizeHot, i.BrColorHot, i.BrStyleHot, i.bBgColorHot, i.BgColorHot, i.bBgImageHot, i.BgImageHot};
}

// Copies the pictures a menu names from "preview/" into the export folder,
// each name once per layer, and remembers the names it could not copy.
class PictureCopier {
public:
    PictureCopier(const QString& exportDir, QStringList* notCopied) : exportDir_(exportDir), notCopied_(notCopied)
    {
        if (!exportDir_.isEmpty()) {
            exportDirExists_ = QFileInfo(exportDir_).isDir();
            previewDir_ = ProgramSubfolder(QStringLiteral("preview"));
        }
    }

    void copy(const QString& name)
    {
        if (exportDir_.isEmpty() || name.isEmpty() || done_.contains(name))
            return;
        done_.insert(name);
        if (!tryCopy(name) && notCopied_ && !notCopied_->contains(name))
            notCopied_->append(name);
    }

private:
    bool tryCopy(const QString& name) const
    {
        if (!exportDirExists_ || !IsValidFileName(name))
            return false;
        const QString source = FindFileIgnoringCase(previewDir_, name);
        if (source.isEmpty())
            return false;
        // The page names the picture as the menu does; the export folder gets that name.
        return CopyFileOver(source, QDir(exportDir_).filePath(name)).ok();
    }

    QString exportDir_;
    QStringList* notCopied_;
    bool exportDirExists_ = false;
    QString previewDir_;
    QSet<QString> done_;
};

class LayerWriter {
public:
    LayerWriter(const QString& imgFolder, const QString& prefix, int index)
        : folder_(imgFolder.isEmpty() ? QString() : EscapeUrlFolder(imgFolder) + u'/'),
          prefix_(prefix),
          cls_(prefix + u"mnu"_qs + QString::number(index))
    {
    }

    QString& out() { return out_; }

    void tableRule(const TBtnMenu& m)
    {
        out_ += u'.' + cls_ + u"_tb {"_qs;
        if (!m.bAutosize)
            out_ += u"width:"_qs + QString::number(m.Width) + u"px;height:"_qs + QString::number(m.Height) + u"px;"_qs;
        if (m.bBgColor)
            out_ += u"background-color:#"_qs + ColorToHtml(m.BgColor) + u';';
        if (m.bBgImage)
            out_ += u"background-image:"_qs + url(m.BgImage) + u';';
        if (!m.bBrSetParts) {
            border(u"border:"_qs, m.BrSize, m.BrColor, m.BrStyle);
        } else {
            if (m.bBrLeft)
                border(u"border-left:"_qs, m.BrSizeLeft, m.BrColorLeft, m.BrStyleLeft);
            if (m.bBrRight)
                border(u"border-right:"_qs, m.BrSizeRight, m.BrColorRight, m.BrStyleRight);
            if (m.bBrTop)
                border(u"border-top:"_qs, m.BrSizeTop, m.BrColorTop, m.BrStyleTop);
            if (m.bBrBottom)
                border(u"border-bottom:"_qs, m.BrSizeBottom, m.BrColorBottom, m.BrStyleBottom);
        }
        out_ += u'}' + CRLF;
    }

    void separatorRule(const TBtnMenu& m)
    {
        // One pixel: a cell of height 0 collapses in current engines and no line shows.
        out_ += u'.' + cls_ + u"_line {height:1px;background-color:#"_qs + ColorToHtml(m.SeperateColor) + u'}' + CRLF;
    }

    void entryRules(const TBtnMenuItem& item, qsizetype i)
    {
        const QString normal = stateText(item, normalLook(item));
        const QString hot = stateText(item, hotLook(item));
        const QString cell = u'.' + cls_ + u"_td"_qs + QString::number(i);
        out_ += cell + u" a:link "_qs + normal;
        out_ += cell + u" a:visited "_qs + normal;
        out_ += cell + u" a:hover "_qs + hot;
        out_ += cell + u" a:active "_qs + hot;
    }

    void tableStart(const TBtnMenu& m, bool visible)
    {
        out_ += u"<table class=\""_qs + cls_ + u"_tb\" cellspacing=\""_qs + QString::number(m.CellSpacing);
        if (visible)
            out_ += u"\" cellpadding=\"0\">"_qs + CRLF;
        else
            out_ += u"\" cellpadding=\"0\" onMouseOver=\""_qs + prefix_ + u"stopTime();\" onMouseOut=\""_qs + prefix_ +
                    u"startTime();\">"_qs + CRLF;
    }

    void row(const TBtnMenuItem& item, qsizetype j, qsizetype maxLen, bool visible)
    {
        out_ += u"<tr>"_qs + CRLF;
        if (item.bAsDivision) {
            out_ += u"<td class=\""_qs + cls_ + u"_line\"></td>"_qs + CRLF;
        } else {
            out_ += u"<td nowrap class=\""_qs + cls_ + u"_td"_qs + QString::number(j) + u"\">"_qs;
            out_ += visible ? QStringLiteral("<a href=\"\"") : u"<a href=\""_qs + EscapeHtmlAttribute(item.Link) + u'"';
            if (!item.Target.isEmpty())
                out_ += u" target=\""_qs + EscapeHtmlAttribute(item.Target) + u'"';
            out_ += u'>' + content(item, maxLen) + u"</a>"_qs + CRLF + u"</td>"_qs + CRLF;
        }
        out_ += u"</tr>"_qs + CRLF;
    }

private:
    QString url(const QString& picture) const { return u"url("_qs + folder_ + EscapeUrlName(picture) + u')'; }

    QString img(const QString& picture) const
    {
        return u"<img src=\""_qs + folder_ + EscapeUrlName(picture) + u"\" border=\"0\">"_qs;
    }

    void border(const QString& property, std::int32_t size, TColor color, const QString& style)
    {
        out_ += property + QString::number(size) + u"px #"_qs + ColorToHtml(color) + u' ' +
                keyword(style, kDefaultBorderStyle) + u';';
    }

    QString stateText(const TBtnMenuItem& item, const StateLook& s) const
    {
        QString t = u"{display:block;text-align:"_qs + keyword(item.Horizontal, kDefaultHorizontal) +
                    u";vertical-align:"_qs + keyword(item.Vertical, kDefaultVertical) + u";padding:"_qs +
                    QString::number(item.Padding) + u"px;color:#"_qs + ColorToHtml(s.font.Color) +
                    u";font-family:\""_qs + EscapeCssString(s.font.Name) + u"\";font-size:"_qs +
                    QString::number(s.font.Size) + u"px;font-style:"_qs + (s.font.Italic ? u"italic;"_qs : u"normal;"_qs) +
                    u"font-weight:"_qs + (s.font.Bold ? u"bold;"_qs : u"normal;"_qs) + u"text-decoration:"_qs +
                    (s.font.Underline ? u"underline;"_qs : u"none;"_qs) + u"border:"_qs + QString::number(s.brSize) + u"px #"_qs +
                    ColorToHtml(s.brColor) + u' ' + keyword(s.brStyle, kDefaultBorderStyle) + u';';
        if (s.bBgColor)
            t += u"background-color:#"_qs + ColorToHtml(s.bgColor) + u';';
        if (s.bBgImage)
            t += u"background-image:"_qs + url(s.bgImage) + u';';
        t += u'}' + CRLF;
        return t;
    }

    QString content(const TBtnMenuItem& item, qsizetype maxLen) const
    {
        QString caption;
        if (item.FontNormal.Underline || item.FontHot.Underline) {
            caption = item.Text;
        } else {
            caption = trimBlanks(item.Text);
            const QString pad = QStringLiteral("&nbsp;&nbsp;");
            for (qsizetype k = caption.size(); k < maxLen; ++k)
                caption += pad;
        }
        caption = EscapeHtmlText(caption);
        if (item.Icon.isEmpty())
            return caption;
        // An alignment the editor never writes places the picture left, so the caption never vanishes.
        switch (item.IconAlign) {
        case 1: return caption + img(item.Icon);
        case 2: return img(item.Icon) + u"<br>"_qs + caption;
        case 3: return caption + u"<br>"_qs + img(item.Icon);
        default: return img(item.Icon) + caption;
        }
    }

    QString folder_;
    QString prefix_;
    QString cls_;
    QString out_;
};

} // namespace

QString ColorToHtml(TColor Color)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const TColor rgb = ColorToRGB(Color);
    const std::uint8_t bytes[3] = {RedOf(rgb), GreenOf(rgb), BlueOf(rgb)};
    QString digits(6, Qt::Uninitialized);
    for (int k = 0; k < 3; ++k) {
        digits[2 * k] = QLatin1Char(kHex[bytes[k] >> 4]);
        digits[2 * k + 1] = QLatin1Char(kHex[bytes[k] & 0xF]);
    }
    return digits;
}

QString GetMenuHtml(const QString& ImgFolder, const QString& Prefix, const TBtnMenu* Menu, int Index, bool Visible,
                    const QString& ExportDir, QStringList* NotCopied)
{
    LayerWriter w(ImgFolder, Prefix, Index);
    QString& out = w.out();
    out.reserve(Menu ? 1024 + 1400 * qsizetype(Menu->Items.size()) : 256);
    out += u"<div style=\"position:relative;\">"_qs + CRLF;
    out += u"<div id=\""_qs + Prefix + u"tbtn_mnu"_qs + QString::number(Index) +
           (Visible ? u"\" style=\"position:absolute;visibility:visible;z-index:100;\">"_qs
                    : u"\" style=\"position:absolute;visibility:hidden;z-index:100;\">"_qs) +
           CRLF;
    if (!Menu) {
        out += u"</div>"_qs + CRLF + u"</div>"_qs + CRLF;
        return out;
    }
    PictureCopier pictures(ExportDir, NotCopied);
    out += u"<style type=\"text/css\">"_qs + CRLF;
    w.tableRule(*Menu);
    pictures.copy(Menu->BgImage);
    w.separatorRule(*Menu);
    qsizetype maxLen = 0;
    for (qsizetype i = 0; i < qsizetype(Menu->Items.size()); ++i) {
        const TBtnMenuItem& item = Menu->Items[std::size_t(i)];
        maxLen = std::max(maxLen, trimBlanks(item.Text).size());
        if (item.bAsDivision)
            continue;
        w.entryRules(item, i);
        pictures.copy(item.Icon);
        pictures.copy(item.BgImageNormal);
        pictures.copy(item.BgImageHot);
    }
    out += u"</style>"_qs + CRLF;
    w.tableStart(*Menu, Visible);
    for (qsizetype j = 0; j < qsizetype(Menu->Items.size()); ++j)
        w.row(Menu->Items[std::size_t(j)], j, maxLen, Visible);
    out += u"</table>"_qs + CRLF + u"</div>"_qs + CRLF + u"</div>"_qs + CRLF;
    return out;
}
