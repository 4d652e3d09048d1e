// The clocks on the window: the game clock and its status-bar values, the
// total running time of the application, and "Zrušiť riadok".
#pragma once

class Tfrm_Dorvanta;

// The current time of day as a fraction of a day.
double timeOfDay(Tfrm_Dorvanta& w);

void startClock(Tfrm_Dorvanta& w);
void stopClock(Tfrm_Dorvanta& w);
void resetScore(Tfrm_Dorvanta& w);
void timeCasTimer(Tfrm_Dorvanta& w);
void timeKCasTimer(Tfrm_Dorvanta& w);

// Shows the score in the status bar (the placeholder when time is not
// measured), except in Tréning and Chaos and outside the standard games.
void showScore(Tfrm_Dorvanta& w);

// "Zrušiť riadok".
void btnZrusitClick(Tfrm_Dorvanta& w);
