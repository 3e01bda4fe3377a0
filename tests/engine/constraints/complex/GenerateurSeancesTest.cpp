// The lessons of complex courses: the modes a course allows, the plans of each mode with
// their lengths and groups, and the generation as one transaction that leaves the father as
// it was when it cannot complete.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/constraints/complex/GenerateurSeances.h"
#include "engine/constraints/complex/RepartiteurCoursComplexe.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/FauxListes.h"
#include "model/FauxMoteur.h"
#include "model/FauxPrecisions.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsFusion.h"
#include "model/OutilsRelations.h"
#include "model/courses/Classes.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesListes.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/precisions/SaisiePrecision.h"
#include "model/timetable/precisions/ServicesPrecisions.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using Modes = std::set<std::uint8_t>;

struct CasModes {
  std::uint8_t Periode;
  std::int32_t Duree, Groupes, Professeurs;
  Modes Attendus;
};

TEST(GenerateurSeances, ModesPossiblesSelonLaFormeDuCours) {
  const CasModes cas[] = {
      {2, 2, 2, 1, {2, 3}},        // one teacher every week, two groups: by fortnight or alternating
      {2, 1, 2, 1, {2}},           // one step: never alternating
      {2, 1, 2, 2, {1, 2}},
      {2, 4, 2, 2, {1, 2, 3, 4}},
      {0, 4, 2, 2, {1, 3}},        // a fortnight course: no fortnight mode
      {2, 4, 3, 3, {1, 3}},        // three groups
      {2, 2, 3, 3, {1}},           // fewer steps than groups
      {3, 3, 2, 1, {3}},
  };
  for (const CasModes& c : cas)
    EXPECT_EQ(TGenerateurSeancesCoursComplexe::ModesPossibles(c.Periode, c.Duree, c.Groupes, c.Professeurs),
              c.Attendus)
        << int(c.Periode) << " " << c.Duree << " " << c.Groupes << " " << c.Professeurs;
}

TFormeCoursComplexe generateurForme(std::uint8_t periode, std::int32_t duree, std::int32_t groupes,
                                    std::int32_t professeurs) {
  TFormeCoursComplexe f;
  f.Periode = periode;
  f.Duree = duree;
  f.NombreProfesseurs = professeurs;
  for (std::int32_t k = 0; k < groupes; ++k)
    f.RelationsDesGroupes.push_back({professeurs == 1 ? 100u : 100u + static_cast<std::uint32_t>(k), 200u + k});
  return f;
}

// Each plan as (group, first relation, week kind, first step, length).
std::vector<std::vector<std::int32_t>> generateurPlans(const std::vector<TSeanceComplexe>& seances) {
  std::vector<std::vector<std::int32_t>> plans;
  for (const TSeanceComplexe& s : seances)
    plans.push_back({s.Groupe, static_cast<std::int32_t>(s.Relations.front()), s.Periode, s.Debut, s.Duree});
  return plans;
}

