// The selection dialog's option panels and rules on a school built through the product's
// orders, offscreen: the constraint panels of the rooms for one edited course, their captions
// and ticks read in the painted window, the teachers' boxes wide enough for their captions, the
// "without constraints" choice kept for the next execution, and a class with one of its parts
// in kind 7.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/SourceCours.h"
#include "kernel/Traduire.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/OptionsSelection.h"
#include "ui/coursedialogs/models/RemplissagesSelection.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/engine/OutilsFenetresMoteur.h"

namespace brevanor {

namespace {

// One edited course, placed: the diagnostic flag is on.
class TApplicationUnCours : public IApplicationSelection {
 public:
  std::uint32_t NombreCours = 1;
  void CompleterDiagnostic(TEntreeDiagnosticSelection& e) override {
    e.NombreCoursEdites = NombreCours;
    e.EtatCours = 1;
  }
};

class PanneauxSelectionTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(12, 4, 6, 3, 5);
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    Source = std::make_unique<TSourceSelectionBase>(base);
    Dialogues.Base = base;
    Relations = std::make_unique<TRelationsSelectionMoteur>(Dialogues.Source());
    Session.Relations = Relations.get();
    Fiche.reset(TFicheSelection::Creer(Session, *Source, &Application));
    // The rooms offered for the course: every room, available, by name.
    Session.Remplisseurs.RessourcesDesCours = [this](TListeSelection& l, const TContexteSelection&) {
      for (const std::uint32_t s : ecole.Salles)
        l.Inserer(Ligne(4, s, 100 * static_cast<std::int32_t>(Source->RangNom(4, s))));
    };
  }
  void TearDown() override {
    Fiche.reset();
    Relations.reset();
    Source.reset();
    KitTest::TearDown();
  }
  static TypeLigneSelection Ligne(std::uint8_t genre, std::uint32_t numero, std::int32_t cle) {
    TypeLigneSelection r;
    r.Liste = r.Disponible = r.Selectionnable = r.CalendrierCompatible = 1;
    r.Genre = genre;
    r.Numero = numero;
    r.Cle1 = cle;
    return r;
  }
  int Executer(std::function<void()> action) {
    Ensuite(std::move(action));
    return Fiche->Executer({0, 0, 0, 0}, Fiche->NombreLignesListe(), {}, {}, false, 0);
  }
  // A box's or radio button's caption drawn right of its mark; its mark filled when ticked.
  static bool LegendeDessinee(const QImage& image, QWidget& fenetre, TBVCustomCBRB& c) {
    const QPoint o = c.mapTo(&fenetre, QPoint(c.TailleBoite() + 6, 0));
    return c.isVisible() &&
           PixelsSombres(image, QRect(o, QSize(c.width() - c.TailleBoite() - 12, c.height())), 128) > 10;
  }
  static bool MarqueDessinee(const QImage& image, QWidget& fenetre, TBVCustomCBRB& c) {
    const int haut = c.HautBoite();
    const QPoint centre = c.mapTo(&fenetre, QPoint(1 + c.TailleBoite() / 2, haut + c.HauteurBoite() / 2));
    const QPoint fond = c.mapTo(&fenetre, QPoint(2, haut + 1));
    return image.pixel(centre) != image.pixel(fond);
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  TContexteDialoguesCours Dialogues;
  std::unique_ptr<TSourceSelectionBase> Source;
  std::unique_ptr<TRelationsSelectionMoteur> Relations;
  TSessionSelection Session;
  TApplicationUnCours Application;
  std::unique_ptr<TFicheSelection> Fiche;
};

}  // namespace

