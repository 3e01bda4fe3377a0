#pragma once
// GEP divisions ("DIVISIONGEP", module 28): the divisions of the administration's GEP
// structure, each of an establishment (required) and a contract (the empty contract for none),
// with its principal GEP teacher ("PROFESSEURGEP", 0 for none). A division may be a part of
// another; the parent of a part is held by the GEP group/division links
// ("RELATIONGROUPEDIVISIONGEP": EstGroupe false, NumeroGroupe the parent, NumeroDivision the
// part). Index 3 (establishment, part flag, name) is unique, names compared case ignored;
// index 4 (part flag, name). Bases before 11.0 lack the establishment and the contract,
// before 11.0.1 the contract: what they lack comes from the base once the record is read.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleDivisionGEP = 28;
inline constexpr std::uint32_t TailleReseauDivisionGEP = 52;
inline constexpr std::uint32_t LargeurNomDivisionGEP = 16;
inline constexpr std::uint32_t LargeurANFFDivisionGEP = 4;

struct TypeDivisionGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LargeurNomDivisionGEP> Nom;
  std::int32_t Effectif = 0;
  std::uint8_t Partie = 0;
  std::uint32_t NumeroProfPrincipal = 0;  // 0: none
  std::uint8_t Traite = 0;
  TTexteCourt<LargeurANFFDivisionGEP> ANFF;
  std::uint32_t Etablissement = 0;
  std::uint32_t Contrat = 0;
  // Working field (held in memory only): the bound of the older layout the record was read
  // from, until the after-read step completes it from the base.
  std::uint32_t FormeLue = 0;
};

extern const TGenreTable GenreDivisionGEP;
// Registers the kind (module start).
void InitialiserDivisionsGEP();

// The GEP group/division links, read through their table when a base has it.
struct TLienGroupeDivisionGEP {
  std::uint32_t Numero = 0;
  bool EstGroupe = false;
  std::uint32_t Groupe = 0;    // a GEP group, or the parent division of a part
  std::uint32_t Division = 0;
};
std::vector<TLienGroupeDivisionGEP> LiensGroupesDivisionsGEP(TNetBase* base);

