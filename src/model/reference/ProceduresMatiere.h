#pragma once
// The procedures of the subject orders: each builds one order of the subject kind by its
// class name on the subject table of the current base (the one given), sets its published
// parameters by name, runs it and answers whether it succeeded, an error in the optional
// result place. The subject kind gives the orders (its declaration's rows under these class
// names, module 48); the procedures know only their names and parameters.
//
// Every procedure takes the result place (nil: none) and the mode (0 apply, 1 check only,
// 2 check every element first, then apply), handed to the order unchanged. A code longer than
// 6 characters or a label longer than 30 is cut before the order is built. The array
// procedures leave in the caller's array the numbers of the subjects refused (empty when all
// were changed). A creation that succeeded makes the new subject the table's current record.
#include <cstdint>
#include <string_view>

namespace brevanor {

class TArrayOfNumero;
class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleMatiere = 48;
inline constexpr std::size_t LongueurCodeMatiere = 6;
inline constexpr std::size_t LongueurLibelleMatiere = 30;

// The subject table of a base ("MATIERE"); nil when the base has none.
TNetGenre* TableMatiere(TNetBase* base);

// A new subject equal to the model (a whole subject record in the kind's memory form).
bool CreerMatiereSurModele(TNetGenre* table, const void* modele, TResultatParCode** resultat = nullptr,
                           std::uint8_t mode = 0);
bool CreerMatiere(TNetGenre* table, std::string_view code, std::string_view libelle,
                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
// On the current subject.
bool SupprimerMatiere(TNetGenre* table, bool forcerSiParDefaut, TResultatParCode** resultat = nullptr,
                      std::uint8_t mode = 0);
bool ModifierCodeMatiere(TNetGenre* table, std::string_view code, TResultatParCode** resultat = nullptr,
                         std::uint8_t mode = 0);
bool ModifierLibelleMatiere(TNetGenre* table, std::string_view libelle, TResultatParCode** resultat = nullptr,
                            std::uint8_t mode = 0);
bool ModifierCodeEtLibelleMatiere(TNetGenre* table, std::string_view code, std::string_view libelle,
                                  TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierCouleurMatiere(TNetGenre* table, std::uint32_t couleur, TResultatParCode** resultat = nullptr,
                            std::uint8_t mode = 0);
bool ModifierEffectifParGroupeMatiere(TNetGenre* table, std::uint32_t effectif, TResultatParCode** resultat = nullptr,
                                      std::uint8_t mode = 0);
bool ModifierDisciplineMatiere(TNetGenre* table, std::uint32_t discipline, TResultatParCode** resultat = nullptr,
                               std::uint8_t mode = 0);
// On each subject of the array (the caller's, not taken over).
bool ModifierCouleurTableauMatieres(TNetGenre* table, TArrayOfNumero& matieres, std::uint32_t couleur,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierEffectifParGroupeTableauMatieres(TNetGenre* table, TArrayOfNumero& matieres, std::uint32_t effectif,
                                              TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
bool ModifierDisciplineTableauMatieres(TNetGenre* table, TArrayOfNumero& matieres, std::uint32_t discipline,
                                       TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);

}  // namespace brevanor