TEST(GenerateurSeances, PlansDesModes) {
  using P = std::vector<std::vector<std::int32_t>>;
  // Alternating, two teachers, two groups, five steps: each teacher changes group after 2 steps.
  EXPECT_EQ(generateurPlans(TGenerateurSeancesCoursComplexe::Planifier(generateurForme(2, 5, 2, 2), 3)),
            (P{{0, 100, 2, 0, 2}, {1, 100, 2, 2, 3}, {1, 101, 2, 0, 2}, {0, 101, 2, 2, 3}}));
  // Three groups and seven steps: 2, 2 and 3 steps, the groups rotating.
  EXPECT_EQ(generateurPlans(TGenerateurSeancesCoursComplexe::Planifier(generateurForme(2, 7, 3, 3), 3)),
            (P{{0, 100, 2, 0, 2}, {1, 100, 2, 2, 2}, {2, 100, 2, 4, 3},
               {1, 101, 2, 0, 2}, {2, 101, 2, 2, 2}, {0, 101, 2, 4, 3},
               {2, 102, 2, 0, 2}, {0, 102, 2, 2, 2}, {1, 102, 2, 4, 3}}));
  // One teacher alternating: group 0 the first half, group 1 the rest.
  EXPECT_EQ(generateurPlans(TGenerateurSeancesCoursComplexe::Planifier(generateurForme(0, 3, 2, 1), 3)),
            (P{{0, 100, 0, 0, 1}, {1, 100, 0, 1, 2}}));
  // By fortnight with one teacher: group 0 in week A, group 1 in week B.
  EXPECT_EQ(generateurPlans(TGenerateurSeancesCoursComplexe::Planifier(generateurForme(2, 2, 2, 1), 2)),
            (P{{0, 100, 0, 0, 2}, {1, 100, 1, 0, 2}}));
  EXPECT_EQ(generateurPlans(TGenerateurSeancesCoursComplexe::Planifier(generateurForme(2, 2, 2, 2), 2)),
            (P{{0, 100, 0, 0, 2}, {1, 100, 1, 0, 2}, {1, 101, 0, 0, 2}, {0, 101, 1, 0, 2}}));
  // Alternating by fortnight, three steps: halves of 1 and 2, the order of the groups changing
  // each week of the fortnight.
  EXPECT_EQ(generateurPlans(TGenerateurSeancesCoursComplexe::Planifier(generateurForme(2, 3, 2, 2), 4)),
            (P{{0, 100, 0, 0, 1}, {1, 100, 0, 1, 2}, {1, 100, 1, 0, 1}, {0, 100, 1, 1, 2},
               {1, 101, 0, 0, 1}, {0, 101, 0, 1, 2}, {0, 101, 1, 0, 1}, {1, 101, 1, 1, 2}}));
  EXPECT_EQ(generateurPlans(TGenerateurSeancesCoursComplexe::Planifier(generateurForme(0, 4, 3, 3), 1)),
            (P{{0, 100, 0, 0, 4}, {1, 101, 0, 0, 4}, {2, 102, 0, 0, 4}}));
  EXPECT_TRUE(TGenerateurSeancesCoursComplexe::Planifier(generateurForme(2, 4, 2, 2), 0).empty());
}

struct CasRefus {
  TFormeCoursComplexe Forme;
  std::uint8_t Mode;
};

TEST(GenerateurSeances, ModesInapplicablesRefuses) {
  const CasRefus cas[] = {
      {generateurForme(0, 2, 2, 2), 2},  // fortnight mode on a fortnight course
      {generateurForme(2, 3, 3, 3), 2},  // fortnight mode with three groups
      {generateurForme(2, 1, 2, 1), 3},  // one teacher, one step
      {generateurForme(2, 2, 3, 3), 3},  // fewer steps than groups
      {generateurForme(2, 1, 2, 2), 4},
      {generateurForme(3, 4, 2, 2), 4},
  };
  for (const CasRefus& c : cas)
    EXPECT_THROW((void)TGenerateurSeancesCoursComplexe::Planifier(c.Forme, c.Mode), ERepartitionCoursComplexe)
        << int(c.Mode);
}

TEST(GenerateurSeances, ModeReelEnregistre) {
  const std::uint8_t attendus[] = {5, 1, 3, 2, 4};
  for (std::uint8_t mode = 0; mode < 5; ++mode) EXPECT_EQ(ModeRepartitionReelDe(mode), attendus[mode]);
}

// A placed father of two teachers with children, the engine and the list logic faked.
class GenerationBase : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    moteur.Base = base;
    listes.Base = base;
    InstallerServicesListes(contexte, 0, &listes);
    InstallerServicesMoteur(contexte, 0, &moteur);
    calendriersReels = ServicesEmploiDuTemps(contexte, 0).Calendriers;
    ServicesEmploiDuTemps(contexte, 0).Calendriers = &calendriers;
    ServicesPrecisions(contexte, 0).References = &precisionsRefs;
    facade = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(facade, nullptr);
    calendrier = CalendrierEssai(base, 1);
    calendriers.Rangs[calendrier] = 1;
    calendriers.Periodes[calendrier] = TypeDomaineHebdomadaire::AnneeEntiere();
  }
  void TearDown() override {
    ServicesPrecisions(contexte, 0) = {};
    ServicesEmploiDuTemps(contexte, 0).Calendriers = calendriersReels;
    InstallerServicesMoteur(contexte, 0, nullptr);
    InstallerServicesListes(contexte, 0, nullptr);
    BaseRelationsEssai::TearDown();
  }
  // A father of duration 4 at the place, in the state, with two children.
  std::uint32_t Pere(std::uint32_t place, std::uint8_t etat, std::vector<std::uint32_t>& fils) {
    TypeCours m = Modele(place, 4);
    m.Parente = PC_CoursPere;
    m.Etat = etat;
    m.Calendrier = calendrier;
    const std::uint32_t pere = CreerCours(m);
    fils = {CreerFils(pere, 0), CreerFils(pere, 2)};
    return pere;
  }

  TFauxMoteur moteur;
  TFauxListes listes;
  TFauxCalendriersEdt calendriers;
  ICalendriersEmploiDuTemps* calendriersReels = nullptr;
  TFaussesReferencesPrecisions precisionsRefs;
  TEmploiDuTemps* facade = nullptr;
  std::uint32_t calendrier = 0;
};

