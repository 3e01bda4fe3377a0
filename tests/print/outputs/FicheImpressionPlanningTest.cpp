// The planning print dialog opened offscreen on a school built through the orders: its day
// boxes read at computed points, a preview that gives the printable's pages, a PDF run with the
// line labels, and its options written at closing and read back.
#include "print/outputs/FicheImpressionPlanning.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QLabel>
#include <QTest>
#include <filesystem>
#include <unistd.h>

#include "OutilsBlocsPDF.h"
#include "OutilsFichesGrille.h"
#include "common/ReglagesTemporaires.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionContexte.h"
#include "print/framework/RapportListe.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/RejeuPage.h"
#include "print/timetables/ImprimablePlanningPole.h"
#include "print/timetables/models/ModeleImpressionPlanningPole.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Imprimante.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "print/outputs/ControlesCadresImpression.h"
#include "print/framework/ImpressionDessin.h"

using namespace brevanor;

namespace {

struct SourcesFichePlanning : ISourcesRessourcesImp {
  std::vector<std::uint32_t> Professeurs;
  // Both arguments are ignored, so every data choice gives the same teachers in the order of the
  // vector. An empty vector gives an empty list, which the dialogs built on it report as nothing
  // to print.
  std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t) override {
    std::vector<TEntreeRessourceImp> l;
    for (std::uint32_t p : Professeurs) l.push_back({p, GenreImpProfesseur, 0});
    return l;
  }
  // These two refuse without touching their argument, so Liste is the only way lines reach a
  // dialog from this source.
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

// One pole "Sciences" (4) of the teachers given, one without teacher (5).
struct PolesFichePlanning : IPolesImpression {
  // Read at each call, so a test may fill or change it after the object is made.
  std::vector<std::uint32_t> Professeurs;
  std::string NomPole(std::uint32_t pole) override { return pole == 4 ? "Sciences" : pole == 5 ? "Vide" : ""; }
  // Pole 5 has a name but no teachers, even when the vector is full. A refusal on it therefore
  // comes from the empty list and not from a pole nobody knows.
  std::vector<std::uint32_t> ProfesseursPole(std::uint32_t pole) override {
    return pole == 4 ? Professeurs : std::vector<std::uint32_t>();
  }
};

class FicheImpressionPlanningForme : public essai::TFicheGrilleEssai {
 protected:
  // The school is opened first because the source's teachers are copied from what the opening
  // leaves in ecole. Clearing the source later leaves ecole as it was, so a test can still compare
  // with the full list.
  void SetUp() override {
    OuvrirEcole("fiche-planning.ZOK", essai::DescriptionEcoleSimple(0, 2, 3, 2, 2));
    sources.Professeurs = ecole.Professeurs;
  }
  // The environment holds the address of the source, which tests swap by setting Sources. Whatever
  // it points to must outlive the dialog built from it. Without an argument the planning is the
  // teachers' one.
  TEnvironnementFichePlanning Environnement(std::uint8_t genre = AffichagePlanningProfesseurs) {
    return EnvironnementEssai(genre, sources, services);
  }

  SourcesFichePlanning sources;
  // The second argument is the file name that the PDF tests look for under services.Dossier.
  essai::ServicesFicheGrille services{"brevanor-fiche-planning-", "planning.pdf"};
};

}  // namespace

