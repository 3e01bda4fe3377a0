// The conversion steps over the yearly alternation relations of the calendars, the room
// precisions given to groups, the group names of replacement courses and the calendars of
// classes and courses, on a small base one build below their threshold and at it: what they
// change, and the steps named as not done when what they need is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/services/Qo.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/FauxMoteur.h"
#include "model/OutilsAlternances.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsClasses.h"
#include "model/OutilsConversion.h"
#include "model/OutilsRelations.h"
#include "model/conversion/ConversionBasesAnciennes.h"
#include "model/conversion/ConversionEtapesD.h"
#include "model/conversion/ServicesConversion.h"
#include "model/establishment/RepartitionCours.h"
#include "model/people/Salles.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/reference/year/ServicesAlternances.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/ServicesFicheCours.h"
#include "model/timetable/precisions/SaisiePrecision.h"

namespace brevanor::test {
namespace {

class TFicheEtapesDEssai : public IServicesFicheCours {
 public:
  std::vector<std::uint32_t> Chargees;
  void AjouterCoursFicheCours(std::uint32_t cours) override { Chargees.push_back(cours); }
  void ActualiserSyntheseFicheCours() override {}
  void SupprimerLignesEnDouble() override {}
  void RegrouperLignesRessources(std::uint8_t) override {}
};

class TClassesLieesEtapesDEssai : public IClassesLieesConversion {
 public:
  std::map<std::uint32_t, std::vector<std::uint32_t>> Liees;
  std::vector<std::uint32_t> ClassesLiees(std::uint32_t classe) override { return Liees[classe]; }
};

class TReferencesEtapesDEssai : public TFauxReferencesEdt {
 public:
  std::uint32_t AlternanceVide() override { return Vide; }
  std::uint32_t PonderationNeutre() override { return Neutre != 0 ? Neutre : 1; }
  std::uint32_t Vide = 0, Neutre = 0;
};

class TSubstitutsEtapesDEssai : public ISubstitutsConversion {
 public:
  std::set<std::uint32_t> NonConformes;
  std::vector<std::uint32_t> Demandees;
  bool CompositionConforme(std::uint32_t, std::uint32_t relation) override {
    Demandees.push_back(relation);
    return !NonConformes.contains(relation);
  }
};

// Installed steps that raise at one step the run hands them.
class TEtapesEchecDEssai : public IEtapesConversion {
 public:
  explicit TEtapesEchecDEssai(TEtapeConversion echec) : Echec(echec) {}
  TEtapeConversion Echec;
  bool Realise(TEtapeConversion etape) const override { return etape == Echec; }
  bool Executer(TEtapeConversion etape, const TOptionsEtapeConversion&) override {
    if (etape == Echec) throw std::runtime_error("step fault");
    return false;
  }
};

bool etapesDNomme(const std::vector<TEtapeConversion>& v, TEtapeConversion e) {
  return std::find(v.begin(), v.end(), e) != v.end();
}

using TRelationAPC = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;  // alternation, period, calendar

class ConversionEtapesD : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    InstallerEtapesConversion(contexte, 0, nullptr);
  }
  void TearDown() override {
    InstallerEtapesConversion(contexte, 0, nullptr);
    ServicesConversion(contexte, 0) = {};
    ServicesAlternances(contexte, 0) = {};
    ServicesEmploiDuTemps(contexte, 0).References = &references;
    BaseRelationsEssai::TearDown();
  }
  TBilanConversion Charger(std::uint32_t a, std::uint32_t b, std::uint32_t r, std::uint32_t v) {
    return ConvertirDepuisVersion(contexte, a, b, r, v);
  }
  // The alternations, the periods and the relations of a base before 10.0.2.8.
  void Alternances() {
    refs.Vide = AjouterNombre(GenreAlternanceEssai, 0);
    ServicesEmploiDuTemps(contexte, 0).References = &refs;
    alternances.Annee = AjouterNombre(GenrePeriode, 0);
    alternances.Appliquer = true;
    autrePeriode = AjouterNombre(GenrePeriode, 1);
    hebdomadaire = AjouterNombre(GenreAlternanceEssai, 2);
    alternances.Codes["WinAlternanceH"] = hebdomadaire;
    alternances.Domaines[hebdomadaire] = TypeDomaineHebdomadaire::AnneeEntiere();
    autre = AjouterNombre(GenreAlternanceEssai, 3);
    alternances.Domaines[autre] = Semaines(1, 10);
  }
  std::uint32_t Relation(std::uint32_t a, std::uint32_t p, std::uint32_t c) {
    TypeRelationAlternancePeriodeCalendrier r;
    r.NumeroAlternance = a;
    r.NumeroPeriode = p;
    r.NumeroCalendrier = c;
    return Ajouter(GenreRelationAlternancePeriodeCalendrier, &r);
  }
  std::set<TRelationAPC> RelationsAPC() {
    std::set<TRelationAPC> s;
    for (const auto& [n, r] : RelationsAlternancePeriodeCalendrier(base))
      s.emplace(r.NumeroAlternance, r.NumeroPeriode, r.NumeroCalendrier);
    return s;
  }
  // A precision entry of the relation for that group index and form.
  std::uint32_t Saisie(std::uint32_t relation, std::uint32_t indice, std::uint8_t forme) {
    TypeSaisiePrecision s;
    s.NumeroRelationCoursRessource = relation;
    s.IndiceGroupePrecision = indice;
    s.FormePrecision = forme;
    s.Matiere = matiere;
    s.Alternance = alternance;
    s.Ponderation = ponderation;
    s.DomainePrecise = TypeDomaineHebdomadaire::AnneeEntiere();
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerSaisiePrecisionSurModele(TableSaisiePrecision(base), s, &r));
    Liberer(r);
    return TypeQo::ArticleCourant(TableSaisiePrecision(base)->Curseur());
  }
  std::uint8_t Forme(std::uint32_t saisie) {
    TypeSaisiePrecision s;
    EXPECT_TRUE(TypeQo::LireArticle(TableSaisiePrecision(base)->Curseur(), saisie, &s));
    return s.FormePrecision;
  }

  TFaussesAlternances alternances;
  TReferencesEtapesDEssai refs;
  std::uint32_t autrePeriode = 0, hebdomadaire = 0, autre = 0;
};

}  // namespace

