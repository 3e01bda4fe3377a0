// Course operations over a base with courses, relations and the week-by-week layer: the bound
// of a course's growth on the grid, the courses that cannot be put back, the split along
// resource changes, the working fields, the tests over one course's resources, the sheet.
#include <gtest/gtest.h>

#include <set>

#include "core/services/Qo.h"
#include "model/FauxFicheCours.h"
#include "model/FauxListes.h"
#include "model/FauxMoteur.h"
#include "model/OutilsGrille.h"
#include "model/OutilsParSemaine.h"
#include "model/orders/OrdresParametres.h"
#include "model/orders/PositionGardee.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OperationsCours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/VerrouCompactage.h"

namespace brevanor::test {
namespace {

using TDH = TypeDomaineHebdomadaire;

// An engine whose split of the current course is scripted: it records (course, weeks) and,
// unless told to fail, cuts the course in two courses of one IdentifiantCours; the part on
// the weeks stays in the course itself when GarderPartie, else goes to the copy.
class TMoteurFractionnement : public TFauxMoteur {
 public:
  std::function<std::uint32_t(const TypeCours&)> Creer;  // makes a course, its number
  std::vector<std::pair<std::uint32_t, TDH>> Fractionnements;
  std::size_t EchouerAuAppel = 0;  // 1-based; 0 never
  std::vector<bool> Bloque;        // the compaction lock at each split
  bool GarderPartie = false;
  bool FractionnerCoursCourant(const TDH& semaines) override {
    const std::uint32_t cours = TCours::Courant(Base);
    Fractionnements.push_back({cours, semaines});
    Bloque.push_back(CompactageBloque(*Base->Contexte(), Base->GetNumero()));
    if (Fractionnements.size() == EchouerAuAppel) return false;
    TypeCours c;
    if (!TCours::Lire(Base, cours, c)) return false;
    TypeCours copie = c;
    const TDH partie = c.DomainePotentiel & semaines, reste = c.DomainePotentiel - semaines;
    c.DomainePotentiel = c.DomaineCours = GarderPartie ? partie : reste;
    copie.DomainePotentiel = copie.DomaineCours = GarderPartie ? reste : partie;
    TNetGenre* t = TCours::Table(Base);
    {
      TPositionGardee garde(t);
      (void)TypeQo::Modifier(t->Curseur(), cours, &c);
    }
    (void)Creer(copie);
    return true;
  }
};

class OperationsCoursEssai : public BaseParSemaineEssai {
 protected:
  void SetUp() override {
    BaseParSemaineEssai::SetUp();
    moteur.Base = base;
    moteur.Creer = [this](const TypeCours& c) { return CreerCours(c); };
    InstallerServicesMoteur(contexte, 0, &moteur);
    listesFaux.Base = base;
    listesFaux.Absences = &absences;
    InstallerServicesListes(contexte, 0, &listesFaux);
    edt = TEmploiDuTemps::Instance(contexte, 0);
    ASSERT_NE(edt, nullptr);
    grille.Valeur = GrilleDeBase(base);
    grille.Valeur.DomainesFrequences = {TDH::AnneeEntiere(), TDH::Intervalle(1, 26), TDH::Intervalle(27, 52)};
    ServicesParametres(contexte, 0).Grille = &grille;
    pasParJour = GrilleDeBase(base).PasParJour;
    ASSERT_GE(pasParJour, 10u);
    professeur = AjouterRessource(GenreProfesseur);
  }
  void TearDown() override {
    ServicesParametres(contexte, 0).Grille = nullptr;
    InstallerServicesListes(contexte, 0, nullptr);
    InstallerServicesMoteur(contexte, 0, nullptr);
    BaseParSemaineEssai::TearDown();
  }
  // A placed course of the teacher.
  std::uint32_t CoursDuProfesseur(std::uint32_t place, std::uint32_t duree, const TDH& semaines = TDH::AnneeEntiere(),
                                  std::uint8_t etat = EC_Pose) {
    const std::uint32_t c = CoursA(place, duree, semaines, SC_EnseignementNormal, etat);
    AjouterRelation(c, GenreProfesseur, professeur, semaines);
    return c;
  }
  std::uint32_t Fils(std::uint32_t pere, std::uint32_t place, std::uint32_t duree, std::uint8_t periode) {
    TypeCours m = Modele(place, duree);
    m.Parente = PC_CoursFils;
    m.CoursPere = pere;
    m.Periode = periode;
    return CreerCours(m);
  }
  void Courant(std::uint32_t cours) { ASSERT_TRUE(TableCours()->AllerA(cours)); }
  std::uint32_t Duree(std::int32_t direction, bool max = true, bool disponibilites = false) {
    TOptionsDureeExtensible o;
    o.Direction = direction;
    o.Max = max;
    o.Disponibilites = disponibilites;
    return DureeExtensible(contexte, 0, o);
  }

