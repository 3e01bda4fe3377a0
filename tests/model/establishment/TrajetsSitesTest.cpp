// Travel times between sites (one record per ordered pair, the travel times of one site and of
// all, the older layout in minutes, the checks that delete a wrong travel time) and the site
// orders that touch them (creation, colour, the deletion that moves the rooms to the default
// site and deletes the travel times).
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRequetes.h"
#include "model/OutilsSalles.h"
#include "model/establishment/TrajetsSites.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Sites.h"
#include "model/timetable/relations/GrilleOuvree.h"

namespace brevanor::test {

class TrajetsSitesEssai : public BaseSallesOrdres {
 protected:
  void SetUp() override {
    BaseSallesOrdres::SetUp();
    facade.EcrireSite = [this](std::uint32_t cours, std::uint32_t s) {
      TypeCours c = Lire(cours);
      c.Site = s;
      ASSERT_EQ(TableCours()->Modifier(cours, &c), nullptr);
    };
  }
  std::uint32_t NouveauSite(const std::string& nom) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerSite(base, nom, 0x102030, &r)) << Codes(r);
    Liberer(r);
    return TSite::NumeroDeNom(base, nom);
  }
  TTroisCodes Paire(std::uint32_t a, std::uint32_t b, double duree = 0) {
    TResultatParCode* r = nullptr;
    return CodesApresAppel(CreerTrajetSite(base, a, b, duree, &r), r);
  }
  std::uint32_t NumeroPaire(std::uint32_t a, std::uint32_t b) {
    return ChercherTrajetSite(base, a, b) ? NumeroCourantTable(TableTrajetsSites(base)) : 0;
  }
  std::uint32_t Nombre() { return TableTrajetsSites(base)->NombreArticles(); }
  std::uint32_t Ident(std::uint32_t s) { return TSite::IdentSite(base, s); }
};

// A travel time is one per ordered pair: (A, B) again gives (151, 5), (B, A) is another; a
// missing departure site 133, arrival 134. Its time travels as a stored duration, is shown in
// hours and minutes, and the table reads back from the base file.
TEST_F(TrajetsSitesEssai, OnePerOrderedPair) {
  const std::uint32_t a = NouveauSite("Annexe"), b = NouveauSite("Gymnase");
  constexpr std::uint32_t M = ModuleTrajetSite;
  EXPECT_EQ(Paire(a, b, 0.5), TTroisCodes{});
  const std::uint32_t ab = NumeroPaire(a, b);
  ASSERT_NE(ab, 0u);
  EXPECT_EQ(Paire(a, b), (TTroisCodes{M, 5, 0}));
  EXPECT_EQ(Paire(b, a), TTroisCodes{});
  EXPECT_EQ(Paire(999, b), (TTroisCodes{M, CodeSiteDepartInexistant, 999}));
  EXPECT_EQ(Paire(a, 999), (TTroisCodes{M, CodeSiteArriveeInexistant, 999}));
  EXPECT_EQ(Nombre(), 2u);
  EXPECT_EQ(LireTrajetSite(base, ab).DureeTrajet, 0.5);
  EXPECT_EQ(TrajetsDuSite(base, a), (std::vector<std::uint32_t>{ab, NumeroPaire(b, a)}));

  TResultatParCode* r = nullptr;
  EXPECT_TRUE(ModifierDureeTrajet(base, ab, 1.5 / 24, &r)) << Codes(r);
  EXPECT_EQ(TexteDureeTrajet(base, ab), "1h30");
  EXPECT_EQ(TexteDureeTrajet(base, 999), "");
  EXPECT_EQ(DecrireArticle(TableTrajetsSites(base), ab, ~0ull << 3),
            "TrajetSite : SiteA = " + std::to_string(a) + "; SiteB = " + std::to_string(b) + "; DureeTrajet = 1h30;");
  EXPECT_TRUE(ModifierDureeTrajets(base, TrajetsDuSite(base, a), 0.25, &r)) << Codes(r);
  EXPECT_EQ(LireTrajetSite(base, NumeroPaire(b, a)).DureeTrajet, 0.25);

  for (const char* classe : {"TOrdreCreerTrajetSite", "TOrdreModifierDureeTrajetTrajetSite"}) {
    TPossede<TOrdreDBReseauModal> o(CreerOrdreGenre(GenreTrajetSite, classe, TableTrajetsSites(base), 0));
    ASSERT_NE(o, nullptr);
    const auto proprietes = o->Classe().ProprietesDeclarees();
    EXPECT_STREQ(proprietes[proprietes.size() - 1].nomDuType, "TypeDureeStockee") << classe;
  }
  TPossede<TOrdreDBReseauModal> creation(CreerOrdreGenre(GenreTrajetSite, "TOrdreCreerTrajetSite",
                                                         TableTrajetsSites(base), 0));
  creation->SetCardinal(0, b);
  creation->SetCardinal(1, a);
  creation->SetDuree(2, TypeDureeStockee::VersStockee(TDuree(0.125)));
  bool toutLu = false;
  TPossede<TOrdreDBReseauModal> lu =
      RelireRequete(contexte, "TOrdreCreerTrajetSite", OctetsRequete(contexte, creation.get()), &toutLu);
  EXPECT_TRUE(toutLu);
  EXPECT_EQ(lu->GetCardinal(0), b);
  EXPECT_EQ(lu->GetCardinal(1), a);
  EXPECT_EQ(lu->GetDuree(2).Valeur, 0.125);

  const TGenreTable* const trajets[] = {&GenreTrajetSite};
  const std::vector<std::uint8_t> avant = InstantaneGenres(base, true, trajets);
  Rouvrir();
  EXPECT_EQ(InstantaneGenres(base, true, trajets), avant);
}

