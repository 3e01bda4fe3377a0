/*
 * Checks how the service table turns a base's courses into lines of hours (H), weighted hours (W),
 * obligations and totals, by teacher and by class. The fixture puts fakes for teachers,
 * references, durations and course items in the context's service slot, and the tests set their
 * public fields to steer a calculation. A test writes courses and relations to the base, runs
 * CalculerService with options, then reads the lines back through Details and TotalDe. The results
 * reflect the base and the fakes as they stood at that call, so a test that changes either one
 * calculates again before it reads.
 */
#include <gtest/gtest.h>

#include "core/services/Qo.h"
#include "model/FauxHeuresService.h"
#include "model/OutilsClasses.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/HeuresService.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// Durations compare within a millisecond.
constexpr double heuresMilliseconde = 1.0 / 86400000.0;
// A duration's value is in days, hence the division: 3.0 hours is compared with 0.125. The
// tolerance is in days as well.
#define EXPECT_HEURES(duree, heures) EXPECT_NEAR((duree).Valeur(), (heures) / 24.0, heuresMilliseconde)

// The service slot holds raw pointers to this fixture's own fakes, so SetUp fills it and TearDown
// empties it before the members go. One teacher and one class, "3A", are ready for each test; a
// test adds the courses itself.
class HeuresServiceEssai : public BaseClassesEssai {
 protected:
  void SetUp() override {
    BaseClassesEssai::SetUp();
    // The fakes take the base only after the parent's SetUp has run, since they are given the
    // pointer held at that moment.
    durees.Base = base;
    elements.Base = base;
    TServicesHeures& s = ServicesHeures(contexte, 0);
    // The durations fake fills two places of the set: the same object answers for both, so a field
    // such as Semaines or Feries is set once.
    s = {&professeurs, &references, &durees, &durees, &elements};
    references.Matieres[matiere] = {"HG", "Histoire"};
    references.Disciplines[discipline] = {"LET", "Lettres"};
    prof = AjouterRessource(GenreProfesseur);
    professeurs.Profs[prof] = {"DUPONT Jean", 1, discipline, {}, {}, {}};
    classe = AjouterRessource(GenreClasse);
    classes.AjouterClasse(classe);
    classes.Noms[{GenreClasse, classe}] = "3A";
  }
  void TearDown() override {
    // Emptied while the fakes still exist and before the parent takes the base down, so that the
    // context keeps no pointer to a finished test's members.
    ServicesHeures(contexte, 0) = {};
    BaseClassesEssai::TearDown();
  }
  // A placed course of that many hours in the timetable's weeks, with the weighting given
  // (the base's when 0).
  std::uint32_t CoursEnDomaine(std::uint32_t heures, std::uint32_t ponderationCours = 0) {
    TypeCours c = Modele(3, heures);
    if (ponderationCours != 0) c.Ponderation = ponderationCours;
    const std::uint32_t n = CreerCours(c);
    MettreEnDomaine(n);
    return n;
  }
  // Rewrites the stored record with the domain mark, without which a course adds no hours.
  // EstExtrait is written too, so a call without the second argument clears an earlier extracted
  // mark.
  void MettreEnDomaine(std::uint32_t n, std::uint8_t extrait = 0) {
    TypeCours c = Lire(n);
    c.DansDomaine = 1;
    c.EstExtrait = extrait;
    EXPECT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), n, &c));
  }
  // The coefficient goes to two places under one number: the record that a course can refer to,
  // and the fake's map of coefficients. Setting only one would leave the two in disagreement.
  std::uint32_t Ponderation(double coefficient) {
    TypePonderationEssai p;
    p.Coefficient = coefficient;
    const std::uint32_t n = Ajouter(GenrePonderationEssai, &p);
    references.Coefficients[n] = coefficient;
    return n;
  }
  // The lines that are not totals, and the totals, in display order.
  std::vector<TLigneService> Details() {
    // The lines are copied, so the vector still holds the earlier result after another
    // calculation. The routine returns false to go on to the next line; true would stop the walk.
    std::vector<TLigneService> v;
    tables().PourChaqueLigneService([&](TLigneService& l) {
      if (!l.EstTotal()) v.push_back(l);
      return false;
    });
    return v;
  }
  // Positions count from 1, and 0, 0 finds a total above the owners, such as a discipline's. With
  // no subject given, a total that carries a set of its own is passed over. Returns null when
  // nothing matches, so callers assert before reading, and they look the line up again after each
  // calculation.
  const TLigneService* TotalDe(std::int32_t proprietaire, std::int32_t proprietaire2, std::int32_t matiere = 0) {
    for (const TLigneService& l : tables().Lignes())
      if (l.EstTotal() && l.PositionProprietaire == proprietaire && l.PositionProprietaire2 == proprietaire2 &&
          l.PositionMatiere == matiere && (matiere != 0 || l.Ensemble.empty()))
        return &l;
    return nullptr;
  }
  TTablesService& tables() { return TTablesService::De(base); }

  TFauxProfesseursService professeurs;
  TFaussesReferencesService references;
  TFaussesDureesService durees;
  TFauxElementsService elements;
  std::uint32_t prof = 0, classe = 0;
};

