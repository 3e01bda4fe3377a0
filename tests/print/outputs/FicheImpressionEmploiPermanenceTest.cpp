// The study-hall print dialog opened offscreen on a school built through the orders: its stored
// options shown (the tab, the uniform background of a colouring by subject, its swatch read at
// its computed point), a preview that gives the printable's page, the colour choice, and the
// options written at closing; without a resource in the display it refuses to open.
#include "print/outputs/daily/FicheImpressionEmploiPermanence.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "OutilsPermanenceEssai.h"
#include "OutilsServicesDialogue.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/CadresRenduGrilleForme.h"
#include "print/timetables/OutilsBlocsEssai.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"
#include "kernel/Traduire.h"

namespace brevanor {
namespace {

class FicheImpressionEmploiPermanenceForme : public essai::TEcoleBlocsEssai {
 protected:
  void SetUp() override {
    CrochetAfficherMessage = nullptr;
    kit = std::make_unique<TContexteKit>();
    essai::TEcoleBlocsEssai::SetUp();
    impression.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
    sac = CreerPossede<TProprietes>();
  }
  void TearDown() override {
    fiche.reset();
    essai::TEcoleBlocsEssai::TearDown();
    kit.reset();
  }
  TEnvironnementFichePermanence Environnement(bool eleves, std::int32_t ressources = 1) {
    TEnvironnementFichePermanence e;
    e.Base = base, e.Contexte = &impression, e.Services = &services, e.Sac = sac.get();
    e.Fabrique = &fabrique;
    e.Reglages = ReglagesGrilleEcole(contexte);
    TAffichagePermanence& a = e.Affichage;
    a.Groupe = "QUOTI", a.Onglet = eleves ? "ELEVE" : "CLASSE", a.Affichage = eleves ? "PERMANENCE" : "CLASSELIBRE";
    a.Semaine = 3;
    a.NombreRessources = ressources;
    if (ressources > 0) a.Ressources.Ajouter(ecole.Classes[0], ClasseImp);
    return e;
  }

