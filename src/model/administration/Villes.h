#pragma once
// The cities ("VILLE", module 152): a label of 30 characters, a department code kept in its
// stored form (trimmed, in upper case, cut to 3 characters and prefixed with "0" up to 3) and
// an INSEE code of 5; a label and a department are unique together whatever their case. There
// is no default and no empty city: 0 is none. A base before version 14 holds no department nor
// INSEE code. Guardians, students, GEP students and teachers' administrative information name
// cities; deleting a city gives them 0, in the deletion's mode.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleVille = 152;
inline constexpr std::uint32_t LongueurLibelleVille = 30;
inline constexpr std::uint32_t LongueurCodeDepartement = 3;
inline constexpr std::uint32_t LongueurCodeCommuneInsee = 5;

struct TypeVille {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LongueurLibelleVille> Libelle;
  TTexteCourt<LongueurCodeDepartement> CodeDepartement;
  TTexteCourt<LongueurCodeCommuneInsee> CodeCommuneInsee;
};

extern const TGenreTable GenreVille;  // "VILLE"

// The stored form of a department code ("1" gives "001", "2a" gives "02A"; empty stays empty)
// and its display form (a 3-character code starting with "0" shows its last two characters).
std::string NormaliserCodeDepartement(std::string_view code);
std::string CodeDepartementAffiche(std::string_view code);

// The uses of a city (TVille::EstUtilise), each on its own bit.
enum : std::uint32_t {
  UV_ParDefaut = 1, UV_Responsable = 2, UV_InfosProfesseur = 4, UV_Eleve = 8, UV_EleveGEP = 16,
};

class TVille {
 public:
  static TNetGenre* Table(TNetBase* base);
  static constexpr std::uint32_t NumeroVide() { return 0; }
  static constexpr bool EstParDefaut() { return false; }
  static bool Existe(TNetBase* base, std::uint32_t ville);
  static bool LireArticle(TNetBase* base, std::uint32_t ville, TypeVille& sortie);
  static std::uint32_t Nombre(TNetBase* base);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t ville);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  static bool ChercherParIdentCourant(TNetBase* base, std::uint32_t ident);
  // The city of that label and department (the department in its stored form; texts cut to 30
  // and 3 characters, case ignored) made current.
  static bool ChercherParCle(TNetBase* base, std::string_view libelle, std::string_view departement);
  // The only city whose label is exactly this one (cut to 30); 0 when none or several, and,
  // with sansDepartement, when that city has a department.
  static std::uint32_t ChercherParLibelle(TNetBase* base, std::string_view libelle, bool sansDepartement);
  static bool RendreCouranteParLibelle(TNetBase* base, std::string_view libelle, bool sansDepartement);
  static std::string GetLibelle(TNetBase* base, std::uint32_t ville);
  static std::string GetCodeDepartement(TNetBase* base, std::uint32_t ville);
  static std::string GetCodeCommuneInsee(TNetBase* base, std::uint32_t ville);
  // "Label (department in its display form)", the label alone without a department.
  static std::string GetLibelleAvecDepartement(TNetBase* base, std::uint32_t ville);
  static constexpr std::uint32_t LongueurLibelleAvecDepartement() { return 36; }
  // The cities in label order (with their department when asked), "Aucune" (bound to none: 0)
  // first when asked.
  static TListeGenre RemplirListe(TNetBase* base, bool avecDepartement, bool avecAucune);
  // The uses asked (UV_*), kept as the base's last state of the cities.
  static std::uint32_t EstUtilise(TNetBase* base, std::uint32_t ville, std::uint32_t bits);
  static std::uint32_t DernierEtatUtilisation(TNetBase* base);
  // "Ville" right-aligned in retrait, the items of the mask (bits 0 to 3: number, position,
  // ident, label); a missing one: "Ville N°%d inconnu".
  static std::string DecrireArticle(TNetBase* base, std::uint32_t ville, std::uint64_t champs = ~0ull,
                                    std::string_view suffixe = {}, std::int32_t retrait = 0);
};

// The procedures: one order each, its error into resultat; true on success (a created city
// becomes current). The plain forms act on the table's current city, the Numero forms on city N
// (missing: (152, 3, N)).
bool CreerVilleSurModele(TNetBase* base, const TypeVille& modele, TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerVille(TNetBase* base, std::string_view libelle, std::string_view departement, TResultatParCode** resultat,
                std::uint8_t mode = 0);
bool SupprimerVilleCourant(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierLibelleVille(TNetBase* base, std::string_view libelle, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierLibelleVilleNumero(TNetBase* base, std::uint32_t ville, std::string_view libelle,
                                TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierCodeDepartementVille(TNetBase* base, std::string_view departement, TResultatParCode** resultat,
                                  std::uint8_t mode = 0);
bool ModifierCodeDepartementVilleNumero(TNetBase* base, std::uint32_t ville, std::string_view departement,
                                        TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierCodeCommuneInseeVille(TNetBase* base, std::string_view code, TResultatParCode** resultat,
                                   std::uint8_t mode = 0);
bool ModifierCodeCommuneInseeVilleNumero(TNetBase* base, std::uint32_t ville, std::string_view code,
                                         TResultatParCode** resultat, std::uint8_t mode = 0);

// Find-or-create, for the imports and the identity sheets.
// The city of the label and department, else a new one; 0 for an empty label or a refusal.
std::uint32_t NumeroVilleOuCreer(TNetBase* base, std::string_view libelle, std::string_view departement);
// Makes current the city of the label and department, or the only city of the label when no
// department is given, or the only city of the label without department given this one, or a
// new one; false for an empty label or when nothing holds.
bool ChercherOuCreerVille(TNetBase* base, std::string_view libelle, std::string_view departement);
// "Label (department)" split: the label before "(", the department up to the next ")"; both
// trimmed, cut to 30 and 3 characters. True when the label is not empty.
bool DecouperTexteVille(std::string_view texte, std::string& libelle, std::string& departement);
bool ChercherOuCreerVilleDepuisTexte(TNetBase* base, std::string_view texte);

void InitialiserVilles();

}  // namespace brevanor