TEST_F(HeuresServiceEssai, DeuxCoursDuMemeProfesseurMatiereEtClassesFusionnentEnSommantH) {
  for (const std::uint32_t heures : {2u, 1u}) {
    const std::uint32_t c = CoursEnDomaine(heures);
    AjouterRelation(c, GenreProfesseur, prof);
    AjouterRelation(c, GenreClasse, classe);
  }
  // Another class makes another line.
  const std::uint32_t autreClasse = AjouterRessource(GenreClasse);
  classes.AjouterClasse(autreClasse);
  classes.Noms[{GenreClasse, autreClasse}] = "3B";
  const std::uint32_t c3 = CoursEnDomaine(4);
  AjouterRelation(c3, GenreProfesseur, prof);
  AjouterRelation(c3, GenreClasse, autreClasse);

  tables().CalculerService({});
  const std::vector<TLigneService> lignes = Details();
  ASSERT_EQ(lignes.size(), 2u);
  // Here Ensemble holds positions in the class lines, not record numbers: 3A is 1 and 3B is 2.
  // Picking the line by its set keeps the check free of the order of the two lines.
  const TLigneService& fusion = lignes[0].Ensemble == std::vector<std::uint32_t>{1} ? lignes[0] : lignes[1];
  EXPECT_HEURES(fusion.Hebdomadaire, 3.0);
  EXPECT_HEURES(fusion.Pondere, 3.0);
  EXPECT_EQ(tables().LignesProfesseurs().size(), 1u);
  EXPECT_EQ(tables().LignesProfesseurs()[0].Nom, "DUPONT Jean");
  EXPECT_EQ(tables().LignesClasses().size(), 2u);
  // Both lines count in the overall total: 2 + 1 for 3A and 4 for 3B.
  EXPECT_HEURES(tables().TotauxGlobaux().Hebdomadaire, 7.0);
}

TEST_F(HeuresServiceEssai, UnePonderationDe1Virgule5SurDeuxHeuresDonneWTroisHeuresEtWMoinsHUneHeure) {
  // W is H times the coefficient, 2 x 1.5 = 3, and the difference W - H is 1.
  const std::uint32_t c = CoursEnDomaine(2, Ponderation(1.5));
  AjouterRelation(c, GenreProfesseur, prof);
  tables().CalculerService({});
  const std::vector<TLigneService> lignes = Details();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_HEURES(lignes[0].Hebdomadaire, 2.0);
  EXPECT_HEURES(lignes[0].Pondere, 3.0);
  EXPECT_HEURES(lignes[0].PondereMoinsReel, 1.0);
  EXPECT_HEURES(tables().TotauxGlobaux().Pondere(), 3.0);
}

