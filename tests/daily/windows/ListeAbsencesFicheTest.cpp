// The list of absences display opened headless over a base with one teacher's absence hitting two
// courses, painted and checked at the cells the view computes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QObject>

#include "app/application/ControleBaseAvecParametres.h"
#include "app/application/DroitsConsultation.h"
#include "daily/windows/ChoixDateFrame.h"
#include "daily/windows/DetailCoursNonAssuresCadre.h"
#include "daily/windows/ListeAbsencesAbonne.h"
#include "daily/windows/ListeAbsencesFiche.h"
#include "daily/windows/models/EssaiQuotidien.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/kit/windows/PatienceTravaux.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor::test {

class FicheListeAbsencesEssai : public BaseQuotidienneEssai {
 protected:
  void SetUp() override {
    BaseQuotidienneEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    professeur = AjouterRessource(GA_AbsProfesseur);
    for (const std::uint32_t place : {S, S + 4}) (void)Cours({{GA_AbsProfesseur, professeur}}, place);
    (void)Absence(GA_AbsProfesseur, professeur, maladie, Y(3, 1, 0), Y(3, 1, 9));
  }
  void TearDown() override {
    Kit.reset();
    BaseQuotidienneEssai::TearDown();
  }
  std::unique_ptr<TContexteKit> Kit;
  std::uint32_t professeur = 0;
};

// The absence row is bold on the absence-row colour with its status picture; the totals row
// white on the totals colour. A click deploys its two course rows on the list's own colour; a
// sort asked on "Remplacant" keeps the previous column.
TEST_F(FicheListeAbsencesEssai, TheAbsenceRowItsStatusPictureTheTotalsAndDeploying) {
  TFicheListeAbsences fiche(base);
  fiche.ModeCourant = [] { return std::uint8_t{0}; };
  fiche.SelectionCourante = [this] {
    return std::set<TInfosAffichageListeAbsences::TRessource>{{GA_AbsProfesseur, professeur}};
  };
  fiche.Entrer();
  ASSERT_EQ(fiche.Infos().NombreLignesVisibles(), 1u);
  TVueListeAbsences& vue = *fiche.Vue;
  const TJeuxCouleurs jeu = JeuCouleursPredefini(0);
  const auto colonne = [&](std::uint8_t c) {
    const auto& cs = fiche.Colonnes();
    return static_cast<int>(std::find(cs.begin(), cs.end(), c) - cs.begin());
  };
  const auto fond = [&](const QImage& i, int ligne, std::uint8_t c) {
    const QRect r = vue.RectangleCellule(ligne, colonne(c));
    return i.pixelColor(r.right() - 3, r.top() + 3);
  };
  QImage image = KitTest::Rendu(vue, "quotidien-liste-absences");
  EXPECT_EQ(fond(image, 1, CLA_NomRessource), VersQColor(jeu.Claire));
  EXPECT_EQ(fond(image, 2, CLA_HeuresRemplacees), VersQColor(jeu.Foncee));
  const QRect statut = vue.RectangleCellule(1, colonne(CLA_Statut));
  EXPECT_NE(image.pixelColor(statut.center()), VersQColor(jeu.Claire));
  // The totals' text is white on the totals colour.
  const QRect totaux = vue.RectangleCellule(2, colonne(CLA_HeuresPersonnelles)).united(
      vue.RectangleCellule(2, colonne(CLA_HeuresRemplacees)));
  bool blanc = false;
  for (int x = totaux.left(); x <= totaux.right() && !blanc; ++x)
    for (int y = totaux.top(); y <= totaux.bottom() && !blanc; ++y) blanc = image.pixelColor(x, y) == QColor(Qt::white);
  EXPECT_TRUE(blanc);

  fiche.Cliquer(1, CLA_Remplacant);
  ASSERT_EQ(fiche.Infos().NombreLignesVisibles(), 3u);
  image = KitTest::Rendu(vue, "quotidien-liste-absences-deployee");
  EXPECT_EQ(fond(image, 2, CLA_NomRessource), QColor(Qt::white));
  EXPECT_EQ(fond(image, 3, CLA_NomRessource), QColor(Qt::white));
  EXPECT_EQ(fond(image, 4, CLA_HeuresRemplacees), VersQColor(jeu.Foncee));

  fiche.Trier(CLA_Dates);
  fiche.Trier(CLA_Remplacant);
  EXPECT_EQ(fiche.Infos().ColonneTri, CLA_Dates);
  EXPECT_EQ(fiche.Infos().NombreLignesVisibles(), 3u);
}

