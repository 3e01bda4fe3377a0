// Absences over a week of ten one-hour steps a day (8:00 to 18:00), Monday to Friday worked:
// the creation's refusals, the stored form, the queries, the courses an absence hits and
// cancels, the hole cut on some grid places of some weeks and the merge of touching absences.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsFusion.h"
#include "model/OutilsGrille.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRelations.h"
#include "model/OutilsSubstituts.h"
#include "model/OutilsVerification.h"
#include "core/objects/Version.h"
#include "kernel/Traduire.h"
#include "model/absences/Absences.h"
#include "model/absences/AbsencesAnciennes.h"
#include "model/absences/AbsencesCours.h"
#include "model/absences/AnnulationsCours.h"
#include "model/absences/ComptesAbsences.h"
#include "model/absences/CoursSurAbsence.h"
#include "model/absences/FusionAbsences.h"
#include "model/absences/ModificationsEntreDates.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/absences/OutilSubstitut.h"
#include "model/absences/RelationsRemplacantMatiere.h"
#include "model/conversion/ConversionEtapesD.h"
#include "model/conversion/ServicesConversion.h"
#include "model/courses/CopieCoursFusion.h"
#include "model/courses/Professeurs.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/DonneesDateesAnneeScolaire.h"
#include "model/reference/year/JoursFeries.h"
#include "model/reference/year/ReglesAnneeScolaire.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/timetable/relations/HeuresService.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

class Absences : public BaseRelationsEssai {
 protected:
  static constexpr std::uint32_t S = 10;       // steps a day
  static constexpr std::uint32_t Semaine = 70;  // year places a week
  static constexpr double Debut = 45537;        // the first Monday of the year
  // Year place of day D (0 Monday) of week W at step P.
  static constexpr std::uint32_t Y(std::int32_t w, std::uint32_t jour, std::uint32_t pas) {
    return static_cast<std::uint32_t>(w - 1) * Semaine + jour * S + pas;
  }
  static TypeDomaineHebdomadaire SemainesDe(std::initializer_list<std::int32_t> semaines) {
    TypeDomaineHebdomadaire d;
    for (std::int32_t s : semaines) d.Inclure(s);
    return d;
  }
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    grille.Valeur = GrilleEssai(60, S, {0, 1, 2, 3, 4}, 2, Debut, Debut + 52 * 7);
    ServicesParametres(contexte, 0).Grille = &grille;
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, &r)) << Codes(r);
    maladie = MotifParRang(1);
    sortie = MotifParRang(11);
    professeur = AjouterRessource(GA_AbsProfesseur);
    classe = AjouterRessource(GA_AbsClasse);
  }
  void TearDown() override {
    ServicesParametres(contexte, 0).Grille = nullptr;
    BaseRelationsEssai::TearDown();
  }
  std::uint32_t MotifParRang(std::uint8_t rang) {
    for (std::uint32_t n : NumerosSelonIndex(TableMotifAbsence(base), 0)) {
      TypeMotifAbsence m;
      if (LireMotifAbsence(base, n, m) && m.GenreDefaut == rang) return n;
    }
    return 0;
  }
  // The codes of the creation; its number in absence.
  TTroisCodes Creer(std::uint8_t genre, std::uint32_t ressource, std::uint32_t motif, std::uint32_t debut,
                    std::uint32_t fin, bool annuler = true, std::uint32_t* absence = nullptr) {
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    const bool fait = CreerAbsence(base, genre, ressource, motif, debut, fin, annuler, &r, 0, &n);
    if (absence != nullptr) *absence = n;
    return CodesApresAppel(fait, r);
  }
  std::uint32_t Absence(std::uint8_t genre, std::uint32_t ressource, std::uint32_t motif, std::uint32_t debut,
                        std::uint32_t fin) {
    std::uint32_t n = 0;
    EXPECT_EQ(Creer(genre, ressource, motif, debut, fin, true, &n), TTroisCodes{});
    return n;
  }
  // A course of the teacher (and of the class when asked) at grid place P for L steps.
  std::uint32_t Cours(std::uint32_t place, std::uint32_t duree, bool avecClasse = false) {
    const std::uint32_t c = CreerCours(Modele(place, duree));
    AjouterRelation(c, GA_AbsProfesseur, professeur);
    if (avecClasse) AjouterRelation(c, GA_AbsClasse, classe);
    return c;
  }
  // The (first, last) places of the teacher's absences in time order.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Plages() {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> plages;
    for (std::uint32_t n : AbsencesDeRessource(base, GA_AbsProfesseur, professeur, true)) {
      TypeAbsence a;
      EXPECT_TRUE(LireAbsence(base, n, a));
      plages.emplace_back(a.PlaceDebut, a.PlaceFin);
    }
    return plages;
  }
  std::uint32_t Nombre() { return TableAbsence(base)->NombreArticles(); }

  TGrilleFixe grille;
  std::uint32_t maladie = 0, sortie = 0, professeur = 0, classe = 0;
};

// Reason 89, resource 42 (a genre beyond the five too), a first place after the last and a
// second absence of one resource, reason and first place 5; the places changed the wrong way
// round 4; checking only writes nothing.
TEST_F(Absences, ACreationNeedsItsReasonItsResourceAndOrderedPlaces) {
  struct TCas {
    std::uint8_t Genre;
    std::uint32_t Ressource, Motif, Debut, Fin;
    std::uint32_t Code;
  };
  ASSERT_EQ(Creer(GA_AbsProfesseur, professeur, maladie, 10, 20), TTroisCodes{});
  for (const TCas& c : {TCas{GA_AbsProfesseur, professeur, 9999, 30, 40, 89},
                        TCas{GA_AbsProfesseur, 9999, maladie, 30, 40, 42}, TCas{7, professeur, maladie, 30, 40, 42},
                        TCas{GA_AbsProfesseur, professeur, maladie, 41, 40, 5},
                        TCas{GA_AbsProfesseur, professeur, maladie, 10, 12, 5}}) {
    TResultatParCode* r = nullptr;
    EXPECT_FALSE(CreerAbsence(base, c.Genre, c.Ressource, c.Motif, c.Debut, c.Fin, false, &r));
    const std::vector<TTroisCodes> sous = SousCodes(r);
    const TTroisCodes code = sous.empty() ? Codes(r) : sous.back();
    EXPECT_EQ(code.CodeSecondaire, c.Code) << c.Debut << " " << int(c.Genre) << " " << Codes(r);
    Liberer(r);
  }
  EXPECT_EQ(Nombre(), 1u);
  const std::uint32_t a = AbsencesDeRessource(base, GA_AbsProfesseur, professeur).front();
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(ModifierLesPlacesAbsence(base, a, 30, 29, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleAbsence, 4, a}));
  Liberer(r);
  EXPECT_TRUE(ModifierLesPlacesAbsence(base, a, 30, 31, &r, 1));
  EXPECT_EQ(PlaceDebutAbsence(base, a), 10u);
  EXPECT_TRUE(CreerAbsence(base, GA_AbsClasse, classe, maladie, 1, 2, false, &r, 1));
  EXPECT_EQ(Nombre(), 1u);
  EXPECT_TRUE(ModifierLesPlacesAbsence(base, a, 30, 31, &r));
  EXPECT_EQ(PlaceFinAbsence(base, a), 31u);
}

// The 24-byte stored form and its refusals; an absence left with no reason is deleted by the
// correcting check. Deleting a reason through its order deletes its absences.
TEST_F(Absences, TheStoredFormKeepsAnAbsenceWhoseReasonWentForTheChecksToDelete) {
  const std::uint32_t a = Absence(GA_AbsClasse, classe, maladie, Y(2, 1, 0), Y(2, 3, 9));
  TypeAbsence lue;
  ASSERT_TRUE(LireAbsence(base, a, lue));
  std::uint8_t reseau[TailleReseauAbsence] = {};
  ASSERT_TRUE(ConvertirVersReseau(GenreAbsence, base, &lue, reseau));
  TypeAbsence relue;
  ASSERT_TRUE(ConvertirVersMemoire(GenreAbsence, base, reseau, &relue));
  std::uint8_t encore[TailleReseauAbsence] = {};
  ASSERT_TRUE(ConvertirVersReseau(GenreAbsence, base, &relue, encore));
  EXPECT_EQ(std::memcmp(reseau, encore, sizeof reseau), 0);
  EXPECT_EQ(relue.Motif, maladie);
  EXPECT_EQ(relue.GenreRessource, GA_AbsClasse);
  std::string echec;
  reseau[16] = 9;  // no such genre
  EXPECT_FALSE(ConvertirVersMemoire(GenreAbsence, base, reseau, &relue, &echec));
  EXPECT_EQ(echec, "Ressource inexistante ");
  reseau[16] = GA_AbsClasse;

  std::memcpy(reseau + 12, "\x0F\x27\0\0", 4);  // no reason of that ident
  EXPECT_FALSE(ConvertirVersMemoire(GenreAbsence, base, reseau, &relue, &echec));
  EXPECT_EQ(echec, "Motif absence inexistant");

  // Read from a base file, such a record is kept with no reason, for the checks to delete.
  EXPECT_EQ(VerifierTableGenre(TableAbsence(base), false), "");
  lue.Motif = 0;
  ASSERT_TRUE(TypeQo::Modifier(TableAbsence(base)->Curseur(), a, &lue));
  EXPECT_NE(VerifierTableGenre(TableAbsence(base), true).find("NumeroMotif incorrect pour le Absence "),
            std::string::npos);
  EXPECT_EQ(Nombre(), 0u);

  (void)Absence(GA_AbsClasse, classe, sortie, 5, 6);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(SupprimerMotifAbsence(base, sortie, true, &r)) << Codes(r);
  EXPECT_EQ(Nombre(), 0u);
}

// The resource of an absence, the class of a part, the weeks it meets, the absence holding a
// place, the spans it holds or meets, the weeks it lies in; a walk whose routine deletes the
// absence it is given goes on.
TEST_F(Absences, TheQueriesFindTheAbsencesOfAResourceAndOfItsClass) {
  const std::uint32_t partie = AjouterPartieDeClasse(classe);
  const std::uint32_t a = Absence(GA_AbsClasse, classe, maladie, Y(3, 4, 0), Y(5, 1, 9));
  TypeAbsence lue;
  ASSERT_TRUE(LireAbsence(base, a, lue));
  EXPECT_TRUE(EstAbsenceDeClasse(lue));
  EXPECT_TRUE(AbsenceConcerneRessource(base, lue, GA_AbsPartie, partie));
  EXPECT_FALSE(AbsenceConcerneRessource(base, lue, GA_AbsProfesseur, classe));
  for (std::int32_t w = 1; w <= 7; ++w) EXPECT_EQ(AbsenceChevaucheSemaine(lue, w, Semaine), w >= 3 && w <= 5) << w;
  EXPECT_EQ(ChercherAbsenceContenant(base, GA_AbsClasse, classe, Y(4, 2, 3)), a);
  EXPECT_EQ(ChercherAbsenceContenant(base, GA_AbsClasse, classe, Y(5, 2, 0)), 0u);
  EXPECT_TRUE(EstAbsentSurPlaces(base, GA_AbsPartie, partie, Y(4, 0, 0), Y(4, 4, 9), true));
  EXPECT_FALSE(EstAbsentSurPlaces(base, GA_AbsPartie, partie, Y(4, 0, 0), Y(4, 4, 9), false));
  EXPECT_FALSE(EstAbsentSurPlaces(base, GA_AbsClasse, classe, Y(5, 1, 0), Y(5, 2, 0), false));
  EXPECT_TRUE(AAbsenceSurPlaces(base, GA_AbsClasse, classe, Y(5, 1, 9), Y(5, 4, 0)));
  EXPECT_FALSE(AAbsenceSurPlaces(base, GA_AbsClasse, classe, Y(5, 2, 0), Y(5, 4, 0)));
  EXPECT_EQ(DomaineAbsence(base, a), SemainesDe({3, 4, 5}));
  EXPECT_FALSE(ExisteAbsenceHorsSemaines(base, 3, 5));
  EXPECT_TRUE(ExisteAbsenceHorsSemaines(base, 4, 9));

  const std::uint32_t b = Absence(GA_AbsClasse, classe, maladie, Y(8, 0, 0), Y(8, 0, 9));
  std::vector<std::uint32_t> vues;
  EXPECT_FALSE(PourChaqueAbsenceDeRessource(base, GA_AbsClasse, classe, 0, true, [&](std::uint32_t n) {
    vues.push_back(n);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(SupprimerAbsence(base, n, &r)) << Codes(r);
    return false;
  }));
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(Nombre(), 0u);
}

