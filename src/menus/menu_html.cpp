/*
 * Writes one popup menu layer as HTML text. LayerWriter holds the layer's class name, picture
 * folder and script prefix, and appends into a TextBuffer that GetMenuHtml reaches through it. The
 * order is the outer blocks, then the style sheet with the table rule, the separator rule and a
 * pair of rules per entry, then the table rows. Pictures named in the rules go to
 * MenuPictureCopier in the same pass as the style sheet. Numbers and colours are formatted into
 * stack buffers, so the pieces of a line are appended without temporary strings.
 */
#include "menus/menu_html.h"

#include "menus/menu_captions.h"
#include "menus/menu_entry_look.h"
#include "menus/menu_picture_copier.h"
#include "platform/web_escape.h"

#include <cstring>

namespace {

// The layer's text, grown in one buffer: a chain of "+" made a temporary
// string per piece, which was most of the time.
class TextBuffer {
public:
    void reserve(qsizetype size) { grow(size); }
    void clear() { used_ = 0; }
    void put(QStringView piece)
    {
        const qsizetype n = piece.size();
        if (n == 0)
            return; // an empty piece may have no data at all
        // Growing resizes the QString, which can move its storage, so grow refreshes data_ before
        // the copy.
        if (used_ + n > text_.size())
            grow(used_ + n);
        // Copies raw UTF-16 units straight into the QString's storage, just past the used
        // characters.
        std::memcpy(data_ + used_, piece.data(), std::size_t(n) * sizeof(char16_t));
        used_ += n;
    }
    QStringView view() const { return QStringView(data_, used_); }
    QString take()
    {
        // The spare capacity is cut off before the string is handed out, and the buffer is left
        // empty.
        text_.truncate(used_);
        data_ = nullptr;
        used_ = 0;
        return std::move(text_);
    }

private:
    void grow(qsizetype size)
    {
        // Doubling plus 256 keeps reallocations few: an empty buffer that needs 10 characters gets
        // 256, and a full one of 256 gets 768.
        text_.resize(std::max(size, 2 * text_.size() + 256));
        data_ = reinterpret_cast<char16_t*>(text_.data());
    }

