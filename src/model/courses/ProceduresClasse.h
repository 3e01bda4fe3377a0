#pragma once
// The procedures of the class orders, through which the windows, imports and settings change
// classes. Each builds one order of the class kind by its class name on the class table given
// (the kind's declaration gives the rows under these names, module 13), sets its published
// parameters by name, runs it with the default behaviour, hands its result to
// TResultatParCode::Succes (an error into the optional result place), frees it and answers
// whether it succeeded. They never raise for a refusal. The last argument is the order mode.
//
// Three shapes: "current" (a unit order on the table's current record), "by number" (the
// table's position kept, class N made current, the "current" procedure run, the position
// given back in every case; a class N that does not exist answers (13, 3, N)) and "array"
// (an array order on the caller's class numbers, not taken over). A name longer than 16
// characters, a GEP division name longer than 16 and an information text longer than 40 are
// cut before the order is built. A creation that succeeded makes the new class current.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "model/reference/classparts/OrdresAbstraits.h"

namespace brevanor {

class TArrayOfNumero;
class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleClasse = 13;
inline constexpr std::size_t LongueurNomClasse = 16;
inline constexpr std::size_t LongueurInfosClasse = 40;
inline constexpr std::size_t LongueurNomDivisionGEP = 16;

// The class table of a base ("CLASSE"); nil when the base has none.
TNetGenre* TableClasse(TNetBase* base);

// One published parameter of a class order and its value (a text is cut by the procedure
// that names it).
using TParametreOrdreClasse = TParametreOrdre;
// The procedure shape written once: the order of that class name on the table (a unit order
// on the current record; an array order on the array given), its parameters set, run; false
// when the table or the order is missing.
bool ExecuterProcedureClasse(TNetGenre* table, std::string_view classe, std::span<const TParametreOrdreClasse> valeurs,
                             TResultatParCode** resultat, std::uint8_t mode, TArrayOfNumero* tableau = nullptr);
// The "by number" shape: class N made current for the procedure given, the position kept.
bool ProcedureClasseParNumero(TNetGenre* table, std::uint32_t classe, TResultatParCode** resultat,
                              const std::function<bool(TResultatParCode**)>& procedure);

// Creations.
bool CreerClasseSurModele(TNetGenre* table, const void* modele, TResultatParCode** resultat = nullptr,
                          std::uint8_t mode = 0);
bool CreerClasse(TNetGenre* table, std::string_view nom, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

// Deletions.
bool SupprimerClasseCourante(TNetGenre* table, bool gestionParEleve, bool forcerSiParDefaut,
                             TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool SupprimerTableauDeClasses(TNetGenre* table, TArrayOfNumero& classes, bool gestionParEleve,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool SupprimerToutesLesClasses(TNetGenre* table, bool gestionParEleve, TResultatParCode** resultat = nullptr,
                               std::uint8_t mode = 0);

// The current class.
bool ModifierNomClasseCourante(TNetGenre* table, std::string_view nom, TResultatParCode** resultat = nullptr,
                               std::uint8_t mode = 0);
bool ModifierInfosClasseCourante(TNetGenre* table, std::string_view infos, TResultatParCode** resultat = nullptr,
                                 std::uint8_t mode = 0);
bool ModifierEffectifClasseCourante(TNetGenre* table, std::uint32_t effectif, TResultatParCode** resultat = nullptr,
                                    std::uint8_t mode = 0);
bool ModifierTravailEnDemiJourneeClasseCourante(TNetGenre* table, bool valeur, TResultatParCode** resultat = nullptr,
                                                std::uint8_t mode = 0);
bool ModifierMaxHeuresParJourClasseCourante(TNetGenre* table, std::uint32_t valeur,
                                            TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierMaxHeuresMatinClasseCourante(TNetGenre* table, std::uint32_t valeur, TResultatParCode** resultat = nullptr,
                                          std::uint8_t mode = 0);
bool ModifierMaxHeuresApresMidiClasseCourante(TNetGenre* table, std::uint32_t valeur,
                                              TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierMaxMatinsTravaillesClasseCourante(TNetGenre* table, std::uint32_t valeur,
                                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierMaxApresMidisTravaillesClasseCourante(TNetGenre* table, std::uint32_t valeur,
                                                   TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierCalendrierClasseCourante(TNetGenre* table, std::uint32_t calendrier, TResultatParCode** resultat = nullptr,
                                      std::uint8_t mode = 0);
bool ModifierNiveauClasse(TNetGenre* table, std::uint32_t niveau, bool avecRepercutionSurGroupe,
                          TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierProfPrincipalClasseCourante(TNetGenre* table, std::uint32_t professeur,
                                         TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierProfPrincipal2ClasseCourante(TNetGenre* table, std::uint32_t professeur,
                                          TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// The main-teacher order (the first, or the second) on class N of the base; false when refused
// or the base has no class table.
bool ModifierProfPrincipalDeClasse(TNetBase* base, std::uint32_t classe, std::uint32_t professeur, bool second);
bool ModifierDivisionGEPClasseCourante(TNetGenre* table, std::uint32_t division, TResultatParCode** resultat = nullptr,
                                       std::uint8_t mode = 0);
bool ModifierNomDivisionGEPClasseCourante(TNetGenre* table, std::string_view nom,
                                          TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierEtablissementClasseCourante(TNetGenre* table, std::uint32_t etablissement,
                                         TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierJoursEcourtesMatinClasseCourante(TNetGenre* table, std::uint32_t jours,
                                              TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierHeuresEcourteesMatinClasseCourante(TNetGenre* table, std::uint32_t heures,
                                                TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierJoursEcourtesApresMidiClasseCourante(TNetGenre* table, std::uint32_t jours,
                                                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierHeuresEcourteesApresMidiClasseCourante(TNetGenre* table, std::uint32_t heures,
                                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

// Class N.
bool ModifierTravailEnDemiJourneeClasse(TNetGenre* table, std::uint32_t classe, bool valeur,
                                        TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierMaxHeuresParJourClasse(TNetGenre* table, std::uint32_t classe, std::uint32_t valeur,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierMaxHeuresMatinClasse(TNetGenre* table, std::uint32_t classe, std::uint32_t valeur,
                                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierMaxHeuresApresMidiClasse(TNetGenre* table, std::uint32_t classe, std::uint32_t valeur,
                                      TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierMaxMatinsTravaillesClasse(TNetGenre* table, std::uint32_t classe, std::uint32_t valeur,
                                       TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierMaxApresMidisTravaillesClasse(TNetGenre* table, std::uint32_t classe, std::uint32_t valeur,
                                           TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierNomDivisionGEPClasse(TNetGenre* table, std::uint32_t classe, std::string_view nom,
                                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierJoursEcourtesMatinClasse(TNetGenre* table, std::uint32_t classe, std::uint32_t jours,
                                      TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierHeuresEcourteesMatinClasse(TNetGenre* table, std::uint32_t classe, std::uint32_t heures,
                                        TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierJoursEcourtesApresMidiClasse(TNetGenre* table, std::uint32_t classe, std::uint32_t jours,
                                          TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierHeuresEcourteesApresMidiClasse(TNetGenre* table, std::uint32_t classe, std::uint32_t heures,
                                            TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

// Arrays of classes.
bool ModifierInfosTableauClasses(TNetGenre* table, TArrayOfNumero& classes, std::string_view infos,
                                 TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierEffectifTableauClasses(TNetGenre* table, TArrayOfNumero& classes, std::uint32_t effectif,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierCalendrierTableauClasses(TNetGenre* table, TArrayOfNumero& classes, std::uint32_t calendrier,
                                      TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierEtablissementTableauClasses(TNetGenre* table, TArrayOfNumero& classes, std::uint32_t etablissement,
                                         TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierJoursEcourtesMatinTableauClasses(TNetGenre* table, TArrayOfNumero& classes, std::uint32_t jours,
                                              TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierHeuresEcourteesMatinTableauClasses(TNetGenre* table, TArrayOfNumero& classes, std::uint32_t heures,
                                                TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierJoursEcourtesApresMidiTableauClasses(TNetGenre* table, TArrayOfNumero& classes, std::uint32_t jours,
                                                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierHeuresEcourteesApresMidiTableauClasses(TNetGenre* table, TArrayOfNumero& classes, std::uint32_t heures,
                                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// Every class of the table, in record order.
bool ReinitialiserContraintesClasses(TNetGenre* table, TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierJoursConcernesDemiPensionTableauClasses(TNetGenre* table, TArrayOfNumero& classes, std::uint32_t jours,
                                                     TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// Adds the days when ajout, else takes them out.
bool AjouterOuRetirerJoursDemiPensionTableauClasses(TNetGenre* table, TArrayOfNumero& classes, std::uint32_t jours,
                                                    bool ajout, TResultatParCode** resultat = nullptr,
                                                    std::uint8_t mode = 0);

// The routine of a walk over the class table that replaces a calendar: the current class,
// when it is not the empty class and its calendar (field "NumeroCalendrier") is the former
// one, gets the new one (mode 0, result not kept).
void RemplacerCalendrierClasseCourante(TNetGenre* table, std::uint32_t ancien, std::uint32_t nouveau);

}  // namespace brevanor
