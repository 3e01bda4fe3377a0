// The extraction of meetings over recorded meetings: the loop's actions and its limit, the
// marks a meeting cannot carry, the number criteria through the combos, the state boxes and
// the brush, the resources ("at least one", "all", the rooms of the session), the painted
// minutes and their stroke, the lists' pending row and recount; and the generic loop's
// criteria and sub-elements on a kind of its own.
#include <gtest/gtest.h>

#include <vector>

#include "ui/coursedialogs/extractions/models/RencontresExtractionEssai.h"
#include "ui/coursedialogs/extractions/models/ExtractionRencontresDialogue.h"

namespace brevanor {

namespace {

using essai::RencontreEssai;

constexpr std::uint32_t ereSession = 1, ereAutreSession = 2, ereDebut = 17 * 60, ereDuree = 120;

class ExtractionRencontres : public ::testing::Test {
 protected:
  void SetUp() override {
    Source.Sessions[ereSession] = TSessionExtraction{ereDebut, ereDuree, false};
    Source.Sessions[ereAutreSession] = TSessionExtraction{ereDebut, ereDuree, false};
  }
  TModeleExtractionRencontres& Modele() {
    if (!M) M = std::make_unique<TModeleExtractionRencontres>(Source, ereSession);
    return *M;
  }
  std::vector<bool> Marques(const std::vector<std::uint32_t>& rencontres) const {
    std::vector<bool> m;
    for (const std::uint32_t r : rencontres) m.push_back(Source.Extraite(r));
    return m;
  }
  essai::TSourceRencontresEssai Source;
  std::unique_ptr<TModeleExtractionRencontres> M;
};

TEST_F(ExtractionRencontres, SansCritereMarqueLesRencontresMarquablesDeLaSessionEtEfface) {
  const std::uint32_t souhaitee = Source.Ajouter(ereSession, RencontreEssai(10, 20, 30, ereDebut, 10));
  const std::uint32_t sansVoeu = Source.Ajouter(ereSession, RencontreEssai(10, 21, 30, ereDebut, 10, 3, 0, 0));
  const std::uint32_t niveau3 = Source.Ajouter(ereSession, RencontreEssai(10, 22, 30, ereDebut, 10, 3, 3, 2));
  const std::uint32_t unSeulVoeu = Source.Ajouter(ereSession, RencontreEssai(11, 23, 30, ereDebut, 10, 4, 0, 2));
  const std::uint32_t autre = Source.Ajouter(ereAutreSession, RencontreEssai(10, 20, 30, ereDebut, 10));
  Source.Rencontres_[unSeulVoeu].Extraite = true;
  Source.Rencontres_[autre].Extraite = true;
  ASSERT_TRUE(Modele().CliquerBouton(BoutonRencontreExtraire));
  EXPECT_EQ(Marques({souhaitee, sansVoeu, niveau3, unSeulVoeu, autre}),
            (std::vector<bool>{true, false, false, true, true}));
  EXPECT_EQ(Modele().ModalResult, 1);
  EXPECT_FALSE(Modele().Visible);
  // The meeting of the other session was never written.
  for (const auto& [r, m] : Source.Marques) EXPECT_NE(r, autre);
  // Remove with no criterion empties the session's extraction.
  TModeleExtractionRencontres enlever(Source, ereSession);
  enlever.CliquerBouton(BoutonRencontreEnlever);
  EXPECT_EQ(Marques({souhaitee, unSeulVoeu, autre}), (std::vector<bool>{false, false, true}));
  // Cancel runs nothing.
  const std::size_t ecrites = Source.Marques.size();
  TModeleExtractionRencontres annuler(Source, ereSession);
  EXPECT_FALSE(annuler.CliquerBouton(BoutonRencontreAnnuler));
  EXPECT_EQ(Source.Marques.size(), ecrites);
}

TEST_F(ExtractionRencontres, LaLimiteNeFaitQueReduireLExtractionEtNeChangeNiAjoutNiRetrait) {
  const std::uint32_t dix = Source.Ajouter(ereSession, RencontreEssai(10, 20, 30, ereDebut, 10));
  const std::uint32_t quinze = Source.Ajouter(ereSession, RencontreEssai(10, 21, 30, ereDebut, 15));
  const std::uint32_t dixBis = Source.Ajouter(ereSession, RencontreEssai(11, 22, 30, ereDebut, 10));
  Source.Rencontres_[quinze].Extraite = Source.Rencontres_[dix].Extraite = true;
  struct Cas {
    std::uint8_t Bouton;
    bool Limite;
    std::vector<bool> Attendu;
  };
  // Duration 10 minutes asked (combo item 8: 3 + 7).
  const Cas cas[] = {
      {BoutonRencontreExtraire, false, {true, false, true}},
      {BoutonRencontreExtraire, true, {true, false, false}},
      {BoutonRencontreAjouter, true, {true, true, true}},
      {BoutonRencontreEnlever, false, {false, true, false}},
      {BoutonRencontreEnlever, true, {false, true, false}},
  };
  for (const Cas& c : cas) {
    Source.Rencontres_[dix].Extraite = Source.Rencontres_[quinze].Extraite = true;
    Source.Rencontres_[dixBis].Extraite = false;
    TModeleExtractionRencontres m(Source, ereSession);
    m.ChoisirDuree(8);
    m.CliquerDepuisListe(c.Limite);
    m.CliquerBouton(c.Bouton);
    EXPECT_EQ(Marques({dix, quinze, dixBis}), c.Attendu) << int(c.Bouton) << " " << c.Limite;
  }
}

TEST_F(ExtractionRencontres, LesCombosDonnentDureeEtNiveauxDeVoeux) {
  const std::uint32_t a = Source.Ajouter(ereSession, RencontreEssai(10, 20, 30, ereDebut, 3, 3, 0, 2));
  const std::uint32_t b = Source.Ajouter(ereSession, RencontreEssai(10, 21, 30, ereDebut, 30, 3, 2, 1));
  const std::uint32_t c = Source.Ajouter(ereSession, RencontreEssai(10, 22, 30, ereDebut, 30, 3, 2, 2));
  struct Cas {
    int Duree, Professeur, Responsable;
    std::vector<bool> Attendu;
  };
  const Cas cas[] = {
      {1, 0, 0, {true, false, false}},   // 3 minutes
      {28, 0, 0, {false, true, true}},   // 30 minutes, the last item
      {0, 1, 0, {true, false, false}},   // the teacher's "Facultatif"
      {0, 3, 0, {false, true, true}},    // the teacher's "Indispensable"
      {0, 0, 2, {false, true, false}},   // the guardian's "Souhaité"
      {28, 3, 3, {false, false, true}},  // all three
  };
  for (const Cas& k : cas) {
    TModeleExtractionRencontres m(Source, ereSession);
    m.ChoisirDuree(k.Duree);
    m.ChoisirProfesseur(k.Professeur);
    m.ChoisirResponsable(k.Responsable);
    m.CliquerBouton(BoutonRencontreExtraire);
    EXPECT_EQ(Marques({a, b, c}), k.Attendu) << k.Duree << " " << k.Professeur << " " << k.Responsable;
  }
  // Back to the first item switches the criterion off.
  TModeleExtractionRencontres m(Source, ereSession);
  m.ChoisirDuree(5);
  m.ChoisirDuree(0);
  EXPECT_EQ(m.Extraction.Critere(CritereDuree)->Actif, 0);
}

TEST_F(ExtractionRencontres, LesCasesDEtatsEtLePinceau) {
  TModeleExtractionRencontres& m = Modele();
  const auto etats = [&m] { return m.Extraction.GetAvecEtats() ? m.Extraction.GetEtats() : 0; };
  m.CliquerPlaces(true);  // "Placés" also locks, and presses the brush
  EXPECT_TRUE(m.Verrouilles && m.Places && !m.NonPlaces && !m.Echec);
  EXPECT_EQ(etats(), 0b01110);
  EXPECT_TRUE(m.BtnPlacesEnfonce);
  EXPECT_EQ(m.CurseurGrille, CurseurPinceauRencontre);
  m.CliquerPlaces(false);  // "Verrouillés" stays: the brush too
  EXPECT_EQ(etats(), 0b00110);
  EXPECT_TRUE(m.BtnPlacesEnfonce);
  m.CliquerNonPlaces(true);  // also "En échec"; releases the brush
  EXPECT_TRUE(!m.Verrouilles && !m.Places && m.NonPlaces && m.Echec);
  EXPECT_EQ(etats(), 0b10001);
  EXPECT_FALSE(m.BtnPlacesEnfonce);
  EXPECT_EQ(m.CurseurGrille, CurseurAucunRencontre);
  m.CliquerNonPlaces(false);
  EXPECT_EQ(etats(), 0b00001);
  m.CliquerVerrouilles(true);  // the two groups never stay checked together
  EXPECT_TRUE(m.Verrouilles && !m.NonPlaces && !m.Echec);
  EXPECT_EQ(etats(), 0b00110);
  EXPECT_TRUE(m.BtnPlacesEnfonce);
  m.CliquerVerrouilles(false);
  EXPECT_FALSE(m.BtnPlacesEnfonce);
  EXPECT_FALSE(m.Extraction.GetAvecEtats());
  // The brush alone checks "Verrouillés" and "Placés", and unchecks them when released.
  m.CliquerBtnPlaces();
  EXPECT_TRUE(m.Verrouilles && m.Places && !m.NonPlaces && !m.Echec);
  EXPECT_EQ(etats(), 0b01110);
  m.CliquerBtnPlaces();
  EXPECT_TRUE(!m.Verrouilles && !m.Places);
  EXPECT_EQ(etats(), 0);
  m.CliquerEchec(true);
  EXPECT_EQ(etats(), 0b00001);
}

TEST_F(ExtractionRencontres, LesEtatsChoisissentLesRencontres) {
  std::vector<std::uint32_t> r;
  for (std::uint8_t e = 0; e <= 4; ++e) r.push_back(Source.Ajouter(ereSession, RencontreEssai(10, 20 + e, 30, ereDebut, 10, e)));
  const auto extraire = [&](void (TModeleExtractionRencontres::*cocher)(bool)) {
    TModeleExtractionRencontres m(Source, ereSession);
    (m.*cocher)(true);
    m.Extraction.ViderGrille();  // no painted minute
    m.CliquerBouton(BoutonRencontreExtraire);
    return Marques(r);
  };
  EXPECT_EQ(extraire(&TModeleExtractionRencontres::CliquerPlaces), (std::vector<bool>{false, true, true, true, false}));
  EXPECT_EQ(extraire(&TModeleExtractionRencontres::CliquerVerrouilles),
            (std::vector<bool>{false, true, true, false, false}));
  EXPECT_EQ(extraire(&TModeleExtractionRencontres::CliquerNonPlaces),
            (std::vector<bool>{true, false, false, false, true}));
  EXPECT_EQ(extraire(&TModeleExtractionRencontres::CliquerEchec), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(ExtractionRencontres, LesRessourcesAuMoinsUneEtToutes) {
  Source.Salles[{ereSession, 10}] = 50;
  Source.Salles[{ereAutreSession, 11}] = 50;  // the room of another session does not count
  const std::uint32_t a = Source.Ajouter(ereSession, RencontreEssai(10, 20, 30, ereDebut, 10, 3, 1, 1, {40, 41}));
  const std::uint32_t b = Source.Ajouter(ereSession, RencontreEssai(11, 20, 31, ereDebut, 10, 3, 1, 1, {40}));
  const std::uint32_t c = Source.Ajouter(ereSession, RencontreEssai(10, 21, 31, ereDebut, 10, 3, 1, 1, {42}));
  struct Cas {
    std::vector<std::pair<std::uint8_t, std::uint32_t>> Lignes;
    bool Toutes;
    std::vector<bool> Attendu;
  };
  const Cas cas[] = {
      {{{ListeRencontreSalles, 50}}, true, {true, false, true}},
      {{{ListeRencontreResponsables, 40}}, true, {true, true, false}},
      {{{ListeRencontreEleves, 20}, {ListeRencontreProfesseurs, 10}}, true, {true, false, false}},
      {{{ListeRencontreEleves, 20}, {ListeRencontreProfesseurs, 10}}, false, {true, true, true}},
      // Subjects are alternatives, and with "all" one of them must be met too.
      {{{ListeRencontreMatieres, 30}, {ListeRencontreMatieres, 31}}, true, {true, true, true}},
      {{{ListeRencontreMatieres, 31}, {ListeRencontreEleves, 20}, {ListeRencontreProfesseurs, 10}}, true,
       {false, false, false}},
      {{{ListeRencontreMatieres, 31}, {ListeRencontreProfesseurs, 10}}, true, {false, false, true}},
  };
  for (const Cas& k : cas) {
    TModeleExtractionRencontres m(Source, ereSession);
    for (const auto& [l, res] : k.Lignes) m.AppliquerChoix(l, {res});
    m.ChoisirToutesRessources(k.Toutes);
    m.CliquerBouton(BoutonRencontreExtraire);
    EXPECT_EQ(Marques({a, b, c}), k.Attendu) << k.Lignes.size() << " " << k.Toutes;
  }
}

TEST_F(ExtractionRencontres, LeRecompteDesListesForceAuMoinsUne) {
  TModeleExtractionRencontres& m = Modele();
  EXPECT_TRUE(m.ToutesCochee);
  EXPECT_FALSE(m.PanneauChoixActif);
  m.AppliquerChoix(ListeRencontreProfesseurs, {10});
  EXPECT_FALSE(m.PanneauChoixActif);  // one resource: nothing to choose
  m.AppliquerChoix(ListeRencontreSalles, {50});
  EXPECT_TRUE(m.PanneauChoixActif);
  EXPECT_TRUE(m.ToutesCochee);
  // Two teachers: only "at least one".
  m.AppliquerChoix(ListeRencontreProfesseurs, {11});
  EXPECT_FALSE(m.PanneauChoixActif);
  EXPECT_TRUE(m.AuMoinsUneCochee);
  EXPECT_FALSE(m.ToutesCochee);
  EXPECT_FALSE(m.Extraction.GetToutesLesRessources());
  // Two guardians still allow the choice; three do not.
  TModeleExtractionRencontres r(Source, ereSession);
  r.AppliquerChoix(ListeRencontreResponsables, {40, 41});
  EXPECT_TRUE(r.PanneauChoixActif);
  EXPECT_TRUE(r.Extraction.GetToutesLesRessources());
  r.AppliquerChoix(ListeRencontreResponsables, {42});
  EXPECT_FALSE(r.PanneauChoixActif);
  EXPECT_FALSE(r.Extraction.GetToutesLesRessources());
  EXPECT_EQ(r.NombreLignes(ListeRencontreResponsables), 4u);
}

TEST_F(ExtractionRencontres, LeChoixRemplaceLaLigneEnAttente) {
  Source.Offerts[ListeRencontreProfesseurs] = {10, 11, 12};
  TModeleExtractionRencontres& m = Modele();
  std::vector<std::uint32_t> reponse;
  std::vector<std::uint32_t> offertsVus;
  m.Choisir = [&](std::uint8_t, const std::vector<std::uint32_t>& offerts, std::vector<std::uint32_t>& choisis) {
    offertsVus = offerts;
    choisis = reponse;
    return true;
  };
  reponse = {10, 11};
  ASSERT_TRUE(m.CliquerListe(ListeRencontreProfesseurs));
  EXPECT_EQ(offertsVus, (std::vector<std::uint32_t>{10, 11, 12}));
  EXPECT_EQ(m.Extraction.Fiche.Liste(ListeRencontreProfesseurs), (std::vector<std::uint32_t>{10, 11}));
  EXPECT_EQ(m.TexteLigne(ListeRencontreProfesseurs, 2), "R1-11");
  EXPECT_EQ(m.TexteLigne(ListeRencontreProfesseurs, 0), "");
  // Row 1 selected, then 12 picked: 12 replaces 10.
  m.SelectionnerLigne(ListeRencontreProfesseurs, 1);
  reponse = {12};
  m.CliquerListe(ListeRencontreProfesseurs);
  EXPECT_EQ(m.Extraction.Fiche.Liste(ListeRencontreProfesseurs), (std::vector<std::uint32_t>{11, 12}));
  // Picking the pending row's own resource keeps it.
  m.SelectionnerLigne(ListeRencontreProfesseurs, 1);
  reponse = {11, 10};
  m.CliquerListe(ListeRencontreProfesseurs);
  EXPECT_EQ(m.Extraction.Fiche.Liste(ListeRencontreProfesseurs), (std::vector<std::uint32_t>{11, 12, 10}));
  // A cancelled choice changes nothing; an empty list opens nothing.
  m.Choisir = [](std::uint8_t, const std::vector<std::uint32_t>&, std::vector<std::uint32_t>&) { return false; };
  EXPECT_FALSE(m.CliquerListe(ListeRencontreProfesseurs));
  bool ouvert = false;
  m.Choisir = [&](std::uint8_t, const std::vector<std::uint32_t>&, std::vector<std::uint32_t>&) { return ouvert = true; };
  EXPECT_FALSE(m.CliquerListe(ListeRencontreEleves));
  EXPECT_FALSE(ouvert);
  m.SupprimerLigne(ListeRencontreProfesseurs, 2);
  EXPECT_EQ(m.Extraction.Fiche.Liste(ListeRencontreProfesseurs), (std::vector<std::uint32_t>{11, 10}));
}

TEST_F(ExtractionRencontres, LeTraitPeintOuEfficaceDansLaSessionSeulement) {
  TModeleExtractionRencontres& m = Modele();
  EXPECT_EQ(m.Origine(), ereDebut);
  EXPECT_EQ(m.NombreColonnes(), 2u);
  EXPECT_EQ(m.MinuteDeCase({1, 5}), ereDebut + 65);
  // Without the brush nothing paints.
  EXPECT_FALSE(m.Appuyer({0, 0}));
  m.CliquerBtnPlaces();
  const auto z = m.Deplacer({0, 3});
  EXPECT_FALSE(z);  // no stroke started
  ASSERT_TRUE(m.Appuyer({0, 10}));
  EXPECT_TRUE(m.TraitPeint);
  EXPECT_TRUE(m.CasePeinte({0, 10}));
  EXPECT_EQ(m.Deplacer({1, 12}), (TBlocGrille{0, 10, 1, 12}));
  EXPECT_EQ(m.Deplacer({0, 11}), (TBlocGrille{0, 10, 1, 12}));  // the union of the old and the new rectangle
  m.Relacher();
  // No snapshot: the rectangle only grows the change.
  EXPECT_TRUE(m.CasePeinte({1, 12}));
  EXPECT_TRUE(m.CasePeinte({0, 11}));
  // A press on a painted minute erases.
  ASSERT_TRUE(m.Appuyer({0, 11}));
  EXPECT_FALSE(m.TraitPeint);
  m.Deplacer({1, 11});
  m.Relacher();
  EXPECT_FALSE(m.CasePeinte({0, 11}));
  EXPECT_FALSE(m.CasePeinte({1, 11}));
  EXPECT_TRUE(m.CasePeinte({0, 10}));
  // Outside the session's span: a grid that starts at the whole hour before a session at 17:20.
  Source.Sessions[ereAutreSession] = TSessionExtraction{ereDebut + 20, 60, true};
  TModeleExtractionRencontres h(Source, ereAutreSession);
  EXPECT_EQ(h.Origine(), ereDebut);
  EXPECT_EQ(h.NombreColonnes(), 2u);
  h.CliquerBtnPlaces();
  EXPECT_FALSE(h.Appuyer({0, 19}));  // 17:19, before the session
  ASSERT_TRUE(h.Appuyer({0, 20}));
  h.Deplacer({1, 30});  // to 18:30: the minutes from 18:20, after the session, stay unpainted
  EXPECT_TRUE(h.CasePeinte({0, 30}));
  EXPECT_FALSE(h.CasePeinte({1, 20}));
  EXPECT_FALSE(h.CasePeinte({0, 0}));
  // Releasing the brush erases everything.
  m.CliquerBtnPlaces();
  EXPECT_FALSE(m.CasePeinte({0, 10}));
}

TEST_F(ExtractionRencontres, LesMinutesPeintesChoisissentLesRencontresJusquaMinuit) {
  const std::uint32_t dedans = Source.Ajouter(ereSession, RencontreEssai(10, 20, 30, ereDebut + 5, 10));
  const std::uint32_t avant = Source.Ajouter(ereSession, RencontreEssai(10, 21, 30, ereDebut - 10, 10));
  const std::uint32_t nonPlacee = Source.Ajouter(ereSession, RencontreEssai(10, 22, 30, RencontreNonPlacee, 10));
  // A meeting that ends after midnight is read up to the day's last minute.
  const std::uint32_t minuit = Source.Ajouter(ereSession, RencontreEssai(10, 23, 30, 1435, 30));
  const std::uint32_t enorme = Source.Ajouter(ereSession, RencontreEssai(10, 24, 30, 1438, 0xFFFFFFF0u));
  TModeleExtractionRencontres& m = Modele();
  m.CliquerBtnPlaces();
  m.Extraction.Grille[ereDebut + 14] |= MarquePlacesRencontre;
  m.Extraction.Grille[1439] |= MarquePlacesRencontre;
  m.CliquerBouton(BoutonRencontreExtraire);
  EXPECT_EQ(Marques({dedans, avant, nonPlacee, minuit, enorme}), (std::vector<bool>{true, false, false, true, true}));
}

// The generic loop on a kind of its own: numbers 1 to 6, the even ones candidates, a number's
// sub-elements its divisors below it.
class TExtractionNombres : public TExtraction {
 public:
  std::vector<bool> Marques = std::vector<bool>(7, false);
  int Courant = 0;
  bool SousElements = false;
  bool Egal(std::int32_t v) const { return Courant == v; }

 protected:
  bool AllerAuPremier() override { return (Courant = 1) <= 6; }
  bool AllerAuSuivant() override { return ++Courant <= 6; }
  bool EstExtrait() override { return Marques[static_cast<std::size_t>(Courant)]; }
  bool EstCandidat() override { return Courant % 2 == 0; }
  void Marquer(bool m) override { Marques[static_cast<std::size_t>(Courant)] = m; }
  bool AvecSousElements() override { return SousElements; }
  bool PourChaqueSousElement(bool (*routine)(TExtraction&)) override {
    const int courant = Courant;
    bool trouve = false;
    for (int d = 1; d < courant && !trouve; ++d)
      if (courant % d == 0) {
        Courant = d;
        trouve = routine(*this);
      }
    Courant = courant;
    return trouve;
  }
};

TEST(Extraction, CriteresParNomEtSousElements) {
  TExtractionNombres e;
  const TTestCritere egal = [](TExtraction& x, std::int32_t v) { return static_cast<TExtractionNombres&>(x).Egal(v); };
  EXPECT_TRUE(e.AjouterCritere("Egal", egal, &e));
  EXPECT_FALSE(e.AjouterCritere("Egal", egal, &e));
  EXPECT_FALSE(e.AjouterCritere("Nul", nullptr, &e));
  e.ActiverCritere("Inconnu", true);  // nothing
  e.ValeurCritere("Egal", 3);
  EXPECT_EQ(e.Critere("Egal")->Actif, 0);
  e.Executer();  // no active criterion: every candidate
  EXPECT_EQ(e.Marques, (std::vector<bool>{false, false, true, false, true, false, true}));
  e.ActiverCritere("Egal", true);
  e.Executer();  // 3 is no candidate
  EXPECT_EQ(e.Marques, (std::vector<bool>(7, false)));
  // 6 is kept through its divisor 3.
  e.SousElements = true;
  e.Executer();
  EXPECT_EQ(e.Marques, (std::vector<bool>{false, false, false, false, false, false, true}));
}

}  // namespace

}  // namespace brevanor
