// The course families and the resource extraction walks on a small school built through the
// product's orders: memberships written from the extraction, a family chosen, added or removed,
// the resources of a set of courses, the main teachers and the criteria walk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/people/RelationSalles.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/reference/Matieres.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/grid/models/ExtractionRessources.h"
#include "ui/grid/models/FamillesCours.h"
#include "ui/grid/models/SaisieTexte.h"

namespace brevanor {
namespace {

class ExtractionsEcoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-extractions-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "extractions.ZOK");
    essai::TDescriptionEcole d;
    d.NombreCours = 24;
    d.Matieres = 4;
    d.Professeurs = 6;
    d.Classes = 3;
    d.Groupes = 1;
    d.Salles = 6;
    d.GroupesDeSalles = 1;
    d.SallesParGroupe = 3;
    d.PourcentPeres = 25;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    ASSERT_FALSE(Ecole.Peres.empty());
    for (const std::uint32_t c : Ecole.Cours)
      if (!TCours::EstFils(Base, c) && TCours::GetParente(Base, c) != PC_CoursPere) Simples.push_back(c);
    ASSERT_GE(Simples.size(), 4u);
  }
  void TearDown() override {
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }

  TypeCours Lire(std::uint32_t cours) {
    TypeCours c;
    EXPECT_TRUE(TCours::Lire(Base, cours, c));
    return c;
  }
  void EcrireFamilles(std::uint32_t cours, std::uint8_t familles) {
    TypeCours c = Lire(cours);
    c.DrapeauxDeplacement = familles;
    ASSERT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), cours, &c));
  }
  bool Extrait(std::uint32_t cours) { return Lire(cours).EstExtrait != 0; }
  bool MatiereExtraite(std::uint32_t matiere) {
    TypeMatiere m;
    EXPECT_TRUE(TypeQo::LireArticle(TMatiere::Table(Base)->Curseur(), matiere, &m));
    return m.EstExtraite != 0;
  }
  // The extraction made exactly the courses given (the others unmarked).
  void Extraire(const std::vector<std::uint32_t>& cours) {
    ExtraireTousLesCours(Base, false, true);
    ExtraireListeCours(Base, cours, true);
  }

  std::filesystem::path Dossier;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  std::vector<std::uint32_t> Simples;  // the courses that are neither fathers nor children
};

// ---- Families ------------------------------------------------------------------------------

TEST(FamillesCours, UneFamilleAuDelaDeSeptNEstJamaisTestee) {
  TypeCours c;
  c.DrapeauxDeplacement = 0xFF;
  EXPECT_TRUE(EstDansFamille(c, 0));
  EXPECT_TRUE(EstDansFamille(c, 7));
  EXPECT_FALSE(EstDansFamille(c, 8));
  c.DrapeauxDeplacement = 0x04;
  EXPECT_FALSE(CoursDeLaFamille({1, false, false}, c));
  EXPECT_TRUE(CoursDeLaFamille({2, false, false}, c));
  EXPECT_TRUE(CoursDeLaFamille({1, true, false}, c));
}

// Naming writes the family from the extraction into every course and leaves the other
// families' bits; an empty extraction removes the family from every course.
TEST_F(ExtractionsEcoleTest, NommerEcritLaFamilleDepuisLExtraction) {
  for (const std::uint32_t c : Ecole.Cours) EcrireFamilles(c, 0x88);  // families 3 and 7
  Extraire({Simples[0], Simples[1]});
  EnregistrerFamilleCours(Base, 2);
  for (const std::uint32_t c : Ecole.Cours) {
    const std::uint8_t attendu = Extrait(c) ? 0x8C : 0x88;
    EXPECT_EQ(Lire(c).DrapeauxDeplacement, attendu) << c;
  }
  EXPECT_TRUE(EstDansFamille(Lire(Simples[0]), 2));
  Extraire({});
  EnregistrerFamilleCours(Base, 3);
  EnregistrerFamilleCours(Base, 2);
  for (const std::uint32_t c : Ecole.Cours) EXPECT_EQ(Lire(c).DrapeauxDeplacement, 0x80) << c;
  // The moved courses' family has no name: naming it writes nothing.
  Extraire({Simples[0]});
  EnregistrerFamilleCours(Base, FamilleCoursDeplaces);
  for (const std::uint32_t c : Ecole.Cours) EXPECT_EQ(Lire(c).DrapeauxDeplacement, 0x80) << c;
}

