// The week timetable of daily management opened headless over a base with its week-by-week
// layer: it shows the displayed resource on the week of daily management, its card menu
// follows the course's state on that week and its orders concern that week only, consultation
// access takes the menu away and changes nothing, and leaving after the chosen period was
// deleted gives the displays the whole year and period 1.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "core/objects/Traduction.h"
#include "containers/TableauDomaine.h"
#include "daily/windows/CadreCoursFiche.h"
#include "daily/windows/FicheCoursActualisee.h"
#include "daily/windows/EssaiSemainesPropres.h"
#include "daily/windows/GrilleSemaineFiche.h"
#include "model/absences/ComptesAbsences.h"
#include "model/OutilsParSemaine.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {
namespace {

struct TApplicationSemaineEssai : IApplicationGrilleSemaine {
  TNetBase* BaseEssai = nullptr;
  std::uint8_t Affichage = 2;
  std::uint8_t GenreChoisi = 0;
  std::uint32_t Choisie = 0;
  TNetBase* Base() override { return BaseEssai; }
  std::uint8_t GenreAffichage() override { return Affichage; }
  bool RessourceSelectionnee(std::uint8_t, std::uint8_t& genre, std::uint32_t& ressource) override {
    genre = GenreChoisi;
    ressource = Choisie;
    return Choisie != 0;
  }
};

class GrilleSemaineFicheEssai : public BaseParSemaineEssai {
 protected:
  void SetUp() override {
    BaseParSemaineEssai::SetUp();
    CrochetAfficherMessage = nullptr;
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&application);
    grilles = std::make_unique<TContexteGrilles>();
    grilles->Base = base;
    professeur = AjouterRessource(GenreProfesseur);
    cours = CoursA(2, 2, Semaines(3, 4));
    AjouterRelation(cours, GenreProfesseur, professeur);
    semaine.BaseEssai = base;
    semaine.Choisie = professeur;
    EtatGrilleSemaine() = {};
    SemainesSelectionnees(base) = Semaines(3, 3);
    fiche = std::make_unique<TFicheGrilleZokSemaine>(semaine);
    fiche->resize(800, 500);
  }
  void TearDown() override {
    fiche.reset();
    LibererFicheCoursActualisee();
    grilles.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    BaseParSemaineEssai::TearDown();
  }
  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai application;
  TApplicationSemaineEssai semaine;
  std::unique_ptr<TContexteGrilles> grilles;
  std::unique_ptr<TFicheGrilleZokSemaine> fiche;
  std::uint32_t professeur = 0, cours = 0;
};

