// Sites: the default site of a new base, the name rules of the orders, the site of a course
// taken from its rooms, the deletion that takes a site off its courses through the facade,
// the merge by name and the dump.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/services/Qo.h"
#include "model/FauxClasses.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/OutilsFusion.h"
#include "model/OutilsRelations.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Sites.h"
#include "netbase/NetDonnee.h"

namespace brevanor::test {

class SitesEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    ASSERT_NE(TSite::Table(base), nullptr);
    ServicesClasses(contexte, 0).Classes = &classes;
    ServicesEmploiDuTemps(contexte, 0).Facade = &facade;
    facade.EcrireSite = [this](std::uint32_t cours, std::uint32_t site) {
      TypeCours c = Lire(cours);
      c.Site = site;
      ASSERT_EQ(TableCours()->Modifier(cours, &c), nullptr);
    };
  }
  void TearDown() override {
    ServicesClasses(contexte, 0).Classes = nullptr;
    ServicesEmploiDuTemps(contexte, 0).Facade = nullptr;
    BaseRelationsEssai::TearDown();
  }
  std::uint32_t Site(const std::string& nom, std::uint32_t couleur = 0x112233) {
    TypeSite s;
    EcrireTexteCourt(&s.Nom, LargeurNomSite, nom);
    s.Couleur = couleur;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerSiteSurModele(base, s, &r)) << TexteResultat(r);
    Liberer(r);
    return TSite::NumeroDeNom(base, nom);
  }
  // The (code, element) of a refused order; (0, 0) when it passed. The result is read once
  // the order has run (by reference).
  static std::pair<std::uint32_t, std::uint32_t> Refus(bool ok, TResultatParCode*& r) {
    std::pair<std::uint32_t, std::uint32_t> c{0, 0};
    if (!ok && r != nullptr) c = {r->GetCodeSecondaire(), r->GetNumero()};
    Liberer(r);
    return c;
  }
  std::uint32_t CoursDuSite(std::uint32_t site) {
    TypeCours c = Modele();
    c.Site = site;
    return CreerCours(c);
  }

  TFaussesClasses classes;
  TFausseFacadeEdt facade;
};

// A new base has one site, named by the translation of "WinEtatNomSiteDefaut", in light
// grey; the default content made again adds none.
TEST_F(SitesEssai, ANewBaseHasTheDefaultSite) {
  ASSERT_EQ(TSite::Nombre(base), 0u);
  TSite::Table(base)->Initialiser();
  TSite::Table(base)->Initialiser();
  ASSERT_EQ(TSite::Nombre(base), 1u);
  const std::uint32_t defaut = TSite::NumeroSiteParDefaut(base);
  ASSERT_NE(defaut, 0u);
  EXPECT_EQ(TSite::NomSite(base, defaut), "Site principal");
  EXPECT_EQ(TSite::CouleurSite(base, defaut), 0xC0C0C0u);
  EXPECT_TRUE(TSite::ChercherSiteParDefaut(base));
  EXPECT_TRUE(TSite::EstSiteParDefautCourant(base));
  EXPECT_EQ(TSite::NomSiteCourant(base), "Site principal");
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(CreerSitesParDefaut(base, &r));
  Liberer(r);
  EXPECT_EQ(TSite::Nombre(base), 1u);
}