// Choosing makes the extraction exactly the family; family 7 holds the moved courses; a
// family without course empties the extraction.
TEST_F(ExtractionsEcoleTest, ChoisirUneFamilleFaitLExtractionExactement) {
  EcrireFamilles(Simples[0], 0x80);
  EcrireFamilles(Simples[2], 0x81);
  Extraire({Simples[1], Simples[3]});
  ExtraireFamilleCours(Base, {FamilleCoursDeplaces, false, false}, TActionFamille::Choisir, true);
  for (const std::uint32_t c : Simples) EXPECT_EQ(Extrait(c), c == Simples[0] || c == Simples[2]) << c;
  ExtraireFamilleCours(Base, {5, false, false}, TActionFamille::Choisir, true);
  for (const std::uint32_t c : Ecole.Cours) EXPECT_FALSE(Extrait(c)) << c;
  // The current course: the remembered one when still extracted, else the first extracted.
  ExtraireFamilleCours(Base, {0, false, false}, TActionFamille::Choisir, true);
  EXPECT_EQ(RendreCoursCourantOuPremierExtrait(Base, Simples[2]), Simples[2]);
  EXPECT_EQ(RendreCoursCourantOuPremierExtrait(Base, Simples[1]), Simples[2]);
}

// Adding and removing touch only the family's courses; a father's membership decides for its
// children, which the walk never reads.
TEST_F(ExtractionsEcoleTest, AjouterEtEnleverNeTouchentQueLaFamille) {
  const std::uint32_t pere = Ecole.Peres.front();
  const std::vector<std::uint32_t> fils = TCours::GetCoursFils(Base, pere);
  ASSERT_FALSE(fils.empty());
  EcrireFamilles(Simples[0], 0x02);
  EcrireFamilles(pere, 0x02);
  for (const std::uint32_t f : fils) EcrireFamilles(f, 0);  // a child's own bits are not read
  Extraire({Simples[1]});
  ExtraireFamilleCours(Base, {1, false, false}, TActionFamille::Ajouter, true);
  EXPECT_TRUE(Extrait(Simples[0]));
  EXPECT_TRUE(Extrait(Simples[1]));
  EXPECT_TRUE(Extrait(pere));
  for (const std::uint32_t f : fils) EXPECT_TRUE(Extrait(f)) << "the children shown follow their father";
  EXPECT_FALSE(Extrait(Simples[2]));
  ExtraireFamilleCours(Base, {1, false, true}, TActionFamille::Enlever, true);
  EXPECT_FALSE(Extrait(Simples[0]));
  EXPECT_FALSE(Extrait(pere));
  for (const std::uint32_t f : fils) EXPECT_FALSE(Extrait(f));
  EXPECT_TRUE(Extrait(Simples[1])) << "outside the family the marks stay";
  // An empty family adds nothing.
  ExtraireFamilleCours(Base, {4, false, false}, TActionFamille::Ajouter, true);
  for (const std::uint32_t c : Simples) EXPECT_EQ(Extrait(c), c == Simples[1]) << c;
}

// ---- Resources -----------------------------------------------------------------------------

// The resources of an empty course set unmark every teacher, group, class, room and subject but
// the first subject.
TEST_F(ExtractionsEcoleTest, LesRessourcesDUneFicheVideDemarquentTout) {
  for (const std::uint8_t genre : {0, 1, 2, 4}) SetExtraitTousGenre(Base, genre, true);
  for (const std::uint32_t m : Ecole.Matieres) SetExtraitMatiere(Base, m, true);
  TNetGenre* matieres = TMatiere::Table(Base);
  const std::uint32_t premiere = TypeQo::ArticleALaPosition(matieres->Curseur(), 1, 0);
  SetExtraitMatiere(Base, premiere, true);
  const bool premiereAvant = MatiereExtraite(premiere);
  ExtraireRessourcesDesCours(Base, RessourcesDesCours(Base, {}, TypeDomaineHebdomadaire::AnneeEntiere()));
  for (const std::uint32_t p : Ecole.Professeurs) EXPECT_FALSE(EstExtraitGenre(Base, 0, p)) << p;
  for (const std::uint32_t g : Ecole.Groupes) EXPECT_FALSE(EstExtraitGenre(Base, 1, g)) << g;
  for (const std::uint32_t c : Ecole.Classes) EXPECT_FALSE(EstExtraitGenre(Base, 2, c)) << c;
  for (const std::uint32_t s : Ecole.Salles) EXPECT_FALSE(EstExtraitGenre(Base, 4, s)) << s;
  for (const std::uint32_t s : Ecole.GroupesDeSalles) EXPECT_FALSE(EstExtraitGenre(Base, 4, s)) << s;
  for (const std::uint32_t m : Ecole.Matieres) EXPECT_TRUE(m == premiere || !MatiereExtraite(m)) << m;
  EXPECT_EQ(MatiereExtraite(premiere), premiereAvant) << "the first subject is left as it was";
}

