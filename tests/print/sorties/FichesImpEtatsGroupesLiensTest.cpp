// The course-start states, groups of classes and class-part links print dialogs, members of the
// list family, opened headless on a school built by the product's orders: the course-start
// dialog's dates, time-step lists and signature title read and changed on the painted dialog,
// the groups dialog's count of all, the links dialog refused without a single class part and
// printing the other parts of its class.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "OutilsDialoguesListes.h"
#include "OutilsPDF.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/settings/HeuresPlaces.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/lists/EtatsDebutCoursImp.h"
#include "print/lists/GroupesRessourcesImp.h"
#include "print/lists/LiensPartiesImp.h"
#include "print/sorties/FicheImpRessourceListe.h"
#include "print/sorties/ImpressionDialoguesListes.h"
#include "print/sorties/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

// Gives entries for the "all" choice only, whatever genre is asked, so the other data choices stay
// empty.
struct TSourcesClassesEgl : ISourcesRessourcesImp {
  std::vector<TEntreeRessourceImp> Tous;
  std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t choix) override {
    return choix == ChoixImpTout ? Tous : std::vector<TEntreeRessourceImp>{};
  }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

class FichesImpEtatsGroupesLiens : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-fiches-etats-groupes", essai::DescriptionEcoleSimple(10, 3, 4, 2, 1), 2);
    // Each class is followed by its own parts, and a class without parts adds only itself: two
    // classes of two parts each would give six entries.
    for (std::uint32_t c : Ecole.Classes) {
      Sources.Tous.push_back({c, GenreImpClasse, 0});
      for (std::uint32_t p : TAccesPartiesDeClasse::PartiesDeClasse(Base, c)) Sources.Tous.push_back({p, GenreImpPartie, 0});
    }
    Fichier = Dossier / "liste.pdf";
  }
  // Takes over the content, attaches the shared bag and only then shows the dialog. A reference a
  // test keeps to the content is valid as long as the returned dialog lives.
  std::unique_ptr<TFicheImpRessourceListe> Ouvrir(const TDeclarationListeRessource& d,
                                                  std::unique_ptr<IContenuListeRessource> contenu) {
    auto dialogue = std::unique_ptr<TFicheImpRessourceListe>(
        TFicheImpRessourceListe::Creer(d, std::move(contenu), Colonnes, TypeGroupeZOK, Base));
    dialogue->Proprietes = Sac.get();
    dialogue->show();
    return dialogue;
  }
  // A control of the dialog: inside it, found at its centre, with dark pixels (its text) inside.
  template <class C>
  C* ControleEncre(TFicheImpRessourceListe& d, const QImage& image, const char* nom) {
    // The cast gives null for an unknown name as well as for a control of another type, so both
    // fail on the next line.
    auto* c = dynamic_cast<C*>(d.ControleMembre(nom));
    EXPECT_NE(c, nullptr) << nom;
    // EXPECT does not leave the function, so this return protects the lines below; callers test
    // the pointer before using it.
    if (c == nullptr) return nullptr;
    const QRect r(c->mapTo(&d, QPoint(0, 0)), c->size());
    EXPECT_TRUE(d.rect().contains(r)) << nom;
    // childAt sees visible widgets only, so the control's page must be active before this is
    // called. The widget found may be an inner part of the control, such as an editor, hence the
    // ancestor test.
    QWidget* sous = d.childAt(r.center());
    EXPECT_TRUE(sous == c || c->isAncestorOf(sous)) << nom;
    // Two pixels are skipped on each side so that a frame does not count as text: for a control at
    // 10 with a width of 100, right() is 109 and x runs from 12 to 107. The scan stops at the
    // first dark pixel.
    bool encre = false;
    for (int x = r.left() + 2; x < r.right() - 1 && !encre; ++x)
      for (int y = r.top() + 2; y < r.bottom() - 1 && !encre; ++y) encre = qGray(image.pixel(x, y)) < 100;
    EXPECT_TRUE(encre) << nom;
    return c;
  }
  static QStringList Elements(const TBVbsSkinComboBox& c) {
    QStringList r;
    for (int i = 0; i < c.count(); ++i) r << c.itemText(i);
    return r;
  }
  TSourcesClassesEgl Sources;
  // Lent to each dialog and kept by the fixture, so options saved when one dialog is destroyed can
  // still be read afterwards.
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

}  // namespace