// Below 10.0.2.8, for no calendar and for each calendar, the relations of the whole-year period
// are deleted and the yearly ones made again: a calendar gets its missing default relation, an
// alternation other than the standard ones loses its whole-year relation and keeps its others,
// and the alternations' weeks stay as read. The relation table's own check then gives the
// default relation to every period of a calendar. Without the alternation services the step is
// named and the base left; a fault later in the run takes everything back.
TEST_F(ConversionEtapesD, TheYearlyAlternationRelationsOfEveryCalendarAreMadeAgainBelow10028) {
  Alternances();
  const std::uint32_t calendrier = CalendrierEssai(base, 1);
  ASSERT_NE(calendrier, 0u);
  const std::uint32_t annee = alternances.Annee, vide = refs.Vide;
  (void)Relation(vide, annee, 0);
  (void)Relation(hebdomadaire, annee, 0);
  (void)Relation(autre, annee, 0);
  (void)Relation(autre, autrePeriode, 0);
  (void)Relation(hebdomadaire, annee, calendrier);
  (void)Relation(autre, autrePeriode, calendrier);
  const std::set<TRelationAPC> lues = RelationsAPC();

  EXPECT_TRUE(etapesDNomme(Charger(10, 0, 2, 7).NonFaites, TEtapeConversion::RecreerRelationsAlternancesAnnuelles));
  EXPECT_EQ(RelationsAPC(), lues);
  ServicesAlternances(contexte, 0).Alternances = &alternances;
  TEtapesEchecDEssai echec(TEtapeConversion::CorrigerRelationsCours);
  InstallerEtapesConversion(contexte, 0, &echec);
  EXPECT_THROW((void)Charger(10, 0, 2, 7), std::runtime_error);
  InstallerEtapesConversion(contexte, 0, nullptr);
  EXPECT_EQ(RelationsAPC(), lues);
  EXPECT_FALSE(etapesDNomme(Charger(10, 0, 2, 8).NonFaites, TEtapeConversion::RecreerRelationsAlternancesAnnuelles));
  EXPECT_EQ(RelationsAPC(), lues);

  const TBilanConversion bilan = Charger(10, 0, 2, 7);
  EXPECT_FALSE(etapesDNomme(bilan.NonFaites, TEtapeConversion::RecreerRelationsAlternancesAnnuelles));
  EXPECT_EQ(RelationsAPC(), (std::set<TRelationAPC>{
                                {vide, annee, 0},
                                {vide, autrePeriode, 0},
                                {vide, annee, calendrier},
                                {vide, autrePeriode, calendrier},
                                {hebdomadaire, annee, 0},
                                {hebdomadaire, annee, calendrier},
                                {autre, autrePeriode, 0},
                                {autre, autrePeriode, calendrier},
                            }));
  EXPECT_EQ(alternances.Domaines[hebdomadaire], TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_EQ(alternances.Domaines[autre], Semaines(1, 10));
}

// From 13 on, every precision entry that gives a room to a group (forms 1 to 3) is traced with
// the room, the course and its distribution mode; below 13.0.2.4 it then takes form 0 and the
// correction is traced. The room of a teacher (form 0) and a teacher's entry are left.
TEST_F(ConversionEtapesD, TheRoomsGivenToAGroupAreTracedAndCorrectedBelow13024) {
  TypeCours modele = Modele();
  modele.ModeRepartition = MR_Alterne;
  const std::uint32_t cours = CreerCours(modele);
  const std::uint32_t salle = AjouterRessource(GenreSalle), prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t relationSalle = AjouterRelation(cours, GenreSalle, salle);
  const std::uint32_t relationProf = AjouterRelation(cours, GenreProfesseur, prof);
  const std::uint32_t pourGroupe = Saisie(relationSalle, 1, 2);
  const std::uint32_t duProf = Saisie(relationSalle, 0, 0);
  const std::uint32_t professeur = Saisie(relationProf, 0, 1);
  const std::string ligne = "!!! SALLE " + std::to_string(salle) + " (" + TAccesSalles::GetNom(base, salle) + ") PRECISEE POUR GROUPE dans cours " +
                            std::to_string(cours) + " répartition " + TexteModeRepartition(MR_Alterne) + "\n";
  const struct {
    std::uint32_t A, B, R, V;
    std::string Trace;
    std::uint8_t Forme;
  } cas[] = {
      {12, 9, 9, 9, "", 2},
      {13, 0, 2, 4, ligne, 2},
      {13, 0, 2, 3, ligne + "    (corrigé)\n", 0},
      {13, 0, 2, 3, "", 0},
  };
  for (const auto& k : cas) {
    testing::internal::CaptureStderr();
    const TBilanConversion bilan = Charger(k.A, k.B, k.R, k.V);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), k.Trace) << k.A << '.' << k.R << '.' << k.V;
    EXPECT_EQ(Forme(pourGroupe), k.Forme);
    EXPECT_FALSE(etapesDNomme(bilan.NonFaites, TEtapeConversion::TracerSallesPreciseesPourGroupe));
  }
  EXPECT_EQ(Forme(duProf), 0);
  EXPECT_EQ(Forme(professeur), 1);
}

