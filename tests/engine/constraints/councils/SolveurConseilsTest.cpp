#include <gtest/gtest.h>

#include "engine/OutilsConseils.h"
#include "engine/constraints/councils/CalculConseils.h"
#include "engine/search/EtatCalcul.h"
#include "netbase/ContexteApplication.h"

using namespace brevanor;
using essai::TSessionConseilsEssai;

namespace {
struct SolveurFixture {
  SolveurFixture(std::uint32_t jours, std::uint32_t pas) : Session(Ecole), Calcul(Ecole, Session, Niveaux) {
    Numero = Session.AjouterSession(jours, pas);
    Calcul.DefinirSession(Numero);
  }
  std::uint32_t EnEchec(std::uint32_t duree, std::uint32_t president) {
    const std::uint32_t k = Session.AjouterConseil(Numero, duree, president);
    Session.Poser(k, PlaceAucuneConseil, EtatEnEchec);
    return k;
  }
  std::pair<std::uint8_t, std::uint32_t> EtatPlace(std::uint32_t k) { return {Ecole.Un(k).Etat, Ecole.Un(k).Place}; }
  // A council of president 1 placed at `place` (none: in failure), unavailable on every start
  // of the first day but the allowed ones.
  std::uint32_t Permis(std::uint32_t duree, std::uint32_t place, std::vector<std::uint32_t> permis) {
    const std::uint32_t k = Session.AjouterConseil(Numero, duree, 1);
    if (place == PlaceAucuneConseil)
      Session.Poser(k, place, EtatEnEchec);
    else
      Session.Poser(k, place);
    TSessionConseilMoteur s;
    Session.LireSession(Numero, s);
    for (std::uint32_t i = 0; i < s.DureeParJour; ++i)
      if (std::ranges::find(permis, i) == permis.end() &&
          std::ranges::none_of(permis, [&](std::uint32_t d) { return i > d && i < d + duree; }))
        Session.IndisposConseil[{Numero, k}].push_back({i, i});
    return k;
  }

  essai::TEcole Ecole;
  TSessionConseilsEssai Session;
  essai::TNiveauxConseilsEssai Niveaux;
  TCalculConseils Calcul;
  std::uint32_t Numero = 0;
};

// A council of a whole day (4 places) in failure, unavailable on the second day, and `nombre`
// councils of its president on the first day (places 0 to nombre - 1).
struct JourneePleine : SolveurFixture {
  explicit JourneePleine(std::uint32_t nombre, std::uint8_t etatObstacles = EtatPose) : SolveurFixture(2, 4) {
    Conseil = EnEchec(4, 1);
    Session.IndisposConseil[{Numero, Conseil}] = {{4, 7}};
    for (std::uint32_t i = 0; i < nombre; ++i) {
      Obstacles.push_back(Session.AjouterConseil(Numero, 1, 1));
      Session.Poser(Obstacles.back(), i, etatObstacles);
    }
  }
  std::uint32_t Conseil = 0;
  std::vector<std::uint32_t> Obstacles;
};

// One day of two places: C in failure, A (always placed) at 0 and B at 1, all of one president.
struct DeuxPlaces : SolveurFixture {
  DeuxPlaces() : SolveurFixture(1, 2) {
    C = EnEchec(1, 1);
    A = Session.AjouterConseil(Numero, 1, 1);
    B = Session.AjouterConseil(Numero, 1, 1);
    Session.Poser(A, 0, EtatToujoursPose);
    Session.Poser(B, 1, EtatPose);
  }
  std::uint32_t C = 0, A = 0, B = 0;
};
}  // namespace

TEST(SolveurConseils, LimiteDeDeplacementsParProfondeur) {
  const std::tuple<std::uint32_t, std::uint8_t, std::uint32_t> cas[] = {
      {1, OptionConseilsSolveur, 3}, {2, OptionConseilsSolveur, 1}, {4, OptionConseilsSolveur, 1},
      {1, 0, 4},                     {2, 0, 2},                     {3, 0, 1}};
  for (const auto& [profondeur, options, limite] : cas)
    EXPECT_EQ(LimiteDeplacementsConseils(profondeur, options), limite) << profondeur << " " << int{options};
}

