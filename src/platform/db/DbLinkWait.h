#pragma once
// The busy pointer while a statement waits for the server: a server that is
// slow or frozen holds the window, and the pointer says why. Local files
// answer at once and go without it (it would cost more than many of their
// statements).
class StatementWait {
public:
    explicit StatementWait(int dbType);
    ~StatementWait();
    StatementWait(const StatementWait&) = delete;
    StatementWait& operator=(const StatementWait&) = delete;

private:
    bool shown_ = false;
};