// The resources of a course: its teacher, its class for a part, the outermost group of a room
// of a group, its subject; a father stands for its children.
TEST_F(ExtractionsEcoleTest, LesRessourcesDesCoursSontCellesDeLeursRelations) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  for (const std::uint32_t cours : {Simples[0], Ecole.Peres.front()}) {
    const TRessourcesDesCours r = RessourcesDesCours(Base, {cours}, annee);
    std::vector<std::uint32_t> sources{cours};
    if (TCours::GetParente(Base, cours) == PC_CoursPere) sources = TCours::GetCoursFils(Base, cours);
    for (const std::uint32_t c : sources) {
      for (const std::uint32_t p : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, c, 0, annee))
        EXPECT_EQ(r.ParGenre[0].count(p), 1u) << p;
      for (const std::uint32_t partie : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, c, 3, annee))
        EXPECT_EQ(r.ParGenre[2].count(TAccesPartiesDeClasse::GetClasse(Base, partie)), 1u) << partie;
      for (const std::uint32_t s : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, c, 4, annee)) {
        const std::uint32_t groupe = TRelationSalles::GroupeRacineDeSalle(Base, s);
        EXPECT_EQ(r.ParGenre[4].count(groupe != 0 ? groupe : s), 1u) << s;
      }
      EXPECT_EQ(r.Matieres.count(Lire(c).Matiere), 1u);
    }
    EXPECT_TRUE(r.ParGenre[3].empty()) << "parts stand for their class";
    ExtraireRessourcesDesCours(Base, r);
    for (const std::uint32_t p : Ecole.Professeurs) EXPECT_EQ(EstExtraitGenre(Base, 0, p), r.ParGenre[0].count(p) != 0) << p;
  }
}

// The main teachers of the classes, and the marks set by membership (the empty teacher left out).
TEST_F(ExtractionsEcoleTest, LesProfesseursPrincipauxSontMarquesParAppartenance) {
  TNetGenre* classes = TAccesClasses::Table(Base);
  for (std::size_t i = 0; i < 2; ++i) {
    TypeClasse c;
    ASSERT_TRUE(TAccesClasses::LireArticle(Base, Ecole.Classes[i], c));
    c.ProfPrincipal = Ecole.Professeurs[i];
    c.ProfPrincipal2 = i == 0 ? Ecole.Professeurs[4] : 0;
    ASSERT_TRUE(TypeQo::Modifier(classes->Curseur(), Ecole.Classes[i], &c));
  }
  SetExtraitTousGenre(Base, 0, true);
  ExtraireProfesseursPrincipaux(Base, nullptr);
  for (std::size_t i = 0; i < Ecole.Professeurs.size(); ++i)
    EXPECT_EQ(EstExtraitGenre(Base, 0, Ecole.Professeurs[i]), i == 0 || i == 1 || i == 4) << i;
  const std::vector<std::uint32_t> seconde{Ecole.Classes[1]};
  ExtraireProfesseursPrincipaux(Base, &seconde);
  for (std::size_t i = 0; i < Ecole.Professeurs.size(); ++i)
    EXPECT_EQ(EstExtraitGenre(Base, 0, Ecole.Professeurs[i]), i == 1) << i;
  // The same walk with the membership negated; by an array.
  SetExtraitSelonTableau(Base, 0, {Ecole.Professeurs[2]}, &SetExtraitProfesseurCourant, false);
  for (std::size_t i = 0; i < Ecole.Professeurs.size(); ++i)
    EXPECT_EQ(EstExtraitGenre(Base, 0, Ecole.Professeurs[i]), i != 2) << i;
  // Any table with its setter: the subjects.
  SetExtraitSelonEnsembleTable(Base, TMatiere::Table(Base), {Ecole.Matieres[1]}, &SetExtraitMatiereCourante);
  for (std::size_t i = 0; i < Ecole.Matieres.size(); ++i) EXPECT_EQ(MatiereExtraite(Ecole.Matieres[i]), i == 1) << i;
}

