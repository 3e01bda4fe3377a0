#pragma once
// The painting of the session lists of councils and meetings over their constant column
// tables: a column found by name, the bold centred title, a cell's text aligned as its column
// says, and the bold blue creation row.
#include <string>
#include <string_view>

#include "meetings/ui/councils/models/ListeSessionsConseil.h"
#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TBVSkinListe;

// The column of that name among the n of the table; nil when none.
const TColonneListeConseils* ColonneNommee(const TColonneListeConseils* colonnes, int n, std::string_view nom);
// The title row's cell of the displayed column (1-based in the list, 0-based here).
void PeindreTitreListeSessions(TBVSkinListe* liste, const TColonneListeConseils* colonnes, int n, int colonne,
                               int ligne, TRect& rect);
// A cell's text, right-aligned when its column says so, at its column's margin.
void PeindreTexteListeSessions(TBVSkinListe* liste, const TColonneListeConseils& colonne, const std::string& texte,
                               TRect& rect);
// The creation row's text (a dictionary key), bold and blue, centred; in that font size when
// one is given (above 0).
void PeindreCreationListeSessions(TBVSkinListe* liste, const char* cle, TRect& rect, int taillePolice = 0);

}  // namespace brevanor