TEST_F(GrilleSemaineFicheEssai, TheMenuFollowsTheCoursesStateAndItsOrdersConcernTheWeekOnly) {
  fiche->Actualiser(0);
  EXPECT_EQ(fiche->Grille->GenreGrille(), 1) << "a teacher's grid";
  EXPECT_EQ(fiche->Grille->RessourceGrille(), professeur);
  EXPECT_EQ(fiche->Grille->SemainesAffichees(), Semaines(3, 3));
  EXPECT_EQ(fiche->Grille->MenuCartes, fiche->MenuCours);
  EXPECT_EQ(fiche->ComboSemaine->currentIndex(), 2);
  grilles->FicheCours.Vider();
  (void)grilles->FicheCours.Cours.Inserer(cours);
  grilles->FicheCours.Domaine = Semaines(3, 3);
  fiche->PreparerMenuCours();
  EXPECT_TRUE(fiche->Items[0]->isVisible() && fiche->Items[0]->isEnabled());
  EXPECT_EQ(fiche->Items[0]->text().toStdString(), TexteTraduit("FicGrilleAbsenceClasseAnnulerCours"));
  EXPECT_FALSE(fiche->Items[1]->isEnabled()) << "nothing to restore";
  // The duration change is the one item of the sub-menu "Modifier".
  auto* modifier = qobject_cast<QMenu*>(fiche->Items[3]->parent());
  ASSERT_NE(modifier, nullptr);
  EXPECT_EQ(fiche->Items[3]->text().toStdString(), TexteTraduit("FicGrilleAbsenceClasseModifierDuree"));
  EXPECT_EQ(modifier->menuAction()->text().toStdString(), TexteTraduit("FicGrilleAbsenceClasseModifier"));
  EXPECT_EQ(fiche->MenuCours->actions().back(), modifier->menuAction());
  EXPECT_EQ(modifier->actions().size(), 1);
  // The display is named by the week of daily management, its dates from the first day of the year.
  QString nom;
  fiche->NomAffichage(nom);
  const TGrilleSemaine g = GrilleDeBase(base);
  EXPECT_EQ(nom.toStdString(), TexteTraduit("FicGrilleAbsenceClasseZOKActualise") + " " +
                                   TMethodesDomaine::PeriodeEnTexte(Semaines(3, 3), 0, g.DebutAnnee, 6, "duau dd mm yyyy"));
  EXPECT_EQ(nom.toStdString().find('?'), std::string::npos) << nom.toStdString();
  // Cancelled on the shown week only; the cancel item is then disabled.
  fiche->AnnulerOuSupprimer();
  EXPECT_EQ(absences.Domaine(cours, 0), Semaines(3, 3));
  fiche->PreparerMenuCours();
  EXPECT_FALSE(fiche->Items[0]->isEnabled());
  // Cancelled courses hidden, the grid asked to select the cancelled one shows them again.
  EtatGrilleSemaine().MasquerCoursAnnulesSemaine = true;
  fiche->Actualiser(0);
  ASSERT_TRUE(fiche->Grille->SurCoursAbsent);
  fiche->Grille->SurCoursAbsent(cours);
  EXPECT_FALSE(EtatGrilleSemaine().MasquerCoursAnnulesSemaine);
  EXPECT_FALSE(FicheCoursActualisee()->EnCoursDeMiseAJour);
  fiche->Retablir();
  EXPECT_TRUE(absences.Domaine(cours, 0).EstVide());
  // Once given back, the course asked again changes nothing.
  EtatGrilleSemaine().MasquerCoursAnnulesSemaine = true;
  fiche->ReleverCours(cours);
  EXPECT_TRUE(EtatGrilleSemaine().MasquerCoursAnnulesSemaine);
  EtatGrilleSemaine().MasquerCoursAnnulesSemaine = false;
  // Another week of daily management: the grid follows it.
  fiche->ChangerSemaine(4);
  EXPECT_EQ(SemainesSelectionnees(base), Semaines(4, 4));
  EXPECT_EQ(fiche->Grille->SemainesAffichees(), Semaines(4, 4));
}

TEST_F(GrilleSemaineFicheEssai, TheSheetKeepsTheShownTeachersCoursesAndASubstituteGivesWayToItsCourse) {
  const std::uint32_t autre = CoursA(6, 1, Semaines(3, 4));
  AjouterRelation(autre, GenreProfesseur, AjouterRessource(GenreProfesseur));
  (void)grilles->FicheCours.Cours.Inserer(cours);
  (void)grilles->FicheCours.Cours.Inserer(autre);
  grilles->FicheCours.Domaine = Semaines(3, 3);
  fiche->Actualiser(0);
  ASSERT_EQ(grilles->FicheCours.Cours.GetNombreElements(), 1);
  EXPECT_EQ(grilles->FicheCours.Cours.Element(1), cours);
  // A substitute of the course taught by someone else on the week: its normal course instead.
  const std::uint32_t s = CoursA(2, 2, Semaines(3, 3), 2);
  AjouterRelation(s, GenreProfesseur, AjouterRessource(GenreProfesseur));
  absences.Liens[s] = {cours, Semaines(3, 3)};
  TResultat* lien = CreerRelationCoursSubstitut(base, cours, s, Semaines(3, 3));
  ASSERT_EQ(lien, nullptr);
  grilles->FicheCours.Vider();
  (void)grilles->FicheCours.Cours.Inserer(s);
  grilles->FicheCours.Domaine = Semaines(3, 3);
  fiche->Actualiser(0);
  ASSERT_EQ(grilles->FicheCours.Cours.GetNombreElements(), 1);
  EXPECT_EQ(grilles->FicheCours.Cours.Element(1), cours);
}

