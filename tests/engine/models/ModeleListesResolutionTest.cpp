// The resolution panel's lists: course cells and their editing, deleting a selection, where
// the course list goes, the weights and their limits, and the subject pairs with their
// constraints.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/models/ModeleListesResolution.h"

using namespace brevanor;

namespace {

// Courses, weights and subject constraints of a small base; the orders it is given.
class TSourceLstResEssai : public ISourceListesResolution {
 public:
  // SupprimerCours erases from Existants, so whatever the model asks after a deletion already sees
  // the course gone; Fils is fixed by the test and marks the courses a deletion must spare.
  std::set<std::uint32_t> Existants, Fils;
  // Read with operator[], so a course given no state counts as state 0, one whose frequency may be
  // edited.
  std::map<std::uint32_t, std::uint8_t> Etats;
  std::map<std::uint32_t, TDureesCoursCoherence> Durees;
  // Course to (frequency, week choice). A course left out reads as {0, 0}.
  std::map<std::uint32_t, std::pair<std::uint8_t, std::uint8_t>> Frequences;
  // The write orders in the sequence received. Tests compare the whole vector, so an extra,
  // missing or misplaced order fails them just as a wrong value does.
  std::vector<std::string> Ordres;
  std::vector<TPoidsMatiereResolution> PoidsDeLaClasse;
  std::set<std::uint32_t> Relations;  // subjects with a class-subject relation
  // From the leading 3 the weights test expects half-day choices "-" to "3" and seven entries for
  // the day; 4, 2 and 0 come back as the selected day, morning and afternoon indexes.
  TLimitesPoidsResolution Limites{3, 4, 2, 0};
  bool Consultation = false;
  // Week choice of the last frequency order. It has its own field because the text put in Ordres
  // carries only the course and the frequency.
  std::uint8_t DrapeauxEcrits = 0;
  // record -> (A, B, kind); (class, A, B, kind) -> maximum
  std::map<std::uint32_t, std::tuple<std::uint32_t, std::uint32_t, std::uint8_t>> Enregistrements;
  // The class is part of the key, and so is the order of A and B: (3, 7) and (7, 3) would be two
  // separate constraints.
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint8_t>, std::uint32_t> Contraintes;