  TMoteurFractionnement moteur;
  TGrilleFixe grille;
  TFauxListes listesFaux;
  TEmploiDuTemps* edt = nullptr;
  std::uint32_t pasParJour = 0;
  std::uint32_t professeur = 0;
};

// ---------------------------------------------------------------------------
// Duration bounds

// A course of the teacher at steps 3-4 of day 0, another of the teacher at step 8 of that day.
TEST_F(OperationsCoursEssai, DureeExtensibleVersLesBordsDuJour) {
  const std::uint32_t cours = CoursDuProfesseur(3, 2);
  (void)CoursDuProfesseur(8, 1);
  const std::uint32_t ailleurs = CoursDuProfesseur(2 * pasParJour + 5, 1, TDH::Intervalle(1, 52));
  (void)ailleurs;
  Courant(cours);
  struct {
    std::int32_t direction;
    bool max;
    std::uint32_t attendu;
  } const cas[] = {
      {0, true, 2},   // no direction: its duration
      {1, true, 5},   // steps 5, 6 and 7 are free, 8 is taken
      {-1, true, 5},  // steps 2, 1 and 0
      {1, false, 1},  // a course that is not a father shrinks to 1
  };
  for (const auto& c : cas) EXPECT_EQ(Duree(c.direction, c.max), c.attendu) << c.direction << c.max;
}

// Ending on the day's last step, it cannot grow towards the end; starting on the first, not
// towards the start; a course not placed may take the whole day.
TEST_F(OperationsCoursEssai, DureeExtensibleAuxBordsEtHorsGrille) {
  const std::uint32_t fin = CoursDuProfesseur(pasParJour - 2, 2);
  Courant(fin);
  EXPECT_EQ(Duree(1), 2u);
  EXPECT_EQ(Duree(-1), pasParJour);  // nothing in the way before it on that day
  const std::uint32_t debut = CoursDuProfesseur(pasParJour, 3, TDH::Intervalle(1, 10));
  Courant(debut);
  EXPECT_EQ(Duree(-1), 3u);
  TypeCours m = Modele(TCours::NonPlace(base), 2);
  m.Etat = EC_NonPlace;
  m.DomaineCours = {};
  Courant(CreerCours(m));
  EXPECT_EQ(Duree(1), pasParJour);
}

// What stops the growth: a course of the teacher on common weeks only, an availability of
// kind 2 when asked, nothing for a teacher who may hold two courses at once.
TEST_F(OperationsCoursEssai, DureeExtensibleSelonSemainesDisponibilitesEtSimultanes) {
  const std::uint32_t cours = CoursDuProfesseur(3, 2, TDH::Intervalle(1, 20));
  (void)CoursDuProfesseur(8, 1, TDH::Intervalle(30, 40));  // other weeks: not in the way
  Courant(cours);
  EXPECT_EQ(Duree(1), pasParJour - 3);

  TypeDisponibilite d;
  d.GenreArticle = GA_Professeur;
  d.NumeroArticle = professeur;
  d.PlaceDebut = 7;
  d.PlaceFin = 9;
  d.GenreDisponibilite = 2;
  d.DomaineDisponibilite = TDH::Intervalle(15, 25);
  (void)Ajouter(GenreDisponibilite, &d);
  EXPECT_EQ(DisponibilitesAPlaceSurDomaine(base, GenreProfesseur, professeur, 7, TDH::Intervalle(1, 20)), 1u << 30);
  EXPECT_EQ(DisponibilitesAPlaceSurDomaine(base, GenreProfesseur, professeur, 10, TDH::Intervalle(1, 20)), 0u);
  EXPECT_EQ(Duree(1, true, true), 4u);  // steps 5 and 6
  EXPECT_EQ(Duree(1, true, false), pasParJour - 3);

  (void)CoursDuProfesseur(6, 1, TDH::Intervalle(1, 5));
  Courant(cours);
  EXPECT_EQ(Duree(1), 3u);
  ressources.Simultanes[{GenreProfesseur, professeur}] = 2;
  EXPECT_EQ(Duree(1), pasParJour - 3);
}

// A child of a placed father grows within the father only.
TEST_F(OperationsCoursEssai, DureeExtensibleDUnFilsDansSonPere) {
  TypeCours m = Modele(2, 6);
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  tousLesCours.push_back(pere);
  const std::uint32_t fils = Fils(pere, 1, 2, PS_SemaineAB);
  AjouterRelation(fils, GenreProfesseur, professeur);
  Courant(fils);
  EXPECT_EQ(Duree(1), 5u);   // steps 5 to 7 of the day (relative 3 to 5)
  EXPECT_EQ(Duree(-1), 3u);  // relative step 0
  const std::uint32_t bord = Fils(pere, 4, 2, PS_SemaineAB);
  Courant(bord);
  EXPECT_EQ(Duree(1), 2u);
}

// A mask of the father whose children take the relative steps listed, on every week.
class TMasquesEssai : public IMasquesCours {
 public:
  std::set<std::uint32_t> Pris;
  std::vector<std::uint32_t> Cours;  // the course of each question
  TDH SemainesDuPas(std::uint32_t cours, const TDH& semaines, std::uint32_t pas) override {
    Cours.push_back(cours);
    return Pris.count(pas) != 0 ? semaines : TDH{};
  }
};

// A father shrinks down to its last (towards the start) or first taken step; a child of a
// father off the grid grows over the free steps of the father's mask, when it has a teacher.
TEST_F(OperationsCoursEssai, DureeExtensibleSelonLeMasqueDuPere) {
  TMasquesEssai masques;
  masques.Pris = {0, 1, 2};
  InstallerMasquesCours(contexte, 0, &masques);
  TypeCours m = Modele(2, 6);
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  Courant(pere);
  EXPECT_EQ(Duree(-1, false), 3u);  // steps 5, 4 and 3 are empty
  EXPECT_EQ(Duree(1, false), 6u);   // step 0 is taken
  TOptionsDureeExtensible sansReduction;
  sansReduction.SansReduction = true;
  EXPECT_EQ(DureeExtensible(contexte, 0, sansReduction), 1u);

  m = Modele(TCours::NonPlace(base), 6);
  m.Parente = PC_CoursPere;
  m.Etat = EC_NonPlace;
  m.DomaineCours = {};
  const std::uint32_t horsGrille = CreerCours(m);
  const std::uint32_t fils = Fils(horsGrille, 1, 2, PS_SemaineAB);
  masques.Pris = {4};
  Courant(fils);
  EXPECT_EQ(Duree(1), 2u);  // no teacher: nothing read
  AjouterRelation(fils, GenreProfesseur, professeur);
  Courant(fils);
  masques.Cours.clear();
  EXPECT_EQ(Duree(1), 3u);   // step 3 free, 4 taken
  EXPECT_EQ(Duree(-1), 3u);  // step 0
  EXPECT_EQ(masques.Cours, (std::vector<std::uint32_t>{horsGrille, horsGrille, horsGrille}));
  InstallerMasquesCours(contexte, 0, nullptr);
}

// A class sharing its timetable with the course's class part stops the growth where it has a
// course; a teacher's absence stops a substitution course, or any course with TousStatuts.
TEST_F(OperationsCoursEssai, DureeExtensibleRessourcesLieesEtAbsences) {
  const std::uint32_t partie = AjouterRessource(GenrePartieDeClasse);
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  const std::uint32_t cours = CoursDuProfesseur(3, 2);
  AjouterRelation(cours, GenrePartieDeClasse, partie);
  const std::uint32_t deLaClasse = CoursA(9, 1, TDH::AnneeEntiere());
  AjouterRelation(deLaClasse, GenreClasse, classe);
  Courant(cours);
  EXPECT_EQ(Duree(1), pasParJour - 3);
  ressources.Liees[{GenrePartieDeClasse, partie}] = {{GenreClasse, classe}};
  EXPECT_EQ(Duree(1), 6u);  // steps 5 to 8

  absences.Absents.insert({GenreProfesseur, professeur});
  EXPECT_EQ(Duree(1), 6u);  // a normal course: absences not looked at
  TOptionsDureeExtensible o;
  o.Direction = 1;
  o.Max = true;
  o.TousStatuts = true;
  EXPECT_EQ(DureeExtensible(contexte, 0, o), 2u);
}

// ---------------------------------------------------------------------------
// Courses put back at their own place

TEST_F(OperationsCoursEssai, CoursNonReplacables) {
  const std::uint32_t libre = CoursDuProfesseur(3, 2, TDH::Intervalle(1, 20), EC_ToujoursPose);
  const std::uint32_t recouvert = CoursA(13, 2, TDH::Intervalle(1, 20));
  const std::uint32_t autreSansRelation = CoursA(14, 1, TDH::Intervalle(1, 20));  // overlaps `recouvert`
  TypeCours nonPlace = Modele(TCours::NonPlace(base), 2);
  nonPlace.Etat = EC_NonPlace;
  nonPlace.DomaineCours = {};
  const std::uint32_t horsGrille = CreerCours(nonPlace);
  const std::vector<std::uint32_t> liste{libre, recouvert, horsGrille, 999};
  const std::vector<std::uint32_t> signales = CoursNonReplacables(*edt, liste);
  EXPECT_EQ(signales, (std::vector<std::uint32_t>{recouvert}));
  EXPECT_EQ(Lire(libre).Place, 3u);
  EXPECT_EQ(Lire(libre).DomaineCours, TDH::Intervalle(1, 20));
  EXPECT_EQ(Lire(libre).Etat, EC_ToujoursPose);  // its lock given back
  EXPECT_TRUE(Lire(recouvert).DomaineCours.EstVide());  // left off the grid
  EXPECT_EQ(Lire(autreSansRelation).Place, 14u);
  EXPECT_EQ(Lire(horsGrille).Etat, EC_NonPlace);
}

// The overlap analyser sees nothing, but the placement is refused: reported too.
TEST_F(OperationsCoursEssai, CoursNonReplacablesPlacementRefuse) {
  const std::uint32_t cours = CoursDuProfesseur(3, 2);
  listesFaux.ReponseSuperposition = true;
  moteur.Appels.clear();
  // Another course of the teacher takes the place once the course is off.
  const std::uint32_t intrus = CoursA(4, 1, TDH::AnneeEntiere());
  AjouterRelation(intrus, GenreProfesseur, professeur);
  EXPECT_EQ(CoursNonReplacables(*edt, {cours}), (std::vector<std::uint32_t>{cours}));
  EXPECT_EQ(moteur.Routines(), "DP");
}

// ---------------------------------------------------------------------------
// Split along resource changes

// Teachers on weeks 1-20 and 21-52, a room on 10-30, a class all year, possible weeks 1-52.
TEST_F(OperationsCoursEssai, SemainesDeCoupeSelonLesOptions) {
  const std::uint32_t cours = CoursA(3, 2, TDH::AnneeEntiere());
  AjouterRelation(cours, GenreProfesseur, professeur, TDH::Intervalle(1, 20));
  AjouterRelation(cours, GenreProfesseur, AjouterRessource(GenreProfesseur), TDH::Intervalle(21, 52));
  AjouterRelation(cours, GenreSalle, AjouterRessource(GenreSalle), TDH::Intervalle(10, 30));
  AjouterRelation(cours, GenreClasse, AjouterRessource(GenreClasse));
  struct {
    TOptionsFractionnement options;
    std::vector<std::int32_t> coupes;
  } const cas[] = {
      {{false, false}, {}},
      {{true, false}, {21}},
      {{false, true}, {10, 31}},
      {{true, true}, {10, 21, 31}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(SemainesDeCoupe(base, cours, c.options), c.coupes) << c.options.AvecProfesseurs << c.options.AvecSalles;
  // A group that comes back after a gap cuts where it leaves and where it comes back.
  const std::uint32_t autre = CoursA(5, 1, TDH::Intervalle(5, 40));
  AjouterRelation(autre, GenreGroupe, AjouterRessource(GenreGroupe), TDH::Intervalle(1, 10) | TDH::Intervalle(20, 30));
  EXPECT_EQ(SemainesDeCoupe(base, autre, {}), (std::vector<std::int32_t>{11, 20, 31}));
}

// From the last cut down; when the course keeps the part after the cut, the next cut is made
// on the course of the same IdentifiantCours that holds it.
TEST_F(OperationsCoursEssai, FractionnerSelonRessources) {
  const std::uint32_t cours = CoursA(3, 2, TDH::AnneeEntiere());
  AjouterRelation(cours, GenreGroupe, AjouterRessource(GenreGroupe), TDH::Intervalle(1, 20));
  AjouterRelation(cours, GenreGroupe, AjouterRessource(GenreGroupe), TDH::Intervalle(21, 40));
  moteur.GarderPartie = true;
  EXPECT_TRUE(FractionnerSelonRessources(*edt, {cours}, {}).empty());
  ASSERT_EQ(moteur.Fractionnements.size(), 2u);
  EXPECT_EQ(moteur.Fractionnements[0], std::make_pair(cours, TDH::Intervalle(41, 52)));
  EXPECT_NE(moteur.Fractionnements[1].first, cours);  // the copy holding weeks 1-40
  EXPECT_EQ(moteur.Fractionnements[1].second, TDH::Intervalle(21, 52));
  EXPECT_EQ(moteur.Bloque, (std::vector<bool>{true, true}));  // compaction suspended meanwhile
  EXPECT_FALSE(CompactageBloque(contexte, 0));
  // Released, the compaction merges the parts, which the stand-in split left alike.
  EXPECT_EQ(Lire(cours).DomainePotentiel, TDH::AnneeEntiere());
}

// A failed split reports the course and ends its processing; the next course goes on.
TEST_F(OperationsCoursEssai, FractionnerSelonRessourcesEchec) {
  const std::uint32_t premier = CoursA(3, 2, TDH::AnneeEntiere());
  AjouterRelation(premier, GenreClasse, AjouterRessource(GenreClasse), TDH::Intervalle(1, 10));
  AjouterRelation(premier, GenreClasse, AjouterRessource(GenreClasse), TDH::Intervalle(11, 30));
  const std::uint32_t second = CoursA(5, 2, TDH::AnneeEntiere());
  AjouterRelation(second, GenreClasse, AjouterRessource(GenreClasse), TDH::Intervalle(1, 25));
  moteur.EchouerAuAppel = 1;
  EXPECT_EQ(FractionnerSelonRessources(*edt, {premier, second}, {}), (std::vector<std::uint32_t>{premier}));
  ASSERT_EQ(moteur.Fractionnements.size(), 2u);  // 31 on the first, then 26 on the second
  EXPECT_EQ(moteur.Fractionnements[0], std::make_pair(premier, TDH::Intervalle(31, 52)));
  EXPECT_EQ(moteur.Fractionnements[1], std::make_pair(second, TDH::Intervalle(26, 52)));
  EXPECT_EQ(Lire(premier).DomainePotentiel, TDH::AnneeEntiere());
}

// ---------------------------------------------------------------------------
// Working fields and tests over one course

TEST_F(OperationsCoursEssai, IndicateursEtExtraction) {
  const std::uint32_t cours = CoursA(3, 2, TDH::AnneeEntiere());
  Courant(cours);
  for (const auto& [valeur, attendu] : {std::pair<int, int>{7, 15}, {5, 5}, {0x17, 0x1F}}) {
    FixerIndicateursContraintes(base, static_cast<std::uint8_t>(valeur));
    EXPECT_EQ(Lire(cours).IndicateursContraintes, attendu);
  }
  EXPECT_EQ(TCours::Courant(base), cours);

  TypeCours m = Modele(3, 4);
  m.Parente = PC_CoursPere;
  m.EstExtrait = 1;
  const std::uint32_t extrait = CreerCours(m);
  m.EstExtrait = 0;
  const std::uint32_t nonExtrait = CreerCours(m);
  // The working field is set straight, as the extraction does.
  TypeCours e = Lire(extrait);
  e.EstExtrait = 1;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), extrait, &e));
  const std::uint32_t f1 = Fils(extrait, 0, 1, PS_SemaineAB), f2 = Fils(nonExtrait, 0, 1, PS_SemaineAB);
  e = Lire(f2);
  e.EstExtrait = 1;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), f2, &e));
  Courant(cours);
  PropagerExtraction(base, 3);
  EXPECT_EQ(Lire(f1).EstExtrait, 3);
  EXPECT_EQ(Lire(f2).EstExtrait, 0);
  EXPECT_EQ(TCours::Courant(base), cours);
}

