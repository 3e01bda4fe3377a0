// The coherence checker window opened headless over a school built through the product's orders,
// with the verifier of its base: compact at opening, the saved size and unticked steps kept in the
// main interfacer's bag (a width wider than the desktop forgotten), a teacher never free found at
// the first step and shown with its statement, detail and resolution panel, the step list and the
// header as painted, the close refused during a check, an interruption, a check that cannot run,
// the consultation mode, and the modal entry freeing the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <functional>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/models/OutilsModelesCalculEssai.h"
#include "engine/verifier/RessourcesVerificateur.h"
#include "netbase/Transactions.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Skin.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/controls/Etapes.h"
#include "ui/kit/controls/HtmlLeger.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/engine/FormCoherenceBase.h"
#include "ui/engine/FormCoherenceVariable.h"
#include "ui/engine/OutilsFenetresMoteur.h"

using namespace brevanor;

namespace {

class TApplicationCoherenceEssai : public TApplicationClientServeur {
 public:
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
};

class FormCoherenceBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(8, 3, 3, 2, 3);
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&ApplicationKit);
    Skin.ChargerSkin();
    Skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    Reponses = std::make_unique<essai::TReponsesModeleEssai>(contexte);
  }
  void TearDown() override {
    Fiche.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    LibererMoteurBase(contexte, 0);
  }
  TFormCoherenceBase& Ouvrir() {
    Fiche.reset(TFormCoherenceBase::Creer(Application, contexte, 0, &Skin));
    Fiche->show();
    return *Fiche;
  }
  // The first teacher never free: no course of theirs has a place.
  void ProfesseurJamaisLibre() {
    const TGrilleSemaine g = GrilleDeBase(base);
    ASSERT_NE(0u, essai::CreerIndisponibiliteDure(base, GA_Professeur, ecole.Professeurs.front(), 0,
                                                  g.NombreJours * g.PasParJour - 1, ecole))
        << ecole.Erreur;
  }
  static QString Texte(const char* s) { return QString::fromUtf8(s); }
  // A control's rectangle in the window's coordinates.
  QRect Zone(const QWidget* w) const { return ZoneDans(Fiche.get(), w); }
  TProprietes& Sac() { return *InterfaceurPrincipal()->Proprietes(); }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TContexteKit> Kit;
  TBVbsSkinData Skin;
  TApplicationEssai ApplicationKit;
  TApplicationCoherenceEssai Application;
  std::unique_ptr<essai::TReponsesModeleEssai> Reponses;
  std::unique_ptr<TFormCoherenceBase> Fiche;
};

constexpr int hauteurProblemeEssai = 626 - 170 - 41;

}  // namespace

