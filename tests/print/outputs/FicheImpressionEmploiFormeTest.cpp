/*
 * Exercises the timetable print dialog from creation to run, against a real base, report and set
 * of targets, with the outside world replaced by callbacks. The fixture builds the screen and PDF
 * targets, and its Ouvrir helper assembles a model and an environment, lets a test adjust both,
 * then creates and shows the dialog's contents. Tests drive either the controls or the models
 * behind them, call Lancer, and read the effects back from the report options, the property bag,
 * the temporary folder or the recorded messages. Two helpers check the layout on rendered images:
 * one finds cut captions, the other looks for dark pixels. The fixture's objects are handed over
 * by pointer, so a test can change them between two openings.
 */
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Panneaux.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/CadresRenduGrilleForme.h"
#include "print/outputs/OptionsFicheEmploiForme.h"
#include "print/outputs/FicheImpressionEmploiForme.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>
#include <fstream>

#include "OutilsPDF.h"
#include "app/windows/Impression.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/Publications.h"
#include "print/framework/CiblesRapport.h"
#include "print/timetables/PublicationHTML.h"
#include "print/timetables/EmailEmploi.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "ui/kit/domains/Domaine.h"
#include "ui/kit/domains/ObjetDomaine.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Imprimante.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/CadresRenduGrilleForme.h"
#include "print/outputs/CibleMail.h"
#include "print/outputs/CiblesEcranPDF.h"
#include "print/outputs/OptionsFicheEmploiForme.h"
#include "print/outputs/OutilsCadresEmploi.h"
#include "model/courses/Professeurs.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "platform/Dates.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/ImpressionPrevi.h"
#include "ui/kit/models/Proprietes.h"

using namespace brevanor;

namespace {

// The school's teachers (or classes) for every data choice: none selected, one extracted, all.
struct TSourcesProfesseursEssai : ISourcesRessourcesImp {
  // Filled from the test school at set-up; a test empties Professeurs to get a dialog with nothing
  // to print.
  std::vector<std::uint32_t> Professeurs, Classes;
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genre, std::uint8_t choix) override {
    // Only genre 3 reads the classes. Any other genre gets the teachers, so a dialog opened for
    // genre 4 or 6 still has a list that is not empty.
    const std::vector<std::uint32_t>& r = genre == 3 ? Classes : Professeurs;
    std::vector<TEntreeRessourceImp> l;
    // The choice sets how much of the list is returned: with 5 teachers, choice 0 gives 0 entries,
    // choice 1 gives 1, and any other value gives all 5.
    const std::size_t n = choix == 0 ? 0 : choix == 1 ? 1 : r.size();
    for (std::size_t i = 0; i < n; ++i) l.push_back({r[i], genre == 3 ? GenreImpClasse : GenreImpProfesseur, 0});
    return l;
  }
  // False for both the displayed and the current resource: the dialog can only get its resources
  // through Liste.
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

// Opens a school base for each test and surrounds it with what the dialog needs. The base, the
// school, the report and the printable come from the parent class; the targets, the resource
// lists, the property bag and the output folder are added here.
class FicheImpressionEmploiForme : public essai::EcoleCadresEmploi {
 protected:
  FicheImpressionEmploiForme() : EcoleCadresEmploi("fiche-emploi.ZOK") {}
  void SetUp() override {
    // Must come first: the lines below use the base, the printable and the school that the parent
    // sets up.
    EcoleCadresEmploi::SetUp();
    source = std::make_unique<TSourceCadresGrilleBase>(base);
    imprimable->GetOptionsEmploi().Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
    sources.Professeurs = ecole.Professeurs;
    sources.Classes = ecole.Classes;
    // Starts from an empty folder. The PDF test compares the number of files found here with the
    // number of teachers, so a leftover file would make it fail.
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
    parametres.Dossier = dossier.string();
    auto ecran = CreerPossede<TCibleRapportEcran>(rapport.get(), TPeripheriqueEcranImp{true, 96, 96});
    ecran->Construire();
    // Targets are stored by number, here 1 for the screen and 3 below for PDF. The dialog's target
    // buttons are indexed from zero, so button 2 selects target 3.
    cibles.SetCible(std::move(ecran), 1);
    auto pdf = CreerPossede<TCibleRapportPDF>(rapport.get(), TPeripheriqueEcranImp{true, 150, 150});
    pdf->Construire();
    pdf->Parametres = &parametres;
    // Stands in for the file dialog: it answers at once with a path in the test folder, so that no
    // window waits for a user.
    pdf->Dialogue = [this](const TDemandeFichierPDF&) { return std::optional<std::string>((dossier / "EDT").string()); };
    // Does nothing, so that a successful run does not open the folder on the desktop.
    pdf->OuvrirDossier = [](const std::string&) {};
    cibles.SetCible(std::move(pdf), 3);
    // Goes into the same list as the dialog's own messages, so a test can read the latest text
    // whichever way it was reported.
    impression.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
  }
  void TearDown() override {
    std::error_code ec;
    // The overload with an error code does not throw when the folder cannot be removed, so the
    // parent's TearDown still runs.
    std::filesystem::remove_all(dossier, ec);
    EcoleCadresEmploi::TearDown();
  }
  // The teachers' dialog, or another one as the adjustment makes it.
  std::unique_ptr<TFicheImpressionEmploi> Ouvrir(
      const std::function<void(TModeleFicheImpressionEmploi&, TEnvironnementFicheEmploi&)>& regler = {}) {
    TModeleFicheImpressionEmploi m;
    m.Genre = 2;
    TEnvironnementFicheEmploi e;
    // The environment receives plain pointers. The fixture keeps ownership, and these objects have
    // to live as long as the dialog that uses them.
    e.Rapport = rapport.get();
    e.Imprimable = imprimable;
    e.Cibles = &cibles;
    e.Sources = &sources;
    e.SourceCadres = source.get();
    // Stands in for the preview window. It notes the page count and then answers false, which is
    // why a preview that lays out all its pages still makes Lancer return Echec in these tests.
    e.Apercu = [this](TRapport& r) {
      pagesApercu = r.NombrePages();
      return false;
    };
    e.Message = [this](const std::string& t) { messages.push_back(t); };
    // Runs after the defaults, so that a test can override any of them, and before Creer, because
    // the model and the environment are moved away there.
    if (regler) regler(m, e);
    auto f = TFicheImpressionEmploi::Creer(std::move(m), std::move(e));
    // The bag belongs to the fixture and outlives the dialog, so tests can look in it for what a
    // run saved.
    f->Proprietes = sac.get();
    f->Afficher();
    return f;
  }

