/*
 * Draws the shipped button themes and builds the catalogue that lists them. Each catalogue row
 * pairs a size, edge values and an antialiasing flag with one drawing function and its colour
 * families. DrawButtonState paints one state of one theme on a canvas of the theme's size, then
 * flattens it onto the key colour. Most drawing functions derive the state colour, fill a
 * half-pixel outline with a vertical gradient and a darker border, then add an inset shadow when
 * pressed or a faint inner highlight otherwise. The helpers set the painter's pen and brush
 * without restoring them, so each step sets what it needs first.
 */
#include "app/button_themes.h"

#include "app/artwork_shapes.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

QColor WithAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Pixel-edge rectangle of a 1-pixel stroke centred on the outermost pixels.
QRectF StrokeRect(const QRectF& box, double inset = 0)
{
    // For an 80 x 24 box the result runs from 0.5 to 79.5 across and from 0.5 to 23.5 down, so a
    // 1-pixel pen centred on it covers exactly the outermost pixel rows and columns; each unit of
    // inset moves it one pixel further in.
    return box.adjusted(0.5 + inset, 0.5 + inset, -0.5 - inset, -0.5 - inset);
}

QLinearGradient Vertical(const QRectF& box, std::initializer_list<std::pair<double, QColor>> stops)
{
    // Both ends share x = 0, so the colour depends only on y and looks the same at any width; stop
    // positions are fractions of the box height.
    QLinearGradient g(0, box.top(), 0, box.bottom());
    for (const auto& [at, color] : stops)
        g.setColorAt(at, color);
    return g;
}

void FillAndStroke(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& border, double width = 1)
{
    p.setPen(QPen(border, width));
    p.setBrush(fill);
    p.drawPath(path);
}