TEST_F(FichesImpEtatsGroupesLiens, CourseStartDialogChoosesItsDatesStepsAndTitle) {
  const TGrilleSemaine grille = GrilleDeBase(Base);
  // With at least 4 steps, the last index is 3 or more, so choosing step 2 as the end below really
  // shortens the first list.
  ASSERT_GE(grille.PasParJour, 4u);
  const auto dernier = static_cast<int>(grille.PasParJour - 1);
  // floor removes any time of day. Ten days into the year leaves room for the later moves to three
  // days before and four days after without meeting the year's limits.
  const double jour = std::floor(grille.DebutAnnee) + 10;
  TAffichageEtatDebutCoursBase affichage(Base);
  TPlagePasEdc plage;  // the print context's range: unset at first
  // The half day added here must disappear: both date fields are expected to show the whole day.
  auto contenu = std::make_unique<TContenuEtatsDebutCoursImp>(Base, affichage, plage, SorteProfesseursEdc, jour + 0.5);
  // Taken before the move. Only ownership changes hands, so the reference stays good until the
  // dialog is reset.
  TContenuEtatsDebutCoursImp& membre = *contenu;
  auto dialogue = Ouvrir(DeclarationEtatsDebutCours, std::move(contenu));
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  EXPECT_EQ(dialogue->NomClasse(), "TFicheImpEtatDebutCours");
  TBVSkinImprimanteListe& panneau = dialogue->SortieZOK()->Forme();
  // The fields checked below are on this page, which has to be active before the picture is taken.
  panneau.Pages()->SetActivePage(panneau.Page(2));
  const QImage image = Rendu(*dialogue, "impression-etats-debut-cours-options");
  auto* du = ControleEncre<TBVbsSkinDateEdit>(*dialogue, image, "DateDebut");
  auto* au = ControleEncre<TBVbsSkinDateEdit>(*dialogue, image, "DateFin");
  auto* debut = ControleEncre<TBVbsSkinComboBox>(*dialogue, image, "ComboDebut");
  auto* fin = ControleEncre<TBVbsSkinComboBox>(*dialogue, image, "ComboFin");
  auto* titre = ControleEncre<TBVbsSkinEdit>(*dialogue, image, "MemoRubrique");
  ControleEncre<TBVLabel>(*dialogue, image, "LabelEntre");
  // Stops the test here, as every pointer is dereferenced below.
  ASSERT_TRUE(du && au && debut && fin && titre);
  // Both dates the given day, limited to the school year.
  EXPECT_EQ(du->Date(), jour);
  EXPECT_EQ(au->Date(), jour);
  EXPECT_EQ(du->MinDate(), std::floor(grille.DebutAnnee));
  EXPECT_EQ(au->MaxDate(), std::floor(grille.FinAnnee));
  // The range clamped at showing: the whole day; the lists show the steps' start times.
  EXPECT_EQ(plage.Premier, 0);
  EXPECT_EQ(plage.Dernier, dernier);
  ASSERT_EQ(debut->count(), dernier + 1);
  EXPECT_EQ(debut->currentIndex(), 0);
  // The list begins at step 0 for now, so row and step are the same number.
  EXPECT_EQ(fin->currentIndex(), dernier);
  EXPECT_EQ(debut->itemText(1).toStdString(), TexteHeurePlace(*Base->Contexte(), 0, 1));
  // A last step of 2: the first list stops there, the second is unchanged.
  fin->setCurrentIndex(2);
  // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the test sends
  // the signal itself to have the range updated.
  emit fin->activated(2);
  EXPECT_EQ(plage.Dernier, 2);
  // Steps 0, 1 and 2 remain, since a start may not come after the end.
  EXPECT_EQ(debut->count(), 3);
  EXPECT_EQ(fin->count(), dernier + 1);
  // A first step of 1: the second list begins there, the last step kept.
  debut->setCurrentIndex(1);
  emit debut->activated(1);
  EXPECT_EQ(plage.Premier, 1);
  EXPECT_EQ(plage.Dernier, 2);
  // Step 0 has left the list: with 8 steps, dernier is 7 and the rows are steps 1 to 7, seven in
  // all.
  EXPECT_EQ(fin->count(), dernier);
  // A row is now the step minus the first step: step 2 is on row 2 - 1 = 1. Reading the row as a
  // step would be wrong from here on.
  EXPECT_EQ(fin->currentIndex(), 1);
  EXPECT_EQ(fin->itemText(0), debut->itemText(1));
  EXPECT_EQ(Elements(*debut).size(), 3);
  // An end before the start moves the start to it; a start after the end moves the end.
  au->SetDate(jour - 3);
  // With the start still at day 10 of the year, an end at day 7 pulls the start back to 7; the
  // start then set to 14 pushes the end to 14. The content and the field are both checked, as they
  // must stay in step.
  EXPECT_EQ(membre.Debut, jour - 3);
  EXPECT_EQ(du->Date(), jour - 3);
  du->SetDate(jour + 4);
  EXPECT_EQ(membre.Fin, jour + 4);
  EXPECT_EQ(au->Date(), jour + 4);
  // The signature title: typed, at most 30 characters, saved with the options.
  titre->clear();
  QTest::keyClicks(titre, QString(40, QChar('S')));
  // Forty characters are typed after the field is cleared, so none of the thirty kept belongs to
  // an earlier title.
  EXPECT_EQ(membre.Options.TitreRubrique, std::string(30, 'S'));
  Rendu(*dialogue, "impression-etats-debut-cours-choisis");
  // Destroying the dialog is what writes the options to the bag. The content reference and the
  // control pointers must not be used after this.
  dialogue.reset();
  EXPECT_EQ(LireOptionsEtatsDebutCours(Sac.get()).TitreRubrique, std::string(30, 'S'));
  // The range is kept for the next opening.
  auto autre = std::make_unique<TContenuEtatsDebutCoursImp>(Base, affichage, plage, SorteProfesseursEdc, jour);
  // Uses the same range object, still 1 to 2, which therefore has to outlive both dialogs.
  auto second = Ouvrir(DeclarationEtatsDebutCours, std::move(autre));
  auto* debut2 = dynamic_cast<TBVbsSkinComboBox*>(second->ControleMembre("ComboDebut"));
  ASSERT_NE(debut2, nullptr);
  // End step 2 limits the list to three rows and start step 1 is row 1; a range reset to the whole
  // day would select row 0.
  EXPECT_EQ(debut2->count(), 3);
  EXPECT_EQ(debut2->currentIndex(), 1);
}