TEST_F(OperationsCoursEssai, AlternancesAutomatiques) {
  const std::uint32_t cours = CoursA(3, 2, TDH::AnneeEntiere());
  TypeCours c = Lire(cours);
  const bool attendu = c.Alternance == TCours::CalculerAlternance(base, c, {});
  EXPECT_TRUE(RecalculerAlternancesAutomatiques(contexte, 0));
  EXPECT_EQ(Lire(cours).AlternanceAutomatique, attendu ? 1 : 0);
  const std::uint32_t conseil = CoursA(5, 1, TDH::AnneeEntiere(), SC_ConseilDeClasse);
  EXPECT_TRUE(RecalculerAlternancesAutomatiques(contexte, 0));
  EXPECT_EQ(Lire(conseil).AlternanceAutomatique, 0);
}

TEST_F(OperationsCoursEssai, TestsSurLesRessourcesDUnCours) {
  const std::uint32_t cours = CoursA(3, 2, TDH::AnneeEntiere());
  const std::uint32_t p2 = AjouterRessource(GenreProfesseur);
  AjouterRelation(cours, GenreProfesseur, professeur, TDH::Intervalle(1, 20));
  AjouterRelation(cours, GenreProfesseur, p2, TDH::Intervalle(21, 52));
  EXPECT_FALSE(ProfesseursSeChevauchent(base, cours));
  AjouterRelation(cours, GenreClasse, AjouterRessource(GenreClasse), TDH::Intervalle(1, 30));
  EXPECT_TRUE(SemainesSansClasse(base, cours));
  AjouterRelation(cours, GenrePartieDeClasse, AjouterRessource(GenrePartieDeClasse), TDH::Intervalle(25, 52));
  EXPECT_FALSE(SemainesSansClasse(base, cours));
  Courant(cours);
  EXPECT_FALSE(PlusieursRessourcesDeMemeGenre(base, TDH::AnneeEntiere()));
  EXPECT_FALSE(PlusieursRessourcesDeMemeGenre(base, TDH::Intervalle(26, 30)));  // a class and a part: one of each
  AjouterRelation(cours, GenreProfesseur, AjouterRessource(GenreProfesseur), TDH::Intervalle(20, 20));
  EXPECT_TRUE(ProfesseursSeChevauchent(base, cours));
  EXPECT_TRUE(PlusieursRessourcesDeMemeGenre(base, TDH::Intervalle(20, 20)));
  EXPECT_FALSE(ProfesseursSeChevauchent(base, 999));
}