TEST_F(FicheImpressionPlanningForme, OpensOnTheTeachersWithTheirTextsAndTicksTheChosenDays) {
  TFicheImpressionPlanning f(Environnement());
  EXPECT_TRUE(f.MessageImpressionImpossible.empty());
  f.Modele().Options();
  f.show();
  EXPECT_EQ(f.windowTitle().toStdString(), "Impression du planning des professeurs");
  EXPECT_EQ(f.LabelNombreRessourcesParGrille->text().toStdString(), "Nombre de professeurs par grille :");
  // The environment already fixes the kind to teachers, so the panel that chooses a kind stays out
  // of sight.
  EXPECT_FALSE(f.PanelSelectionGenre->isVisible());
  EXPECT_EQ(f.ButtonImprimer->Caption().toStdString(), "Imprimer");
  EXPECT_EQ(f.ComboBoxNombreRessourcesParGrille->value(), 12);

  // Monday and Wednesday ticked; the tick shows in their boxes only.
  f.PageControl1->SetTabIndex(2);
  // The days go straight into the options and not through clicks, so the two calls below are made
  // before the boxes are read.
  f.Modele().Options().JoursPlanning = {0, 2};
  f.Modele().AppliquerAffichage();
  f.Montrer();
  const TGrilleSemaine g = GrilleDeBase(base);
  // The ink comparison below needs Monday, Tuesday and Wednesday to be worked days: a disabled box
  // would be painted differently and Tuesday could not serve as the unticked reference.
  ASSERT_TRUE(g.JoursOuvres[0] && g.JoursOuvres[1] && g.JoursOuvres[2]);
  EXPECT_EQ(f.CheckBoxPlageJour[0]->Caption().toStdString(), f.Modele().NomsJours[0]);
  EXPECT_TRUE(f.CheckBoxPlageJour[0]->Checked());
  EXPECT_FALSE(f.CheckBoxPlageJour[1]->Checked());
  // A box is enabled exactly when the base's week grid marks its day as worked. The index is
  // printed on failure to tell which day differs.
  for (std::size_t j = 0; j < 7; ++j) EXPECT_EQ(f.CheckBoxPlageJour[j]->isEnabled(), g.JoursOuvres[j]) << j;
  const QImage image = Rendu(f, "fiche-impression-planning");
  // The three boxes are measured on one picture. Tuesday, enabled but unticked, gives the ink of a
  // bare box, and the ticked ones must pass it by more than 4: with Tuesday at 6, Monday needs at
  // least 11.
  const int lundi = essai::EncreCase(image, *f.CheckBoxPlageJour[0], f), mardi = essai::EncreCase(image, *f.CheckBoxPlageJour[1], f),
            mercredi = essai::EncreCase(image, *f.CheckBoxPlageJour[2], f);
  EXPECT_GT(lundi, mardi + 4);
  EXPECT_GT(mercredi, mardi + 4);

  // Unticking both by clicks ticks the first worked day again.
  QTest::mouseClick(f.CheckBoxPlageJour[2], Qt::LeftButton);
  QTest::mouseClick(f.CheckBoxPlageJour[0], Qt::LeftButton);
  EXPECT_EQ(f.Modele().Options().JoursPlanning, TypeJoursPlanning{0});
  EXPECT_TRUE(f.CheckBoxPlageJour[0]->Checked());
}

TEST_F(FicheImpressionPlanningForme, GridsPerPageAndFootnotesFollowTheirRulesInTheControls) {
  TFicheImpressionPlanning f(Environnement());
  f.show();
  f.PageControl1->SetTabIndex(2);
  // The number of grids per page is locked until its radio button is chosen. The click then frees
  // the list and locks the single grid choice, which no longer applies.
  EXPECT_FALSE(f.ComboBoxNombreGrillesParPage->isEnabled());
  QTest::mouseClick(f.RadioButtonNbGrillesParPage, Qt::LeftButton);
  EXPECT_TRUE(f.ComboBoxNombreGrillesParPage->isEnabled());
  EXPECT_FALSE(f.RadioButtonGrilleUnique->isEnabled());
  // Setting the index from code also emits Qt's change signal, so the model follows as it would
  // for a user. Index 1 stands for 2 grids and index 3, further down, for 4.
  f.ComboBoxNombreGrillesParPage->setCurrentIndex(1);  // 2
  EXPECT_EQ(f.Modele().Options().NbGrillesMaxParPage, 2);
  EXPECT_TRUE(f.CheckBoxMaximiserGrille->isEnabled());
  f.PageControl1->SetTabIndex(3);
  // With two grids a page, footnote mode 1 is still accepted, and the label gives its limit of two
  // lines.
  QTest::mouseClick(f.BoutonsRenvois[1], Qt::LeftButton);
  EXPECT_EQ(f.Modele().Options().GestionRenvois, 1);
  EXPECT_EQ(f.LabelInfoNbLignesSousGrille->text().toStdString(), "(max. 2 lignes)");
  f.ComboBoxNombreGrillesParPage->setCurrentIndex(3);  // 4
  // Four grids rule out mode 1. The dialog warns, moves the option to mode 2, ticks that button
  // and disables the former one. The count of exactly 1 also shows that none of the earlier steps
  // raised a message.
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(f.Modele().Options().GestionRenvois, 2);
  EXPECT_TRUE(f.BoutonsRenvois[2]->Checked());
  EXPECT_FALSE(f.BoutonsRenvois[1]->isEnabled());
}