// The criteria walk: nothing without a criterion; never a room of a room group; the modes.
TEST_F(ExtractionsEcoleTest, LeParcoursSelonCriteres) {
  IEmploiDuTempsSimpleCriteres aucun;
  TCriteresExtractionRessources c;
  c.Genre = 4;
  c.Grilles[0].assign(100, 0);
  c.Grilles[1].assign(100, 0);
  c.Grilles[0][3] = 1;  // not a criteria flag
  SetExtraitSalle(Base, Ecole.Salles[0], true);
  std::vector<bool> avant;
  for (const std::uint32_t s : Ecole.Salles) avant.push_back(EstExtraitGenre(Base, 4, s));
  EXPECT_FALSE(ExtraireRessourcesSelonCriteres(Base, c, aucun));
  for (std::size_t i = 0; i < Ecole.Salles.size(); ++i) EXPECT_EQ(EstExtraitGenre(Base, 4, Ecole.Salles[i]), avant[i]);

  // Every room on the site chosen: the rooms outside groups and the group are marked; the rooms
  // of the group never are.
  const std::uint32_t site = TAccesSalles::GetSite(Base, Ecole.Salles.back());
  c.FiltreSites = true;
  c.Sites = {site};
  SetExtraitTousGenre(Base, 4, false);
  EXPECT_TRUE(ExtraireRessourcesSelonCriteres(Base, c, aucun));
  TNetGenre* salles = TAccesSalles::Table(Base);
  for (const std::uint32_t s : Ecole.Salles) {
    TypeSalle article;
    ASSERT_TRUE(TypeQo::LireArticle(salles->Curseur(), s, &article));
    if (TRelationSalles::GroupeDeSalle(Base, s) != 0)
      EXPECT_EQ(article.EstExtraite, 0) << s;
    else
      EXPECT_EQ(article.EstExtraite != 0, article.Site == site) << s;
  }
  for (const std::uint32_t g : Ecole.GroupesDeSalles)
    EXPECT_EQ(EstExtraitGenre(Base, 4, g), TAccesSalles::GetSite(Base, g) == site) << g;

  // Teachers by discipline: mode 2 unmarks those that meet the criteria among the marked.
  TCriteresExtractionRessources p;
  p.Genre = 0;
  p.FiltreDisciplines = true;
  TypeProfesseur premier;
  ASSERT_TRUE(TAccesProfesseurs::LireArticle(Base, Ecole.Professeurs[0], premier));
  p.Disciplines = {premier.Discipline};
  SetExtraitTousGenre(Base, 0, true);
  p.Mode = 2;
  EXPECT_TRUE(ExtraireRessourcesSelonCriteres(Base, p, aucun));
  for (const std::uint32_t n : Ecole.Professeurs) {
    TypeProfesseur t;
    ASSERT_TRUE(TAccesProfesseurs::LireArticle(Base, n, t));
    EXPECT_EQ(EstExtraitGenre(Base, 0, n), t.Discipline != premier.Discipline) << n;
  }
  // Mode 1 adds those that meet them, leaving the others.
  p.Mode = 1;
  EXPECT_TRUE(ExtraireRessourcesSelonCriteres(Base, p, aucun));
  for (const std::uint32_t n : Ecole.Professeurs) EXPECT_TRUE(EstExtraitGenre(Base, 0, n)) << n;
}

// The groups of the selected elements: a class's own groups, and with the related resources
// followed, those made of its parts; a part stands for its class among the main teachers.
TEST_F(ExtractionsEcoleTest, LesGroupesDesElementsSelectionnes) {
  const std::uint32_t classe = Ecole.Classes[0];
  const std::vector<std::uint32_t> parties = TAccesPartiesDeClasse::PartiesDeClasse(Base, classe);
  ASSERT_FALSE(parties.empty());
  const TElementsClasses elements{{2, classe}};
  TEnsembleNumeros directs;
  for (const std::uint32_t g : TAccesGroupes::GroupesDeComposante(Base, 2, classe)) directs.insert(g);
  TEnsembleNumeros lies = directs;
  for (const std::uint32_t p : parties)
    for (const std::uint32_t g : TAccesGroupes::GroupesDeComposante(Base, 3, p)) lies.insert(g);
  EXPECT_EQ(GroupesDesElements(Base, elements, false), directs);
  EXPECT_EQ(GroupesDesElements(Base, elements, true), lies);
  EXPECT_EQ(GroupesDesElements(Base, {{3, parties[0]}}, true).count(*directs.begin()), directs.empty() ? 0u : 1u);
  SetExtraitTousGenre(Base, 1, true);
  SetExtraitGroupesSelonEnsemble(Base, directs);
  for (const std::uint32_t g : Ecole.Groupes) EXPECT_EQ(EstExtraitGenre(Base, 1, g), directs.count(g) != 0) << g;
  EXPECT_EQ(ClassesDesElements(Base, {{3, parties[0]}, {2, classe}, {0, 1}}), std::vector<std::uint32_t>{classe});
}