// The walk of every absence follows the index asked (6: genre, then first place), stops at the
// first true answer and returns it, keeps the table's position, and goes on when its routine
// deletes the absence it is given.
TEST_F(Absences, TheWalkOfEveryAbsenceFollowsItsIndexAndStopsAtTheFirstTrueAnswer) {
  const std::uint32_t tard = Absence(GA_AbsClasse, classe, maladie, Y(6, 0, 0), Y(6, 0, 9));
  const std::uint32_t prof = Absence(GA_AbsProfesseur, professeur, maladie, Y(7, 0, 0), Y(7, 0, 9));
  const std::uint32_t tot = Absence(GA_AbsClasse, classe, sortie, Y(2, 0, 0), Y(2, 0, 9));
  ASSERT_TRUE(TableAbsence(base)->AllerA(tard));
  std::vector<std::uint32_t> vues;
  const auto jusqua = [&](std::uint32_t arret) {
    vues.clear();
    return PourChaqueAbsence(base, 6, [&](std::uint32_t n) {
      EXPECT_EQ(NumeroCourantTable(TableAbsence(base)), n);
      vues.push_back(n);
      return n == arret;
    });
  };
  EXPECT_TRUE(jusqua(tot));
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{prof, tot}));
  EXPECT_FALSE(jusqua(0));
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{prof, tot, tard}));
  EXPECT_EQ(NumeroCourantTable(TableAbsence(base)), tard);
  // Outside weeks 2 to 6 only the teacher's: the walk stops on it, the count finds it alone.
  EXPECT_TRUE(ExisteAbsenceHorsSemaines(base, 2, 6));
  EXPECT_EQ(NombreAbsencesHorsSemaines(base, 2, 6), 1u);
  EXPECT_FALSE(ExisteAbsenceHorsSemaines(base, 2, 7));

  vues.clear();
  EXPECT_FALSE(PourChaqueAbsence(base, 0, [&](std::uint32_t n) {
    vues.push_back(n);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(SupprimerAbsence(base, n, &r)) << Codes(r);
    return false;
  }));
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{tard, prof, tot}));
  EXPECT_EQ(Nombre(), 0u);
  EXPECT_FALSE(PourChaqueAbsence(nullptr, 0, [](std::uint32_t) { return true; }));
}

// The walk of a reason's absences meets those of that reason alone, keeps the table's
// position, goes on when its routine deletes the absence, and the current reason's form walks
// the reason table's current record.
TEST_F(Absences, TheWalkOfAReasonMeetsItsAbsencesAlone) {
  const std::uint32_t a = Absence(GA_AbsClasse, classe, maladie, Y(6, 0, 0), Y(6, 0, 9));
  const std::uint32_t autre = Absence(GA_AbsClasse, classe, sortie, Y(2, 0, 0), Y(2, 0, 9));
  const std::uint32_t b = Absence(GA_AbsProfesseur, professeur, maladie, Y(7, 0, 0), Y(7, 0, 9));
  ASSERT_TRUE(TableAbsence(base)->AllerA(autre));
  std::vector<std::uint32_t> vues;
  EXPECT_TRUE(PourChaqueAbsenceDuMotif(base, maladie, [&](std::uint32_t n) {
    EXPECT_EQ(NumeroCourantTable(TableAbsence(base)), n);
    vues.push_back(n);
    return n == b;
  }));
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(NumeroCourantTable(TableAbsence(base)), autre);
  ASSERT_TRUE(TableMotifAbsence(base)->AllerA(maladie));
  vues.clear();
  EXPECT_FALSE(PourChaqueAbsenceDuMotifCourant(base, [&](std::uint32_t n) {
    vues.push_back(n);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(SupprimerAbsence(base, n, &r)) << Codes(r);
    return false;
  }));
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(Nombre(), 1u);
  EXPECT_FALSE(PourChaqueAbsenceDuMotif(base, maladie, [](std::uint32_t) { return true; }));
}

// A teacher absence of "Sortie pédagogique" covering the class absence of that reason
// accompanies it; one of "Maladie" does not.
TEST_F(Absences, ATeacherAccompaniesAClassOnlyForAReasonOfAccompanyingTeachers) {
  const std::uint32_t autre = AjouterRessource(GA_AbsProfesseur);
  const std::uint32_t c = Absence(GA_AbsClasse, classe, sortie, Y(2, 1, 2), Y(2, 1, 6));
  const std::uint32_t t = Absence(GA_AbsProfesseur, professeur, sortie, Y(2, 1, 0), Y(2, 1, 9));
  (void)Absence(GA_AbsProfesseur, autre, maladie, Y(2, 1, 0), Y(2, 1, 9));
  TypeAbsence lue;
  ASSERT_TRUE(LireAbsence(base, c, lue));
  EXPECT_TRUE(EstAbsenceAccompagnee(base, lue));
  EXPECT_TRUE(ProfesseurAccompagne(base, professeur, c));
  EXPECT_FALSE(ProfesseurAccompagne(base, autre, c));
  EXPECT_EQ(ProfesseursAccompagnateurs(base, c), (std::vector<std::uint32_t>{professeur}));
  EXPECT_EQ(AbsencesAccompagnantes(base, c), (std::vector<std::uint32_t>{t}));
  EXPECT_TRUE(AbsencesAccompagnantes(base, c, {professeur}).empty());
  // Two accompanying teachers, named by name order.
  const auto nommer = [&](std::uint32_t p, const char* nom) {
    TypeProfesseur article;
    ASSERT_TRUE(TypeQo::LireArticle(TAccesProfesseurs::Table(base)->Curseur(), p, &article));
    EcrireTexteCourt(&article.Nom, LongueurNomProfesseur, nom);
    ASSERT_TRUE(TypeQo::Modifier(TAccesProfesseurs::Table(base)->Curseur(), p, &article));
  };
  const std::uint32_t second = AjouterRessource(GA_AbsProfesseur);
  nommer(professeur, "Martin");
  nommer(second, "Durand");
  (void)Absence(GA_AbsProfesseur, second, sortie, Y(2, 1, 2), Y(2, 1, 6));
  EXPECT_EQ(TexteAccompagnateurs(base, c, 0), "Durand, Martin");
  EXPECT_EQ(TexteAccompagnateurs(base, t, 0), "");
}

// A two-hour Tuesday 8:00 course hit from 9:00 gives one run of the second hour, cancelled on
// that week for the absence; with the split option and the whole class absent too, no run.
// Deleting the absence gives the course back.
TEST_F(Absences, TheCoursesHitAreCutIntoRunsAndCancelledForTheAbsence) {
  const std::uint32_t mardi = Cours(S, 2, true);
  const std::uint32_t a = Absence(GA_AbsProfesseur, professeur, maladie, Y(4, 1, 1), Y(4, 1, 9));
  const TCoursSurAbsence touches = CoursSurAbsence(base, a, 0);
  ASSERT_EQ(touches.size(), 1u);
  ASSERT_EQ(touches.at(mardi).size(), 1u);
  const TInfosCoursSurAbsence run = touches.at(mardi).front();
  EXPECT_EQ(run.Place, S + 1);
  EXPECT_EQ(run.Nombre, 1u);
  EXPECT_EQ(run.Semaine, 4);
  EXPECT_EQ(run.Ressources, (std::vector<std::pair<std::uint8_t, std::uint32_t>>{{GA_AbsProfesseur, professeur}}));
  EXPECT_EQ(DomaineAnnulation(base, mardi, static_cast<std::int32_t>(a)), SemainesDe({4}));

  EXPECT_EQ(CoursSurAbsence(base, a, 0, true).size(), 1u);
  (void)Absence(GA_AbsClasse, classe, sortie, Y(4, 1, 0), Y(4, 1, 9));
  EXPECT_TRUE(CoursSurAbsence(base, a, 0, true).empty());
  EXPECT_EQ(CoursSurAbsence(base, a, 0, false).size(), 1u);

  TResultatParCode* r = nullptr;
  ASSERT_TRUE(SupprimerAbsence(base, a, &r)) << Codes(r);
  EXPECT_TRUE(DomaineAnnulation(base, mardi, static_cast<std::int32_t>(a)).EstVide());
  EXPECT_TRUE(AnnulationsDeLAbsence(base, a).empty());
}

// A hole Tuesday 10:00-12:00 of week 5 in an absence Monday week 4 to Friday week 6 leaves
// four absences, each cancelling its courses again; the course inside the hole is given back.
// A piece that cannot be made leaves the base as it was.
TEST_F(Absences, AHoleLeavesOnePiecePerWeekAndTwoAroundTheHole) {
  const std::uint32_t dansLeTrou = Cours(S + 2, 2);
  const std::uint32_t mercredi = Cours(2 * S, 1);
  const std::uint32_t a = Absence(GA_AbsProfesseur, professeur, maladie, Y(4, 0, 0), Y(6, 4, 9));
  EXPECT_EQ(DomaineAnnuleParAbsence(base, dansLeTrou), SemainesDe({4, 5, 6}));

  // A second absence starting where the piece after the hole would: the cut is refused whole.
  const std::uint32_t gene = Absence(GA_AbsProfesseur, professeur, maladie, Y(5, 1, 4), Y(5, 1, 4));
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(TrouerTableauDeAbsences(base, {a}, S + 2, S + 3, SemainesDe({5}), false, false, &r));
  Liberer(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(Nombre(), 2u);
  EXPECT_TRUE(AbsenceExiste(base, a));
  EXPECT_EQ(DomaineAnnuleParAbsence(base, dansLeTrou), SemainesDe({4, 5, 6}));
  ASSERT_TRUE(SupprimerAbsence(base, gene, &r)) << Codes(r);

  ASSERT_TRUE(TrouerTableauDeAbsences(base, {a}, S + 2, S + 3, SemainesDe({5}), false, false, &r)) << Codes(r);
  EXPECT_EQ(Plages(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                          {Y(4, 0, 0), Y(4, 4, 9)}, {Y(5, 0, 0), Y(5, 1, 1)}, {Y(5, 1, 4), Y(5, 4, 9)},
                          {Y(6, 0, 0), Y(6, 4, 9)}}));
  EXPECT_EQ(DomaineAnnuleParAbsence(base, dansLeTrou), SemainesDe({4, 6}));
  EXPECT_EQ(DomaineAnnuleParAbsence(base, mercredi), SemainesDe({4, 5, 6}));
  EXPECT_EQ(VerifierTableGenre(TableAnnulationCours(base), false), "");

  // The pieces of week 4 and of week 5 before the hole touch over no worked day: they merge.
  ASSERT_TRUE(RegrouperLesAbsencesContinues(base, GA_AbsProfesseur, professeur, &r)) << Codes(r);
  EXPECT_EQ(Plages(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                          {Y(4, 0, 0), Y(5, 1, 1)}, {Y(5, 1, 4), Y(6, 4, 9)}}));
  EXPECT_EQ(DomaineAnnuleParAbsence(base, mercredi), SemainesDe({4, 5, 6}));
}