TEST_F(GrilleSemaineFicheEssai, AClassDroppedFromTheCardOnTheGridShowsItsWeek) {
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  AjouterRelation(cours, GenreClasse, classe);
  fiche->show();
  fiche->Actualiser(0);
  TFicheCoursActualisee* carte = FicheCoursActualisee();
  carte->SetBase(base);
  TTableauIndices liste;
  (void)liste.Inserer(cours);
  carte->Afficher(liste, Semaines(3, 3), fiche->Grille);
  ASSERT_TRUE(carte->isVisible());
  TCadreFicheCours& cadre = *carte->Cadres().at(0);
  int rang = -1;
  for (std::size_t i = 0; i < cadre.Lignes().size(); ++i)
    if (!cadre.Lignes()[i].Entete && cadre.Lignes()[i].Genre == GenreClasse) rang = static_cast<int>(i);
  ASSERT_GE(rang, 0);
  // Dropped beside the grid: the removal is asked, and declined leaves everything; on the
  // grid: the class's week, the card hidden.
  static int questions = 0;
  questions = 0;
  CrochetAfficherMessage = [](bool demander, const std::string&, const std::string&, std::uint8_t, std::uint8_t,
                              QWidget*, int, int, int, bool) {
    questions += demander ? 1 : 0;
    return mrNo;
  };
  cadre.DeposerLigne(rang, fiche->PanelTitre->mapToGlobal(fiche->PanelTitre->rect().center()));
  CrochetAfficherMessage = nullptr;
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(fiche->Ressource, professeur);
  EXPECT_TRUE(carte->isVisible());
  cadre.DeposerLigne(rang, fiche->Grille->mapToGlobal(fiche->Grille->rect().center()));
  EXPECT_FALSE(carte->isVisible());
  EXPECT_EQ(fiche->Genre, GenreClasse);
  EXPECT_EQ(fiche->Ressource, classe);
  EXPECT_EQ(fiche->Grille->GenreGrille(), GenreRessourceVersGenreGrille(GenreClasse));
  EXPECT_EQ(fiche->Grille->RessourceGrille(), classe);
}

TEST_F(GrilleSemaineFicheEssai, TheClassPartShownAlreadyAskedAgainShowsItsClassAndAClassTogglesItsParts) {
  const std::uint32_t classe = AjouterRessource(GenreClasse);
  const std::uint32_t partie = AjouterPartieDeClasse(classe);
  fiche->Actualiser(0);
  EXPECT_FALSE(fiche->PanelTitre->BasculeCours()) << "a teacher has no course toggle";
  EXPECT_FALSE(fiche->Grille->FiltreApparentees()) << "a teacher's related resources are not filtered";
  // A class's week with, then without, its parts' courses.
  semaine.GenreChoisi = GenreClasse;
  semaine.Choisie = classe;
  fiche->Actualiser(0);
  ASSERT_TRUE(fiche->PanelTitre->BasculeCours());
  EXPECT_TRUE(fiche->Grille->FiltreApparentees()) << "a class's are";
  ASSERT_TRUE(grilles->AfficherCoursDesPartiesQuotidien);
  fiche->PanelTitre->OnBasculeCoursClick();
  EXPECT_FALSE(grilles->AfficherCoursDesPartiesQuotidien);
  EXPECT_TRUE(fiche->PanelTitre->AfficherCoursSelection());
  fiche->AfficherRessource(GenrePartieDeClasse, partie);
  EXPECT_EQ(fiche->Genre, GenrePartieDeClasse);
  EXPECT_EQ(fiche->Ressource, partie);
  EXPECT_TRUE(fiche->Grille->FiltreApparentees()) << "a class part's too";
  fiche->AfficherRessource(GenrePartieDeClasse, partie);
  EXPECT_EQ(fiche->Genre, GenreClasse);
  EXPECT_EQ(fiche->Ressource, classe);
}

