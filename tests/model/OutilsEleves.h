#pragma once
// A product base with the student kind and its services faked (GEP divisions by name, the
// default regime articles), and stand-in kinds for the kinds
// students name that are not built yet (towns, countries, regimes, exit regimes, statuses,
// origins, exit reasons, GEP students, establishments: a number each), merged record by
// record with their correspondences noted.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "model/GenresEssai.h"
#include "model/courses/Eleves.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "netbase/Fusion.h"
#include "netbase/NetDonnee.h"

namespace brevanor::test {

// A stand-in record of another base: created here under the same value, the correspondence
// noted.
inline TResultat* FusionnerNombreEleveEssai(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  std::vector<std::uint8_t> n(table->Genre().TailleMemoire);
  std::memcpy(n.data(), source, n.size());
  std::memset(n.data() + offsetof(TypeNombreEssai, Ident), 0, sizeof(std::uint32_t));
  std::uint32_t cible = 0;
  if (TResultat* r = table->Creer(n.data(), cible)) return r;
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (depuis != nullptr) parametres->Correspondances.NoterCorrespondanceFusion(depuis, TypeQo::ArticleCourant(source), cible);
  return nullptr;
}

inline constexpr std::array eleveNombreChamps{
    ChampEntier("Ident", offsetof(TypeNombreEssai, Ident), 0),
    ChampEntier("Valeur", offsetof(TypeNombreEssai, Valeur), 4),
};
#define BV_EL_ESSAI(nom, reseau, classe, module)                                                            \
  TGenreTable {                                                                                              \
    .Nom = reseau, .ClasseTable = classe, .Module = module, .TailleMemoire = sizeof(TypeNombreEssai),        \
    .TailleReseau = 8, .Champs = eleveNombreChamps, .Fusionner = &FusionnerNombreEleveEssai                 \
  }
// The regimes and exit regimes with their label and code, empty: the first record of each is
// the article a GEP student takes for none.
struct TypeRegimeEleveEssai {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Valeur = 0;
  TTexteCourt<10> Texte;
};
inline constexpr std::array eleveRegimeChamps{
    ChampEntier("Ident", offsetof(TypeRegimeEleveEssai, Ident), 0),
    ChampEntier("Valeur", offsetof(TypeRegimeEleveEssai, Valeur), 4),
    ChampTexte("Libelle", offsetof(TypeRegimeEleveEssai, Texte), 8, 10),
};
inline constexpr std::array eleveRegimeSortieChamps{
    ChampEntier("Ident", offsetof(TypeRegimeEleveEssai, Ident), 0),
    ChampEntier("Valeur", offsetof(TypeRegimeEleveEssai, Valeur), 4),
    ChampTexte("Code", offsetof(TypeRegimeEleveEssai, Texte), 8, 10),
};
#define BV_EL_ESSAI_TEXTE(reseau, classe, module, champs)                                                  \
  TGenreTable {                                                                                              \
    .Nom = reseau, .ClasseTable = classe, .Module = module, .TailleMemoire = sizeof(TypeRegimeEleveEssai),   \
    .TailleReseau = 19, .Champs = champs, .Fusionner = &FusionnerNombreEleveEssai                           \
  }
inline constinit const TGenreTable GenresReferencesEleveEssai[] = {
    BV_EL_ESSAI(Ville, "VILLE", "TNetVilleEleveEssai", 960),
    BV_EL_ESSAI(Pays, "PAYS", "TNetPaysEleveEssai", 961),
    BV_EL_ESSAI_TEXTE("REGIME", "TNetRegimeEleveEssai", 962, eleveRegimeChamps),
    BV_EL_ESSAI_TEXTE("REGIMESORTIE", "TNetRegimeSortieEleveEssai", 963, eleveRegimeSortieChamps),
    BV_EL_ESSAI(Statut, "STATUTELEVE", "TNetStatutEleveEleveEssai", 964),
    BV_EL_ESSAI(Provenance, "PROVENANCE", "TNetProvenanceEleveEssai", 965),
    BV_EL_ESSAI(MotifSortie, "MOTIFSORTIE", "TNetMotifSortieEleveEssai", 966),
    BV_EL_ESSAI(EleveGEP, "ELEVEGEP", "TNetEleveGEPEleveEssai", 967),
    BV_EL_ESSAI(Etablissement, "ETABLISSEMENT", "TNetEtablissementEleveEssai", 968),
};
#undef BV_EL_ESSAI
#undef BV_EL_ESSAI_TEXTE

// The services of the student kind: GEP divisions by name, the default regime articles (made
// on demand when allowed).
class TFauxServicesEleves : public IServicesEleves {
 public:
  std::uint32_t DivisionGEPDeNom(std::string_view nom) override {
    const auto i = Divisions.find(std::string(nom));
    return i != Divisions.end() ? i->second : 0;
  }
  std::uint32_t RegimeSansLibelle(bool creer) override { return Defaut(Regime, "REGIME", creer); }
  std::uint32_t RegimeSortieSansCode(bool creer) override { return Defaut(RegimeSortie, "REGIMESORTIE", creer); }
  std::string LibelleVille(std::uint32_t ville) override { return "Ville" + std::to_string(ville); }
  std::string NomPays(std::uint32_t pays) override { return "Pays" + std::to_string(pays); }