TEST_F(FicheImpressionPlanningForme, APreviewGivesThePrintablesPagesAndThePDFTheLineLabels) {
  auto f = std::make_unique<TFicheImpressionPlanning>(Environnement());
  f->show();
  // A reference into the model, not a copy: the checks made after the preview read the same
  // options that the run worked with.
  TOptionsImprimablePlanning& o = f->Modele().Options();
  o.JoursPlanning = {0, 1};
  o.NbGrillesMaxParPage = 3;
  o.RenduGrille->EncadrerHoraires = true;
  // Keeps the date out of the header, so the page does not change with the day the test runs.
  f->Modele().Rapport.Options().EnteteDate = false;
  // A real click takes the whole path from the button to the test services, which record the page
  // count, the target, the page image and the waiting texts read below.
  QTest::mouseClick(f->ButtonApercu, Qt::LeftButton);
  EXPECT_GE(services.Pages, 1);
  EXPECT_EQ(services.CibleApercu, CibleGrilleImprimante);
  // Stops the test here if no page came, since the loop below reads its pixels.
  ASSERT_FALSE(services.Page.isNull());
  KitTest::Enregistrer(services.Page, "fiche-impression-planning-apercu");
  int encre = 0;
  // One pixel in four is sampled, every second column of every second row. A 100 by 100 area gives
  // 2500 samples. More than 100 dark ones are asked for, so a blank page fails.
  for (int y = 0; y < services.Page.height(); y += 2)
    for (int x = 0; x < services.Page.width(); x += 2)
      if (qGray(services.Page.pixel(x, y)) < 100) ++encre;
  EXPECT_GT(encre, 100);
  ASSERT_FALSE(services.Patiences.empty());
  EXPECT_EQ(services.Patiences.back(), "Aperçu en cours") << services.Patiences.back();
  // The run's values are gone: the user's show again.
  EXPECT_EQ(o.NbGrillesMaxParPage, 3);
  // Set to true before the preview, it must still be true after it, whatever the run needed for
  // itself.
  EXPECT_TRUE(o.RenduGrille->EncadrerHoraires);
  EXPECT_FALSE(o.SansEnchainementDesJours);

  // The PDF target: the print button's caption, then the file with the teachers' lines.
  f->PageControl1->SetTabIndex(0);
  // The target is chosen through the frame's model without the mouse. The print button's caption
  // must follow it, as the next check shows.
  f->FrameCible->Modele.CliquerCible(CibleGrillePDF);
  EXPECT_EQ(f->ButtonImprimer->Caption().toStdString(), TraduitCadreImpression("VclQrImprimanteGenererUnPdf").toStdString());
  // Called with false it prints instead of previewing, and with the PDF target the result is the
  // file looked for just below.
  f->ApercuOuImprimer(false);
  const std::filesystem::path pdf = services.Dossier / "planning.pdf";
  // The last message the dialog raised explains a missing file. The test for an empty list comes
  // first because back() may not be called on an empty vector.
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages.empty() ? std::string() : messages.back());
  // With -raw the text comes in the order of the page's content, and the final dash sends it to
  // standard output, where the helper picks it up.
  const std::string texte = essai::Commande("pdftotext -raw '" + pdf.string() + "' -");
  for (std::uint32_t p : ecole.Professeurs)
    EXPECT_NE(texte.find(RognerImp(TAccesProfesseurs::GetNom(base, p))), std::string::npos) << texte;
}