// The travel times of one site: none with a single site, and no error; both directions to
// every other site; a pair already there comes back as (151, 5) and the order is undone. The
// travel times of all sites make only the missing pairs and report no error for the others;
// a check only makes nothing.
TEST_F(TrajetsSitesEssai, TravelTimesOfOneSiteAndOfAll) {
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(CreerTrajetsDuSite(base, site, &r), r), TTroisCodes{});
  EXPECT_EQ(CodesApresAppel(CreerTrajetsDesSitesExistants(base, &r), r), TTroisCodes{});
  EXPECT_EQ(Nombre(), 0u);
  EXPECT_EQ(CodesApresAppel(CreerTrajetsDuSite(base, 999, &r), r), (TTroisCodes{ModuleTrajetSite, 3, 999}));

  const std::uint32_t a = NouveauSite("Annexe");
  EXPECT_EQ(CodesApresAppel(CreerTrajetsDuSiteCourant(base, &r), r), TTroisCodes{});
  EXPECT_EQ(Nombre(), 2u);
  EXPECT_NE(NumeroPaire(a, site), 0u);
  EXPECT_NE(NumeroPaire(site, a), 0u);
  EXPECT_EQ(LireTrajetSite(base, NumeroPaire(a, site)).DureeTrajet, 0.0);

  const std::uint32_t b = NouveauSite("Gymnase");
  EXPECT_EQ(CodesApresAppel(CreerTrajetsDesSitesExistants(base, &r, 1), r), TTroisCodes{});
  EXPECT_EQ(Nombre(), 2u);
  EXPECT_EQ(CodesApresAppel(CreerTrajetsDesSitesExistants(base, &r), r), TTroisCodes{});
  EXPECT_EQ(Nombre(), 6u);
  for (std::uint32_t x : {site, a, b})
    for (std::uint32_t y : {site, a, b}) EXPECT_EQ(NumeroPaire(x, y) != 0, x != y) << x << " " << y;
  EXPECT_EQ(CodesApresAppel(CreerTrajetsDesSitesExistants(base, &r), r), TTroisCodes{});
  EXPECT_EQ(Nombre(), 6u);

  const std::uint32_t c = NouveauSite("Stade");
  ASSERT_EQ(Paire(c, a), TTroisCodes{});
  EXPECT_FALSE(CreerTrajetsDuSite(base, c, &r));
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->NombreResultats(), 1);
  auto* sous = dynamic_cast<TResultatParCode*>(r->Resultat(0));
  ASSERT_NE(sous, nullptr);
  EXPECT_EQ(Codes(sous), (TTroisCodes{ModuleTrajetSite, 5, 0}));
  Liberer(r);
  r = nullptr;
  EXPECT_EQ(Nombre(), 7u);  // undone whole
}