TEST_F(HeuresServiceEssai, UnCoefficientNulNeDonneAucuneLigneSaufSiToutesSontDemandees) {
  // This passes the number of a record whose coefficient is 0, which differs from passing 0 as the
  // number: that would leave the base's weighting in place and give a line.
  const std::uint32_t c = CoursEnDomaine(2, Ponderation(0));
  AjouterRelation(c, GenreProfesseur, prof);
  tables().CalculerService({});
  EXPECT_TRUE(Details().empty());
  TOptionsService toutes;
  toutes.ToutesLesLignes = true;
  tables().CalculerService(toutes);
  const std::vector<TLigneService> lignes = Details();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_HEURES(lignes[0].Hebdomadaire, 2.0);
  EXPECT_HEURES(lignes[0].Pondere, 0.0);
  // The difference is signed: 0 weighted hours less 2 real ones gives -2, not a value cut at zero.
  EXPECT_HEURES(lignes[0].PondereMoinsReel, -2.0);
}

// The obligation of the year against W + A, on the teacher's total, its discipline and the
// school; a shortfall is positive on the teacher (with the option) and lowers the
// discipline's and the school's shortfall (held negative) with or without it.
TEST_F(HeuresServiceEssai, ExcesEtDeficitSurLeProfesseurSaDisciplineEtLEtablissement) {
  // Yearly: 20 hours a week over 30 weeks = 600 hours, A = 100 hours, O = 648 hours.
  durees.Semaines = 30;
  professeurs.Profs[prof].Annuelle = HeuresService(648);
  professeurs.Profs[prof].Autre = HeuresService(100);
  for (const std::uint32_t heures : {12u, 8u}) AjouterRelation(CoursEnDomaine(heures), GenreProfesseur, prof);
  // A second teacher of the discipline: O - A = 18, W = 15 (weekly).
  const std::uint32_t prof2 = AjouterRessource(GenreProfesseur);
  // This teacher has no course yet, so the yearly run below leaves it out: the school's obligation
  // stays at the first teacher's 648.
  professeurs.Profs[prof2] = {"MARTIN Anne", 2, discipline, HeuresService(2), {}, HeuresService(20)};

  TOptionsService annuel;
  annuel.ServiceAnnuel = true;
  annuel.NiveauxTotaux = 3;
  tables().CalculerService(annuel);
  const TLigneService* t = TotalDe(1, 1);
  ASSERT_NE(t, nullptr);
  EXPECT_HEURES(t->Obligation, 648.0);
  EXPECT_HEURES(t->Pondere + t->AutreDuree, 700.0);
  // W + A - O = 600 + 100 - 648 = 52. The discipline and the school show the same figure because
  // this teacher alone contributes.
  EXPECT_HEURES(t->Exces, 52.0);
  const TLigneService* d = TotalDe(0, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->MarqueTotal, 1);
  EXPECT_HEURES(d->Exces, 52.0);
  EXPECT_HEURES(tables().TotauxGlobaux().Exces, 52.0);
  EXPECT_HEURES(tables().TotauxGlobaux().Obligation, 648.0);

  // Weekly, the second teacher alone short of 3 hours.
  durees.Semaines = 36;
  // The first teacher keeps his 20 hours of courses but loses his obligation and moves to another
  // discipline, so the shortfall below comes from the second teacher alone: 20 - 2 - 15 = 3.
  professeurs.Profs[prof] = {"DUPONT Jean", 1, discipline + 1000, {}, {}, {}};
  const std::uint32_t c = CoursEnDomaine(15);
  AjouterRelation(c, GenreProfesseur, prof2);
  for (const bool avecDeficit : {false, true}) {
    TOptionsService hebdo;
    hebdo.AvecDeficit = avecDeficit;
    hebdo.NiveauxTotaux = 2;
    tables().CalculerService(hebdo);
    // Stays 0 if the teacher has no line, which the assertion after the loop catches, positions
    // being counted from 1.
    std::int32_t position2 = 0;
    for (std::size_t i = 0; i < tables().LignesProfesseurs().size(); ++i)
      if (tables().LignesProfesseurs()[i].Professeur == prof2) position2 = static_cast<std::int32_t>(i + 1);
    // Teacher lines are numbered by name: DUPONT 1, MARTIN 2.
    ASSERT_EQ(position2, 2);
    const TLigneService* t2 = TotalDe(2, 2);
    ASSERT_NE(t2, nullptr);
    EXPECT_HEURES(t2->Deficit, avecDeficit ? 3.0 : 0.0);
    EXPECT_HEURES(t2->Exces, 0.0);
    EXPECT_HEURES(tables().TotauxGlobaux().Deficit, -3.0) << avecDeficit;
  }
}