// The father cannot be made simple where it stands (reason 12, found after it was taken off
// the grid on the precisions' weeks): nothing of the generation stays, the father is back at
// its place, locked as before, with its former children.
TEST_F(GenerationBase, RaisonDouzeRemetLePereCommeIlEtait) {
  std::vector<std::uint32_t> fils;
  const std::uint32_t pere = Pere(10, EC_Impose, fils);
  AjouterRelation(pere, GenreProfesseur, AjouterRessource(GenreProfesseur));
  AjouterRelation(pere, GenreProfesseur, AjouterRessource(GenreProfesseur));
  const TypeDomaineHebdomadaire semaines = Semaines(1, 10);
  TPrecisionsCoursComplexe precisions(contexte, 0, pere, nullptr, semaines);
  ASSERT_EQ(precisions.NombreGroupes(), 2);
  TGenerateurSeancesCoursComplexe generateur;
  ASSERT_TRUE(generateur.Preparer(precisions, MG_Standard));
  ASSERT_EQ(generateur.GetSeances().size(), 2u);
  listes.ReponsePlacement = false;
  const bool modifiee = base->GetModifiee();
  const auto avant = InstantaneGenres(base);
  EXPECT_THROW((void)generateur.Generer(), ERepartitionCoursComplexe);
  EXPECT_NE(moteur.Routines().find('D'), std::string::npos);  // it had been taken off the grid
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(base->GetModifiee(), modifiee);
  const TypeCours apres = Lire(pere);
  EXPECT_EQ(apres.Parente, PC_CoursPere);
  EXPECT_EQ(apres.Etat, EC_Impose);
  EXPECT_EQ(apres.Place, 10u);
  EXPECT_EQ(TCours::GetCoursFils(base, pere), fils);
}

// A father off the grid: its former children give way to one lesson per teacher, each with
// its teacher, the father's length and the subject of its teacher; the mode is recorded.
TEST_F(GenerationBase, UneSeanceParProfesseur) {
  std::vector<std::uint32_t> fils;
  const std::uint32_t pere = Pere(10, EC_NonPlace, fils);
  const std::uint32_t p1 = AjouterRessource(GenreProfesseur), p2 = AjouterRessource(GenreProfesseur);
  AjouterRelation(pere, GenreProfesseur, p1);
  AjouterRelation(pere, GenreProfesseur, p2);
  TPrecisionsCoursComplexe precisions(contexte, 0, pere, nullptr, TypeDomaineHebdomadaire::AnneeEntiere());
  TGenerateurSeancesCoursComplexe generateur;
  ASSERT_TRUE(generateur.Preparer(precisions, MG_Standard));
  ASSERT_TRUE(generateur.Generer());
  const std::vector<std::uint32_t> nouveaux = TCours::GetCoursFils(base, pere);
  ASSERT_EQ(nouveaux.size(), 2u);
  const std::uint32_t profs[] = {p1, p2};
  for (std::size_t i = 0; i < 2; ++i) {
    std::vector<std::uint32_t> r[NombreGenresRessources];
    TRelationCoursRessource::RessourcesParGenre(base, nouveaux[i], true, true, TypeDomaineHebdomadaire::AnneeEntiere(),
                                                r, false);
    EXPECT_EQ(r[GenreProfesseur], std::vector<std::uint32_t>{profs[i]}) << i;
    EXPECT_EQ(Lire(nouveaux[i]).Duree, 4u);
    EXPECT_EQ(Lire(nouveaux[i]).Place, 0u);  // both from the father's first step
  }
  EXPECT_EQ(Lire(pere).Parente, PC_CoursPere);
  EXPECT_EQ(Lire(pere).ModeRepartitionReel, 1);
}