// Names are unique case ignored and held to 30 characters; the default site keeps its name
// and is deleted only when forced; an absent site reads empty and keeps the position.
TEST_F(SitesEssai, NameRulesOfTheOrders) {
  ASSERT_TRUE(CreerSitesParDefaut(base, nullptr));
  const std::uint32_t defaut = TSite::NumeroSiteParDefaut(base);
  const std::uint32_t annexe = Site("Annexe");
  const std::string long40(40, 'x');
  const std::uint32_t longue = Site(long40);
  ASSERT_NE(longue, 0u);
  EXPECT_EQ(TSite::NomSite(base, longue), std::string(30, 'x'));
  EXPECT_TRUE(TSite::ChercherSiteParNom(base, long40 + "yz"));
  EXPECT_EQ(TypeQo::ArticleCourant(TSite::Table(base)->Curseur()), longue);

  TypeSite double_;
  EcrireTexteCourt(&double_.Nom, LargeurNomSite, "ANNEXE");
  TResultatParCode* r = nullptr;
  EXPECT_EQ(Refus(CreerSiteSurModele(base, double_, &r), r).first, 37u);

  struct TCas {
    std::uint32_t Site;
    const char* Nom;
    std::pair<std::uint32_t, std::uint32_t> Attendu;
  };
  const TCas cas[] = {
      {annexe, "annexe", {0, 0}},            // its own name again: nothing
      {annexe, "Site principal", {37, defaut}},
      {defaut, "Autre", {4, defaut}},
      {999, "Autre", {3, 999}},
      {annexe, "Gymnase", {0, 0}},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(Refus(ModifierNomSite(base, c.Site, c.Nom, &r), r), c.Attendu) << c.Nom;
  }
  EXPECT_EQ(TSite::NomSite(base, annexe), "Gymnase");
  EXPECT_EQ(TSite::NomSite(base, defaut), "Site principal");

  EXPECT_EQ(Refus(SupprimerSite(base, defaut, false, &r), r), std::make_pair(38u, defaut));
  EXPECT_EQ(Refus(SupprimerSite(base, 999, false, &r), r).first, 3u);
  EXPECT_TRUE(SupprimerSite(base, defaut, true, nullptr));
  EXPECT_FALSE(TSite::Existe(base, defaut));
  EXPECT_EQ(TSite::NumeroSiteParDefaut(base), 0u);

  ASSERT_TRUE(TSite::Table(base)->AllerA(annexe));
  EXPECT_EQ(TSite::NomSite(base, 999), "");
  EXPECT_EQ(TSite::CouleurSite(base, 999), 0u);
  EXPECT_EQ(TypeQo::ArticleCourant(TSite::Table(base)->Curseur()), annexe);
  EXPECT_EQ(TSite::NumeroSiteDIdent(base, TSite::IdentSite(base, annexe)), annexe);
}

// A course without a site of its own takes the site of its first room, in relation order,
// that has one and whose relation meets the weeks; its own site comes first.
TEST_F(SitesEssai, ACourseTakesTheSiteOfItsFirstRoomThatHasOne) {
  const std::uint32_t sansSite = AjouterRessource(GenreSalle);
  const std::uint32_t salle2 = AjouterRessource(GenreSalle);
  const std::uint32_t salle3 = AjouterRessource(GenreSalle);
  classes.SitesDesSalles = {{salle2, 2}, {salle3, 3}};
  const std::uint32_t cours = CreerCours(Modele());
  (void)AjouterRelation(cours, GenreSalle, sansSite, Semaines(1, 20));
  (void)AjouterRelation(cours, GenreSalle, salle2, Semaines(1, 10));
  (void)AjouterRelation(cours, GenreSalle, salle3, Semaines(1, 20));

  struct TCas {
    TypeDomaineHebdomadaire Semaines;
    std::uint32_t Attendu;
  };
  const TCas cas[] = {{Semaines(1, 52), 2}, {Semaines(12, 15), 3}, {Semaines(30, 40), 0}, {{}, 0}};
  for (const TCas& c : cas) EXPECT_EQ(TSite::SiteDuCours(base, cours, c.Semaines), c.Attendu) << c.Semaines.EnTexte();

  const std::uint32_t site = Site("Annexe");
  const std::uint32_t propre = CoursDuSite(site);
  (void)AjouterRelation(propre, GenreSalle, salle2);
  EXPECT_EQ(TSite::SiteDuCours(base, propre, Semaines(1, 52)), site);
  ASSERT_TRUE(TableCours()->AllerA(cours));
  EXPECT_EQ(TSite::SiteDuCoursCourant(base, Semaines(1, 52)), 2u);
  EXPECT_EQ(TSite::SiteDuCours(base, 999, Semaines(1, 52)), 0u);
}

// Deleting a site takes it off its courses through the facade, in the order's mode: a check
// changes nothing, a refusal or no facade refuses the deletion (9) and keeps the site.
TEST_F(SitesEssai, DeletingASiteTakesItOffItsCoursesThroughTheFacade) {
  const std::uint32_t annexe = Site("Annexe");
  const std::uint32_t autre = Site("Autre");
  const std::uint32_t c1 = CoursDuSite(annexe);
  const std::uint32_t c2 = CoursDuSite(annexe);
  const std::uint32_t c3 = CoursDuSite(autre);
  TResultatParCode* r = nullptr;

  EXPECT_TRUE(SupprimerSite(base, annexe, false, &r, 1));
  Liberer(r);
  EXPECT_TRUE(TSite::Existe(base, annexe));
  EXPECT_EQ(Lire(c1).Site, annexe);
  ASSERT_EQ(facade.AppelsSite.size(), 2u);
  EXPECT_EQ(facade.AppelsSite[0].Mode, 1u);

  facade.Refuses = {c2};
  EXPECT_EQ(Refus(SupprimerSite(base, annexe, false, &r), r), std::make_pair(9u, annexe));
  EXPECT_TRUE(TSite::Existe(base, annexe));
  EXPECT_EQ(Lire(c1).Site, annexe);  // undone with the order

  ServicesEmploiDuTemps(contexte, 0).Facade = nullptr;
  EXPECT_EQ(Refus(SupprimerSite(base, annexe, false, &r), r), std::make_pair(9u, annexe));
  ServicesEmploiDuTemps(contexte, 0).Facade = &facade;

  facade.Refuses.clear();
  facade.AppelsSite.clear();
  EXPECT_TRUE(SupprimerSite(base, annexe, false, &r));
  Liberer(r);
  EXPECT_FALSE(TSite::Existe(base, annexe));
  EXPECT_EQ(Lire(c1).Site, 0u);
  EXPECT_EQ(Lire(c2).Site, 0u);
  EXPECT_EQ(Lire(c3).Site, autre);
  ASSERT_EQ(facade.AppelsSite.size(), 2u);
  EXPECT_EQ(facade.AppelsSite[1].Alternance, 0u);  // the site given: none
}

