#pragma once

// Projects that are small on disk and large once drawn: each button claims
// a large size of its own, while its states are tiny pictures. Made in code
// for the bar budget tests.

#include "project/project_file.h"
#include "project/project_record.h"

#include <QByteArray>

namespace large_bar_files {

// buttons buttons of side x side pixels, each with three 1 x 1 states of
// its own, as a file written by another program would hold them.
inline TProject LargeButtonsProject(int buttons, int side)
{
    TProject project;
    for (int i = 0; i < buttons; ++i) {
        TProjectButton b;
        b.Template.ImageCount = 3;
        for (int n = 1; n <= 3; ++n) {
            b.Template.stateImage(n) = n;
            b.Template.stateBitmap(n) = Bitmap(1, 1, RGBColor(std::uint8_t(n * 60), std::uint8_t(i), 90));
        }
        b.Config.Text = QStringLiteral("Big %1").arg(i + 1);
        b.Config.Width = side;
        b.Config.Height = side;
        project.Buttons.push_back(std::move(b));
    }
    return project;
}

} // namespace large_bar_files