// Below 13 the time was a count of minutes: 90 minutes read as 0.0625 day, the sites by ident.
TEST_F(TrajetsSitesEssai, AVersion12RecordReadsMinutes) {
  const std::uint32_t a = NouveauSite("Annexe"), b = NouveauSite("Gymnase");
  const TFormeAncienne* forme = FormePourEntete(GenreTrajetSite, TVersionLogiciel::Nouvelle("ZOK", 12, 5, 0, 0));
  ASSERT_NE(forme, nullptr);
  EXPECT_EQ(FormePourEntete(GenreTrajetSite, TVersionLogiciel::Nouvelle("ZOK", 13, 0, 0, 0)), nullptr);
  EXPECT_EQ(ClassePourEntete(GenreTrajetSite, TVersionLogiciel::Nouvelle("ZOK", 12, 5, 0, 0)),
            "TNetTrajetSiteAvant1300");
  std::uint8_t reseau[16] = {};
  const std::uint32_t valeurs[4] = {7, Ident(a), Ident(b), 90};
  std::memcpy(reseau, valeurs, sizeof valeurs);
  TypeTrajetSite t;
  std::string echec;
  ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreTrajetSite, *forme, base, reseau, &t, &echec)) << echec;
  EXPECT_DOUBLE_EQ(t.DureeTrajet, 0.0625);
  EXPECT_EQ(t.SiteA, a);
  EXPECT_EQ(t.SiteB, b);
  EXPECT_EQ(t.MinutesAnciennes, 0u);

  const std::uint32_t inconnu[4] = {8, Ident(a), 4242, 0};
  std::memcpy(reseau, inconnu, sizeof inconnu);
  EXPECT_FALSE(ConvertirVersMemoireDepuis(GenreTrajetSite, *forme, base, reseau, &t, &echec));
  EXPECT_EQ(echec, "Impossible d'accéder au deuxième site");
}

// The checks delete a travel time from a site to itself and one whose site is gone.
TEST_F(TrajetsSitesEssai, ChecksDeleteWrongTravelTimes) {
  const std::uint32_t a = NouveauSite("Annexe"), b = NouveauSite("Gymnase");
  TypeTrajetSite meme;
  meme.SiteA = meme.SiteB = a;
  const std::uint32_t boucle = Ajouter(GenreTrajetSite, &meme);
  ASSERT_EQ(Paire(a, b), TTroisCodes{});
  const std::uint32_t ab = NumeroPaire(a, b);
  ASSERT_EQ(Paire(b, a), TTroisCodes{});
  ASSERT_EQ(TSite::Table(base)->Detruire(b), nullptr);

  const std::string erreurs = VerifierTable(TableTrajetsSites(base), false);
  EXPECT_NE(erreurs.find("NumeroSiteA et NumeroSiteB identiques pour le trajetSite  "), std::string::npos) << erreurs;
  EXPECT_NE(erreurs.find("NumeroSiteB incorrect pour le trajetSite "), std::string::npos) << erreurs;
  EXPECT_NE(erreurs.find("NumeroSiteA incorrect pour le trajetSite "), std::string::npos) << erreurs;
  const std::string corrections = VerifierTable(TableTrajetsSites(base), true);
  EXPECT_NE(corrections.find("Suppression du trajet site "), std::string::npos) << corrections;
  EXPECT_FALSE(TableTrajetsSites(base)->Existe(boucle));
  EXPECT_FALSE(TableTrajetsSites(base)->Existe(ab));
  EXPECT_EQ(Nombre(), 0u);
}

// Site orders: a creation from parameters (the name unique case ignored, cut to 30), the
// colour of any site, the default one too, one by one or as an array.
TEST_F(TrajetsSitesEssai, SiteCreationAndColour) {
  const std::uint32_t a = NouveauSite("Annexe");
  TResultatParCode* r = nullptr;
  EXPECT_EQ(CodesApresAppel(CreerSite(base, "ANNEXE", 0, &r), r), (TTroisCodes{ModuleSite, 37, a}));
  EXPECT_EQ(CodesApresAppel(CreerSite(base, "Gymnase", 0, &r, 1), r), TTroisCodes{});
  EXPECT_EQ(TSite::NumeroDeNom(base, "Gymnase"), 0u);
  const std::uint32_t longue = NouveauSite(std::string(40, 'x'));
  EXPECT_EQ(TSite::NomSite(base, longue), std::string(30, 'x'));

  EXPECT_EQ(CodesApresAppel(ModifierCouleurSite(base, site, 0x00FF00, &r), r), TTroisCodes{});
  EXPECT_EQ(TSite::CouleurSite(base, site), 0x00FF00u);
  EXPECT_EQ(CodesApresAppel(ModifierCouleurSite(base, 999, 0, &r), r), (TTroisCodes{ModuleSite, 3, 999}));
  EXPECT_EQ(CodesApresAppel(ModifierCouleurSites(base, {a, longue}, 0x0000FF, &r), r), TTroisCodes{});
  EXPECT_EQ(TSite::CouleurSite(base, a), 0x0000FFu);
  EXPECT_EQ(TSite::CouleurSite(base, longue), 0x0000FFu);
}

