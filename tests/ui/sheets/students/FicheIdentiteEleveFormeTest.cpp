// The student identity window hosted offscreen on a school built through the product's orders
// and painted: one student's card (names, birth line, sex picture, SMS consent button and its
// switch, pencils, year panels), no "Né(e)" without birth data, a cancelled identity dialog
// storing nothing; several students: the title with their count, the grey SMS box read in its
// pixels, ticking it with a student without mobile reported and that student left refusing,
// "Tel quel" of the sex list giving each student back his sex; consultation without pencils nor
// editing; the window given back released at the next hosting and the deferred sending.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include "model/people/Pays.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "platform/Dates.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/identity/EMail.h"
#include "ui/kit/identity/Telephones.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/sheets/OutilsFiches.h"
#include "ui/sheets/students/CadreIdentiteEleve.h"
#include "ui/sheets/students/models/CopieEleve.h"
#include "ui/sheets/students/FicheIdentiteEleve.h"
#include "ui/sheets/students/PanneauAnneeEleve.h"
#include "ui/sheets/students/models/EcoleFichesEleves.h"

namespace brevanor::test {
namespace {

struct TContexteIdentiteEleveEssai : IContexteIdentiteEleve {
  TNetBase* Base() override { return LaBase; }
  std::vector<std::uint32_t> ElevesSelectionnes() override { return Selection; }
  bool ModeConsultation() override { return Application != nullptr && Application->Consultation; }
  bool ModeVieScolaire() override { return true; }
  bool ActionSMSDisponible() override { return SMS; }
  void CliquerBoutonPrincipal(const std::string& nom) override { Boutons.push_back(nom); }
  void ActualiserListe(bool notifier) override { (notifier ? Notifiees : Listes)++; }
  TNetBase* LaBase = nullptr;
  TApplicationEssai* Application = nullptr;
  std::vector<std::uint32_t> Selection;
  std::vector<std::string> Boutons;
  bool SMS = false;
  int Listes = 0, Notifiees = 0;
};

class FicheIdentiteEleveFormeTest : public KitTest, protected TEcoleFichesEleves {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&application);
    Monter();
    ASSERT_TRUE(ReglageReussi(SetGestionEleves(contexte, base->Infos(), true)));
    identite.LaBase = base;
    identite.Application = &application;
    hote.resize(660, 640);
    hote.show();
  }
  void TearDown() override {
    LibererIdentiteEleve();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Demonter();
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  TFicheAffichageInfosEleveIdent& Heberger() {
    HebergerIdentiteEleve(&hote, identite);
    TFicheAffichageInfosEleveIdent* f = FicheAffichageInfosEleveIdent();
    EXPECT_NE(f, nullptr);
    return *f;
  }
  void Changer(std::size_t i, const std::function<void(TypeEleve&)>& changement) {
    TypeEleve e = Fiche(i);
    changement(e);
    ASSERT_TRUE(Ordre([&](TResultatParCode** r) { return ModifierEleveSurCopie(base, Eleves.at(i), e, r); }));
  }
  int Encre(const QImage& image, const QWidget* w, int largeur = -1) const { return EncreControle(image, &hote, w, largeur); }
  TApplicationEssai application;
  TContexteIdentiteEleveEssai identite;
  TZoKPanel hote;
};

TEST_F(FicheIdentiteEleveFormeTest, UnEleveCarteEtConsentement) {
  Changer(0, [&](TypeEleve& e) {
    e.Date = platform::EncoderDate(2001, 5, 2);
    e.VilleNaissance = Villes[0];
    e.PaysNat = Pays[1];
    e.Sexe = 1;
    EcrireTexteCourt(&e.Telephone, LongueurTelephoneEleve, "0601020304");
    EcrireTexteCourt(&e.Email, LongueurEmailEleve, "lea.martin@example.org");
    EcrireTexteCourt(&e.NumeroNational, LongueurNumeroNationalEleve, "123456789AB");
    EcrireTexteCourt(&e.Adresse1, LongueurAdresseEleve, "12 rue des Lilas");
  });
  Sauver();
  identite.Selection = {Eleves[0]};
  TFicheAffichageInfosEleveIdent& f = Heberger();
  EXPECT_EQ(identite.Listes, 1) << "the list refreshed without notification at the hosting";
  EXPECT_EQ(f.PanelInfosEleveIdent->parentWidget(), &hote);
  EXPECT_TRUE(f.PanelInfosEleveIdent->isVisible());
  EXPECT_EQ(f.Eleve, Eleves[0]);
  EXPECT_EQ(f.LabelNom->text().toStdString(), "MARTIN Léa Anne");
  EXPECT_EQ(f.LabelNe->text().toStdString(), "Né(e)");
  EXPECT_EQ(f.LabelMajeur->text().toStdString(), "(Majeur)");
  EXPECT_EQ(f.LabelNationalite->text().toStdString(), "- Belgique");
  EXPECT_EQ(f.LabelNumeroNational->text().toStdString(), "123456789AB");
  EXPECT_TRUE(f.GroupBoxIdentite->isVisibleTo(f.PanelContenu));
  EXPECT_FALSE(f.GroupBoxIdentiteMultiSel->isVisibleTo(f.PanelContenu));
  EXPECT_EQ(f.PuceTitreIdentite->text().toStdString(), "Identité");
  EXPECT_TRUE(f.BtnCrayonIdentite->isVisibleTo(f.PanelTitreIdentite));
  EXPECT_EQ(f.BtnCrayonIdentite->geometry().right() + 1, f.PanelTitreIdentite->width() - 7);
  EXPECT_EQ(f.PuceTitreIdentite->geometry().right() + 1, f.BtnCrayonIdentite->x() - 2);
  EXPECT_TRUE(f.BtnCrayonScolarite->isVisibleTo(f.PanelTitreScolarite));
  ASSERT_NE(f.AnneePrecedente, nullptr);
  EXPECT_TRUE(f.AnneeEnCours->GroupBoxAnneeEnCours->isVisibleTo(f.AnneeEnCours));
  EXPECT_EQ(f.PanelAnneeEnCours->x(), f.PanelTitreScolarite->x() + 7);
  EXPECT_EQ(f.PanelAnneeEnCours->height(), f.AnneeEnCours->height());
  EXPECT_TRUE(f.BtnAccepteSMS->isEnabled());
  EXPECT_FALSE(f.BtnAccepteSMS->Down());
  EXPECT_EQ(f.BtnAccepteSMS->toolTip().toStdString(), "Envoi de SMS interdit");
  const QImage image = Rendu(hote, "FicheIdentiteEleveUn");
  EXPECT_GT(Encre(image, f.LabelNom), 20);
  EXPECT_GT(Encre(image, f.LabelNe), 10);
  EXPECT_GT(Encre(image, f.LabelNationalite), 10);
  EXPECT_GT(Encre(image, f.ImageSexe), 10) << "the sex picture";
  EXPECT_GT(Encre(image, f.PuceTitreIdentite), 10);

  // The consent switched by its order.
  QTest::mouseClick(f.BtnAccepteSMS, Qt::LeftButton);
  EXPECT_EQ(Fiche(0).AvecSMS, 1);
  EXPECT_TRUE(f.BtnAccepteSMS->Down());
  EXPECT_EQ(f.BtnAccepteSMS->toolTip().toStdString(), "Envoi de SMS autorisé");
  EXPECT_TRUE(f.PanelTelephone->AccepteSMS());

  // A double click on the name opens the identity dialog; a cancel stores nothing.
  Sauver();
  bool ouvert = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* boite = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(boite, nullptr);
    ouvert = dynamic_cast<TCadreEditIdentiteEleve*>(boite->Cadre()) != nullptr;
    boite->Bouton(BVBCancel)->Cliquer();
  });
  DoubleCliquerFiche(f.LabelNom);
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(identite.Notifiees, 0);
  AttendreBaseInchangee();

  // Nothing of the birth known: no birth line; no mobile: the button disabled with its hint.
  identite.Selection = {Eleves[2]};
  ActualiserIdentiteEleve();
  EXPECT_TRUE(f.LabelNe->text().isEmpty());
  EXPECT_FALSE(f.PanelNaissance->isVisibleTo(f.PanelGauche));
  EXPECT_FALSE(f.BtnAccepteSMS->isEnabled());
  EXPECT_EQ(f.BtnAccepteSMS->toolTip().toStdString(), "Envoi de SMS impossible, aucun numéro de téléphone portable saisi");
  EXPECT_FALSE(f.PanelEmail->isVisibleTo(f.GroupBoxIdentite));
  const QImage sans = Rendu(hote, "FicheIdentiteEleveSansNaissance");
  EXPECT_GT(Encre(sans, f.LabelNom), 20);
}