// Friday to its last step and Monday from step 0 over a weekend off merge; a Tuesday and a
// Thursday merge only when Wednesday is not a worked weekday, a public holiday being no gap.
TEST_F(Absences, TouchingAbsencesMergeAcrossDaysOffOnly) {
  (void)Absence(GA_AbsProfesseur, professeur, maladie, Y(2, 4, 3), Y(2, 4, 9));
  (void)Absence(GA_AbsProfesseur, professeur, maladie, Y(3, 0, 0), Y(3, 0, 5));
  (void)Absence(GA_AbsProfesseur, professeur, maladie, Y(4, 1, 0), Y(4, 1, 9));
  (void)Absence(GA_AbsProfesseur, professeur, maladie, Y(4, 3, 0), Y(4, 3, 9));
  ASSERT_TRUE(CreerJourFerie(base, Debut + 21 + 2, Debut + 21 + 2));  // the Wednesday of week 4
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(RegrouperLesAbsencesDeTousLesProfesseurs(base, &r)) << Codes(r);
  EXPECT_EQ(Plages(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                          {Y(2, 4, 3), Y(3, 0, 5)}, {Y(4, 1, 0), Y(4, 1, 9)}, {Y(4, 3, 0), Y(4, 3, 9)}}));
  grille.Valeur.JoursOuvres[2] = false;
  ASSERT_TRUE(RegrouperLesAbsencesContinues(base, GA_AbsProfesseur, professeur, &r)) << Codes(r);
  EXPECT_EQ(Plages(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{Y(2, 4, 3), Y(3, 0, 5)},
                                                                           {Y(4, 1, 0), Y(4, 3, 9)}}));
}

// Entering an absence on Tuesday 9:00-11:00 of weeks 3 and 4 over an absence of the whole
// Tuesday of week 3 with another reason keeps the rest of that Tuesday; clearing takes the
// entered places away again; the cancellations follow.
TEST_F(Absences, EnteringAndClearingPlacesCutsAndRegroups) {
  const std::uint32_t c = Cours(S + 1, 1);
  (void)Absence(GA_AbsProfesseur, professeur, sortie, Y(3, 1, 0), Y(3, 1, 9));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(SaisirAbsenceSurPlaces(base, GA_AbsProfesseur, professeur, maladie, false, SemainesDe({3, 4}), S + 1,
                                     S + 3, &r))
      << Codes(r);
  EXPECT_EQ(Plages(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                          {Y(3, 1, 0), Y(3, 1, 0)}, {Y(3, 1, 1), Y(3, 1, 3)}, {Y(3, 1, 4), Y(3, 1, 9)},
                          {Y(4, 1, 1), Y(4, 1, 3)}}));
  EXPECT_EQ(DomaineAnnuleParAbsence(base, c), SemainesDe({3, 4}));
  ASSERT_TRUE(SaisirAbsenceSurPlaces(base, GA_AbsProfesseur, professeur, 0, true, SemainesDe({3, 4}), S + 1, S + 3, &r))
      << Codes(r);
  EXPECT_EQ(Plages(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{Y(3, 1, 0), Y(3, 1, 0)},
                                                                           {Y(3, 1, 4), Y(3, 1, 9)}}));
  EXPECT_TRUE(DomaineAnnuleParAbsence(base, c).EstVide());
  ASSERT_TRUE(CreerLesAnnulationsCoursManquantes(base, &r)) << Codes(r);
  EXPECT_TRUE(DomaineAnnuleParAbsence(base, c).EstVide());
}

// Mornings end at 12:00 and afternoons start at 14:00: a morning and an afternoon absence on
// one day count two half-days, a lunch-only one an afternoon, the days off nothing.
TEST_F(Absences, HalfDaysCountMorningsAndAfternoonsOfWorkedDays) {
  grille.Valeur.FinMatin = 4;
  grille.Valeur.DebutApresMidi = 6;
  (void)Absence(GA_AbsProfesseur, professeur, maladie, Y(2, 0, 0), Y(2, 0, 3));
  (void)Absence(GA_AbsProfesseur, professeur, maladie, Y(2, 0, 6), Y(2, 0, 9));
  EXPECT_EQ(DemiJourneesAbsenceProfesseur(base, professeur), 2u);
  (void)Absence(GA_AbsProfesseur, professeur, maladie, Y(2, 1, 4), Y(2, 1, 5));
  EXPECT_EQ(DemiJourneesAbsenceProfesseur(base, professeur), 3u);
  (void)Absence(GA_AbsProfesseur, professeur, maladie, Y(2, 4, 8), Y(3, 0, 1));  // Friday to Monday
  EXPECT_EQ(DemiJourneesAbsenceProfesseur(base, professeur), 5u);
}

// A two-hour course of two teachers plans four steps on its day each week but a public
// holiday; its teachers' absences over weeks 5 and 6 take its steps of week 6 only when its
// day of week 5 is a public holiday, each place once, and leave the absences as they were.
TEST_F(Absences, PlannedAndLostStepsSkipPublicHolidays) {
  const std::uint32_t autre = AjouterRessource(GA_AbsProfesseur);
  const std::uint32_t c = Cours(S + 2, 2);
  AjouterRelation(c, GA_AbsProfesseur, autre);
  ASSERT_TRUE(CreerJourFerie(base, Debut + 28 + 1, Debut + 28 + 1));  // the Tuesday of week 5
  const TPasParJour pas = PasPrevusParJour(base);
  EXPECT_EQ(pas[3][1], 4u);
  EXPECT_EQ(pas[4][1], 0u);
  EXPECT_EQ(pas[3][2], 0u);
  (void)Absence(GA_AbsProfesseur, professeur, maladie, Y(5, 0, 0), Y(6, 4, 9));
  (void)Absence(GA_AbsProfesseur, autre, maladie, Y(6, 1, 0), Y(6, 1, 9));
  const auto avant = Plages();
  EXPECT_EQ(PasCoursPerdusParAbsencesDesProfesseurs(base, c), 2u);
  EXPECT_EQ(PasCoursPerdusParAbsencesDuProfesseur(base, c, autre), 2u);
  EXPECT_EQ(PasCoursPerdusParAbsencesDuProfesseur(base, c, 9999), 0u);
  EXPECT_EQ(Plages(), avant);
  // The teachers' services read them as durations.
  INonAssureService* nonAssure = ServicesHeures(contexte, 0).NonAssure;
  ASSERT_NE(nonAssure, nullptr);
  EXPECT_DOUBLE_EQ(nonAssure->DureeNonAssureeProfesseur(c, autre).Valeur(), 2.0 / 24);
  EXPECT_DOUBLE_EQ(nonAssure->DureeNonAssureeRessource(c, GA_AbsClasse, classe).Valeur(), 2.0 / 24);
}

// The year now starting at former week 4: the absences of weeks 1 to 3 go with their
// cancellations, one across weeks 3 and 4 keeps its part from the new place 0, the others move
// back three weeks.
// The selected weeks follow a year that now runs from former week 4 to former week 40 (37 weeks,
// the former year 36): the whole year and the former year's weeks keep their meaning, a
// selection meeting the new year moves back by three weeks, any other becomes one week chosen
// by today's week.
TEST(SemainesSelectionnees, TheSelectedWeeksMoveWithTheYear) {
  using D = TypeDomaineHebdomadaire;
  const auto semaines = [](std::initializer_list<std::int32_t> l) {
    D d;
    for (std::int32_t w : l) d.Inclure(w);
    return d;
  };
  struct TCas {
    const char* Nom;
    D Semaines;
    std::int32_t Aujourdhui;
    D Attendues;
  };
  const TCas cas[] = {
      {"every week", D::AnneeEntiere(), 10, D::AnneeEntiere()},
      {"the former year", D::Intervalle(1, 36), 10, D::Intervalle(1, 37)},
      {"meeting the year: moved, past its end left out", semaines({2, 5, 6, 41}), 10, semaines({2, 3})},
      {"before the year, today inside: today's week moved", semaines({2, 3}), 10, semaines({7})},
      {"before the year, today three weeks before it: week 1", semaines({2}), 1, semaines({1})},
      {"before the year, today just before it: the last week", semaines({2}), 2, semaines({37})},
      {"after the year: the last week", semaines({45, 46}), 45, semaines({37})},
  };
  for (const TCas& c : cas) EXPECT_EQ(DecalerSemainesSelectionnees(c.Semaines, 4, 40, 36, c.Aujourdhui), c.Attendues) << c.Nom;
}

TEST_F(Absences, AYearStartingThreeWeeksLaterMovesTheAbsencesBack) {
  const std::uint32_t c = Cours(0, 1);
  const std::uint32_t avant = Absence(GA_AbsProfesseur, professeur, maladie, Y(2, 0, 0), Y(2, 2, 9));
  const std::uint32_t aCheval = Absence(GA_AbsProfesseur, professeur, maladie, Y(3, 3, 0), Y(4, 1, 9));
  const std::uint32_t apres = Absence(GA_AbsProfesseur, professeur, sortie, Y(10, 0, 0), Y(10, 0, 9));
  EXPECT_EQ(NombreAbsencesHorsSemaines(base, 4, 52), 2u);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(DecalerAbsences(base, 4, 52, &r)) << Codes(r);
  EXPECT_FALSE(AbsenceExiste(base, avant));
  EXPECT_TRUE(AnnulationsDeLAbsence(base, avant).empty());
  EXPECT_EQ(DomaineAnnuleParAbsence(base, c).Contient(2), false);
  EXPECT_EQ(PlaceDebutAbsence(base, aCheval), 0u);
  EXPECT_EQ(PlaceFinAbsence(base, aCheval), Y(1, 1, 9));
  EXPECT_EQ(PlaceDebutAbsence(base, apres), Y(7, 0, 0));
  EXPECT_EQ(PlaceFinAbsence(base, apres), Y(7, 0, 9));
  EXPECT_EQ(NombreAbsencesHorsSemaines(base, 1, 49), 0u);
}

