#pragma once

#include <QLineEdit>

#include <string>

// A text field whose text can always stand in one line of a Windows-1251 file:
// any other character is dropped as it is typed or pasted.
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent = nullptr);

    std::string Text() const;
};
