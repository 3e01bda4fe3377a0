// The place times and sequence names of a base's settings: the texts of times and the times
// of texts, the setting rule of each kind of setter (current base, another base, equal
// value), the day's times moved or recomputed, the place of an hour, the reading steps and
// the indexes out of range.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "model/OutilsOrdres.h"
#include "model/courses/Classes.h"
#include "model/settings/HeuresPlaces.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/InfosBase.h"
#include "netbase/Transactions.h"
#include "ui/kit/models/Temps.h"

namespace brevanor::test {
namespace {

constexpr double Minute = 1.0 / 1440;
double Heure(int h, int m = 0) { return (h * 60 + m) * Minute; }

// A grid of 10 sequences of 2 steps of 30 minutes on the current base (0), the place-time
// and sequence tables allocated, and another open base (1); the time separator ':'.
class HeuresPlaces : public BaseOrdres {
 protected:
  void SetUp() override {
    BaseOrdres::SetUp();
    separateur = SeparateurHeure;
    SeparateurHeure = ':';
    autre = Creer<TNetBaseZoK>(&contexte, 1, (reglages.Dossier() / "autre.ZOK").string());
    for (TypeInfosBase* infos : {&Courante(), &Autre()}) Grille(*infos, 2, 10);
  }
  void TearDown() override {
    SeparateurHeure = separateur;
    Liberer(autre);
    BaseOrdres::TearDown();
  }
  static void Grille(TypeInfosBase& infos, std::uint32_t pasParSequence, std::uint32_t sequences) {
    infos.PasParSequence() = pasParSequence;
    infos.SequencesParJour() = sequences;
    infos.PasParJour = static_cast<std::uint16_t>(pasParSequence * sequences);
    infos.MinutesParPas = 30;
    infos.DureeSequence() = pasParSequence * 30 * Minute;
    AllouerHeuresPlaces(infos);
    AllouerSequences(infos);
  }
  TypeInfosBase& Courante() { return base->Infos(); }
  TypeInfosBase& Autre() { return autre->Infos(); }
  void DebutApresMidi(std::int32_t place) { std::memcpy(Courante().DemiPension.data() + 8, &place, sizeof place); }
  // The minutes of edge B of place P on the current base.
  int Minutes(std::uint32_t bord, std::uint32_t place) {
    return TCustomTime::TempsEnMinutes(HeurePlace(Courante(), bord, place));
  }

