/*
 * Lays out and draws text in the manner the header describes. SplitLines cuts the text at line
 * breaks and turns ampersand prefixes into underline positions; WrapLine then breaks lines between
 * words when DT_WORDBREAK is set. DrawText either measures the resulting lines or paints them one
 * line height apart, drawing the underline bars itself. ToQFont builds the QFont at the size
 * FontPixelSize gives, and TextExtent and MeasureTextBlock measure with that same font.
 */
#include "platform/text_drawing.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// Keeps absurd sizes from a damaged file from building giant glyph caches.
constexpr int kMaxPixelSize = 2000;

// One line as drawn: the text without mnemonic prefixes and the positions of
// the characters to underline.
struct TextLine {
    QString text;
    // Indices into text, in ascending order, each naming one character that gets an underline bar.
    std::vector<int> underlined;
};

// Splits at CR LF, CR or LF and resolves the ampersand prefixes.
std::vector<TextLine> SplitLines(const QString& text)
{
    std::vector<TextLine> lines;
    if (text.isEmpty())
        return lines;
    TextLine current;
    // Records whether anything follows the last break: "a\n" gives one line, "a\nb" gives two, and
    // "\n" gives one empty line.
    bool pendingLine = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == '\r' || c == '\n') {
            // CR LF is consumed as a single break, so no empty line appears between the CR and the
            // LF.
            if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n')
                ++i;
            lines.push_back(std::move(current));
            current = TextLine();
            pendingLine = i + 1 < text.size();
            continue;
        }
        pendingLine = true;
        if (c == '&') {
            if (i + 1 >= text.size() || text.at(i + 1) == '\r' || text.at(i + 1) == '\n')
                continue; // a prefix with nothing to mark
            if (text.at(i + 1) == '&') {
                current.text += '&';
                ++i;
                continue;
            }
            // The index is taken before the character is appended, so it points at that character
            // in the stripped text: "&File" gives "File" with an underline at 0.
            current.underlined.push_back(int(current.text.size()));
            current.text += text.at(i + 1);
            ++i;
            continue;
        }
        current.text += c;
    }
    if (pendingLine)
        lines.push_back(std::move(current));
    return lines;
}

// Breaks one line between words so that each part fits maxWidth; a word wider
// than maxWidth stands alone on its part. The blank at a break is dropped.
std::vector<TextLine> WrapLine(const TextLine& line, const QFontMetrics& fm, int maxWidth)
{
    // A width of zero or less, or a line that already fits, returns the line unchanged.
    if (maxWidth <= 0 || fm.horizontalAdvance(line.text) <= maxWidth)
        return {line};
    std::vector<TextLine> parts;
    const QString& s = line.text;
    int start = 0;
    while (start < s.size()) {
        int end = start;       // end of the longest fitting run of words
        int scan = start;
        while (scan < s.size()) {
            int wordEnd = int(s.indexOf(' ', scan));
            if (wordEnd < 0)
                wordEnd = int(s.size());
            // Each round measures from start to the next blank, so the run grows one word at a
            // time; the first word is kept even when it is too wide.
            const bool tooWide = fm.horizontalAdvance(s.mid(start, wordEnd - start)) > maxWidth;
            if (end > start && tooWide)
                break;
            end = wordEnd;
            scan = wordEnd + 1;
            if (tooWide)
                break; // a single long word
        }
        if (end == start)
            end = start + 1; // always make progress
        TextLine part;
        part.text = s.mid(start, end - start);
        // Underline positions that fall inside this part are moved to count from the part's own
        // start.
        for (int u : line.underlined)
            if (u >= start && u < end)
                part.underlined.push_back(u - start);
        parts.push_back(std::move(part));
        start = end;
        while (start < s.size() && s.at(start) == ' ')
            ++start;
    }
    return parts;
}

