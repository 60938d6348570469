#pragma once

// Shows one of the program's own messages, a text of BaseTexts, in a modal message box with the caption
// "Zpráva - Kalvix", one OK button and no icon; returns when the user has closed it.
void ShowProgramMessage(const char* text);