TEST(SolveurConseils, DeplaceAuPlusLaLimiteAuPremierNiveau) {
  struct Cas {
    std::uint32_t nombre;
    std::uint8_t options;
    bool place;
  };
  for (const Cas& k : {Cas{3, OptionConseilsSolveur, true}, Cas{4, OptionConseilsSolveur, false},
                       Cas{4, 0, true}, Cas{1, 0, true}}) {
    JourneePleine f(k.nombre);
    f.Calcul.ResoudreConseilsEnEchec(nullptr, k.options);
    const std::string cas = std::to_string(k.nombre) + " / " + std::to_string(k.options);
    if (k.place) {
      EXPECT_EQ(f.EtatPlace(f.Conseil), (std::pair<std::uint8_t, std::uint32_t>{EtatPose, 0})) << cas;
      // The displaced councils went to the second day, each on its own place.
      std::set<std::uint32_t> places;
      for (std::uint32_t o : f.Obstacles) {
        EXPECT_EQ(f.Ecole.Un(o).Etat, EtatPose) << cas;
        EXPECT_GE(f.Ecole.Un(o).Place, 4u) << cas;
        places.insert(f.Ecole.Un(o).Place);
      }
      EXPECT_EQ(places.size(), f.Obstacles.size()) << cas;
      EXPECT_EQ(f.Session.Raisons[f.Conseil], 0) << cas;
    } else {
      EXPECT_EQ(f.EtatPlace(f.Conseil), (std::pair<std::uint8_t, std::uint32_t>{EtatEnEchec, PlaceAucuneConseil}));
      EXPECT_EQ(f.Session.Raisons[f.Conseil], RaisonEchecConseilDefaut);
      for (std::uint32_t i = 0; i < f.Obstacles.size(); ++i)
        EXPECT_EQ(f.EtatPlace(f.Obstacles[i]), (std::pair<std::uint8_t, std::uint32_t>{EtatPose, i}));
    }
    EXPECT_EQ(f.Niveaux.Strategie, 0u);  // ended
  }
}

TEST(SolveurConseils, ConseilImposeJamaisDeplace) {
  JourneePleine f(1, EtatImpose);
  f.Calcul.ResoudreConseilsEnEchec(nullptr, OptionConseilsSolveur);
  EXPECT_EQ(f.EtatPlace(f.Conseil), (std::pair<std::uint8_t, std::uint32_t>{EtatEnEchec, PlaceAucuneConseil}));
  EXPECT_EQ(f.Session.Raisons[f.Conseil], RaisonEchecConseilDefaut);
  EXPECT_EQ(f.EtatPlace(f.Obstacles[0]), (std::pair<std::uint8_t, std::uint32_t>{EtatImpose, 0}));
  EXPECT_EQ(f.Session.Ordres, 2u);  // unplaced, then back in failure: no order on the imposed one
}

TEST(SolveurConseils, SansDebutStrictRaisonDeux) {
  JourneePleine f(1);
  f.Session.IndisposConseil[{f.Numero, f.Conseil}] = {{0, 7}};
  f.Calcul.ResoudreConseilsEnEchec(nullptr, OptionConseilsSolveur);
  EXPECT_EQ(f.Session.Raisons[f.Conseil], RaisonEchecConseilSansDebutStrict);
  EXPECT_EQ(f.EtatPlace(f.Obstacles[0]), (std::pair<std::uint8_t, std::uint32_t>{EtatPose, 0}));
}

TEST(SolveurConseils, TabousEtRetourAuxPlacesEtEtatsSauves) {
  // C can only take A's or B's place; each displaced council can only take the other's, which
  // is tabu by then: everything goes back, A keeps its "always placed" state.
  DeuxPlaces f;
  f.Calcul.ResoudreConseilsEnEchec(nullptr, OptionConseilsSolveur);
  EXPECT_EQ(f.EtatPlace(f.C), (std::pair<std::uint8_t, std::uint32_t>{EtatEnEchec, PlaceAucuneConseil}));
  EXPECT_EQ(f.Session.Raisons[f.C], RaisonEchecConseilDefaut);
  EXPECT_EQ(f.EtatPlace(f.A), (std::pair<std::uint8_t, std::uint32_t>{EtatToujoursPose, 0}));
  EXPECT_EQ(f.EtatPlace(f.B), (std::pair<std::uint8_t, std::uint32_t>{EtatPose, 1}));
}

