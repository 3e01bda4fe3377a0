// The course sheet operations, the course set tests and the batch driver on a base whose
// courses are made through the timetable access: a father with three children and simple
// courses, the displays faked.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/FauxFicheCours.h"
#include "model/OutilsCours.h"
#include "model/OutilsRelations.h"
#include "model/timetable/ServicesFicheCours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/displays/Composition.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/EnsemblesCours.h"
#include "ui/resources/TraitementParLot.h"

namespace brevanor::test {

namespace {

class TFauxAffichagesFiches : public IAffichagesFichesCours {
 public:
  std::vector<std::string> Appels;
  std::vector<std::int32_t> Jauge;
  bool Zoom = false;
  std::uint8_t Groupe = 4;
  bool GrilleZoomOuverte() override { return Zoom; }
  std::uint8_t GenreGroupeDeTravail() override { return Groupe; }
  void ActualiserFicheCours(bool afficher) override { Appels.push_back(afficher ? "fiche 1" : "fiche 0"); }
  void MasquerFicheCours() override { Appels.push_back("masquer fiche"); }
  void MasquerBlocsFlottants() override { Appels.push_back("masquer blocs"); }
  void InterfaceurOccupe(bool occupe) override { Appels.push_back(occupe ? "occupe" : "libre"); }
  void OuvrirPatience(const std::string&, bool jauge, std::int32_t maximum) override {
    if (jauge) Jauge.push_back(maximum);
  }
  void JaugePatience(std::int32_t valeur) override { Jauge.push_back(valeur); }
  void ActualiserCoursDesGrillesZoom(const TTableauIndices& cours) override {
    Appels.push_back("zoom " + std::to_string(cours.GetNombreElements()));
  }
  void ActualiserRelationsClasseMatiere(const TTableauIndices&, bool, const std::vector<std::uint32_t>&) override {
    Appels.push_back("relations");
  }
  void ActualiserListeGenreCourant(std::uint8_t option) override { Appels.push_back("liste " + std::to_string(option)); }
};

std::vector<std::uint32_t> Valeurs(const TTableauIndices& t) {
  std::vector<std::uint32_t> v;
  t.VersTableauCardinal(v);
  return v;
}

std::vector<std::uint32_t> Valeurs(const TypeTableauIndices& t) { return t.VersTableauDynamique(); }

void Remplir(TTableauIndices& t, std::initializer_list<std::uint32_t> valeurs) {
  t.Vider();
  t.AjouterValeurs(valeurs);
}

class FichesCoursEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    kit = std::make_unique<TContexteKit>();
    fiches = std::make_unique<TContexteFichesCours>();
    fiches->Base = base;
    fiches->FicheGlobale = &fiche;
    fiches->Affichages = &affichages;
    TypeCours p = Marque(Modele(10, 3));
    p.Parente = PC_CoursPere;
    pere = CreerCours(p);
    for (std::uint32_t& f : fils) {
      TypeCours m = Marque(Modele(0, 1));
      m.Parente = PC_CoursFils;
      m.CoursPere = pere;
      f = CreerCours(m);
    }
    simple = CreerCours(Marque(Modele(20, 2)));
    ASSERT_EQ(TCours::GetCoursFils(base, pere), (std::vector<std::uint32_t>{fils[0], fils[1], fils[2]}));
  }
  void TearDown() override {
    fiches.reset();
    kit.reset();
    BaseRelationsEssai::TearDown();
  }
  static TypeCours Marque(TypeCours c) {
    c.EstExtrait = 1;
    c.DansDomaine = 1;
    return c;
  }

  std::unique_ptr<TContexteKit> kit;
  std::unique_ptr<TContexteFichesCours> fiches;
  TFauxAffichagesFiches affichages;
  TypeFicheCours fiche;
  std::uint32_t pere = 0, simple = 0;
  std::uint32_t fils[3] = {};
};

}  // namespace