// With the course card off, a click in the "Remplacant" cell of a replaced course row opens the
// dialog "Détail du remplacement" on its substitute's line; with it on (the default) the same
// click only deploys.
TEST_F(FicheListeAbsencesEssai, TheReplacementCellOpensTheDetailOnlyWithTheCourseCardOff) {
  const std::uint32_t remplacant = AjouterRessource(GA_AbsProfesseur);
  TypeCours c;
  std::uint32_t premier = 0;
  for (std::uint32_t n = 1; n < 10 && premier == 0; ++n)
    if (TCours::Lire(base, n, c) && c.Place == S) premier = n;
  ASSERT_NE(premier, 0u);
  (void)Substitut(premier, 3, S, 2, {{GA_AbsProfesseur, remplacant}});
  TFicheListeAbsences fiche(base);
  fiche.ModeCourant = [] { return std::uint8_t{0}; };
  fiche.SelectionCourante = [this] {
    return std::set<TInfosAffichageListeAbsences::TRessource>{{GA_AbsProfesseur, professeur}};
  };
  int dialogues = 0;
  int lignes = -1;
  QString titre;
  fiche.MontrerDetail = [&](QDialog& d) {
    ++dialogues;
    titre = d.windowTitle();
    if (auto* cadre = d.findChild<TCadreListedetailCoursNonAssures*>()) {
      lignes = static_cast<int>(cadre->Infos().NombreLignes(cadre->CleAffichee));
      const QImage image = KitTest::Rendu(*cadre, "quotidien-detail-remplacement");
      EXPECT_NE(image.pixelColor(cadre->RectangleCellule(1, 1).center()), QColor(Qt::magenta));
      EXPECT_FALSE(cadre->Bulle(1, 1).isEmpty()) << "the date's hint";
      EXPECT_TRUE(cadre->Bulle(1, 2).isEmpty()) << "no hint on the duration";
    }
  };
  fiche.Entrer();
  fiche.Cliquer(1, CLA_Remplacant);
  ASSERT_EQ(fiche.Infos().NombreLignesVisibles(), 3u);
  std::uint32_t remplace = 0;
  for (std::uint32_t k = 2; k <= 3; ++k) {
    TypeAffichageListeAbsence l;
    if (fiche.Infos().LireLigne(k, l) && l.Substituts.Nombre() == 1) remplace = k;
  }
  ASSERT_NE(remplace, 0u);
  fiche.Cliquer(remplace, CLA_Remplacant);
  EXPECT_EQ(dialogues, 0) << "the course card's option is on";
  fiche.FicheCoursSurSelection = [] { return false; };
  fiche.Cliquer(remplace, CLA_Remplacant);
  EXPECT_EQ(dialogues, 1);
  EXPECT_EQ(lignes, 1);
  EXPECT_EQ(titre.toStdString(), "Détail du remplacement");
  EXPECT_EQ(fiche.Infos().NombreLignesVisibles(), 3u) << "nothing folded";
}

