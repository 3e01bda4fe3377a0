// The copy of courses when another base is merged in: fathers before children (a child
// created without its father, the course links giving it back), placed courses arriving off
// the grid with their former place remembered, durations fitted to the target's day, the
// identifiers placed after the target's.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/OutilsCalendriers.h"
#include "model/OutilsCours.h"
#include "model/OutilsFusion.h"
#include "model/OutilsGrille.h"
#include "model/courses/CopieCoursFusion.h"
#include "model/orders/OrdresParametres.h"
#include "model/timetable/RelationCours.h"

namespace brevanor::test {

namespace {

class CopieCoursFusion : public BaseCoursEssai {
 protected:
  void SetUp() override {
    BaseCoursEssai::SetUp();
    // Steps of 30 minutes: 10 a day in the source, 6 in the target.
    grilleCible.Valeur = GrilleEssai(30, 6, {0, 1, 2, 3, 4});
    grilleSource.Valeur = GrilleEssai(30, 10, {0, 1, 2, 3, 4});
    ServicesParametres(contexte, 0).Grille = &grilleCible;
    ServicesParametres(contexte, 8).Grille = &grilleSource;
    autre = BaseSourceFusion(contexte, reglages.Dossier());
    // The reference records of the source, found again by their idents.
    TypeMatiereEssai mat;
    EcrireTexteCourt(&mat.Libelle, 20, "Histoire");
    modele.Matiere = AjouterDans(autre, GenreMatiereEssai, &mat);
    TypeDiscipline d = DisciplineEssai();
    modele.Discipline = AjouterDans(autre, GenreDisciplineEssai, &d);
    TypeAlternance alt = AlternanceEssai("e0");
    modele.Alternance = AjouterDans(autre, GenreAlternanceEssai, &alt);
    TypeNombreEssai nombre;
    nombre.Valeur = 1;
    TypeModalite modaliteEssai = ModaliteEssai();
    modele.Modalite = AjouterDans(autre, GenreModaliteEssai, &modaliteEssai);
    TypePonderationEssai p;
    modele.Ponderation = AjouterDans(autre, GenrePonderationEssai, &p);
    modele.Etat = EC_NonPlace;
    modele.Periode = PS_SemaineAB;
    modele.Duree = 2;
    modele.DomainePotentiel = TypeDomaineHebdomadaire::AnneeEntiere();
  }
  void TearDown() override {
    Liberer(autre);
    ServicesParametres(contexte, 0).Grille = nullptr;
    ServicesParametres(contexte, 8).Grille = nullptr;
    BaseCoursEssai::TearDown();
  }
  std::uint32_t Source(const TypeCours& c) {
    TypeCours copie = c;
    return AjouterDans(autre, GenreCours, &copie);
  }
  void Lier(std::uint32_t pere, std::uint32_t fils) {
    TypeRelationCours r;
    r.NumeroCoursPere = pere;
    r.NumeroCoursFils = fils;
    (void)AjouterDans(autre, GenreRelationCours, &r);
  }
  void Fusionner() {
    TResultat* r = FusionnerGenres(base, autre, {&GenreCours, &GenreRelationCours}, 0, &options);
    EXPECT_EQ(r, nullptr) << TexteResultat(r);
    Liberer(r);
  }
  // The target course of that identifier (0 when none or several).
  std::uint32_t DIdentifiant(std::uint32_t identifiant) {
    const std::vector<std::uint32_t> c = TCours::CoursDeMemeIdentifiant(base, identifiant);
    return c.size() == 1 ? c[0] : 0;
  }