// The selected weeks of daily management are the base's own: a base starts on today's week,
// and the year change the program runs moves them with the absences (today still counted from
// the former first day, the dates not yet written).
TEST_F(Absences, TheSelectedWeeksStartOnTodayAndFollowTheYearsStart) {
  TContexteApplication& contexte = *base->Contexte();
  const double debut = std::floor(GrilleDeBase(base).DebutAnnee);
  contexte.DefinirHorloge([debut] { return debut + 7 * 9 + 2.5; });  // in week 10
  EXPECT_EQ(SemainesSelectionnees(base), TypeDomaineHebdomadaire::Intervalle(10, 10));

  TypeDomaineHebdomadaire choisies;
  for (const std::int32_t w : {2, 5, 6, 45}) choisies.Inclure(w);
  SemainesSelectionnees(base) = choisies;
  const std::uint32_t absence = Absence(GA_AbsProfesseur, professeur, maladie, Y(5, 0, 0), Y(5, 0, 9));
  IDonneesDateesAnneeScolaire& donnees = DonneesDateesDeBase(contexte, base->GetNumero());
  ASSERT_TRUE(donnees.DecalerSurChangementDates(debut + 21, debut + 21 + 7 * 39 + 4, 4, 43, 52));
  EXPECT_EQ(PlaceDebutAbsence(base, absence), Y(2, 0, 0));
  TypeDomaineHebdomadaire attendues;
  attendues.Inclure(2);
  attendues.Inclure(3);
  EXPECT_EQ(SemainesSelectionnees(base), attendues) << "week 2 before the year and week 45 after it left out";

  // A selection before the new first week becomes today's week, moved back too.
  SemainesSelectionnees(base) = TypeDomaineHebdomadaire::Intervalle(1, 2);
  ASSERT_TRUE(donnees.DecalerSurChangementDates(debut + 21, debut + 21 + 7 * 39 + 4, 4, 43, 52));
  EXPECT_EQ(SemainesSelectionnees(base), TypeDomaineHebdomadaire::Intervalle(7, 7));

  InitialiserSemainesSelectionnees(base);
  EXPECT_EQ(SemainesSelectionnees(base), TypeDomaineHebdomadaire::Intervalle(10, 10));
}

// Seeded sequences of entries, clearings, holes, treated deletions, regroups and reason
// deletions: after each step the checks of the absences, their reasons and the cancellations
// report nothing, every cancellation of an absence stands on weeks its runs give, and the
// missing cancellations order has nothing to add.
TEST_F(Absences, RandomSequencesKeepAbsencesAndCancellationsInStep) {
  const std::uint8_t statuts[NombreGenresMotif] = {smPersonnel, 0, smClasse, 0, 0};
  std::vector<std::uint32_t> motifs{maladie, sortie};
  TResultatParCode* r = nullptr;
  for (const char* libelle : {"Grève", "Jury"}) {
    ASSERT_TRUE(CreerMotifAbsence(base, libelle, 0, statuts, 0, &r)) << Codes(r);
    motifs.push_back(NumeroCourantGenre(GenreMotifAbsence, base));
  }
  for (std::uint32_t place : {0u, S + 3, 2 * S + 5, 3 * S + 8, 4 * S}) (void)Cours(place, 2, place % 2 == 0);
  const auto annulations = [&] {
    std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> toutes;
    for (std::uint32_t n : NumerosSelonIndex(TableAnnulationCours(base), 0)) {
      TypeAnnulationCours a;
      EXPECT_TRUE(LireAnnulationCours(base, n, a));
      toutes.emplace_back(n, a.DomaineAnnulation);
    }
    return toutes;
  };
  for (std::uint32_t graine : {7u, 1234u, 99991u}) {
    std::mt19937 hasard(graine);
    const auto tirage = [&](std::uint32_t n) { return static_cast<std::uint32_t>(hasard() % n); };
    for (int etape = 0; etape < 25; ++etape) {
      const std::uint8_t genre = tirage(2) == 0 ? GA_AbsProfesseur : GA_AbsClasse;
      const std::uint32_t ressource = genre == GA_AbsProfesseur ? professeur : classe;
      const std::vector<std::uint32_t> siennes = AbsencesDeRessource(base, genre, ressource, true);
      const std::uint32_t choix = tirage(6);
      bool fait = true;
      if (choix <= 1) {
        const std::uint32_t p1 = tirage(5 * S), p2 = std::min(p1 + tirage(3 * S), 5 * S - 1);
        TypeDomaineHebdomadaire semaines;
        for (std::int32_t w = 2; w <= 5; ++w)
          if (tirage(2) == 0) semaines.Inclure(w);
        if (semaines.EstVide()) semaines.Inclure(3);
        fait = SaisirAbsenceSurPlaces(base, genre, ressource, motifs[tirage(static_cast<std::uint32_t>(motifs.size()))],
                                      choix == 1, semaines, p1, p2, &r);
      } else if (choix == 2 && !siennes.empty()) {
        const std::uint32_t p1 = tirage(5 * S);
        fait = TrouerTableauDeAbsences(base, {siennes[tirage(static_cast<std::uint32_t>(siennes.size()))]}, p1,
                                       std::min(p1 + tirage(S), 5 * S - 1), SemainesDe({2, 3, 4, 5}), false, false, &r);
      } else if (choix == 3 && !siennes.empty()) {
        fait = TraiterSuppressionTableauAbsence(base, {siennes.front()}, true, true, 0, 0, &r);
      } else if (choix == 4) {
        fait = RegrouperLesAbsencesContinues(base, genre, ressource, &r);
      } else if (choix == 5 && motifs.size() > 2 && tirage(4) == 0) {
        fait = SupprimerMotifAbsence(base, motifs.back(), true, &r);
        motifs.pop_back();
      } else {
        const std::uint32_t debut = Y(static_cast<std::int32_t>(2 + tirage(4)), tirage(5), tirage(S));
        const std::uint32_t fin = debut + tirage(2 * Semaine);
        // Created straight away only where the resource has none, as the windows cut first.
        if (!AAbsenceSurPlaces(base, genre, ressource, debut, fin)) {
          ASSERT_EQ(Creer(genre, ressource, motifs[tirage(static_cast<std::uint32_t>(motifs.size()))], debut, fin),
                    TTroisCodes{});
        }
      }
      ASSERT_TRUE(fait) << graine << " " << etape << " " << choix << " " << Codes(r);
      const std::string trace = std::to_string(graine) + " " + std::to_string(etape) + " " + std::to_string(choix);
      for (TNetGenre* t : {TableAbsence(base), TableMotifAbsence(base), TableAnnulationCours(base)})
        ASSERT_EQ(VerifierTableGenre(t, false), "") << trace;
      for (std::uint32_t n : NumerosSelonIndex(TableAnnulationCours(base), 0)) {
        TypeAnnulationCours a;
        ASSERT_TRUE(LireAnnulationCours(base, n, a));
        const std::uint32_t absence = AbsenceDeCause(a.CauseAnnulation);
        TypeDomaineHebdomadaire runs;
        TCoursSurAbsence touches = CoursSurAbsence(base, absence, 2);
        for (const auto& run : touches[a.Cours]) runs.Inclure(run.Semaine);
        ASSERT_TRUE((a.DomaineAnnulation - runs).EstVide()) << trace << " cancellation " << n;
      }
      const auto avant = annulations();
      ASSERT_TRUE(CreerLesAnnulationsCoursManquantes(base, &r)) << Codes(r);
      ASSERT_EQ(annulations(), avant) << trace;
    }
  }
}

// What replaces a course at a place: its replacing teachers there (one, or 2147483647 for
// several), -1 when only study hall covers it; the course of the runs at a place.
TEST_F(Absences, TheReplacementOfACourseAtAPlaceNamesItsReplacingTeachers) {
  const std::uint32_t c = Cours(S, 2);
  const std::uint32_t a = Absence(GA_AbsProfesseur, professeur, maladie, Y(4, 1, 0), Y(4, 1, 9));
  EXPECT_EQ(CoursALaPlace(base, CoursSurAbsence(base, a, 0), S + 1, 4, 1u << SC_EnseignementNormal), c);
  EXPECT_EQ(CoursALaPlace(base, CoursSurAbsence(base, a, 0), S + 1, 4, 1u << SC_Remplacement), 0u);
  EXPECT_EQ(EtatRemplacement(base, c, S, 4), 0);
  const auto substitut = [&](std::uint8_t statut, std::initializer_list<std::uint32_t> professeurs) {
    TypeCours m = Modele(S, 2);
    m.StatutCours = statut;
    m.DomaineCours = m.DomainePotentiel = SemainesDe({4});
    const std::uint32_t s = CreerCours(m);
    for (std::uint32_t p : professeurs) AjouterRelation(s, GA_AbsProfesseur, p, SemainesDe({4}));
    EXPECT_EQ(CreerRelationCoursSubstitut(base, c, s, SemainesDe({4})), nullptr);
    return s;
  };
  (void)substitut(SC_Permanence, {});
  EXPECT_EQ(EtatRemplacement(base, c, S + 1, 4), RemplacementPermanence);
  EXPECT_EQ(EtatRemplacement(base, c, S + 1, 5), 0);
  const std::uint32_t martin = AjouterRessource(GA_AbsProfesseur), durand = AjouterRessource(GA_AbsProfesseur);
  (void)substitut(SC_Remplacement, {martin, professeur});
  EXPECT_EQ(EtatRemplacement(base, c, S + 1, 4), static_cast<std::int32_t>(martin));
  (void)substitut(SC_Remplacement, {durand});
  EXPECT_EQ(EtatRemplacement(base, c, S + 1, 4), RemplacementPlusieurs);
}

// An absence from Monday 10:00 to Tuesday 15:00, mornings ending at 12:00 and afternoons
// starting at 14:00, walks by half-days: each morning runs to the afternoon's start.
TEST_F(Absences, AnAbsenceIsWalkedByHalfDays) {
  grille.Valeur.FinMatin = 4;
  grille.Valeur.DebutApresMidi = 6;
  const std::uint32_t a = Absence(GA_AbsProfesseur, professeur, maladie, Y(2, 0, 2), Y(2, 1, 7));
  EXPECT_EQ(DemiJourneesDeLAbsence(base, a),
            (std::vector<TDemiJourneeAbsence>{{Y(2, 0, 2), Y(2, 0, 5), false}, {Y(2, 0, 6), Y(2, 0, 9), true},
                                             {Y(2, 1, 0), Y(2, 1, 5), false}, {Y(2, 1, 6), Y(2, 1, 7), true}}));
}

// The base's arrangements on a public holiday's dates: the weeks of its hand-made
// cancellations whose date of the course falls then, given back; an absence's are not its.
TEST_F(Absences, TheArrangementsOnDatesAreTheHandMadeCancellationsThen) {
  IAmenagementsJoursFeries* amenagements = ServicesJoursFeries(contexte, 0).Amenagements;
  ASSERT_NE(amenagements, nullptr);
  const std::uint32_t c = Cours(S + 1, 1);
  const double mardi3 = Debut + 14 + 1;
  EXPECT_EQ(DomaineCoursEntreDates(base, c, mardi3, mardi3 + 7), SemainesDe({3, 4}));
  (void)Absence(GA_AbsProfesseur, professeur, maladie, Y(3, 1, 0), Y(3, 1, 9));
  EXPECT_FALSE(amenagements->ExistentEntre(mardi3, mardi3));
  ASSERT_EQ(AnnulerSurDomaine(base, c, CauseAnnulationSansCause, SemainesDe({3, 5})), SemainesDe({3, 5}));
  EXPECT_TRUE(amenagements->ExistentEntre(mardi3, mardi3));
  EXPECT_FALSE(amenagements->ExistentEntre(mardi3 + 1, mardi3 + 6));
  EXPECT_TRUE(amenagements->SupprimerEntre(mardi3, mardi3));
  EXPECT_EQ(DomaineAnnulation(base, c, CauseAnnulationSansCause), SemainesDe({5}));
  EXPECT_EQ(DomaineAnnuleParAbsence(base, c), SemainesDe({3}));
  EXPECT_FALSE(amenagements->ExistentEntre(mardi3, mardi3));
}

