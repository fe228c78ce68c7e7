#pragma once

// Shows the wait cursor over every window of the program while it lives:
// work on a large bar can take seconds, and the windows do not answer
// meanwhile. Nested ones stack.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
