#pragma once
// A product base with the administration's references (establishments, contracts, GEP
// divisions), the GEP group/division links written straight, and a stand-in record naming a
// division that no order can take away, so that a cascade reaching one is refused.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsVerification.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Regimes.h"
#include "model/establishment/GenresEtablissement.h"
#include "model/establishment/RelationsGroupeDivisionGEP.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Contrats.h"
#include "model/reference/DivisionsGEP.h"
#include "model/reference/Etablissements.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

// A record naming a GEP division through a cascading reference whose deletion always refuses,
// so that deleting a division it names is refused.
struct TypeRenvoiDivisionEssai {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Division = 0;
};
constexpr TChampGenre ChampRenvoiDivisionEssai() {
  TChampGenre c = ChampReference("NumeroDivisionGEP", offsetof(TypeRenvoiDivisionEssai, Division), 4, "DIVISIONGEP",
                                 "DivisionGEP Inexistante", 11);
  c.Cascade = "TOrdreSupprimerTableauDeRenvoisDivisionEssai";
  return c;
}
inline constexpr std::array renvoiDivisionChamps{
    ChampEntier("Ident", offsetof(TypeRenvoiDivisionEssai, Ident), 0),
    ChampRenvoiDivisionEssai(),
};
extern const TGenreTable GenreRenvoiDivisionEssai;
inline TResultat* RefuserRenvoiDivisionEssai(TOrdreDBReseauModal*) { return Creer<TResultatParCode>(942, 9, 0); }
inline constinit const TClasseOrdreGenre renvoiDivisionOrdres[] = {
    {"TOrdreSupprimerRenvoiDivisionEssai", &GenreRenvoiDivisionEssai, renvoiDivisionChamps, FormeOrdre::Supprimer, -1,
     nullptr, nullptr, {}, &RefuserRenvoiDivisionEssai},
    {"TOrdreSupprimerTableauDeRenvoisDivisionEssai", &GenreRenvoiDivisionEssai, renvoiDivisionChamps,
     FormeOrdre::SupprimerTableau, -1, nullptr, "TOrdreSupprimerRenvoiDivisionEssai"},
};
inline constinit const TGenreTable GenreRenvoiDivisionEssai{
    .Nom = "RENVOIDIVISIONESSAI", .ClasseTable = "TNetRenvoiDivisionEssai", .Module = 942,
    .TailleMemoire = sizeof(TypeRenvoiDivisionEssai), .TailleReseau = 8, .Champs = renvoiDivisionChamps,
    .Ordres = renvoiDivisionOrdres};

// A base whose file header carries the version given, for the older layouts.
class BaseReferencesVersion : public TNetBaseZoK {
 public:
  BaseReferencesVersion(TContexteApplication* c, const std::string& chemin, std::uint8_t majeur, std::uint8_t mineur,
                        std::uint8_t release)
      : TNetBaseZoK(c, 0, chemin, ".ZOK", nullptr, nullptr), Majeur(majeur), Mineur(mineur), Release(release) {}
  TVersionLogiciel EnteteCourante() override { return TVersionLogiciel::Nouvelle("ZOK", Majeur, Mineur, Release, 0); }

 private:
  std::uint8_t Majeur, Mineur, Release;
};

class BaseReferencesGEP : public BaseGenresEssai {
 protected:
  void SetUp() override {
    for (const TGenreTable* g : {&GenreRenvoiDivisionEssai})
      if (GenreParNom(g->Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(*g)) << DefautDeclaration(*g);
      }
    BaseGenresEssai::SetUp();
    base->InitialiserTables();  // as a new base: the empty contract, the first establishment
  }
  // The base freed and made again over the same file with that version in its header (its
  // tables declared, nothing read).
  void OuvrirEnVersion(std::uint8_t majeur, std::uint8_t mineur, std::uint8_t release) {
    Liberer(base);
    base = brevanor::Creer<BaseReferencesVersion>(&contexte, Chemin(), majeur, mineur, release);
    base->DefinirEntete(base->EnteteCourante());
    base->DeclarerTablesDe(RegistreGenresTables());
  }
  static std::string VerifierTable(TNetGenre* table, bool corriger) { return VerifierTableGenre(table, corriger); }
  std::uint32_t Courant(const TGenreTable& genre) const { return TypeQo::ArticleCourant(Table(genre)->Curseur()); }