  // A printer that writes PDF files, for the program's dialog and the e-mail target; declared
  // before the targets so that it outlives them.
  TZoKPrinter imprimante{TPiloteImprimantes{.Noms = [] { return std::vector<std::string>{"Essai"}; },
                                            .ParDefaut = [] { return std::string("Essai"); },
                                            .Resolution = [](const std::string&) { return 300; }}};
  // Shared by every dialog a test opens: a change made here is seen by the next one created.
  TSourcesProfesseursEssai sources;
  std::unique_ptr<TSourceCadresGrilleBase> source;  // on the base the set-up opens
  TListeCibleRapport cibles;
  essai::TParametresCiblesEssai parametres;
  // The process number in the name keeps test programs running at the same time from deleting each
  // other's files.
  std::filesystem::path dossier = std::filesystem::temp_directory_path() / ("brevanor-fiche-emploi-" + std::to_string(::getpid()));
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  std::vector<std::string> messages;
  // Stays 0 until the preview callback runs, so a test can also use it to prove that no preview
  // took place.
  std::int32_t pagesApercu = 0;
};

// The shown captions of the window that are cut: a caption (label, box, radio button, group)
// whose control a parent clips, or whose text is wider than its control.
std::vector<std::string> CaptionsCoupees(QWidget& fenetre) {
  std::vector<std::string> coupees;
  for (QWidget* w : fenetre.findChildren<QWidget*>()) {
    // Asks whether the widget would show if the window did. Most tests never show the window, and
    // plain visibility would then skip every widget.
    if (!w->isVisibleTo(&fenetre)) continue;
    QString texte;
    int place = w->width();
    if (auto* l = qobject_cast<QLabel*>(w)) {
      // A wrapped text may take several lines, so its width on a single line proves nothing.
      if (l->wordWrap()) continue;
      texte = l->text();
    } else if (auto* c = dynamic_cast<TBVCustomCBRB*>(w)) {
      if (c->WordWrap()) continue;
      texte = c->Caption();
      // The width the control takes when it sizes itself to its caption.
      std::unique_ptr<TBVCustomCBRB> mesure;
      // The measuring control is of the same kind as the one measured, so that the room taken by
      // its mark is counted along with the text.
      if (dynamic_cast<TBVSkinRadioButton*>(c) != nullptr) mesure = std::make_unique<TBVSkinRadioButton>();
      else mesure = std::make_unique<TBVSkinCheckBox>();
      mesure->setFont(c->font());
      mesure->SetCaption(texte);
      // Set once the font and the caption are in place, so that the width it settles on is the one
      // this caption needs.
      mesure->SetAutoSize(true);
      if (mesure->width() > c->width()) coupees.push_back(texte.toStdString() + " (too narrow)");
      // The width has just been judged with the measuring control. This huge value makes the
      // general test below pass, so that the same caption is not reported twice as too narrow.
      place = 1 << 20;
    } else if (auto* g = dynamic_cast<TBVSkinGroupBox*>(w)) {
      texte = g->Caption();
      // Keeps 16 pixels of the group's width out of the caption's reach: a group 100 wide accepts
      // a caption of at most 84.
      place -= 16;
    }
    // Widgets of other kinds reach this point with an empty text and are skipped here too.
    if (texte.trimmed().isEmpty()) continue;
    const std::string nom = texte.toStdString();
    if (w->fontMetrics().horizontalAdvance(texte) > place) coupees.push_back(nom + " (too narrow)");
    // The control's rectangle inside every ancestor up to the window.
    QRect r(w->mapTo(&fenetre, QPoint(0, 0)), w->size());
    // Climbs from the parent up to and including the window, then stops. Positions are all taken
    // in the window's coordinates, so nested parents can be compared directly.
    for (QWidget* a = w->parentWidget(); a != nullptr; a = a == &fenetre ? nullptr : a->parentWidget())
      if (!QRect(a->mapTo(&fenetre, QPoint(0, 0)), a->size()).contains(r)) {
        // Names the nearest ancestor that cuts the control; the loop then stops, so one caption
        // gives at most one line of this kind.
        coupees.push_back(nom + " (clipped by " + a->metaObject()->className() + ")");
        break;
      }
  }
  return coupees;
}

// Whether dark ink lies in a widget's rectangle of the image.
bool Encre(const QImage& image, QWidget& fenetre, QWidget& w) {
  // The image is taken to have the window's coordinates, so the widget's corner is mapped to the
  // window first.
  const QRect r(w.mapTo(&fenetre, QPoint(0, 0)), w.size());
  // The bottom and right of a QRect are its last row and column, hence the inclusive tests; the
  // image's size also bounds the scan.
  for (int y = r.top(); y <= r.bottom() && y < image.height(); ++y)
    for (int x = r.left(); x <= r.right() && x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 120) return true;
  return false;
}

}  // namespace