  std::unique_ptr<TContexteKit> kit;
  TContexteImpression impression;
  essai::TServicesDialogueEssai services;
  essai::TFabriquePermanenceLundi fabrique;
  TPossede<TProprietes> sac;
  std::unique_ptr<TFicheImpressionEmploiPermanence> fiche;
  std::vector<std::string> messages;
};

TEST_F(FicheImpressionEmploiPermanenceForme, SesOptionsMontreesSonApercuEtSaFermeture) {
  Cours(rouge, {ecole.Professeurs[0]}, {{GenreClasse, ecole.Classes[1]}});
  // Options stored by an earlier use: a colouring by subject and the presentation tab.
  {
    TFicheImpressionEmploiPermanence premiere(Environnement(false));
    premiere.Afficher();
    premiere.Modele().Options().CouleurCours = impCouleurFondMatiere;
    premiere.Modele().Options().RenduGrille->CouleurCoursUni = 0x40C040;
    premiere.PageControl->SetTabIndex(3);
    premiere.EcrireOptions();
  }
  ASSERT_TRUE(sac->Existe("NumeroOngletFiche"));
  fiche = std::make_unique<TFicheImpressionEmploiPermanence>(Environnement(false));
  EXPECT_TRUE(fiche->MessageImpressionImpossible.empty());
  fiche->show();
  QApplication::processEvents();
  EXPECT_EQ(fiche->windowTitle().toStdString(), TraduireOuCle("FicImpressionEmploiPermanenceTitreFenetreClasse"));
  EXPECT_EQ(fiche->PageControl->TabIndex(), 3);
  EXPECT_TRUE(fiche->RadioButtonFondCouleur->Checked());
  EXPECT_FALSE(fiche->RadioButtonCouleurAucune->Checked());
  EXPECT_TRUE(fiche->PanelCouleurFondUni->isEnabled());
  EXPECT_FALSE(fiche->FramePresentation->GroupeCouleurs->isVisible());
  EXPECT_EQ(fiche->ButtonImprimer->Caption().toStdString(), TraduireOuCle("FicImpressionEmploiImprimer"));
  const QImage image = KitTest::Rendu(*fiche, "impression-permanence");
  // The swatch shows the uniform colour at its centre.
  const QWidget& pastille = *fiche->PanelCouleurFondUni;
  const QPoint centre = pastille.mapTo(fiche.get(), QPoint(pastille.width() / 2, pastille.height() / 2));
  const QColor c = image.pixelColor(centre);
  EXPECT_EQ(c.red(), 0x40);
  EXPECT_EQ(c.green(), 0xC0);
  EXPECT_EQ(c.blue(), 0x40);
  // The colour group's check marks are drawn where the radio buttons are.
  int encre = 0;
  const QWidget& bouton = *fiche->RadioButtonFondCouleur;
  const QPoint o = bouton.mapTo(fiche.get(), QPoint(0, 0));
  for (int y = o.y(); y < o.y() + bouton.height(); ++y)
    for (int x = o.x(); x < o.x() + 14; ++x) encre += qGray(image.pixel(x, y)) < 170;
  EXPECT_GT(encre, 4);

  // A comment and the ranges without study hall, then the preview: one page.
  fiche->MemoCommentaireAccoleAuTitre->setText("Semaine 3");
  fiche->CheckBoxPlagesUtiles->SetChecked(true);
  EXPECT_EQ(fiche->Modele().Options().CommentaireTitre, "Semaine 3");
  EXPECT_TRUE(fiche->Modele().PlagesUtiles);
  fiche->ApercuOuImprimer(true);
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(services.Pages, 1);
  EXPECT_EQ(services.CibleApercu, 1);
  EXPECT_FALSE(services.Page.isNull());
  ASSERT_EQ(services.Patiences.size(), 1u);

  // No colour: the swatch greyed.
  fiche->RadioButtonCouleurAucune->SetChecked(true);
  EXPECT_FALSE(fiche->PanelCouleurFondUni->isEnabled());
  EXPECT_EQ(fiche->PanelCouleurFondUni->Couleur, 0xF2F2F2u);
  EXPECT_EQ(fiche->Modele().Options().CouleurCours, impCouleurSans);
  // Back to the background colour, chosen in the colour dialog.
  fiche->RadioButtonFondCouleur->SetChecked(true);
  fiche->DialogueCouleur = [](TColor& couleur) {
    couleur = 0x2020E0;
    return true;
  };
  fiche->PanelCouleurFondUni->OnClick();
  EXPECT_EQ(fiche->Modele().Options().RenduGrille->CouleurCoursUni, 0x2020E0u);
  EXPECT_EQ(fiche->PanelCouleurFondUni->Couleur, 0x2020E0u);

  // Closing writes the tab shown, the data choice and the target.
  fiche->PageControl->SetTabIndex(1);
  fiche->close();
  EXPECT_EQ(sac->LireEntier("NumeroOngletFiche", -1), 1);
  EXPECT_EQ(sac->LireEntier("ChoixDonnees", -1), 1);
  EXPECT_EQ(sac->LireEntier("CibleCourante", -1), 1);
}

TEST_F(FicheImpressionEmploiPermanenceForme, LeGenreSuitLAffichageEtSansRessourceLaFicheRefuse) {
  TFicheImpressionEmploiPermanence eleves(Environnement(true));
  EXPECT_EQ(eleves.windowTitle().toStdString(), TraduireOuCle("FicImpressionEmploiPermanenceTitreFenetreEleve"));
  EXPECT_EQ(eleves.Modele().GenreListe(), TModeleImpressionPermanence::GenreListeEleves);
  EXPECT_TRUE(eleves.MessageImpressionImpossible.empty());
  TFicheImpressionEmploiPermanence vide(Environnement(false, 0));
  EXPECT_EQ(vide.MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
}

}  // namespace
}  // namespace brevanor