TEST_F(HeuresServiceEssai, UnePartieHorsEnseignementNAjouteQueWAuTotalDeSaClasse) {
  const std::uint32_t partie = AjouterRessource(GenrePartieDeClasse);
  classes.AjouterPartie(partie, classe);
  classes.Noms[{GenrePartieDeClasse, partie}] = "3A-Lat";
  classes.HorsEnseignementParties.insert(partie);
  // The part's course has H = 2 and W = 2 x 1.5 = 3. Being outside teaching, it passes on only the
  // 3: the class total is H = 0 + 1 and W = 3 + 1 = 4, the 1 coming from the whole-class course.
  const std::uint32_t c1 = CoursEnDomaine(2, Ponderation(1.5));
  AjouterRelation(c1, GenreProfesseur, prof);
  AjouterRelation(c1, GenrePartieDeClasse, partie);
  const std::uint32_t c2 = CoursEnDomaine(1);
  AjouterRelation(c2, GenreProfesseur, prof);
  AjouterRelation(c2, GenreClasse, classe);

  TOptionsService options;
  options.ModeClasses = true;
  tables().CalculerService(options);
  const std::vector<TLigneService> lignes = Details();
  ASSERT_EQ(lignes.size(), 2u);
  // Class lines by (class name, kind, name): the class 1, its part 2.
  const TLigneService* totalClasse = TotalDe(1, 1);
  ASSERT_NE(totalClasse, nullptr);
  EXPECT_HEURES(totalClasse->Hebdomadaire, 1.0);
  EXPECT_HEURES(totalClasse->Pondere, 4.0);
  const TLigneService* totalPartie = TotalDe(1, 2);
  ASSERT_NE(totalPartie, nullptr);
  EXPECT_HEURES(totalPartie->Hebdomadaire, 0.0);
  EXPECT_HEURES(totalPartie->Pondere, 3.0);
  for (const TLigneService& l : lignes) {
    EXPECT_EQ(l.PositionDiscipline, 1);
    EXPECT_EQ(l.Ensemble, std::vector<std::uint32_t>{1});  // the teacher line
  }
}

// Class mode: what the course's teachers for the resource teach in the course, the resource
// left out; with no teacher, every class and part of the course and no teacher line.
TEST_F(HeuresServiceEssai, EnModeClassesLesEnsemblesParGenreLaissentLaRessourceDeCote) {
  const std::uint32_t autre = NouvelleClasse();
  classes.Noms[{GenreClasse, autre}] = "4B";
  const std::uint32_t partie = NouvellePartie(autre);
  const std::uint32_t groupe = NouveauGroupe();
  const std::uint32_t c = CoursEnDomaine(2);
  AjouterRelation(c, GenreProfesseur, prof);
  AjouterRelation(c, GenreClasse, classe);
  AjouterRelation(c, GenrePartieDeClasse, partie);
  AjouterRelation(c, GenreGroupe, groupe);
  const std::uint32_t sansProf = CoursEnDomaine(1);
  AjouterRelation(sansProf, GenreClasse, autre);
  AjouterRelation(sansProf, GenreClasse, classe);

  TOptionsService options;
  options.ModeClasses = true;
  tables().CalculerService(options);
  // The loop skips lines of other owners, so without these two flags the test would pass even if
  // neither expected line existed.
  bool vuAvecProf = false, vuSansProf = false;
  for (const TLigneService& l : Details()) {
    // LigneProprietaire counts from 1, the vector from 0.
    const TLigneClasseService& proprietaire = tables().LignesClasses()[l.LigneProprietaire - 1];
    if (proprietaire.Genre != LC_Classe || proprietaire.Article != classe) continue;
    if (l.Ensemble.empty()) {
      vuSansProf = true;
      EXPECT_TRUE(l.RessourcesParGenre[0].empty());
      // RessourcesParGenre holds record numbers, unlike Ensemble, with groups at 0, classes at 1
      // and parts at 2. 3A is also on this course but, as the line's owner, is not listed.
      EXPECT_EQ(l.RessourcesParGenre[1], std::vector<std::uint32_t>{autre});
      EXPECT_HEURES(l.Hebdomadaire, 1.0);
    } else {
      vuAvecProf = true;
      EXPECT_EQ(l.RessourcesParGenre[0], std::vector<std::uint32_t>{groupe});
      EXPECT_TRUE(l.RessourcesParGenre[1].empty());
      EXPECT_EQ(l.RessourcesParGenre[2], std::vector<std::uint32_t>{partie});
      EXPECT_HEURES(l.Hebdomadaire, 2.0);
    }
  }
  EXPECT_TRUE(vuAvecProf);
  EXPECT_TRUE(vuSansProf);
}