// Opened: the captions, the four ticked steps, the general header; compact, without the problem
// area, and the saved values created in the bag.
TEST_F(FormCoherenceBaseTest, OuverteCompacteAvecSesLibelles) {
  Kit->Moniteurs = {{{0, 0, 1600, 1200}, {0, 0, 1600, 1160}}};
  TFormCoherenceBase& f = Ouvrir();
  EXPECT_EQ(f.pos(), QPoint((1600 - f.width()) / 2, (1160 - f.height()) / 2)) << "centred on the work area";
  EXPECT_EQ(f.Caption(), Texte("Analyseur de contraintes"));
  EXPECT_EQ(f.SkinButtonSuite->Caption(), Texte("Lancer la vérification"));
  EXPECT_EQ(f.SkinButtonFermer->Caption(), Texte("Quitter"));
  EXPECT_EQ(f.LabelGauge->Caption(), Texte("Diagnostic en cours"));
  EXPECT_EQ(f.SkinEtapes->GetCaption(), Texte("LES ÉTAPES"));
  ASSERT_EQ(f.SkinEtapes->Etapes().size(), 4u);
  EXPECT_EQ(f.SkinEtapes->Etapes()[1], Texte("2. Contrôle de l'occupation des ressources"));
  EXPECT_TRUE(f.SkinEtapes->ToutesCochees());
  EXPECT_EQ(f.SkinEtapes->SelectionSimple(), -1);
  EXPECT_EQ(f.SkinPanelTitreResolution->Caption(), Texte("Résolution"));
  EXPECT_EQ(f.SkinPaneEnonce->Caption(), Texte("Enoncé du problème"));
  EXPECT_EQ(f.SkinButtonReverifier->Caption(), Texte("Relancer la vérification"));
  EXPECT_TRUE(f.HtmlLiteEtape->toPlainText().contains(Texte("Vérification de la cohérence de la base")));
  EXPECT_FALSE(f.SkinGauge->isVisible());
  EXPECT_FALSE(f.SkinButtonExtraire->isVisible());
  EXPECT_FALSE(f.PanelWizard->isVisible());
  // Compact: the designed height less the problem area, the minimum as well.
  EXPECT_EQ(f.ClientHeight(), 626 - hauteurProblemeEssai);
  EXPECT_EQ(f.ClientWidth(), 792);
  EXPECT_EQ(f.HauteurMinimaleSauvee - hauteurProblemeEssai, f.minimumHeight());
  EXPECT_EQ(f.height(), f.minimumHeight());
  EXPECT_TRUE(f.SkinScrollBoxVariable->isEnabled());
  EXPECT_TRUE(Sac().Existe("TFormCoherenceBase.HauteurUtilisateur"));
  EXPECT_EQ(Sac().LireEntier("TFormCoherenceBase.DecochesUtilisateur", -1), 0);
  // The run button 8 pixels from the right edge, the quit button 8 pixels left of it.
  EXPECT_EQ(f.SkinButtonSuite->geometry().right() + 1, f.PanelBottomBoutons->width() - 8);
  EXPECT_EQ(f.SkinButtonFermer->geometry().right() + 1, f.SkinButtonSuite->x() - 8);
}

