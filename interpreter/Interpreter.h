#pragma once

#include "interpreter/Language.h"

// All that the interpreter knows of the world outside.
class TRunPort {
public:
    virtual ~TRunPort() = default;

    // Must not change while a pass is under way.
    virtual const TAlgorithmText& Text() const = 0;

    virtual void Highlight(int index) = 0;

    // One line delay. No message is processed meanwhile.
    virtual void Wait() = 0;

    // Lets the window process its messages; true if the run is to stop.
    virtual bool CheckMessages() = 0;

    virtual void DoStep() = 0;
    virtual void DoJump() = 0;
    virtual void DoTurn() = 0;
    virtual bool IsWallAhead() const = 0;
};

struct TPassResult {
    int Index = 0; // unless stopped: where "КОН" was met, else one past the last line
    bool Stopped = false;
    std::string Error = {}; // for the pupil, if the text itself stopped the pass
};

// Walks the text as it stands. Nesting in the algorithm is recursion here, so there is no stack of its own.
class TInterpreter {
public:
    // Calls and constructs inside one another. It bounds the recursion, and so the stack.
    static constexpr int MaxDepth = 2000;

    explicit TInterpreter(TRunPort& port) : Port(port), Text(port.Text()) {}

    // One pass, from line 0 to the first "КОН" outside every construct.
    TPassResult ExecMain();

private:
    // Each takes the first line of its construct and, unless the run is stopped, leaves the index on the last.
    // A stop makes each return at its next message check; the waits of the enclosing lines still pass.
    void ExecLine(int& index);
    void ExecIf(int& index);
    void ExecWhile(int& index);
    void ExecCall(int index);
    void SkipProcDecl(int& index);

    bool ExecBranch(int& index, int opener, TLineKind alsoEndsAt);
    void SkipTo(int& index, int opener, TLineKind closer, TLineKind alsoEndsAt);
    bool Holds(int opener) const;
    void Show(int index);
    TLineKind Advance(int& index, int opener);

    TRunPort& Port;
    const TAlgorithmText& Text;
    int Depth = 0;
};