// With the course card on selection (the default), a click on a course row shows its course on
// its week; a click on the absence row hides the card, and so does leaving.
TEST_F(FicheListeAbsencesEssai, TheCourseCardFollowsTheSelectedCourseRow) {
  TFicheListeAbsences fiche(base);
  fiche.ModeCourant = [] { return std::uint8_t{0}; };
  fiche.SelectionCourante = [this] {
    return std::set<TInfosAffichageListeAbsences::TRessource>{{GA_AbsProfesseur, professeur}};
  };
  fiche.FicheCoursSurSelection = [] { return true; };
  std::vector<std::pair<std::uint32_t, std::int32_t>> montres;
  fiche.MontrerFicheCours = [&](std::uint32_t cours, std::int32_t semaine) { montres.emplace_back(cours, semaine); };
  fiche.Entrer();
  fiche.Cliquer(1, CLA_NomRessource);
  ASSERT_EQ(fiche.Infos().NombreLignesVisibles(), 3u);
  TypeAffichageListeAbsence l;
  ASSERT_TRUE(fiche.Infos().LireLigne(2, l));
  fiche.Cliquer(2, CLA_Dates);
  fiche.Sortir();
  ASSERT_EQ(montres.size(), 3u);
  EXPECT_EQ(montres[0].first, 0u) << "the absence row hides the card";
  EXPECT_EQ(montres[1], std::make_pair(l.Cours, std::int32_t{3}));
  EXPECT_EQ(montres[2].first, 0u) << "leaving hides it";
}

// Eleven resources are computed under the kit's waiting window with its text; ten are not.
TEST_F(FicheListeAbsencesEssai, ElevenResourcesAreComputedUnderTheWaitingWindow) {
  std::vector<QString> textes;
  const auto ancien = CrochetExecuterAvecPatienceDonnee;
  CrochetExecuterAvecPatienceDonnee = [&textes](const QString& texte, const TTravail& travail) {
    textes.push_back(texte);
    travail();
  };
  std::set<TInfosAffichageListeAbsences::TRessource> ressources{{GA_AbsProfesseur, professeur}};
  while (ressources.size() < 10) ressources.insert({GA_AbsProfesseur, AjouterRessource(GA_AbsProfesseur)});
  TFicheListeAbsences fiche(base);
  fiche.ModeCourant = [] { return std::uint8_t{0}; };
  fiche.SelectionCourante = [&ressources] { return ressources; };
  fiche.Entrer();
  EXPECT_TRUE(textes.empty());
  ressources.insert({GA_AbsProfesseur, AjouterRessource(GA_AbsProfesseur)});
  fiche.Actualiser(0);
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_EQ(textes[0].toStdString(), "Calcul de la liste des absences en cours...");
  EXPECT_EQ(fiche.Infos().NombreLignesVisibles(), 1u) << "computed all the same";
  CrochetExecuterAvecPatienceDonnee = ancien;
}

// A user change of dates in the chooser recomputes the list over the new span: an end before the
// absence's week empties it, the end of the year brings the absence back.
TEST_F(FicheListeAbsencesEssai, TheDateChooserRecomputesTheListOverTheChosenSpan) {
  TFicheListeAbsences fiche(base);
  fiche.ModeCourant = [] { return std::uint8_t{0}; };
  fiche.SelectionCourante = [this] {
    return std::set<TInfosAffichageListeAbsences::TRessource>{{GA_AbsProfesseur, professeur}};
  };
  fiche.Entrer();
  ASSERT_EQ(fiche.Infos().NombreLignesVisibles(), 1u);
  const double fin = fiche.Infos().DateFin;
  EXPECT_GT(fiche.Vue->y(), fiche.ChoixDates->geometry().bottom()) << "the chooser above the list";
  fiche.ChoixDates->DateFinPicker->SetDate(Debut + 13);
  EXPECT_EQ(fiche.Infos().DateFin, Debut + 13);
  EXPECT_EQ(fiche.Infos().NombreLignesVisibles(), 0u);
  fiche.ChoixDates->DateFinPicker->SetDate(fin);
  EXPECT_EQ(fiche.Infos().NombreLignesVisibles(), 1u);
  fiche.Panneau->resize(760, 120);
  KitTest::Rendu(*fiche.Panneau, "quotidien-liste-absences-dates");
}