// A teacher never free: the first step finds one of their courses and shows it; the window takes
// its full size, the step list highlights the step, the statement, detail, suggestions and
// resolution panel show; the re-check after the base's undo says it is solved.
TEST_F(FormCoherenceBaseTest, UnEchecTrouveEstMontreEtReverifie) {
  TTransactionGardee transaction(base->DebuterTransaction(false));
  ProfesseurJamaisLibre();
  TFormCoherenceBase& f = Ouvrir();
  int refus = 0;
  QString pendant;
  std::function<void()> pendantEtape = [&] {
    if (f.Modele().Etape() == 0) return Ensuite(pendantEtape);  // not yet checking
    pendant = f.SkinButtonSuite->Caption();
    f.close();
    refus += f.isVisible();
    EXPECT_FALSE(f.SkinButtonFermer->isEnabled());
    EXPECT_TRUE(f.SkinGauge->isVisible());
    EXPECT_EQ(f.SkinEtapes->SelectionSimple(), 0);
  };
  Ensuite(pendantEtape);
  f.SkinButtonSuite->OnClick(f.SkinButtonSuite);
  EXPECT_EQ(pendant, Texte("Interrompre"));
  EXPECT_EQ(refus, 1) << "no close during the check";
  ASSERT_NE(f.Modele().Interpretation(), nullptr);
  EXPECT_EQ(f.Modele().Etape(), 1);

  // The full size (the minimum without a saved one), the problem area shown.
  EXPECT_EQ(f.HauteurMinimaleSauvee, 0);
  EXPECT_EQ(f.size(), f.minimumSize());
  EXPECT_EQ(f.ClientHeight(), 626);
  EXPECT_TRUE(f.PanelWizard->isVisible());
  EXPECT_EQ(f.PanelWizard->geometry().bottom() + 1, f.PanelBottomBoutons->y());
  EXPECT_EQ(f.SkinEtapes->SelectionSimple(), 0);
  EXPECT_EQ(f.LabelProbleme->Caption(), QString::fromStdString(f.Modele().Enonce()));
  EXPECT_FALSE(f.LabelProbleme->Caption().isEmpty());
  EXPECT_TRUE(f.HtmlLiteDetail->toPlainText().contains(Texte("Professeur 1"))) << f.HtmlLiteDetail->toPlainText().toStdString();
  EXPECT_EQ(f.SkinMemoSuggestion->NombreLignes(), static_cast<int>(f.Modele().Suggestions().size()));
  EXPECT_TRUE(f.HtmlLiteEtape->toPlainText().contains(Texte("Détection des cours sans place")));
  EXPECT_EQ(f.SkinButtonSuite->Caption(), Texte("Ignorer et continuer la vérification"));
  EXPECT_TRUE(f.SkinButtonExtraire->isVisible());
  EXPECT_EQ(f.SkinButtonExtraire->Caption(), Texte("Extraire les cours"));
  EXPECT_TRUE(f.SkinButtonReverifier->isEnabled());
  EXPECT_TRUE(f.SkinButtonReverifier->hasFocus() || !QApplication::focusWidget());
  // A course failure: the course box docked in the resolution scroll box, inside its view.
  ASSERT_NE(f.Resolution(), nullptr) << "the resolution panel is made for the failure";
  QWidget* boiteCours = f.Resolution()->SkinGroupBoxModifCours;
  ASSERT_NE(boiteCours, nullptr);
  EXPECT_EQ(boiteCours->parentWidget(), f.SkinScrollBoxVariable->widget());
  EXPECT_TRUE(boiteCours->isVisible());
  EXPECT_LE(boiteCours->geometry().bottom(), f.SkinScrollBoxVariable->viewport()->height());
  // The buttons re-arranged: the extract button between the two others.
  EXPECT_EQ(f.SkinButtonExtraire->geometry().right() + 1, f.SkinButtonSuite->x() - 8);
  EXPECT_EQ(f.SkinButtonFermer->geometry().right() + 1, f.SkinButtonExtraire->x() - 8);

  const QImage image = KitTest::Rendu(f, "FormCoherenceBase");
  EXPECT_GT(PixelsSombres(image, Zone(f.LabelProbleme)), 20) << "the statement is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.HtmlLiteDetail)), 20) << "the detail is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.HtmlLiteEtape)), 20) << "the header is painted";
  EXPECT_GT(PixelsSombres(image, Zone(f.SkinButtonSuite)), 10) << "the run button's caption";
  // The highlighted step is painted in the highlight colour, the next one is not.
  const QRect etape1 = Zone(f.SkinEtapes->LibelleEtape(0)), etape2 = Zone(f.SkinEtapes->LibelleEtape(1));
  const QPoint coin1(etape1.right() - 2, etape1.top() + 1), coin2(etape2.right() - 2, etape2.top() + 1);
  EXPECT_EQ(QColor(image.pixel(coin1)), VersQColor(f.SkinEtapes->CouleurSelection()));
  EXPECT_NE(QColor(image.pixel(coin2)), VersQColor(f.SkinEtapes->CouleurSelection()));

  transaction.Annuler();
  f.SkinButtonReverifier->OnClick(f.SkinButtonReverifier);
  EXPECT_EQ(f.PanelArrondiStatus->Caption, Texte("  Le problème a été résolu"));
  {
    const QImage apres = f.grab().toImage();
    const QRect statut = Zone(f.PanelArrondiStatus).intersected(apres.rect());
    int verts = 0;
    for (int y = statut.top(); y < statut.top() + statut.height(); ++y)
      for (int x = statut.left(); x < statut.left() + statut.width() / 2; ++x) {
        const QColor c = apres.pixelColor(x, y);
        verts += c.green() > 100 && c.red() < 60 && c.blue() < 60;
      }
    EXPECT_GT(verts, 20) << "the status is painted in green";
  }
  EXPECT_EQ(f.LabelProbleme->Caption(), Texte("Le problème a été résolu"));
  EXPECT_EQ(f.SkinButtonSuite->Caption(), Texte("Poursuivre la vérification"));
  EXPECT_TRUE(f.PanelWizard->isEnabled());
  EXPECT_TRUE(f.PanelBottomBoutons->isEnabled());
  f.SkinButtonSuite->OnClick(f.SkinButtonSuite);
  EXPECT_EQ(f.Modele().Etape(), 5);
  EXPECT_FALSE(f.PanelWizard->isVisible());
  EXPECT_NE(boiteCours->parentWidget(), f.SkinScrollBoxVariable->widget()) << "back to its form";
  EXPECT_TRUE(f.HtmlLiteEtape->toPlainText().contains(Texte("Vérification terminée")));
  EXPECT_EQ(f.SkinButtonSuite->Caption(), Texte("Relancer la vérification"));
  f.close();
  EXPECT_FALSE(f.isVisible());
}

