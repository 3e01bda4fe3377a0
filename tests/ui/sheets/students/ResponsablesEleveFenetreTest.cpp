// The guardians of a student window opened offscreen in a host panel, on a school built
// through the product's orders with students and guardians made by their orders, painted with
// Rendu: one student's two view frames, its other students and its meetings line read at
// computed points; a student without guardians and its add dialog; the duplicate button's
// dialog pre-filled from the other guardian; the summary of a selection with its boxes and
// the removal asked with its count; the meetings dialog making both guardians recipients; the
// panel given back at the release.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/models/GenresAffichage.h"
#include "ui/kit/identity/Adresse.h"
#include "ui/kit/windows/Dialogues.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/sheets/students/AffichageInfosEleve.h"
#include "ui/sheets/students/CadreIdentiteResponsable.h"
#include "ui/sheets/students/ResponsablesEleve.h"
#include "ui/sheets/students/VisualisationResponsable.h"
#include "ui/sheets/students/OutilsFenetresResponsables.h"
#include "ui/sheets/students/models/EcoleResponsables.h"

namespace brevanor::test {
namespace {

// The tests drive one shared guardians window through free functions: AfficherResponsablesEleve
// hosts its panel in a host widget, ActualiserResponsablesEleve refreshes it and
// RetirerResponsablesEleve gives the panel back. The window pulls its base, students and
// consultation flag from a context, and puts its removal questions to that same context. A test
// therefore sets the context's fields, hosts or refreshes, acts on the buttons and labels, then
// reads both the widgets and the link record stored in the base. Modal dialogs are answered by
// handlers armed before the click that opens them.
struct TContexteResponsablesEssai : IContexteResponsablesEleve {
  TNetBase* Base() override { return LaBase; }
  std::vector<std::uint32_t> ElevesSelectionnes() override { return Eleves; }
  bool ModeConsultation() override { return Consultation; }
  // Records the text before giving the preset answer, so a test can check the wording and the
  // number of questions whether the answer is yes or no.
  bool Question(const std::string& texte) override {
    Questions.push_back(texte);
    return Reponse;
  }
  TNetBase* LaBase = nullptr;
  std::vector<std::uint32_t> Eleves;
  bool Consultation = false, Reponse = true;
  std::vector<std::string> Questions;
};

// The window goes on reading contexte after the hosting call, since a later refresh sees its
// changed fields. contexte and hote must therefore outlive the hosting, which TearDown ends before
// the members are destroyed.
class ResponsablesEleveFenetreTest : public KitTest, protected TEcoleResponsables {
 protected:
  // The base exists once MonterResponsables has run, so its pointer is copied into the context
  // after that. The host is shown because isVisible() stays false for a child of a hidden parent,
  // and many checks rely on it.
  void SetUp() override {
    KitTest::SetUp();
    InstallerApplicationKit(&application);
    MonterResponsables();
    contexte.LaBase = base;
    hote.resize(660, 520);
    hote.show();
  }
  // The order matters: the panel first goes back to its window, so that deleting the window takes
  // the panel with it instead of leaving it in hote. The base is taken down after the window that
  // reads it.
  void TearDown() override {
    RetirerResponsablesEleve();
    delete FicheAffichageInfosEleveResp();
    DemonterResponsables();
    InstallerApplicationKit(nullptr);
    KitTest::TearDown();
  }
  // The students are put in the context before the hosting, which displays them. The returned
  // reference is to the shared window and holds until another hosting replaces it, as the end of
  // the first test shows.
  TFicheAffichageInfosEleveResp& Ouvrir(std::vector<std::uint32_t> eleves) {
    contexte.Eleves = std::move(eleves);
    AfficherResponsablesEleve(&hote, contexte);
    TFicheAffichageInfosEleveResp* f = FicheAffichageInfosEleveResp();
    EXPECT_NE(f, nullptr);
    return *f;
  }
  TApplicationEssai application;
  TContexteResponsablesEssai contexte;
  QWidget hote;
};

TEST_F(ResponsablesEleveFenetreTest, OneStudentWithTwoGuardiansShowsThemAndTheirOtherStudents) {
  const std::uint32_t eleve = Eleve("BLANC", "Ana");
  const std::uint32_t mere = Responsable("BLANC", "Claire", "3 rue des Lilas", "0611223344");
  const std::uint32_t pere = Responsable("BLANC", "Paul", "3 rue des Lilas", "", monsieur);
  // The two guardian places are positional: the mother is index 0 in the window's arrays and the
  // father index 1.
  Lier(eleve, mere, pere);
  // Three students are linked to the mother alone, one more than the two names the window shows
  // before it falls back on an ellipsis.
  for (const char* prenom : {"Bea", "Cyril", "Dan"}) Lier(Eleve("BLANC", prenom), mere, TAccesResponsables::NumeroVide());
  TFicheAffichageInfosEleveResp& f = Ouvrir({eleve});
  ASSERT_TRUE(ResponsablesEleveHeberges());
  EXPECT_EQ(f.PanelInfosEleveResp->parentWidget(), &hote);
  EXPECT_EQ(f.PanelInfosEleveResp->geometry(), hote.rect());
  EXPECT_TRUE(f.PanelInfosEleveResp->isVisible());
  EXPECT_EQ(f.TitreResp[0]->text(), "Premier Responsable");
  EXPECT_EQ(f.TitreResp[1]->text(), QString::fromUtf8("Deuxième Responsable"));
  for (std::size_t n = 0; n < 2; ++n) {
    EXPECT_TRUE(f.Visualisation[n]->isVisible());
    EXPECT_FALSE(f.LabelPasDeResp[n]->isVisible());
    EXPECT_FALSE(f.PanelMultiResp[n]->isVisible());
    EXPECT_TRUE(f.BtnEffacerResponsable[n]->isVisible());
    EXPECT_TRUE(f.BtnSaisirResponsable[n]->isVisible());
    // This button copies the other guardian into an empty place, so it stays hidden while both
    // places are filled.
    EXPECT_FALSE(f.BtnSaisir2eConjoint[n]->isVisible());
    EXPECT_EQ(f.Visualisation[n]->width(), f.LargeurColonne);
  }
  EXPECT_EQ(f.Visualisation[0]->LabelNom->text(), "Mme BLANC Claire");
  EXPECT_EQ(f.Visualisation[1]->LabelNom->text(), "M. BLANC Paul");
  EXPECT_TRUE(f.Visualisation[0]->BtnAccepteSMS->isEnabled());
  EXPECT_FALSE(f.Visualisation[1]->BtnAccepteSMS->isEnabled()) << "no mobile";
  EXPECT_TRUE(f.Visualisation[0]->HintEdition().isEmpty());
  EXPECT_EQ(f.Visualisation[1]->HintEdition(), QString::fromUtf8("Modifier les coordonnées de ce responsable"));
  // The columns side by side: the second 8 pixels after the first.
  EXPECT_EQ(f.LargeurColonne, (f.ScrollBoxEleveResp->width() - 16) / 2);
  // A scroll box 660 wide, for example, would give columns of (660 - 16) / 2 = 322 pixels, the
  // second one starting at 330.
  EXPECT_EQ(f.ZoKPanelResp[1]->x(), f.LargeurColonne + 8);
  // The buttons stand in steps of 21 pixels from the column's right edge: with a column of 322,
  // the edit button is at 301 and the delete button at 280.
  EXPECT_EQ(f.BtnSaisirResponsable[0]->x(), f.LargeurColonne - 21);
  EXPECT_EQ(f.BtnEffacerResponsable[0]->x(), f.LargeurColonne - 42);
  // The mother's three other students: two and an ellipsis; the father has none.
  EXPECT_TRUE(f.PanelRepercussion[0]->isVisible());
  EXPECT_EQ(f.LabelEnfant[0][0]->text(), " BLANC Bea");
  EXPECT_EQ(f.LabelEnfant[0][1]->text(), " BLANC Cyril");
  EXPECT_EQ(f.LabelEnfant[0][2]->text(), " ...");
  EXPECT_FALSE(f.PanelRepercussion[1]->isVisible());
  // The meetings below the higher column.
  EXPECT_TRUE(f.PanelParentProfesseur->isVisible());
  EXPECT_EQ(f.PanelParentProfesseur->y(), f.PanelEleveResp->height() + 6);
  EXPECT_EQ(f.PanelParentProfesseur->x(), 3);
  EXPECT_EQ(f.LabelRencontres->text(), QString::fromUtf8("Ces deux responsables souhaitent être convoqués ensemble."));
  EXPECT_FALSE(f.CheckBoxMultiRencontres->isVisible());
  // QRect::right() is the last pixel inside the rectangle, so 1 is added to reach the true edge,
  // then 3 for the gap before the button.
  EXPECT_EQ(f.LabelTitreRencontres->geometry().right() + 1 + 3, f.imgBtnSaisirRencontreParentProf->x());
  const QImage image = Rendu(hote, "ResponsablesEleve");
  // Counting text pixels shows that the labels are really painted, which their text and visibility
  // alone don't prove. The ellipsis has a lower threshold because it is just three dots.
  EXPECT_GT(PixelsTexteRendu(image, &hote, f.TitreResp[0]), 20);
  EXPECT_GT(PixelsTexteRendu(image, &hote, f.Visualisation[1]->LabelNom), 20);
  EXPECT_GT(PixelsTexteRendu(image, &hote, f.LabelEnfant[0][2]), 2);
  EXPECT_GT(PixelsTexteRendu(image, &hote, f.LabelRencontres), 20);

  // The meetings dialog: separate meetings make both guardians recipients.
  QString texte;
  // Armed before the double click, because the modal dialog holds that call until it is closed.
  // The message is copied out to texte and compared once the dialog has gone.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVSkinBoiteDeDialogueNCheckBox*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Caption(), "Rencontres Parents/Professeurs");
    INCheckBox& n = CommeNCheckBox(d);
    texte = n.GetMessage();
    EXPECT_FALSE(n.EstCoche("CB"));
    n.SetCoche("CB", true);
    d->Bouton(BVBOK)->Cliquer();
  });
  QTest::mouseDClick(f.LabelRencontres, Qt::LeftButton);
  EXPECT_EQ(texte, "BLANC Claire et BLANC Paul");
  TypeResponsablesEleve lien;
  // The link is read again from the base, so the checks bear on what was stored and not on what
  // the window shows.
  TResponsablesEleve::PourEleve(base, eleve, &lien);
  EXPECT_EQ(lien.RencontresSeparees, 1u);
  EXPECT_EQ(lien.Responsable1Convoque, 1u);
  EXPECT_EQ(lien.Responsable2Convoque, 1u);
  EXPECT_EQ(f.LabelRencontres->text(), QString::fromUtf8("Ces deux responsables souhaitent avoir des rencontres séparées."));