// The student group of a child: one class alone needs none unless a group has exactly it;
// two classes get a group named after their common letter and the subject, made by the
// distribution, found again the next time; a name ending in "#" is numbered.
TEST_F(GenerationBase, GroupeDUnCoursFils) {
  const auto classe = [&](const char* nom) {
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, LongueurNomClasse, nom);
    return Ajouter(GenreTableClasse, &c);
  };
  const std::uint32_t a = classe("3A"), b = classe("3B");
  std::vector<std::uint32_t> fils;
  const std::uint32_t pere = Pere(10, EC_NonPlace, fils);
  AjouterRelation(fils[0], GenreClasse, a);
  EXPECT_EQ(ChercherOuCreerGroupe(*facade, fils[0], "", 0), 0u);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerGroupe(base, "G3A", &r));
  const std::uint32_t g3a = TAccesGroupes::ChercherParNom(base, "G3A");
  ASSERT_TRUE(CreerComposanteDeGroupe(base, g3a, a, GenreClasse, &r));
  EXPECT_EQ(ChercherOuCreerGroupe(*facade, fils[0], "", 0), g3a);

  precisionsRefs.Matieres[7] = {"LAT", "Latin"};
  AjouterRelation(fils[1], GenreClasse, a);
  AjouterRelation(fils[1], GenreClasse, b);
  const std::uint32_t g = ChercherOuCreerGroupe(*facade, fils[1], "", 7);
  ASSERT_NE(g, 0u);
  EXPECT_EQ(TAccesGroupes::GetNom(base, g).rfind("3LATIN", 0), 0u) << TAccesGroupes::GetNom(base, g);
  TypeGroupe article;
  ASSERT_TRUE(TAccesGroupes::LireArticle(base, g, article));
  EXPECT_EQ(article.CreeParRepartition, 1);
  EXPECT_TRUE(TAccesGroupes::AMemesComposantes(base, g, {a, b}, {}));
  EXPECT_EQ(ChercherOuCreerGroupe(*facade, fils[1], "", 7), g);
  EXPECT_TRUE(CoursFilsABesoinDeGroupe(base, fils[1], TypeDomaineHebdomadaire::AnneeEntiere()));
  EXPECT_FALSE(CoursFilsABesoinDeGroupe(base, fils[0], TypeDomaineHebdomadaire::AnneeEntiere()));
  EXPECT_FALSE(CoursFilsABesoinDeGroupe(base, pere, TypeDomaineHebdomadaire::AnneeEntiere()));

  const std::uint32_t autre = CreerFils(pere, 3);
  AjouterRelation(autre, GenreClasse, b);
  AjouterRelation(autre, GenreClasse, classe("4C"));
  const std::uint32_t td = ChercherOuCreerGroupe(*facade, autre, "TD#", 0);
  EXPECT_EQ(TAccesGroupes::GetNom(base, td), "TD1");
}

// The group of a child takes the group name of its teacher's entry in the father's
// precisions; a child of one class alone needs none.
TEST_F(GenerationBase, GroupeDuCoursFilsSelonLaPrecisionDuPere) {
  const auto classe = [&](const char* nom) {
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, LongueurNomClasse, nom);
    return Ajouter(GenreTableClasse, &c);
  };
  std::vector<std::uint32_t> fils;
  const std::uint32_t pere = Pere(10, EC_NonPlace, fils);
  const std::uint32_t prof = AjouterRessource(GenreProfesseur);
  const std::uint32_t relation = AjouterRelation(pere, GenreProfesseur, prof);
  TypeSaisiePrecision saisie;
  saisie.NumeroRelationCoursRessource = relation;
  saisie.DomainePrecise = TypeDomaineHebdomadaire::AnneeEntiere();
  EcrireTexteCourt(&saisie.NomGroupePrecise, 255, "Latinistes");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(EnregistrerSaisiePrecisionSurModele(TableSaisiePrecision(base), saisie, &r));
  const std::uint32_t a = classe("5A");
  AjouterRelation(fils[0], GenreProfesseur, prof);
  AjouterRelation(fils[0], GenreClasse, a);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  EXPECT_EQ(GroupeDuCoursFils(*facade, fils[0], annee), 0u);
  AjouterRelation(fils[0], GenreClasse, classe("5B"));
  const std::uint32_t g = GroupeDuCoursFils(*facade, fils[0], annee);
  ASSERT_NE(g, 0u);
  EXPECT_EQ(TAccesGroupes::GetNom(base, g), "Latinistes");
}