  bool CoursExiste(std::uint32_t c) override { return Existants.count(c) != 0; }
  bool EstFils(std::uint32_t c) override { return Fils.count(c) != 0; }
  std::uint8_t EtatCours(std::uint32_t c) override { return Etats[c]; }
  // The same texts for every course; only the last value varies. It is true for course 2 alone,
  // whose frequency cell is then expected underlined, with "$_" before its text.
  TTextesCoursResolution TextesCours(std::uint32_t c) override {
    TTextesCoursResolution t{"1h", "H", "Maths", "Dupont", "3e", "S1", c == 2};
    return t;
  }
  TDureesCoursCoherence DureesCours(std::uint32_t c) override { return Durees[c]; }
  std::string TexteDuree(std::uint32_t pas) override { return std::to_string(pas) + "p"; }
  // Records the order but leaves Durees as it was, so a later reading in the same test still gives
  // the old duration.
  void ModifierDureeCours(std::uint32_t c, std::uint32_t d) override {
    Ordres.push_back("duree " + std::to_string(c) + " " + std::to_string(d));
  }
  void FrequenceCours(std::uint32_t c, std::uint8_t& f, std::uint8_t& d) override {
    f = Frequences[c].first;
    d = Frequences[c].second;
  }
  // Frequences is not updated: each later choice in a test is still compared with the frequency
  // the test set at first.
  void ModifierFrequenceCours(std::uint32_t c, std::uint8_t f, std::uint8_t d) override {
    DrapeauxEcrits = d;
    Ordres.push_back("frequence " + std::to_string(c) + " " + std::to_string(f));
  }
  // One order per call, listing all the courses it was given, so the text also shows how the model
  // grouped the deletion.
  void SupprimerCours(const std::vector<std::uint32_t>& cours) override {
    std::string o = "supprimer";
    for (std::uint32_t c : cours) {
      o += " " + std::to_string(c);
      Existants.erase(c);
    }
    Ordres.push_back(o);
  }
  bool EnConsultation() override { return Consultation; }
  std::vector<TPoidsMatiereResolution> PoidsClasse(std::uint32_t) override { return PoidsDeLaClasse; }
  // False, with no order, for a subject without a relation. Otherwise the list itself changes too,
  // so a model that reads the weights again finds the new one.
  bool ModifierPoids(std::uint32_t, std::uint32_t m, std::uint32_t p) override {
    if (Relations.count(m) == 0) return false;
    Ordres.push_back("poids " + std::to_string(m) + " " + std::to_string(p));
    for (auto& l : PoidsDeLaClasse)
      if (l.Matiere == m) l.Poids = p;
    return true;
  }
  void RecalculerPoids() override { Ordres.push_back("recalcul"); }
  TLimitesPoidsResolution LimitesPoids() override { return Limites; }
  void ModifierLimitePoids(std::uint8_t l, std::uint32_t v) override {
    Ordres.push_back("limite " + std::to_string(l) + " " + std::to_string(v));
  }
  // An unknown record returns false and leaves a, b and g untouched; the caller may use them only
  // after true.
  bool LireContrainteMatiere(std::uint32_t e, std::uint32_t& a, std::uint32_t& b, std::uint8_t& g) override {
    auto i = Enregistrements.find(e);
    if (i == Enregistrements.end()) return false;
    std::tie(a, b, g) = i->second;
    return true;
  }
  std::string NomMatiere(std::uint32_t m) override { return "Matiere" + std::to_string(m); }
  // Subject 7 has a code of exactly nine characters, the limit that the tooltip test puts on code
  // and separator together.
  std::string CodeMatiere(std::uint32_t m) override { return m == 7 ? "HISTGEOGR" : "M" + std::to_string(m); }
  // Existence and maximum are separate answers: a constraint stored with maximum 0 still exists,
  // which is how the crosses of kinds 0 and 2 are held.
  bool ContrainteExiste(std::uint32_t c, std::uint32_t a, std::uint32_t b, std::uint8_t g, std::uint32_t& mx) override {
    auto i = Contraintes.find({c, a, b, g});
    if (i == Contraintes.end()) return false;
    mx = i->second;
    return true;
  }
  void CreerContrainte(std::uint32_t c, std::uint32_t a, std::uint32_t b, std::uint8_t g, std::uint32_t mx) override {
    Contraintes[{c, a, b, g}] = mx;
    Ordres.push_back("creer " + std::to_string(g) + " " + std::to_string(mx));
  }
  void SupprimerContrainte(std::uint32_t c, std::uint32_t a, std::uint32_t b, std::uint8_t g) override {
    Contraintes.erase({c, a, b, g});
    Ordres.push_back("supprimer " + std::to_string(g));
  }
  // Stores exactly as CreerContrainte does; only the word in the order tells a change of maximum
  // from a creation, so the tests can check which one the model chose.
  void ModifierMaximumContrainte(std::uint32_t c, std::uint32_t a, std::uint32_t b, std::uint8_t g,
                                 std::uint32_t mx) override {
    Contraintes[{c, a, b, g}] = mx;
    Ordres.push_back("maximum " + std::to_string(g) + " " + std::to_string(mx));
  }
};

}  // namespace