  // Removing a guardian asks first: No removes nothing; Yes detaches the mother, who stays the
  // guardian of her other students.
  contexte.Reponse = false;
  f.BtnEffacerResponsable[1]->Click();
  // Compared before the second removal, which adds its own question to the list.
  EXPECT_EQ(contexte.Questions, std::vector<std::string>{"Confirmez-vous la suppression de ce responsable ?"});
  EXPECT_TRUE(f.Visualisation[1]->isVisible()) << "No: nothing removed";
  contexte.Reponse = true;
  f.BtnEffacerResponsable[0]->Click();
  TResponsablesEleve::PourEleve(base, eleve, &lien);
  EXPECT_EQ(lien.Responsable1, 0u);
  EXPECT_TRUE(TAccesResponsables::Existe(base, mere)) << "the guardian of other students stays";
  EXPECT_TRUE(f.LabelPasDeResp[0]->isVisible());
  // The father is still there to copy from, so the duplicate button appears in the emptied place.
  // The meetings line goes, since it needs two guardians.
  EXPECT_TRUE(f.BtnSaisir2eConjoint[0]->isVisible());
  EXPECT_FALSE(f.PanelParentProfesseur->isVisible());

  // The host resized: the panel fills it, the columns share its width.
  hote.resize(700, 520);
  // No event loop runs between the resize and these checks, so the panel and its columns have to
  // follow the host at once.
  EXPECT_EQ(f.PanelInfosEleveResp->width(), 700);
  EXPECT_EQ(f.LargeurColonne, (f.ScrollBoxEleveResp->width() - 16) / 2);
  EXPECT_EQ(f.BtnSaisirResponsable[1]->x(), f.LargeurColonne - 21);

