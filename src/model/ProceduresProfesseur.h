#pragma once
// The procedures of the teacher orders, through which the windows, imports and lists change
// teachers: each builds one teacher order by its class name on the base's teacher table, sets
// its published parameters by name, runs it with the default behaviour, hands its result to
// TResultatParCode::Succes (an error into the optional result place), frees it and answers
// whether it succeeded. The last argument is the order mode.
//
// A field has three shapes: "current" (the unit order on the current teacher), "by number"
// (the table's position kept, teacher N made current, the current-teacher procedure run, the
// position given back in every case; a missing N answers (73, 3, N)) and "array" (the array
// order on the caller's teacher numbers). A creation that succeeded makes the new teacher
// current.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/OrdresAbstraits.h"

namespace brevanor {

class TNetBase;
class TResultatParCode;
struct TypeProfesseur;

bool CreerProfesseur(TNetBase* base, std::string_view nom, std::string_view prenom, bool avecCreationInfos,
                     TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool CreerProfesseurSurModele(TNetBase* base, const TypeProfesseur& modele, TResultatParCode** resultat = nullptr,
                              std::uint8_t mode = 0);
bool ModifierProfesseurSurModele(TNetBase* base, const TypeProfesseur& modele, TResultatParCode** resultat = nullptr,
                                 std::uint8_t mode = 0);
bool SupprimerProfesseur(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat = nullptr,
                         std::uint8_t mode = 0);
bool SupprimerTableauDeProfesseurs(TNetBase* base, const std::vector<std::uint32_t>& professeurs,
                                   TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool SupprimerTousLesProfesseurs(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// Every teacher of the base (array: those given).
bool ReInitialiserContraintesProfesseurs(TNetBase* base, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ReInitialiserContraintesTableauProfesseurs(TNetBase* base, const std::vector<std::uint32_t>& professeurs,
                                                TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// The computed remaining duration of the current teacher written straight into the record
// table (no order, no check, no journal entry).
void EcrireDureeRestanteProfesseurCourant(TNetBase* base, double duree);

// The three shapes of a field procedure, by the field order's class name and its parameters
// (a text is cut to the field's width by the order).
bool ModifierProfesseurCourant(TNetBase* base, std::string_view ordre, std::span<const TParametreOrdre> valeurs,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierProfesseurNumero(TNetBase* base, std::uint32_t professeur, std::string_view ordre,
                              std::span<const TParametreOrdre> valeurs, TResultatParCode** resultat = nullptr,
                              std::uint8_t mode = 0);
bool ModifierTableauProfesseurs(TNetBase* base, std::string_view ordre, const std::vector<std::uint32_t>& professeurs,
                                std::span<const TParametreOrdre> valeurs, TResultatParCode** resultat = nullptr,
                                std::uint8_t mode = 0);
// A duration field (QuotiteAnnuelle, QuotiteService, MaxHeuresServices,
// DureeComplementaireService) or a real one (dates, the inspection mark), on the current
// teacher.
bool ModifierReelProfesseurCourant(TNetBase* base, std::string_view ordre, std::string_view parametre, double valeur,
                                   TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

// The limits, on the current teacher and by number.
bool ModifierMaxHeuresParJourProfesseur(TNetBase* base, std::uint32_t valeur, TResultatParCode** resultat = nullptr,
                                        std::uint8_t mode = 0);
bool ModifierMaxHeuresParJourProfesseurNumero(TNetBase* base, std::uint32_t professeur, std::uint32_t valeur,
                                              TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierMaxHeuresMatinProfesseurNumero(TNetBase* base, std::uint32_t professeur, std::uint32_t valeur,
                                            TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierMaxHeuresApresMidiProfesseurNumero(TNetBase* base, std::uint32_t professeur, std::uint32_t valeur,
                                                TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

}  // namespace brevanor