// The accessors of a base's GEP divisions: those taking a number or walking keep the table's
// position, the Chercher ones leave the record found current. A missing division reads as 0,
// false or empty.
class TDivisionGEP {
 public:
  static TNetGenre* Table(TNetBase* base);
  // Zero, but the main establishment and the empty contract.
  static TypeDivisionGEP InitialiserArticle(TNetBase* base);
  static constexpr std::uint32_t NumeroVide() { return 0; }
  static bool Existe(TNetBase* base, std::uint32_t division);
  static bool IdentExiste(TNetBase* base, std::uint32_t ident);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t division);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  // Index 3 with the name cut to 16 (case ignored).
  static bool ChercherParEtablissementPartieNom(TNetBase* base, std::uint32_t etablissement, bool partie,
                                                std::string_view nom);
  // Index 4: true only for that part flag and exactly that name, case included.
  static bool ChercherParPartieNom(TNetBase* base, bool partie, std::string_view nom);
  static std::uint32_t NumeroParPartieNom(TNetBase* base, std::string_view nom, bool partie);
  static std::uint32_t IdentParPartieNom(TNetBase* base, std::string_view nom, bool partie);
  static std::string GetNom(TNetBase* base, std::uint32_t division);
  static std::int32_t GetEffectif(TNetBase* base, std::uint32_t division);
  static bool GetPartie(TNetBase* base, std::uint32_t division);
  static std::uint32_t GetEtablissement(TNetBase* base, std::uint32_t division);
  static std::uint32_t GetContrat(TNetBase* base, std::uint32_t division);
  static std::uint32_t NombreArticles(TNetBase* base);
  // False and a cleared record when missing.
  static bool LireArticle(TNetBase* base, std::uint32_t division, TypeDivisionGEP& article);
  // The divisions that are not parts, in record order, each made current in turn; a true
  // answer stops the walk (the answer).
  static bool PourChaqueDivision(TNetBase* base, const std::function<bool(std::uint32_t)>& visiteur);
  static bool PourChaqueDivisionDeProfPrincipal(TNetBase* base, std::uint32_t professeur,
                                                const std::function<bool(std::uint32_t)>& visiteur);
  static bool PourChaqueDivisionDEtablissement(TNetBase* base, std::uint32_t etablissement,
                                               const std::function<bool(std::uint32_t)>& visiteur);
  static bool PourChaqueDivisionDeContrat(TNetBase* base, std::uint32_t contrat,
                                          const std::function<bool(std::uint32_t)>& visiteur);
  static std::vector<std::uint32_t> DivisionsDeProfPrincipal(TNetBase* base, std::uint32_t professeur);
  static std::vector<std::uint32_t> DivisionsDEtablissement(TNetBase* base, std::uint32_t etablissement);
  static std::vector<std::uint32_t> DivisionsDeContrat(TNetBase* base, std::uint32_t contrat);
  // The divisions of a GEP group, a part given as its parent (a part without parent left
  // out), added to the sorted set; true when the set is not empty.
  static bool DivisionsDeGroupeGEP(TNetBase* base, std::uint32_t groupeGEP, std::vector<std::uint32_t>& divisions);
  // The parent of a part (0 for a division that is not a part, or a part without parent).
  static std::uint32_t DivisionParente(TNetBase* base, std::uint32_t division);
  // The current division, when it is a part with a parent, gives its place to that parent;
  // false (the current division unchanged) otherwise. The second makes the division given
  // current first.
  static bool AllerADivisionParente(TNetBase* base);
  static bool AllerADivisionParenteDe(TNetBase* base, std::uint32_t division);
  // The text dump (items 0 number, 1 position, 2 ident, 3 name, 4 head count, 5 part flag,
  // 6 principal teacher, 7 processed flag, 8 ANFF, 9 establishment's name, 10 contract's
  // name); with the detail, the principal teacher dumped below (items 5 and 6, width + 2).
  static std::string Decrire(TNetBase* base, std::uint32_t division, std::uint32_t champs,
                             std::string_view suffixe = {}, std::int32_t retrait = 0, bool avecIdents = false,
                             bool avecDetail = false);

  // Procedures: the order built and run (module 28), true on success, an error handed out
  // in resultat; a modification of a division that does not exist answers (28, 3, N). A
  // creation makes the new division current.
  static bool CreerSurModele(TNetBase* base, const TypeDivisionGEP& modele, TResultatParCode** resultat = nullptr,
                             std::uint8_t mode = 0);
  static bool Supprimer(TNetBase* base, std::uint32_t division, bool forcerSiParDefaut = false,
                        TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool SupprimerTableau(TNetBase* base, const std::vector<std::uint32_t>& divisions,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierNom(TNetBase* base, std::uint32_t division, std::string_view nom,
                          TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierEffectif(TNetBase* base, std::uint32_t division, std::uint32_t effectif,
                               TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierProfesseurGEP(TNetBase* base, std::uint32_t division, std::uint32_t professeur,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierTraite(TNetBase* base, std::uint32_t division, bool traite,
                            TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierANFF(TNetBase* base, std::uint32_t division, std::string_view anff,
                           TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierEtablissement(TNetBase* base, std::uint32_t division, std::uint32_t etablissement,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierContrat(TNetBase* base, std::uint32_t division, std::uint32_t contrat,
                              TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierContratTableau(TNetBase* base, const std::vector<std::uint32_t>& divisions,
                                     std::uint32_t contrat, TResultatParCode** resultat = nullptr,
                                     std::uint8_t mode = 0);
  static bool ModifierProfesseurGEPTableau(TNetBase* base, const std::vector<std::uint32_t>& divisions,
                                          std::uint32_t professeur, TResultatParCode** resultat = nullptr,
                                          std::uint8_t mode = 0);
  static bool ModifierTraiteTableau(TNetBase* base, const std::vector<std::uint32_t>& divisions, bool traite,
                                    TResultatParCode** resultat = nullptr, std::uint8_t mode = 0);
};

}  // namespace brevanor
