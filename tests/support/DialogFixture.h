// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up the dialogs' tests share: the main window's font, in which every
// text of a dialog must fit its place, and a stand-in main window the dialog
// belongs to and places itself over.
#pragma once

#include <QApplication>
#include <QFont>
#include <QWidget>
#include <gtest/gtest.h>

namespace testing_support {

template <typename Dialog>
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        oldFont_ = QApplication::font();
        QFont f;
        f.setFamilies({"Liberation Sans", "Arial", "Helvetica", "DejaVu Sans"});
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(11);
        QApplication::setFont(f);
        main_.setGeometry(100, 50, 788, 568);
        dialog_ = new Dialog(&main_);
    }
    void TearDown() override { QApplication::setFont(oldFont_); }

    QWidget main_;
    Dialog* dialog_ = nullptr;

private:
    QFont oldFont_;
};

} // namespace testing_support
