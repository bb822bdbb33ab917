#pragma once
// A font family that two foundries make, the second one with an italic face only: what a
// system with two makers of one family shows in Qt's font database ("Nimbus Sans [URW ]" next
// to "Nimbus Sans [UKWN]"), made here from the Liberation fonts the program needs anyway.

#include <QString>

namespace veriton::test {

// The family that gets the second foundry.
inline const QString SecondFoundryFamily = QStringLiteral("Liberation Sans");

// Adds to the application's font database a copy of the italic face of SecondFoundryFamily
// whose maker is `vendor` (four letters) instead of its own. False with the reason when the
// face is not installed or Qt refuses the copy.
bool addItalicOnlyFoundry(const QByteArray &vendor, QString *why);

} // namespace veriton::test
