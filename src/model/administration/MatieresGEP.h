#pragma once
// GEP subjects ("MATIEREGEP", module 49): the subjects of the administration's
// GEP data, each of one GEP establishment (required), with its matricule, code,
// labels and two flags. Index 3 (establishment, code) and index 4
// (establishment, matricule) are unique, texts compared case ignored, the empty
// text counting as a value. Bases before 11.0 hold no establishment: their GEP
// subjects go to the main establishment once read.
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

inline constexpr std::uint32_t ModuleMatiereGEP = 49;
inline constexpr std::uint32_t TailleReseauMatiereGEP = 92;
inline constexpr std::uint32_t LargeurMatriculeMatiereGEP = 6;
inline constexpr std::uint32_t LargeurCodeMatiereGEP = 6;
inline constexpr std::uint32_t LargeurLibelleMatiereGEP = 25;
inline constexpr std::uint32_t LargeurLibelleLongMatiereGEP = 40;

struct TypeMatiereGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<LargeurMatriculeMatiereGEP> Matricule;
  TTexteCourt<LargeurCodeMatiereGEP> Code;
  TTexteCourt<LargeurLibelleMatiereGEP> Libelle;
  TTexteCourt<LargeurLibelleLongMatiereGEP> LibelleLong;
  std::uint8_t ETP = 0;
  std::uint8_t Traite = 0;
  std::uint32_t Etablissement = 0;
  // Working field: the bound of the older layout the record was read from,
  // until the after-read step gives it the main establishment.
  std::uint32_t FormeLue = 0;
};

extern const TGenreTable GenreMatiereGEP;
void InitialiserMatieresGEP();

// The accessors of a base's GEP subjects: those taking a number keep the
// table's position, the Chercher ones leave the record found current. A missing
// record reads as 0, false or empty.
class TMatiereGEP {
 public:
  static TNetGenre *Table(TNetBase *base);
  // Zero, but the main establishment.
  static TypeMatiereGEP InitialiserArticle(TNetBase *base);
  static constexpr std::uint32_t NumeroVide() { return 0; }
  static bool Existe(TNetBase *base, std::uint32_t matiere);
  static std::uint32_t GetIdent(TNetBase *base, std::uint32_t matiere);
  static std::uint32_t NumeroDIdent(TNetBase *base, std::uint32_t ident);
  static bool LireArticle(TNetBase *base, std::uint32_t matiere, TypeMatiereGEP &article);
  // The main establishment's number.
  static std::uint32_t EtablissementParDefaut(TNetBase *base);
  static bool ChercherParIdent(TNetBase *base, std::uint32_t ident);
  // Index 3 / 4, the text cut to 6 (case ignored).
  static bool ChercherParCode(TNetBase *base, std::uint32_t etablissement, std::string_view code);
  static bool ChercherParMatricule(TNetBase *base, std::uint32_t etablissement, std::string_view matricule);
  static std::string GetCode(TNetBase *base, std::uint32_t matiere);
  static std::string GetMatricule(TNetBase *base, std::uint32_t matiere);
  static std::string GetLibelle(TNetBase *base, std::uint32_t matiere);
  static std::string GetLibelleLong(TNetBase *base, std::uint32_t matiere);
  // The same fields of the table's current record.
  static std::string GetMatriculeCourant(TNetBase *base);
  static std::string GetCodeCourant(TNetBase *base);
  static std::string GetLibelleCourant(TNetBase *base);
  static std::string GetLibelleLongCourant(TNetBase *base);
  static std::uint32_t GetEtablissement(TNetBase *base, std::uint32_t matiere);
  static bool EstDEtablissement(TNetBase *base, std::uint32_t matiere, std::uint32_t etablissement);
  static std::uint32_t Nombre(TNetBase *base);
  // The establishment's GEP subjects in index 3 order.
  static std::vector<std::uint32_t> ListeDEtablissement(TNetBase *base, std::uint32_t etablissement);
  // The establishment's GEP subjects in index 3 order, each made current before
  // the visitor is called (it may delete it); a true answer stops the walk and
  // is returned. The table's position is kept.
  static bool ParcourirDEtablissement(TNetBase *base, std::uint32_t etablissement,
                                      const std::function<bool(std::uint32_t)> &visiteur);
  // Items 0 number, 1 position, 2 ident, 3 matricule, 4 code, 5 label, 6 long
  // label, 7 ETP, 8 processed flag, 9 establishment's name.
  static std::string Decrire(TNetBase *base, std::uint32_t matiere, std::uint32_t champs, std::string_view suffixe = {},
                             std::int32_t retrait = 0);
  static std::string DecrireCourant(TNetBase *base, std::uint32_t champs, std::string_view suffixe = {},
                                    std::int32_t retrait = 0);

  // Procedures (module 49): the order built and run, true on success, an error
  // in resultat.
  static bool CreerSurModele(TNetBase *base, const TypeMatiereGEP &modele, TResultatParCode **resultat = nullptr,
                             std::uint8_t mode = 0);
  // With deleteRelationGEP false the links between subjects and the GEP subject
  // stay.
  static bool Supprimer(TNetBase *base, std::uint32_t matiere, bool deleteRelationGEP,
                        TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);
  static bool SupprimerTableau(TNetBase *base, const std::vector<std::uint32_t> &matieres, bool deleteRelationGEP,
                               TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierCode(TNetBase *base, std::uint32_t matiere, std::string_view code,
                           TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierMatricule(TNetBase *base, std::uint32_t matiere, std::string_view matricule,
                                TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierTraite(TNetBase *base, std::uint32_t matiere, bool traite, TResultatParCode **resultat = nullptr,
                             std::uint8_t mode = 0);
  // The establishment must exist (11 with the number given).
  static bool ModifierEtablissement(TNetBase *base, std::uint32_t matiere, std::uint32_t etablissement,
                                    TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);

  // The same procedures on the table's current record (none: 3 with 0).
  static bool SupprimerCourant(TNetBase *base, bool deleteRelationGEP, TResultatParCode **resultat = nullptr,
                               std::uint8_t mode = 0);
  static bool ModifierMatriculeCourant(TNetBase *base, std::string_view matricule,
                                       TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierCodeCourant(TNetBase *base, std::string_view code, TResultatParCode **resultat = nullptr,
                                  std::uint8_t mode = 0);
  static bool ModifierLibelleCourant(TNetBase *base, std::string_view libelle, TResultatParCode **resultat = nullptr,
                                     std::uint8_t mode = 0);
  static bool ModifierLibelleLongCourant(TNetBase *base, std::string_view libelleLong,
                                         TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);
  static bool ModifierETPCourant(TNetBase *base, bool etp, TResultatParCode **resultat = nullptr,
                                 std::uint8_t mode = 0);
  static bool ModifierTraiteCourant(TNetBase *base, bool traite, TResultatParCode **resultat = nullptr,
                                    std::uint8_t mode = 0);
  static bool ModifierEtablissementCourant(TNetBase *base, std::uint32_t etablissement,
                                           TResultatParCode **resultat = nullptr, std::uint8_t mode = 0);
};

// Record filters for TypeQo::PourChaque over the GEP subjects: the argument is
// a TFiltreMatiereGEP; the current record's establishment, or ETP flag (0 or
// 1), equals its value.
struct TFiltreMatiereGEP {
  TNetBase *Base = nullptr;
  std::uint32_t Valeur = 0;
};
bool FiltreMatiereGEPDEtablissement(void *argument);
bool FiltreMatiereGEPParETP(void *argument);

}  // namespace brevanor