// A class shared by two teachers with no partition: the distribution asks for new parts, the
// generation makes the partition and its parts (kind 1, the subject) and gives each child its
// part and a student group made for it.
TEST_F(GenerationBase, PartiesEtPartitionGenereesPourLesFils) {
  precisionsRefs.Matieres[matiere] = {"HG", "Histoire"};
  precisionsRefs.Reglages.AvecMatiere = true;
  TypeClasse c;
  TAccesClasses::InitialiserArticle(base, c);
  EcrireTexteCourt(&c.Nom, LongueurNomClasse, "3A");
  const std::uint32_t classe = Ajouter(GenreTableClasse, &c);
  std::vector<std::uint32_t> fils;
  const std::uint32_t pere = Pere(10, EC_NonPlace, fils);
  AjouterRelation(pere, GenreProfesseur, AjouterRessource(GenreProfesseur));
  AjouterRelation(pere, GenreProfesseur, AjouterRessource(GenreProfesseur));
  const std::uint32_t rc = AjouterRelation(pere, GenreClasse, classe);
  TPrecisionsCoursComplexe precisions(contexte, 0, pere, nullptr, TypeDomaineHebdomadaire::AnneeEntiere());
  precisions.SetPartagee(rc, 0, true);
  precisions.SetPartagee(rc, 1, true);
  ASSERT_EQ(RepartirEtGenerer(precisions, MG_Standard, true), RR_Complete);
  const std::vector<std::uint32_t> partitions = TPartition::PartitionsDeClasse(base, classe);
  ASSERT_EQ(partitions.size(), 1u);
  EXPECT_EQ(TPartition::GetNom(base, partitions[0]), "HG");
  EXPECT_EQ(TPartition::GetGenerationAutomatique(base, partitions[0]), 5);
  const std::vector<std::uint32_t> parties = TAccesPartiesDeClasse::PartiesDePartition(base, partitions[0]);
  ASSERT_EQ(parties.size(), 2u);
  std::vector<std::string> noms;
  for (std::uint32_t p : parties) {
    noms.push_back(TAccesPartiesDeClasse::GetNomFormate(base, p, 0));
    EXPECT_EQ(TAccesPartiesDeClasse::GetGenerationAutomatique(base, p), 1);
    EXPECT_EQ(TAccesPartiesDeClasse::GetValeurGeneration(base, p), matiere);
  }
  EXPECT_EQ(noms, (std::vector<std::string>{"HG", "HG_1"}));
  const std::vector<std::uint32_t> nouveaux = TCours::GetCoursFils(base, pere);
  ASSERT_EQ(nouveaux.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    std::vector<std::uint32_t> r[NombreGenresRessources];
    TRelationCoursRessource::RessourcesParGenre(base, nouveaux[i], true, true, TypeDomaineHebdomadaire::AnneeEntiere(),
                                                r, false);
    EXPECT_EQ(r[GenrePartieDeClasse], std::vector<std::uint32_t>{parties[i]}) << i;
    ASSERT_EQ(r[GenreGroupe].size(), 1u) << i;
    EXPECT_EQ(TAccesGroupes::GetNom(base, r[GenreGroupe][0]), i == 0 ? "3A_HG" : "3A_HG_1");
  }
}