TEST_F(FicheImpressionPlanningForme, OptionsWrittenAtClosingAreReadAtTheNextOpening) {
  {
    // The inner block destroys this first dialog before the second is made, so the second can only
    // know the values through what was saved.
    TFicheImpressionPlanning f(Environnement(AffichagePlanningSalles));
    f.show();
    EXPECT_EQ(f.LabelNombreRessourcesParGrille->text().toStdString(), "Nombre de salles par grille :");
    f.ComboBoxNombreRessourcesParGrille->setValue(5);
    // The spaces around the text are there on purpose: they must be gone when the footer is read
    // back, while those between the words stay.
    f.EditPiedGrille->setText("  Pied des salles ");
    // The open tab is one of the remembered values too. It is moved to 2 here and expected at 2 in
    // the next dialog.
    f.PageControl1->SetTabIndex(2);
    f.close();
  }
  // The closing has written the options under this name in the bag that the second dialog reads.
  EXPECT_TRUE(sac->Existe("OptionsRapport"));
  TFicheImpressionPlanning g(Environnement(AffichagePlanningSalles));
  g.show();
  EXPECT_EQ(g.Modele().Options().NbTranchesParGrille, 5);
  EXPECT_EQ(g.Modele().Options().PiedGrilles, "Pied des salles");
  EXPECT_EQ(g.EditPiedGrille->text().toStdString(), "Pied des salles");
  EXPECT_EQ(g.PageControl1->TabIndex(), 2);
}

TEST_F(FicheImpressionPlanningForme, AnEmptySelectionOpensNoDialogAndAGeneralPlanningOffersTheKinds) {
  // Declared before the dialogs, so it is destroyed after them and their pointer to it stays
  // valid.
  SourcesFichePlanning vide;
  TEnvironnementFichePlanning e = Environnement(AffichagePlanningClasses);
  e.Sources = &vide;
  TFicheImpressionPlanning f(e);
  // The refusal is already known after construction, before any show. A caller must read this
  // message first and open the dialog only when it is empty.
  EXPECT_EQ(f.MessageImpressionImpossible, "Aucune donnée à imprimer");

  // A planning of lessons does not depend on a list of chosen resources: with the same empty
  // source it still opens and offers three kinds.
  TEnvironnementFichePlanning eg = Environnement(AffichagePlanningCours);
  eg.Sources = &vide;
  TFicheImpressionPlanning g(eg);
  EXPECT_TRUE(g.MessageImpressionImpossible.empty());
  g.show();
  // isHidden tells whether the widget itself was hidden, whatever its parents do. isVisible would
  // also be false for a shown group lying on a tab that is not the current one.
  EXPECT_FALSE(g.PanelSelectionGenre->isHidden());
  EXPECT_EQ(g.ComboBoxChoixGenreRess->count(), 3);
  g.PageControl1->SetTabIndex(1);
  EXPECT_FALSE(g.GroupBoxIdentRessources->isHidden());
  // Choosing the second kind swaps the groups of the content tab: the resources' identity goes and
  // the lessons to print come.
  g.ComboBoxChoixGenreRess->setCurrentIndex(1);
  EXPECT_EQ(g.Modele().GenreContenu(), 1);
  EXPECT_TRUE(g.GroupBoxIdentRessources->isHidden());
  EXPECT_FALSE(g.GroupBoxCoursAImprimer->isHidden());
  (void)Rendu(g, "fiche-impression-planning-general-contenu");
}