  // Released: the panel back in its window, the hosting over; the next hosting makes a new
  // window and the one given back goes.
  RetirerResponsablesEleve();
  EXPECT_FALSE(ResponsablesEleveHeberges());
  EXPECT_EQ(f.PanelInfosEleveResp->parentWidget(), &f);
  // A QPointer becomes null when its object is destroyed. The reference f must not be used once
  // the old window has gone.
  const QPointer<QWidget> ancienne(&f);
  AfficherResponsablesEleve(&hote, contexte);
  // A deferred deletion normally waits for the event loop, which this test never returns to, so
  // those events are delivered by hand before the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(ancienne.isNull());
  ASSERT_NE(FicheAffichageInfosEleveResp(), nullptr);
  EXPECT_EQ(FicheAffichageInfosEleveResp()->PanelInfosEleveResp->parentWidget(), &hote);
}

TEST_F(ResponsablesEleveFenetreTest, AddingAndDuplicatingAGuardian) {
  const std::uint32_t eleve = Eleve("ROUX", "Lou");
  const std::uint32_t r2 = Responsable("ROUX", "Marc", "8 avenue Foch", "", monsieur, [](TypeResponsable& a) {
    EcrireTexteCourt(&a.Telephone, sizeof a.Telephone.Caracteres, "0102030405");
  });
  // The first place is left empty and the guardian put in the second, so the test can tell filling
  // the free place from adding at the end.
  Lier(eleve, TAccesResponsables::NumeroVide(), r2);
  TFicheAffichageInfosEleveResp& f = Ouvrir({eleve});
  EXPECT_TRUE(f.LabelPasDeResp[0]->isVisible());
  EXPECT_EQ(f.LabelPasDeResp[0]->text(), QString::fromUtf8("Pas de responsable défini."));
  EXPECT_FALSE(f.BtnEffacerResponsable[0]->isVisible());
  EXPECT_TRUE(f.BtnSaisir2eConjoint[0]->isVisible());
  // The same position as the delete button of a filled place: the two are not shown together here,
  // so they can share it.
  EXPECT_EQ(f.BtnSaisir2eConjoint[0]->x(), f.LargeurColonne - 42);
  EXPECT_EQ(f.BtnSaisirResponsable[0]->toolTip(), QString::fromUtf8("Ajouter un responsable à cet élève"));
  EXPECT_EQ(f.BtnSaisir2eConjoint[0]->toolTip(),
            QString::fromUtf8("Ajouter un responsable, ayant le même nom et la même adresse que le deuxième "
                              "responsable de cet élève"));
  EXPECT_FALSE(f.PanelParentProfesseur->isVisible());
  // The duplicate: the dialog pre-filled with the other guardian's name, address and home
  // telephone; the first names typed, the new guardian stored as the first.
  SurDialogueIdentiteResponsable(
      [&](TBVCustomBoiteDeDialogue&, TCadreEditIdentiteResponsable& cadre) {
        // The copied values are checked in the dialog's model, and the address in its input panel
        // as well, so a copy that never reached the display would be noticed.
        EXPECT_EQ(cadre.ModeleCadre().Infos->GetNom(), "ROUX");
        EXPECT_EQ(cadre.ModeleCadre().Infos->GetAdresse1(), "8 avenue Foch");
        EXPECT_EQ(cadre.ModeleCadre().Infos->GetTelephone(), "0102030405");
        EXPECT_EQ(cadre.PanelAdresse->IemeAdresse(1), "8 avenue Foch");
        // The first names are set directly in the model, so the display and the change handling
        // are called by hand before the OK button is used.
        cadre.ModeleCadre().Infos->SetPrenoms("Anne");
        cadre.Afficher();
        cadre.SurChangement();
      },
      BVBOK);
  f.BtnSaisir2eConjoint[0]->Click();
  TypeResponsablesEleve lien;
  TResponsablesEleve::PourEleve(base, eleve, &lien);
  ASSERT_NE(lien.Responsable1, 0u);
  // A different number shows that a new guardian was created, not that the existing one was linked
  // twice.
  EXPECT_NE(lien.Responsable1, r2);
  const TypeResponsable nouveau = Lire(lien.Responsable1);
  EXPECT_EQ(LireTexteCourt(&nouveau.Nom), "ROUX");
  EXPECT_EQ(LireTexteCourt(&nouveau.Prenoms), "Anne");
  EXPECT_EQ(LireTexteCourt(&nouveau.Telephone), "0102030405");
  EXPECT_TRUE(f.Visualisation[0]->isVisible());
  EXPECT_TRUE(f.PanelParentProfesseur->isVisible());

  // A student without guardians: a double click on the label opens the dialog for a new one.
  const std::uint32_t seul = Eleve("PETIT", "Noé");
  contexte.Eleves = {seul};
  // The refresh rereads the context in the window already hosted, so f remains valid without
  // another call to Ouvrir.
  ActualiserResponsablesEleve();
  EXPECT_TRUE(f.LabelPasDeResp[0]->isVisible());
  EXPECT_TRUE(f.LabelPasDeResp[1]->isVisible());
  EXPECT_FALSE(f.BtnSaisir2eConjoint[0]->isVisible());
  EXPECT_FALSE(f.PanelParentProfesseur->isVisible());
  const QImage image = Rendu(hote, "ResponsablesEleveSansResponsable");
  EXPECT_GT(PixelsTexteRendu(image, &hote, f.LabelPasDeResp[1]), 20);
  bool ouvert = false;
  SurDialogueIdentiteResponsable(
      [&](TBVCustomBoiteDeDialogue&, TCadreEditIdentiteResponsable& cadre) {
        // Without this flag the test would pass even if no dialog opened, since the expectation
        // inside the handler would never run.
        ouvert = true;
        EXPECT_TRUE(cadre.ModeleCadre().Infos->EstNouveau());
      },
      BVBCancel);
  // Taken after the new student is created and just before the dialog, so the final comparison
  // covers the cancelled dialog alone.
  Sauver();
  QTest::mouseDClick(f.LabelPasDeResp[1], Qt::LeftButton);
  EXPECT_TRUE(ouvert);
  AttendreBaseInchangee();
}