// A first-fortnight course is not met by an absence of a second-fortnight week; a course of a
// class part is met by its class's absence, whose classes are then all away though its
// teacher is there; the course is cancelled for the absences met.
TEST_F(Absences, TheAbsencesMeetingACourseFollowItsFortnightAndItsClasses) {
  for (std::int32_t w = 1; w <= 52; ++w) grille.Valeur.DomainesFrequences[1 + (w + 1) % 2].Inclure(w);  // A odd, B even
  const std::uint32_t partie = AjouterPartieDeClasse(classe);
  const std::uint32_t c = CreerCours(Modele(S + 1, 1));
  AjouterRelation(c, GA_AbsPartie, partie);
  AjouterRelation(c, GA_AbsProfesseur, professeur);
  const TypeOccupation quinzaineA = FaireOccupation(S + 1, 1, PS_SemaineA, TypeDomaineHebdomadaire::AnneeEntiere());
  const std::uint32_t paire = Absence(GA_AbsClasse, classe, sortie, Y(4, 1, 0), Y(4, 1, 9));
  EXPECT_FALSE(AbsencesDuCours(base, c, quinzaineA));
  TAbsencesSemaines trouvees;
  EXPECT_TRUE(AbsencesDuCours(base, c, FaireOccupation(S + 1, 1, PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere()),
                              &trouvees));
  EXPECT_EQ(trouvees, (TAbsencesSemaines{{paire, SemainesDe({4})}}));
  const std::uint32_t impaire = Absence(GA_AbsClasse, classe, sortie, Y(5, 1, 0), Y(5, 1, 9));
  trouvees.clear();
  EXPECT_TRUE(AbsencesDuCours(base, c, quinzaineA, &trouvees));
  EXPECT_EQ(trouvees, (TAbsencesSemaines{{impaire, SemainesDe({5})}}));
  EXPECT_FALSE(AbsencesDeRessourceSurCours(base, GA_AbsPartie, partie, quinzaineA));

  EXPECT_TRUE(ClassesDuCoursAbsentes(base, c, S + 1, 5));
  EXPECT_FALSE(ClassesDuCoursAbsentes(base, c, S + 1, 6));
  EXPECT_TRUE(ClassesDuCoursAbsentesSurDomaine(base, c, S + 1, SemainesDe({4, 5})));
  EXPECT_FALSE(ClassesDuCoursAbsentesSurDomaine(base, c, S + 1, SemainesDe({4, 6})));
  EXPECT_FALSE(ClassesDuCoursAbsentes(base, Cours(S + 1, 1), S + 1, 5));  // no class

  ASSERT_EQ(AnnulerCoursSelonAbsences(base, c, quinzaineA), nullptr);
  EXPECT_EQ(DomaineAnnulation(base, c, static_cast<std::int32_t>(impaire)), SemainesDe({5}));
}

// The teachers accompanying a class trip become those given: the former one keeps his absence
// outside the trip's places only, the new one is absent for the trip.
TEST_F(Absences, TheAccompanyingTeachersOfAClassTripAreKeptInStep) {
  const std::uint32_t ancien = AjouterRessource(GA_AbsProfesseur);
  const std::uint32_t sortieClasse = Absence(GA_AbsClasse, classe, sortie, Y(3, 1, 2), Y(3, 1, 6));
  (void)Absence(GA_AbsProfesseur, ancien, sortie, Y(3, 1, 0), Y(3, 1, 9));
  EXPECT_EQ(ProfesseursAccompagnateurs(base, sortieClasse), std::vector<std::uint32_t>{ancien});
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(MettreAJourAccompagnateurs(base, sortieClasse, {professeur}, false, &r)) << Codes(r);
  EXPECT_EQ(ProfesseursAccompagnateurs(base, sortieClasse), std::vector<std::uint32_t>{professeur});
  EXPECT_EQ(Plages(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{Y(3, 1, 2), Y(3, 1, 6)}}));
  std::vector<std::pair<std::uint32_t, std::uint32_t>> restes;
  for (std::uint32_t n : AbsencesDeRessource(base, GA_AbsProfesseur, ancien, true))
    restes.emplace_back(PlaceDebutAbsence(base, n), PlaceFinAbsence(base, n));
  EXPECT_EQ(restes, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{Y(3, 1, 0), Y(3, 1, 1)},
                                                                         {Y(3, 1, 7), Y(3, 1, 9)}}));
  ASSERT_TRUE(MettreAJourAccompagnateurs(base, sortieClasse, {}, true, &r)) << Codes(r);
  EXPECT_TRUE(ProfesseursAccompagnateurs(base, sortieClasse).empty());
  EXPECT_TRUE(Plages().empty());
  EXPECT_FALSE(MettreAJourAccompagnateurs(base, Absence(GA_AbsClasse, classe, maladie, 5, 6), {professeur}, false));
}

// An absence of a base whose year starts two weeks earlier comes into this one two weeks
// sooner, only over the places its resource has free here, its start moved off a public
// holiday; one that ends before this year goes; a merge that does not take the absences
// copies none.
TEST_F(Absences, AMergedAbsenceComesByDateOverThePlacesLeftFree) {
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TGrilleFixe grilleSource;
  grilleSource.Valeur = GrilleEssai(60, S, {0, 1, 2, 3, 4}, 2, Debut - 14, Debut + 52 * 7);
  ServicesParametres(contexte, 8).Grille = &grilleSource;
  const auto source = [&](std::uint32_t debut, std::uint32_t fin) {
    TypeAbsence a;
    a.PlaceDebut = debut;
    a.PlaceFin = fin;
    a.Motif = 1;
    a.Ressource = 1;
    std::uint32_t n = 0;
    EXPECT_EQ(TableAbsence(autre)->Creer(&a, n), nullptr);
  };
  source(Y(4, 0, 0), Y(4, 4, 9));   // week 2 here
  source(Y(5, 0, 3), Y(5, 1, 6));   // from the Monday of week 3 here, a public holiday
  source(Y(1, 0, 0), Y(1, 4, 9));   // before this year
  ASSERT_TRUE(CreerJourFerie(base, Debut + 14, Debut + 14));
  (void)Absence(GA_AbsProfesseur, professeur, sortie, Y(2, 2, 0), Y(2, 2, 9));
  EXPECT_EQ(ConvertirPlacesEntreBases(autre, base, Y(5, 0, 3), Y(5, 1, 6), 0), (std::pair{Y(3, 1, 0), Y(3, 1, 6)}));
  EXPECT_EQ(ConvertirPlacesEntreBases(autre, base, Y(5, 0, 3), Y(5, 0, 6), 0), std::nullopt);
  const auto fusionner = [&](bool avecAbsences) {
    TOptionsFusionCours options;
    options.AvecSubstituts = avecAbsences;
    auto parametres = CreerPossede<TNetParametresFusion>(0, &options);
    parametres->SetBaseSource(autre);
    parametres->SetBaseDestination(base);
    parametres->Genre = 1;
    parametres->Correspondances.NoterCorrespondanceFusion(TableMotifAbsence(autre), 1, maladie);
    parametres->Correspondances.NoterCorrespondanceFusion(TableDuGenre(autre, "PROFESSEUR"), 1, professeur);
    (void)TCustomNetTable::Fusionner(TableAbsence(base), TableAbsence(autre), parametres.get());
    TResultat* r = nullptr;
    parametres->TransfererResultat(r);
    EXPECT_EQ(r, nullptr) << TexteResultat(r);
    Liberer(r);
  };
  fusionner(false);
  EXPECT_EQ(Nombre(), 1u);
  fusionner(true);
  EXPECT_EQ(Plages(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                          {Y(2, 0, 0), Y(2, 1, 9)}, {Y(2, 2, 0), Y(2, 2, 9)}, {Y(2, 3, 0), Y(2, 4, 9)},
                          {Y(3, 1, 0), Y(3, 1, 6)}}));
  ServicesParametres(contexte, 8).Grille = nullptr;
  Liberer(autre);
}

}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// The teacher display of the absences: its selection, its answer, what it was told.
// A class's trip cancels its Tuesday course on week 3: the course counts as cancelled by an
// absence of the class and of each of its parts, not of the teacher, another class's part or
// another week; that cancellation alone stands on week 3, and one by hand alone on week 5 until
// a substitute stands there. Detaching turns the trip's cancellation into one by hand.
TEST_F(Absences, ACancellationTellsWhoseAbsenceAndWhetherItStandsAlone) {
  const std::uint32_t c = Cours(10, 2, true);
  const std::uint32_t voyage = Absence(GA_AbsClasse, classe, sortie, Y(3, 1, 0), Y(3, 1, 9));
  ASSERT_EQ(DomaineAnnulation(base, c, static_cast<std::int32_t>(voyage)), SemainesDe({3}));
  const std::uint32_t partie = AjouterPartieDeClasse(classe);
  const std::uint32_t autrePartie = AjouterPartieDeClasse(AjouterRessource(GA_AbsClasse));
  struct TCas {
    std::int32_t Semaine;
    std::uint8_t Genre;
    std::uint32_t Ressource;
    bool Annule;
  };
  for (const TCas& x : {TCas{3, GA_AbsClasse, classe, true}, TCas{3, GA_AbsPartie, partie, true},
                        TCas{3, GA_AbsPartie, autrePartie, false}, TCas{3, GA_AbsProfesseur, professeur, false},
                        TCas{4, GA_AbsClasse, classe, false}})
    EXPECT_EQ(EstAnnuleParAbsenceDeRessource(base, c, SemainesDe({x.Semaine}), x.Genre, x.Ressource), x.Annule)
        << x.Semaine << " " << int{x.Genre} << " " << x.Ressource;

  EXPECT_TRUE(EstAnnuleSeulementPar(base, c, static_cast<std::int32_t>(voyage), SemainesDe({3})));
  EXPECT_FALSE(EstAnnuleSeulementPar(base, c, CauseAnnulationSansCause, SemainesDe({3})));
  ASSERT_EQ(AnnulerSurDomaine(base, c, CauseAnnulationSansCause, SemainesDe({3, 5})), SemainesDe({3, 5}));
  EXPECT_FALSE(EstAnnuleSeulementPar(base, c, static_cast<std::int32_t>(voyage), SemainesDe({3})));
  EXPECT_TRUE(EstAnnuleSeulementPar(base, c, CauseAnnulationSansCause, SemainesDe({5})));
  TypeCours m = Modele(10, 2);
  m.StatutCours = SC_Remplacement;
  m.DomaineCours = m.DomainePotentiel = SemainesDe({5});
  ASSERT_EQ(CreerRelationCoursSubstitut(base, c, CreerCours(m), SemainesDe({5})), nullptr);
  EXPECT_FALSE(EstAnnuleSeulementPar(base, c, CauseAnnulationSansCause, SemainesDe({5})));

  ASSERT_TRUE(DetacherDesAbsences(base));
  EXPECT_TRUE(DomaineAnnuleParAbsence(base, c).EstVide());
  EXPECT_EQ(DomaineAnnulation(base, c, CauseAnnulationSansCause), SemainesDe({3, 5}));
  EXPECT_TRUE(AbsenceExiste(base, voyage));
  EXPECT_EQ(AnnulationsDuCours(base, c).size(), 1u);
}