// A click on the run button during a check asks the interruption: the run ends at step 5.
TEST_F(FormCoherenceBaseTest, UneInterruptionTermineLaVerification) {
  TFormCoherenceBase& f = Ouvrir();
  bool actif = true;
  Ensuite([&] {
    f.SkinButtonSuite->OnClick(f.SkinButtonSuite);
    actif = f.SkinButtonSuite->isEnabled();
  });
  f.SkinButtonSuite->OnClick(f.SkinButtonSuite);
  EXPECT_FALSE(actif) << "disabled once the interruption is asked";
  EXPECT_EQ(f.Modele().Etape(), 5);
  const QString entete = f.HtmlLiteEtape->toPlainText();
  EXPECT_TRUE(entete.contains(Texte("Vérification incomplète")));
  EXPECT_TRUE(entete.contains(Texte("Interruption par l'utilisateur.")));
  EXPECT_EQ(f.SkinButtonSuite->Caption(), Texte("Relancer la vérification"));
  EXPECT_TRUE(f.SkinButtonSuite->isEnabled());
  EXPECT_TRUE(f.SkinButtonFermer->isEnabled());
}

// A check that cannot run (no verifier source for the base) ends the run incomplete, with the
// check's error in the header.
TEST_F(FormCoherenceBaseTest, UneVerificationQuiNePeutTournerEstIncomplete) {
  ISourceRessourcesVerificateur* source = SourceVerificateur(contexte, 0);
  InstallerSourceVerificateur(contexte, 0, nullptr);
  TFormCoherenceBase& f = Ouvrir();
  f.SkinButtonSuite->OnClick(f.SkinButtonSuite);
  InstallerSourceVerificateur(contexte, 0, source);
  EXPECT_EQ(f.Modele().Etape(), 5);
  const QString entete = f.HtmlLiteEtape->toPlainText();
  EXPECT_TRUE(entete.contains(Texte("Vérification incomplète"))) << entete.toStdString();
  EXPECT_TRUE(entete.contains(Texte("aucune source"))) << entete.toStdString();
  EXPECT_FALSE(entete.contains(Texte("Aucune incohérence")));
}