  char separateur = 'h';
  TNetBaseZoK* autre = nullptr;
};

TEST_F(HeuresPlaces, TextesEtHeures) {
  EXPECT_EQ(FormaterHeure(Heure(8, 30)), "08:30");
  EXPECT_EQ(FormaterHeure(Heure(17, 5) + 45000.0), "17:05");  // the time of day of a date
  EXPECT_EQ(TexteAvecSeparateurHeure("08h30"), "08:30");
  EXPECT_EQ(TexteAvecSeparateurHeure("8"), "8");

  const struct {
    const char* texte;
    THeuresMinutes attendu;
    double heure;
  } cas[] = {
      {"8", {8, 0}, Heure(8)},         {"8:", {8, 0}, Heure(8)},     {"8:30", {8, 30}, Heure(8, 30)},
      {" 9 : 5 ", {9, 5}, Heure(9, 5)}, {"ab:10", {0, 0}, 0.0},       {"8:3x", {0, 0}, 0.0},
      {"", {0, 0}, 0.0},               {"25:00", {25, 0}, 0.0},       {"12:75", {12, 75}, 0.0},
      {"10h15", {0, 0}, 0.0},  // another separator than the program's: not a number
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(DecomposerTexteHeure(c.texte), c.attendu);
    EXPECT_DOUBLE_EQ(HeureDepuisTexte({c.texte, 0.5, {}}), c.heure);
  }
  EXPECT_EQ(DecomposerTexteHeure("x", 7, 15), (THeuresMinutes{7, 15}));
  EXPECT_EQ(DecomposerTexteHeure("1:23456"), (THeuresMinutes{1, 2345}));  // cut to 6 characters

  // The repairs of both tables, places 0 to PasParJour.
  TypeInfosBase& infos = Courante();
  infos.LibellesHoraires[0][0] = {" 8:30", 0.0, {}};
  infos.LibellesHoraires[1][20] = {"9:5", 0.0, {}};
  CompleterTextesHeures(contexte);
  EXPECT_EQ(infos.LibellesHoraires[0][0].Libelle, "08:30");
  RecalculerHeuresDepuisTextes(contexte);
  EXPECT_DOUBLE_EQ(infos.LibellesHoraires[0][0].Heure, Heure(8, 30));
  EXPECT_EQ(infos.LibellesHoraires[1][20].Libelle, "09:05");
  EXPECT_DOUBLE_EQ(infos.LibellesHoraires[1][20].Heure, Heure(9, 5));
  EXPECT_EQ(infos.LibellesHoraires[0][1].Libelle, "00:00");
}

// Each kind of setter: an equal value sends nothing; on the current base its order changes
// the field (the base modified, undone with its transaction); on another base the field is written
// in place, that base untouched.
TEST_F(HeuresPlaces, LaRegleDesReglages) {
  const struct {
    const char* nom;
    std::function<TResultatReglage(TypeInfosBase&)> changer;
    std::function<std::string(const TypeInfosBase&)> lire;
    std::string avant, apres;
  } setters[] = {
      {"SetHeurePlace", [&](TypeInfosBase& i) { return SetHeurePlace(contexte, i, 1, 3, Heure(10, 5)); },
       [](const TypeInfosBase& i) { return std::to_string(TCustomTime::TempsEnMinutes(HeurePlace(i, 1, 3))); }, "0",
       "605"},
      {"SetIndicateurHeurePlace", [&](TypeInfosBase& i) { return SetIndicateurHeurePlace(contexte, i, 0, 4, true, 1); },
       [](const TypeInfosBase& i) { return std::to_string(IndicateurHeurePlace(i, 0, 4, 1)); }, "0", "1"},
      {"SetLibelleSequence", [&](TypeInfosBase& i) { return SetLibelleSequence(contexte, i, 9, "M10xyz"); },
       [](const TypeInfosBase& i) { return LibelleSequence(i, 9); }, "", "M10"},
      {"SetIndicateurSequence", [&](TypeInfosBase& i) { return SetIndicateurSequence(contexte, i, 2, 0, true); },
       [](const TypeInfosBase& i) { return std::to_string(IndicateurSequence(i, 2, 0)); }, "0", "1"},
  };
  for (const auto& s : setters) {
    SCOPED_TRACE(s.nom);
    ASSERT_EQ(s.lire(Courante()), s.avant);
    {
      TTransactionGardee essai(base->DebuterTransaction(false));
      EXPECT_EQ(s.changer(Courante()), nullptr);
      EXPECT_EQ(s.lire(Courante()), s.apres);
      essai.Annuler();
    }
    EXPECT_EQ(s.lire(Courante()), s.avant);
    // The order leaves the base modified; an equal value sends none.
    ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
    ASSERT_FALSE(base->GetModifiee());
    EXPECT_EQ(s.changer(Courante()), nullptr);
    EXPECT_EQ(s.lire(Courante()), s.apres);
    EXPECT_TRUE(base->GetModifiee());
    ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
    EXPECT_EQ(s.changer(Courante()), nullptr);
    EXPECT_FALSE(base->GetModifiee());

    EXPECT_EQ(s.changer(Autre()), nullptr);
    EXPECT_EQ(s.lire(Autre()), s.apres);
    EXPECT_FALSE(autre->GetModifiee());
    const TypeInfosBase avant = Autre();
    EXPECT_EQ(s.changer(Autre()), nullptr);  // equal: nothing
    EXPECT_EQ(Autre(), avant);
  }
  // Written in place, a time brings its text; through the order, the same time.
  EXPECT_EQ(LibelleHeurePlace(Autre(), 1, 3), "10:05");
  EXPECT_TRUE(ReglageReussi(SetHeurePlace(contexte, Courante(), 0, 2, Heure(9))));
  EXPECT_DOUBLE_EQ(HeurePlace(Courante(), 0, 2), Heure(9));

  // An equal value on the current base sends no order: nothing changes, not even in consultation.
  RouvrirEnConsultation();
  EXPECT_EQ(SetHeurePlace(contexte, Courante(), 0, 2, Heure(9)), nullptr);
  // A refused change answers its refusal and keeps the field.
  const TResultatReglage refus = SetHeurePlace(contexte, Courante(), 0, 2, Heure(10));
  EXPECT_FALSE(ReglageReussi(refus));
  EXPECT_DOUBLE_EQ(HeurePlace(Courante(), 0, 2), Heure(9));
}

TEST_F(HeuresPlaces, LesSequencesReinitialisees) {
  ReinitialiserSequencesSurPlace(Autre());
  ASSERT_TRUE(ReglageReussi(ReinitialiserSequences(contexte)));
  for (TypeInfosBase* infos : {&Courante(), &Autre()})
    for (std::uint32_t s : {0u, 9u}) {
      EXPECT_EQ(LibelleSequence(*infos, s), std::to_string(s + 1));
      EXPECT_TRUE(IndicateurSequence(*infos, s, 0) && IndicateurSequence(*infos, s, 1));
    }
  LibererSequences(contexte, 1);
  EXPECT_TRUE(Autre().Sequences.empty());
}

// The day recomputed from 08:00: one step of 30 minutes a place, the flags on the sequence
// boundaries; with RecommencerHeuresPleines and an afternoon at place 9, on its boundaries.
TEST_F(HeuresPlaces, LaJourneeRecalculee) {
  ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(contexte, 0, 0, false, Heure(8), false)));
  for (std::uint32_t i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Minutes(0, i), 8 * 60 + 30 * static_cast<int>(i));
    EXPECT_EQ(Minutes(1, i), 8 * 60 + 30 * static_cast<int>(i + 1));
    for (std::uint32_t d = 0; d < 2; ++d) {
      EXPECT_EQ(IndicateurHeurePlace(Courante(), 0, i, d), i % 2 == 0);
      EXPECT_EQ(IndicateurHeurePlace(Courante(), 1, i, d), i % 2 == 1);
    }
  }
  EXPECT_EQ(LibelleHeurePlace(Courante(), 0, 0).substr(0, 2), "08");

  Courante().RecommencerHeuresPleines() = 1;
  DebutApresMidi(9);
  ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(contexte, 0, 0, false, Heure(8), false)));
  for (std::uint32_t i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    const bool debut = i < 9 ? i % 2 == 0 : i % 2 == 1;  // 9, 11, 13 ...
    const bool fin = i < 9 ? i % 2 == 1 : i % 2 == 0;
    EXPECT_EQ(IndicateurHeurePlace(Courante(), 0, i, 0), debut);
    EXPECT_EQ(IndicateurHeurePlace(Courante(), 1, i, 0), fin);
  }
  // The morning's last place before the afternoon ends on the prints.
  EXPECT_TRUE(IndicateurHeurePlace(Courante(), 1, 8, 1));
  EXPECT_FALSE(IndicateurHeurePlace(Courante(), 1, 8, 0));

  // From place 4 at 10:30: the earlier places keep their times.
  ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(contexte, 4, 0, false, Heure(10, 30), false)));
  EXPECT_EQ(Minutes(0, 3), 9 * 60 + 30);
  EXPECT_EQ(Minutes(0, 4), 10 * 60 + 30);
  EXPECT_EQ(Minutes(1, 5), 11 * 60 + 30);
}