// An absence entered without cancelling: the course of the absent teacher on the grid gets its
// cancellation when asked, the same course off the grid gets none.
TEST_F(Absences, ACoursesTeachersAbsencesCancelItOnceItIsOnTheGrid) {
  std::uint32_t absence = 0;
  ASSERT_EQ(Creer(GA_AbsProfesseur, professeur, maladie, Y(3, 1, 0), Y(3, 1, 9), false, &absence), TTroisCodes{});
  const std::uint32_t pose = Cours(10, 2);
  TypeCours m = Modele(10, 2);
  m.Etat = EC_NonPlace;
  m.DomaineCours = {};
  const std::uint32_t nonPose = CreerCours(m);
  AjouterRelation(nonPose, GA_AbsProfesseur, professeur);
  ASSERT_TRUE(AnnulationsDuCours(base, pose).empty());
  TResultatParCode* r = nullptr;
  for (const std::uint32_t c : {nonPose, pose}) {
    EXPECT_TRUE(CreerAnnulationsDesProfesseursDuCours(base, c, &r)) << Codes(r);
    Liberer(r);
    r = nullptr;
  }
  EXPECT_TRUE(AnnulationsDuCours(base, nonPose).empty());
  EXPECT_EQ(DomaineAnnulation(base, pose, static_cast<std::int32_t>(absence)), SemainesDe({3}));
}

// The subjects a teacher teaches are those his relations give him, else his courses' own; a
// link is made for each one missing, those already there are kept, a teacher without courses
// gets none, and checking only writes nothing.
TEST_F(Absences, TheSubjectsTaughtGiveTheReplacementLinksThatAreMissing) {
  const std::uint32_t maths = AjouterMatiere("Maths"), latin = AjouterMatiere("Latin"), grec = AjouterMatiere("Grec");
  const auto coursDe = [&](std::uint32_t prof, std::uint32_t matiere, std::uint32_t matiereRelation) {
    TypeCours m = Modele(10, 1);
    m.Matiere = matiere;
    const std::uint32_t c = CreerCours(m);
    TypeRelationCoursRessource r = TRelationCoursRessource::Initialiser(base);
    r.Cours = c, r.GenreRessource = GA_AbsProfesseur, r.Ressource = prof, r.Matiere = matiereRelation;
    r.DomaineRelation = TypeDomaineHebdomadaire::AnneeEntiere();
    (void)Ajouter(GenreRelationCoursRessource, &r);
  };
  coursDe(professeur, maths, 0);
  coursDe(professeur, latin, grec);
  EXPECT_EQ(MatieresEnseigneesDuRemplacant(base, professeur), (std::vector<std::uint32_t>{maths, grec}));

  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerRelationRemplacantMatiere(base, professeur, maths, &r)) << Codes(r);
  Liberer(r);
  r = nullptr;
  const std::uint32_t deja = RelationRemplacantMatiere(base, professeur, maths);
  ASSERT_NE(deja, 0u);
  const std::uint32_t sansCours = AjouterRessource(GA_AbsProfesseur), verifie = AjouterRessource(GA_AbsProfesseur);
  coursDe(verifie, latin, 0);
  EXPECT_TRUE(CreerMatieresEnseigneesDuRemplacant(base, verifie, &r, 1)) << Codes(r);
  EXPECT_TRUE(RelationsDuRemplacant(base, verifie).empty());
  EXPECT_TRUE(CreerMatieresEnseigneesDuRemplacant(base, sansCours, &r)) << Codes(r);
  EXPECT_TRUE(RelationsDuRemplacant(base, sansCours).empty());
  ASSERT_TRUE(CreerMatieresEnseigneesDuRemplacant(base, professeur, &r)) << Codes(r);
  Liberer(r);
  EXPECT_EQ(RelationRemplacantMatiere(base, professeur, maths), deja);
  EXPECT_NE(RelationRemplacantMatiere(base, professeur, grec), 0u);
  EXPECT_EQ(RelationRemplacantMatiere(base, professeur, latin), 0u);
  EXPECT_EQ(RelationsDuRemplacant(base, professeur).size(), 2u);
}

class TAffichageProfesseursEssai : public IAffichageAbsencesProfesseurs {
 public:
  std::vector<std::uint32_t> Selection;
  bool Oui = true;
  std::vector<std::string> Questions;
  int Actualisations = 0;
  std::vector<std::uint32_t> ProfesseursSelectionnes() override { return Selection; }
  bool Confirmer(const std::string& texte) override {
    Questions.push_back(texte);
    return Oui;
  }
  void ActualiserAffichages() override { ++Actualisations; }
};

}  // namespace

// The selected teachers' absences go after the confirmation, their courses given back; a
// teacher left out keeps his; the answer No or no display deletes nothing.
TEST_F(Absences, TheSelectedTeachersAbsencesAreDeletedAfterTheConfirmation) {
  const std::uint32_t autre = AjouterRessource(GA_AbsProfesseur);
  const std::uint32_t c = Cours(S + 1, 1);
  (void)Absence(GA_AbsProfesseur, professeur, maladie, Y(3, 1, 0), Y(3, 1, 9));
  (void)Absence(GA_AbsProfesseur, professeur, sortie, Y(5, 0, 0), Y(5, 4, 9));
  (void)Absence(GA_AbsProfesseur, autre, maladie, Y(3, 1, 0), Y(3, 1, 9));
  ASSERT_EQ(DomaineAnnuleParAbsence(base, c), SemainesDe({3, 5}));
  EXPECT_FALSE(SupprimerAbsencesProfesseursSelectionnes(base));

  TAffichageProfesseursEssai affichage;
  affichage.Selection = {professeur};
  affichage.Oui = false;
  InstallerAffichageAbsencesProfesseurs(contexte, 0, &affichage);
  EXPECT_FALSE(SupprimerAbsencesProfesseursSelectionnes(base));
  EXPECT_EQ(Nombre(), 3u);
  ASSERT_EQ(affichage.Questions.size(), 1u);
  EXPECT_EQ(affichage.Questions[0], "Voulez-vous supprimer les absences des professeurs sélectionnés ?");

  affichage.Oui = true;
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerAbsencesProfesseursSelectionnes(base, &r)) << Codes(r);
  InstallerAffichageAbsencesProfesseurs(contexte, 0, nullptr);
  EXPECT_TRUE(Plages().empty());
  EXPECT_EQ(AbsencesDeRessource(base, GA_AbsProfesseur, autre).size(), 1u);
  EXPECT_TRUE(DomaineAnnuleParAbsence(base, c).EstVide());
  EXPECT_EQ(affichage.Actualisations, 1);
}


// The week-by-week layer reads an absence as its first and last open places (a Saturday end
// goes back to Friday's last step), finds the resources absent at an occupation and the public
// holidays on its weeks, and a cancellation given no weeks is deleted.
TEST_F(Absences, TheWeekByWeekLayerReadsTheAbsencesAndTheirCancellations) {
  IAbsencesParSemaine* parSemaine = TEmploiDuTempsParSemaine::Instance(contexte, 0).Services().Absences;
  ASSERT_NE(parSemaine, nullptr);
  const std::uint32_t c = Cours(10, 2);
  // Grid places P to P + L - 1 on the weeks, every week of the fortnight.
  const auto A = [](std::uint32_t p, std::uint32_t l, std::initializer_list<std::int32_t> semaines) {
    return TypeOccupation{p, l, PS_SemaineAB, SemainesDe(semaines)};
  };
  const std::uint32_t absence = Absence(GA_AbsProfesseur, professeur, maladie, Y(3, 1, 5), Y(4, 5, 3));
  TAbsenceParSemaine lue;
  ASSERT_TRUE(parSemaine->LireAbsence(static_cast<std::int32_t>(absence), lue));
  EXPECT_EQ(std::make_tuple(lue.Genre, lue.Ressource, lue.SemaineDebut, lue.PlaceDebut, lue.SemaineFin, lue.PlaceFin),
            std::make_tuple(GA_AbsProfesseur, professeur, 3, 15u, 4, 49u));
  EXPECT_FALSE(parSemaine->LireAbsence(9999, lue));
  EXPECT_TRUE(parSemaine->RessourceAbsente(c, A(10, 2, {4})));
  EXPECT_FALSE(parSemaine->RessourceAbsente(c, A(10, 2, {5})));
  EXPECT_TRUE(parSemaine->RessourceAbsenteSur(GA_AbsProfesseur, professeur, A(16, 1, {3})));
  EXPECT_FALSE(parSemaine->RessourceAbsenteSur(GA_AbsProfesseur, professeur, A(14, 1, {3})));
  EXPECT_FALSE(parSemaine->JourFerie(A(10, 2, {5, 6})));
  ASSERT_TRUE(CreerJourFerie(base, Debut + 28 + 1, Debut + 28 + 1));  // the Tuesday of week 5
  EXPECT_TRUE(parSemaine->JourFerie(A(10, 2, {5, 6})));
  EXPECT_FALSE(parSemaine->JourFerie(A(20, 2, {5, 6})));

  const std::vector<TAnnulationCours> annulations = parSemaine->Annulations(c);
  ASSERT_EQ(annulations.size(), 1u);
  EXPECT_EQ(annulations[0].Cause, static_cast<std::int32_t>(absence));
  EXPECT_EQ(annulations[0].Domaine, SemainesDe({4}));  // on week 3 the course ends before the absence
  parSemaine->ModifierDomaineAnnulation(annulations[0].Numero, SemainesDe({4, 6}));
  EXPECT_EQ(DomaineAnnuleParAbsence(base, c), SemainesDe({4, 6}));
  parSemaine->ModifierDomaineAnnulation(annulations[0].Numero, {});
  EXPECT_TRUE(parSemaine->Annulations(c).empty());
}

// In the conversion of an older base, a replacement course's group name on a class still holds
// while its normal course has that name for the class; a replacement course without normal
// course keeps its names.
TEST_F(Absences, AReplacementCoursesGroupNameHoldsWhileItsNormalCourseHasIt) {
  ISubstitutsConversion* substituts = ServicesConversion(contexte, 0).Substituts;
  ASSERT_NE(substituts, nullptr);
  const std::uint32_t normal = Cours(10, 2);
  TypeCours m = Modele(10, 2);
  m.StatutCours = SC_Remplacement;
  const std::uint32_t remplacement = CreerCours(m);
  (void)AjouterRelation(normal, GA_AbsClasse, classe, TypeDomaineHebdomadaire::AnneeEntiere(), "A");
  const std::uint32_t memeNom = AjouterRelation(remplacement, GA_AbsClasse, classe, SemainesDe({1, 2}), "A");
  const std::uint32_t autreNom = AjouterRelation(remplacement, GA_AbsClasse, classe, SemainesDe({3}), "B");
  EXPECT_TRUE(substituts->CompositionConforme(remplacement, autreNom));
  ASSERT_EQ(ServicesSubstituts(contexte, 0).Liens->Lier(normal, remplacement, SemainesDe({1, 2, 3})), nullptr);
  EXPECT_TRUE(substituts->CompositionConforme(remplacement, memeNom));
  EXPECT_FALSE(substituts->CompositionConforme(remplacement, autreNom));
}

