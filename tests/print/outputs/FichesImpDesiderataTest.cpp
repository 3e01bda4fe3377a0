// The meeting wish form dialogs opened headless on a school built by the product's orders with
// invented families and the meetings stood in for: refused without data, the sheet options
// enabled with the sheet mode and saved in its bag, the families' sheets and the teachers'
// sheets printed to PDF files read back with pdftotext, one document per student, guardian or
// teacher in the chosen folder.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <filesystem>

#include "OutilsDialoguesListes.h"
#include "OutilsPDF.h"
#include "kernel/Traduire.h"
#include "platform/Dates.h"
#include "print/lists/meetings/DesiderataProfesseurImp.h"
#include "print/lists/OutilsRencontresImp.h"
#include "print/outputs/FicheImpRessourceListe.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;

// Each test follows the same path: it adds students and guardians to Familles, records wishes in r
// with Voeu, fills the session's students where the parents' dialog needs them, then opens a
// dialog and clicks its real controls. The dialogs hold plain pointers to r and Sac, so they are
// kept as locals of the test and die before the fixture does.
class FichesImpDesiderata : public essai::EssaiDialoguesListes {
 protected:
  // Preparer comes first because Base, Dossier and Ecole are used by every line after it.
  void SetUp() override {
    Preparer("brevanor-fiches-desiderata", essai::DescriptionEcoleSimple(0, 2, 6, 2, 1), 2);
    Fichier = Dossier / "desiderata.pdf";
    r.base = Base;
    r.Classes = {Ecole.Classes[0], Ecole.Classes[1]};
    // The start is in minutes from midnight: 8 * 60 = 480 is 8:00, and 120 minutes bring the end
    // to 10:00. The hour columns checked on the family sheet follow from these two values.
    r.LaSession = {"Rencontres de décembre", platform::EncoderDate(2026, 12, 10), 8 * 60, 120, 10};
    Familles.Base = Base;
  }
  // The dialog takes over the content, and the caller owns the dialog. A refusal does not show as
  // a null pointer: it is read in MessageImpressionImpossible, which tests check before they use
  // the panel.
  std::unique_ptr<TFicheImpRessourceListe> Ouvrir(const TDeclarationListeRessource& d,
                                                  std::unique_ptr<IContenuListeRessource> contenu) {
    auto dialogue = std::unique_ptr<TFicheImpRessourceListe>(
        TFicheImpRessourceListe::Creer(d, std::move(contenu), Colonnes, TypeGroupeZOK, Base));
    // The bag is set before show(), so that anything read from it on showing is already there. Sac
    // keeps the ownership, which lets a second dialog find what the first one saved.
    dialogue->Proprietes = Sac.get();
    dialogue->show();
    return dialogue;
  }
  // The genre picks the students' or the guardians' display under one declaration. The same r
  // serves as both meeting sources.
  std::unique_ptr<TFicheImpRessourceListe> Parents(std::int32_t genre) {
    return Ouvrir(DeclarationDesiderataParentsEleves,
                  std::make_unique<TContenuDesiderataParentsElevesImp>(Base, &r, &r, genre));
  }
  std::unique_ptr<TFicheImpRessourceListe> Professeurs() {
    return Ouvrir(DeclarationDesiderataProfesseur, std::make_unique<TContenuDesiderataProfesseurImp>(Base, &r, &r));
  }
  // The teacher is an index in Ecole.Professeurs, while the student and the guardians are given by
  // their numbers. Numbering starts at 1 and follows the size of the list: the first wish gets 1,
  // the second 2. For the parents' dialogs, call RemplirElevesSession after the last wish.
  void Voeu(std::size_t professeur, std::uint32_t eleve, std::vector<std::uint32_t> responsables) {
    TRencontreImp m;
    m.Numero = static_cast<std::uint32_t>(r.Rencontres.size()) + 1;
    // The same session number as the 1 passed to RemplirElevesSession in the tests.
    m.Session = 1;
    m.Professeur = Ecole.Professeurs[professeur];
    m.Eleve = eleve;
    m.Matiere = Ecole.Matieres[0];
    m.Duree = 10;
    m.Responsables = std::move(responsables);
    r.Rencontres.push_back(m);
  }
  // The one-document-per-resource option is written straight in the panel's model, after the PDF
  // target is chosen and before the click that prints. The files can be read as soon as this
  // returns.
  void Imprimer(TFicheImpRessourceListe& d, bool parRessource) {
    TBVSkinImprimanteListe& panneau = d.SortieZOK()->Forme();
    QTest::mouseClick(panneau.ChoixDonnee(1), Qt::LeftButton);
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    panneau.Modele().OptionsDuPDF()->UnDocumentParRessource = parRessource;
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
    EXPECT_EQ(d.ModalResult, 1);
  }
  // With -layout the text keeps the columns of the page, which the searches for neighbouring words
  // count on; the final "-" sends it to the standard output instead of a file.
  static std::string Texte(const fs::path& pdf) { return essai::Commande("pdftotext -layout '" + pdf.string() + "' -"); }
  // The search restarts one character after each match, so overlapping matches count too: "aa" is
  // found twice in "aaa". An empty piece would match at every position, giving 4 for "abc".
  static std::size_t Compter(const std::string& texte, const std::string& morceau) {
    std::size_t n = 0;
    for (std::size_t i = texte.find(morceau); i != std::string::npos; i = texte.find(morceau, i + 1)) ++n;
    return n;
  }
  // The way back to the list mode is a click on RadioButtonDesiderata.
  void Feuille(TFicheImpRessourceListe& d) {
    QTest::mouseClick(d.ControleMembre("RadioButtonFicheRenseignement"), Qt::LeftButton);
  }
  // Only the first page is drawn, at 60 dots an inch. With -singlefile the tool adds no page
  // number, so the picture is exactly the base name plus ".png".
  QImage Page(const fs::path& pdf, const std::string& nom) {
    const fs::path base = Dossier / nom;
    (void)essai::Commande("pdftoppm -r 60 -f 1 -l 1 -singlefile -png '" + pdf.string() + "' '" + base.string() + "'");
    // A picture that could not be read gives a null image, which the sheet tests check on return.
    QImage image((base.string() + ".png").c_str());
    Enregistrer(image, nom.c_str());
    return image;
  }

