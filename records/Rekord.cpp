/*
 * Hands the base dialog its name, title and 408 by 252 size.
 */
#include "records/Rekord.h"

Tfrm_Rekord::Tfrm_Rekord(QWidget* parent)
    : platform::FixedDialog(QStringLiteral("frm_Rekord"), QStringLiteral("  Zápis nového rekordu"),
                            QSize(408, 252), parent) {}