  std::uint32_t GenreEtablissementEssai(std::string_view libelle) {
    TypeGenreEtablissement g;
    EcrireTexteCourt(&g.Libelle, LongueurLibelleGenreEtablissement, libelle);
    return Ajouter(GenreGenreEtablissement, &g);
  }
  std::uint32_t Etablissement(std::string_view nom, std::string_view rne, std::int32_t rang = 1) {
    TypeEtablissement e = TEtablissement::Initialiser();
    EcrireTexteCourt(&e.Nom, 255, nom);
    EcrireTexteCourt(&e.NumeroRNE, LongueurNumeroRNE, rne);
    e.RangEtablissement = rang;
    return Ajouter(GenreEtablissement, &e);
  }
  std::uint32_t Contrat(std::string_view code, std::string_view labelLong = "") {
    TypeContrat c = TContrat::Initialiser();
    EcrireTexteCourt(&c.Code, LongueurCodeContrat, code);
    EcrireTexteCourt(&c.LabelLong, LongueurLabelLongContrat, labelLong);
    return Ajouter(GenreContrat, &c);
  }
  // A division of the main establishment and the empty contract unless told otherwise.
  std::uint32_t Division(std::string_view nom, bool partie = false, std::uint32_t etablissement = 0,
                         std::uint32_t contrat = 0) {
    TypeDivisionGEP d = TDivisionGEP::InitialiserArticle(base);
    EcrireTexteCourt(&d.Nom, LargeurNomDivisionGEP, nom);
    d.Partie = partie ? 1 : 0;
    d.Effectif = 20;
    if (etablissement != 0) d.Etablissement = etablissement;
    if (contrat != 0) d.Contrat = contrat;
    return Ajouter(GenreDivisionGEP, &d);
  }
  // A link: a part to its parent, or a GEP group to a division.
  std::uint32_t Lien(bool estGroupe, std::uint32_t groupe, std::uint32_t division) {
    TypeRelationGroupeDivisionGEP l;
    l.EstGroupe = estGroupe ? 1 : 0;
    l.GroupeGEP = groupe;
    l.DivisionGEP = division;
    return Ajouter(GenreRelationGroupeDivisionGEP, &l);
  }
  TypeDivisionGEP LuDivision(std::uint32_t n) {
    TypeDivisionGEP d;
    EXPECT_TRUE(TDivisionGEP::LireArticle(base, n, d)) << n;
    return d;
  }
  bool ExisteLien(std::uint32_t n) const { return Table(GenreRelationGroupeDivisionGEP)->Existe(n); }
  // The empty regime and exit regime of the base, made by the kinds' defaults when missing (a
  // base opened in an older version has no table read).
  void RegimesVides(std::uint32_t& regime, std::uint32_t& sortie) {
    TResultatParCode* r = nullptr;
    if (TRegime::NumeroVide(base) == 0) {
      EXPECT_TRUE(TListeLibellee::CreerParDefaut(GenreRegime, base, &r)) << Codes(r);
    }
    if (TRegimeSortie::NumeroVide(base) == 0) {
      EXPECT_TRUE(TRegimeSortie::CreerParDefaut(base, &r)) << Codes(r);
    }
    regime = TRegime::NumeroVide(base);
    sortie = TRegimeSortie::NumeroVide(base);
    EXPECT_NE(regime, 0u);
    EXPECT_NE(sortie, 0u);
  }
};

}  // namespace brevanor::test