TEST(ModeleListesResolution, LesCellulesDesCoursEtLeurEdition) {
  TSourceLstResEssai source;
  source.Existants = {1, 2, 3};
  source.Etats = {{1, 0}, {2, 2}, {3, 4}};
  // Current duration 2, shortest 1, longest 4: the choices below run from "1p" to "4p", and the
  // current one sits at index 2 - 1 = 1.
  source.Durees[1] = {2, 1, 4, false};
  TModeleListesResolution m(source, 10);
  m.DefinirCours({1, 2, 3});

  // Texte keeps the drawing marks and Affiche drops them: "$H" shows as a centred "H", "$_H" as an
  // underlined one.
  const TCelluleCoursResolution f1 = m.Cellule(0, TModeleListesResolution::ColFrequence);
  EXPECT_EQ(f1.Texte, "$H");
  EXPECT_EQ(f1.Affiche, "H");
  EXPECT_TRUE(f1.Centre);
  EXPECT_FALSE(f1.Souligne);
  EXPECT_TRUE(f1.Editable);
  // A placed course: its frequency cell does not edit (it is painted in the background colour).
  const TCelluleCoursResolution f2 = m.Cellule(1, TModeleListesResolution::ColFrequence);
  EXPECT_EQ(f2.Texte, "$_H");
  EXPECT_EQ(f2.Affiche, "H");
  EXPECT_TRUE(f2.Souligne);
  EXPECT_FALSE(f2.Editable);
  EXPECT_TRUE(m.Cellule(2, TModeleListesResolution::ColFrequence).Editable) << "state 4 is not placed";
  EXPECT_TRUE(m.Cellule(1, TModeleListesResolution::ColDuree).Editable);
  EXPECT_FALSE(m.Cellule(1, TModeleListesResolution::ColSalles).Editable);
  EXPECT_EQ(m.Cellule(1, TModeleListesResolution::ColClasses).Affiche, "3e");

  std::int32_t index = 0;
  std::uint32_t premiere = 0;
  EXPECT_EQ(m.DureesProposees(0, index, premiere), (std::vector<std::string>{"1p", "2p", "3p", "4p"}));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(premiere, 1u);
  m.ChoisirDuree(0, 2);  // unchanged
  m.ChoisirDuree(0, 3);
  // Row 1 is course 2, in state 2 and so placed: the choice is refused and leaves no order.
  EXPECT_FALSE(m.ChoisirFrequence(1, 0, 0));
  // Without this, course 1 would read as {0, 0} and the choice of frequency 0 two lines below
  // would count as unchanged.
  source.Frequences[1] = {2, 0};
  EXPECT_FALSE(m.ChoisirFrequence(0, 2, 0)) << "unchanged";
  EXPECT_TRUE(m.ChoisirFrequence(0, 0, 0));
  EXPECT_EQ(source.Ordres, (std::vector<std::string>{"duree 1 3", "frequence 1 0"}));
}

TEST(ModeleListesResolution, SupprimerUneSelectionEpargneLesCoursFils) {
  TSourceLstResEssai source;
  source.Existants = {1, 2, 3};
  source.Fils = {2};
  TModeleListesResolution m(source, 10);
  m.DefinirCours({1, 2, 3});
  EXPECT_TRUE(m.SuppressionPossible({0}));
  EXPECT_FALSE(m.SuppressionPossible({}));
  // Rows, not course numbers: 0 and 1 are courses 1 and 2. Course 2 is a child and stays, so the
  // order names course 1 alone and the list keeps 2 and 3.
  m.SupprimerCoursSelectionnes({0, 1});
  EXPECT_EQ(source.Ordres, (std::vector<std::string>{"supprimer 1"}));
  EXPECT_EQ(m.Cours(), (std::vector<std::uint32_t>{2, 3}));
  source.Consultation = true;
  EXPECT_FALSE(m.SuppressionPossible({0}));
}

TEST(ModeleListesResolution, LaPlaceDeLaListeDesCours) {
  // The space left must exceed 400: 800 - 399 = 401 docks the list, 800 - 400 = 400 does not.
  EXPECT_TRUE(TModeleListesResolution::ListeCoursDockee(800, 399));
  EXPECT_FALSE(TModeleListesResolution::ListeCoursDockee(800, 400)) << "400 pixels left is not enough";
  // The two boxes that are cut lose the same 29, the button's 25 and 4 more: 500 gives 471, and
  // 472 gives 443 rather than being brought to 471 as well.
  std::vector<TBoiteDockee> boites{{0, 500, true}, {0, 500, false}, {0, 200, false}, {0, 472, false}};
  TModeleListesResolution::RaccourcirPourBouton(boites, 500, 25);
  EXPECT_EQ(boites[0].Hauteur, 500) << "the unavailability grid keeps its height";
  EXPECT_EQ(boites[1].Hauteur, 471);
  EXPECT_EQ(boites[2].Hauteur, 200);
  EXPECT_EQ(boites[3].Hauteur, 443);
  // One row more than the list holds, each of 18 + 1 pixels, kept between 200 and 450: 2 x 19 = 38
  // becomes 200, 16 x 19 = 304 stands, 51 x 19 = 969 becomes 450.
  EXPECT_EQ(TModeleListesResolution::HauteurListeFlottante(18, 1, 1), 200);
  EXPECT_EQ(TModeleListesResolution::HauteurListeFlottante(18, 1, 15), 304);
  EXPECT_EQ(TModeleListesResolution::HauteurListeFlottante(18, 1, 50), 450);
}