TEST_F(GrilleSemaineFicheEssai, ConsultationAccessHasNoMenuAndChangesNothing) {
  application.Consultation = true;
  fiche->Actualiser(0);
  EXPECT_EQ(fiche->Grille->MenuCartes, nullptr);
  (void)grilles->FicheCours.Cours.Inserer(cours);
  grilles->FicheCours.Domaine = Semaines(3, 3);
  fiche->PreparerMenuCours();
  for (QAction* item : fiche->Items) EXPECT_FALSE(item->isVisible());
  fiche->AnnulerOuSupprimer();
  fiche->BasculerPermanence();
  EXPECT_TRUE(absences.Domaine(cours, 0).EstVide());
  EXPECT_TRUE(substituts.Appels.empty());
}

TEST_F(GrilleSemaineFicheEssai, AWednesdayHolidayTitlesItsColumnAndShowsNoCourseThere) {
  const TGrilleSemaine g = GrilleDeBase(base);
  ASSERT_TRUE(g.JoursOuvres[2]);
  // Wednesday of week 3.
  const double mercredi = g.DebutAnnee + 7.0 * 2 + 2;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerJourFerieSansAmenagements(base, mercredi, mercredi, &r));
  Liberer(r);
  fiche->Actualiser(0);
  const QStringList titres = fiche->Grille->TitreColonnes();
  ASSERT_GE(titres.size(), 3);
  EXPECT_EQ(titres[2].toStdString(), TexteTraduit("FicGrAbsAbsenFerie"));
  EXPECT_NE(titres[1].toStdString(), TexteTraduit("FicGrAbsAbsenFerie"));
  EXPECT_EQ(fiche->Grille->RessourceJournee(2), 0u);
  EXPECT_EQ(fiche->Grille->RessourceJournee(1), professeur);
  // Several weeks: plain day names, no day emptied.
  SemainesSelectionnees(base) = Semaines(3, 4);
  fiche->Actualiser(0);
  EXPECT_NE(fiche->Grille->TitreColonnes()[2].toStdString(), TexteTraduit("FicGrAbsAbsenFerie"));
  EXPECT_EQ(fiche->Grille->RessourceJournee(2), professeur);
}

TEST_F(GrilleSemaineFicheEssai, EnteringForcesTheWeekAndLeavingAfterThePeriodWentGivesTheWholeYear) {
  TDomaineAffiche& d = DomaineAffiche(contexte, 0);
  d.Domaine = Semaines(10, 20);
  d.PeriodeCourante = 7;  // no such period
  fiche->Entrer();
  EXPECT_TRUE(EtatGrilleSemaine().VieScolaireActive);
  EXPECT_EQ(d.Domaine, Semaines(3, 3));
  EXPECT_EQ(d.ParCalendrier[2], Semaines(3, 3));
  fiche->Sortir();
  EXPECT_FALSE(EtatGrilleSemaine().VieScolaireActive);
  EXPECT_EQ(d.Domaine, TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_EQ(d.PeriodeCourante, 1u);
}

// Entered, the week of daily management is imposed again on the displays once the periods are
// recomputed, with the period current before; left, it is imposed no more.
TEST_F(GrilleSemaineFicheEssai, APeriodsChangeGivesTheDisplaysTheWeekAgainWhileEntered) {
  TDomaineAffiche& d = DomaineAffiche(contexte, 0);
  fiche->Entrer();
  VerifierSemainesReimposees(contexte, Semaines(3, 3));
  fiche->Sortir();
  EXPECT_TRUE(FichesSemainesPropres(contexte, 0).empty());
  d.Domaine = Semaines(10, 20);
  ActualiserApresChangementPeriodes(contexte, 0, false);
  EXPECT_EQ(d.Domaine, Semaines(10, 20));
}

}  // namespace
}  // namespace brevanor::test