// The hints: a header gives its column's meaning; a row's cell its dates, its reason's label or
// the resource's name; the hours cells none.
TEST_F(FicheListeAbsencesEssai, TheHintsOfTheHeadersAndOfTheCells) {
  TFicheListeAbsences fiche(base);
  fiche.ModeCourant = [] { return std::uint8_t{0}; };
  fiche.SelectionCourante = [this] {
    return std::set<TInfosAffichageListeAbsences::TRessource>{{GA_AbsProfesseur, professeur}};
  };
  fiche.Entrer();
  ASSERT_EQ(fiche.Infos().NombreLignesVisibles(), 1u);
  const auto colonne = [&](std::uint8_t c) {
    const auto& cs = fiche.Colonnes();
    return static_cast<int>(std::find(cs.begin(), cs.end(), c) - cs.begin());
  };
  TypeAffichageListeAbsence l;
  ASSERT_TRUE(fiche.Infos().LireLigne(1, l));
  const struct {
    int ligne;
    std::uint8_t colonne;
    std::string attendu;
  } cas[] = {
      {0, CLA_Dates, "Dates et heures de l'absence"},
      {0, CLA_HeuresAccompagnateur, "Nombre d'heures de cours non assurés pour motif d'accompagnement"},
      {1, CLA_Dates, TexteDatesListeAbsence(base, l)},
      {1, CLA_Motif, "Maladie"},
      {1, CLA_NomRessource, TexteNomListeAbsence(l)},
      {1, CLA_HeuresPersonnelles, ""},
      {1, CLA_Remplacant, ""},
      {2, CLA_NomRessource, ""},
  };
  for (const auto& c : cas)
    EXPECT_EQ(fiche.Vue->Bulle(c.ligne, colonne(c.colonne)).toStdString(), c.attendu)
        << c.ligne << " " << NomsColonnesListeAbsences[c.colonne];
  EXPECT_FALSE(TexteNomListeAbsence(l).empty());
  // The title bar names the one teacher, or counts the teachers.
  EXPECT_TRUE(fiche.LabelTitre->text().startsWith(QString::fromStdString(l.NomRessource)))
      << fiche.LabelTitre->text().toStdString();
  const std::uint32_t autre = AjouterRessource(GA_AbsProfesseur);
  fiche.SelectionCourante = [this, autre] {
    return std::set<TInfosAffichageListeAbsences::TRessource>{{GA_AbsProfesseur, professeur}, {GA_AbsProfesseur, autre}};
  };
  fiche.Actualiser(0);
  EXPECT_TRUE(fiche.LabelTitre->text().startsWith("2 professeurs")) << fiche.LabelTitre->text().toStdString();
}

// The configuration button shows for the teachers only; its dialog, answered positively with its
// box ticked, gathers the administrative and accompanying hours in one column, cancelled changes
// nothing; the choice and the span outlive the window for the next list of the base.
TEST_F(FicheListeAbsencesEssai, TheCumulationDialogAndTheChoicesKeptForTheNextList) {
  auto fiche = std::make_unique<TFicheListeAbsences>(base);
  std::uint8_t mode = 1;
  fiche->ModeCourant = [&] { return mode; };
  fiche->SelectionCourante = [this] {
    return std::set<TInfosAffichageListeAbsences::TRessource>{{GA_AbsProfesseur, professeur}};
  };
  const auto montre = [&](std::uint8_t c) {
    const auto& cs = fiche->Colonnes();
    return std::find(cs.begin(), cs.end(), c) != cs.end();
  };
  fiche->Entrer();
  EXPECT_TRUE(fiche->BoutonConfiguration->isHidden()) << "classes";
  fiche->Sortir();
  mode = 0;
  fiche->Entrer();
  EXPECT_FALSE(fiche->BoutonConfiguration->isHidden());
  const auto repondre = [](bool cocher, int bouton) {
    AgirSurProchaineFenetreModale([cocher, bouton](QWidget* w) {
      auto* d = dynamic_cast<TBVSkinBoiteDeDialogueNCheckBox*>(w);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->NCheckBox->GetTitreMessage().toStdString(), "Choix des colonnes à afficher");
      ASSERT_EQ(d->NCheckBox->NombreVisibles(), 1);
      d->NCheckBox->SetCoche(d->NCheckBox->NomVisible(1), cocher);
      d->Bouton(bouton)->Cliquer();
    });
  };
  repondre(true, BVBCancel);
  fiche->ConfigurerColonnes();
  EXPECT_TRUE(montre(CLA_HeuresAdmistratives));
  EXPECT_FALSE(montre(CLA_HeuresAdminEtAccomp));
  repondre(true, BVBOK);
  fiche->ConfigurerColonnes();
  EXPECT_FALSE(montre(CLA_HeuresAdmistratives));
  EXPECT_FALSE(montre(CLA_HeuresAccompagnateur));
  EXPECT_TRUE(montre(CLA_HeuresAdminEtAccomp));
  const QRect r = fiche->Vue->RectangleCellule(0, static_cast<int>(std::find(fiche->Colonnes().begin(),
                                                                           fiche->Colonnes().end(),
                                                                           CLA_HeuresAdminEtAccomp) -
                                                                 fiche->Colonnes().begin()));
  EXPECT_EQ(r.width(), TFicheListeAbsences::LargeurColonne(CLA_HeuresAdminEtAccomp));
  KitTest::Rendu(*fiche->Vue, "quotidien-liste-absences-cumul");
  fiche->ChoixDates->DateFinPicker->SetDate(Debut + 27);
  fiche->Sortir();
  fiche = std::make_unique<TFicheListeAbsences>(base);
  fiche->ModeCourant = [&] { return mode; };
  fiche->SelectionCourante = [this] {
    return std::set<TInfosAffichageListeAbsences::TRessource>{{GA_AbsProfesseur, professeur}};
  };
  fiche->Entrer();
  EXPECT_TRUE(montre(CLA_HeuresAdminEtAccomp)) << "kept for the teachers";
  EXPECT_EQ(fiche->Infos().DateFin, Debut + 27);
  fiche->Sortir();
  mode = 1;
  fiche->Entrer();
  EXPECT_FALSE(montre(CLA_HeuresAdminEtAccomp)) << "never for the classes";
  EXPECT_NE(fiche->Infos().DateFin, Debut + 27) << "each mode its own span";
}