// In a 13.0.x base before 13.0.1.3, a replacement course that is not a father loses the group
// name of a group, class or class-part relation that repeats the previous relation or whose
// resource's composition no longer matches; a teacher's name, a matching part, a normal course
// and a base of 13.0.1.3 keep theirs. Without the substitution layer the step is named.
TEST_F(ConversionEtapesD, AReplacementCourseLosesTheGroupNamesThatNoLongerFitBelow13013) {
  TypeCours modele = Modele();
  modele.StatutCours = SC_Remplacement;
  const std::uint32_t remplacement = CreerCours(modele), normal = CreerCours(Modele());
  ASSERT_NE(remplacement, 0u);
  const std::uint32_t classe = AjouterRessource(GenreClasse), groupe = AjouterRessource(GenreGroupe);
  const std::uint32_t partie = AjouterRessource(GenrePartieDeClasse), prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t premiere = AjouterRelation(remplacement, GenreClasse, classe, Semaines(1, 26), "G1");
  const std::uint32_t repetee = AjouterRelation(remplacement, GenreClasse, classe, Semaines(27, 52), "G2");
  const std::uint32_t deGroupe = AjouterRelation(remplacement, GenreGroupe, groupe, Semaines(1, 52), "G3");
  const std::uint32_t dePartie = AjouterRelation(remplacement, GenrePartieDeClasse, partie, Semaines(1, 52), "G4");
  const std::uint32_t deProf = AjouterRelation(remplacement, GenreProfesseur, prof, Semaines(1, 52), "P");
  const std::uint32_t normale1 = AjouterRelation(normal, GenreClasse, classe, Semaines(1, 26), "N1");
  const std::uint32_t normale2 = AjouterRelation(normal, GenreClasse, classe, Semaines(27, 52), "N2");
  const auto noms = [&] {
    std::vector<std::string> v;
    for (std::uint32_t r : {premiere, repetee, deGroupe, dePartie, deProf, normale1, normale2})
      v.push_back(TRelationCoursRessource::GetNomGroupe(base, r));
    return v;
  };
  const std::vector<std::string> lus{"G1", "G2", "G3", "G4", "P", "N1", "N2"};
  ASSERT_EQ(noms(), lus);
  // The base's own answers taken away.
  ServicesConversion(contexte, 0).Substituts = nullptr;
  EXPECT_TRUE(etapesDNomme(Charger(13, 0, 1, 2).NonFaites, TEtapeConversion::VerifierSubstitutsSimples));
  TSubstitutsEtapesDEssai substituts;
  substituts.NonConformes = {deGroupe};
  ServicesConversion(contexte, 0).Substituts = &substituts;
  (void)Charger(13, 0, 1, 3);
  EXPECT_EQ(noms(), lus);
  EXPECT_TRUE(substituts.Demandees.empty());
  const TBilanConversion bilan = Charger(13, 0, 1, 2);
  EXPECT_FALSE(etapesDNomme(bilan.NonFaites, TEtapeConversion::VerifierSubstitutsSimples));
  EXPECT_EQ(noms(), (std::vector<std::string>{"G1", "", "", "G4", "P", "N1", "N2"}));
  EXPECT_EQ(std::set<std::uint32_t>(substituts.Demandees.begin(), substituts.Demandees.end()),
            (std::set<std::uint32_t>{premiere, deGroupe, dePartie}));
}

