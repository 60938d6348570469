/*
 * Starts the list-file conversion with the symbology selected at the click.
 */
#include "listfiles/ConvertListFile.h"
#include "ui/Base.h"

void TFormBase::ButtonImpExpClick(TObject*) { ConvertListFile(SelectedSymbology()); }