// A merged site maps to the site of the same name (case ignored); another is copied with its
// colour; the correspondences translate both.
TEST_F(SitesEssai, AMergedSiteMapsToTheSameName) {
  const std::uint32_t annexe = Site("Annexe");
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  std::uint32_t sources[2] = {};
  const char* noms[2] = {"ANNEXE", "Gymnase"};
  for (int i = 0; i < 2; ++i) {
    TypeSite s;
    EcrireTexteCourt(&s.Nom, LargeurNomSite, noms[i]);
    s.Couleur = 0x0000FF;
    sources[i] = AjouterDans(autre, GenreSite, &s);
  }
  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  (void)TCustomNetTable::Fusionner(TSite::Table(base), TSite::Table(autre), parametres.get());
  TResultat* erreurs = nullptr;
  parametres->TransfererResultat(erreurs);
  EXPECT_EQ(erreurs, nullptr) << TexteResultat(erreurs);
  Liberer(erreurs);
  EXPECT_EQ(TSite::Nombre(base), 2u);
  std::uint32_t n = sources[0];
  ASSERT_TRUE(TraduireSiteFusion(parametres.get(), n));
  EXPECT_EQ(n, annexe);
  EXPECT_EQ(TSite::CouleurSite(base, annexe), 0x112233u);
  n = sources[1];
  ASSERT_TRUE(TraduireSiteFusion(parametres.get(), n));
  EXPECT_EQ(TSite::NomSite(base, n), "Gymnase");
  EXPECT_EQ(TSite::CouleurSite(base, n), 0x0000FFu);
  Liberer(autre);
}

TEST_F(SitesEssai, Dump) {
  const std::uint32_t annexe = Site("Annexe", 0xC0C0C0);
  const std::string texte = TSite::TexteSite(base, annexe, ~0u, "fin", 6);
  EXPECT_EQ(texte.rfind("  Site :", 0), 0u) << texte;
  EXPECT_NE(texte.find(" Nom = 'Annexe'; Couleur =   C0C0C0; fin"), std::string::npos) << texte;
  EXPECT_EQ(TSite::TexteSite(base, 99, ~0u, "fin"), "Site N°99 inconnu fin");
  EXPECT_EQ(TSite::TexteSite(base, annexe, 0), "Site");
}

}  // namespace brevanor::test

namespace brevanor::test {

// The stored record: 40 bytes, the ident at 0, the name as a length and 30 characters at 4,
// the colour at 36.
TEST_F(SitesEssai, TheWireRecord) {
  EXPECT_EQ(DefautDeclaration(GenreSite), "");
  const std::uint32_t annexe = Site("Annexe", 0x00A0B0C0);
  TypeSite s;
  ASSERT_TRUE(TSite::Lire(base, annexe, s));
  std::array<std::uint8_t, 40> reseau{};
  ASSERT_TRUE(ConvertirVersReseau(GenreSite, base, &s, reseau.data()));
  EXPECT_EQ(reseau[0], s.Ident);
  EXPECT_EQ(reseau[4], 6u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&reseau[5]), 6), "Annexe");
  EXPECT_EQ(reseau[36], 0xC0u);
  EXPECT_EQ(reseau[37], 0xB0u);
  EXPECT_EQ(reseau[38], 0xA0u);
  TypeSite relu;
  ASSERT_TRUE(ConvertirVersMemoire(GenreSite, base, reseau.data(), &relu));
  EXPECT_EQ(TSite::NomSite(base, annexe), "Annexe");
  EXPECT_EQ(relu.Couleur, 0x00A0B0C0u);
  EXPECT_EQ(relu.Nom.Longueur, 6u);
}

}  // namespace brevanor::test