// In consultation access the chooser offers only the weeks around today that the base's
// consultation settings give, and the list is computed over them: the week-3 absence, listed
// over the year, is outside weeks 5 to 8 seen from week 6.
TEST_F(FicheListeAbsencesEssai, InConsultationTheSpanIsTheWeeksAroundToday) {
  contexte.DefinirHorloge([] { return Debut + 7 * 5 + 2.5; });
  TDroitsConsultationBase& droits = DroitsConsultationDe(contexte, base->GetNumero());
  for (TResultat* r : {SemainesAvant(contexte, droits.Mode1, 1), SemainesApres(contexte, droits.Mode1, 2)})
    ASSERT_TRUE(r == nullptr || !r->EstErreur());
  const auto liste = [this] {
    auto fiche = std::make_unique<TFicheListeAbsences>(base);
    fiche->ModeCourant = [] { return std::uint8_t{0}; };
    fiche->SelectionCourante = [this] {
      return std::set<TInfosAffichageListeAbsences::TRessource>{{GA_AbsProfesseur, professeur}};
    };
    fiche->Entrer();
    return fiche;
  };
  EXPECT_EQ(liste()->Infos().NombreLignesVisibles(), 1u) << "normal access: the year";
  InstallerRequeteModeAcces(contexte, [] { return 2; });
  const auto fiche = liste();
  EXPECT_EQ(fiche->ChoixDates->ModeleChoix().DateMin(), Debut + 28);
  EXPECT_EQ(fiche->ChoixDates->ModeleChoix().DateMax(), Debut + 55);
  EXPECT_EQ(fiche->Infos().DateDebut, Debut + 28);
  EXPECT_EQ(fiche->Infos().DateFin, Debut + 55);
  EXPECT_EQ(fiche->Infos().NombreLignesVisibles(), 0u);
  InstallerRequeteModeAcces(contexte, {});
}