TEST_F(ResponsablesEleveFenetreTest, SeveralStudentsShowTheSummaryAndItsBoxes) {
  // The checks below show the three cases: a has both guardians, b just a first one and c just a
  // second one. Hence 2 students for the first place (a, b), 2 for the second (a, c) and 1 for the
  // meetings (a).
  const TTroisEleves t = TroisEleves();
  const std::uint32_t a = t.A, b = t.B, c = t.C, ra = t.Ra, r2 = t.R2;
  TFicheAffichageInfosEleveResp& f = Ouvrir({a, b, c});
  EXPECT_EQ(f.TitreResp[0]->text(), QString::fromUtf8("Premier Responsable (2 élèves concernés):"));
  EXPECT_EQ(f.TitreResp[1]->text(), QString::fromUtf8("Deuxième Responsable (2 élèves concernés):"));
  EXPECT_EQ(f.CheckBoxMultiRespSMS[0]->State(), cbChecked);
  EXPECT_FALSE(f.CheckBoxMultiRespSMS[0]->AllowGrayed);
  EXPECT_EQ(f.CheckBoxMultiRespSMS[1]->State(), cbUnchecked);
  EXPECT_EQ(f.LabelTitreRencontres->text(), QString::fromUtf8("Rencontres parents/professeurs (1 élèves concernés):"));
  EXPECT_TRUE(f.CheckBoxMultiRencontres->isVisible());
  EXPECT_FALSE(f.LabelRencontres->isVisible());
  for (std::size_t n = 0; n < 2; ++n) {
    EXPECT_FALSE(f.Visualisation[n]->isVisible());
    EXPECT_TRUE(f.PanelMultiResp[n]->isVisible());
    EXPECT_TRUE(f.BtnEffacerResponsable[n]->isVisible());
    // With no edit button in the summary, the delete button takes the place nearest the right
    // edge, at 21 pixels instead of 42.
    EXPECT_EQ(f.BtnEffacerResponsable[n]->x(), f.LargeurColonne - 21);
    EXPECT_FALSE(f.BtnSaisirResponsable[n]->isVisible());
  }
  const QImage image = Rendu(hote, "ResponsablesEleveSelection");
  EXPECT_GT(PixelsTexteRendu(image, &hote, f.CheckBoxMultiRespSMS[0]), 20);
  // Ticking the second guardians' SMS: stored for all of them.
  QTest::mouseClick(f.CheckBoxMultiRespSMS[1], Qt::LeftButton);
  EXPECT_EQ(Lire(r2).AvecSMS, 1u);
  EXPECT_EQ(f.CheckBoxMultiRespSMS[1]->State(), cbChecked);
  // Removing the second guardians: asked with the count, then only those detached.
  f.BtnEffacerResponsable[1]->Click();
  ASSERT_EQ(contexte.Questions.size(), 1u);
  // The count is that of the students who have a second guardian, a and c, not the three selected.
  EXPECT_EQ(contexte.Questions[0], "Confirmez-vous la suppression de ces responsables ?\r\n2 fiches concernées");
  TypeResponsablesEleve lien;
  TResponsablesEleve::PourEleve(base, a, &lien);
  EXPECT_EQ(lien.Responsable2, 0u);
  EXPECT_EQ(lien.Responsable1, ra);
  // This call also reloads lien with b's link, which the next line reads.
  EXPECT_EQ(TResponsablesEleve::PourEleve(base, b, &lien), TResponsablesEleve::PourEleve(base, b));
  EXPECT_EQ(lien.Responsable1, t.Rb) << "without second guardian: left alone";
  // The second guardian was the only one c had, so its removal leaves no link record and the
  // lookup gives the empty number.
  EXPECT_EQ(TResponsablesEleve::PourEleve(base, c), TResponsablesEleve::NumeroVide());
  EXPECT_TRUE(f.LabelPasDeResp[1]->isVisible());
  EXPECT_FALSE(f.PanelParentProfesseur->isVisible());
  // In consultation the panels are disabled and the buttons hidden.
  contexte.Consultation = true;
  // The window takes the consultation mode into account when it is refreshed, so changing the flag
  // must be followed by this call.
  ActualiserResponsablesEleve();
  EXPECT_FALSE(f.PanelInfosEleveResp->isEnabled());
  EXPECT_FALSE(f.BtnEffacerResponsable[0]->isVisible());
}

