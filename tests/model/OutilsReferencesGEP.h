#pragma once
// A product base with the administration's references (establishments, contracts, GEP
// divisions) and stand-ins for the kinds they meet that are not built yet: the kinds of
// establishment (a label), the GEP group/division links (a part's parent, a group's
// divisions) with their deletion orders, and GEP services naming a division with no order to
// delete them, so that a cascade reaching one is refused.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/objets/Version.h"
#include "core/services/Qo.h"
#include "model/Contrats.h"
#include "model/DivisionsGEP.h"
#include "model/Etablissements.h"
#include "model/GenresEssai.h"
#include "model/ListesLibellees.h"
#include "model/OrdresGenres.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsVerification.h"
#include "model/Regimes.h"
#include "model/ResultatParCode.h"
#include "model/TableGenre.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

struct TypeGenreEtablissementEssai {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TTexteCourt<20> Libelle;
};
inline constexpr std::array genreEtablissementChamps{
    ChampEntier("Ident", offsetof(TypeGenreEtablissementEssai, Ident), 0),
    ChampTexte("Libelle", offsetof(TypeGenreEtablissementEssai, Libelle), 4, 20),
};
inline constinit const TGenreTable GenreGenreEtablissementEssai{
    .Nom = "GENREETABLISSEMENT", .ClasseTable = "TNetGenreEtablissementEssai", .Module = 940,
    .TailleMemoire = sizeof(TypeGenreEtablissementEssai), .TailleReseau = 25, .Champs = genreEtablissementChamps};

struct TypeLienDivisionEssai {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint8_t EstGroupe = 0;
  std::uint32_t Groupe = 0;
  std::uint32_t Division = 0;
};
inline constexpr std::array lienDivisionChamps{
    ChampEntier("Ident", offsetof(TypeLienDivisionEssai, Ident), 0),
    ChampEntier("EstGroupe", offsetof(TypeLienDivisionEssai, EstGroupe), 4, 1),
    ChampEntier("NumeroGroupe", offsetof(TypeLienDivisionEssai, Groupe), 5),
    ChampEntier("NumeroDivision", offsetof(TypeLienDivisionEssai, Division), 9),
};
extern const TGenreTable GenreLienDivisionEssai;
inline constinit const TClasseOrdreGenre lienDivisionOrdres[] = {
    {"TOrdreSupprimerRelationGroupeDivisionGEP", &GenreLienDivisionEssai, lienDivisionChamps, FormeOrdre::Supprimer},
    {"TOrdreSupprimerTableauDeRelationsGroupeDivisionGEP", &GenreLienDivisionEssai, lienDivisionChamps,
     FormeOrdre::SupprimerTableau, -1, nullptr, "TOrdreSupprimerRelationGroupeDivisionGEP"},
};
inline constinit const TGenreTable GenreLienDivisionEssai{
    .Nom = "RELATIONGROUPEDIVISIONGEP", .ClasseTable = "TNetLienDivisionEssai", .Module = 941,
    .TailleMemoire = sizeof(TypeLienDivisionEssai), .TailleReseau = 13, .Champs = lienDivisionChamps,
    .Ordres = lienDivisionOrdres};

struct TypeServiceGEPEssai {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Division = 0;
};
inline constexpr std::array serviceGEPChamps{
    ChampEntier("Ident", offsetof(TypeServiceGEPEssai, Ident), 0),
    ChampReference("NumeroDivisionGEP", offsetof(TypeServiceGEPEssai, Division), 4, "DIVISIONGEP",
                   "DivisionGEP Inexistante", 11),
};
inline constinit const TGenreTable GenreServiceGEPEssai{
    .Nom = "SERVICEGEP", .ClasseTable = "TNetServiceGEPEssai", .Module = 942,
    .TailleMemoire = sizeof(TypeServiceGEPEssai), .TailleReseau = 8, .Champs = serviceGEPChamps};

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
    for (const TGenreTable* g : {&GenreGenreEtablissementEssai, &GenreLienDivisionEssai, &GenreServiceGEPEssai})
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
    TypeGenreEtablissementEssai g;
    EcrireTexteCourt(&g.Libelle, 20, libelle);
    return Ajouter(GenreGenreEtablissementEssai, &g);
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
    TypeLienDivisionEssai l;
    l.EstGroupe = estGroupe ? 1 : 0;
    l.Groupe = groupe;
    l.Division = division;
    return Ajouter(GenreLienDivisionEssai, &l);
  }
  TypeDivisionGEP LuDivision(std::uint32_t n) {
    TypeDivisionGEP d;
    EXPECT_TRUE(TDivisionGEP::LireArticle(base, n, d)) << n;
    return d;
  }
  bool ExisteLien(std::uint32_t n) const { return Table(GenreLienDivisionEssai)->Existe(n); }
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