// The place criteria: flag 29 asks for a placed course of the record on a flagged place of its
// week kind; flag 28 refuses a record with a course on such a place; flag 30 reads the simple
// week timetable.
TEST_F(ExtractionsEcoleTest, LesCriteresDePlacesLisentLesCoursPlaces) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const std::uint32_t cours = Simples[0];
  const std::vector<std::uint32_t> profs = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, cours, 0, annee);
  ASSERT_EQ(profs.size(), 1u);
  const std::uint32_t prof = profs[0];
  // The course placed by hand at places 5 and 6 of week A.
  TypeCours c = Lire(cours);
  c.Etat = EC_Pose;
  c.Place = 5;
  c.Duree = 2;
  c.Periode = PS_SemaineA;
  ASSERT_TRUE(TypeQo::Modifier(TCours::Table(Base)->Curseur(), cours, &c));
  IEmploiDuTempsSimpleCriteres aucun;
  TCriteresExtractionRessources k;
  k.Genre = 0;
  k.Grilles[0].assign(50, 0);
  k.Grilles[1].assign(50, 0);
  struct {
    std::size_t Grille;
    std::uint32_t Place, Drapeau;
    bool Satisfait;
  } const cas[] = {
      {0, 6, DrapeauOccupe, true},
      {0, 6, DrapeauOccupe | 1, true},          // bits outside 28 to 30 do not count
      {1, 6, DrapeauOccupe, false},             // the other week kind
      {0, 7, DrapeauOccupe, false},
      {0, 5, DrapeauIndisponible, false},
      {1, 5, DrapeauIndisponible, false},  // whatever the week kind
      {0, 9, DrapeauIndisponible, true},
      {0, 9, DrapeauLibre, false},  // nothing known of the simple timetable
  };
  for (const auto& x : cas) {
    k.Grilles[0].assign(50, 0);
    k.Grilles[1].assign(50, 0);
    k.Grilles[x.Grille][x.Place] = x.Drapeau;
    EXPECT_EQ(RessourceSatisfaitCriteres(Base, k, prof, aucun), x.Satisfait) << x.Grille << " " << x.Place;
  }
  // A cell counts for flag 29 only when it carries exactly that flag among 28 to 30.
  k.Grilles[0].assign(50, 0);
  k.Grilles[1].assign(50, 0);
  k.Grilles[0][6] = DrapeauOccupe | DrapeauLibre;
  k.Grilles[0][20] = DrapeauOccupe;
  EXPECT_FALSE(RessourceSatisfaitCriteres(Base, k, prof, aucun));
  struct : IEmploiDuTempsSimpleCriteres {
    std::uint32_t DrapeauxPlace(std::uint8_t, std::uint32_t, std::uint32_t place) override {
      return place == 9 ? DrapeauLibre : 0;
    }
  } simple;
  k.Grilles[0].assign(50, 0);
  k.Grilles[0][9] = DrapeauLibre;
  EXPECT_TRUE(RessourceSatisfaitCriteres(Base, k, prof, simple));
  k.Grilles[0][9] = DrapeauIndisponible;
  EXPECT_FALSE(RessourceSatisfaitCriteres(Base, k, prof, simple));
  // The walk in mode 0 marks exactly the teachers that meet the criteria.
  k.Grilles[0].assign(50, 0);
  k.Grilles[0][5] = DrapeauOccupe;
  SetExtraitTousGenre(Base, 0, true);
  EXPECT_TRUE(ExtraireRessourcesSelonCriteres(Base, k, aucun));
  for (const std::uint32_t p : Ecole.Professeurs) EXPECT_EQ(EstExtraitGenre(Base, 0, p), p == prof) << p;
}

}  // namespace
}  // namespace brevanor

namespace brevanor {
namespace {

// The text query's rules: OK only after a change, even back to the initial or an empty text;
// a cancelled query gives nothing.
TEST(ModeleSaisieTexte, OKApresUnChangementEtLeTexteConfirme) {
  TModeleSaisieTexte m("Nommer", "Le nom :", "Latin");
  EXPECT_FALSE(m.OKPossible());
  std::string sortie = "avant";
  EXPECT_FALSE(m.Confirmer(false, sortie));
  EXPECT_EQ(sortie, "avant");
  m.TexteChange("Latin grec");
  m.TexteChange("");
  EXPECT_TRUE(m.OKPossible());
  EXPECT_TRUE(m.Confirmer(true, sortie));
  EXPECT_EQ(sortie, "");
}

}  // namespace
}  // namespace brevanor