TEST_F(HeuresPlaces, UneHeureDeplacee) {
  ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(contexte, 0, 0, false, Heure(8), false)));
  // +5 minutes on the start of place 3, propagated: its end and every later time follow.
  ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(contexte, 3, 0, true, Heure(9, 35), true)));
  for (std::uint32_t i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    const int decalage = i >= 3 ? 5 : 0;
    EXPECT_EQ(Minutes(0, i), 8 * 60 + 30 * static_cast<int>(i) + decalage);
    EXPECT_EQ(Minutes(1, i), 8 * 60 + 30 * static_cast<int>(i + 1) + decalage);
  }
  // On an end with propagation, the start of that place stays.
  ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(contexte, 5, 1, true, Heure(11, 15), true)));
  EXPECT_EQ(Minutes(0, 5), 10 * 60 + 35);
  EXPECT_EQ(Minutes(1, 5), 11 * 60 + 15);
  EXPECT_EQ(Minutes(0, 6), 11 * 60 + 15);
  // Without propagation, or a time 0: that time alone.
  ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(contexte, 7, 0, false, Heure(12), true)));
  EXPECT_EQ(Minutes(0, 7), 12 * 60);
  EXPECT_EQ(Minutes(1, 7), 12 * 60 + 15);
  ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(contexte, 8, 1, true, 0.0, true)));
  EXPECT_EQ(Minutes(1, 8), 0);
  EXPECT_EQ(Minutes(0, 9), 12 * 60 + 45);
}

TEST_F(HeuresPlaces, LaPlaceDUneHeure) {
  ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(contexte, 0, 0, false, Heure(8), false)));
  // Times set in place on base 1 (not current): read there.
  for (std::uint32_t i = 0; i <= 20; ++i) SetHeureTable(Autre().LibellesHoraires, 0, i, Heure(8) + 30 * i * Minute);
  const struct {
    std::int32_t base;
    bool debutsSequences;
    double heure;
    std::int32_t place;
  } cas[] = {
      {0, false, Heure(10), 4}, {0, false, Heure(10, 59), 4},  // minutes not compared
      {0, true, Heure(10, 30), 4}, {0, true, Heure(11), 6},      {1, false, Heure(12), 8},
      {0, false, Heure(7), 0},   {0, false, Heure(17), 18},       // the last sequence's first place
      {0, false, Heure(17, 30), 18},                               // still hour 17
      {0, false, Heure(18), 9},  // beyond the last sequence: PasParJour div 2 - 1
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.heure / Minute);
    EXPECT_EQ(PlaceDepuisHeure(contexte, c.base, c.debutsSequences, c.heure), c.place);
  }
  // Places without a start text are skipped.
  Courante().LibellesHoraires[0][4].Libelle.clear();
  EXPECT_EQ(PlaceDepuisHeure(contexte, 0, false, Heure(10)), 5);

  // A morning whose last start is 11:30: noon lies beyond, PasParJour div 2 - 1.
  Grille(Courante(), 2, 4);
  ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(contexte, 0, 0, false, Heure(8), false)));
  ASSERT_EQ(Minutes(0, 7), 11 * 60 + 30);
  EXPECT_EQ(PlaceDepuisHeure(contexte, 0, false, Heure(12)), 3);
  // A day of one place has no place before its middle: 0, not -1.
  Grille(Courante(), 1, 1);
  ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(contexte, 0, 0, false, Heure(8), false)));
  EXPECT_EQ(PlaceDepuisHeure(contexte, 0, false, Heure(12)), 0);
}