TEST_F(FicheImpressionPlanningForme, TheProgramMakesTheDialogByItsClassNameOnTheCurrentBase) {
  // The factory's lambda captures this variable by reference. Giving it a value later changes what
  // the next dialog finds, with no new registration.
  ISourcesRessourcesImp* listes = nullptr;
  // Describes a single printer, also the default one, with a fixed resolution of 300, so the test
  // does not depend on the printers installed on the machine.
  TZoKPrinter imprimante{TPiloteImprimantes{.Noms = [] { return std::vector<std::string>{"Essai"}; },
                                            .ParDefaut = [] { return std::string("Essai"); },
                                            .Resolution = [](const std::string&) { return 300; }}};
  TFabriqueFichePlanning fabrique;
  imprimante.FichierPdf = (services.Dossier / "imprimante.pdf").string();
  fabrique.Imprimante = &imprimante;
  fabrique.Contexte = &impression;
  fabrique.Base = [this] { return static_cast<TNetBase*>(base); };
  fabrique.Genre = [] { return AffichagePlanningProfesseurs; };
  fabrique.Sources = [&listes] { return listes; };
  EnregistrerFicheImpressionPlanning(fabrique);
  // Without the displays' lists nothing can be printed: the dialog says so instead of opening.
  std::unique_ptr<QWidget> sans(ConstruireFiche("TFicheImpressionPlanning"));
  auto* f = dynamic_cast<TFicheImpressionPlanning*>(sans.get());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->MessageImpressionImpossible, "Aucune donnée à imprimer");
  listes = &sources;
  std::unique_ptr<QWidget> avec(ConstruireFiche("TFicheImpressionPlanning"));
  f = dynamic_cast<TFicheImpressionPlanning*>(avec.get());
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->MessageImpressionImpossible.empty());
  // The test gave the factory no services, and the dialog has its own.
  EXPECT_NE(f->ServicesPropres, nullptr);
  // Registering an empty factory takes the class out again, which also keeps lambdas that point at
  // this test's local variables from being called after it ends.
  EnregistrerFicheImpressionPlanning({});
  EXPECT_FALSE(ClasseFicheEnregistree("TFicheImpressionPlanning"));

  // The subject-pole dialog: without poles it refuses; with the current pole's teachers it opens.
  PolesFichePlanning poles;
  poles.Professeurs = ecole.Professeurs;
  // At this point the factory has neither poles nor a current pole, hence the refusal that
  // follows.
  EnregistrerFicheImpressionPlanningPole(fabrique);
  std::unique_ptr<QWidget> sansPole(ConstruireFiche("TFicheImpressionPlanningPoleDisciplinaire"));
  auto* p = dynamic_cast<TFicheImpressionPlanningPoleDisciplinaire*>(sansPole.get());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->MessageImpressionImpossible, "Aucune donnée à imprimer");
  fabrique.Poles = [&poles]() -> IPolesImpression* { return &poles; };
  fabrique.PoleCourant = [] { return 4u; };
  // Registered again now that both pole functions are set, so the test does not count on an
  // earlier registration noticing later changes to the factory.
  EnregistrerFicheImpressionPlanningPole(fabrique);
  std::unique_ptr<QWidget> avecPole(ConstruireFiche("TFicheImpressionPlanningPoleDisciplinaire"));
  p = dynamic_cast<TFicheImpressionPlanningPoleDisciplinaire*>(avecPole.get());
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->MessageImpressionImpossible.empty());
  EnregistrerFicheImpressionPlanningPole({});
  EXPECT_FALSE(ClasseFicheEnregistree("TFicheImpressionPlanningPoleDisciplinaire"));
}

TEST_F(FicheImpressionPlanningForme, APoleWithoutTeacherOpensNoDialog) {
  PolesFichePlanning poles;
  // The teachers are filled in although pole 5 never gives them, which leaves the chosen pole as
  // the only reason for the refusal.
  poles.Professeurs = ecole.Professeurs;
  TEnvironnementFichePlanning e = Environnement();
  e.Poles = &poles, e.Pole = 5;
  TFicheImpressionPlanningPoleDisciplinaire f(e);
  EXPECT_EQ(f.MessageImpressionImpossible, "Aucune donnée à imprimer");
  EXPECT_EQ(f.NomClasse(), "TFicheImpressionPlanningPoleDisciplinaire");
}

