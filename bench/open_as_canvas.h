#pragma once

// Opening a project the way the canvas does before it shows the bar: read
// the file, size the auto-size buttons, share equal pictures, weigh the bar
// against its budget, render every state of every button.
// The project benchmarks share it so that they measure one and the same path.

#include "project/bar_budget.h"
#include "project/button_auto_size.h"
#include "project/picture_sharing.h"
#include "project/project_file.h"
#include "rendering/web_button_model.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// Hands each opened button to keep; false (and the benchmark skipped with
// an error) when the project does not read.
template <class Keep>
bool OpenAsCanvasDoes(const QByteArray& bytes, benchmark::State& state, Keep&& keep)
{
    Result<TProject> project = ReadProject(bytes);
    if (!project) {
        state.SkipWithError("the project did not read");
        return false;
    }
    std::vector<BarBudgetButton> weighed;
    for (TProjectButton& b : project->Buttons) {
        if (b.Config.AutoSize)
            SizeToContent(b.Config);
        weighed.push_back({&b.Template, &b.Config});
    }
    SharePictures(*project);
    if (!CheckBarPictureBudget(weighed, project->FitToLargest != 0)) {
        state.SkipWithError("the bar is over its budget");
        return false;
    }
    for (TProjectButton& b : project->Buttons) {
        auto button = std::make_unique<WebButtonModel>(std::move(b.Template), b.Config);
        button->RenderStates();
        button->ShowIdleState();
        keep(std::move(button));
    }
    return true;
}
