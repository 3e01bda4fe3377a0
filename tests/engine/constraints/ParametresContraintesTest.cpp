// The constraint settings of a resource and the summary of the softenable constraints, over a
// base held in memory.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "engine/constraints/ParametresContraintes.h"

namespace brevanor::test {

namespace {

using TPCR = TypeParametresContraintesRessource;

// Records by genre and number (a class part's class in `Classe`), the current record of each
// genre, the subject constraints and the feature settings.
class TFausseSourceContraintes : public ISourceContraintes {
 public:
  struct TFiche {
    TPCR Valeurs;
    std::uint32_t Classe = 0;
  };
  std::map<std::uint8_t, std::map<std::uint32_t, TFiche>> Fiches;
  std::map<std::uint8_t, std::uint32_t> Courants;
  std::vector<TContrainteMatiereClasseLue> ContraintesMatiere;
  bool DJT = false;
  std::int32_t PoidsMatin = 0, PoidsJour = 0, PoidsApresMidi = 0;

  // The state EtatLecture gives every genre (0: none), and the reads asked of Lire.
  std::uint64_t Etat = 0;
  std::size_t Lectures = 0;

  std::uint32_t NumeroCourant(std::uint8_t genre) override { return Courants[genre]; }
  std::uint64_t EtatLecture(std::uint8_t) override { return Etat; }
  bool Lire(std::uint8_t genre, std::uint32_t numero, TPCR& valeurs, std::uint32_t& classe) override {
    ++Lectures;
    auto t = Fiches.find(genre);
    if (t == Fiches.end()) return false;
    auto f = t->second.find(numero);
    if (f == t->second.end()) return false;
    valeurs = f->second.Valeurs;
    classe = f->second.Classe;
    return true;
  }
  void PourChaque(std::uint8_t genre, const std::function<void(std::uint32_t)>& visite) override {
    for (const auto& [n, f] : Fiches[genre]) visite(n);
  }
  void PourChaqueContrainteMatiere(const std::function<void(const TContrainteMatiereClasseLue&)>& visite) override {
    for (const auto& c : ContraintesMatiere) visite(c);
  }
  std::uint32_t EnseignantVide() override { return 1; }
  std::uint32_t EnseignantNonDesigne() override { return 2; }
  std::uint32_t ClasseVide() override { return 1; }
  std::uint32_t MatiereVide() override { return 1; }
  bool DJTPourClasse() override { return DJT; }
  void LimitesPoids(std::int32_t& matin, std::int32_t& jour, std::int32_t& apresMidi) override {
    matin = PoidsMatin;
    jour = PoidsJour;
    apresMidi = PoidsApresMidi;
  }