// Visits the four tabs of an ordinary print and checks each both by its widgets and by its pixels,
// then checks how the fixed parts around the tabs are arranged.
TEST_F(FicheImpressionEmploiForme, EveryTabHoldsItsGroupsWithCaptionsNotCut) {
  auto f = Ouvrir();  // not shown: the test screen is smaller than the window
  // One tab to visit: its sheet, the name given to its rendered image, and the widgets that must
  // lie on it.
  struct TOnglet {
    TBVbsSkinTabSheet* Onglet;
    const char* Image;
    std::vector<QWidget*> Groupes;
  };
  const std::vector<TOnglet> onglets = {
      {f->OngletContenu, "fiche-impression-emploi-professeurs",
       {f->Options->GroupBoxTitre, f->GroupBoxIndisponibilites, f->GroupBoxInfosCours,
        f->Options->GroupBoxInfosComplementaires, f->Options->GroupBoxPriorite, f->Contenu->CBPriorite1}},
      {f->OngletDisposition, "fiche-impression-emploi-disposition",
       {f->Options->GroupBoxDispoBlocs, f->GroupBoxAxes, f->GroupBoxOrientation, f->GroupBoxPlageAImprimer,
        f->Disposition->CBADroite, f->Disposition->RadioButtonPaysage, f->Disposition->ComboBoxHeureFin,
        f->Options->EditPiedGrille, f->Options->CheckBoxPlagesUtiles}},
      {f->OngletPresentation, "fiche-impression-emploi-presentation",
       {f->GroupBoxPolice, f->GroupBoxHoraires, f->GroupBoxLignesGrille, f->GroupBoxCouleurs,
        f->Options->GroupBoxRenvois, f->Presentation->ComboBoxNomPolice}},
      {f->OngletPage, "fiche-impression-emploi-page", {f->Page}}};
  for (const TOnglet& o : onglets) {
    // The tab is made active before anything is checked, because visibility, the image and the
    // search for cut captions all concern the tab in front.
    f->Pages->SetActivePage(o.Onglet);
    for (QWidget* g : o.Groupes) {
      EXPECT_TRUE(g->isVisibleTo(f.get())) << o.Image << " " << g->metaObject()->className();
      // Being visible is not enough: the widget must also descend from this very tab, as the
      // dialog assembles its tabs from several frames.
      EXPECT_TRUE(o.Onglet->isAncestorOf(g)) << o.Image;
    }
    const QImage image = Rendu(*f, o.Image);
    // Each group's caption is drawn in the tab.
    for (QWidget* g : o.Groupes)
      if (auto* groupe = dynamic_cast<TBVSkinGroupBox*>(g)) {
        // A band 12 pixels high, starting 8 pixels in from the group's left edge and as wide as
        // the caption. For a group at x = 20 with a caption 60 wide, the loop reads columns 28 to
        // 86.
        const QRect r(g->mapTo(f.get(), QPoint(8, 0)), QSize(g->fontMetrics().horizontalAdvance(groupe->Caption()), 12));
        bool encre = false;
        for (int x = r.left(); x < r.right() && !encre; ++x)
          for (int y = r.top(); y < r.bottom() && !encre; ++y) encre = qGray(image.pixel(x, y)) < 120;
        EXPECT_TRUE(encre) << o.Image << " " << groupe->Caption().toStdString();
      }
    const std::vector<std::string> coupees = CaptionsCoupees(*f);
    EXPECT_TRUE(coupees.empty()) << o.Image << ": " << ::testing::PrintToString(coupees);
  }
  // A mark ticked shows the content frame's boxes again: the priorities stay in their group,
  // the marks close up without them.
  f->Contenu->CheckBoxVoeux->Click();
  // The boxes follow each other every 21 pixels, here from 20 to 41. The last check of this block
  // expects the same step between two marks, so no gap is left where the priorities would have
  // been.
  EXPECT_EQ(f->Contenu->CBPriorite1->pos(), QPoint(8, 20));
  EXPECT_EQ(f->Contenu->CBPriorite2->pos(), QPoint(8, 41));
  EXPECT_TRUE(f->Options->GroupBoxPriorite->rect().contains(f->Contenu->CBPrioriteLegende->geometry()));
  EXPECT_EQ(f->Contenu->CheckBoxDemiJourneesNonTravaillees->y(), f->Contenu->CheckBoxIndispoSouple->y() + 21);
  // The top: the target's printer name and the data choice's counts are drawn whole.
  EXPECT_TRUE(f->GroupBoxChoixDonnees->isAncestorOf(f->Options->CheckBoxImpressionZOKModifie));
  EXPECT_TRUE(f->GroupBoxCible->isAncestorOf(f->Cible));
  // The button may be nested several levels down, so its position is mapped to the group before
  // its width is added; the group must reach at least the button's right edge.
  EXPECT_GE(f->GroupBoxCible->width(), f->Cible->BtnConfigurerImprimante->mapTo(f->GroupBoxCible, QPoint(0, 0)).x() +
                                           f->Cible->BtnConfigurerImprimante->width());
  // The buttons lie in the window, under the tabs.
  for (QWidget* b : {static_cast<QWidget*>(f->BoutonApercu), static_cast<QWidget*>(f->BoutonImprimer),
                     static_cast<QWidget*>(f->BoutonFermer)}) {
    // A widget's geometry is relative to its parent, so this comparison relies on the buttons
    // being direct children of the dialog.
    EXPECT_TRUE(f->rect().contains(b->geometry())) << b->geometry().bottom() << " " << f->height();
    EXPECT_GE(b->y(), f->Pages->geometry().bottom());
  }
}