  TGrilleFixe grilleCible, grilleSource;
  TNetBase* autre = nullptr;
  TypeCours modele;
  TOptionsFusionCours options;
};

// Identifiers 1 and 2 arrive after the target's highest; a placed week-A course arrives off
// the grid, of week kind Q, its converted place remembered; 7 steps become the target's 6.
TEST_F(CopieCoursFusion, PlacesDurationsAndIdentifiersAreCarriedOver) {
  TypeCours existant = Modele(0, 2);
  existant.IdentifiantCours = 40;
  (void)CreerCours(existant);

  TypeCours a = modele;
  a.IdentifiantCours = 1;
  a.Etat = EC_Pose;
  a.Periode = PS_SemaineA;
  a.Place = 12;  // day 1, step 2
  a.DomaineCours = a.DomainePotentiel;
  (void)Source(a);
  TypeCours b = modele;
  b.IdentifiantCours = 2;
  b.Duree = 7;
  b.Place = 50;  // the source's NONPLACE
  (void)Source(b);
  TypeCours tard = modele;  // placed where the target's day has ended
  tard.IdentifiantCours = 3;
  tard.Etat = EC_Pose;
  tard.Place = 8;
  tard.DomaineCours = tard.DomainePotentiel;
  (void)Source(tard);
  Fusionner();

  EXPECT_EQ(options.DecalageIdentifiant, 40u);
  const std::uint32_t ca = DIdentifiant(41), cb = DIdentifiant(42), ct = DIdentifiant(43);
  ASSERT_NE(ca, 0u);
  ASSERT_NE(cb, 0u);
  ASSERT_NE(ct, 0u);
  const std::uint32_t nonPlace = TCours::NonPlace(base);
  const TypeCours la = Lire(ca);
  EXPECT_EQ(la.Etat, EC_NonPlace);
  EXPECT_EQ(la.Periode, PS_SemaineQ);
  EXPECT_EQ(la.Place, nonPlace);
  EXPECT_TRUE(la.DomaineCours.EstVide());
  EXPECT_EQ(Lire(cb).Duree, 6u);
  EXPECT_EQ(Lire(cb).Place, nonPlace);
  EXPECT_EQ(Lire(ct).Etat, EC_EnEchec);  // no counterpart in the target's day
  ASSERT_EQ(options.PlacesSouhaitees.size(), 3u);
  const TypePlaceSouhaitee& s = options.PlacesSouhaitees[0];
  EXPECT_EQ(s.Cours, ca);
  EXPECT_EQ(s.Place, 8u);  // day 1, step 2 of the target
  EXPECT_EQ(s.Etat, EC_Pose);
  EXPECT_EQ(s.Periode, PS_SemaineA);
  EXPECT_EQ(options.PlacesSouhaitees[2].Place, nonPlace);
}

// A child arrives after its father, created without a father of its own; the course links
// give it the copied father. A child cut by its father's converted duration ends with it; one
// starting at or beyond the father's end is not copied.
TEST_F(CopieCoursFusion, AChildArrivesAfterItsFatherThroughTheLinks) {
  TypeCours f = modele;
  f.Parente = PC_CoursFils;
  f.Place = 1;
  f.IdentifiantCours = 2;
  // Children first in the source's record order: the copy still takes the father first.
  const std::uint32_t f1 = Source(f);
  f.Place = 5;  // steps 5 to 8 of a father of 6
  f.Duree = 4;
  f.IdentifiantCours = 3;
  const std::uint32_t f2 = Source(f);
  f.Place = 6;
  f.IdentifiantCours = 4;
  const std::uint32_t f3 = Source(f);
  TypeCours p = modele;
  p.Parente = PC_CoursPere;
  p.Duree = 12;  // 6 in the target
  p.IdentifiantCours = 1;
  const std::uint32_t pere = Source(p);
  for (std::uint32_t fils : {f1, f2, f3}) Lier(pere, fils);
  for (std::uint32_t fils : {f1, f2, f3}) {
    TCours::RafraichirCoursPere(autre, fils);
    ASSERT_EQ(TCours::GetCoursPere(autre, fils), pere);
  }
  Fusionner();

  const std::uint32_t cp = DIdentifiant(1), c1 = DIdentifiant(2), c2 = DIdentifiant(3);
  ASSERT_NE(cp, 0u);
  ASSERT_NE(c1, 0u);
  ASSERT_NE(c2, 0u);
  EXPECT_EQ(DIdentifiant(4), 0u);  // starts at the end of the father's 6 steps
  EXPECT_LT(cp, c1);
  EXPECT_EQ(Lire(cp).Duree, 6u);
  EXPECT_EQ(CoursPereDe(base, c1), cp);
  EXPECT_EQ(Lire(c1).CoursPere, cp);
  EXPECT_EQ(Lire(c1).Etat, EC_NonPlace);
  EXPECT_EQ(Lire(c2).Place, 5u);
  EXPECT_EQ(Lire(c2).Duree, 1u);
}


// What the options ask: a merge into some weeks gives normal courses those weeks and the
// target calendar; a council course comes only when its council was selected; a substitution
// course only when asked for.
TEST_F(CopieCoursFusion, TheOptionsDecideWhichCoursesComeAndHow) {
  const std::uint32_t calendrier = CalendrierEssai(base, 1);
  TypeCours normal = modele;
  normal.IdentifiantCours = 1;
  (void)Source(normal);
  TypeCours conseil = modele;
  conseil.StatutCours = SC_ConseilDeClasse;
  conseil.IdentifiantCours = 2;
  const std::uint32_t conseilChoisi = Source(conseil);
  conseil.IdentifiantCours = 3;
  (void)Source(conseil);
  TypeCours annule = modele;
  annule.StatutCours = SC_Annule;
  annule.IdentifiantCours = 4;
  (void)Source(annule);
  options.Semaines = TypeDomaineHebdomadaire::Intervalle(10, 20);
  options.Calendrier = calendrier;
  options.ConseilSelectionne = [&](std::uint32_t cours) { return cours == conseilChoisi; };
  TResultat* r = FusionnerGenres(base, autre, {&GenreCours}, OptionFusionSurSemaines, &options);
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);