TEST_F(FicheImpressionPlanningForme, ThePoleDialogPrintsThePolesTeachersUnderItsName) {
  // One teacher is left out of the pole and at least one must remain to be printed. From teachers
  // A, B, C the reversed range without its last item gives C, B.
  ASSERT_GE(ecole.Professeurs.size(), 2u);
  PolesFichePlanning poles;
  // Every teacher but the first, in reverse order.
  poles.Professeurs.assign(ecole.Professeurs.rbegin(), ecole.Professeurs.rend() - 1);
  TEnvironnementFichePlanning e = Environnement();
  e.Poles = &poles, e.Pole = 4;
  sources.Professeurs.clear();  // the display's selection is never the pole's lines
  auto f = std::make_unique<TFicheImpressionPlanningPoleDisciplinaire>(e);
  EXPECT_TRUE(f->MessageImpressionImpossible.empty());
  f->show();
  EXPECT_EQ(f->windowTitle().toStdString(), "Impression du planning du pôle disciplinaire");
  EXPECT_EQ(f->height(), 577);
  EXPECT_TRUE(f->PanelSelectionGenre->isHidden());
  EXPECT_TRUE(f->FrameChoixDonnees->isHidden());
  EXPECT_EQ(f->LabelNombreRessourcesParGrille->text().toStdString(), "Nombre de professeurs par grille :");
  EXPECT_EQ(f->Rapport().Options().TitreRapport, "Planning pôle disciplinaire - Professeurs");
  EXPECT_FALSE(f->Modele().Options().RenduGrille->HorairesEnLignes);

  // The pole's box in the title group, unticked, then ticked by a click.
  f->PageControl1->SetTabIndex(1);
  // The box is reached through a pointer, so its presence is settled before it is used.
  ASSERT_NE(f->CheckBoxTitrePole, nullptr);
  EXPECT_EQ(f->CheckBoxTitrePole->Caption().toStdString(), "Pôle d'activités");
  EXPECT_FALSE(f->CheckBoxTitrePole->Checked());
  // The same box is measured before and after the click. Its caption and frame do not change, so
  // the extra ink is the tick.
  const int avant = essai::EncreCase(Rendu(*f, "fiche-impression-planning-pole-avant"), *f->CheckBoxTitrePole, *f);
  QTest::mouseClick(f->CheckBoxTitrePole, Qt::LeftButton);
  // The tick must reach the model as a bit of the title's content, and this is tested apart from
  // what is painted.
  EXPECT_NE(f->Modele().Options().ContenuTitre & BitImp(impTitrePole), 0);
  const QImage image = Rendu(*f, "fiche-impression-planning-pole");
  EXPECT_GT(essai::EncreCase(image, *f->CheckBoxTitrePole, *f), avant + 4);

  // The PDF: the pole's name before the title, the pole's teachers only.
  TOptionsImprimablePlanning& o = f->Modele().Options();
  o.JoursPlanning = {0};
  o.GrilleAImprimer = 1;
  f->Modele().Rapport.Options().EnteteDate = false;
  QTest::mouseClick(f->ButtonApercu, Qt::LeftButton);
  EXPECT_GE(services.Pages, 1);
  ASSERT_FALSE(services.Page.isNull());
  KitTest::Enregistrer(services.Page, "planning-pole-apercu");
  f->PageControl1->SetTabIndex(0);
  f->FrameCible->Modele.CliquerCible(CibleGrillePDF);
  f->ApercuOuImprimer(false);
  const std::filesystem::path pdf = services.Dossier / "planning.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf)) << (messages.empty() ? std::string() : messages.back());
  const std::string texte = essai::Commande("pdftotext -raw '" + pdf.string() + "' -");
  // The separator is part of the search, so the name must stand in front of something else, as it
  // does before a title.
  EXPECT_NE(texte.find("Sciences - "), std::string::npos) << texte;
  for (std::uint32_t p : poles.Professeurs)
    EXPECT_NE(texte.find(RognerImp(TAccesProfesseurs::GetNom(base, p))), std::string::npos) << texte;
  // The teacher left out of the pole must not appear. This holds only while that name is not
  // contained in another text of the page.
  EXPECT_EQ(texte.find(RognerImp(TAccesProfesseurs::GetNom(base, ecole.Professeurs[0]))), std::string::npos) << texte;
}