// The teachers' boxes stand in two columns: each is wide enough for its box and its caption on
// one line, measured from its font ("Indisponibilité facultative", "Plages libres garanties").
TEST_F(PanneauxSelectionTest, LesCasesDeContraintesTiennentLeurLegende) {
  Fiche->Preparer(SelectionProfesseurs, 0, false, true, false);
  ASSERT_TRUE(Fiche->Diagnostic);
  Executer([&] {
    Fiche->RBAvecContraintes->Click();
    ASSERT_TRUE(Fiche->PanelContraintesDetaillees->isVisible());
    ASSERT_TRUE(Fiche->CasesContraintes[CasePG]->isVisible());  // the right column shows
    (void)KitTest::Rendu(*Fiche, "FicheSelectionContraintesProfesseurs");
    for (std::uint8_t k = 0; k < NombreCasesContraintes; ++k) {
      TBVSkinCheckBox& c = *Fiche->CasesContraintes[k];
      if (!c.isVisible()) continue;
      const int texte = QFontMetrics(c.font()).horizontalAdvance(c.Caption());
      EXPECT_GE(c.width(), c.TailleBoite() + texte) << c.Caption().toStdString();
      EXPECT_LE(c.geometry().right(), Fiche->PanelContraintesDetaillees->width()) << c.Caption().toStdString();
    }
    Fiche->BoutonAnnuler->Cliquer();
  });
}

TEST_F(PanneauxSelectionTest, ContraintesDesSallesCocheesEtGardees) {
  Fiche->Preparer(SelectionSalles, 0, false, true, false);
  ASSERT_TRUE(Fiche->Diagnostic);
  EXPECT_EQ(Fiche->NombreElementsSelectionnes(), 5u);
  // A new base admits the only-free set: "without constraints", no detailed panel.
  EXPECT_TRUE(Fiche->RBSansContraintes->Checked());
  EXPECT_FALSE(Fiche->PanelContraintesDetaillees->isVisibleTo(Fiche.get()));
  EXPECT_FALSE(Fiche->BtnLegende->isVisibleTo(Fiche.get()));

  bool sansApres = false, detailleesApres = true;
  Executer([&] {
    // "With constraints": the rooms' full set, every shown box ticked.
    Fiche->RBAvecContraintes->Click();
    EXPECT_EQ(Session.Etat.ContraintesAdmisesDe(SelectionSalles), ContraintesCompletes(SelectionSalles, {}));
    ASSERT_TRUE(Fiche->PanelContraintesDetaillees->isVisible());
    EXPECT_TRUE(Fiche->BtnLegende->isVisible());
    EXPECT_FALSE(Fiche->CasesContraintes[CaseSite]->isVisible());  // the base manages no sites
    const QImage image = KitTest::Rendu(*Fiche, "FicheSelectionContraintesSalles");
    for (TBVCustomCBRB* c :
         {static_cast<TBVCustomCBRB*>(Fiche->RBSansContraintes), static_cast<TBVCustomCBRB*>(Fiche->RBAvecContraintes)})
      EXPECT_TRUE(LegendeDessinee(image, *Fiche, *c)) << c->objectName().toStdString();
    for (const std::uint8_t k : {CaseVoeux, CaseIndispo, CaseIndispoSouple}) {
      TBVSkinCheckBox& c = *Fiche->CasesContraintes[k];
      EXPECT_TRUE(LegendeDessinee(image, *Fiche, c)) << int(k);
      EXPECT_TRUE(MarqueDessinee(image, *Fiche, c)) << int(k);
    }
    // The chosen radio button's disc: its centre differs from the other's.
    const auto centre = [&](TBVCustomCBRB& c) {
      return image.pixel(c.mapTo(Fiche.get(), QPoint(1 + c.TailleBoite() / 2, c.HautBoite() + c.HauteurBoite() / 2)));
    };
    EXPECT_NE(centre(*Fiche->RBSansContraintes), centre(*Fiche->RBAvecContraintes));
    EXPECT_LT(qGray(centre(*Fiche->RBAvecContraintes)), qGray(centre(*Fiche->RBSansContraintes)));
    // The panels stand above the list, the list above the buttons.
    EXPECT_LE(Fiche->PanelContraintesDetaillees->geometry().bottom(), Fiche->ListeSelection->geometry().top());
    EXPECT_LE(Fiche->PanelContraintesRessource->geometry().bottom(),
              Fiche->PanelContraintesDetaillees->geometry().top());
    EXPECT_LE(Fiche->ListeSelection->geometry().bottom(), Fiche->PanelBoutons->geometry().top());
    // Every box unticked: back to {0, 2, 52}.
    Fiche->CasesContraintes[CaseIndispo]->Click();
    Fiche->CasesContraintes[CaseIndispoSouple]->Click();
    EXPECT_EQ(Session.Etat.ContraintesAdmisesDe(SelectionSalles), ContraintesSeulementLibres);
    const QImage apres = KitTest::Rendu(*Fiche, "FicheSelectionContraintesSallesDecochees");
    EXPECT_FALSE(MarqueDessinee(apres, *Fiche, *Fiche->CasesContraintes[CaseIndispo]));
    EXPECT_TRUE(MarqueDessinee(apres, *Fiche, *Fiche->CasesContraintes[CaseVoeux]));
    Fiche->BoutonAnnuler->Cliquer();
  });
  // The next execution opens on "without constraints".
  Fiche->Preparer(SelectionSalles, 0, false, true, false);
  Executer([&] {
    sansApres = Fiche->RBSansContraintes->Checked() && !Fiche->RBAvecContraintes->Checked();
    detailleesApres = Fiche->PanelContraintesDetaillees->isVisible();
    Fiche->BoutonAnnuler->Cliquer();
  });
  EXPECT_TRUE(sansApres);
  EXPECT_FALSE(detailleesApres);
}

