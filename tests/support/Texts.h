#pragma once

#include "platform/Lines.h"

#include <QString>

// Tests write texts in UTF-8, with "|" between the lines; the program holds them in Windows-1251.
std::string Bytes(const std::string& text);
TLines Lines(const std::string& text);
std::string Readable(std::string_view bytes);
std::string Readable(const TLines& lines);

std::string Repeated(const std::string& text, int times);

std::string ReadFile(const QString& fileName);
void WriteFile(const QString& fileName, const std::string& bytes);

inline const std::string Header = "АЛГОРИТМ ПУТЬ_0|    Дано: Исполнитель в т.А|    Надо: Воспроизвести образец|НАЧ|";