  // A resource without any constraint (8 half-days of each side: no maximum).
  TPCR& Ajouter(std::uint8_t genre, std::uint32_t numero, std::uint32_t classe = 0) {
    TFiche& f = Fiches[genre][numero];
    f.Classe = classe;
    f.Valeurs.MaxMatinsTravailles = f.Valeurs.MaxApresMidisTravailles = SansMaxDemiJournees;
    return f.Valeurs;
  }
};

TPCR contraintesTousReglages() {
  TPCR t;
  t.NombreDOccurences = 3;
  t.TravailEnDemiJournee = true;
  t.MaxHeuresParJour = 360;
  t.MaxHeuresMatin = 180;
  t.MaxHeuresApresMidi = 120;
  t.MaxMatinsTravailles = 4;
  t.MaxApresMidisTravailles = 3;
  t.JoursLibresGarantis = 1;
  t.DemiJoursLibresGarantis = 2;
  t.JoursEcourtesMatin = {2, 540};
  t.JoursEcourtesApresMidi = {1, 960};
  return t;
}

std::uint16_t drapeauxDe(TFausseSourceContraintes& s) {
  TypeContraintesUtilisees u;
  u.Drapeaux = 0xFFFF;  // cleared first
  ContraintesUtilisees(s, u);
  return u.Drapeaux;
}

}  // namespace

TEST(ParametresContraintes, RecordOfEachGenreKeepsOnlyItsOwnSettings) {
  TFausseSourceContraintes s;
  const TPCR tout = contraintesTousReglages();
  s.Ajouter(0, 5) = tout;
  s.Ajouter(1, 6) = tout;
  s.Ajouter(2, 7) = tout;
  s.Ajouter(4, 9) = tout;

  TPCR p;
  ParametresContraintesRessource(s, 0, 5, p);
  TPCR attendu = tout;
  attendu.Genre = 0;
  attendu.Numero = 5;
  EXPECT_EQ(p, attendu);

  ParametresContraintesRessource(s, 1, 6, p);
  EXPECT_EQ(p, (TPCR{.Genre = 1, .Numero = 6, .NombreDOccurences = 1}));

  ParametresContraintesRessource(s, 2, 7, p);
  attendu.Genre = 2;
  attendu.Numero = 7;
  attendu.NombreDOccurences = 1;
  attendu.JoursLibresGarantis = attendu.DemiJoursLibresGarantis = 0;  // teachers only
  EXPECT_EQ(p, attendu);

  ParametresContraintesRessource(s, 4, 9, p);
  EXPECT_EQ(p, (TPCR{.Genre = 4, .Numero = 9, .NombreDOccurences = 3}));

  // A missing resource, or a genre without constraint settings: cleared, its genre set.
  ParametresContraintesRessource(s, 0, 99, p);
  EXPECT_EQ(p, TPCR{.Genre = 0});
  ParametresContraintesRessource(s, 7, 5, p);
  EXPECT_EQ(p, TPCR{.Genre = 7});
}

TEST(ParametresContraintes, ClassPartCarriesItsClassSettingsUnderItsOwnNumber) {
  TFausseSourceContraintes s;
  TPCR& classe = s.Ajouter(2, 7);
  classe.MaxHeuresParJour = 300;
  classe.JoursEcourtesMatin = {2, 600};
  s.Ajouter(3, 12, 7);
  s.Ajouter(3, 13, 44);  // its class is gone
  s.Courants[3] = 12;

  TPCR p;
  ParametresContraintesRessourceCourante(s, 3, p);
  EXPECT_EQ(p.Genre, 2);
  EXPECT_EQ(p.Numero, 12);
  EXPECT_EQ(p.NombreDOccurences, 1);
  EXPECT_EQ(p.MaxHeuresParJour, 300);
  EXPECT_EQ(p.JoursEcourtesMatin, (TypeJoursEcourtes{2, 600}));

  ParametresContraintesRessource(s, 3, 13, p);
  EXPECT_EQ(p, (TPCR{.Genre = 2, .Numero = 13, .NombreDOccurences = 1}));

  s.Courants[3] = 0;  // no current part
  ParametresContraintesRessourceCourante(s, 3, p);
  EXPECT_EQ(p, TPCR{.Genre = 3});
}

// The kept settings answer as a read does, without asking the source while it is in the state
// they were read in for the same resource; any other state, resource or source reads again,
// and a source without state is read every time.
TEST(ParametresContraintes, KeptSettingsHoldOnlyForTheSameResourceInTheSameState) {
  TFausseSourceContraintes s, autre;
  s.Ajouter(0, 5).MaxHeuresParJour = 300;
  s.Ajouter(2, 7).MaxHeuresMatin = 120;
  s.Ajouter(3, 12, 7);
  autre.Ajouter(0, 5).MaxHeuresParJour = 200;
  s.Etat = autre.Etat = 10;
  TParametresRessourceGardes g;
  const auto lire = [&](TFausseSourceContraintes& source, std::uint8_t genre, std::uint32_t numero) {
    TPCR kept, direct;
    ParametresContraintesRessourceGardes(source, genre, numero, g, kept);
    const std::size_t lectures = source.Lectures;
    ParametresContraintesRessource(source, genre, numero, direct);
    source.Lectures = lectures;
    EXPECT_EQ(kept, direct) << int{genre} << " " << numero;
    return kept;
  };
  const struct {
    const char* Quoi;
    std::function<void()> Avant;  // what happens before the read
    TFausseSourceContraintes* Source;
    std::uint8_t Genre;
    std::uint32_t Numero;
    std::size_t Lectures;  // reads it asks of the source (a class part: its record and its class's)
  } suite[] = {
      {"first read", [] {}, &s, 0, 5, 1},
      {"same state, same teacher", [] {}, &s, 0, 5, 0},
      {"again", [] {}, &s, 0, 5, 0},
      {"teacher changed, state moved on",
       [&] {
         s.Fiches[0][5].Valeurs.MaxHeuresParJour = 360;
         ++s.Etat;
       },
       &s, 0, 5, 1},
      {"kept after the change", [] {}, &s, 0, 5, 0},
      {"another number", [] {}, &s, 0, 6, 1},
      {"another genre, same number", [] {}, &s, 2, 6, 1},
      {"a class", [] {}, &s, 2, 7, 1},
      {"a class part", [] {}, &s, 3, 12, 2},
      {"the same part", [] {}, &s, 3, 12, 0},
      {"its class changed, state moved on",
       [&] {
         s.Fiches[2][7].Valeurs.MaxHeuresMatin = 90;
         ++s.Etat;
       },
       &s, 3, 12, 2},
      {"another source in the same state", [] {}, &autre, 0, 5, 1},
      {"back to the first", [] {}, &s, 0, 5, 1},
      {"a source without state", [&] { s.Etat = 0; }, &s, 0, 5, 1},
      {"read again", [] {}, &s, 0, 5, 1},
  };
  for (const auto& e : suite) {
    e.Avant();
    const std::size_t avant = e.Source->Lectures;
    (void)lire(*e.Source, e.Genre, e.Numero);
    EXPECT_EQ(e.Source->Lectures - avant, e.Lectures) << e.Quoi;
  }
  s.Etat = 20;
  EXPECT_EQ(lire(s, 0, 5).MaxHeuresParJour, 360);
  EXPECT_EQ(lire(s, 3, 12).MaxHeuresMatin, 90);
}

// Resources read in turn through one set of slots keep their own settings: a round of
// teachers, classes and parts of the same numbers asks no read once each was read in the
// state, two resources of one slot answer each its own (read again as they take it in turn),
// and a change of state reads every one again.
TEST(ParametresContraintes, EachResourceKeepsItsSettingsInItsSlot) {
  TFausseSourceContraintes s;
  s.Etat = 1;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  for (std::uint32_t n = 1; n <= 40; ++n) {
    s.Ajouter(0, n).MaxHeuresParJour = static_cast<std::int32_t>(n);
    s.Ajouter(2, n).MaxHeuresMatin = static_cast<std::int32_t>(100 + n);
    s.Ajouter(3, 200 + n, n);
    ressources.insert(ressources.end(), {{0, n}, {2, n}, {3, 200 + n}});
  }
  // A teacher and a class in the slots of teacher 7 and class 3.
  const std::uint32_t n = TParametresRessourcesGardes::NombreCases;
  ASSERT_EQ(TParametresRessourcesGardes::Case(0, 7 + n), TParametresRessourcesGardes::Case(0, 7));
  ASSERT_EQ(TParametresRessourcesGardes::Case(2, 3 + n), TParametresRessourcesGardes::Case(2, 3));
  s.Ajouter(0, 7 + n).MaxHeuresParJour = 999;
  s.Ajouter(2, 3 + n, 0).MaxHeuresMatin = 888;
  TParametresRessourcesGardes g;
  const auto tour = [&](const std::vector<std::pair<std::uint8_t, std::uint32_t>>& liste) {
    const std::size_t avant = s.Lectures;
    for (const auto& [genre, numero] : liste) {
      TPCR kept, direct;
      ParametresContraintesRessourceGardes(s, genre, numero, g, kept);
      const std::size_t lectures = s.Lectures;
      ParametresContraintesRessource(s, genre, numero, direct);
      s.Lectures = lectures;
      EXPECT_EQ(kept, direct) << int{genre} << " " << numero;
    }
    return s.Lectures - avant;
  };
  EXPECT_EQ(tour(ressources), 160u);  // a part reads its record and its class's
  EXPECT_EQ(tour(ressources), 0u);
  EXPECT_EQ(tour({{0, 7 + n}, {0, 7}, {2, 3 + n}, {2, 3}, {0, 7}}), 4u);  // the last one kept
  s.Fiches[0][12].Valeurs.MaxHeuresParJour = 77;
  ++s.Etat;
  EXPECT_EQ(tour(ressources), 160u);
  EXPECT_EQ(tour(ressources), 0u);
}

TEST(ParametresContraintes, EmptyBaseGivesEmptySummary) {
  TFausseSourceContraintes s;
  TypeContraintesUtilisees u{0xFFFF, 0xFF};
  ContraintesUtilisees(s, u);
  EXPECT_EQ(u, TypeContraintesUtilisees{});
  // The empty and not-designated teachers and the empty class count for nothing.
  s.Ajouter(0, 1) = contraintesTousReglages();
  s.Ajouter(0, 2) = contraintesTousReglages();
  s.Ajouter(2, 1) = contraintesTousReglages();
  s.DJT = true;
  EXPECT_EQ(drapeauxDe(s), 0);
}

TEST(ParametresContraintes, EachSettingSetsItsFlag) {
  struct Cas {
    const char* nom;
    std::uint8_t genre;
    bool djt;
    void (*regler)(TPCR&);
    std::uint16_t attendu;
  };
  const Cas cas[] = {
      {"jour", 0, false, [](TPCR& p) { p.MaxHeuresParJour = 1; }, CU_MaxHeuresJourEnseignant},
      {"matin", 0, false, [](TPCR& p) { p.MaxHeuresMatin = 1; }, CU_MaxHeuresDemiJourEnseignant},
      {"apres-midi", 0, false, [](TPCR& p) { p.MaxHeuresApresMidi = 1; }, CU_MaxHeuresDemiJourEnseignant},
      {"jours libres", 0, false, [](TPCR& p) { p.JoursLibresGarantis = 1; }, CU_JoursLibresEnseignant},
      {"demi-jours libres", 0, false, [](TPCR& p) { p.DemiJoursLibresGarantis = 1; }, CU_DemiJoursLibresEnseignant},
      {"demi-journee", 0, false, [](TPCR& p) { p.TravailEnDemiJournee = true; }, CU_DemiJourneesEnseignant},
      {"matins 8", 0, false, [](TPCR& p) { p.MaxMatinsTravailles = p.MaxApresMidisTravailles = 8; }, 0},
      {"matins 9", 0, false, [](TPCR& p) { p.MaxMatinsTravailles = 9; }, CU_DemiJourneesEnseignant},
      {"apres-midis 9", 0, false, [](TPCR& p) { p.MaxApresMidisTravailles = 9; }, CU_DemiJourneesEnseignant},
      {"ecourtes matin", 0, false, [](TPCR& p) { p.JoursEcourtesMatin = {1, 600}; }, CU_JoursEcourtesEnseignant},
      {"ecourtes sans pas", 0, false, [](TPCR& p) { p.JoursEcourtesApresMidi = {2, 0}; }, 0},
      {"classe jour", 2, false, [](TPCR& p) { p.MaxHeuresParJour = 1; }, CU_MaxHeuresJourClasse},
      {"classe matin", 2, false, [](TPCR& p) { p.MaxHeuresMatin = 1; }, CU_MaxHeuresDemiJourClasse},
      {"classe demi-journees sans DJT", 2, false, [](TPCR& p) { p.MaxMatinsTravailles = 3; }, 0},
      {"classe demi-journees DJT", 2, true, [](TPCR& p) { p.TravailEnDemiJournee = true; }, CU_DemiJourneesClasse},
      {"classe ecourtes", 2, false, [](TPCR& p) { p.JoursEcourtesApresMidi = {1, 900}; }, CU_JoursEcourtesClasse},
      {"classe libres", 2, false, [](TPCR& p) { p.JoursLibresGarantis = 2; }, 0},  // teachers only
  };
  for (const Cas& c : cas) {
    TFausseSourceContraintes s;
    s.DJT = c.djt;
    c.regler(s.Ajouter(c.genre, 5));
    EXPECT_EQ(drapeauxDe(s), c.attendu) << c.nom;
  }
}

TEST(ParametresContraintes, WeightLimitsAndSubjectConstraintKinds) {
  TFausseSourceContraintes s;
  s.PoidsJour = 5;
  EXPECT_EQ(drapeauxDe(s), CU_PoidsJour);
  s.PoidsJour = 0;
  s.PoidsApresMidi = 3;
  EXPECT_EQ(drapeauxDe(s), CU_PoidsDemiJour);

  s.ContraintesMatiere = {
      {3, 5, 2, 3},   // kind 3 on a class
      {0, 0, 2, 3},   // default class: ignored
      {1, 5, 2, 1},   // second subject empty: ignored
      {4, 6, 1, 3},   // first subject empty: ignored
      {8, 5, 2, 3},   // kind above 7: ignored
      {7, 5, 4, 5},
  };
  TypeContraintesUtilisees u;
  ContraintesUtilisees(s, u);
  EXPECT_EQ(u.GenresContraintesMatiere, (1u << 3) | (1u << 7));
}

}  // namespace brevanor::test