// Changes of the week-by-week timetable, heard while the display is entered, post one
// recomputation of the selected course row: before it runs the row is as it was; after it the
// selected row shows its new substitute and the absence row its replaced hours, while the other
// course row, also given a substitute, is left as computed. Once left, the display hears nothing.
TEST_F(FicheListeAbsencesEssai, ATimetableChangeRecomputesOnlyTheSelectedRowOnceItIsPosted) {
  TFicheListeAbsences fiche(base);
  fiche.ModeCourant = [] { return std::uint8_t{0}; };
  fiche.SelectionCourante = [this] {
    return std::set<TInfosAffichageListeAbsences::TRessource>{{GA_AbsProfesseur, professeur}};
  };
  TEmploiDuTempsParSemaine& couche = TEmploiDuTempsParSemaine::Instance(contexte, base->GetNumero());
  const std::size_t abonnes = couche.NombreAbonnes();
  fiche.Entrer();
  EXPECT_EQ(couche.NombreAbonnes(), abonnes + 1);
  fiche.Cliquer(1, CLA_NomRessource);
  ASSERT_EQ(fiche.Infos().NombreLignesVisibles(), 3u);
  const auto ligne = [&](std::uint32_t rang) {
    TypeAffichageListeAbsence l;
    EXPECT_TRUE(fiche.Infos().LireLigne(rang, l));
    return l;
  };
  const std::uint32_t choisi = 2, autre = 3;
  fiche.Cliquer(choisi, CLA_NomRessource);
  ASSERT_EQ(fiche.RangSelectionne, choisi);
  const std::uint32_t remplacant = AjouterRessource(GA_AbsProfesseur);
  for (const std::uint32_t r : {choisi, autre}) {
    const TypeAffichageListeAbsence l = ligne(r);
    TypeCours c;
    ASSERT_TRUE(TCours::Lire(base, l.Cours, c));
    (void)Substitut(l.Cours, 3, c.Place, 2, {{GA_AbsProfesseur, remplacant}});
  }
  const std::uint32_t coursChoisi = ligne(choisi).Cours;
  couche.NotifierSubstitutModifie(coursChoisi, Semaine(3));
  couche.NotifierCoursNormalModifie(coursChoisi, Semaine(3));
  EXPECT_TRUE(fiche.Abonne().Attend());
  EXPECT_EQ(ligne(choisi).Substituts.Nombre(), 0u) << "nothing before the posted command runs";
  QCoreApplication::processEvents();
  EXPECT_FALSE(fiche.Abonne().Attend());
  std::uint32_t nouveau = 0;
  for (std::uint32_t r = 2; r <= 3; ++r)
    if (ligne(r).Cours == coursChoisi) nouveau = r;
  ASSERT_NE(nouveau, 0u);
  EXPECT_EQ(fiche.RangSelectionne, nouveau) << "the selection follows its row";
  EXPECT_EQ(ligne(nouveau).Substituts.Nombre(), 1u);
  EXPECT_GT(ligne(nouveau).DureeRemplacement.Valeur(), 0);
  EXPECT_EQ(ligne(1).DureeRemplacement.Valeur(), ligne(nouveau).DureeRemplacement.Valeur());
  EXPECT_EQ(ligne(nouveau == 2 ? 3 : 2).Substituts.Nombre(), 0u) << "the other row is not recomputed";
  fiche.Sortir();
  EXPECT_EQ(couche.NombreAbonnes(), abonnes);
}

// The listener posts one refresh per burst of changes; "refresh everything" in the burst makes
// it a whole refresh; a refresh after the burst is a new one.
TEST(AbonneListeQuotidienne, OneRefreshPerBurstWholeWhenAnyAskedForEverything) {
  QObject contexte;
  std::vector<bool> appels;
  TAbonneListeQuotidienne abonne(&contexte, [&](bool tout) { appels.push_back(tout); });
  abonne.SubstitutModifie(1, {});
  abonne.CoursRemplace(1, 2);
  abonne.CoursNormalModifie(3, {});
  EXPECT_TRUE(appels.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(appels, std::vector<bool>{false});
  abonne.SubstitutModifie(1, {});
  abonne.ToutActualiser();
  QCoreApplication::processEvents();
  EXPECT_EQ(appels, (std::vector<bool>{false, true}));
  abonne.CoursNormalModifie(3, {});
  QCoreApplication::processEvents();
  EXPECT_EQ(appels, (std::vector<bool>{false, true, false}));
}

}  // namespace brevanor::test