TEST_F(FicheIdentiteEleveFormeTest, PlusieursElevesCaseSMSGriseeEtSexeTelQuel) {
  Changer(0, [&](TypeEleve& e) {
    EcrireTexteCourt(&e.Telephone, LongueurTelephoneEleve, "0601020304");
    e.AvecSMS = 1;
    e.Sexe = 1;
  });
  Sauver();
  identite.Selection = {Eleves[0], Eleves[1]};
  TFicheAffichageInfosEleveIdent& f = Heberger();
  EXPECT_FALSE(f.GroupBoxIdentite->isVisibleTo(f.PanelContenu));
  EXPECT_TRUE(f.GroupBoxIdentiteMultiSel->isVisibleTo(f.PanelContenu));
  EXPECT_TRUE(f.PanelInfosScolariteMultiSel->isVisibleTo(f.PanelScolarite));
  EXPECT_EQ(f.PuceTitreIdentite->text().toStdString(), "Identité (2 élèves sélectionnés)");
  EXPECT_FALSE(f.BtnCrayonIdentite->isVisibleTo(f.PanelTitreIdentite));
  EXPECT_EQ(f.PuceTitreIdentite->width(), f.PanelTitreIdentite->width());
  EXPECT_TRUE(f.AnneeEnCours->GroupBoxAnneeEnCoursMultiSel->isVisibleTo(f.AnneeEnCours));
  EXPECT_EQ(f.CBBoxMultiSexe->currentText().toStdString(), "Tel quel");
  EXPECT_EQ(f.ComboMulti(ListeIdentiteMulti::LieuNaissance)->currentText().toStdString(), "Aucune");
  EXPECT_EQ(f.CheckBoxMultiSMS->State(), cbGrayed);

  // The grey box read in its pixels: its mark hatched, so fewer inked pixels than ticked and
  // more than clear.
  const QImage grise = Rendu(hote, "FicheIdentiteEleveSelection");
  const int largeurCase = 14;
  const int encreGrise = Encre(grise, f.CheckBoxMultiSMS, largeurCase);
  f.CheckBoxMultiSMS->SetEtat(cbChecked);
  const int encreCochee = Encre(Rendu(hote, "FicheIdentiteEleveSelectionCochee"), f.CheckBoxMultiSMS, largeurCase);
  f.CheckBoxMultiSMS->SetEtat(cbUnchecked);
  const int encreVide = Encre(Rendu(hote, "FicheIdentiteEleveSelectionVide"), f.CheckBoxMultiSMS, largeurCase);
  EXPECT_LT(encreVide, encreGrise);
  EXPECT_LT(encreGrise, encreCochee);
  f.CheckBoxMultiSMS->SetEtat(cbGrayed);

  // Ticked: the student without mobile is counted and keeps refusing.
  Messages.clear();
  f.CheckBoxMultiSMS->SetState(cbChecked);
  EXPECT_EQ(Messages, (std::vector<std::string>{"1 élève(s) n'ont pas de téléphone"}));
  EXPECT_EQ(Fiche(0).AvecSMS, 1);
  EXPECT_EQ(Fiche(1).AvecSMS, 0);
  EXPECT_GE(identite.Listes, 2);
  EXPECT_EQ(identite.Notifiees, 0) << "the selection's analysis is kept";

  // "Masculin" for both, then "Tel quel": each student his own sex again.
  Q_EMIT f.CBBoxMultiSexe->activated(2);
  EXPECT_EQ(Fiche(0).Sexe, 0);
  Q_EMIT f.CBBoxMultiSexe->activated(0);
  EXPECT_EQ(Fiche(0).Sexe, 1);
  EXPECT_EQ(Fiche(1).Sexe, 0);

  // A town of birth for both through its list.
  QComboBox* villes = f.ComboMulti(ListeIdentiteMulti::LieuNaissance);
  const int brest = villes->findText("Brest");
  ASSERT_GT(brest, 1);
  Q_EMIT villes->activated(brest);
  EXPECT_EQ(Fiche(0).VilleNaissance, Villes[1]);
  EXPECT_EQ(Fiche(1).VilleNaissance, Villes[1]);

  // The nationalities' editor closed on a country whose nationality differs from its name:
  // its item selected and applied to both.
  TEditeurReferencesEssai editeur;
  editeur.Choix = Pays[0];
  services.Editeur = &editeur;
  QTest::mouseClick(f.BoutonMulti(ListeIdentiteMulti::Nationalite), Qt::LeftButton);
  EXPECT_EQ(editeur.Cles, (std::vector<std::string>{"FicLstEditionNationalites"}));
  EXPECT_EQ(f.ComboMulti(ListeIdentiteMulti::Nationalite)->currentText().toStdString(), "Zélandaise");
  EXPECT_EQ(Fiche(0).PaysNat, Pays[0]);
  EXPECT_EQ(Fiche(1).PaysNat, Pays[0]);
  services.Editeur = nullptr;

  // A change of the year panel's multiple face refreshes the list without notification.
  const int listes = identite.Listes;
  QComboBox* statuts = f.AnneeEnCours->CBMultiStatutEleve;
  const int apprenti = statuts->findText("Apprenti");
  ASSERT_GT(apprenti, 1);
  Q_EMIT statuts->activated(apprenti);
  EXPECT_EQ(Fiche(1).InfosScolarite[0].StatutEleve, Statuts[1]);
  EXPECT_EQ(identite.Listes, listes + 1);
  EXPECT_EQ(identite.Notifiees, 0);
}