std::vector<TextLine> LayoutLines(const QString& text, const QFontMetrics& fm, int width, unsigned format)
{
    std::vector<TextLine> lines = SplitLines(text);
    // Without DT_WORDBREAK, or with no width to wrap to, the split lines are used as they are;
    // MeasureTextBlock's empty rectangle always takes this path.
    if (!(format & DT_WORDBREAK) || width <= 0)
        return lines;
    std::vector<TextLine> wrapped;
    for (const TextLine& line : lines)
        for (TextLine& part : WrapLine(line, fm, width))
            wrapped.push_back(std::move(part));
    return wrapped;
}

} // namespace

int FontPixelSize(int points)
{
    // Points at 96 dots per inch, rounded half up.
    const long long p = points < 0 ? -static_cast<long long>(points) : points;
    // Doubling both sides gives half-up rounding: 11 points gives (2112 + 72) / 144 = 15, for
    // 14.67 exactly. A negative size uses its magnitude, and 0 rises to 1. long long keeps points
    // * 192 from overflowing int.
    return int(std::clamp<long long>((p * 96 * 2 + 72) / (72 * 2), 1, kMaxPixelSize));
}

QFont ToQFont(const TFont& font)
{
    QFont f(font.Name);
    f.setPixelSize(FontPixelSize(font.Size));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    f.setKerning(false);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return f;
}

int DrawText(QPainter* painter, const TFont& font, const QString& text, QRect& rect, unsigned format)
{
    const QFont qfont = ToQFont(font);
    const QFontMetrics fm(qfont);
    const int lineHeight = fm.height();
    const std::vector<TextLine> lines = LayoutLines(text, fm, rect.width(), format);
    const int blockHeight = int(lines.size()) * lineHeight;

    // Measuring returns before the painter is used, so MeasureTextBlock can pass null. Only width
    // and height change, so the top-left corner stays.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const TextLine& line : lines)
            widest = std::max(widest, fm.horizontalAdvance(line.text));
        rect.setWidth(widest);
        rect.setHeight(blockHeight);
        return blockHeight;
    }
    // Even when nothing is drawn, the block height is still returned, the same value that
    // measuring gives.
    if (!painter || lines.empty() || rect.width() <= 0 || rect.height() <= 0)
        return blockHeight;

    const TColor rgb = ColorToRGB(font.Color);
    const QColor color(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
    painter->save();
    painter->setClipRect(rect);
    painter->setFont(qfont);
    painter->setPen(color);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    // If both flags are set, neither case below matches, and the line stays left-aligned.
    const unsigned align = format & (DT_CENTER | DT_RIGHT);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        const int lineWidth = fm.horizontalAdvance(line.text);
        int x = rect.left();
        // A line wider than rect gets a negative offset: centred text overhangs both sides equally
        // and is cut by the clip.
        if (align == DT_CENTER)
            x += (rect.width() - lineWidth) / 2;
        else if (align == DT_RIGHT)
            x += rect.width() - lineWidth;
        // Lines are stacked at fm.height() with no extra leading, so the drawn block matches
        // blockHeight.
        const int baseline = rect.top() + int(i) * lineHeight + fm.ascent();
        painter->drawText(QPoint(x, baseline), line.text);
        for (int u : line.underlined) {
            // The bar starts at the advance of the text before the marked character. It is as wide
            // as that character and at least one pixel thick.
            const int ux = x + fm.horizontalAdvance(line.text.left(u));
            const int uw = fm.horizontalAdvance(line.text.at(u));
            painter->fillRect(QRect(ux, baseline + fm.underlinePos(), uw, std::max(1, fm.lineWidth())), color);
        }
    }
    painter->restore();
    return blockHeight;
}

QSize TextExtent(const TFont& font, const QString& text)
{
    const QFontMetrics fm(ToQFont(font));
    return {fm.horizontalAdvance(text), fm.height()};
}

QSize MeasureTextBlock(const TFont& font, const QString& text)
{
    QRect rect(0, 0, 0, 0);
    // Measures only: the zero-size rect receives the widest line's width and the line count times
    // the line height.
    DrawText(nullptr, font, text, rect, DT_CALCRECT);
    return rect.size();
}