// Deleting a site gives its rooms the default site and deletes its travel times; a check only
// leaves the base as it was; a site whose courses cannot all lose it keeps its rooms and travel
// times. A forced deletion of the default site is refused while it has rooms.
TEST_F(TrajetsSitesEssai, DeletingASiteMovesItsRoomsAndDeletesItsTravelTimes) {
  const std::uint32_t a = NouveauSite("Annexe"), b = NouveauSite("Gymnase");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerTrajetsDesSitesExistants(base, &r)) << Codes(r);
  ASSERT_EQ(Nombre(), 6u);
  const std::uint32_t salle = Salle("B12");
  ASSERT_EQ(Modifier("TOrdreModifierSiteSalle", salle, a), TTroisCodes{});
  const std::uint32_t autre = Salle("C3");
  TypeCours modele = Modele();
  modele.Site = a;
  const std::uint32_t cours = CreerCours(modele);

  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  EXPECT_EQ(CodesApresAppel(SupprimerSite(base, a, false, &r, 1), r), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);

  facade.Refuses = {cours};
  EXPECT_EQ(CodesApresAppel(SupprimerSite(base, a, false, &r), r), (TTroisCodes{ModuleSite, 9, a}));
  EXPECT_EQ(InstantaneGenres(base), avant);
  facade.Refuses.clear();

  EXPECT_EQ(CodesApresAppel(SupprimerSite(base, a, false, &r), r), TTroisCodes{});
  EXPECT_FALSE(TSite::Existe(base, a));
  EXPECT_EQ(Lue(salle).Site, site);
  EXPECT_EQ(Lire(cours).Site, 0u);
  EXPECT_EQ(Nombre(), 2u);
  EXPECT_TRUE(TrajetsDuSite(base, a).empty());
  EXPECT_EQ(TrajetsDuSite(base, b).size(), 2u);

  EXPECT_EQ(Lue(autre).Site, site);
  EXPECT_EQ(CodesApresAppel(SupprimerSite(base, site, false, &r), r), (TTroisCodes{ModuleSite, 38, site}));
  EXPECT_EQ(CodesApresAppel(SupprimerSite(base, site, true, &r), r), (TTroisCodes{ModuleSite, 38, site}));
  EXPECT_TRUE(TSite::Existe(base, site));
  EXPECT_EQ(Lue(autre).Site, site);

  EXPECT_EQ(CodesApresAppel(SupprimerSites(base, {b}, &r), r), TTroisCodes{});
  EXPECT_EQ(Nombre(), 0u);
}

// A merged travel time goes through the sites' correspondences: the pair here is its
// counterpart, another is copied with its time brought down to whole steps of the source's
// grid; one whose site was not copied is left out.
TEST_F(TrajetsSitesEssai, AMergedTravelTimeFollowsItsSites) {
  const std::uint32_t annexe = NouveauSite("Annexe");
  const std::uint32_t gymnase = NouveauSite("Gymnase");
  ASSERT_EQ(Paire(annexe, gymnase, 0.5), TTroisCodes{});
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  const char* noms[2] = {"Annexe", "Gymnase"};
  std::uint32_t sources[2] = {};
  for (int i = 0; i < 2; ++i) {
    TypeSite s;
    EcrireTexteCourt(&s.Nom, LargeurNomSite, noms[i]);
    sources[i] = AjouterDans(autre, GenreSite, &s);
  }
  auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  (void)TCustomNetTable::Fusionner(TSite::Table(base), TSite::Table(autre), parametres.get());
  TypeSite seul;  // a site the merge did not copy
  EcrireTexteCourt(&seul.Nom, LargeurNomSite, "Stade");
  const std::uint32_t stade = AjouterDans(autre, GenreSite, &seul);
  const double pas = GrilleDeBase(autre).LongueurPas;
  const std::array<std::array<std::uint32_t, 2>, 3> paires{{{sources[0], sources[1]}, {sources[1], sources[0]},
                                                            {sources[0], stade}}};
  for (const auto& [a, b] : paires) {
    TypeTrajetSite t;
    t.SiteA = a;
    t.SiteB = b;
    t.DureeTrajet = 3.4 * pas;
    (void)AjouterDans(autre, GenreTrajetSite, &t);
  }
  (void)TCustomNetTable::Fusionner(TableTrajetsSites(base), TableTrajetsSites(autre), parametres.get());
  TResultat* erreurs = nullptr;
  parametres->TransfererResultat(erreurs);
  Liberer(erreurs);
  EXPECT_EQ(Nombre(), 2u);
  EXPECT_EQ(LireTrajetSite(base, NumeroPaire(annexe, gymnase)).DureeTrajet, 0.5);
  EXPECT_NEAR(LireTrajetSite(base, NumeroPaire(gymnase, annexe)).DureeTrajet, 3 * pas, 1e-12);
  Liberer(autre);
}

}  // namespace brevanor::test