// A base of an older version: the header it writes.
TVersionLogiciel versionAncienneAbsences;
class BaseAncienneAbsences : public TNetBaseZoK {
 public:
  using TNetBaseZoK::TNetBaseZoK;
  TVersionLogiciel EnteteCourante() override { return versionAncienneAbsences; }
};
TNetSessionDeTravail* sessionAncienneAbsences(TNetBase*) { return Creer<TSessionOrdres>(); }

class AbsencesAnciennes : public Absences {
 protected:
  // Base 0 becomes one saved by that version, with the reasons and two teachers.
  void Ancienne(std::uint32_t majeure, std::uint32_t mineure, std::uint32_t release) {
    versionAncienneAbsences = TVersionLogiciel::Nouvelle("ZOK", majeure, mineure, release, 0);
    Liberer(base);
    base = brevanor::Creer<BaseAncienneAbsences>(&contexte, 0, Chemin(), ".ZOK", nullptr, &sessionAncienneAbsences);
    base->DefinirEntete(versionAncienneAbsences);
    base->DeclarerTablesDe(RegistreGenresTables());
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerMotifsAbsenceParDefaut(base, &r)) << Codes(r);
    maladie = MotifParRang(1);
    professeur = AjouterRessource(GA_AbsProfesseur);
    remplacant = AjouterRessource(GA_AbsProfesseur);
    classe = AjouterRessource(GA_AbsClasse);
    // What a course names, made again in this base.
    matiere = AjouterMatiere("Histoire");
    histoire = AjouterMatiere("Géographie");
    discipline = AjouterNombre(GenreDisciplineEssai, 1);
    TypePonderationEssai p;
    ponderation = Ajouter(GenrePonderationEssai, &p);
    alternance = AjouterNombre(GenreAlternanceEssai, 1);
    modalite = AjouterNombre(GenreModaliteEssai, 1);
    ServicesCours(contexte, 0).DisciplineVide = discipline;
    ServicesCours(contexte, 0).ModaliteParDefaut = modalite;
    referencesSubstituts.Matiere = matiere;
    referencesSubstituts.Alternance = alternance;
    referencesSubstituts.Ponderation = ponderation;
    ServicesEmploiDuTemps(contexte, 0).References = &referencesSubstituts;
  }
  // A teacher's absence as the older layout stores it (the replacement as the teacher's ident).
  void AbsenceAncienne(std::uint32_t debut, std::uint32_t fin, std::int32_t remplacement, std::uint32_t matiere) {
    TypeAbsence a;
    a.PlaceDebut = debut;
    a.PlaceFin = fin;
    a.Motif = maladie;
    a.Ressource = professeur;
    a.Remplacement = remplacement;
    a.Matiere = matiere;
    a.Supplement = 77;
    (void)Ajouter(GenreAbsence, &a);
  }
  // Saved in the older layouts and read again as the program opens it; the read's errors.
  std::string SauverEtRelire() {
    TResultat* r = base->EcrireFichiers(nullptr);
    EXPECT_EQ(r, nullptr) << TexteResultat(r);
    Liberer(base);
    base = brevanor::Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, &sessionAncienneAbsences);
    base->DefinirEntete(versionAncienneAbsences);
    base->DeclarerTablesDe(RegistreGenresTables());
    r = base->LireFichiers(nullptr);
    const std::string texte = TexteResultat(r);
    Liberer(r);
    return texte;
  }
  std::uint32_t IdentProfesseur(std::uint32_t p) { return TNetQo::IdentDeNumeroDe(TableDuGenre(base, "PROFESSEUR"), p); }

  // A base of 12.0.3 whose teacher, away on Tuesday of week 3 (replaced), Thursday (a study
  // hall) and Friday (no replacement), has a course on Tuesday 8:00-10:00 and Thursday 8:00;
  // opened and converted.
  void Convertie() {
    ASSERT_NO_FATAL_FAILURE(Ancienne(12, 0, 3));
    mardi = Cours(10, 2);
    jeudi = Cours(30, 1);
    AbsenceAncienne(Y(3, 1, 0), Y(3, 1, 9), static_cast<std::int32_t>(IdentProfesseur(remplacant)), histoire);
    AbsenceAncienne(Y(3, 3, 0), Y(3, 3, 9), -1, histoire);
    AbsenceAncienne(Y(3, 4, 0), Y(3, 4, 9), 0, 0);
    ASSERT_EQ(SauverEtRelire(), "");
    ASSERT_EQ(brevanor::AbsencesAnciennes(base).size(), 3u);
    ASSERT_TRUE(ConvertirAbsencesAvecRemplacement(base));
  }

  std::uint32_t remplacant = 0, histoire = 0, mardi = 0, jeudi = 0;
  TReferencesSubstituts referencesSubstituts;
};

// Each older layout (before 11: no subject; before 12.0.2: the subject; before 13: one more
// value) is read through its own reader and kept aside with its replacement (a teacher, a study
// hall, none; an unknown teacher reported and read as none) and its subject; the absences' table
// stays empty until the conversion.
TEST_F(AbsencesAnciennes, EachOlderLayoutKeepsTheReplacementAndTheSubjectAside) {
  struct TCas {
    std::uint32_t Majeure, Mineure, Release;
    const char* Lecteur;
    bool AvecMatiere, AvecSupplement;
  };
  for (const TCas& c : {TCas{10, 5, 0, "TNetAbsenceAvant1100", false, false},
                        TCas{12, 0, 1, "TNetAbsenceAvant1202", true, false},
                        TCas{12, 0, 3, "TNetAbsenceAvant1300", true, true}}) {
    SCOPED_TRACE(c.Lecteur);
    Ancienne(c.Majeure, c.Mineure, c.Release);
    ASSERT_EQ(TableAbsence(base)->NomLecteur(), c.Lecteur);
    const auto identRemplacant = static_cast<std::int32_t>(IdentProfesseur(remplacant));
    AbsenceAncienne(Y(3, 1, 0), Y(3, 1, 9), identRemplacant, histoire);
    AbsenceAncienne(Y(3, 3, 0), Y(3, 3, 4), -1, histoire);
    AbsenceAncienne(Y(4, 0, 0), Y(4, 4, 9), 0, 0);
    AbsenceAncienne(Y(5, 0, 0), Y(5, 0, 9), 9999, histoire);
    const std::uint32_t maladieAvant = maladie, professeurAvant = professeur, remplacantAvant = remplacant,
                        histoireAvant = histoire;
    const std::string erreurs = SauverEtRelire();
    EXPECT_NE(erreurs.find("Professeur référencé inexistant"), std::string::npos) << erreurs;
    EXPECT_EQ(erreurs.find("Motif absence inexistant"), std::string::npos) << erreurs;
    EXPECT_EQ(TableAbsence(base)->NombreArticles(), 0u);
    const std::vector<TypeAbsenceAvant13> lues = brevanor::AbsencesAnciennes(base);
    ASSERT_EQ(lues.size(), 4u);
    const std::uint32_t matiere = c.AvecMatiere ? histoireAvant : 1;
    const std::vector<std::tuple<std::uint32_t, std::uint32_t, std::int32_t, std::uint32_t>> attendues{
        {Y(3, 1, 0), Y(3, 1, 9), static_cast<std::int32_t>(remplacantAvant), matiere},
        {Y(3, 3, 0), Y(3, 3, 4), -1, matiere},
        {Y(4, 0, 0), Y(4, 4, 9), 0, c.AvecMatiere ? 0 : 1},
        {Y(5, 0, 0), Y(5, 0, 9), 0, matiere}};
    for (std::size_t i = 0; i < lues.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(std::make_tuple(lues[i].PlaceDebut, lues[i].PlaceFin, lues[i].Remplacement, lues[i].Matiere),
                attendues[i]);
      EXPECT_EQ(lues[i].Professeur, professeurAvant);
      EXPECT_EQ(lues[i].Motif, maladieAvant);
      EXPECT_EQ(lues[i].Supplement, c.AvecSupplement ? 77u : 0u);
    }
  }
  // A current base reads no older absences.
  Liberer(base);
  base = brevanor::Creer<TNetBaseZoK>(&contexte, 0, Chemin(), ".ZOK", nullptr, &sessionAncienneAbsences);
  base->DeclarerTablesDe(RegistreGenresTables());
  EXPECT_EQ(TableAbsence(base)->NomLecteur(), "TNetAbsence");
  EXPECT_TRUE(brevanor::AbsencesAnciennes(base).empty());
}

// The conversion makes each older record the teacher's absence, its courses cancelled and laid
// again with the replacing teacher or as a study hall on each week, with the old subject; the
// absences touching over the teacher's days merge, and the saved base keeps them all.
TEST_F(AbsencesAnciennes, TheConversionLaysTheReplacementsAsSubstituteCourses) {
  ASSERT_NO_FATAL_FAILURE(Convertie());
  EXPECT_TRUE(brevanor::AbsencesAnciennes(base).empty());
  // Tuesday alone; Thursday and Friday merged.
  EXPECT_EQ(Plages(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{Y(3, 1, 0), Y(3, 1, 9)},
                                                                           {Y(3, 3, 0), Y(3, 4, 9)}}));
  EXPECT_EQ(DomaineAnnuleParAbsence(base, mardi), SemainesDe({3}));
  EXPECT_EQ(DomaineAnnuleParAbsence(base, jeudi), SemainesDe({3}));
  const auto substitutDe = [&](std::uint32_t normal) -> std::uint32_t {
    for (std::uint32_t n : NumerosSelonIndex(TCours::Table(base), 0)) {
      TypeRelationCoursSubstitut lien;
      if (LireRelationCoursSubstitut(base, RelationDuSubstitut(base, n), lien) && lien.CoursNormal == normal) return n;
    }
    return 0;
  };
  const std::uint32_t remplacement = substitutDe(mardi), permanence = substitutDe(jeudi);
  ASSERT_NE(remplacement, 0u);
  ASSERT_NE(permanence, 0u);
  const TypeCours r = Lire(remplacement), p = Lire(permanence);
  EXPECT_EQ(r.StatutCours, SC_Remplacement);
  EXPECT_EQ(p.StatutCours, SC_Permanence);
  EXPECT_EQ(std::make_pair(r.Place, r.Duree), std::make_pair(10u, 2u));
  EXPECT_EQ(TCours::GetDomaine(base, remplacement), SemainesDe({3}));
  const std::vector<std::uint32_t> professeurs = TRelationCoursRessource::RelationsDuCoursDeGenre(base, remplacement, 0);
  ASSERT_EQ(professeurs.size(), 1u);
  TypeRelationCoursRessource relation;
  ASSERT_TRUE(TRelationCoursRessource::Lire(base, professeurs[0], relation));
  EXPECT_EQ(relation.Ressource, remplacant);
  EXPECT_EQ(TCours::GetMatiere(base, remplacement), histoire);
  EXPECT_EQ(TCours::GetMatiere(base, permanence), histoire);
  // Saved as this version's absences, nothing is waiting any more.
  Rouvrir();
  EXPECT_EQ(AbsencesDeRessource(base, GA_AbsProfesseur, professeur).size(), 2u);
  EXPECT_TRUE(brevanor::AbsencesAnciennes(base).empty());
}