TEST(ModeleListesResolution, LesPoidsEtLeursLimites) {
  TSourceLstResEssai source;
  source.PoidsDeLaClasse = {{5, "Maths", 3, 2}, {6, "Sport", 1, 1}};
  source.Relations = {5};
  TModeleListesResolution m(source, 10);
  m.DefinirClasse(0, 7, 2, 4);  // a teacher with a class: the class's weights
  EXPECT_EQ(m.Classe(), 4u);
  ASSERT_EQ(m.Poids().size(), 2u);
  m.ChoisirPoids(0, 3);  // unchanged
  m.ChoisirPoids(0, 6);
  m.ChoisirPoids(1, 4);  // no relation: nothing written
  // Eleven weights are offered, so the last index is 10 and 11 is ignored.
  m.ChoisirPoids(0, 11);
  // Four choices, one write: the recalculation follows only a weight that was really written.
  EXPECT_EQ(source.Ordres, (std::vector<std::string>{"poids 5 6", "recalcul"}));
  EXPECT_EQ(m.Poids()[0].Poids, 6u);

  EXPECT_EQ(m.ListeLimitesDemiJournee, (std::vector<std::string>{"-", "1", "2", "3"}));
  EXPECT_EQ(m.ListeLimitesJour.size(), 7u);
  EXPECT_EQ(m.IndexLimiteJour, 4);
  EXPECT_EQ(m.IndexLimiteMatin, 2);
  EXPECT_EQ(m.IndexLimiteApresMidi, 0);
  source.Ordres.clear();
  // Day 4 and afternoon 0 are already in force, so only the morning's change from 2 to 3 is sent,
  // as limit 1.
  m.ChangerLimites(4, 3, 0);
  EXPECT_EQ(source.Ordres, (std::vector<std::string>{"limite 1 3"}));

  // The arguments are two (kind, number) pairs. The 2 here is a number, not the class kind, so no
  // class is found and the former weights are emptied.
  m.DefinirClasse(4, 2, 0, 7);
  EXPECT_EQ(m.Classe(), 0u);
  EXPECT_TRUE(m.Poids().empty());
}