// Alternating groups with two teachers and two classes: each teacher changes group half-way
// through the course, so every lesson holds its teacher and the group of students it meets.
TEST_F(GenerationBase, GroupesAlternesChaqueProfesseurChangeDeGroupe) {
  precisionsRefs.Matieres[matiere] = {"HG", "Histoire"};
  precisionsRefs.Reglages.AvecMatiere = true;
  const auto classe = [&](const char* nom) {
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, LongueurNomClasse, nom);
    return Ajouter(GenreTableClasse, &c);
  };
  const std::uint32_t a = classe("3A"), b = classe("3B");
  std::vector<std::uint32_t> fils;
  const std::uint32_t pere = Pere(10, EC_NonPlace, fils);
  const std::uint32_t p1 = AjouterRessource(GenreProfesseur), p2 = AjouterRessource(GenreProfesseur);
  AjouterRelation(pere, GenreProfesseur, p1);
  AjouterRelation(pere, GenreProfesseur, p2);
  const std::uint32_t ra = AjouterRelation(pere, GenreClasse, a), rb = AjouterRelation(pere, GenreClasse, b);
  TPrecisionsCoursComplexe precisions(contexte, 0, pere, nullptr, TypeDomaineHebdomadaire::AnneeEntiere());
  ASSERT_EQ(precisions.NombreGroupes(), 2);
  for (const std::uint32_t r : {ra, rb})
    for (std::int32_t g = 0; g < 2; ++g) precisions.SetPartagee(r, g, true);
  ASSERT_EQ(RepartirEtGenerer(precisions, MG_Alterne, true), RR_Complete);
  const std::vector<std::uint32_t> seances = TCours::GetCoursFils(base, pere);
  ASSERT_EQ(seances.size(), 4u);
  struct TSeanceLue {
    std::uint32_t Professeur, Place, Duree;
    std::vector<std::uint32_t> Parties, Groupes;
  };
  std::vector<TSeanceLue> lues;
  for (const std::uint32_t s : seances) {
    std::vector<std::uint32_t> r[NombreGenresRessources];
    TRelationCoursRessource::RessourcesParGenre(base, s, true, true, TypeDomaineHebdomadaire::AnneeEntiere(), r,
                                                false);
    ASSERT_EQ(r[GenreProfesseur].size(), 1u);
    lues.push_back({r[GenreProfesseur][0], Lire(s).Place, Lire(s).Duree, r[GenrePartieDeClasse], r[GenreGroupe]});
  }
  const std::uint32_t profs[] = {p1, p1, p2, p2}, places[] = {0, 2, 0, 2};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lues[i].Professeur, profs[i]);
    EXPECT_EQ(lues[i].Place, places[i]);
    EXPECT_EQ(lues[i].Duree, 2u);
    EXPECT_EQ(lues[i].Parties.size(), 2u);  // one part of each class
    EXPECT_EQ(lues[i].Groupes.size(), 1u);
  }
  // The first teacher meets group 0 then group 1; the second group 1 then group 0.
  EXPECT_EQ(lues[0].Parties, lues[3].Parties);
  EXPECT_EQ(lues[1].Parties, lues[2].Parties);
  EXPECT_NE(lues[0].Parties, lues[1].Parties);
  EXPECT_EQ(lues[0].Groupes, lues[3].Groupes);
  EXPECT_EQ(lues[1].Groupes, lues[2].Groupes);
  EXPECT_EQ(Lire(pere).ModeRepartitionReel, 2);
}

// A locked father taken off the grid for the generation is put back at its place, locked
// again.
TEST_F(GenerationBase, PereReplaceEtReverrouille) {
  std::vector<std::uint32_t> fils;
  const std::uint32_t pere = Pere(10, EC_Impose, fils);
  AjouterRelation(pere, GenreProfesseur, AjouterRessource(GenreProfesseur));
  AjouterRelation(pere, GenreProfesseur, AjouterRessource(GenreProfesseur));
  listes.ReponsePlacement = true;
  TPrecisionsCoursComplexe precisions(contexte, 0, pere, nullptr, TypeDomaineHebdomadaire::AnneeEntiere());
  TGenerateurSeancesCoursComplexe generateur;
  ASSERT_TRUE(generateur.Preparer(precisions, MG_Alterne));
  ASSERT_TRUE(generateur.Generer());
  const TypeCours apres = Lire(pere);
  EXPECT_EQ(apres.Etat, EC_Impose);
  EXPECT_EQ(apres.Place, 10u);
  EXPECT_EQ(apres.ModeRepartitionReel, 2);
  EXPECT_EQ(TCours::GetCoursFils(base, pere).size(), 4u);
  EXPECT_NE(moteur.Routines().find('P'), std::string::npos);
}

}  // namespace