TEST_F(HeuresServiceEssai, LaMarcheDesCoursPrendLesFilsDesPeresEtLaisseLesCoursHorsDomaine) {
  const std::uint32_t pere = CoursEnDomaine(4);
  TypeCours p = Lire(pere);
  p.Parente = PC_CoursPere;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), pere, &p));
  const std::uint32_t fils = CreerFils(pere, 3);
  ASSERT_NE(fils, 0u);
  AjouterRelation(fils, GenreProfesseur, prof);
  AjouterRelation(pere, GenreProfesseur, prof);
  // Never put in the domain, so its 5 hours must not appear; nor must the father's 4, which its
  // child stands for.
  const std::uint32_t horsDomaine = CreerCours(Modele(3, 5));
  AjouterRelation(horsDomaine, GenreProfesseur, prof);
  const std::uint32_t extrait = CoursEnDomaine(2);
  MettreEnDomaine(extrait, 1);
  AjouterRelation(extrait, GenreProfesseur, prof);

  tables().CalculerService({});
  std::vector<TLigneService> lignes = Details();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_HEURES(lignes[0].Hebdomadaire, 3.0);  // the child's hour and the extracted course
  TOptionsService extraits;
  extraits.CoursExtraitsSeuls = true;
  tables().CalculerService(extraits);
  lignes = Details();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_HEURES(lignes[0].Hebdomadaire, 2.0);
}

TEST_F(HeuresServiceEssai, ServiceAnnuelEtNonAssure) {
  const std::uint32_t c = CoursEnDomaine(2);
  AjouterRelation(c, GenreProfesseur, prof);
  // Counted in weeks: the placed course is given on 36 - 2 = 34 of them, so 2 hours a week make 68
  // for the year.
  durees.Feries[c] = 2;
  durees.NonAssureHeures[c] = 1.5;
  TOptionsService options;
  options.ServiceAnnuel = true;
  options.AvecNonAssure = true;
  tables().CalculerService(options);
  std::vector<TLigneService> lignes = Details();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_HEURES(lignes[0].Hebdomadaire, 2.0 * 34);
  EXPECT_HEURES(lignes[0].NonAssure, 1.5);
  // Not placed: every week of the year counts; no option, no not-delivered duration.
  TypeCours nonPlace = Lire(c);
  nonPlace.Etat = EC_NonPlace;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &nonPlace));
  // The fake still holds the 2 weeks and the 1.5 hours set above, so the 72 and the 0 checked
  // below come from the course's state and the option, not from missing data.
  options.AvecNonAssure = false;
  tables().CalculerService(options);
  lignes = Details();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_HEURES(lignes[0].Hebdomadaire, 2.0 * 36);
  EXPECT_HEURES(lignes[0].NonAssure, 0.0);
}

