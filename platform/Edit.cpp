/*
 * A line edit whose validator strips unfit characters instead of refusing the input, so that Text
 * can convert without loss.
 */
#include "platform/Edit.h"

#include "platform/Cp1251.h"

#include <QValidator>

#include <algorithm>

namespace {

bool IsUnfit(QChar character) {
    return character.isNull() || character == u'\r' || character == u'\n' || !EncodeCp1251(character.unicode());
}

class TLineFilter : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& caret) const override {
        // The caret moves back by the unfit characters before it, which must be counted while they
        // are still there: in "a\nb" a caret at 3 goes to 2.
        const QString beforeCaret = text.left(caret);
        caret -= static_cast<int>(std::ranges::count_if(beforeCaret, IsUnfit));
        text.removeIf(IsUnfit);
        return Acceptable;
    }
};

} // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new TLineFilter(this));
}

std::string TEdit::Text() const {
    return ToCp1251(text().toStdU16String());
}