TEST_F(FichesImpEtatsGroupesLiens, GroupsOfClassesDialogCountsClassesAndParts) {
  auto dialogue = Ouvrir(DeclarationGroupesDesClasses, std::make_unique<TContenuGroupesDesClassesImp>(Base, Sources));
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  EXPECT_EQ(dialogue->NomClasse(), "TFicheImpGroupeEtComposante");
  TBVSkinImprimanteListe& panneau = dialogue->SortieZOK()->Forme();
  // The expected number is the size of the source's full list, so parts are counted along with
  // classes.
  EXPECT_TRUE(panneau.ChoixDonnee(ChoixImpTout)->Caption().endsWith(QString(" (%1)").arg(Sources.Tous.size())));
  const QImage donnees = Rendu(*dialogue, "impression-groupes-classes");
  const QRect tout(panneau.ChoixDonnee(ChoixImpTout)->mapTo(dialogue.get(), QPoint(0, 0)),
                   panneau.ChoixDonnee(ChoixImpTout)->size());
  EXPECT_TRUE(dialogue->rect().contains(tout));
  bool encre = false;
  // Starts 14 pixels in to pass the mark at the left of the choice, so that only the caption's ink
  // counts, along one row at mid-height.
  for (int x = tout.left() + 14; x < tout.right() && !encre; ++x) encre = qGray(donnees.pixel(x, tout.center().y())) < 100;
  EXPECT_TRUE(encre);
  panneau.Pages()->SetActivePage(panneau.Page(2));
  // A second picture is needed, as the first one shows the data page.
  const QImage image = Rendu(*dialogue, "impression-groupes-classes-options");
  auto* uneClasse = ControleEncre<TBVSkinCheckBox>(*dialogue, image, "CheckBoxUneClasseParPage");
  ASSERT_NE(uneClasse, nullptr);
  EXPECT_EQ(uneClasse->Caption(), QString::fromStdString(TraduireOuCle("FicImpGroupeEtComposanteUneClasseParPage")));
}