  TRencontresEssai r;
  TFamillesEssai Familles;
  // A new bag for each test, as the fixture is built anew: the first dialog starts from the
  // default options, and later ones in the same test from the saved options.
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

// Neither wish form offers the choice of all: it is disabled, the extraction chosen; the
// options pages read as the forms' contents and customisation.
TEST_F(FichesImpDesiderata, NoChoiceOfAllTheExtractionChosen) {
  const std::uint32_t e = Familles.Eleve("MARTIN", "Léo", Ecole.Classes[0]);
  Familles.Lier(e, Familles.Responsable("MARTIN", "Anne"));
  Voeu(0, e, {});
  TListeRessourcesRencontreImp::RemplirElevesSession(r, 1, 0);
  // The teachers' dialog takes its teachers from this list, not from the session's students.
  r.Profs = {Ecole.Professeurs[0]};
  std::unique_ptr<TFicheImpRessourceListe> dialogues[] = {Parents(GenreRencontreEleves), Professeurs()};
  for (const auto& d : dialogues) {
    ASSERT_TRUE(d->MessageImpressionImpossible.empty());
    TBVSkinImprimanteListe& panneau = d->SortieZOK()->Forme();
    EXPECT_FALSE(panneau.ChoixDonnee(ChoixImpTout)->isEnabled());
    EXPECT_FALSE(panneau.ChoixDonnee(ChoixImpTout)->Checked());
    EXPECT_EQ(panneau.Modele().ChoixDonnees(), ChoixImpExtraction);
    // Both dialogs share these two captions, although one key is named after the teachers and the
    // other after the parents.
    EXPECT_EQ(panneau.Page(2)->Caption().toStdString(), TraduireOuCle("FicImpGrilleRencontreProfesseurContenu"));
    EXPECT_EQ(panneau.Page(3)->Caption().toStdString(), TraduireOuCle("FicImpDesiderataParentsElevesPersonnalisation"));
  }
  (void)Rendu(*dialogues[0], "desiderata-parents-dialogue");
}

// The list mode's layout group and the sheet's groups show with their mode; the introduction
// and the legend are on the customisation page, shown in the sheet mode only, while the
// contents page, which holds the choice of what to print, stays shown in both modes.
TEST_F(FichesImpDesiderata, GroupsAndPagesFollowTheMode) {
  const std::uint32_t e = Familles.Eleve("MARTIN", "Léo", Ecole.Classes[0]);
  Familles.Lier(e, Familles.Responsable("MARTIN", "Anne"));
  Voeu(0, e, {});
  TListeRessourcesRencontreImp::RemplirElevesSession(r, 1, 0);
  r.Profs = {Ecole.Professeurs[0]};
  struct TCas {
    std::unique_ptr<TFicheImpRessourceListe> Dialogue;
    bool EnTeteSelonMode;  // the sheet header shows in the sheet mode only
  };
  TCas cas[] = {{Parents(GenreRencontreEleves), true}, {Professeurs(), false}};
  for (TCas& c : cas) {
    TFicheImpRessourceListe& d = *c.Dialogue;
    TBVSkinImprimanteListe& panneau = d.SortieZOK()->Forme();
    QWidget* option = d.ControleMembre("GroupBoxOption");
    QWidget* entete = d.ControleMembre("GroupBoxEnteteFiche");
    QWidget* intro = d.ControleMembre("GroupBoxTexteIntroduction");
    QWidget* legende = d.ControleMembre("GroupBoxLegende");
    ASSERT_TRUE(option && entete && intro && legende);
    EXPECT_EQ(intro->parentWidget(), panneau.Page(3));
    EXPECT_EQ(legende->parentWidget(), panneau.Page(3));
    EXPECT_EQ(option->parentWidget(), panneau.Page(2));
    // The list mode comes a second time to show that leaving the sheet mode puts the groups and
    // the page back as they were.
    for (const bool feuille : {false, true, false}) {
      QTest::mouseClick(d.ControleMembre(feuille ? "RadioButtonFicheRenseignement" : "RadioButtonDesiderata"),
                        Qt::LeftButton);
      SCOPED_TRACE(feuille ? "sheet" : "list");
      EXPECT_TRUE(panneau.Page(2)->TabVisible());
      EXPECT_EQ(panneau.Page(3)->TabVisible(), feuille);
      // Visibility is asked relative to the page: a page that is not the active one is hidden, and
      // isVisible() would then be false whatever the mode.
      EXPECT_EQ(option->isVisibleTo(panneau.Page(2)), !feuille);
      // For the parents this gives false, true, false over the three passes; for the teachers it
      // is true each time.
      EXPECT_EQ(entete->isVisibleTo(panneau.Page(2)), feuille || !c.EnTeteSelonMode);
      EXPECT_EQ(intro->isVisibleTo(panneau.Page(3)), feuille);
    }
  }
  // The loop left the dialog in the list mode, where the customisation page is hidden, so the
  // sheet mode is chosen again before the page is drawn.
  QTest::mouseClick(cas[0].Dialogue->ControleMembre("RadioButtonFicheRenseignement"), Qt::LeftButton);
  QWidget* page = cas[0].Dialogue->SortieZOK()->Forme().Page(3);
  page->show();
  (void)Rendu(*page, "personnalisation-desiderata-parents");
}

// Each mode keeps its own page settings, through a change of mode and a reopening.
TEST_F(FichesImpDesiderata, EachModeKeepsItsOwnPageSettings) {
  const std::uint32_t e = Familles.Eleve("MARTIN", "Léo", Ecole.Classes[0]);
  Familles.Lier(e, Familles.Responsable("MARTIN", "Anne"));
  Voeu(0, e, {});
  TListeRessourcesRencontreImp::RemplirElevesSession(r, 1, 0);
  const auto liste = [](TFicheImpRessourceListe& d) {
    QTest::mouseClick(d.ControleMembre("RadioButtonDesiderata"), Qt::LeftButton);
  };
  {
    // The inner block destroys this dialog before the next one opens, so the second can only know
    // the settings through the bag.
    auto d = Parents(GenreRencontreEleves);
    TBVSkinImprimanteListe& panneau = d->SortieZOK()->Forme();
    // Portrait must be the starting state, otherwise setting landscape would change nothing and
    // the checks below would prove nothing.
    ASSERT_TRUE(panneau.EstPortrait());
    panneau.SetPortrait(false);  // the list in landscape
    Feuille(*d);
    EXPECT_FALSE(panneau.EstPortrait()) << "a mode without settings of its own starts from those shown";
    panneau.SetPortrait(true);
    liste(*d);
    EXPECT_FALSE(panneau.EstPortrait());
    Feuille(*d);
    EXPECT_TRUE(panneau.EstPortrait());
    // The dialog closes in the list mode, the mode in which the next one is expected to open.
    liste(*d);
  }
  auto d = Parents(GenreRencontreEleves);
  TBVSkinImprimanteListe& panneau = d->SortieZOK()->Forme();
  // Checked before any click: the reopened dialog is in the list mode with its landscape, and the
  // sheet's portrait comes back only with its own mode.
  EXPECT_FALSE(panneau.EstPortrait());
  Feuille(*d);
  EXPECT_TRUE(panneau.EstPortrait());
}

// The student option belongs to the list mode and the unavailability grid to the sheet mode, so
// exactly one of the two boxes is enabled at a time.
TEST_F(FichesImpDesiderata, RefusedWithoutMeetingsAndSheetOptionsFollowTheMode) {
  // Null sources are a valid input here: the dialog is still built and carries the refusal
  // message. It lives only until the end of this statement.
  EXPECT_EQ(Ouvrir(DeclarationDesiderataParentsEleves,
                   std::make_unique<TContenuDesiderataParentsElevesImp>(Base, nullptr, nullptr, GenreRencontreEleves))
                ->MessageImpressionImpossible,
            TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  const std::uint32_t e = Familles.Eleve("MARTIN", "Léo", Ecole.Classes[0]);
  Familles.Lier(e, Familles.Responsable("MARTIN", "Anne"));
  Voeu(0, e, {});
  TListeRessourcesRencontreImp::RemplirElevesSession(r, 1, 0);
  auto d = Parents(GenreRencontreEleves);
  ASSERT_TRUE(d->MessageImpressionImpossible.empty());
  EXPECT_EQ(d->height(), 573);
  QWidget* grille = d->ControleMembre("CheckBoxSaisieIndisponibilites");
  QWidget* uneListe = d->ControleMembre("CheckBoxUneListeParEleve");
  ASSERT_NE(grille, nullptr);
  ASSERT_NE(uneListe, nullptr);
  // With an empty bag the dialog opens in the list mode.
  EXPECT_FALSE(grille->isEnabled());
  EXPECT_TRUE(uneListe->isEnabled());
  Feuille(*d);
  // The member's groups as the options page shows them.
  QWidget* page = grille->parentWidget()->parentWidget();
  page->show();
  (void)Rendu(*page, "options-desiderata-parents");
  EXPECT_TRUE(grille->isEnabled());
  EXPECT_FALSE(uneListe->isEnabled());
  // This click has to follow the change of mode, since a disabled box ignores the mouse.
  QTest::mouseClick(grille, Qt::LeftButton);
  // The dialog is destroyed before the bag is read, so that its options have been saved.
  d.reset();
  // Each mode's keys in its own bag.
  EXPECT_FALSE(Sac->LireBooleen("EstImpressionDesiderata", true));
  // The default passed is the opposite of the value expected, here and for the other keys: a key
  // that was never written would return the default and fail the check.
  EXPECT_TRUE(Sac->LireBooleen("BrancheRensignement.Corps.SaisieIndisponibilites", false));
  EXPECT_FALSE(Sac->LireBooleen("BrancheDesiderata.UneListeParEleve", true));
  // From the guardians display the option names the guardians.
  auto g = Parents(GenreRencontreResponsables);
  // The cast gives null both for a missing control and for one of another type.
  auto* caseListe = dynamic_cast<TBVSkinCheckBox*>(g->ControleMembre("CheckBoxUneListeParEleve"));
  ASSERT_NE(caseListe, nullptr);
  EXPECT_EQ(caseListe->Caption().toStdString(), "Une liste par responsable");
}

// The younger child has no wish and reaches the sheets only through the family links. Two
// guardians with one sheet each, and one child without wish on each sheet, give the counts of 2
// below.
TEST_F(FichesImpDesiderata, FamilySheetTwoChildrenSideBySideAChildWithoutWishAndTheGrid) {
  const std::uint32_t g1 = Familles.Responsable("MARTIN", "Anne", "3 rue des Lilas", "75011");
  const std::uint32_t g2 = Familles.Responsable("MARTIN", "Marc");
  const std::uint32_t aine = Familles.Eleve("MARTIN", "Léo", Ecole.Classes[0]);
  const std::uint32_t cadet = Familles.Eleve("MARTIN", "Zoé", Ecole.Classes[1]);
  Familles.Lier(aine, g1, g2);
  Familles.Lier(cadet, g1, g2);
  Voeu(0, aine, {g1, g2});
  Voeu(1, aine, {g1, g2});
  TListeRessourcesRencontreImp::RemplirElevesSession(r, 1, 0);
  auto d = Parents(GenreRencontreEleves);
  ASSERT_TRUE(d->MessageImpressionImpossible.empty());
  Feuille(*d);
  QTest::mouseClick(d->ControleMembre("CheckBoxSaisieIndisponibilites"), Qt::LeftButton);
  // Without one document per resource, both guardians' sheets go into a single file.
  Imprimer(*d, false);
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string t = Texte(fichiers[0]);
  // A sheet for each guardian, each with both children, the elder (more wishes) first.
  EXPECT_EQ(Compter(t, TraduireOuCle("FicImpDesiderataProfesseurHachurezLesZones")), 2u) << t;
  EXPECT_EQ(Compter(t, TraduireOuCle("FicImpDesiderataProfesseurAucuneRencontre")), 2u) << t;
  EXPECT_LT(t.find("Léo MARTIN"), t.find("Zoé MARTIN")) << t;
  EXPECT_NE(t.find("3 rue des Lilas"), std::string::npos) << t;
  EXPECT_NE(t.find("Collège Jean Moulin"), std::string::npos) << t;
  EXPECT_NE(t.find(TraduireOuCle("FicImpDesiderataParentsElevesRappelResponsableRencontre")), std::string::npos) << t;
  // Two children: the level captions are letters; a two-hour session from 8:00 gives two hour
  // columns.
  EXPECT_EQ(t.find(TraduireOuCle("FicImpDesiderataParentsElevesSouhaitee")), std::string::npos) << t;
  EXPECT_NE(t.find("8h00"), std::string::npos) << t;
  EXPECT_NE(t.find("9h00"), std::string::npos) << t;
  // The session ends at 10:00, so no column starts there. The two trailing spaces limit the search
  // to a caption followed by a gap.
  EXPECT_EQ(t.find("10h00  "), std::string::npos) << t;
  EXPECT_NE(t.find("45 min"), std::string::npos) << t;
  const QImage page = Page(fichiers[0], "fiche-desiderata-parents");
  EXPECT_FALSE(page.isNull());
}

// The two families have different surnames, classes and teachers, so each document can be checked
// to hold its own family and nothing of the other.
TEST_F(FichesImpDesiderata, OneDocumentPerStudentGuardianAndTeacherTheOptionKeepsItsValue) {
  const std::uint32_t g1 = Familles.Responsable("BRUN", "Marc"), g2 = Familles.Responsable("ROCHE", "Anne");
  const std::uint32_t e1 = Familles.Eleve("BRUN", "Zoé", Ecole.Classes[0], platform::EncoderDate(2009, 5, 3));
  const std::uint32_t e2 = Familles.Eleve("ROCHE", "Paul", Ecole.Classes[1], platform::EncoderDate(2010, 1, 20));
  Familles.Lier(e1, g1);
  Familles.Lier(e2, g2);
  Voeu(0, e1, {g1});
  Voeu(1, e2, {g2});
  // Each display has its own source: Profs for the teachers, Resp for the guardians, and the
  // students filled in the session.
  r.Profs = {Ecole.Professeurs[0], Ecole.Professeurs[1]};
  r.Resp = {g1, g2};
  TListeRessourcesRencontreImp::RemplirElevesSession(r, 1, 0);
  // The dialog is given as a function so that it is opened inside the loop, after the previous one
  // has been destroyed. A student's file carries the name without accents and the birth date as
  // day, month, year: 3 May 2009 gives "03052009". A guardian's file has the name alone.
  struct TCas {
    const char* Nom;
    std::function<std::unique_ptr<TFicheImpRessourceListe>()> Ouvrir;
    std::string Fin1, Fin2, Cle;
  } cas[] = {
      {"eleves", [&] { return Parents(GenreRencontreEleves); }, "BRUN Zoe 03052009.pdf", "ROCHE Paul 20012010.pdf",
       "BrancheDesiderata.UneListeParEleve"},
      {"responsables", [&] { return Parents(GenreRencontreResponsables); }, "BRUN Marc.pdf", "ROCHE Anne.pdf",
       "BrancheDesiderata.UneListeParEleve"},
      {"professeurs", [&] { return Professeurs(); },
       TNomsRessourcesBase(Base).NomProfesseur(Ecole.Professeurs[0]) + ".pdf",
       TNomsRessourcesBase(Base).NomProfesseur(Ecole.Professeurs[1]) + ".pdf", "BrancheDesiderata.UneListeParProf"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Files left by the previous case would add to the count of 2.
    for (const fs::path& f : FichiersPDF()) fs::remove(f);
    auto d = c.Ouvrir();
    ASSERT_TRUE(d->MessageImpressionImpossible.empty());
    Imprimer(*d, true);
    const auto fichiers = FichiersPDF();
    ASSERT_EQ(fichiers.size(), 2u);
    for (const fs::path& f : fichiers) EXPECT_EQ(f.parent_path(), Fichier.parent_path()) << f;
    // Only the end of the file name is compared, so whatever comes before the resource's name does
    // not matter.
    const auto finit = [&](const std::string& fin) {
      return std::find_if(fichiers.begin(), fichiers.end(), [&](const fs::path& f) {
        return f.filename().string().ends_with(fin);
      });
    };
    const auto premier = finit(c.Fin1);
    // Reading both entries in the message is valid because the size was asserted to be 2.
    ASSERT_NE(premier, fichiers.end()) << fichiers[0] << " " << fichiers[1];
    ASSERT_NE(finit(c.Fin2), fichiers.end()) << fichiers[0] << " " << fichiers[1];
    const std::string t = Texte(*premier);
    (void)Page(*premier, std::string("liste-desiderata-") + c.Nom);
    EXPECT_NE(t.find("BRUN"), std::string::npos) << t;
    // This holds for the teachers too: the first teacher's only wish is for the BRUN student, the
    // second's for the ROCHE one.
    EXPECT_EQ(t.find("ROCHE"), std::string::npos) << t;
    d.reset();
    // Printing one document per resource splits the files without turning on the saved option of
    // one list per resource, which stays false.
    EXPECT_FALSE(Sac->LireBooleen(c.Cle, true));
  }
}

// The students of the session are not filled here: the teacher's sheet needs only the teacher in
// Profs and the recorded wish.
TEST_F(FichesImpDesiderata, TeacherSheetHeaderLegendAndStudentsByClass) {
  const std::uint32_t g = Familles.Responsable("MARTIN", "Anne");
  const std::uint32_t e = Familles.Eleve("MARTIN", "Léo", Ecole.Classes[0]);
  Familles.Lier(e, g);
  Voeu(0, e, {g});
  r.Profs = {Ecole.Professeurs[0]};
  auto d = Professeurs();
  ASSERT_TRUE(d->MessageImpressionImpossible.empty());
  // The teachers' dialog has a height of its own, different from the 573 of the parents' one.
  EXPECT_EQ(d->height(), 532);
  Feuille(*d);
  // The box starts checked, so this click removes the duration columns.
  QTest::mouseClick(d->ControleMembre("CheckBoxAvecDureeRencontre"), Qt::LeftButton);
  Imprimer(*d, false);
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string t = Texte(fichiers[0]);
  // Without the duration columns the duration is one sentence ending with ".".
  EXPECT_NE(t.find(TraduireOuCle("FicImpDesiderataProfesseurDureeRencontre") + " 10 mn."), std::string::npos) << t;
  // The teacher's sheet puts the surname first, whereas the family sheet prints "Léo MARTIN".
  EXPECT_NE(t.find("MARTIN Léo"), std::string::npos) << t;
  EXPECT_NE(t.find(NomClasseRencontre(Base, Ecole.Classes[0])), std::string::npos) << t;
  EXPECT_NE(t.find(TraduireOuCle("FicImpDesiderataProfesseurLegendes")), std::string::npos) << t;
  // The title of the parents' wish list must not appear on a teacher's sheet.
  EXPECT_EQ(t.find(TraduireOuCle("FicImpDesiderataParentsElevesListeDesDesiderata")), std::string::npos) << t;
  const QImage page = Page(fichiers[0], "fiche-desiderata-professeur");
  EXPECT_FALSE(page.isNull());
}

}  // namespace
}  // namespace brevanor::test