// A father of 4 steps of weeks A and B with one teacher; the teacher's children by week kind.
TEST_F(OperationsCoursEssai, ServicesFilsIncomplets) {
  struct Fils_ {
    std::uint32_t duree;
    std::uint8_t periode;
    bool avecProfesseur;
  };
  struct {
    std::uint8_t periodePere;
    std::vector<Fils_> fils;
    bool incomplet;
  } const cas[] = {
      {PS_SemaineAB, {{2, PS_SemaineAB, true}, {2, PS_SemaineAB, true}}, false},
      {PS_SemaineAB, {{4, PS_SemaineA, true}, {4, PS_SemaineB, true}}, false},
      {PS_SemaineAB, {{4, PS_SemaineA, true}, {2, PS_SemaineB, true}}, true},
      {PS_SemaineAB, {{2, PS_SemaineAB, true}, {2, PS_SemaineA, true}, {2, PS_SemaineB, true}}, false},
      {PS_SemaineAB, {{2, PS_SemaineAB, true}, {2, PS_SemaineAB, false}}, true},
      {PS_SemaineAB, {{4, PS_SemaineA, true}}, true},
      {PS_SemaineA, {{2, PS_SemaineA, true}, {2, PS_SemaineA, true}}, false},
      {PS_SemaineA, {{2, PS_SemaineA, true}, {1, PS_SemaineA, true}}, true},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    TypeCours m = Modele(3, 4);
    m.Parente = PC_CoursPere;
    m.Periode = cas[i].periodePere;
    const std::uint32_t pere = CreerCours(m);
    AjouterRelation(pere, GenreProfesseur, professeur);
    for (const Fils_& f : cas[i].fils) {
      const std::uint32_t n = Fils(pere, 0, f.duree, f.periode);
      if (f.avecProfesseur) AjouterRelation(n, GenreProfesseur, professeur);
    }
    Courant(pere);
    EXPECT_EQ(ServicesFilsIncomplets(base), cas[i].incomplet) << i;
  }
  Courant(CoursA(3, 2, TDH::AnneeEntiere()));
  EXPECT_FALSE(ServicesFilsIncomplets(base));  // not a father
}