TEST_F(PanneauxSelectionTest, LegendeMasqueeParLeBouton) {
  TDrapeauxContraintes drapeaux;
  ChoisirAvecContraintes(Session.Etat, SelectionSalles, ContraintesCompletes(SelectionSalles, {}), drapeaux);
  Fiche->Preparer(SelectionSalles, 0, false, true, false);
  Executer([&] {
    EXPECT_TRUE(Fiche->RBAvecContraintes->Checked());
    EXPECT_TRUE(Fiche->PanelContraintesDetaillees->isVisible());
    EXPECT_EQ(Fiche->BtnLegende->toolTip(), QString::fromStdString(TraduireOuCle("FicSelecMasquerChoixContraintes")));
    const int hauteur = Fiche->height();
    Fiche->BtnLegende->OnClick();
    EXPECT_FALSE(Fiche->PanelContraintesDetaillees->isVisible());
    EXPECT_EQ(Fiche->BtnLegende->toolTip(), QString::fromStdString(TraduireOuCle("FicSelecAfficherChoixContraintes")));
    EXPECT_LT(Fiche->HauteursOptions(), 20 + 36 + 62);
    EXPECT_LE(Fiche->height(), hauteur);
    Fiche->BoutonAnnuler->Cliquer();
  });
}

TEST_F(PanneauxSelectionTest, ClasseEtSaPartieDansLeGenre7) {
  ASSERT_FALSE(ecole.Parties.empty());
  TContexteDialoguesCours& d = Dialogues;
  // The classes and parts of the school, each class before its parts.
  Session.Remplisseurs.ClassesDuGroupe = [&](TListeSelection& l, const TContexteSelection&) {
    std::int32_t cle = 0;
    for (const std::uint32_t c : ecole.Classes) {
      l.Inserer(Ligne(2, c, ++cle));
      for (const std::uint32_t p : d.Source().PartiesDeClasse(c))
        if (!d.Source().EstClasseParDefaut(p)) l.Inserer(Ligne(3, p, ++cle));
    }
  };
  Session.Etat.Options[SelectionClassesDuGroupe][OptionUniquementExtraits] = 0;
  Fiche->Preparer(SelectionClassesDuGroupe, 0, false, false, false);
  Fiche->ListeSelection->SetZoKOptions(AvecMultiSelec | AvecModification);
  ASSERT_GE(Fiche->NombreLignesListe(), 2u);
  ASSERT_TRUE(Session.Liste.AllerALigne(2));
  ASSERT_EQ(Session.Liste.Courante()->Genre, 3);  // the first class's part
  Executer([&] {
    Fiche->ListeSelection->CliquerLigne(1);
    EXPECT_TRUE(Fiche->BoutonValider->isEnabled());
    // The part added with Ctrl: the selection falls back to the class.
    Fiche->ListeSelection->ViderSelection();
    Fiche->ListeSelection->CliquerLignes({1, 2});
    EXPECT_EQ(Fiche->ListeSelection->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(Fiche->ListeSelection->LigneSelectionnee(1), 1u);
    EXPECT_TRUE(Fiche->BoutonValider->isEnabled());
    Fiche->BoutonAnnuler->Cliquer();
  });
  ASSERT_TRUE(Session.Liste.AllerALigne(2));
  EXPECT_EQ(Session.Liste.Courante()->Selectionnable, 0);
  ASSERT_TRUE(Session.Liste.AllerALigne(1));
  EXPECT_EQ(Session.Liste.Courante()->Selectionnable, 1);
}

TEST_F(PanneauxSelectionTest, CorrespondanceDesClasses) {
  Session.NomBaseAdministration = "GEP";
  Session.Remplisseurs.ClassesCorrespondance = [&](TListeSelection& l, const TContexteSelection&) {
    std::int32_t cle = 0;
    for (const std::uint32_t c : ecole.Classes) l.Inserer(Ligne(2, c, ++cle));
  };
  Fiche->Preparer(SelectionCorrespondance, 0, false, false, false);
  ASSERT_EQ(Fiche->NombreLignesListe(), ecole.Classes.size());
  Executer([&] {
    ASSERT_TRUE(Fiche->PanelCorrespondance1->isVisible());
    ASSERT_TRUE(Fiche->PanelCorrespondance2->isVisible());
    EXPECT_LE(Fiche->PanelCorrespondance1->geometry().bottom(), Fiche->ListeSelection->geometry().top());
    EXPECT_LE(Fiche->ListeSelection->geometry().bottom(), Fiche->PanelCorrespondance2->geometry().top());
    EXPECT_EQ(Fiche->RadioButtonCreer->Caption(), QString::fromStdString("Créer la classe de GEP"));
    EXPECT_EQ(Fiche->RadioButtonNomGEP->Caption(), QString::fromStdString("Conserver le nom GEP"));
    // Matching: BoutonValider waits for a class; a class clicked enables it.
    EXPECT_TRUE(Fiche->RadioButtonCorrespondance->Checked());
    EXPECT_FALSE(Fiche->BoutonValider->isEnabled());
    Fiche->ListeSelection->CliquerLigne(2);
    EXPECT_TRUE(Fiche->BoutonValider->isEnabled());
    const QImage image = KitTest::Rendu(*Fiche, "FicheSelectionCorrespondance");
    for (TBVCustomCBRB* c : {static_cast<TBVCustomCBRB*>(Fiche->RadioButtonCreer),
                             static_cast<TBVCustomCBRB*>(Fiche->RadioButtonCorrespondance),
                             static_cast<TBVCustomCBRB*>(Fiche->RadioButtonNomZOK)})
      EXPECT_TRUE(LegendeDessinee(image, *Fiche, *c)) << c->objectName().toStdString();
    EXPECT_TRUE(Fiche->RadioButtonNomZOK->Checked());
    // Creating: the selection emptied, the list disabled, the administration's name kept.
    Fiche->RadioButtonCreer->Click();
    EXPECT_EQ(Fiche->ListeSelection->NombreLignesSelectionnees(), 0);
    EXPECT_FALSE(Fiche->ListeSelection->isEnabled());
    EXPECT_TRUE(Fiche->BoutonValider->isEnabled());
    EXPECT_TRUE(Fiche->RadioButtonNomGEP->Checked());
    EXPECT_FALSE(Fiche->RadioButtonNomGEP->isEnabled());
    // Ignoring: no name chosen.
    Fiche->RadioButtonIgnorer->Click();
    EXPECT_FALSE(Fiche->RadioButtonNomGEP->Checked() || Fiche->RadioButtonNomZOK->Checked());
    Fiche->RadioButtonCorrespondance->Click();
    EXPECT_TRUE(Fiche->ListeSelection->isEnabled());
    EXPECT_FALSE(Fiche->BoutonValider->isEnabled());
    // The box of the classes without correspondence reaches the fill's data.
    ASSERT_TRUE(Session.Remplissages);
    EXPECT_FALSE(Session.Remplissages->ClassesSansCorrespondance);
    Fiche->CBClassesZOKSansCorrespondance->Click();
    EXPECT_TRUE(Session.Remplissages->ClassesSansCorrespondance);
    Fiche->BoutonAnnuler->Cliquer();
  });
}

TEST_F(PanneauxSelectionTest, PanneauMEFEtPeriodesDeDeuxCours) {
  // Two edited courses of a subject, a base checking its own MEF, a class of the record
  // without MEF.
  Application.NombreCours = 2;
  Session.ParametresBase.ControleMEF = Session.ParametresBase.MEFPropres = true;
  Session.EntreeMEF = [](TEntreeMEFSelection& e) {
    e.FicheAvecMatiere = e.FicheAvecClasseOuPartie = true;
    e.ClassesDeLaFicheAvecMEF = false;
  };
  std::vector<bool> pourTous;
  Session.Remplisseurs.RessourcesDesCours = [&](TListeSelection& l, const TContexteSelection& c) {
    pourTous.push_back(Session.Etat.Options[SelectionClasses][OptionLibrePourTous] != 0);
    EXPECT_TRUE(c.PanneauMEF);
    for (const std::uint32_t k : ecole.Classes) l.Inserer(Ligne(2, k, static_cast<std::int32_t>(k)));
  };
  Fiche->Preparer(SelectionClasses, 0, false, true, false);
  EXPECT_FALSE(Fiche->Diagnostic);
  EXPECT_EQ(Session.Etat.Options[SelectionClasses][OptionPanneauMEF], 1);
  Executer([&] {
    ASSERT_TRUE(Fiche->PanelMEF->isVisible());
    EXPECT_TRUE(Fiche->CheckBoxMef->isVisible());
    EXPECT_TRUE(Fiche->CheckBoxMef->isEnabled());  // kind 4: the record's subject decides
    EXPECT_EQ(Fiche->LabelLegendeMEFConforme->Caption(),
              QString::fromStdString(TraduireOuCle("FicSelecClassesConformesMatiereDuCours")));
    EXPECT_TRUE(Fiche->BtnTotalementLibre->isVisible() && Fiche->BtnTotalementLibre->Checked());
    EXPECT_FALSE(Fiche->PanelContraintesRessource->isVisible());
    const QImage image = KitTest::Rendu(*Fiche, "FicheSelectionMEFPeriodes");
    for (TBVCustomCBRB* c :
         {static_cast<TBVCustomCBRB*>(Fiche->CheckBoxMef), static_cast<TBVCustomCBRB*>(Fiche->BtnTotalementLibre),
          static_cast<TBVCustomCBRB*>(Fiche->BtnPartiellementLibre)})
      EXPECT_TRUE(LegendeDessinee(image, *Fiche, *c)) << c->objectName().toStdString();
    EXPECT_LE(Fiche->PanelMEF->geometry().bottom(), Fiche->ListeSelection->geometry().top());
    // The conform legend's square: its centre in the square's colour.
    ASSERT_TRUE(Fiche->CarreMEFConforme->isVisible());
    const QPoint carre = Fiche->CarreMEFConforme->mapTo(Fiche.get(), QPoint(5, 5));
    EXPECT_GT(qGreen(image.pixel(carre)), 128);
    EXPECT_LT(qRed(image.pixel(carre)), 64);
    // Free for some courses: the option follows and the list is filled again.
    Fiche->BtnPartiellementLibre->Click();
    EXPECT_FALSE(Fiche->BtnTotalementLibre->Checked());
    Fiche->BoutonAnnuler->Cliquer();
  });
  EXPECT_EQ(Session.Etat.Options[SelectionClasses][OptionLibrePourTous], 0);
  EXPECT_EQ(pourTous, (std::vector<bool>{true, false}));
  // For the subjects, a class without MEF disables the box and reads in red.
  Session.Remplisseurs.MatieresMEF = [](TListeSelection&, const TContexteSelection&) {};
  Fiche->Preparer(SelectionMatieres, 0, false, true, false);
  Executer([&] {
    EXPECT_TRUE(Fiche->CheckBoxMef->isVisible());
    EXPECT_FALSE(Fiche->CheckBoxMef->isEnabled());
    EXPECT_EQ(Fiche->LabelLegendeMEFConforme->Caption(),
              QString::fromStdString(TraduireOuCle("FicSelecAumoins1ClasseSansMEF")));
    EXPECT_EQ(Fiche->LabelLegendeMEFConforme->CouleurPolice(), TColor{0x0000FF});
    EXPECT_FALSE(Fiche->CarreMEFConforme->isVisible());
    Fiche->BoutonAnnuler->Cliquer();
  });
}

// The rules' relations over a school with groups and a room group.
TEST(RelationsSelectionMoteur, GroupesSallesEtClasses) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = essai::OuvrirBaseProduitEssai(contexte, dossier.filePath("ecole.ZOK").toStdString());
  essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(12, 4, 6, 4, 4);
  d.Groupes = 3;  // G1 and G3 hold the first two classes, G2 the last two
  d.GroupesDeSalles = 1;
  d.SallesParGroupe = 2;
  essai::TEcoleConstruite e;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, e)) << e.Erreur;
  TContexteDialoguesCours dialogues;
  dialogues.Base = base;
  TRelationsSelectionMoteur r(dialogues.Source());
  ASSERT_EQ(e.Groupes.size(), 3u);
  EXPECT_TRUE(r.PartagentComposante(e.Groupes[0], e.Groupes[2]));
  EXPECT_FALSE(r.PartagentComposante(e.Groupes[0], e.Groupes[1]));
  EXPECT_TRUE(r.PartagentEmploiDuTemps(2, e.Classes[0], 1, e.Groupes[0]));
  EXPECT_FALSE(r.PartagentEmploiDuTemps(2, e.Classes[0], 1, e.Groupes[1]));
  EXPECT_FALSE(r.PartagentEmploiDuTemps(2, e.Classes[0], 2, e.Classes[1]));
  // A class and each of its parts.
  ISourceCours& source = dialogues.Source();
  for (const std::uint32_t p : source.PartiesDeClasse(e.Classes[1]))
    if (!source.EstClasseParDefaut(p)) {
      EXPECT_TRUE(r.PartagentEmploiDuTemps(3, p, 2, e.Classes[1]));
      EXPECT_FALSE(r.PartagentEmploiDuTemps(3, p, 2, e.Classes[0]));
    }
  // The room group's rooms and the room outside it.
  ASSERT_EQ(e.GroupesDeSalles.size(), 1u);
  EXPECT_EQ(r.GroupeRacineSalle(e.Salles[0]), e.GroupesDeSalles[0]);
  EXPECT_EQ(r.GroupeRacineSalle(e.Salles[1]), e.GroupesDeSalles[0]);
  EXPECT_EQ(r.GroupeRacineSalle(e.Salles[2]), 0u);
  EXPECT_EQ(r.GroupeRacineSalle(e.GroupesDeSalles[0]), 0u);
  EXPECT_EQ(r.SimultaneSalle(e.GroupesDeSalles[0]), 2u);
}

}  // namespace brevanor
