#include "interpreter/Interpreter.h"

namespace {

// The text cannot be carried out any further. Thrown, so that the run unwinds without any more waits.
struct TDeadEnd {
    std::string Message;
};

class TNesting {
public:
    explicit TNesting(int& depth) : Depth(depth) {
        if (Depth == TInterpreter::MaxDepth) {
            throw TDeadEnd{std::string(u"Слишком много вложенных вызовов процедур и конструкций: больше "_cp) +
                           std::to_string(TInterpreter::MaxDepth)};
        }
        ++Depth;
    }
    TNesting(const TNesting&) = delete;
    TNesting& operator=(const TNesting&) = delete;
    ~TNesting() { --Depth; }

private:
    int& Depth;
};

} // namespace

TPassResult TInterpreter::ExecMain() {
    int index = 0;
    try {
        for (; index < LineCount(Text) && !EndsRun(Text[index]); ++index) {
            ExecLine(index);
            if (Port.CheckMessages()) {
                return {index, true};
            }
        }
    } catch (const TDeadEnd& deadEnd) {
        return {index, true, std::string(u"Исполнение алгоритма прервано.\r"_cp) + deadEnd.Message};
    }
    return {index, false};
}

void TInterpreter::ExecLine(int& index) {
    Port.Highlight(index);
    switch (KindOf(Text[index])) {
    case lkTurn:
        Port.DoTurn();
        break;
    case lkStep:
        Port.DoStep();
        break;
    case lkJump:
        Port.DoJump();
        break;
    case lkIf:
        ExecIf(index);
        break;
    case lkWhile:
        ExecWhile(index);
        break;
    case lkProcHead:
        SkipProcDecl(index);
        break;
    case lkCall:
        ExecCall(index);
        break;
    default:
        break;
    }
    Port.Wait();
}

void TInterpreter::ExecIf(int& index) {
    const TNesting nesting(Depth);
    const int opener = index;
    Show(opener);
    const bool holds = Holds(opener);

    Advance(index, opener); // the next line counts as "ТО", whatever it holds
    if (holds) {
        Show(index);
        if (!ExecBranch(index, opener, lkElse)) {
            return;
        }
        if (KindOf(Text[index]) == lkElse) {
            SkipTo(index, opener, lkEndIf, lkEndIf);
        }
    } else {
        SkipTo(index, opener, lkEndIf, lkElse);
        if (KindOf(Text[index]) == lkElse) {
            Show(index);
            if (!ExecBranch(index, opener, lkEndIf)) {
                return;
            }
        }
    }
    Show(index);
}

// Executes the lines after `index` up to the one that ends the branch. False if the run was stopped.
bool TInterpreter::ExecBranch(int& index, int opener, TLineKind alsoEndsAt) {
    for (;;) {
        const TLineKind kind = Advance(index, opener);
        if (kind == lkEndIf || kind == alsoEndsAt) {
            return true;
        }
        ExecLine(index);
        if (Port.CheckMessages()) {
            return false;
        }
    }
}

void TInterpreter::ExecWhile(int& index) {
    const TNesting nesting(Depth);
    const int opener = index;
    for (;; index = opener) {
        const bool holds = Holds(opener);
        Show(opener);
        Advance(index, opener); // the next line counts as "НЦ", whatever it holds
        if (!holds) {
            SkipTo(index, opener, lkLoopEnd, lkLoopEnd);
            return;
        }

        Show(index);
        for (bool passOver = false; !passOver;) {
            passOver = Advance(index, opener) == lkLoopEnd;
            if (passOver) {
                Show(index);
            } else {
                ExecLine(index);
            }
            if (Port.CheckMessages()) {
                return;
            }
        }
    }
}

void TInterpreter::ExecCall(int index) {
    const TNesting nesting(Depth);
    Port.Wait();
    const auto head = FindNamed(Text, lkProcHead, ProcedureName(Text[index]));
    if (!head) {
        return;
    }

    Show(*head);
    int line = *head;
    while (Advance(line, *head) != lkProcEnd) {
        if (Port.CheckMessages()) {
            return;
        }
        ExecLine(line);
        if (Port.CheckMessages()) {
            return;
        }
    }
    Show(line);
}

void TInterpreter::SkipProcDecl(int& index) {
    const int head = index;
    while (Advance(index, head) != lkProcEnd) {
    }
}

// Passes over the lines after `index`, and over whole nested constructs of the opener's kind, up to the line that
// ends the construct or its branch. Only an exactly worded opener counts as a nested construct.
void TInterpreter::SkipTo(int& index, int opener, TLineKind closer, TLineKind alsoEndsAt) {
    const TLineKind ownKind = KindOf(Text[opener]);
    for (int nested = 0;;) {
        const TLineKind kind = Advance(index, opener);
        if (nested == 0 && (kind == closer || kind == alsoEndsAt)) {
            return;
        }
        if (kind == ownKind && ConditionOf(Text[index])) {
            ++nested;
        } else if (kind == closer) {
            --nested;
        }
    }
}

bool TInterpreter::Holds(int opener) const {
    const auto condition = ConditionOf(Text[opener]);
    return condition && (condition == TCondition::WallAhead) == Port.IsWallAhead();
}

void TInterpreter::Show(int index) {
    Port.Highlight(index);
    Port.Wait();
}

// The one way forward inside a construct, so none can run off the end of the text. Gives the new line's kind.
TLineKind TInterpreter::Advance(int& index, int opener) {
    if (++index == LineCount(Text)) {
        Port.Highlight(opener);
        throw TDeadEnd{MissingEndText(KindOf(Text[opener]))};
    }
    return KindOf(Text[index]);
}
