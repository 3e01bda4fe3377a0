#pragma once
// The rules of the two teacher displays without their windows: the widths they ask by list
// size, the title built from the selection, which controls the access in use allows, and the
// page shown when the information display is hosted again.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/sheets/models/FichesIdentite.h"

namespace brevanor {

class TNetBase;

// The pages of the information display.
inline constexpr int PageIdentiteProfesseur = 0, PageEnseignementProfesseur = 1;

// The width asked by list size 1 to 7 (a size outside is taken as the nearest); the hidden
// sheet asks for none.
int LargeurAffichageInfosProfesseur(int tailleListe, bool ficheMasquee);
int LargeurAffichageIdentiteProfesseur(int tailleListe);

// The first selected teacher's name (name and first name) for one teacher; with plusieursParNom,
// also when several are selected (the identity-only display); otherwise their number.
TTitreAffichageFiche TitreAffichageProfesseur(TNetBase* base, const std::vector<std::uint32_t>& selection,
                                                   bool plusieursParNom);

// What the base's features and the consultation access in use allow.
struct TAccesAffichageProfesseur {
  bool GestionVSDesProfesseur = false, Consultation = false, AutoriserVSProf = false,
       AutoriserDonneesPersoProf = false;
};
// The button that hides the sheet: with the teachers' school-life data, outside consultation or
// when the access allows that data.
bool BoutonMasquerFicheVisible(const TAccesAffichageProfesseur& acces);
// The identity page: outside consultation or when the access allows the personal data.
bool OngletIdentiteVisible(const TAccesAffichageProfesseur& acces);
// The page to activate for a remembered index: the identity page, hidden, gives the teaching
// page; an index that names no page gives the first page shown.
int PageAffichageInfosProfesseur(int memorisee, bool identiteVisible);

}  // namespace brevanor
