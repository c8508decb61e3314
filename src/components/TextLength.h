#pragma once

#include <QString>

// Lengths as a reader counts them: one per character on screen (a grapheme
// cluster), so "😀" or "é" written as e + accent counts one, not two or more
// UTF-16 units.
namespace TextLength {
int characters(const QString &text);
} // namespace TextLength