// A shared teacher, a class sharing its timetable with a part of the course; groups alone do not count.
TEST_F(OperationsCoursEssai, PartageRessourceAvec) {
  const std::uint32_t groupe = AjouterRessource(GenreGroupe);
  const std::uint32_t partie = AjouterRessource(GenrePartieDeClasse);
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  const std::uint32_t cours = CoursA(3, 2, TDH::AnneeEntiere());
  AjouterRelation(cours, GenreGroupe, groupe);
  AjouterRelation(cours, GenrePartieDeClasse, partie);
  const std::uint32_t memeGroupe = CoursA(5, 1, TDH::AnneeEntiere());
  AjouterRelation(memeGroupe, GenreGroupe, groupe);
  const std::uint32_t deLaClasse = CoursA(6, 1, TDH::AnneeEntiere());
  AjouterRelation(deLaClasse, GenreClasse, classe);
  const std::uint32_t duProfesseur = CoursA(7, 1, TDH::AnneeEntiere());
  AjouterRelation(duProfesseur, GenreProfesseur, professeur);
  AjouterRelation(cours, GenreProfesseur, professeur, TDH::Intervalle(1, 10));
  EXPECT_FALSE(PartageRessourceAvec(base, cours, memeGroupe));
  EXPECT_TRUE(PartageRessourceAvec(base, cours, duProfesseur));
  EXPECT_FALSE(PartageRessourceAvec(base, cours, deLaClasse));
  ressources.Liees[{GenrePartieDeClasse, partie}] = {{GenreClasse, classe}};
  EXPECT_TRUE(PartageRessourceAvec(base, cours, deLaClasse));
  EXPECT_FALSE(PartageRessourceAvec(base, cours, 999));
}