TEST(SolveurConseils, PassesSuccessivesUnNiveauPlusHaut) {
  // Without option 8: level 3 is reached at depth 3, so the council is tried again at level 4,
  // where the search ends below the level and the failure is final.
  DeuxPlaces f;
  f.Niveaux.Echecs = 1;
  essai::TFenetreConseilsEssai fenetre;
  f.Calcul.ResoudreConseilsEnEchec(&fenetre, 0);
  EXPECT_EQ(f.Niveaux.Passes, (std::vector<std::uint32_t>{3, 4}));
  EXPECT_EQ(fenetre.PassesAnnoncees, (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(f.Session.Raisons[f.C], RaisonEchecConseilDefaut);
  const std::vector<std::array<std::int32_t, 5>> comptes{{1, 1, 1, 0, 0}, {1, 1, 1, 0, 0}, {1, 1, 1, 1, 1}};
  EXPECT_EQ(fenetre.ComptesRecus, comptes);
  EXPECT_EQ(f.Niveaux.Echecs, 1);
  EXPECT_EQ(f.EtatPlace(f.A), (std::pair<std::uint8_t, std::uint32_t>{EtatToujoursPose, 0}));
}

TEST(SolveurConseils, InterruptionLaisseLeConseilARessayer) {
  DeuxPlaces f;
  essai::TFenetreConseilsEssai fenetre;
  fenetre.Limite = 1;  // the walk's poll passes, the search's first poll stops
  f.Calcul.ResoudreConseilsEnEchec(&fenetre, 0);
  EXPECT_EQ(f.EtatPlace(f.C), (std::pair<std::uint8_t, std::uint32_t>{EtatEnEchec, PlaceAucuneConseil}));
  EXPECT_EQ(f.Session.Raisons[f.C], 0);
  EXPECT_EQ(f.Niveaux.Passes.size(), 1u);
  EXPECT_EQ(f.EtatPlace(f.B), (std::pair<std::uint8_t, std::uint32_t>{EtatPose, 1}));
}

TEST(SolveurConseils, CalculAvecSolveurPlaceLeConseilEnEchec) {
  JourneePleine f(2);
  essai::TFenetreConseilsEssai fenetre;
  f.Calcul.CalculerConseils(&fenetre, OptionConseilsSolveur);
  EXPECT_EQ(fenetre.Phases, (std::vector<std::uint32_t>{1, 4, 5}));
  EXPECT_EQ(f.EtatPlace(f.Conseil), (std::pair<std::uint8_t, std::uint32_t>{EtatPose, 0}));
  EXPECT_EQ(fenetre.Places, 1u);
  EXPECT_EQ(fenetre.ComptesRecus, (std::vector<std::array<std::int32_t, 5>>{{0, 0, 0, 0, 0}}));
  EXPECT_EQ(f.Niveaux.Passes, (std::vector<std::uint32_t>{4}));
  EXPECT_FALSE(f.Calcul.ValeursPlacesConseil.has_value());
  EXPECT_FALSE(f.Calcul.ValeursStrictesConseil.has_value());
}

TEST(SolveurConseils, ProfondeurDuNiveauSurPlacesLibresSeules) {
  // A ladder: C may only take place 0, council i only places i - 1 and i, and the last place is
  // free. With option 8 (level 4) the council at depth 4 may take a free place but displace
  // nothing: three councils can make room, four cannot.
  for (const std::uint32_t n : {3u, 4u}) {
    SolveurFixture f(1, n + 1);
    const std::uint32_t c = f.Permis(1, PlaceAucuneConseil, {0});
    std::vector<std::uint32_t> echelle;
    for (std::uint32_t i = 1; i <= n; ++i) echelle.push_back(f.Permis(1, i - 1, {i - 1, i}));
    f.Calcul.ResoudreConseilsEnEchec(nullptr, OptionConseilsSolveur);
    const bool place = n == 3;
    EXPECT_EQ(f.Ecole.Un(c).Etat, place ? EtatPose : EtatEnEchec) << n;
    for (std::uint32_t i = 0; i < n; ++i)
      EXPECT_EQ(f.EtatPlace(echelle[i]), (std::pair<std::uint8_t, std::uint32_t>{EtatPose, place ? i + 1 : i})) << n;
  }
}

TEST(SolveurConseils, EchecRendTousLesDeplacesMemePlusProfonds) {
  // C (two places, only at 0) displaces K1 (0) and K2 (1). K2 goes to 2 by displacing K3, which
  // goes to 3 by displacing K4, which takes the free place 4; then K1 has nowhere to go. The
  // whole search fails: every council, K4 included, is back where it was.
  SolveurFixture f(1, 5);
  const std::uint32_t c = f.Permis(2, PlaceAucuneConseil, {0});
  const std::uint32_t k1 = f.Permis(1, 0, {0});
  const std::uint32_t k2 = f.Permis(1, 1, {1, 2});
  const std::uint32_t k3 = f.Permis(1, 2, {2, 3});
  const std::uint32_t k4 = f.Permis(1, 3, {3, 4});
  f.Calcul.ResoudreConseilsEnEchec(nullptr, OptionConseilsSolveur);
  EXPECT_EQ(f.EtatPlace(c), (std::pair<std::uint8_t, std::uint32_t>{EtatEnEchec, PlaceAucuneConseil}));
  EXPECT_EQ(f.Session.Raisons[c], RaisonEchecConseilDefaut);
  for (const auto& [k, place] : {std::pair{k1, 0u}, {k2, 1u}, {k3, 2u}, {k4, 3u}})
    EXPECT_EQ(f.EtatPlace(k), (std::pair<std::uint8_t, std::uint32_t>{EtatPose, place})) << k;
}

TEST(SolveurConseils, OptionQuatreArreteApresLePremierEchecDefinitif) {
  for (const std::uint8_t options : {std::uint8_t{OptionConseilsSolveur}, std::uint8_t{OptionConseilsSolveur | 4}}) {
    SolveurFixture f(1, 2);
    const std::uint32_t premier = f.EnEchec(1, 0), second = f.EnEchec(1, 0);
    for (std::uint32_t k : {premier, second}) f.Session.IndisposConseil[{f.Numero, k}] = {{0, 1}};
    f.Calcul.ResoudreConseilsEnEchec(nullptr, options);
    EXPECT_EQ(f.Session.Raisons[premier], RaisonEchecConseilSansDebutStrict) << int{options};
    EXPECT_EQ(f.Session.Raisons[second], options == OptionConseilsSolveur ? RaisonEchecConseilSansDebutStrict : 0)
        << int{options};
  }
}

TEST(SolveurConseils, SurLesNiveauxDuMoteur) {
  // The same two passes on the engine's own levels of a base: strategy 11 starts one below its
  // base level 3, each pass one level more, and the failures of the run are the engine's.
  TContexteApplication contexte;
  TEtatCalcul& etat = EtatCalcul(contexte, 0);
  etat.EchecsDuDernierCalcul = 1;
  TNiveauxConseilsMoteur niveaux(etat);
  DeuxPlaces f;
  TCalculConseils calcul(f.Ecole, f.Session, niveaux);
  calcul.DefinirSession(f.Numero);
  essai::TFenetreConseilsEssai fenetre;
  calcul.ResoudreConseilsEnEchec(&fenetre, 0);
  EXPECT_EQ(fenetre.PassesAnnoncees, (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(f.Session.Raisons[f.C], RaisonEchecConseilDefaut);
  EXPECT_EQ(etat.NiveauxDeResolution().Niveau(StrategieSolveurConseils), 4u);
  EXPECT_EQ(etat.NiveauxDeResolution().Strategie(), 0u);
  EXPECT_EQ(etat.EchecsDuDernierCalcul, 1u);
}
