#pragma once

// The long generated bar the project benchmarks open: count buttons with a
// line of text each, every other one sized to its text, all linked.

#include "project/project_record.h"

// Small states, as a long generated bar has them: 24 x 10 with a 4-pixel
// border, one template block of a few kilobytes per button.
inline TProject ManyButtons(int count)
{
    TTemplateConfig tpl;
    tpl.ImageCount = 3;
    for (int k = 1; k <= 3; ++k) {
        tpl.stateImage(k) = k;
        tpl.horEdge(k) = 4;
        tpl.verEdge(k) = 4;
        tpl.stateBitmap(k) = Bitmap(24, 10, RGBColor(std::uint8_t(40 * k), 90, 160));
    }
    TProject project;
    project.Buttons.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        TProjectButton b;
        b.Template = tpl;
        b.Config.Text = QStringLiteral("Item %1").arg(i + 1);
        b.Config.NormalFont.Name = QStringLiteral("Arial");
        b.Config.NormalFont.Size = 9;
        b.Config.HotFont = b.Config.NormalFont;
        b.Config.AutoSize = i % 2 == 0 ? -1 : 0;
        b.Config.Width = 80;
        b.Config.Height = 22;
        b.Config.LinkEnabled = -1;
        b.Config.LinkAddress = QStringLiteral("page%1.html").arg(i);
        project.Buttons.push_back(std::move(b));
    }
    return project;
}