TEST_F(FicheIdentiteEleveFormeTest, ConsultationSansCrayonNiEdition) {
  application.Consultation = true;
  identite.Selection = {Eleves[0]};
  TFicheAffichageInfosEleveIdent& f = Heberger();
  EXPECT_FALSE(f.BtnCrayonIdentite->isVisibleTo(f.PanelTitreIdentite));
  EXPECT_FALSE(f.BtnCrayonScolarite->isVisibleTo(f.PanelTitreScolarite));
  EXPECT_FALSE(f.PanelGauche->isEnabled());
  Sauver();
  DoubleCliquerFiche(f.LabelNom);  // no dialog opens
  f.BtnAccepteSMSClick();
  AttendreBaseInchangee();
  identite.Selection = {Eleves[0], Eleves[1]};
  ActualiserIdentiteEleve();
  EXPECT_FALSE(f.GroupBoxIdentiteMultiSel->isEnabled());
}

TEST_F(FicheIdentiteEleveFormeTest, FenetreRendueLibereeEtEnvoisDifferes) {
  identite.Selection = {Eleves[0]};
  QPointer<TFicheAffichageInfosEleveIdent> premiere = &Heberger();
  EXPECT_TRUE(IdentiteEleveHebergee());
  // No mailing action yet: the sending is retried once when the queue is reached.
  EXPECT_TRUE(premiere->PanelTelephone->GestionSMS());
  QCoreApplication::sendPostedEvents(premiere.data());
  EXPECT_FALSE(premiere->PanelTelephone->GestionSMS());
  identite.SMS = true;
  ActualiserIdentiteEleve();
  EXPECT_TRUE(premiere->PanelTelephone->GestionSMS());
  LibererIdentiteEleve();
  EXPECT_FALSE(IdentiteEleveHebergee());
  EXPECT_EQ(premiere->PanelInfosEleveIdent->parentWidget(), premiere.data());
  Heberger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(premiere.isNull());
  EXPECT_NE(FicheAffichageInfosEleveIdent(), nullptr);
}

}  // namespace
}  // namespace brevanor::test