TEST_F(FichesCoursEssai, UnPereEtSonFilsMarquesNeMettentQueLePereDansLaFiche) {
  TTableauIndices s;
  Remplir(s, {pere, fils[0]});
  fiche.Cours.AjouterValeurs({simple});  // emptied first
  AfficherCoursDansFiches(s, &fiche);
  EXPECT_EQ(Valeurs(fiche.Cours), std::vector<std::uint32_t>{pere});
  const std::vector<std::uint32_t> lesDeux{std::min(pere, fils[0]), std::max(pere, fils[0])};
  EXPECT_EQ(Valeurs(SelectionsParGenre()[GenreAffichageCours].Selection), lesDeux);
  EXPECT_EQ(Valeurs(fiches->CoursSelectionnes), lesDeux);

  // The global sheet's window gets the father on the active weeks.
  TFausseFicheCours fenetre;
  InstallerServicesFicheCours(contexte, 0, &fenetre);
  DomaineAffiche(contexte, 0).Domaine = TypeDomaineHebdomadaire::Intervalle(5, 8);
  AfficherCoursDansFiches(s, &fiche);
  EXPECT_EQ(fenetre.Appels, (std::vector<std::string>{"I", "+" + std::to_string(pere), "S", "D", "G1", "G2", "G3"}));
  EXPECT_EQ(fenetre.Semaines, TypeDomaineHebdomadaire::Intervalle(5, 8));
  InstallerServicesFicheCours(contexte, 0, nullptr);

  // In the council work group nothing goes into the course selection.
  affichages.Groupe = 10;
  AfficherCoursDansFiches(s, &fiche);
  EXPECT_TRUE(fiche.EstVide());
  EXPECT_TRUE(Valeurs(SelectionsParGenre()[GenreAffichageCours].Selection).empty());
}

TEST_F(FichesCoursEssai, CompleterFamillesCours) {
  struct Cas {
    const char* nom;
    std::vector<std::uint32_t> donnes, attendus;
    bool agrandi;
  };
  const std::vector<Cas> cas{
      {"a father gets its children", {pere}, {pere, fils[0], fils[1], fils[2]}, true},
      {"all three children get their father", {fils[0], fils[1], fils[2]}, {pere, fils[0], fils[1], fils[2]}, true},
      {"one child of three gets nothing", {fils[1], simple}, {fils[1], simple}, false},
      {"a missing course is kept as given", {simple, 999}, {simple, 999}, false},
  };
  for (const Cas& c : cas) {
    TTableauIndices s;
    for (const std::uint32_t n : c.donnes) s.Inserer(n);
    EXPECT_EQ(CompleterFamillesCours(s), c.agrandi) << c.nom;
    std::vector<std::uint32_t> attendus = c.attendus;
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(Valeurs(s), attendus) << c.nom;
  }
  fiches->AfficherCoursFils = false;
  TTableauIndices s;
  Remplir(s, {pere});
  EXPECT_FALSE(CompleterFamillesCours(s));
  EXPECT_EQ(Valeurs(s), std::vector<std::uint32_t>{pere});
}

TEST_F(FichesCoursEssai, ActualiserSelectionDepuisFicheCompleteEtAfficheEnGardantLeCoursCourant) {
  ASSERT_TRUE(TCours::Table(base)->AllerA(simple));
  TTableauIndices s;
  Remplir(s, {fils[0], fils[1], fils[2]});
  EXPECT_TRUE(ActualiserSelectionDepuisFiche(s, &fiche));
  EXPECT_EQ(Valeurs(fiche.Cours), std::vector<std::uint32_t>{pere});
  EXPECT_EQ(SelectionsParGenre()[GenreAffichageCours].Selection.Nombre(), 4u);
  EXPECT_EQ(TCours::Courant(base), simple);
}

TEST_F(FichesCoursEssai, TestsDeLaFicheSurUneFicheVide) {
  EXPECT_FALSE(CoursFicheTousClotures());
  EXPECT_TRUE(CoursFicheTousHorsPeriodeActive());
  EXPECT_TRUE(CoursFicheTousNonTraitables());
}

TEST_F(FichesCoursEssai, CoursFicheTousCloturesSelonLesSemainesCloturees) {
  fiche.Cours.AjouterValeurs({simple});
  TDomaineAffiche& d = DomaineAffiche(contexte, 0);
  d.Cloturees[0] = TypeDomaineHebdomadaire::AnneeEntiere();
  EXPECT_TRUE(CoursFicheTousClotures());
  d.Cloturees[0] = TypeDomaineHebdomadaire::Intervalle(1, 51);
  EXPECT_FALSE(CoursFicheTousClotures());
  TTableauIndices s;
  Remplir(s, {simple});
  EXPECT_EQ(SemainesClotureesCours(base, simple), TypeDomaineHebdomadaire::Intervalle(1, 51));
  EXPECT_EQ(NombreCoursDansPeriodesCloturees(base, s), 1u);
}