// The saved values: a width wider than the desktop is forgotten (the window takes its minimum at
// the first run), the unticked steps come back unticked; closing writes the user's values.
TEST_F(FormCoherenceBaseTest, LesValeursGardeesSontBorneesParLeBureau) {
  const QSize bureau = TailleBureau();
  ASSERT_TRUE(bureau.isValid());
  Sac().Ajouter("TFormCoherenceBase.LargeurUtilisateur", ValeurPropEntier(bureau.width() + 1));
  Sac().Ajouter("TFormCoherenceBase.HauteurUtilisateur", ValeurPropEntier(bureau.height() + 1));
  Sac().Ajouter("TFormCoherenceBase.DecochesUtilisateur", ValeurPropEntier(0b0101));
  TFormCoherenceBase& f = Ouvrir();
  EXPECT_EQ(f.LargeurUtilisateur, 0);
  EXPECT_EQ(f.HauteurUtilisateur, 0);
  EXPECT_FALSE(f.SkinEtapes->EtapeCochee(0));
  EXPECT_TRUE(f.SkinEtapes->EtapeCochee(1));
  EXPECT_FALSE(f.SkinEtapes->EtapeCochee(2));
  f.SkinButtonSuite->OnClick(f.SkinButtonSuite);
  EXPECT_EQ(f.size(), f.minimumSize());
  // Step 4 unticked by the user: kept for the next window.
  f.SkinEtapes->SetEtapeCochee(3, false);
  EXPECT_FALSE(f.Modele().Coches[3]);
  f.close();
  EXPECT_EQ(Sac().LireEntier("TFormCoherenceBase.DecochesUtilisateur", -1), 0b1101);
  EXPECT_EQ(Sac().LireEntier("TFormCoherenceBase.LargeurUtilisateur", -1), f.width());
  EXPECT_EQ(Sac().LireEntier("TFormCoherenceBase.HauteurUtilisateur", -1), f.height());

  Sac().Modifier("TFormCoherenceBase.DecochesUtilisateur", ValeurPropEntier(16));
  TFormCoherenceBase& g = Ouvrir();
  EXPECT_TRUE(g.SkinEtapes->ToutesCochees()) << "a set above 15 is forgotten";
}

// A base open for consultation: the resolution editors are disabled.
TEST_F(FormCoherenceBaseTest, EnConsultationLaResolutionEstDesactivee) {
  Application.DefinirModeAcces(TApplicationClientServeur::ModeAccesConsultation);
  TFormCoherenceBase& f = Ouvrir();
  EXPECT_FALSE(f.SkinScrollBoxVariable->isEnabled());
  Application.DefinirModeAcces(TApplicationClientServeur::ModeAccesNormal);
}

// The window the command shows over the base: modal, closed by its quit button, freed; no base,
// no window.
TEST_F(FormCoherenceBaseTest, MontreeModalementPuisFermeeEtLiberee) {
  QPointer<TFormCoherenceBase> ouverte;
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFormCoherenceBase*>(w); f != nullptr && f->isVisible()) ouverte = f;
    ASSERT_FALSE(ouverte.isNull());
    EXPECT_TRUE(ouverte->EnExecution());
    ouverte->SkinButtonFermer->OnClick(ouverte->SkinButtonFermer);
  });
  EXPECT_TRUE(ExecuterFormCoherenceBase(Application, contexte, 0, nullptr));
  EXPECT_TRUE(ouverte.isNull()) << "freed once closed";
  EXPECT_FALSE(ExecuterFormCoherenceBase(Application, contexte, 2, nullptr));
  EXPECT_FALSE(ExecuterFormCoherenceBase(Application, contexte, -1, nullptr));
}

// Extracting the failure shown marks its course alone among the courses and closes the window.
TEST_F(FormCoherenceBaseTest, ExtraireMarqueLeCoursEtFerme) {
  TTransactionGardee transaction(base->DebuterTransaction(false));
  ProfesseurJamaisLibre();
  TFormCoherenceBase& f = Ouvrir();
  f.SkinButtonSuite->OnClick(f.SkinButtonSuite);
  ASSERT_NE(f.Modele().Interpretation(), nullptr);
  const std::uint32_t enEchec = f.Modele().Interpretation()->Numero();
  f.SkinButtonExtraire->OnClick(f.SkinButtonExtraire);
  EXPECT_FALSE(f.isVisible());
  for (std::uint32_t c : ecole.Cours) EXPECT_EQ(TCours::GetEstExtrait(base, c) != 0, c == enEchec) << c;
}
