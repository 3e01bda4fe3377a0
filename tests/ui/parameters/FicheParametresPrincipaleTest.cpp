// The main parameters window, headless, on a school built through the product's orders: the
// category bar, the tabs of a group and the page frame read at computed points, the display
// tests of the tabs, the restricted mode, the refusals of a page change, the page frames made
// at each visit, the opening path's errors and the updates run at the closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <unistd.h>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/courses/LiensPersonnes.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/windows/MessagesSkin.h"
#include "ui/parameters/FicheParametresPrincipale.h"
#include "ui/parameters/models/OutilsParametres.h"
#include "FenetreParametresEssai.h"

namespace brevanor {
namespace {

// The conditions of the tests, the students read from the school's base.
class ConditionsEcoleParametres : public essai::TConditionsParametresEssai {
 public:
  bool GererEleves() override { return GestionParEleveDeBase(Base); }
  TNetBase* Base = nullptr;
};

class FicheParametresEssai : public essai::FenetreParametresDe<ConditionsEcoleParametres> {
 protected:
  void ApresEcole() override { Conditions.Base = base; }
  // Every tab: no tab has a page but those a test registers, whatever ran before.
  std::vector<const char*> Onglets() const override {
    std::vector<const char*> codes;
    for (const TDescriptionOngletParametres& o : OngletsParametresDeclares()) codes.push_back(o.Code);
    return codes;
  }
  void Ouvrir(bool restreint = false) { OuvrirFenetre(restreint); }
  TOngletParametre* Onglet(const char* groupe, const char* code) const {
    return dynamic_cast<TOngletParametre*>(Groupes->Chercher(groupe)->Onglets()->Chercher(code));
  }
  // The tabs shown by a strip, in their order on screen.
  static std::string Codes(const TBVControleCollectionAffichage& strip) {
    std::string codes;
    for (auto it = strip.Onglets.rbegin(); it != strip.Onglets.rend(); ++it) codes += (*it)->Objet->Nom + " ";
    return codes;
  }
  // A point of the tab, in the window, left of its text and inside its outline.
  QPoint PointOnglet(const TGraphicTab& tab) const {
    const QRegion r = tab.CreerRegion();
    for (int x = 3; x < tab.Controle->MargeTexte; ++x)
      if (r.contains(QPoint(x, tab.height() / 2))) return tab.mapTo(Fiche.get(), QPoint(x, tab.height() / 2));
    ADD_FAILURE() << "no point in the tab";
    return {};
  }
  // Registers a page for the tab that counts the frames made.
  void PageComptee(const char* code, int& faites) {
    EnregistrerPageParametres(code, [&faites](const TDemandePageParametres& demande) {
      ++faites;
      return new TBVSkinFrame(demande.Proprietaire);
    });
  }
};

TEST_F(FicheParametresEssai, TheWindowShowsTheCategoriesTheSchoolTabsAndAnEmptyPage) {
  Ouvrir();
  EXPECT_EQ(Fiche->ClientWidth(), TFicheParametresPrincipale::LargeurClient);
  EXPECT_EQ(Fiche->ClientHeight(), TFicheParametresPrincipale::HauteurClient);
  EXPECT_EQ(Fiche->Caption(), QString::fromStdString(TraduireOuCle("WinEtatTitreFiche")));
  EXPECT_EQ(Fiche->BtnFermer->Caption(), QString::fromStdString(TraduireOuCle("WinEtatStrFermer")));
  EXPECT_EQ(Codes(*Fiche->ControleCategoriePreference), "ETAB GEN PREF PLAC FAM ");
  EXPECT_EQ(Codes(*Fiche->ControleOnglets), "IDENT ENTETE HORAIRES MIJOURNEE ANNEESCO PERIODES DEMIPENSION RECRE SITE ");
  // The school's base manages no students: the students' family tab is hidden.
  EXPECT_EQ(Groupes->Chercher("FAM")->Onglets()->NombreVisibles(), 3);
  EXPECT_FALSE(Onglet("FAM", "FAMELEVE")->Visible);

  // IDENT has no page in the program: an empty frame inside the rounded panel's corners.
  TBVSkinFrame* cadre = Fiche->Cadre();
  ASSERT_NE(cadre, nullptr);
  EXPECT_EQ(Fiche->OngletCourant(), Onglet("ETAB", "IDENT"));
  TBVSkinPanelArrondi* panneau = Fiche->SkinPanelArrondi;
  EXPECT_EQ(panneau->geometry(), QRect(8, 0, Fiche->PanelContainer->width() - 16, Fiche->PanelContainer->height() - 8));
  EXPECT_EQ(cadre->parentWidget(), panneau);
  EXPECT_EQ(cadre->geometry(), QRect(8, 0, panneau->width() - 16, panneau->height() - 8));
  EXPECT_EQ(Fiche->PanelBouton->height(), TFicheParametresPrincipale::HauteurBoutons);
  EXPECT_LT(Fiche->ControleCategoriePreference->y(), Fiche->ControleOnglets->y());

  const QImage image = KitTest::Rendu(*Fiche, "FicheParametresPrincipale");
  // The current category is painted in its group's colour, the others in silver.
  const TJeuxCouleurs jeu = Groupes->Chercher("ETAB")->JeuxCouleurs();
  for (TGraphicTab* t : Fiche->ControleCategoriePreference->Onglets) {
    const TColor attendu = t->Objet->EstCourant() ? jeu.Moyen1 : clSilver;
    EXPECT_EQ(image.pixelColor(PointOnglet(*t)), VersQColor(attendu)) << t->Objet->Nom;
  }
  // The current tab in the group's dark colour, the others in its middle one.
  for (TGraphicTab* t : Fiche->ControleOnglets->Onglets) {
    const TColor attendu = t->Objet->EstCourant() ? jeu.Foncee : jeu.Moyen1;
    EXPECT_EQ(image.pixelColor(PointOnglet(*t)), VersQColor(attendu)) << t->Objet->Nom;
  }
  // The empty page is one colour over its whole area.
  const QRect page(cadre->mapTo(Fiche.get(), QPoint(0, 0)), cadre->size());
  const QColor fond = image.pixelColor(page.center());
  for (const QPoint p : {page.topLeft() + QPoint(2, 2), page.bottomRight() - QPoint(2, 2),
                         QPoint(page.left() + 2, page.bottom() - 2), QPoint(page.right() - 2, page.top() + 2)})
    EXPECT_EQ(image.pixelColor(p), fond) << p.x() << "," << p.y();
  EXPECT_NE(fond, QColor(Qt::magenta));
}

TEST_F(FicheParametresEssai, FeatureAndConsultationTestsHideTheirTabs) {
  Conditions.Fonctionnalites.erase("GestionNiveauClasse");
  Conditions.Consultation = true;
  Conditions.Motifs = false;
  (void)Onglet("GEN", "NIV")->Activer(true, 0);
  Ouvrir();
  // Opened on "GEN"/"NIV": the group shows without that tab, on another of its tabs.
  EXPECT_EQ(Codes(*Fiche->ControleOnglets), "ALT POND DISC MODALITE LIBCOURS ");
  EXPECT_TRUE(Groupes->Chercher("GEN")->EstCourant());
  EXPECT_FALSE(Onglet("GEN", "NIV")->EstCourant());
  EXPECT_NE(Fiche->Cadre(), nullptr);
}

TEST_F(FicheParametresEssai, RestrictedModeHidesTheCategoryBarShortensTheWindowAndKeepsTheSchoolGroup) {
  (void)Groupes->Chercher("PREF")->Activer(false, 0);
  Ouvrir(true);
  const int barre = Fiche->ControleCategoriePreference->height();
  EXPECT_GT(barre, 0);
  EXPECT_TRUE(Fiche->ControleCategoriePreference->isHidden());
  EXPECT_TRUE(Fiche->Restreint());
  EXPECT_EQ(Fiche->ClientHeight(), TFicheParametresPrincipale::HauteurClient - barre);
  EXPECT_TRUE(Groupes->Chercher("ETAB")->EstCourant());
  EXPECT_EQ(Codes(*Fiche->ControleOnglets), "IDENT ENTETE HORAIRES MIJOURNEE ANNEESCO PERIODES DEMIPENSION RECRE SITE ");
  // The tabs sit at the top of the client area.
  EXPECT_EQ(Fiche->ControleOnglets->y(), Fiche->contentsRect().top());
  const QImage image = KitTest::Rendu(*Fiche, "FicheParametresPrincipaleRestreinte");
  EXPECT_EQ(image.height(), Fiche->height());
}

TEST_F(FicheParametresEssai, APageIsMadeAtEachVisitAndKeptWhileAnEntryIsOpen) {
  int identites = 0, horaires = 0;
  PageComptee("IDENT", identites);
  PageComptee("HORAIRES", horaires);
  Ouvrir();
  EXPECT_EQ(identites, 1);
  QPointer<TBVSkinFrame> premier = Fiche->Cadre();
  TGraphicTab* tabHoraires = Fiche->ControleOnglets->OngletDe(Onglet("ETAB", "HORAIRES"));
  ASSERT_NE(tabHoraires, nullptr);

  // An in-place entry open: the change is refused, the page stays, the entry is interrupted.
  Services.Saisie = true;
  tabHoraires->Cliquer();
  EXPECT_EQ(horaires, 0);
  EXPECT_EQ(Fiche->Cadre(), premier.data());
  EXPECT_EQ(Services.Interruptions, 2);
  // The selection window over this window refuses it too.
  Services.Saisie = false;
  Services.SelectionVisible = true;
  tabHoraires->Cliquer();
  EXPECT_EQ(horaires, 0);
  Services.SelectionVisible = false;

  tabHoraires->Cliquer();
  EXPECT_EQ(horaires, 1);
  EXPECT_FALSE(premier);  // the former frame is freed
  EXPECT_EQ(Fiche->OngletCourant(), Onglet("ETAB", "HORAIRES"));
  Fiche->ControleOnglets->OngletDe(Onglet("ETAB", "IDENT"))->Cliquer();
  EXPECT_EQ(identites, 2);  // a second visit makes a new frame

  // Showing the current page again (after a page changed the tree) makes it anew on its tab.
  Conditions.Fonctionnalites.erase("GestionModalite");
  Fiche->RafraichirPage();
  EXPECT_EQ(identites, 3);
  EXPECT_EQ(Fiche->OngletCourant(), Onglet("ETAB", "IDENT"));
  EXPECT_FALSE(Onglet("GEN", "MODALITE")->Visible);
}

TEST_F(FicheParametresEssai, EveryTickOfTheTimerHidesTheCourseSheetWhenItShows) {
  Kit->SetHorlogeManuelle(true);
  Ouvrir();
  Services.FicheVisible = true;
  Services.Appels.clear();
  Kit->AvancerHorloge(TContexteParametres::IntervalleMinuterie - 1);
  EXPECT_FALSE(Services.A("MasquerFicheCours"));
  Kit->AvancerHorloge(1);
  EXPECT_TRUE(Services.A("MasquerFicheCours"));
}

TEST_F(FicheParametresEssai, FamilyTabsSetTheFamilyGenreAndTheBackupTabOfAnotherApplicationHasNoPage) {
  Conditions.Genre = TGenreApplicationParametres::Autre;
  Groupes = std::make_unique<TGroupesParametresClientZOK>(Contexte, Conditions, Services);
  Groupes->CreerGroupesDeTravail();
  Contexte.FamilleMemorisee = 12;
  (void)Onglet("FAM", "FAMCLASSE")->Activer(true, 0);
  EXPECT_EQ(Contexte.GenreFamille, GenreFamilleClasses);
  EXPECT_EQ(Contexte.FamilleMemorisee, 0u);
  (void)Onglet("PREF", "SAUVARCH")->Activer(true, 0);
  Ouvrir();
  EXPECT_EQ(Fiche->OngletCourant(), nullptr);
  EXPECT_EQ(Fiche->Cadre(), nullptr);
}

TEST_F(FicheParametresEssai, TheModalOpeningRunsTheUpdatesAndTheColourFlagsDecideTheMainWindow) {
  for (const std::uint8_t drapeaux : {std::uint8_t{0}, std::uint8_t{ModificationCouleursGroupes}}) {
    Services.Appels.clear();
    Contexte.DemiPensionPrete = true;
    Contexte.CalendrierModifie = 1;
    bool ouverte = false;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* f = dynamic_cast<TFicheParametresPrincipale*>(w);
      ASSERT_NE(f, nullptr);
      ouverte = true;
      EXPECT_TRUE(Onglet("ETAB", "HORAIRES")->EstCourant());
      EXPECT_EQ(f->OngletCourant(), Onglet("ETAB", "HORAIRES"));
      EXPECT_FALSE(Contexte.DemiPensionPrete);
      f->SetModifications(drapeaux);
      // Closing is refused while an entry is open.
      Services.Saisie = true;
      f->BtnFermer->OnClick(f->BtnFermer);
      EXPECT_TRUE(f->isVisible());
      Services.Saisie = false;
      f->BtnFermer->OnClick(f->BtnFermer);
    });
    Groupes->AfficherParametres(false, "ETAB", "HORAIRES");
    EXPECT_TRUE(ouverte);
    EXPECT_TRUE(Services.A("CalculerSemainesAppariees"));
    EXPECT_TRUE(Services.A("ActualiserRessourcesApresCalendrier"));
    EXPECT_EQ(Contexte.CalendrierModifie, 0);
    EXPECT_EQ(Services.A("ReconstruireFenetrePrincipale"), drapeaux != 0) << int(drapeaux);
    EXPECT_EQ(FenetreParametresOuverte(), nullptr);
  }
  EXPECT_TRUE(Erreurs.empty());
}

TEST_F(FicheParametresEssai, AnErrorOnTheOpeningPathIsReportedAndLeavesNoWindow) {
  EnregistrerPageParametres("HORAIRES", [](const TDemandePageParametres&) -> TBVSkinFrame* {
    throw std::runtime_error("page en panne");
  });
  // The error comes before the window shows: the opening ends at once.
  Groupes->AfficherParametres(false, "ETAB", "HORAIRES");
  EXPECT_EQ(Erreurs, std::vector<std::string>{"page en panne"});
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<TFicheParametresPrincipale*>(w), nullptr);
  EXPECT_EQ(FenetreParametresOuverte(), nullptr);
  // A tab that does not exist opens nothing.
  Groupes->AfficherParametres(false, "ETAB", "ABSENT");
  EXPECT_EQ(Erreurs.size(), 1u);
}

}  // namespace
}  // namespace brevanor