TEST_F(FichesCoursEssai, ComptesEtTestsDeMemeValeur) {
  TypeCours e = Modele(30, 2);
  e.Etat = EC_EnEchec;
  e.Fractionnable = 1;
  const std::uint32_t echec = CreerCours(e);
  TypeCours i = Modele(40, 2);
  i.Etat = EC_Impose;
  i.Fractionnable = 1;
  const std::uint32_t impose = CreerCours(i);
  TTableauIndices s;
  Remplir(s, {simple, echec, impose, 999});
  ASSERT_TRUE(TCours::Table(base)->AllerA(pere));
  EXPECT_EQ(NombreCoursPlaces(base, s), 2u);
  EXPECT_EQ(NombreCoursNonPlaces(base, s), 1u);
  EXPECT_EQ(NombreCoursEnEchec(base, s), 1u);
  EXPECT_EQ(NombreCoursImposes(base, s), 1u);
  EXPECT_EQ(NombreCoursVerrouilles(base, s), 1u);
  EXPECT_EQ(NombreCoursFixes(base, s), 1u);
  EXPECT_TRUE(ContientCoursImpose(base, s));
  EXPECT_FALSE(ContientCoursToujoursPose(base, s));
  EXPECT_TRUE(TousCoursMemeDuree(base, s, 2));
  EXPECT_FALSE(TousCoursMemeDuree(base, s, 3));
  EXPECT_TRUE(TousCoursMemeDuree(base, TTableauIndices{}, 7));
  EXPECT_EQ(TCours::Courant(base), pere);
  RetirerCoursFixes(base, s);
  EXPECT_EQ(Valeurs(s), (std::vector<std::uint32_t>{echec, impose, 999}));
}

TEST_F(FichesCoursEssai, TraiterCoursParLotSauteUnCoursSupprimeEtMontreLesModifies) {
  fiche.Cours.AjouterValeurs({simple, pere, 999});
  ASSERT_TRUE(TCours::Table(base)->AllerA(fils[2]));
  std::vector<std::uint32_t> vus;
  bool finale = false;
  TOptionsTraitementParLot options;
  options.SansFiltre = true;
  options.AvecJauge = true;
  const std::vector<std::uint32_t> modifies = TraiterCoursParLot(
      [&](bool& modifie) {
        vus.push_back(TCours::Courant(base));
        modifie = TCours::Courant(base) == simple;
      },
      [&] { finale = true; }, options);
  std::vector<std::uint32_t> attendus{simple, pere};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(vus, attendus);
  EXPECT_EQ(modifies, std::vector<std::uint32_t>{simple});
  EXPECT_EQ(Valeurs(fiche.Cours), std::vector<std::uint32_t>{simple});
  EXPECT_TRUE(finale);
  EXPECT_EQ(affichages.Jauge, (std::vector<std::int32_t>{3, 2, 1, 0}));
  EXPECT_EQ(affichages.Appels.front(), "occupe");
  EXPECT_EQ(affichages.Appels.back(), "libre");
  EXPECT_EQ(TCours::Courant(base), fils[2]);
}

TEST_F(FichesCoursEssai, TraiterCoursParLotArreteParUneExceptionMontreCeQuiAEteFait) {
  fiche.Cours.AjouterValeurs({simple, pere});
  const std::uint32_t premier = std::min(simple, pere);
  ASSERT_TRUE(TCours::Table(base)->AllerA(fils[0]));
  std::vector<std::string> erreurs;
  kit->GestionnaireExceptions = [&](const std::exception& e) { erreurs.push_back(e.what()); };
  TOptionsTraitementParLot options;
  options.SansFiltre = true;
  bool finale = false;
  std::vector<std::uint32_t> modifies;
  EXPECT_NO_THROW(modifies = TraiterCoursParLot(
                      [&](bool& modifie) {
                        if (TCours::Courant(base) != premier) throw std::runtime_error("refus");
                        modifie = true;
                      },
                      [&] { finale = true; }, options));
  EXPECT_EQ(modifies, std::vector<std::uint32_t>{premier});
  EXPECT_EQ(Valeurs(fiche.Cours), std::vector<std::uint32_t>{premier});
  EXPECT_EQ(erreurs, std::vector<std::string>{"refus"});
  EXPECT_FALSE(finale);
  EXPECT_NE(std::find(affichages.Appels.begin(), affichages.Appels.end(), "fiche 1"), affichages.Appels.end());
  EXPECT_EQ(affichages.Appels.back(), "libre");
  EXPECT_EQ(TCours::Courant(base), fils[0]);
}