void StrokeOnly(QPainter& p, const QPainterPath& path, const QColor& color, double width = 1)
{
    p.setPen(QPen(color, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// A soft shadow along the inside top of a pressed button.
void InsetShadow(QPainter& p, const QPainterPath& clip, const QRectF& box, const QColor& base, int depth = 3)
{
    p.save();
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    // Each depth step draws one 1-pixel row, starting one row below the box top, in the base
    // colour mixed 55% towards black; alpha falls 90, 62, 34 for a depth of 3, and the clip keeps
    // the rows inside the rounded outline.
    for (int i = 0; i < depth; ++i) {
        p.setBrush(WithAlpha(MixColor(base, kBlack, 0.55), 90 - i * 28));
        p.drawRect(QRectF(box.left(), box.top() + 1 + i, box.width(), 1));
    }
    p.restore();
}

void DrawFlat(QPainter& p, const QRectF& box, const QColor& base, ButtonState state)
{
    const QColor c = StateColor(base, state);
    const QPainterPath outline = RoundedOutline(StrokeRect(box), 3);
    FillAndStroke(p, outline, c, MixColor(c, kBlack, 0.22));
    if (state == ButtonState::Pressed)
        InsetShadow(p, outline, box, c, 2);
}

void DrawRounded(QPainter& p, const QRectF& box, const QColor& base, ButtonState state)
{
    const QColor c = StateColor(base, state);
    const QPainterPath outline = RoundedOutline(StrokeRect(box), 6);
    const bool pressed = state == ButtonState::Pressed;
    // When pressed, the gradient turns round, darker at the top and lighter at the bottom, so the
    // face looks sunk.
    const QLinearGradient fill = pressed
        ? Vertical(box, {{0, MixColor(c, kBlack, 0.12)}, {1, MixColor(c, kWhite, 0.12)}})
        : Vertical(box, {{0, MixColor(c, kWhite, 0.38)}, {1, MixColor(c, kBlack, 0.06)}});
    FillAndStroke(p, outline, fill, MixColor(c, kBlack, 0.38));
    // The highlight sits one pixel inside with radius 5, one less than the outer 6, so the two
    // curves stay the same distance apart at the corners.
    if (pressed)
        InsetShadow(p, outline, box, c);
    else
        StrokeOnly(p, RoundedOutline(StrokeRect(box, 1), 5), WithAlpha(kWhite, 80));
}

void DrawPill(QPainter& p, const QRectF& box, const QColor& base, ButtonState state)
{
    const QColor c = StateColor(base, state);
    const QRectF r = StrokeRect(box);
    // A radius of half the stroke rectangle's height makes the ends semicircles; for the 28-pixel
    // Pill theme that is 27 / 2 = 13.5.
    const QPainterPath outline = RoundedOutline(r, r.height() / 2);
    const bool pressed = state == ButtonState::Pressed;
    const QLinearGradient fill = pressed
        ? Vertical(box, {{0, MixColor(c, kBlack, 0.18)}, {0.6, c}, {1, MixColor(c, kWhite, 0.15)}})
        : Vertical(box, {{0, MixColor(c, kWhite, 0.45)}, {0.5, MixColor(c, kWhite, 0.1)}, {1, MixColor(c, kBlack, 0.1)}});
    FillAndStroke(p, outline, fill, MixColor(c, kBlack, 0.4));
    if (pressed) {
        InsetShadow(p, outline, box, c);
    } else {
        // The highlight applies the half-height rule to its own smaller rectangle, so its ends
        // stay round too.
        const QRectF inner = StrokeRect(box, 1);
        StrokeOnly(p, RoundedOutline(inner, inner.height() / 2), WithAlpha(kWhite, 70));
    }
}

void DrawTab(QPainter& p, const QRectF& box, const QColor& base, ButtonState state)
{
    const QColor c = StateColor(base, state);
    // The bottom edge lies below the picture: a tab stands open on its bar.
    const QRectF r(box.left() + 0.5, box.top() + 0.5, box.width() - 1, box.height() + 2);
    // r starts half a pixel in at the top and sides but runs 2.5 pixels past the box bottom, so
    // the closing bottom line falls outside the canvas and the side strokes reach the last row.
    const QPainterPath outline = TopRoundedOutline(r, 6);
    const bool pressed = state == ButtonState::Pressed;
    const QLinearGradient fill = pressed
        ? Vertical(box, {{0, MixColor(c, kBlack, 0.1)}, {1, c}})
        : Vertical(box, {{0, MixColor(c, kWhite, 0.42)}, {0.45, MixColor(c, kWhite, 0.12)}, {1, c}});
    FillAndStroke(p, outline, fill, MixColor(c, kBlack, 0.35));
    if (pressed) {
        InsetShadow(p, outline, box, c);
    } else {
        // The highlight keeps the same height as r, so its bottom also lies below the picture and
        // only its top and sides show.
        const QRectF inner(r.left() + 1, r.top() + 1, r.width() - 2, r.height());
        StrokeOnly(p, TopRoundedOutline(inner, 5), WithAlpha(kWhite, 90));
    }
}

// The classic raised bevel, drawn pixel by pixel so every line is crisp.
void DrawBevel(QPainter& p, const QRectF& box, const QColor& base, ButtonState state)
{
    const QColor c = StateColor(base, state);
    // Sizes are truncated to whole pixels because every line below is an integer fillRect; the
    // catalogue turns antialiasing off for this theme.
    const int w = int(box.width());
    const int h = int(box.height());
    const bool pressed = state == ButtonState::Pressed;
    const QColor light1 = MixColor(c, kWhite, 0.6);
    const QColor light2 = MixColor(c, kWhite, 0.3);
    const QColor dark1 = MixColor(c, kBlack, 0.4);
    const QColor dark2 = MixColor(c, kBlack, 0.2);
    const QColor frame = MixColor(c, kBlack, 0.6);

    p.fillRect(1, 1, w - 2, h - 2, c);
    // Frame with cut corners.
    p.fillRect(2, 0, w - 4, 1, frame);
    p.fillRect(2, h - 1, w - 4, 1, frame);
    p.fillRect(0, 2, 1, h - 4, frame);
    p.fillRect(w - 1, 2, 1, h - 4, frame);
    // These four single pixels join the frame rows diagonally; the three pixels beyond each of
    // them, such as (0, 0), (1, 0) and (0, 1), are never painted and so become key colour.
    for (const QPoint corner : {QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h - 2), QPoint(w - 2, h - 2)})
        p.fillRect(QRect(corner, QSize(1, 1)), frame);
    // Two lines of bevel: light to the top left, dark to the bottom right;
    // pressed the other way round.
    const QColor topOuter = pressed ? dark1 : light1;
    // Pressed swaps the light and dark colours, so the bevel appears lit from the bottom right.
    const QColor topInner = pressed ? dark2 : light2;
    const QColor bottomOuter = pressed ? light1 : dark1;
    const QColor bottomInner = pressed ? light2 : dark2;
    p.fillRect(2, 1, w - 4, 1, topOuter);
    p.fillRect(1, 2, 1, h - 4, topOuter);
    p.fillRect(2, h - 2, w - 4, 1, bottomOuter);
    p.fillRect(w - 2, 2, 1, h - 4, bottomOuter);
    p.fillRect(3, 2, w - 6, 1, topInner);
    p.fillRect(2, 2, 1, h - 5, topInner);
    p.fillRect(3, h - 3, w - 5, 1, bottomInner);
    p.fillRect(w - 3, 3, 1, h - 5, bottomInner);
}

void DrawGlossy(QPainter& p, const QRectF& box, const QColor& base, ButtonState state)
{
    const QColor c = StateColor(base, state);
    const QPainterPath outline = RoundedOutline(StrokeRect(box), 9);
    const bool pressed = state == ButtonState::Pressed;
    const QLinearGradient fill = pressed
        ? Vertical(box, {{0, MixColor(c, kBlack, 0.3)}, {0.5, MixColor(c, kBlack, 0.1)}, {1, MixColor(c, kWhite, 0.15)}})
        : Vertical(box, {{0, MixColor(c, kBlack, 0.08)}, {0.5, c}, {1, MixColor(c, kWhite, 0.4)}});
    FillAndStroke(p, outline, fill, MixColor(c, kBlack, 0.42));

    // The gloss: a bright band over the upper half, fading downwards.
    const QRectF gloss(box.left() + 3, box.top() + 1.5, box.width() - 6, box.height() * 0.48);
    const int top = pressed ? 110 : 210;
    const int bottom = pressed ? 15 : 40;
    // The pen left by FillAndStroke is cleared so the band has no outline; for the 30-pixel Glossy
    // theme the band is 94 wide and 14.4 tall, so a radius of 7 just fits its half height of 7.2.
    p.setPen(Qt::NoPen);
    p.setBrush(Vertical(gloss, {{0, WithAlpha(kWhite, top)}, {1, WithAlpha(kWhite, bottom)}}));
    p.drawPath(RoundedOutline(gloss, 7));
    if (pressed)
        InsetShadow(p, outline, box, c, 2);
}

void DrawOutline(QPainter& p, const QRectF& box, const QColor& base, ButtonState state)
{
    // A light tint inside a coloured frame; the mouse lights it up to white,
    // pressing fills it with the colour.
    QColor fill = MixColor(base, kWhite, 0.88);
    QColor border = base;
    if (state == ButtonState::Hover) {
        fill = kWhite;
        border = MixColor(base, kWhite, 0.2);
    } else if (state == ButtonState::Pressed) {
        fill = MixColor(base, kBlack, 0.08);
        border = MixColor(base, kBlack, 0.3);
    }
    // An inset of 0.5 plus the 0.5 from StrokeRect puts the path one pixel in, so the 2-pixel pen
    // passed next covers exactly the two outermost pixels.
    const QPainterPath outline = RoundedOutline(StrokeRect(box, 0.5), 5);
    FillAndStroke(p, outline, fill, border, 2);
    // The shadow's box starts one row lower so its rows fall below the thicker border; its colour
    // follows this state's fill, since this theme does not use StateColor.
    if (state == ButtonState::Pressed)
        InsetShadow(p, outline, box.adjusted(0, 1, 0, 0), fill, 2);
}

void DrawMetal(QPainter& p, const QRectF& box, const QColor& base, ButtonState state)
{
    const QColor c = StateColor(base, state);
    const QPainterPath outline = RoundedOutline(StrokeRect(box), 4);
    const bool pressed = state == ButtonState::Pressed;
    // The stops at 0.48 and 0.52 make a sharp step across the middle; when pressed, the gradient
    // turns so the bottom is the lightest part.
    const QLinearGradient fill = pressed
        ? Vertical(box, {{0, MixColor(c, kBlack, 0.12)}, {0.48, MixColor(c, kWhite, 0.05)},
                         {0.52, MixColor(c, kWhite, 0.15)}, {1, MixColor(c, kWhite, 0.45)}})
        : Vertical(box, {{0, MixColor(c, kWhite, 0.6)}, {0.48, MixColor(c, kWhite, 0.2)},
                         {0.52, MixColor(c, kBlack, 0.04)}, {1, MixColor(c, kWhite, 0.3)}});
    FillAndStroke(p, outline, fill, MixColor(c, kBlack, 0.5));

    // Brushed grain: faint lines that run the whole width, so they stretch
    // sideways without change.
    p.save();
    p.setClipPath(outline);
    p.setPen(Qt::NoPen);
    // Only rows 2 to height - 3 get grain; shade = 7y mod 5 repeats every five rows, so y = 2
    // gives 4 (black, alpha 11), 3 gives 1 (white, 9), 4 gives 3 (white, 15), 5 gives 0 and is
    // skipped, and 6 gives 2 (black, 7).
    for (int y = 2; y < int(box.height()) - 2; ++y) {
        const int shade = (y * 7) % 5;
        if (shade == 0)
            continue;
        p.setBrush(shade % 2 ? WithAlpha(kWhite, 6 + shade * 3) : WithAlpha(kBlack, 3 + shade * 2));
        p.drawRect(QRectF(box.left(), box.top() + y, box.width(), 1));
    }
    p.restore();
    if (pressed)
        InsetShadow(p, outline, box, c, 2);
    else
        StrokeOnly(p, RoundedOutline(StrokeRect(box, 1), 3), WithAlpha(kWhite, 120));
}

void DrawArrow(QPainter& p, const QRectF& box, const QColor& base, ButtonState state)
{
    const QColor c = StateColor(base, state);
    // The point is 10 pixels wide and the corners have radius 3; ArrowOutline rounds only the left
    // corners.
    const QPainterPath outline = ArrowOutline(StrokeRect(box), 10, 3);
    const bool pressed = state == ButtonState::Pressed;
    const QLinearGradient fill = pressed
        ? Vertical(box, {{0, MixColor(c, kBlack, 0.12)}, {1, MixColor(c, kWhite, 0.1)}})
        : Vertical(box, {{0, MixColor(c, kWhite, 0.35)}, {1, MixColor(c, kBlack, 0.05)}});
    FillAndStroke(p, outline, fill, MixColor(c, kBlack, 0.35));
    if (pressed)
        InsetShadow(p, outline, box, c);
}

// A flat face standing on a darker base; pressing pushes it down.
void DrawBlock(QPainter& p, const QRectF& box, const QColor& base, ButtonState state)
{
    const QColor c = StateColor(base, state);
    const bool pressed = state == ButtonState::Pressed;
    // When pressed, the whole shape moves 3 pixels down, and the face leaves 1 row of the darker
    // base showing instead of 4; for the 30-pixel Block theme the face covers rows 0 to 25
    // normally and rows 3 to 28 when pressed.
    const double sink = pressed ? 3 : 0;
    const QRectF all(box.left(), box.top() + sink, box.width(), box.height() - sink);
    p.setPen(Qt::NoPen);
    p.setBrush(MixColor(c, kBlack, 0.32));
    p.drawPath(RoundedOutline(all, 4));
    const QRectF face(all.left(), all.top(), all.width(), all.height() - (pressed ? 1 : 4));
    p.setBrush(Vertical(face, {{0, MixColor(c, kWhite, 0.08)}, {1, c}}));
    p.drawPath(RoundedOutline(face, 4));
}

std::vector<ColorFamily> WebColors()
{
    // Graphite appears here and in MetalColors with different values, so a family name alone does
    // not fix its colour.
    return {
        {"Blue", qRgb(45, 108, 223)},  {"Green", qRgb(46, 158, 72)},   {"Orange", qRgb(242, 140, 30)},
        {"Red", qRgb(214, 58, 58)},    {"Graphite", qRgb(75, 83, 97)}, {"Teal", qRgb(20, 160, 160)},
        {"Purple", qRgb(124, 77, 204)},
    };
}

std::vector<ColorFamily> MetalColors()
{
    return {
        {"Silver", qRgb(169, 176, 184)}, {"Steel", qRgb(111, 138, 166)}, {"Gold", qRgb(212, 168, 56)},
        {"Bronze", qRgb(176, 122, 69)},  {"Graphite", qRgb(90, 95, 102)}, {"Copper", qRgb(192, 103, 74)},
    };
}

}  // namespace

const std::vector<ButtonTheme>& ShippedButtonThemes()
{
    // The table is built once, on the first call, and kept from then on; its fields in order are
    // name, width, height, horEdge, verEdge, antialiased, draw and families, and only Bevel is
    // drawn without antialiasing.
    static const std::vector<ButtonTheme> themes = {
        {"Flat", 80, 24, 4, 4, true, DrawFlat, WebColors()},
        {"Rounded", 90, 26, 7, 7, true, DrawRounded, WebColors()},
        {"Pill", 96, 28, 14, 13, true, DrawPill, WebColors()},
        {"Tab", 90, 28, 7, 7, true, DrawTab, WebColors()},
        {"Bevel", 84, 26, 4, 4, false, DrawBevel, WebColors()},
        {"Glossy", 100, 30, 10, 10, true, DrawGlossy, WebColors()},
        {"Outline", 88, 26, 6, 6, true, DrawOutline, WebColors()},
        {"Metal", 90, 26, 5, 5, true, DrawMetal, MetalColors()},
        {"Arrow", 96, 26, 12, 4, true, DrawArrow, WebColors()},
        {"Block", 90, 30, 5, 8, true, DrawBlock, WebColors()},
    };
    return themes;
}

Bitmap DrawButtonState(const ButtonTheme& theme, const QColor& base, ButtonState state)
{
    QImage art = artwork::transparentCanvas(theme.width, theme.height);
    {
        // The painter lives in its own block so it is destroyed, ending the painting, before the
        // image is read for flattening.
        QPainter painter(&art);
        painter.setRenderHint(QPainter::Antialiasing, theme.antialiased);
        theme.draw(painter, QRectF(0, 0, theme.width, theme.height), base, state);
    }
    return FlattenOntoKeyColor(art);
}