  const std::uint32_t cn = DIdentifiant(1), cc = DIdentifiant(2);
  ASSERT_NE(cn, 0u);
  ASSERT_NE(cc, 0u);
  EXPECT_EQ(Lire(cn).DomainePotentiel, TypeDomaineHebdomadaire::Intervalle(10, 20));
  EXPECT_EQ(Lire(cn).Calendrier, calendrier);
  EXPECT_EQ(Lire(cc).Calendrier, 0u);  // a council keeps its own
  EXPECT_EQ(DIdentifiant(3), 0u);      // its council not selected
  EXPECT_EQ(DIdentifiant(4), 0u);      // substitution courses not asked for
  // Asked for, the substitution course comes (in a second merge, after the first's courses).
  options.AvecSubstituts = true;
  options.ConseilSelectionne = nullptr;
  r = FusionnerGenres(base, autre, {&GenreCours}, 0, &options);
  Liberer(r);
  // After the first merge's highest identifier, 2: the substitution course 4 as 6; the councils
  // 2 and 3 (4 and 5) not, none being selected now.
  EXPECT_EQ(TCours::CoursDeMemeIdentifiant(base, 6).size(), 1u);
  EXPECT_TRUE(TCours::CoursDeMemeIdentifiant(base, 4).empty());
  EXPECT_TRUE(TCours::CoursDeMemeIdentifiant(base, 5).empty());
}

// A placed council course's place is converted between the council sessions in a merge, and
// in a conversion only when its council is not in the options' list; one without a
// counterpart arrives failed at place 65535.
TEST_F(CopieCoursFusion, CouncilPlacesAreConvertedAsThePhaseAllows) {
  TypeCours conseil = modele;
  conseil.StatutCours = SC_ConseilDeClasse;
  conseil.Etat = EC_Pose;
  conseil.Place = 12;
  conseil.DomaineCours = conseil.DomainePotentiel;
  conseil.IdentifiantCours = 1;
  const std::uint32_t dansLaListe = Source(conseil);
  conseil.IdentifiantCours = 2;
  (void)Source(conseil);
  std::vector<std::uint32_t> convertis;
  options.ConvertirConseil = [&](std::uint32_t cours, TypeCours&) {
    convertis.push_back(cours);
    return false;  // no counterpart
  };
  // In a merge the list is the councils selected: both, else the other would not come.
  struct Cas {
    std::uint8_t Phase;
    bool ListeConvertie;  // the council of the list converted too
  };
  std::uint32_t dejaLa = 0;  // the highest identifier before each copy
  for (const Cas k : {Cas{3, false}, Cas{1, true}}) {
    convertis.clear();
    options.ConseilSelectionne = [&](std::uint32_t cours) { return k.Phase == 1 || cours == dansLaListe; };
    TResultat* r = FusionnerGenres(base, autre, {&GenreCours}, 0, &options, k.Phase);
    EXPECT_EQ(r, nullptr) << TexteResultat(r);
    Liberer(r);
    const std::uint32_t liste = DIdentifiant(dejaLa + 1), autreConseil = DIdentifiant(dejaLa + 2);
    ASSERT_NE(liste, 0u) << int{k.Phase};
    ASSERT_NE(autreConseil, 0u) << int{k.Phase};
    EXPECT_EQ(Lire(autreConseil).Place, 65535u) << int{k.Phase};
    EXPECT_EQ(Lire(autreConseil).Etat, EC_EnEchec) << int{k.Phase};
    EXPECT_EQ(Lire(liste).Place, k.ListeConvertie ? 65535u : 12u) << int{k.Phase};
    EXPECT_EQ(Lire(liste).Etat, k.ListeConvertie ? EC_EnEchec : EC_Pose) << int{k.Phase};
    EXPECT_EQ(convertis.size(), k.ListeConvertie ? 2u : 1u) << int{k.Phase};
    dejaLa += 2;
  }
}

}  // namespace

}  // namespace brevanor::test