namespace {

class ConversionCalendriersD : public BaseClassesEssai {
 protected:
  void SetUp() override {
    BaseClassesEssai::SetUp();
    InstallerEtapesConversion(contexte, 0, nullptr);
    // The copies meet the fixture's alternation and weighting as the none records.
    refs.Vide = alternance;
    refs.Neutre = ponderation;
    ServicesEmploiDuTemps(contexte, 0).References = &refs;
    moteur.Base = base;
    InstallerServicesMoteur(contexte, 0, &moteur);
  }
  void TearDown() override {
    InstallerServicesMoteur(contexte, 0, nullptr);
    ServicesConversion(contexte, 0) = {};
    ServicesEmploiDuTemps(contexte, 0).References = &references;
    BaseClassesEssai::TearDown();
  }
  TBilanConversion Charger(std::uint32_t a, std::uint32_t b, std::uint32_t r, std::uint32_t v) {
    return ConvertirDepuisVersion(contexte, a, b, r, v);
  }
  std::vector<std::uint32_t> Classes(std::uint32_t cours) {
    std::vector<std::uint32_t> v;
    for (std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenre(base, cours, GenreClasse))
      v.push_back(TRelationCoursRessource::GetNumeroRessource(base, r));
    return v;
  }
  std::vector<std::uint32_t> LesCours() { return NumerosSelonIndex(TableCours(), 0); }
  TClassesLieesEtapesDEssai liees;
  TReferencesEtapesDEssai refs;
  TFauxMoteur moteur;
};

}  // namespace