TEST(ModeleListesResolution, LesPairesDeMatieresEtLeursContraintes) {
  TSourceLstResEssai source;
  source.Enregistrements = {
      {1, {3, 7, 0}}, {2, {3, 7, 4}},  // the same pair twice
      {3, {9, 2, 1}},                  // stored (B, A) with B above A: not listed
      {4, {2, 5, 3}},                  // kind 3: never listed
      {5, {4, 4, 5}},
  };
  source.Contraintes[{10, 3, 7, 0}] = 0;
  source.Contraintes[{10, 3, 7, 4}] = 2;
  TModeleListesResolution m(source, 10);
  // Record 6 is unknown to the source and is skipped without ending the list.
  m.DefinirPaires(10, {1, 2, 3, 4, 5, 6});
  // A pair is packed with A in the high 32 bits and B in the low ones. Records 1 and 2 give a
  // single entry, and a subject paired with itself (4, 4) is listed.
  EXPECT_EQ(m.Paires(), (std::vector<std::uint64_t>{std::uint64_t{3} << 32 | 7, std::uint64_t{4} << 32 | 4}));
  EXPECT_EQ(m.NomMatiereCellule(0, 1), "Matiere7");
  EXPECT_EQ(m.BulleMatiere(0, 1), "HISTGEOGRMatiere7") << "code and separator take at most 9 characters";
  EXPECT_EQ(m.BulleMatiere(0, 0), "M3 - Matiere3");
  // The stored maximum is 0, yet the cross shows: it depends on the constraint's existence, not on
  // its value.
  EXPECT_TRUE(m.Croix(0, 0));
  EXPECT_FALSE(m.Croix(0, 1));
  EXPECT_EQ(m.TexteMaximum(0, 4), "2p");
  EXPECT_EQ(m.TexteMaximum(0, 5), "");

  // The same call removes or creates according to what is stored: kind 0 exists and is deleted,
  // kind 2 does not and is created with maximum 0.
  m.BasculerIncompatibilite(0, 0);
  m.BasculerIncompatibilite(0, 2);
  EXPECT_FALSE(m.Croix(0, 0));
  EXPECT_TRUE(m.Croix(0, 2));
  EXPECT_EQ(m.MaximaProposes().size(), 10u);
  m.ChoisirMaximum(0, 5, 0);  // "-" for a maximum that does not exist: nothing
  m.ChoisirMaximum(0, 4, 2);  // unchanged
  // The three effective choices take three paths: a new value for an existing constraint changes
  // its maximum, a value for an absent one creates it, and index 0 deletes it.
  m.ChoisirMaximum(0, 4, 3);
  m.ChoisirMaximum(0, 5, 4);
  m.ChoisirMaximum(0, 4, 0);
  EXPECT_EQ(source.Ordres, (std::vector<std::string>{"supprimer 0", "creer 2 0", "maximum 4 3", "creer 5 4",
                                                     "supprimer 4"}));
  EXPECT_EQ(m.MaximumCourant(0, 5), 4u);
}

// The frequency chooser offers every week, either fortnight, week A and week B, the course's
// selected; a choice writes that frequency with its week choice, a course already of it keeps
// its own, and a placed course is left alone. The captions and the weights offered.
TEST(ModeleListesResolution, LesFrequencesProposeesEtLeurChoix) {
  TSourceLstResEssai source;
  source.Existants = {1, 2};
  source.Etats = {{1, 0}, {2, 1}};
  source.Frequences[1] = {3, 2};
  TModeleListesResolution m(source, 10);
  m.DefinirCours({1, 2});
  // Starts at a value that is no row, so the 1 expected below can only come from the call.
  std::int32_t index = -1;
  EXPECT_EQ(m.FrequencesProposees(0, index), (std::vector<std::string>{"H", "Q", "Q1", "Q2"}));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(m.ChoisirFrequenceProposee(0, 1)) << "unchanged";
  EXPECT_TRUE(m.ChoisirFrequenceProposee(0, 2));
  EXPECT_EQ(source.DrapeauxEcrits, 1) << "week A";
  EXPECT_TRUE(m.ChoisirFrequenceProposee(0, 0));
  EXPECT_EQ(source.DrapeauxEcrits, 0);
  EXPECT_FALSE(m.ChoisirFrequenceProposee(1, 3)) << "a placed course";
  EXPECT_FALSE(m.ChoisirFrequenceProposee(0, 4));
  // The row is not the frequency number: "Q1" in row 2 is written as frequency 0 with week choice
  // 1, and "H" in row 0 as frequency 2.
  EXPECT_EQ(source.Ordres, (std::vector<std::string>{"frequence 1 0", "frequence 1 2"}));

  EXPECT_EQ(TModeleListesResolution::PoidsProposes().size(), 11u);
  EXPECT_EQ(m.Libelles["ColonneFreq"], "F.");
  EXPECT_EQ(m.Libelles["BoutonListeCours"], "Afficher la liste des cours");
  EXPECT_TRUE(m.EditionPermise());
  // The permission follows the source at each call; the model is not rebuilt between the two
  // checks.
  source.Consultation = true;
  EXPECT_FALSE(m.EditionPermise());
}
