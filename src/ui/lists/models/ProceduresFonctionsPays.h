#pragma once
// The procedures through which the windows, the imports and the exports change the staff
// functions of teachers ("FONCTIONPROF") and the countries ("PAYS", module 65): each builds the
// kind's order, runs it in the mode given (0 apply, 1 check only, 2 check every element then
// apply), hands its error through resultat and answers true on success; a creation also makes
// the new article current (false, with the successful result, when it cannot). Texts longer
// than their field are cut to it. The countries' plain forms are those of the kind
// (model/people/Pays.h: CreerPays, CreerPaysSurModele, ModifierNomPays, ModifierNationalitePays,
// ModifierCodePays on the current country); the forms by number keep the country table's
// position and answer (65, 3, N) without running anything when country N does not exist.
#include <cstdint>
#include <string_view>

#include "model/administration/ListesLibellees.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;

bool CreerFonctionProfSurModele(TNetBase* base, const TypeArticleUnLibelle& modele, TResultatParCode** resultat,
                                std::uint8_t mode = 0);
bool CreerFonctionProf(TNetBase* base, std::string_view libelle, TResultatParCode** resultat, std::uint8_t mode = 0);
// Function N (missing: (35, 3, N)); the table's position is kept.
bool SupprimerFonctionProf(TNetBase* base, std::uint32_t numero, TResultatParCode** resultat, std::uint8_t mode = 0);
// On the current function.
bool ModifierLibelleFonctionProf(TNetBase* base, std::string_view libelle, TResultatParCode** resultat,
                                 std::uint8_t mode = 0);

bool SupprimerPaysNumero(TNetBase* base, std::uint32_t numero, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierNomPaysNumero(TNetBase* base, std::uint32_t numero, std::string_view nom, TResultatParCode** resultat,
                           std::uint8_t mode = 0);
bool ModifierCodePaysNumero(TNetBase* base, std::uint32_t numero, std::string_view code, TResultatParCode** resultat,
                            std::uint8_t mode = 0);

}  // namespace brevanor