  TNetBase* Base = nullptr;
  std::map<std::string, std::uint32_t> Divisions;
  std::uint32_t Regime = 0;        // the default articles: 0 until given or made
  std::uint32_t RegimeSortie = 0;
  bool CreationPossible = true;    // a missing default article can be made

 private:
  std::uint32_t Defaut(std::uint32_t& numero, const char* genre, bool creer) {
    TNetGenre* t = TableDuGenre(Base, genre);
    if (numero != 0 && t != nullptr && t->Existe(numero)) return numero;
    numero = 0;
    if (!creer || !CreationPossible || t == nullptr) return 0;
    // A zero-filled record of the table's size: the article with an empty label or code.
    std::vector<std::uint8_t> n(std::max<std::size_t>(sizeof(TypeNombreEssai), t->Genre().TailleMemoire), 0);
    if (TResultat* r = t->Creer(n.data(), numero)) {
      Liberer(r);
      numero = 0;
    }
    return numero;
  }
};

// A base of every kind with the stand-ins, the default regime articles and the faked services
// installed (base 0).
class BaseElevesEssai : public BaseGenresEssai {
 protected:
  void SetUp() override {
    for (const TGenreTable& g : GenresReferencesEleveEssai)
      if (GenreParNom(g.Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(g)) << DefautDeclaration(g);
      }
    BaseGenresEssai::SetUp();
    services.Base = base;
    InstallerServicesEleves(contexte, 0, &services);
    services.Regime = Reference("REGIME", 0);
    services.RegimeSortie = Reference("REGIMESORTIE", 0);
  }
  void TearDown() override {
    InstallerServicesEleves(contexte, 0, nullptr);
    BaseGenresEssai::TearDown();
  }
  // A stand-in record of that kind; its number.
  std::uint32_t Reference(const char* genre, std::uint32_t valeur) { return AjouterNombre(*GenreParNom(genre), valeur); }
  // A fresh record of that name, first name and birth date, the default regimes in both years.
  TypeEleve Modele(std::string_view nom, std::string_view prenom = "", double date = 0) {
    TypeEleve e = TEleve::Vierge(base);
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
    EcrireTexteCourt(&e.Prenom, LongueurNomEleve, prenom);
    e.Date = date;
    return e;
  }
  // A student created through its order; its number (the test fails when refused).
  std::uint32_t Eleve(const TypeEleve& e) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(base, e, &r)) << TexteResultat(r);
    Liberer(r);
    return TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
  }
  std::uint32_t Eleve(std::string_view nom, std::string_view prenom = "", double date = 0) {
    return Eleve(Modele(nom, prenom, date));
  }
  TypeEleve Lire(std::uint32_t n) {
    TypeEleve e;
    EXPECT_TRUE(TEleve::LireArticle(base, n, e)) << n;
    return e;
  }
  // Deletes a stand-in record straight from its table, leaving the references to it dangling.
  void Effacer(const char* genre, std::uint32_t numero) {
    TNetGenre* t = TableDuGenre(base, genre);
    ASSERT_TRUE(t->AllerA(numero));
    ASSERT_EQ(t->SupprimerArticleCourant(), nullptr);
  }

  TFauxServicesEleves services;
};

}  // namespace brevanor::test
