#pragma once

// Opening a project the way the canvas does before it shows the bar: read
// the file, size the auto-size buttons, render every state of every button.
// The project benchmarks share it so that they measure one and the same path.

#include "project/button_auto_size.h"
#include "project/project_file.h"
#include "rendering/web_button_model.h"

#include <benchmark/benchmark.h>

#include <memory>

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
    for (TProjectButton& b : project->Buttons) {
        if (b.Config.AutoSize)
            SizeToContent(b.Config);
        auto button = std::make_unique<WebButtonModel>(std::move(b.Template), b.Config);
        button->RenderStates();
        button->ShowIdleState();
        keep(std::move(button));
    }
    return true;
}
