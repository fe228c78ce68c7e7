#pragma once

#include "project/ui/form_options.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <QObject>

#include <memory>

// A fresh options window over an empty program folder (no menu files
// unless a test writes some before creating the window).
class OptionsWindowTest : public ::testing::Test {
protected:
    TFormOptions& window()
    {
        if (!window_)
            window_ = std::make_unique<TFormOptions>();
        return *window_;
    }

    ScopedProgramFolder folder_;
    std::unique_ptr<TFormOptions> window_;
};

// Counts every signal by which a control of the window reports the user's
// own action: the signals editing handlers hang on.
class UserSignalCounter : public QObject {
public:
    explicit UserSignalCounter(QWidget* window);
    int count() const { return count_; }

private:
    void hit() { ++count_; }
    int count_ = 0;
};