// A base of 12.0.3 merged into this one: opened as the merge's other base, its absences kept
// aside by the older layout are converted as any older base read, then come over as this
// version's absences (the Thursday and Friday ones merged into one).
TEST_F(AbsencesAnciennes, AnOlderBaseMergedBringsItsAbsences) {
  ASSERT_NO_FATAL_FAILURE(Ancienne(12, 0, 3));
  AbsenceAncienne(Y(3, 1, 0), Y(3, 1, 9), 0, 0);
  AbsenceAncienne(Y(3, 3, 0), Y(3, 3, 9), 0, 0);
  AbsenceAncienne(Y(3, 4, 0), Y(3, 4, 9), 0, 0);
  ASSERT_EQ(SauverEtRelire(), "");
  ASSERT_EQ(Nombre(), 0u);
  TNetBase* autre = brevanor::Creer<TNetBaseZoK>(&contexte, 8, Chemin(), ".ZOK", nullptr, &sessionAncienneAbsences);
  autre->DefinirEntete(versionAncienneAbsences);
  autre->DeclarerTablesDe(RegistreGenresTables());
  ServicesParametres(contexte, 8).Grille = &grille;
  TResultat* lu = autre->LireFichiers(nullptr);
  EXPECT_EQ(lu, nullptr) << TexteResultat(lu);
  Liberer(lu);
  ASSERT_EQ(brevanor::AbsencesAnciennes(autre).size(), 3u);
  ASSERT_TRUE(ConvertirAbsencesAvecRemplacement(autre));
  ASSERT_EQ(TableAbsence(autre)->NombreArticles(), 2u);

  TOptionsFusionCours options;
  options.AvecSubstituts = true;
  auto parametres = CreerPossede<TNetParametresFusion>(0, &options);
  parametres->SetBaseSource(autre);
  parametres->SetBaseDestination(base);
  parametres->Genre = 1;
  parametres->Correspondances.NoterCorrespondanceFusion(TableMotifAbsence(autre), maladie, maladie);
  parametres->Correspondances.NoterCorrespondanceFusion(TableDuGenre(autre, "PROFESSEUR"), professeur, professeur);
  (void)TCustomNetTable::Fusionner(TableAbsence(base), TableAbsence(autre), parametres.get());
  TResultat* r = nullptr;
  parametres->TransfererResultat(r);
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  EXPECT_EQ(Plages(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{Y(3, 1, 0), Y(3, 1, 9)},
                                                                           {Y(3, 3, 0), Y(3, 4, 9)}}));
  ServicesParametres(contexte, 8).Grille = nullptr;
  Liberer(autre);
}

// What the substitutes of a converted base bring: the replacing teacher (not the course's own),
// the study hall's word, the durations, the place a resource holds, the weeks between dates, and
// how the course stands for the absent teacher, for another and after a cancellation by hand.
TEST_F(AbsencesAnciennes, TheSubstitutesOfACourseTellWhoReplacesWhatAndHow) {
  ASSERT_NO_FATAL_FAILURE(Convertie());
  const TypeDomaineHebdomadaire s3 = SemainesDe({3}), s4 = SemainesDe({4});
  const std::uint32_t remplacement = SubstitutsDuCours(base, mardi, s3).at(0);
  EXPECT_EQ(ProfesseursRemplacants(base, mardi, s3), std::vector<std::uint32_t>{remplacant});
  EXPECT_TRUE(ProfesseursRemplacants(base, mardi, s4).empty());
  EXPECT_TRUE(ProfesseursRemplacants(base, jeudi, s3).empty());
  const TRessourcesParGenre apportees = RessourcesApporteesParSubstituts(base, mardi, 0, s3);
  EXPECT_EQ(apportees[GenreProfesseur], std::set<std::uint32_t>{remplacant});
  for (std::uint8_t g = 1; g < NombreGenresRessources; ++g) EXPECT_TRUE(apportees[g].empty()) << int{g};
  const std::string nom = TexteListeProfesseurs(base, {remplacant});
  ASSERT_FALSE(nom.empty());
  EXPECT_EQ(TexteListeProfesseurs(base, {remplacant, professeur}),
            nom + ", " + TexteListeProfesseurs(base, {professeur}));
  EXPECT_EQ(TexteRemplacement(base, mardi, s3), nom);
  EXPECT_EQ(TexteRemplacement(base, jeudi, s3), TraduireOuCle("WinOutilSubstitutPermanence"));
  EXPECT_EQ(TexteRemplacement(base, mardi, s4), "");

  EXPECT_EQ(DureeSubstituts(base, mardi, s3), 2u);
  EXPECT_EQ(DureeSubstituts(base, jeudi, s3, SansPermanences), 0u);
  EXPECT_FALSE(SansSubstitut(base, jeudi, s3));
  EXPECT_TRUE(SansSubstitut(base, jeudi, s3, SansPermanences));
  EXPECT_FALSE(ASubstitutSansRessource(base, mardi, s3));
  EXPECT_TRUE(RessourceDansCoursALaPlace(base, remplacement, GenreProfesseur, 3, 11, remplacant));
  EXPECT_FALSE(RessourceDansCoursALaPlace(base, remplacement, GenreProfesseur, 3, 12, remplacant));
  EXPECT_FALSE(RessourceDansCoursALaPlace(base, remplacement, GenreProfesseur, 4, 11, remplacant));
  EXPECT_FALSE(RessourceDansCoursALaPlace(base, remplacement, GenreProfesseur, 3, 11, professeur));

  EXPECT_TRUE(EstAnnuleParAbsenceSurDomaine(base, mardi, s3));
  EXPECT_FALSE(EstAnnuleParAbsenceSurDomaine(base, mardi, SemainesDe({3, 4})));
  EXPECT_FALSE(EstAnnuleParAbsenceSurDomaine(base, mardi, {}));
  EXPECT_EQ(DomaineSubstitueEntreDates(base, mardi, Debut + 14, Debut + 20), s3);
  EXPECT_TRUE(DomaineSubstitueEntreDates(base, mardi, Debut + 21, Debut + 27).EstVide());
  const std::map<std::uint32_t, TypeDomaineHebdomadaire> semaine3{{remplacement, s3}};
  EXPECT_EQ(SubstitutsEntreDates(base, mardi, 0, false, Debut + 14, Debut + 20), semaine3);
  EXPECT_EQ(SubstitutsEntreDates(base, mardi, 0, true, Debut, Debut + 60), semaine3);
  EXPECT_TRUE(SubstitutsEntreDates(base, mardi, 0, false, Debut + 21, Debut + 27).empty());
  EXPECT_TRUE(SubstitutsEntreDates(base, jeudi, SansPermanences, false, Debut + 14, Debut + 20).empty());

  // The absent teacher's own absence and a substitute; another teacher sees another's absence.
  EXPECT_EQ(EtatAnnulationPourRessource(base, mardi, GenreProfesseur, s3, professeur),
            AnnulationParRessource | ModificationSansAbsence);
  EXPECT_EQ(EtatAnnulationPourRessource(base, mardi, GenreProfesseur, s3, remplacant),
            AnnulationParAutreAbsence | ModificationSansAbsence);
  const std::uint32_t lundi = Cours(0, 1);
  ASSERT_EQ(CreerAnnulationCours(base, lundi, CauseAnnulationSansCause, SemainesDe({3, 5})), nullptr);
  EXPECT_EQ(EtatAnnulationPourRessource(base, lundi, GenreProfesseur, s3, professeur), ModificationSansAbsence);
  EXPECT_EQ(EtatAnnulationPourRessource(base, lundi, GenreProfesseur, s4, professeur), 0);
  const std::uint32_t annulation = ChercherAnnulationCours(base, lundi, CauseAnnulationSansCause);
  EXPECT_EQ(DomaineAnnulationEntreDates(base, annulation, Debut + 14, Debut + 27), SemainesDe({3}));
}

// What replaces a course at a place (the teacher, a study hall), and the week's arrangements:
// the substitution courses and a cancellation by hand are found and removed, the absences'
// cancellations stay with their absences.
TEST_F(AbsencesAnciennes, TheArrangementsOfAWeekAreFoundAndRemovedButTheAbsencesCancellations) {
  ASSERT_NO_FATAL_FAILURE(Convertie());
  const TypeDomaineHebdomadaire s3 = SemainesDe({3}), s4 = SemainesDe({4});
  EXPECT_EQ(EtatRemplacement(base, mardi, 11, 3), static_cast<std::int32_t>(remplacant));
  EXPECT_EQ(EtatRemplacement(base, jeudi, 30, 3), RemplacementPermanence);
  EXPECT_EQ(EtatRemplacement(base, jeudi, 30, 4), 0);
  EXPECT_TRUE(EstEnPermanence(base, jeudi, s3, -1, true));
  EXPECT_FALSE(EstEnPermanence(base, mardi, s3, -1, false));
  EXPECT_EQ(SubstitutsDuCours(base, jeudi, s3, SansPermanences), std::vector<std::uint32_t>{});
  ASSERT_EQ(SubstitutsDuCours(base, mardi, s3).size(), 1u);
  EXPECT_TRUE(SubstitutsDuCours(base, mardi, s4).empty());

  // Only the absences' cancellations on week 4: nothing arranged there.
  const std::uint32_t lundi = Cours(0, 1);
  ASSERT_EQ(Creer(GA_AbsProfesseur, professeur, maladie, Y(4, 0, 0), Y(4, 0, 9)), TTroisCodes{});
  ASSERT_EQ(DomaineAnnuleParAbsence(base, lundi), s4);
  EXPECT_FALSE(ExisteModificationsSurDomaine(base, s4, false));
  EXPECT_TRUE(ExisteModificationsSurDomaine(base, s4, true));
  EXPECT_TRUE(ExisteModificationsSurDomaine(base, s3, false));
  ASSERT_EQ(CreerAnnulationCours(base, lundi, CauseAnnulationSansCause, SemainesDe({3, 5})), nullptr);

  ASSERT_TRUE(SupprimerModificationsSurDomaine(base, s3));
  EXPECT_TRUE(SubstitutsDuCours(base, mardi, s3).empty());
  EXPECT_TRUE(SubstitutsDuCours(base, jeudi, s3).empty());
  EXPECT_EQ(DomaineAnnulation(base, lundi, CauseAnnulationSansCause), SemainesDe({5}));
  EXPECT_EQ(DomaineAnnuleParAbsence(base, mardi), s3);
  EXPECT_EQ(DomaineAnnuleParAbsence(base, jeudi), s3);
  EXPECT_FALSE(ExisteModificationsSurDomaine(base, s3, false));
  EXPECT_TRUE(ExisteModificationsSurDomaine(base, SemainesDe({5}), false));
}

}  // namespace brevanor::test