TEST_F(HeuresServiceEssai, ChaqueDisciplineDeLaStructureATonTotalQuandTousLesCoursSontPris) {
  AjouterRelation(CoursEnDomaine(2), GenreProfesseur, prof);
  const std::uint32_t sciences = discipline + 7;
  references.Disciplines[sciences] = {"AAA", "Sciences"};
  // Listed with Lettres first, so that the positions checked below can only come from sorting on
  // the code.
  references.Structure = {discipline, sciences};
  durees.TousHorsFils = true;
  tables().CalculerService({});
  ASSERT_EQ(tables().LignesDisciplines().size(), 2u);
  // "AAA" sorts first: the empty total of Sciences at 1, Lettres at 2.
  std::vector<std::pair<std::int32_t, double>> totaux;
  // Owner position 0 keeps the discipline totals and drops those of teachers. Days are turned back
  // into hours for the comparison.
  for (const TLigneService& l : tables().Lignes())
    if (l.EstTotal() && l.PositionProprietaire == 0) totaux.push_back({l.PositionDiscipline, l.Hebdomadaire.Valeur() * 24});
  std::sort(totaux.begin(), totaux.end());
  ASSERT_EQ(totaux.size(), 2u);
  EXPECT_EQ(totaux[0].first, 1);
  EXPECT_NEAR(totaux[0].second, 0.0, 1e-6);
  EXPECT_EQ(totaux[1].first, 2);
  EXPECT_NEAR(totaux[1].second, 2.0, 1e-6);
  // Without every course, only the disciplines met.
  durees.TousHorsFils = false;
  tables().CalculerService({});
  EXPECT_EQ(tables().LignesDisciplines().size(), 1u);
}

TEST_F(HeuresServiceEssai, LaMarcheDesLignesSuitLIndex1EtSArreteAuPremierVrai) {
  const std::uint32_t prof2 = AjouterRessource(GenreProfesseur);
  professeurs.Profs[prof2] = {"ABEL Paul", 1, discipline, {}, {}, {}};
  AjouterRelation(CoursEnDomaine(2), GenreProfesseur, prof);
  AjouterRelation(CoursEnDomaine(3), GenreProfesseur, prof2);
  TOptionsService options;
  options.NiveauxTotaux = 4;
  tables().CalculerService(options);
  std::vector<std::int32_t> proprietaires;
  std::uint32_t vus = 0;
  // The walk returns true because the routine did, at the second line that is not a total. Totals
  // met on the way raise vus but not the list.
  EXPECT_TRUE(tables().PourChaqueLigneService([&](TLigneService& l) {
    ++vus;
    if (!l.EstTotal()) {
      EXPECT_EQ(l.MarqueTotal, 1);  // four levels: every line marked
      proprietaires.push_back(l.PositionProprietaire);
      l.Hebdomadaire = TDuree{};  // the routine may change its line
    }
    return proprietaires.size() == 2;
  }));
  EXPECT_EQ(proprietaires, (std::vector<std::int32_t>{1, 2}));  // ABEL before DUPONT
  EXPECT_LT(vus, tables().Lignes().size() + 1);
  EXPECT_EQ(tables().PremiereLigneTotal(), tables().Lignes().size());
  tables().LibererLignesService();
  EXPECT_TRUE(tables().Lignes().empty());
}

}  // namespace

// Without an installed gathering the items come from the base's own relations: the teacher's
// line holds the course's class, as with the gathering of the tests.
TEST_F(HeuresServiceEssai, SansCollecteInstalleeLesElementsViennentDesRelationsDeLaBase) {
  // Replaces the fake installed by SetUp, and must come before the calculation, which then falls
  // back on the base's relations.
  ServicesHeures(contexte, 0).Elements = nullptr;
  const std::uint32_t c = CoursEnDomaine(2);
  AjouterRelation(c, GenreProfesseur, prof);
  AjouterRelation(c, GenreClasse, classe);
  tables().CalculerService({});
  const std::vector<TLigneService> lignes = Details();
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_EQ(lignes[0].Ensemble, std::vector<std::uint32_t>{1});
  EXPECT_HEURES(lignes[0].Hebdomadaire, 2.0);
}

#undef EXPECT_HEURES
