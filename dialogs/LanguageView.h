// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the texts of the language in force in a window. The texts are held
// apart from the widgets (settings/LanguageTexts.h); each window shows them
// from there whenever they change and whenever it builds components anew,
// so a window made after a language was loaded shows that language too.
#pragma once

class LanguageTexts;
class QWidget;

// Gives every component of `window` (found by the design names of
// componentPlace, within this window and not in the windows it owns) the
// caption, hint and items the loads have given it:
//  - a window's caption is its title; a tab page's caption the text of its
//    tab; a group box's or radio group's caption its frame's title;
//  - a radio group takes its new items and keeps its selected item;
//  - a push button or a panel whose caption would be cut off is set in a
//    smaller font (platform/TextFit.h), and takes its own font again when a
//    later caption fits it;
//  - the labels "Rekord" and "neprekonaný!" take the width of their text;
//    the headings of the best-scores list and of the information panel are
//    centred in their panels (centredLeft);
//  - the environment check box of the settings dialog takes 8 pixels a
//    character and 2 (environmentBoxWidth).
// A component the window does not have is left for the window that has it.
// The dialogs lay out their labels when they are shown.
void showLanguageTexts(const LanguageTexts& texts, QWidget& window);