TEST_F(OperationsCoursEssai, ConstruireFicheCours) {
  TFausseFicheCours fiche;
  ConstruireFicheCours(fiche, {4, 9});
  EXPECT_EQ(fiche.Appels, (std::vector<std::string>{"+4", "+9", "S", "D", "G1", "G2", "G3"}));
  InstallerServicesFicheCours(contexte, 0, &fiche);
  EXPECT_EQ(ServicesFicheCours(contexte, 0), &fiche);
  InstallerServicesFicheCours(contexte, 0, nullptr);
}

// On weeks: the sheet emptied first, a child whose father is selected and a number that is no
// course left out.
TEST_F(OperationsCoursEssai, ConstruireFicheCoursSurSemainesSansLesFilsDUnPereChoisi) {
  TypeCours m = Modele(2, 6);
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  const std::uint32_t fils = Fils(pere, 1, 2, PS_SemaineAB);
  const std::uint32_t seul = CreerCours(Modele(20, 1));
  const TDH semaines = TDH::Intervalle(3, 9);
  TFausseFicheCours fiche;
  EXPECT_EQ(ConstruireFicheCours(base, fiche, {fils, pere, 999, seul}, semaines),
            (std::vector<std::uint32_t>{pere, seul}));
  EXPECT_EQ(fiche.Appels, (std::vector<std::string>{"I", "+" + std::to_string(pere), "+" + std::to_string(seul), "S",
                                                    "D", "G1", "G2", "G3"}));
  EXPECT_EQ(fiche.Semaines, semaines);
  // A child alone goes in.
  fiche.Appels.clear();
  EXPECT_EQ(ConstruireFicheCours(base, fiche, {fils}, semaines), std::vector<std::uint32_t>{fils});
}

}  // namespace
}  // namespace brevanor::test