TEST_F(FicheImpressionEmploiForme, PdfAndEmailTargetsShowTheirFormatUnderTheirPanel) {
  auto f = Ouvrir();
  // Goes through the button rather than the model, so the click itself has to update the model's
  // target from index 2 to number 3.
  f->Cible->BoutonsCibles[2]->Click();
  EXPECT_EQ(f->Modele.Cible, 3);
  EXPECT_TRUE(f->Cible->BoutonsCibles[2]->Checked());
  // The one-document box, the folder box under it, the format under both.
  EXPECT_TRUE(f->Cible->UnDocParRessource->isVisibleTo(f.get()));
  EXPECT_GT(f->Cible->OuvertureDossier->y(), f->Cible->UnDocParRessource->geometry().bottom());
  EXPECT_TRUE(f->Cible->PanneauFormat->isVisibleTo(f.get()));
  // The folder box is placed relative to its panel, so the panel's top is added to compare it with
  // the format panel. With a panel at 50 and a box ending at 40, the format must start at 90 or
  // lower.
  EXPECT_GE(f->Cible->PanneauFormat->y(), f->Cible->PanneauPDF->geometry().top() + f->Cible->OuvertureDossier->geometry().bottom());
  const QImage image = Rendu(*f, "fiche-impression-emploi-pdf");
  EXPECT_TRUE(Encre(image, *f, *f->Cible->Formats[3]));
  const std::vector<std::string> coupees = CaptionsCoupees(*f);
  EXPECT_TRUE(coupees.empty()) << ::testing::PrintToString(coupees);
}

TEST_F(FicheImpressionEmploiForme, OpensOnTheTeachersWithItsFramesAndPreviews) {
  auto f = Ouvrir();
  f->show();
  EXPECT_EQ(f->Caption().toStdString(), "Impression des emplois du temps des professeurs");
  // The count includes the hidden e-mail tab: the page is there, only its tab is not shown.
  EXPECT_EQ(f->Pages->PageCount(), 5);
  EXPECT_FALSE(f->OngletEmail->TabVisible());  // no e-mail target here
  EXPECT_EQ(f->OngletContenu->Caption().toStdString(), "Contenu");
  EXPECT_EQ(f->BoutonImprimer->Caption().toStdString(), "Imprimer");
  // The data choice counts: all the school's teachers.
  EXPECT_EQ(f->ChoixDonnees->Modele.Choix, 2);
  // Only the number is looked for, so the wording around it in the label may change.
  EXPECT_NE(f->ChoixDonnees->LibellesNombres[2]->text().toStdString().find(std::to_string(ecole.Professeurs.size())),
            std::string::npos);
  const QImage image = Rendu(*f, "fiche-impression-emploi-ouverte");
  // Scans a single row of pixels, halfway down the label and from 2 pixels in, which is enough to
  // cross the digits.
  const QPoint p = f->ChoixDonnees->LibellesNombres[2]->mapTo(f.get(), QPoint(2, f->ChoixDonnees->LibellesNombres[2]->height() / 2));
  bool encre = false;
  for (int x = p.x(); x < p.x() + f->ChoixDonnees->LibellesNombres[2]->width() && x < image.width(); ++x)
    if (qGray(image.pixel(x, p.y())) < 120) encre = true;
  EXPECT_TRUE(encre);

  // A preview lays the teachers' timetables out and leaves the dialog open.
  EXPECT_EQ(f->Lancer(true), TIssueRunFicheEmploi::Echec);
  // One page for each teacher, which follows from one grid per page and one copy per sheet, both
  // checked below.
  EXPECT_EQ(pagesApercu, static_cast<std::int32_t>(ecole.Professeurs.size()));
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(rapport->Options().CopiesParFeuille, 1);
  EXPECT_EQ(imprimable->GetOptionsEmploi().NbGrillesMaxParPage, 1);
}

