/*
 * Builds small test templates in memory and reads back what a theme library holds. MakeTemplate
 * fills a config with its state bitmaps, and TemplateBytes serialises one through
 * SaveTemplateToStream so it can be written as a template file. ThemeNames and TemplateNames walk
 * the Next links, from the library's head or from a theme's first template, into name lists that
 * tests compare against an expected order.
 */
#pragma once

#include "rendering/template_config.h"
#include "rendering/template_file.h"
#include "templates/theme_library.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A small template: states 1..3 (as many as states says) of 20 x 12 pixels
// in fill, with a one-pixel border in the transparent colour white.
inline TTemplateConfig MakeTemplate(const QString& name, TColor fill, int states = 3)
{
    TTemplateConfig t;
    t.Name = name;
    t.ImageCount = states;
    t.TransparentColor = clWhite;
    for (int k = 1; k <= states; ++k) {
        t.stateImage(k) = k;
        t.horEdge(k) = 3;
        t.verEdge(k) = 3;
        // Each state bitmap starts all white; the loops paint only rows 1..10 and columns 1..18,
        // so row 0, row 11, column 0 and column 19 keep the transparent colour.
        Bitmap b(20, 12, clWhite);
        for (int y = 1; y < 11; ++y) {
            for (int x = 1; x < 19; ++x)
                b.setPixel(x, y, fill);
        }
        t.stateBitmap(k) = b;
    }
    return t;
}

inline QByteArray TemplateBytes(TTemplateConfig t)
{
    QByteArray bytes;
    SaveTemplateToStream(t, bytes);
    return bytes;
}

inline QStringList ThemeNames(const ThemeLibrary& lib)
{
    QStringList names;
    for (const TThemeListNode* n = lib.head(); n; n = n->Next)
        names << n->Name;
    return names;
}

inline QStringList TemplateNames(const TThemeListNode* node)
{
    QStringList names;
    // A null theme gives an empty list rather than a dereference.
    for (const TTemplateConfig* t = node ? node->FirstTemplate : nullptr; t; t = t->Next)
        names << t->Name;
    return names;
}