// In a 10.x base before 10.0.2.3 with calendars, each class without one takes its linked
// classes' single calendar, the first calendar when they have none, and with several it and its
// linked classes without one take the first; every course without a calendar takes the first,
// and a group whose components are of two calendars is deleted.
// A course of classes of two calendars is copied: the course keeps the classes of the first
// calendar and takes it, the copy the others and the second; a course whose classes are all of
// the second calendar takes it. Without the linked classes the step is named.
TEST_F(ConversionCalendriersD, TheClassesAndCoursesOfAnOlderBaseTakeTheirCalendarsBelow10023) {
  const std::uint32_t premier = CalendrierEssai(base, 1), second = CalendrierEssai(base, 2);
  // Both calendars hold the whole year.
  std::uint32_t annee = 0;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPeriode(base, "Année", TypeDomaineHebdomadaire::AnneeEntiere(), &r, 0, &annee)) << TexteResultat(r);
  Liberer(r);
  for (std::uint32_t calendrier : {premier, second}) {
    TypeRelationAlternancePeriodeCalendrier relation;
    relation.NumeroAlternance = alternance;
    relation.NumeroPeriode = annee;
    relation.NumeroCalendrier = calendrier;
    ASSERT_NE(Ajouter(GenreRelationAlternancePeriodeCalendrier, &relation), 0u);
  }
  const std::uint32_t a = NouvelleClasse(), e = NouvelleClasse(), b = NouvelleClasse(), d = NouvelleClasse();
  const std::uint32_t f = NouvelleClasse(), g = NouvelleClasse();
  classes.Calendriers[{2, a}] = second;
  classes.Calendriers[{2, e}] = premier;
  liees.Liees = {{b, {a}}, {f, {a, e, g}}};
  // A group of classes of both calendars, and one of a class of the first.
  const std::uint32_t aCheval = NouveauGroupe(), dUnCalendrier = NouveauGroupe();
  NouvelleComposante(aCheval, GenreClasse, a);
  NouvelleComposante(aCheval, GenreClasse, e);
  NouvelleComposante(dUnCalendrier, GenreClasse, e);
  const std::uint32_t melange = CreerCours(Modele(3)), deB = CreerCours(Modele(10)), deE = CreerCours(Modele(20));
  (void)AjouterRelation(melange, GenreClasse, a);
  (void)AjouterRelation(melange, GenreClasse, e);
  (void)AjouterRelation(deB, GenreClasse, b);
  (void)AjouterRelation(deE, GenreClasse, e);
  const std::vector<std::uint32_t> avant = LesCours();

  ServicesConversion(contexte, 0).ClassesLiees = nullptr;
  EXPECT_TRUE(etapesDNomme(Charger(10, 0, 2, 2).NonFaites, TEtapeConversion::ConvertirCalendriersClasses));
  ServicesConversion(contexte, 0).ClassesLiees = &liees;
  (void)Charger(10, 0, 2, 3);
  EXPECT_TRUE(classes.CalendriersModifies.empty());
  EXPECT_EQ(LesCours(), avant);
  EXPECT_TRUE(TypeQo::Existe(Table(GenresRessourcesEssai[GenreGroupe])->Curseur(), aCheval));

  const TBilanConversion bilan = Charger(10, 0, 2, 2);
  EXPECT_FALSE(etapesDNomme(bilan.NonFaites, TEtapeConversion::ConvertirCalendriersClasses));
  using T = std::tuple<std::vector<std::uint32_t>, std::uint32_t, std::uint8_t>;
  EXPECT_EQ(classes.CalendriersModifies, (std::vector<T>{T{{b}, second, 0}, T{{d}, premier, 0}, T{{f, g}, premier, 0}}));
  const std::vector<std::uint32_t> apres = LesCours();
  ASSERT_EQ(apres.size(), avant.size() + 1);
  std::uint32_t copie = 0;
  for (std::uint32_t c : apres)
    if (std::find(avant.begin(), avant.end(), c) == avant.end()) copie = c;
  EXPECT_FALSE(TypeQo::Existe(Table(GenresRessourcesEssai[GenreGroupe])->Curseur(), aCheval));
  EXPECT_TRUE(TypeQo::Existe(Table(GenresRessourcesEssai[GenreGroupe])->Curseur(), dUnCalendrier));
  EXPECT_TRUE(Lire(melange).DomaineCours.EstVide());
  EXPECT_EQ(Classes(melange), std::vector<std::uint32_t>{e});
  EXPECT_EQ(TCours::GetCalendrier(base, melange), premier);
  EXPECT_EQ(Classes(copie), std::vector<std::uint32_t>{a});
  EXPECT_EQ(TCours::GetCalendrier(base, copie), second);
  EXPECT_EQ(TCours::GetCalendrier(base, deB), second);
  EXPECT_EQ(TCours::GetCalendrier(base, deE), premier);
}