TEST_F(FichesCoursEssai, TraiterCoursParLotSurUneFicheVideActualiseQuandMemeLaFiche) {
  int appels = 0;
  TOptionsTraitementParLot options;
  TraiterCoursParLot([&](bool&) { ++appels; }, nullptr, options);
  EXPECT_EQ(appels, 0);
  EXPECT_NE(std::find(affichages.Appels.begin(), affichages.Appels.end(), "fiche 1"), affichages.Appels.end());
}

TEST_F(FichesCoursEssai, RetirerCoursDeLaFicheSelonLeurEtat) {
  TypeCours e = Marque(Modele(30, 2));
  e.Etat = EC_NonPlace;
  const std::uint32_t nonPlace = CreerCours(e);
  e.EstExtrait = 0;
  const std::uint32_t nonPlaceNonMarque = CreerCours(e);
  fiche.Cours.AjouterValeurs({simple, nonPlace, nonPlaceNonMarque});
  RetirerCoursNonPlacesFiche(true, fiche);
  EXPECT_EQ(Valeurs(fiche.Cours), (std::vector<std::uint32_t>{simple, nonPlace}));
  EXPECT_TRUE(fiches->FicheModifiee);
  EXPECT_EQ(RetirerCoursPlacesFiche(fiche, false), 1u);
  EXPECT_EQ(Valeurs(fiche.Cours), std::vector<std::uint32_t>{nonPlace});
}

TEST_F(FichesCoursEssai, ActualiserAffichagesApresModificationDansLeGroupeDesConseils) {
  TTableauIndices s;
  Remplir(s, {simple});
  affichages.Zoom = true;
  ActualiserAffichagesApresModification(s, false, {});
  EXPECT_EQ(affichages.Appels, (std::vector<std::string>{"zoom 1", "relations", "liste 0"}));
  affichages.Appels.clear();
  affichages.Groupe = 10;
  ActualiserAffichagesApresModification(s, false, {});
  EXPECT_EQ(affichages.Appels, (std::vector<std::string>{"relations", "liste 0"}));
}

TEST_F(FichesCoursEssai, LesFiltresDePeriodeActiveRetirentLesCoursDUnAutreCalendrierAvecLeurCompteRendu) {
  // No relation attaches the active period to the courses' calendar.
  TTableauIndices s;
  Remplir(s, {simple, pere});
  std::string compteRendu, t1, t2;
  RetirerCoursHorsPeriodeActive(base, s, compteRendu);
  EXPECT_EQ(s.GetNombreElements(), 0);
  TraduireCle("WinAffCoursCoursNonTraites", t1);
  TraduireCle("WinAffCoursCoursDuCalendrier", t2);
  EXPECT_EQ(compteRendu, "\r\n\r\n" + t1 + "\r\n ( 2 " + t2 + " )");
  TTableauIndices vide;
  RetirerCoursNonTraitables(base, vide, compteRendu);
  EXPECT_EQ(compteRendu, "");

  // The batch filters the sheet the same way unless the filter is off.
  fiche.Cours.AjouterValeurs({simple});
  int appels = 0;
  TraiterCoursParLot([&](bool&) { ++appels; }, nullptr, TOptionsTraitementParLot{});
  EXPECT_EQ(appels, 0);
}

TEST_F(FichesCoursEssai, RetirerCoursHorsRessourceFiche) {
  const std::uint32_t professeur = AjouterRessource(GenreProfesseur);
  AjouterRelation(simple, GenreProfesseur, professeur);
  TypeCours m = Modele(TCours::NonPlace(base), 2);
  m.Etat = EC_NonPlace;
  const std::uint32_t horsGrille = CreerCours(m);
  AjouterRelation(horsGrille, GenreProfesseur, professeur);
  // The course without the teacher goes, and the one beyond the grid while another remains.
  fiche.Cours.AjouterValeurs({simple, horsGrille, pere});
  RetirerCoursHorsRessourceFiche(GenreProfesseur, professeur, fiche);
  EXPECT_EQ(Valeurs(fiche.Cours), std::vector<std::uint32_t>{simple});
  // Alone, a course beyond the grid stays; one without the teacher goes all the same.
  Remplir(fiche.Cours, {horsGrille});
  RetirerCoursHorsRessourceFiche(GenreProfesseur, professeur, fiche);
  EXPECT_EQ(Valeurs(fiche.Cours), std::vector<std::uint32_t>{horsGrille});
  Remplir(fiche.Cours, {pere});
  RetirerCoursHorsRessourceFiche(GenreProfesseur, professeur, fiche);
  EXPECT_TRUE(fiche.EstVide());
}

}  // namespace brevanor::test