    QString text_; // its size is the capacity; used_ characters are the text
    char16_t* data_ = nullptr;
    qsizetype used_ = 0;
};

void add(TextBuffer& out, std::initializer_list<QStringView> pieces)
{
    for (const QStringView piece : pieces)
        out.put(piece);
}

// A number or colour written on the stack, for add().
struct Digits {
    // 24 units are enough: a qint64 needs at most 19 digits and a sign, and a colour needs 6.
    char16_t text[24];
    qsizetype size = 0;
    operator QStringView() const { return QStringView(text, size); }
};

Digits number(qint64 n)
{
    Digits d;
    char16_t reversed[24];
    qsizetype k = 0;
    // Negating in unsigned arithmetic also covers the smallest qint64, whose magnitude no qint64
    // can hold.
    quint64 magnitude = n < 0 ? 0 - quint64(n) : quint64(n);
    // Digits come out lowest first, and the do loop writes "0" for zero. For -305 the loop yields
    // 5, 0, 3, then the output gets "-" followed by 3, 0, 5.
    do {
        reversed[k++] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (n < 0)
        d.text[d.size++] = u'-';
    while (k)
        d.text[d.size++] = reversed[--k];
    return d;
}

Digits hex(TColor color)
{
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    const TColor rgb = ColorToRGB(color);
    Digits d;
    for (const std::uint8_t byte : {RedOf(rgb), GreenOf(rgb), BlueOf(rgb)}) {
        // Each byte gives its high, then its low hex digit: 18 gives "12", so red 18, green 52 and
        // blue 86 give "123456".
        d.text[d.size++] = kHex[byte >> 4];
        d.text[d.size++] = kHex[byte & 0xF];
    }
    return d;
}

class LayerWriter {
public:
    LayerWriter(const QString& imgFolder, const QString& prefix, int index)
        : folder_(imgFolder.isEmpty() ? QString() : EscapeUrlFolder(imgFolder) + u'/'),
          prefix_(prefix),
          cls_(prefix + QStringLiteral("mnu") + QString::number(index))
    {
    }

    TextBuffer& out() { return out_; }

    void tableRule(const TBtnMenu& m)
    {
        add(out_, {u".", cls_, u"_tb {"});
        // An autosized table gets no width or height and takes the size of its rows.
        if (!m.bAutosize)
            add(out_, {u"width:", number(m.Width), u"px;height:", number(m.Height), u"px;"});
        if (m.bBgColor)
            add(out_, {u"background-color:#", hex(m.BgColor), u";"});
        if (m.bBgImage)
            backgroundImage(out_, m.BgImage);
        // Writes either one border for all sides, or each side whose own flag is on, with that
        // side's size, colour and style.
        if (!m.bBrSetParts) {
            border(u"border:", m.BrSize, m.BrColor, m.BrStyle);
        } else {
            if (m.bBrLeft)
                border(u"border-left:", m.BrSizeLeft, m.BrColorLeft, m.BrStyleLeft);
            if (m.bBrRight)
                border(u"border-right:", m.BrSizeRight, m.BrColorRight, m.BrStyleRight);
            if (m.bBrTop)
                border(u"border-top:", m.BrSizeTop, m.BrColorTop, m.BrStyleTop);
            if (m.bBrBottom)
                border(u"border-bottom:", m.BrSizeBottom, m.BrColorBottom, m.BrStyleBottom);
        }
        add(out_, {u"}\r\n"});
    }

    void separatorRule(const TBtnMenu& m)
    {
        // One pixel: a cell of height 0 collapses in current engines and no line shows.
        add(out_, {u".", cls_, u"_line {height:1px;background-color:#", hex(m.SeperateColor), u"}\r\n"});
    }

    void entryRules(const TBtnMenuItem& item, qsizetype i)
    {
        // i counts separators too, so rule "_td" + i matches the cell that row writes for entry i.
        const Digits n = number(i);
        state_.clear();
        stateText(item, NormalLook(item));
        // The normal look is written once into state_ and serves both the link and visited
        // selectors; the hot look likewise serves hover and active.
        add(out_, {u".", cls_, u"_td", n, u" a:link ", state_.view(), u".", cls_, u"_td", n, u" a:visited ", state_.view()});
        state_.clear();
        stateText(item, HotLook(item));
        add(out_, {u".", cls_, u"_td", n, u" a:hover ", state_.view(), u".", cls_, u"_td", n, u" a:active ", state_.view()});
    }

    void tableStart(const TBtnMenu& m, bool visible)
    {
        add(out_, {u"<table class=\"", cls_, u"_tb\" cellspacing=\"", number(m.CellSpacing)});
        // Only the hidden export layer carries handlers that call the page's timer functions.
        if (visible)
            add(out_, {u"\" cellpadding=\"0\">\r\n"});
        else
            add(out_, {u"\" cellpadding=\"0\" onMouseOver=\"", prefix_, u"stopTime();\" onMouseOut=\"", prefix_,
                       u"startTime();\">\r\n"});
    }

    void row(const TBtnMenuItem& item, qsizetype j, qsizetype maxLen, bool visible)
    {
        add(out_, {u"<tr>\r\n"});
        if (item.bAsDivision) {
            add(out_, {u"<td class=\"", cls_, u"_line\"></td>\r\n"});
        } else {
            add(out_, {u"<td nowrap class=\"", cls_, u"_td", number(j), u"\">"});
            // A visible layer links to an empty address, so a click in a preview leads nowhere.
            if (visible)
                add(out_, {u"<a href=\"\""});
            else
                add(out_, {u"<a href=\"", EscapeHtmlAttribute(item.Link), u"\""});
            if (!item.Target.isEmpty())
                add(out_, {u" target=\"", EscapeHtmlAttribute(item.Target), u"\""});
            add(out_, {u">"});
            content(item, maxLen);
            add(out_, {u"</a>\r\n</td>\r\n"});
        }
        add(out_, {u"</tr>\r\n"});
    }

private:
    void backgroundImage(TextBuffer& to, const QString& picture) const
    {
        add(to, {u"background-image:url(", folder_, EscapeUrlName(picture), u");"});
    }

    void img(const QString& picture)
    {
        add(out_, {u"<img src=\"", folder_, EscapeUrlName(picture), u"\" border=\"0\">"});
    }

    void border(QStringView property, std::int32_t size, TColor color, const QString& style)
    {
        add(out_, {property, number(size), u"px #", hex(color), u" ", CssKeywordOr(style, kMenuDefaultBorderStyle),
                   u";"});
    }

    void stateText(const TBtnMenuItem& item, const MenuEntryLook& s)
    {
        add(state_, {u"{display:block;text-align:", CssKeywordOr(item.Horizontal, kMenuDefaultHorizontal),
                     u";vertical-align:", CssKeywordOr(item.Vertical, kMenuDefaultVertical), u";padding:",
                     number(item.Padding), u"px;color:#", hex(s.font.Color), u";font-family:\"",
                     EscapeCssString(s.font.Name), u"\";font-size:", number(s.font.Size), u"px;font-style:",
                     s.font.Italic ? u"italic;" : u"normal;", u"font-weight:", s.font.Bold ? u"bold;" : u"normal;",
                     u"text-decoration:", s.font.Underline ? u"underline;" : u"none;", u"border:", number(s.brSize),
                     u"px #", hex(s.brColor), u" ", CssKeywordOr(s.brStyle, kMenuDefaultBorderStyle), u";"});
        if (s.bBgColor)
            add(state_, {u"background-color:#", hex(s.bgColor), u";"});
        if (s.bBgImage)
            backgroundImage(state_, s.bgImage);
        add(state_, {u"}\r\n"});
    }

    void content(const TBtnMenuItem& item, qsizetype maxLen)
    {
        // maxLen is the longest trimmed text of the whole menu, so every entry pads toward the
        // same width.
        const MenuCaptionParts parts = MenuCaptionOf(item, maxLen);
        // Only the text is escaped; the padding is appended afterwards, so its entities reach the
        // page unchanged.
        const QString caption = EscapeHtmlText(parts.text) + MenuCaptionPadding(parts.pads);
        if (item.Icon.isEmpty()) {
            add(out_, {caption});
            return;
        }
        // Above and below put a line break between the picture and the caption; left and right
        // keep them on one line.
        switch (IconPlaceOf(item)) {
        case MenuIconPlace::Right:
            add(out_, {caption});
            img(item.Icon);
            break;
        case MenuIconPlace::Above:
            img(item.Icon);
            add(out_, {u"<br>", caption});
            break;
        case MenuIconPlace::Below:
            add(out_, {caption, u"<br>"});
            img(item.Icon);
            break;
        case MenuIconPlace::Left:
            img(item.Icon);
            add(out_, {caption});
            break;
        }
    }

    QString folder_;
    QString prefix_;
    QString cls_;
    TextBuffer out_;
    TextBuffer state_; // one state's rule text, written twice
};

} // namespace

QString ColorToHtml(TColor Color)
{
    // Turns the stack digits into an owned QString.
    return QStringView(hex(Color)).toString();
}

QString GetMenuHtml(const QString& ImgFolder, const QString& Prefix, const TBtnMenu* Menu, int Index, bool Visible,
                    const QString& ExportDir, QStringList* NotCopied)
{
    LayerWriter w(ImgFolder, Prefix, Index);
    TextBuffer& out = w.out();
    // The estimate of 1024 characters plus 1600 per entry sizes the buffer once for a typical
    // menu; more text simply grows it.
    out.reserve(Menu ? 1024 + 1600 * qsizetype(Menu->Items.size()) : 256);
    add(out, {u"<div style=\"position:relative;\">\r\n<div id=\"", Prefix, u"tbtn_mnu", number(Index),
              Visible ? u"\" style=\"position:absolute;visibility:visible;z-index:100;\">\r\n"
                      : u"\" style=\"position:absolute;visibility:hidden;z-index:100;\">\r\n"});
    // A null menu still gives the two blocks and the layer's id, empty inside.
    if (!Menu) {
        add(out, {u"</div>\r\n</div>\r\n"});
        return out.take();
    }
    MenuPictureCopier pictures(ExportDir, NotCopied);
    add(out, {u"<style type=\"text/css\">\r\n"});
    w.tableRule(*Menu);
    // Pictures are copied whether or not their backgrounds are switched on; the continue below
    // skips a separator's icon and backgrounds.
    pictures.copy(Menu->BgImage);
    w.separatorRule(*Menu);
    // Counted over all entries, separators included, before any row is written.
    const qsizetype maxLen = LongestMenuText(*Menu);
    for (qsizetype i = 0; i < qsizetype(Menu->Items.size()); ++i) {
        const TBtnMenuItem& item = Menu->Items[std::size_t(i)];
        if (item.bAsDivision)
            continue;
        w.entryRules(item, i);
        pictures.copy(item.Icon);
        pictures.copy(item.BgImageNormal);
        pictures.copy(item.BgImageHot);
    }
    add(out, {u"</style>\r\n"});
    w.tableStart(*Menu, Visible);
    // Every entry gets a row, separators included, numbered by its place in the list.
    for (qsizetype j = 0; j < qsizetype(Menu->Items.size()); ++j)
        w.row(Menu->Items[std::size_t(j)], j, maxLen, Visible);
    add(out, {u"</table>\r\n</div>\r\n</div>\r\n"});
    return out.take();
}