// The layout tab's page preview follows the paper, the grids per page, the useful days and the
// page frame's margins.
TEST_F(FicheImpressionEmploiForme, PagePreviewFollowsThePaperTheGridsTheDaysAndTheMargins) {
  TSourceCadresGrilleBase ecoleOuverte(base);
  const std::vector<std::string> jours = ecoleOuverte.JoursOuvresCourts();
  // The test later reads the days at index 1 and 2, so it needs at least three worked days.
  ASSERT_GE(jours.size(), 3u);
  auto f = Ouvrir([&](TModeleFicheImpressionEmploi&, TEnvironnementFicheEmploi& e) { e.SourceCadres = &ecoleOuverte; });
  f->show();
  TBVSkinImpressionPrevi& v = *f->Visualisation;
  EXPECT_EQ(v.parentWidget(), f->OngletDisposition);
  EXPECT_EQ(v.GetItems1(), jours);
  EXPECT_EQ(v.GetNombreX(), 1);
  // The report's paper by its shorter and longer sides, in the report's orientation.
  const int court = std::min(rapport->TaillePapierX, rapport->TaillePapierY) / 10;
  const int long_ = std::max(rapport->TaillePapierX, rapport->TaillePapierY) / 10;
  ASSERT_GT(court, 0);
  // With a square paper the two orientations could not be told apart by these sizes.
  ASSERT_GT(long_, court);
  rapport->Options().Orientation = 0;
  // The option was written straight into the report, so the dialog has to be told before its
  // preview can follow.
  f->PageChangee();
  EXPECT_EQ(v.GetLargeurPage(), court);
  EXPECT_EQ(v.GetHauteurPage(), long_);
  EXPECT_EQ(v.GetFormat(), TFormat::Portrait);

  TOptionsImprimableEmploi& o = imprimable->GetOptionsEmploi();
  o.NombreGrilleXOption = 2;
  // Positions among the worked days, counted from zero: 1 and 2 stand for the second and third
  // names in the list, as the check on the items confirms.
  o.RenduGrille->JoursUtiles = {1, 2};
  rapport->Options().Orientation = 1;
  // One call carries over the three changes above: the number of grids, the days and the
  // orientation.
  f->PageChangee();
  EXPECT_EQ(v.GetLargeurPage(), court);  // the preview lays the longer side across itself
  EXPECT_EQ(v.GetHauteurPage(), long_);
  EXPECT_EQ(v.GetFormat(), TFormat::Paysage);
  EXPECT_EQ(v.GetItems1(), (std::vector<std::string>{jours[1], jours[2]}));
  EXPECT_EQ(v.GetNombreX(), 2);
  // Typed through the page frame, so no call to PageChangee is needed. The text "3" is in
  // centimetres and reaches the preview as 30, the unit its page sizes use.
  EXPECT_TRUE(f->Page->SaisirMarge(0, "3"));
  EXPECT_EQ(v.GetMargeGauche(), 30);

  // The preview lies on this tab, so the tab must be in front to be drawn in the image.
  f->Pages->SetActivePage(f->OngletDisposition);
  const QImage image = Rendu(*f, "fiche-impression-emploi-apercu");
  // The sheet's rectangle, the scale and the margins read below are those of the drawing, so the
  // test stops here if none was made.
  ASSERT_TRUE(v.Page.Dessinee);
  const apercu::TCadre& feuille = v.Page.Feuille;
  EXPECT_GT(feuille.Largeur(), feuille.Hauteur());  // landscape
  // The preview's rectangles are in its own coordinates; this offset converts them to those of the
  // window's image.
  const QPoint origine = v.mapTo(f.get(), QPoint(0, 0));
  const int milieu = origine.y() + (feuille.Top + feuille.Bottom) / 2;
  // The sheet is white inside its left margin, the panel is not outside it.
  EXPECT_EQ(image.pixel(origine.x() + feuille.Left + 1, milieu) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_NE(image.pixel(origine.x() + feuille.Left - 2, milieu) & 0xFFFFFF, 0xFFFFFFu);
  // The left margin's dotted line, 3 cm in.
  bool rouge = false;
  // The line is dotted, so one chosen pixel could fall in a gap; the whole height of the sheet is
  // searched for a red one.
  for (int y = feuille.Top; y < feuille.Bottom; ++y) {
    const QRgb c = image.pixel(origine.x() + v.Imprimable.Left, origine.y() + y);
    if (qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80) rouge = true;
  }
  EXPECT_TRUE(rouge);
  // The margin in pixels is its length times the drawing's scale: at a scale of 0.5, 30 becomes
  // 15. One pixel of difference is allowed for rounding.
  EXPECT_NEAR(v.Imprimable.Left - feuille.Left, 30 * v.Page.Echelle, 1.0);
}

TEST_F(FicheImpressionEmploiForme, PdfPerResourceWritesOneFilePerTeacherAndSavesTheChoices) {
  auto f = Ouvrir();
  // Chooses the target through the model, without the button; the caption checked below shows that
  // the dialog follows this way too.
  f->Cible->Modele.CliquerCible(3);
  f->Cible->Modele.OptionsPDF()->UnDocumentParRessource = true;
  EXPECT_EQ(f->BoutonImprimer->Caption().toStdString(), "Générer un PDF");
  // The argument selects a real run rather than a preview. The latest message is added to the
  // failure text, since it may tell why the run stopped.
  EXPECT_EQ(f->Lancer(false), TIssueRunFicheEmploi::Reussi) << (messages.empty() ? "" : messages.back());
  std::vector<std::string> fichiers;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) fichiers.push_back(e.path().string());
  // The set-up emptied the folder, so every file counted was written by this run.
  ASSERT_EQ(fichiers.size(), ecole.Professeurs.size());
  std::string textes;
  // The texts are joined together, so the loop below proves that each teacher appears in the
  // output, not which file holds the name.
  for (const std::string& fichier : fichiers) textes += essai::Commande("pdftotext -raw '" + fichier + "' -");
  for (std::uint32_t p : ecole.Professeurs) {
    const std::string nom = TAccesProfesseurs::GetNom(base, p);
    EXPECT_NE(textes.find(nom), std::string::npos) << nom;
  }
  // Closed on success: the target and the data choice are saved, the run's values are not.
  EXPECT_EQ(sac->LireEntier("CibleCourante", 0), 3);
  EXPECT_EQ(sac->LireEntier("ChoixDonnees", 0), 2);
  EXPECT_EQ(rapport->Options().CopiesParFeuille, 1);
}

TEST_F(FicheImpressionEmploiForme, NothingToPrintGivesTheRefusalTextAtCreation) {
  EXPECT_EQ(Ouvrir()->MessageImpressionImpossible, "");
  // The second dialog reads the same source object, now without teachers. The refusal is available
  // as soon as the dialog is made, before any run.
  sources.Professeurs.clear();
  EXPECT_EQ(Ouvrir()->MessageImpressionImpossible, "Aucune donnée à imprimer");
}