TEST_F(FichesImpEtatsGroupesLiens, ClassPartLinksDialogOpensOnASinglePartAndPrintsItsClass) {
  const std::uint32_t classe = Ecole.Classes[0];
  const auto parties = TAccesPartiesDeClasse::PartiesDeClasse(Base, classe);
  // One part opens the dialog and a second one must exist to be found in the printed text.
  ASSERT_GE(parties.size(), 2u);
  const std::string refus = TraduireOuCle("WinImpressionPourImprimerLiens");
  // Each selection breaks the rule in its own way: two parts, a single class, nothing at all. Only
  // a count of one together with the part genre is accepted, as the dialog opened after the loop
  // shows.
  for (const TSelectionLiensImp s : {TSelectionLiensImp{2, GenreImpPartie, parties[0]},
                                     TSelectionLiensImp{1, GenreImpClasse, classe}, TSelectionLiensImp{}}) {
    auto refuse = Ouvrir(DeclarationLiensParties, std::make_unique<TContenuLiensPartiesImp>(Base, s));
    EXPECT_EQ(refuse->MessageImpressionImpossible, refus) << s.Nombre << " " << int(s.Genre);
  }
  auto dialogue = Ouvrir(DeclarationLiensParties, std::make_unique<TContenuLiensPartiesImp>(
                                                      Base, TSelectionLiensImp{1, GenreImpPartie, parties[0]}));
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  EXPECT_EQ(dialogue->NomClasse(), "TFicheImpRessourceClasseLien");
  TBVSkinImprimanteListe& panneau = dialogue->SortieZOK()->Forme();
  const QImage image = Rendu(*dialogue, "impression-liens-parties");
  const QRect bouton(panneau.BoutonImprimer()->mapTo(dialogue.get(), QPoint(0, 0)), panneau.BoutonImprimer()->size());
  EXPECT_TRUE(dialogue->rect().contains(bouton));
  bool encre = false;
  for (int x = bouton.left() + 2; x < bouton.right() && !encre; ++x)
    encre = qGray(image.pixel(x, bouton.center().y())) < 100;
  EXPECT_TRUE(encre);
  // Printed to a PDF file: the header and the other part of the class.
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  // Stops before the print click, which would otherwise go to another target.
  ASSERT_EQ(panneau.Modele().NumeroCible(), CibleImpPDF);
  panneau.Modele().OptionsDuPDF()->UnDocumentParRessource = false;
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  // The click is handled before mouseClick returns, so the result and the file can be read
  // straight away.
  EXPECT_EQ(dialogue->ModalResult, 1);
  std::string texte;
  // Reads whichever PDF files the run left, so the test does not depend on their name. The
  // excluded file cannot satisfy the checks in their place, and with no file at all the text stays
  // empty and both checks fail.
  for (const auto& e : std::filesystem::directory_iterator(Dossier))
    if (e.path().extension() == ".pdf" && e.path().filename() != "imprimante.pdf")
      texte += essai::Commande("pdftotext -layout '" + e.path().string() + "' -");
  EXPECT_NE(texte.find(TraduireOuCle("FicAffLiensPartieA")), std::string::npos) << texte;
  // The dialog was opened on parties[0], so finding parties[1] shows that the linked part was
  // printed and not just the selected one.
  EXPECT_NE(texte.find(TAccesPartiesDeClasse::GetNomFormate(Base, parties[1], 2)), std::string::npos) << texte;
}

}  // namespace brevanor::test