TEST_F(ResponsablesEleveFenetreTest, TheProgramsContextReadsTheStudentsOfTheStudentsSelection) {
  // A reference into the selections shared by display kind: the context under test is given no
  // students and has to find them there.
  TypeInfosListe& eleves = SelectionsParGenre()[GenreAffichageEleves];
  // The list's elements stand for students 10 times their number.
  eleves.RessourceDElement = [](std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre, std::uint32_t&,
                                std::uint8_t&) {
    numero = element * 10;
    genre = 5;
    return true;
  };
  (void)eleves.Selection.Ajouter(2);
  (void)eleves.Selection.Ajouter(1);
  TContexteFichesElevesKit programme;
  // Elements 2 then 1 were added, standing for students 20 and 10, yet the result is 10, 20:
  // ascending, not in the order of selection.
  EXPECT_EQ(programme.ElevesSelectionnes(), (std::vector<std::uint32_t>{10, 20}));
  EXPECT_EQ(programme.Base(), nullptr) << "not the program's application";
  EXPECT_FALSE(programme.ModeConsultation());
  application.Consultation = true;
  // The same context object gives the new answer, so it asks the application at each call and
  // keeps no copy from its construction.
  EXPECT_TRUE(programme.ModeConsultation());
}

}  // namespace
}  // namespace brevanor::test