TEST_F(FicheImpressionEmploiForme, TheProgramMakesItByClassNameAndPublishesRecordingOnlyWhatWasPublished) {
  // Captured by reference in the factory: null for the first dialog, then pointed at the lists, so
  // the same registration serves both cases.
  ISourcesRessourcesImp* listes = nullptr;
  // Also read by reference at the time of the run, which lets the test move the publication folder
  // later without registering again.
  std::string site = (dossier / "site").string();
  TFabriqueFicheEmploi fabrique;
  fabrique.Contexte = &impression;
  fabrique.Imprimante = &imprimante;
  fabrique.Base = [this] { return static_cast<TNetBase*>(base); };
  fabrique.Genre = [] { return std::uint8_t{2}; };
  fabrique.Sources = [&listes] { return listes; };
  fabrique.DossierPublication = [&site] { return site; };
  EnregistrerFicheImpressionEmploi(fabrique);
  // Without the displays' lists nothing can be printed: the dialog says so instead of opening.
  std::unique_ptr<QWidget> sans(ConstruireFiche("TFicheImpressionEmploi"));
  // The class name yields a plain widget, so the cast is what proves that the right dialog was
  // registered under that name.
  auto* f = dynamic_cast<TFicheImpressionEmploi*>(sans.get());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->MessageImpressionImpossible, "Aucune donnée à imprimer");
  listes = &sources;

  // Opened for the teachers' HTML publication: the publication target alone, its caption.
  const auto publier = [&](bool reussit) {
    std::unique_ptr<QWidget> fiche(ConstruireFiche("TFicheImpressionEmploi"));
    auto* g = dynamic_cast<TFicheImpressionEmploi*>(fiche.get());
    EXPECT_TRUE(g->MessageImpressionImpossible.empty());
    TDefFormImpression definition;
    const std::vector<std::string> chemin{"PUBLIHTML", "ZOKANNUEL", "PROF", "ZOK"};
    definition.Definir("TFicheImpressionEmploi", "ZOKProfesseur", chemin);
    TDefinitionFicheImpression vue(definition, sac.get());
    // Given before Afficher, so that the dialog prepares itself as a publication; the checks that
    // follow read the resulting mode, target and captions.
    g->Definition = &vue;
    g->Proprietes = sac.get();
    g->Afficher();
    EXPECT_TRUE(g->Modele.PublicationHTML);
    // Target 4 is the only one offered, which is why the target buttons are all expected to be
    // hidden.
    EXPECT_EQ(g->Modele.Cibles(), std::vector<std::uint8_t>{4});
    EXPECT_EQ(g->BoutonImprimer->Caption().toStdString(), TraduireOuCle("FicImpressionEmploiHTMLGenerer"));
    for (TBVSkinRadioButton* b : g->Cible->BoutonsCibles) EXPECT_TRUE(b->isHidden());
    EXPECT_EQ(g->Caption().toStdString(), "Génération HTML des emplois du temps des professeurs");
    EXPECT_EQ(g->GroupBoxChoixDonnees->Caption().toStdString(), " Ressources à publier ");
    EXPECT_TRUE(g->Cible->LabelFormat->isHidden());  // the picture's size alone
    // Not the publication's: the orientation, the footnotes, the arrangements but 1 x 1.
    EXPECT_TRUE(g->GroupBoxOrientation->isHidden());
    EXPECT_TRUE(g->Options->GroupBoxRenvois->isHidden());
    EXPECT_TRUE(g->Options->BoutonsAgencement[1]->isHidden());
    for (TBVbsSkinTabSheet* onglet : {g->OngletContenu, g->OngletDisposition, g->OngletPresentation}) {
      g->Pages->SetActivePage(onglet);
      (void)Rendu(*g, onglet == g->OngletDisposition ? "fiche-impression-emploi-publication" : "fiche-impression-emploi-publication-autre");
      const std::vector<std::string> coupees = CaptionsCoupees(*g);
      EXPECT_TRUE(coupees.empty()) << ::testing::PrintToString(coupees);
    }
    return g->Lancer(false);
  };
  EXPECT_EQ(publier(true), TIssueRunFicheEmploi::Reussi);
  // Reads the published folder back from disk, so the check does not depend on what the dialog
  // says it wrote.
  const TDossierPublication publie(site);
  EXPECT_EQ(publie.Descriptions(0).size(), ecole.Professeurs.size());
  // A result other than 0 means that the base holds a publication record for this teacher.
  for (std::uint32_t p : ecole.Professeurs) EXPECT_NE(ChercherPublication(base, PublicationHTML, 0, p, 0), 0u) << p;

  // A folder that cannot be prepared: the run answers false and nothing more is recorded.
  TypePublication avant;
  // The record as the successful run left it, kept to compare with its state after the failed one.
  ASSERT_TRUE(LirePublication(base, ChercherPublication(base, PublicationHTML, 0, ecole.Professeurs[0], 0), avant));
  { std::ofstream(dossier / "fichier") << "x"; }
  // The path goes through a regular file, under which no folder can be created, so preparing the
  // site fails whatever the rights of the user.
  site = (dossier / "fichier" / "site").string();
  EXPECT_EQ(publier(false), TIssueRunFicheEmploi::Echec);
  TypePublication apres;
  ASSERT_TRUE(LirePublication(base, ChercherPublication(base, PublicationHTML, 0, ecole.Professeurs[0], 0), apres));
  // Unchanged dates show that the failed run did not stamp the record again.
  EXPECT_TRUE(std::equal(std::begin(apres.Dates), std::end(apres.Dates), std::begin(avant.Dates)));
  // An empty factory removes the registration. The callbacks refer to local variables of this
  // test, so they must not remain registered once it ends.
  EnregistrerFicheImpressionEmploi({});
  EXPECT_FALSE(ClasseFicheEnregistree("TFicheImpressionEmploi"));
}

