// SPDX-License-Identifier: GPL-3.0-or-later
// The scrambled form of a short text, in which the saved-game file keeps
// each of its values and the program keeps the maker's texts of the about
// box, so that neither can be read with a text viewer: a copy of the text's
// Windows-1250 bytes among random decoys and noise, with a check character
// that catches a change of any byte.
#pragma once

#include "system/Services.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// An encoded copy never holds more than this many bytes.
inline constexpr int kScrambledCopyLimit = 180;

// Encodes one copy of a Windows-1250 text with key 0..6: a key character,
// the text's characters (shifted, or as marker pairs above 127) among decoy
// pairs and noise, a length marker about half-way, then a check character and
// an end marker. The random source picks the decoys, the noise and the marker
// characters, so two copies of one text differ. An empty text gives an empty
// copy. Nothing when the key is out of range, the text holds a byte below 32
// (no such character can be encoded) or the copy would exceed
// kScrambledCopyLimit bytes (86 characters always fit). A copy never
// holds a 0 byte.
std::optional<QByteArray> scrambleText(QByteArrayView text, int key, sys::RandomSource& random);

// Decodes one copy; nothing when any part of it is not as scrambleText writes
// it (wrong length, check character, key-string character, marker or
// shifted character). A change of any single byte of a copy is caught: the
// check character covers every other byte.
std::optional<QByteArray> decodeScrambledText(QByteArrayView copy);

// The text a copy stands for: "0" for a copy that fails to decode.
QByteArray unscrambleText(QByteArrayView copy);