// With two calendars, a father whose classes belong to both is loaded into the course sheet
// and turned into simple courses by teacher; each of them then takes the calendar of its classes.
TEST_F(ConversionCalendriersD, AFatherOfClassesOfTwoCalendarsIsSplitByTeacherFirst) {
  const std::uint32_t premier = CalendrierEssai(base, 1), second = CalendrierEssai(base, 2);
  const std::uint32_t a = NouvelleClasse(), e = NouvelleClasse();
  classes.Calendriers[{2, a}] = second;
  classes.Calendriers[{2, e}] = premier;
  TypeCours modele = Modele(3, 2);
  modele.Parente = PC_CoursPere;
  modele.Calendrier = premier;
  const std::uint32_t pere = CreerCours(modele);
  (void)AjouterRelation(pere, GenreClasse, a);
  (void)AjouterRelation(pere, GenreClasse, e);
  std::uint32_t fils[2] = {};
  for (std::uint32_t i = 0; i < 2; ++i) {
    TypeCours enfant = Modele(0, 2);
    enfant.Parente = PC_CoursFils;
    enfant.CoursPere = pere;
    enfant.Calendrier = premier;
    fils[i] = CreerCours(enfant);
    ASSERT_NE(fils[i], 0u);
    (void)AjouterRelation(fils[i], GenreClasse, i == 0 ? e : a);
  }
  TFicheEtapesDEssai fiche;
  InstallerServicesFicheCours(contexte, 0, &fiche);
  ServicesConversion(contexte, 0).ClassesLiees = &liees;
  (void)Charger(10, 0, 2, 2);
  InstallerServicesFicheCours(contexte, 0, nullptr);
  EXPECT_EQ(fiche.Chargees, std::vector<std::uint32_t>{pere});
  EXPECT_EQ(TCours::GetParente(base, fils[0]), PC_CoursSimple);
  EXPECT_EQ(TCours::GetCalendrier(base, fils[0]), premier);
  EXPECT_EQ(TCours::GetParente(base, fils[1]), PC_CoursSimple);
  EXPECT_EQ(TCours::GetCalendrier(base, fils[1]), second);
}

}  // namespace brevanor::test