// Week by week: the week group under the tabs, the caption with the dates of one run of weeks,
// the period label, the periods button; no week chosen runs nothing.
TEST_F(FicheImpressionEmploiForme, WeekByWeekHostsTheWeekControlAndThePeriodChoice) {
  // Set by the periods callback and only compared with null later, to prove that the button really
  // asked for the choice.
  TModeleSelectionPeriodes* ouverte = nullptr;
  auto f = Ouvrir([&](TModeleFicheImpressionEmploi& m, TEnvironnementFicheEmploi& e) {
    m.ParSemaine = true;
    // Fills in the year's data and the first period, the whole year, so it must run before the two
    // extra periods are appended.
    AnneeFicheEmploi(base, m, e);
    // Two periods besides the whole year.
    m.Periodes.push_back({"T1", TypeDomaineHebdomadaire::Intervalle(1, 12)});
    m.Periodes.push_back({"T2", TypeDomaineHebdomadaire::Intervalle(13, 24)});
    m.Semaines = TypeDomaineHebdomadaire::Intervalle(10, 12);
    e.ChoisirPeriodes = [&](TModeleSelectionPeriodes& s) {
      ouverte = &s;
      // Ticks T2 and unticks every other period, so the result does not depend on what was ticked
      // before; answering true accepts the choice.
      for (std::size_t i = 0; i < s.Periodes().size(); ++i) s.Cocher(i, s.Periodes()[i].Nom == "T2");
      return true;
    };
  });
  ASSERT_NE(f->DomaineImpression, nullptr);
  EXPECT_EQ(f->height(), 670);
  EXPECT_TRUE(f->GroupBoxDefinitionPeriode->isVisibleTo(f.get()));
  // The period group must fit between the bottom of the tabs and the row of buttons.
  EXPECT_GE(f->GroupBoxDefinitionPeriode->y(), f->Pages->geometry().bottom());
  EXPECT_LE(f->GroupBoxDefinitionPeriode->geometry().bottom(), f->BoutonFermer->y());
  const std::string titre = f->Caption().toStdString();
  // Searching backwards from position 0 can only match at the very start, so this tests the
  // beginning of the caption.
  EXPECT_EQ(titre.rfind("Impression des emplois du temps des professeurs à la semaine - ", 0), 0u) << titre;
  // From the first worked day of week 10 to the last worked day of week 12, month and year
  // written out.
  const TGrilleSemaine grille = GrilleDeBase(base);
  // Positions in the week of the first and last worked days. For a week worked from Monday to
  // Friday they become 0 and 4.
  int lundi = 0, dernier = 6;
  while (lundi < 7 && !grille.JourOuvre(static_cast<std::uint32_t>(lundi))) ++lundi;
  while (dernier > 0 && !grille.JourOuvre(static_cast<std::uint32_t>(dernier))) --dernier;
  // Week 12 starts 7 x 11 = 77 days after the start of the year; with a last worked day at 4, the
  // date is 81 days after it.
  const std::string fin = platform::FormaterDate("dd mmmm yyyy", grille.DebutAnnee + 7.0 * 11 + dernier);
  EXPECT_EQ(titre.substr(titre.size() - fin.size()), fin) << titre;
  // Week 10 starts 7 x 9 = 63 days after the start of the year. Only the day number is compared,
  // with the spaces around it.
  EXPECT_NE(titre.find("- du " + platform::FormaterDate("dd", grille.DebutAnnee + 7.0 * 9 + lundi) + " "), std::string::npos)
      << titre;
  EXPECT_EQ(titre.substr(titre.size() - f->Modele.TexteDates(f->Modele.Semaines).size()),
            f->Modele.TexteDates(f->Modele.Semaines));
  // Weeks 10 to 12 match none of the periods, which are the whole year, 1 to 12 and 13 to 24, so
  // the choice is shown as a custom one.
  EXPECT_EQ(f->LabelPeriodes->text().toStdString(), "(Perso.)");
  EXPECT_EQ(f->DomaineImpression->GetDomaine(1)->DomaineSelection(), TypeDomaineHebdomadaire::Intervalle(10, 12));
  (void)Rendu(*f, "fiche-impression-emploi-semaine");
  std::vector<std::string> coupees = CaptionsCoupees(*f);
  EXPECT_TRUE(coupees.empty()) << ::testing::PrintToString(coupees);

  // The periods button: the second period's weeks become the weeks printed.
  f->BtnPeriode->OnClick(f->BtnPeriode);
  ASSERT_NE(ouverte, nullptr);
  // The new weeks must reach four places that have to agree: the model, the printable's options,
  // the label and the week control.
  EXPECT_EQ(f->Modele.Semaines, TypeDomaineHebdomadaire::Intervalle(13, 24));
  EXPECT_EQ(imprimable->GetOptionsEmploi().Semaines, TypeDomaineHebdomadaire::Intervalle(13, 24));
  EXPECT_EQ(f->LabelPeriodes->text().toStdString(), "(T2)");
  EXPECT_EQ(f->DomaineImpression->GetDomaine(1)->DomaineSelection(), TypeDomaineHebdomadaire::Intervalle(13, 24));
  // Weeks 10 and 12 only: no dates.
  f->ChoisirSemaines(TypeDomaineHebdomadaire::Intervalle(10, 10) | TypeDomaineHebdomadaire::Intervalle(12, 12));
  EXPECT_EQ(f->Caption().toStdString(), "Impression des emplois du temps des professeurs à la semaine");
  // No week: the message, nothing runs.
  f->ChoisirSemaines(TypeDomaineHebdomadaire());
  EXPECT_EQ(f->LabelPeriodes->text().toStdString(), "(Vide)");
  // A separate outcome from a failed run: the dialog stops before the preview callback, as the
  // page count still at 0 confirms.
  EXPECT_EQ(f->Lancer(true), TIssueRunFicheEmploi::DomaineVide);
  EXPECT_EQ(messages.back(), "Sélectionnez un domaine d'impression !");
  EXPECT_EQ(pagesApercu, 0);
}

TEST_F(FicheImpressionEmploiForme, WeekByWeekWithTheWholeYearOnlyHidesThePeriodChoice) {
  auto f = Ouvrir([&](TModeleFicheImpressionEmploi& m, TEnvironnementFicheEmploi& e) {
    m.ParSemaine = true;
    AnneeFicheEmploi(base, m, e);
    // The whole year is the first period, so keeping one entry keeps that one. With nothing to
    // choose from, the button and its label disappear.
    m.Periodes.resize(1);  // the whole year alone
    m.Semaines = TypeDomaineHebdomadaire::Intervalle(10, 12);
  });
  ASSERT_NE(f->DomaineImpression, nullptr);
  EXPECT_TRUE(f->BtnPeriode->isHidden());
  EXPECT_TRUE(f->LabelPeriodes->isHidden());
  EXPECT_EQ(f->DomaineImpression->x(), 60);
}

