#pragma once

#include <QApplication>

// The program's application object. Every event the program handles passes
// through notify; running out of memory in a handler that did not foresee
// it is told in a message box there, and the program goes on with the next
// event instead of ending with the work the user has not saved. Commands
// that change the project catch it themselves first and put the project
// back; this is the net under everything else.
class TGuardedApplication : public QApplication {
    Q_OBJECT
public:
    TGuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // How many times the net caught a shortage of memory.
    int caughtShortages() const { return caughtShortages_; }

private:
    int caughtShortages_ = 0;
    bool reporting_ = false;
};

// What the net tells the user.
extern const char* const kUnforeseenShortageText;