// The class services of a base answer its place times' texts (empty outside the tables).
TEST_F(HeuresPlaces, LesServicesDesClassesLisentLesHeures) {
  autre->DeclarerTablesDe(RegistreGenresTables());
  IServicesClasses* services = ServicesDesClasses(contexte, 1);
  ASSERT_NE(services, nullptr);
  SetHeureTable(Autre().LibellesHoraires, 1, 3, Heure(10, 5));
  EXPECT_EQ(services->TexteHeurePlace(1, 3), "10:05");
  EXPECT_EQ(services->TexteHeurePlace(0, 3), "");
  EXPECT_EQ(services->TexteHeurePlace(1, 21), "");
  EXPECT_EQ(services->TexteHeurePlace(2, 0), "");
}

// After a reading, the tables sized to the grid, then each text from its time (current
// layout) or each time from its text (older layouts).
TEST_F(HeuresPlaces, LesEtapesDeLecture) {
  const TEtapesLectureInfosBase& etapes = EtapesLectureInfosBase();
  ASSERT_NE(etapes.TextesDepuisHeures, nullptr);
  ASSERT_NE(etapes.HeuresDepuisTextes, nullptr);
  TypeInfosBase lu;
  Grille(lu, 2, 3);
  lu.LibellesHoraires[0].resize(2);
  lu.LibellesHoraires[1].clear();
  lu.LibellesHoraires[0][1] = {"xx", Heure(8, 30), {1, 0}};
  etapes.TextesDepuisHeures(nullptr, lu);
  EXPECT_EQ(lu.LibellesHoraires[0].size(), 7u);
  EXPECT_EQ(lu.LibellesHoraires[1].size(), 7u);
  EXPECT_EQ(LibelleHeurePlace(lu, 0, 1), "08:30");
  EXPECT_TRUE(IndicateurHeurePlace(lu, 0, 1, 0));
  EXPECT_EQ(LibelleHeurePlace(lu, 1, 6), "00:00");

  lu.LibellesHoraires[1][2] = {"9:15", 0.0, {}};
  etapes.HeuresDepuisTextes(nullptr, lu);
  EXPECT_DOUBLE_EQ(HeurePlace(lu, 1, 2), Heure(9, 15));
  EXPECT_EQ(LibelleHeurePlace(lu, 1, 2), "09:15");
}

// An edge, place, sequence or flag outside its table: a debug build stops; otherwise the
// neutral value is read and nothing is written.
TEST_F(HeuresPlaces, UnIndiceHorsLimites) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TypeInfosBase& infos = Autre();
  ReinitialiserSequencesSurPlace(infos);
  const TypeInfosBase avant = infos;
  EXPECT_DEBUG_DEATH(EXPECT_EQ(HeurePlace(infos, 0, 21), 0.0), "index out");
  EXPECT_DEBUG_DEATH(EXPECT_EQ(LibelleHeurePlace(infos, 2, 0), ""), "index out");
  EXPECT_DEBUG_DEATH(EXPECT_FALSE(IndicateurHeurePlace(infos, 0, 0, 2)), "index out");
  EXPECT_DEBUG_DEATH(EXPECT_EQ(LibelleSequence(infos, 10), ""), "index out");
  EXPECT_DEBUG_DEATH(EXPECT_EQ(SetHeurePlace(contexte, infos, 1, 21, 0.5), nullptr), "index out");
  EXPECT_DEBUG_DEATH(EXPECT_EQ(SetIndicateurSequence(contexte, infos, 0, 2, false), nullptr), "index out");
  EXPECT_DEBUG_DEATH(EXPECT_EQ(SetLibelleSequence(contexte, infos, 10, "X"), nullptr), "index out");
  EXPECT_DEBUG_DEATH(SetHeureTable(infos.LibellesHoraires, 0, 21, 0.5), "index out");
  EXPECT_EQ(infos, avant);
}

}  // namespace
}  // namespace brevanor::test