// Classes mailed: the chosen classes with their teaching teams reach the recipients dialog;
// a cancelled recipients dialog runs nothing.
TEST_F(FicheImpressionEmploiForme, RecipientsGetTheTeachingTeamsAndACancelRunsNothing) {
  // Makes the target create the derived kind of e-mail options, the type that the recipients
  // callback of the environment takes.
  struct TCibleMailEssai : TCibleRapportMailImprimante {
    using TCibleRapportMailImprimante::TCibleRapportMailImprimante;
    TPossede<TOptionsCibleEmail> CreerOptionsEmail() override { return CreerPossede<TOptionsCibleEmailZOK>(); }
  };
  // Sends the printer's output to a file in the test folder, which is removed at the end.
  imprimante.FichierPdf = (dossier / "mail.pdf").string();
  // The e-mail target prints through the printer target's options.
  auto papier = CreerPossede<TCibleRapportImprimante>(rapport.get(), imprimante);
  papier->Construire();
  auto mail = CreerPossede<TCibleMailEssai>(rapport.get(), imprimante);
  mail->Construire();
  // Must come before the printer target is moved into the list, since the local pointer no longer
  // owns it after that.
  mail->SetOptionsImprimante(*papier);
  // Takes number 1, which the set-up gave to the screen target, so that printer and e-mail stand
  // side by side.
  cibles.SetCible(std::move(papier), 1);
  cibles.SetCible(std::move(mail), 2);
  std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> equipes;
  int demandes = 0;
  auto f = Ouvrir([&](TModeleFicheImpressionEmploi& m, TEnvironnementFicheEmploi& e) {
    m.Genre = 3;
    e.Base = base;
    e.ChoisirDestinataires = [&](TOptionsCibleEmailZOK& o) {
      ++demandes;
      // The teams are copied out during the call, so the checks after the run do not rely on the
      // options still existing.
      equipes = o.ProfesseursParRessource;
      // False stands for a cancelled recipients dialog; Lancer turns it into Annule.
      return false;
    };
  });
  f->Cible->BoutonsCibles[1]->Click();
  EXPECT_EQ(f->Modele.Cible, 2);
  // The image box is placed relative to the e-mail panel, so the panel's top is added before
  // comparing, as in the PDF test.
  EXPECT_GT(f->Cible->PanneauFormat->y(), f->Cible->PanneauEmail->geometry().top() + f->Cible->AjusterImage->geometry().bottom());
  for (TBVbsSkinTabSheet* onglet : {f->OngletContenu, f->OngletEmail}) {
    f->Pages->SetActivePage(onglet);
    (void)Rendu(*f, onglet == f->OngletEmail ? "fiche-impression-emploi-email-entete" : "fiche-impression-emploi-email");
    const std::vector<std::string> coupees = CaptionsCoupees(*f);
    EXPECT_TRUE(coupees.empty()) << ::testing::PrintToString(coupees);
  }
  EXPECT_TRUE(f->OngletEmail->TabVisible());
  EXPECT_EQ(f->OngletEmail->Caption().toStdString(), "Paramètres e-mail");
  EXPECT_EQ(f->Lancer(false), TIssueRunFicheEmploi::Annule);
  EXPECT_EQ(demandes, 1);
  // Stops the test if the sizes differ, because the loop below uses the same index in both lists.
  ASSERT_EQ(equipes.size(), ecole.Classes.size());
  // Each chosen class once (the school has no course yet: empty teams).
  for (std::size_t i = 0; i < equipes.size(); ++i) EXPECT_EQ(equipes[i].first, ecole.Classes[i]);
  // The second argument is the value returned when the entry is absent, so 0 means that the target
  // was not written.
  EXPECT_EQ(sac->LireEntier("CibleCourante", 0), 0);  // not closed: nothing saved
}

// Before the saved values: one grid per page, the report's title, and the renderer without
// what the grid's owner makes obvious (a teacher's name, a room's, a student's class).
TEST_F(FicheImpressionEmploiForme, DefaultsHideWhatTheGridsOwnerMakesObvious) {
  // A kind of timetable with the state expected afterwards for each of the three parts of a
  // course.
  struct Cas {
    std::uint8_t Genre;
    bool Professeur, Salle, Classe;
  };
  // In each case exactly one part is switched off, the one that names the owner of the grid.
  for (const Cas& c : {Cas{2, false, true, true}, Cas{6, true, false, true}, Cas{4, true, true, false}}) {
    TRenduCoursZOK& rendu = imprimable->GetOptionsEmploi().Rendu();
    // The options are shared by all the cases, so every part is switched on again; otherwise one
    // hidden by an earlier case would stay hidden in the next.
    rendu.Professeur.Actif = rendu.Salle.Actif = rendu.ClasseGroupePartie.Actif = true;
    // A value other than the default, so that the 1 checked below can only come from opening the
    // dialog.
    imprimable->GetOptionsEmploi().NombreGrilleXOption = 3;
    auto f = Ouvrir([&](TModeleFicheImpressionEmploi& m, TEnvironnementFicheEmploi&) { m.Genre = c.Genre; });
    EXPECT_EQ(rendu.Professeur.Actif, c.Professeur) << int(c.Genre);
    EXPECT_EQ(rendu.Salle.Actif, c.Salle) << int(c.Genre);
    EXPECT_EQ(rendu.ClasseGroupePartie.Actif, c.Classe) << int(c.Genre);
    EXPECT_EQ(imprimable->GetOptionsEmploi().NombreGrilleXOption, 1);
    EXPECT_EQ(rapport->Options().TitreRapport, TraduireOuCle("WinMenusDonnees"));
  }
}
