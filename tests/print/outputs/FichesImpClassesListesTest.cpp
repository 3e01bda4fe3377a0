// The teaching teams, class constraints and subject weights print dialogs, members of the list
// family, opened headless on a school built by the product's orders with the program's
// printing side: their option captions and data-choice counts read on the painted dialog, the
// options enabled by the subjects' box, one PDF file a class or part named after it, the
// saved one-list-per-page option left as it was, the borrowed display given back.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "OutilsDialoguesListes.h"
#include "OutilsPDF.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "print/outputs/OrganisateurColonnesForme.h"
#include "print/lists/ContraintesClassesImp.h"
#include "print/lists/ContraintesMatieresImp.h"
#include "model/reference/Matieres.h"
#include "ui/displays/models/ContraintesClasses.h"
#include "print/lists/EquipesPedagogiquesImp.h"
#include "print/lists/PoidsMatieresImp.h"
#include "print/outputs/FicheImpRessourceListe.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;

struct TSourcesClassesFc : ISourcesRessourcesImp {
  std::vector<TEntreeRessourceImp> Tous;
  // Only the "all" choice has entries. The other choices come out empty, so a count or a file can
  // only come from Tous.
  std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t choix) override {
    return choix == ChoixImpTout ? Tous : std::vector<TEntreeRessourceImp>{};
  }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

struct TAffichagePoidsFc : IAffichagePoidsMatieresImp {
  // Left empty, it makes the subject weights dialog refuse to open. The test fills it afterwards,
  // and the same object then serves the second dialog.
  std::vector<std::uint32_t> ClassesChoisies;
  // Must be set before a name is asked for, since NomClasse passes it on.
  TNetBase* Base = nullptr;
  std::vector<std::uint32_t> Classes() override { return ClassesChoisies; }
  std::uint8_t ColonneTri() override { return 3; }
  std::string NomClasse(std::uint32_t c) override { return TAccesClasses::GetNom(Base, c); }
  bool Depassement(std::uint32_t) override { return false; }
  std::string MaximumPourUnEleve(std::uint32_t) override { return "9"; }
  // Each class gets one and the same subject. Only the minutes depend on the class: class 2 gives
  // 92.
  std::vector<TMatiereClassePoidsImp> Matieres(std::uint32_t c) override {
    TMatiereClassePoidsImp m;
    m.Matiere = 1;
    m.Minutes = 90 + static_cast<std::int32_t>(c);
    m.Heures = "1h30";
    // The weight is given as a bit, here bit 2, which is the value 4.
    m.Poids = 1u << 2;
    m.Code = "MATH";
    m.Libelle = "Mathématiques";
    return {m};
  }
  TLimitesPoidsImp Limites() override { return {4, 3, 6, 0}; }
};

class FichesImpClassesListes : public essai::EssaiDialoguesListes {
 protected:
  // Each class is followed by its own parts in Tous. A class with two parts adds three entries,
  // and the counts and files expected later follow this total, not the number of classes.
  void SetUp() override {
    Preparer("brevanor-fiches-classes", essai::DescriptionEcoleSimple(10, 3, 4, 2, 1), 2);
    for (std::uint32_t c : Ecole.Classes) {
      Sources.Tous.push_back({c, GenreImpClasse, 0});
      for (std::uint32_t p : TAccesPartiesDeClasse::PartiesDeClasse(Base, c)) Sources.Tous.push_back({p, GenreImpPartie, 0});
    }
    Fichier = Dossier / "liste.pdf";
  }
  // Builds the content of type C from the base and the arguments given, hands it to the dialog
  // with its declaration, then shows it. The bag is only pointed to, so it must outlive the
  // dialog, and it is set before the show so that saved options are there when the dialog opens.
  template <class C, class... A>
  std::unique_ptr<TFicheImpRessourceListe> Ouvrir(const TDeclarationListeRessource& d, TProprietes& sac, A&&... a) {
    auto dialogue = std::unique_ptr<TFicheImpRessourceListe>(TFicheImpRessourceListe::Creer(
        d, std::make_unique<C>(Base, std::forward<A>(a)...), Colonnes, TypeGroupeZOK, Base));
    dialogue->Proprietes = &sac;
    dialogue->show();
    return dialogue;
  }
  // A control of the options page: inside the dialog, found at its centre, its caption painted.
  void ControleLisible(TFicheImpRessourceListe& d, const QImage& image, const char* nom, const char* cle) {
    auto* c = dynamic_cast<TBVCustomCBRB*>(d.ControleMembre(nom));
    // A failure here leaves this helper only; the calling test goes on with its next control.
    ASSERT_NE(c, nullptr) << nom;
    EXPECT_EQ(c->Caption(), QString::fromStdString(TraduireOuCle(cle)));
    const QRect r(c->mapTo(&d, QPoint(0, 0)), c->size());
    EXPECT_TRUE(d.rect().contains(r)) << nom;
    // childAt gives the topmost widget at the point. Finding the control or one of its children
    // there proves that nothing else covers it.
    QWidget* sous = d.childAt(r.center());
    EXPECT_TRUE(sous == c || c->isAncestorOf(sous)) << nom;
    // Text pixels after the box: darker than the background somewhere on the caption's line.
    bool encre = false;
    // The scan starts right of the box so that its frame or tick is not taken for text: with the
    // control at 20 and a box of 13, the first column is 39. It stops at the first dark pixel.
    for (int x = r.left() + c->TailleBoite() + 6; x < r.right() && !encre; ++x)
      for (int y = r.top() + 2; y < r.bottom() - 1 && !encre; ++y) encre = qGray(image.pixel(x, y)) < 100;
    EXPECT_TRUE(encre) << nom;
  }
  // The count shown with the "all" choice.
  static bool CompteDuTout(TBVSkinImprimanteListe& panneau, std::uint32_t n) {
    return panneau.ChoixDonnee(ChoixImpTout)->Caption().endsWith(QString(" (%1)").arg(n));
  }
  // The files of one document a resource, and the text of each.
  std::vector<fs::path> FichiersPdf() const {
    std::vector<fs::path> r;
    for (const auto& e : fs::directory_iterator(Dossier))
      if (e.path().extension() == ".pdf" && e.path().filename() != "imprimante.pdf") r.push_back(e.path());
    std::sort(r.begin(), r.end());
    return r;
  }
  // Goes through the panel as a user would, except for the one-document option, which is set on
  // the model. The panel's first page must be active, since the target and the button are clicked
  // with the mouse.
  void ImprimerPdfParRessource(TFicheImpRessourceListe& d) {
    TBVSkinImprimanteListe& panneau = d.SortieZOK()->Forme();
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    // The PDF options below are read only once the click is known to have chosen that target;
    // otherwise the helper returns.
    ASSERT_EQ(panneau.Modele().NumeroCible(), CibleImpPDF);
    panneau.Modele().OptionsDuPDF()->UnDocumentParRessource = true;
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
    // The value 1 tells that the dialog ended by printing.
    EXPECT_EQ(d.ModalResult, 1);
  }
  TSourcesClassesFc Sources;
};

}  // namespace

TEST_F(FichesImpClassesListes, TeachingTeamsDialogPrintsOneFileAClassOrPart) {
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  TOptionsEquipesPedagogiques saved;
  // Saved as false so that two things can be told later: the box opens unticked, and the run
  // leaves the saved value alone although it lays out one list a page.
  saved.UneListeParPage = false;
  EcrireOptionsEquipesPedagogiques(*sac, saved);
  auto dialogue = Ouvrir<TContenuEquipesPedagogiquesImp>(DeclarationEquipesPedagogiques, *sac, Sources);
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  EXPECT_EQ(dialogue->NomClasse(), "TFicheImpZOKClassesEquipePedagogique");
  EXPECT_EQ(dialogue->width(), 554);
  EXPECT_EQ(dialogue->height(), 617);
  TImpressionDialogueListeZOK* sortie = dialogue->SortieZOK();
  ASSERT_NE(sortie, nullptr);
  TBVSkinImprimanteListe& panneau = sortie->Forme();
  EXPECT_TRUE(panneau.B_DetailRessources);
  // The count covers the classes and their parts, as Tous does.
  EXPECT_TRUE(CompteDuTout(panneau, static_cast<std::uint32_t>(Sources.Tous.size())));
  EXPECT_FALSE(panneau.Detail()->text().isEmpty());
  // No column organiser: these prints lay their own columns out.
  EXPECT_TRUE(sortie->Organisateur().isHidden());
  EXPECT_FALSE(panneau.Contenu_Affichage);
  const QImage donnees = Rendu(*dialogue, "impression-equipes-pedagogiques");
  const QRect tout(panneau.ChoixDonnee(ChoixImpTout)->mapTo(dialogue.get(), QPoint(0, 0)),
                   panneau.ChoixDonnee(ChoixImpTout)->size());
  EXPECT_TRUE(dialogue->rect().contains(tout));
  bool encre = false;
  // Looks for text along the middle line of the choice, starting 14 pixels in to pass its round
  // mark.
  for (int x = tout.left() + 14; x < tout.right() && !encre; ++x) encre = qGray(donnees.pixel(x, tout.center().y())) < 100;
  EXPECT_TRUE(encre);
  // The options page: the content and layout groups with their controls, set from the bag.
  panneau.Pages()->SetActivePage(panneau.Page(2));
  const QImage image = Rendu(*dialogue, "impression-equipes-pedagogiques-options");
  ControleLisible(*dialogue, image, "CheckBoxImprimerMatiereProf", "FicImpZOKClassesEquipePedagogiqueImprimerMatieres");
  ControleLisible(*dialogue, image, "CheckBoxImprimerHeureProf", "FicImpZOKClassesEquipePedagogiqueImprimerHeures");
  ControleLisible(*dialogue, image, "CheckBoxUneListeParPage", "FicImpZOKClassesEquipePedagogiqueUnListeParPage");
  ControleLisible(*dialogue, image, "RadioButtonChoixTriMatiere", "WinConstMatiere");
  ControleLisible(*dialogue, image, "RadioButtonChoixTriProf", "WinConstProfesseur");
  auto* uneListe = dynamic_cast<TBVSkinCheckBox*>(dialogue->ControleMembre("CheckBoxUneListeParPage"));
  ASSERT_NE(uneListe, nullptr);
  // Unticked because of the value written to the bag at the start, which shows that the bag was
  // read.
  EXPECT_FALSE(uneListe->Checked());
  // The order is offered only with the subjects.
  auto* matieres = dynamic_cast<TBVSkinCheckBox*>(dialogue->ControleMembre("CheckBoxImprimerMatiereProf"));
  ASSERT_NE(matieres, nullptr);
  QWidget* tri = dialogue->ControleMembre("RadioButtonChoixTriProf");
  QWidget* libelleTri = dialogue->ControleMembre("LabelChoixTriListe");
  ASSERT_NE(libelleTri, nullptr);
  EXPECT_TRUE(tri->isEnabled());
  // The click is aimed at the box itself, near the left edge. Unticking the subjects must disable
  // both the sort choice and its label, and the second click must bring the choice back.
  QTest::mouseClick(matieres, Qt::LeftButton, {}, QPoint(5, 9));
  EXPECT_FALSE(matieres->Checked());
  EXPECT_FALSE(tri->isEnabled());
  EXPECT_FALSE(libelleTri->isEnabled());
  QTest::mouseClick(matieres, Qt::LeftButton, {}, QPoint(5, 9));
  EXPECT_TRUE(tri->isEnabled());
  // Back to the first page, where the target and the print button are clicked.
  panneau.Pages()->SetActivePage(panneau.Page(0));
  // One document a resource: one list a page whatever the option, a file for each.
  ImprimerPdfParRessource(*dialogue);
  const auto fichiers = FichiersPdf();
  // One file for each entry, parts included, so the test fails if a part is merged into its class
  // or left out.
  ASSERT_EQ(fichiers.size(), Sources.Tous.size());
  for (std::uint32_t c : Ecole.Classes) {
    const std::string nom = TAccesClasses::GetNom(Base, c);
    // The file name must end with a space and the class name. The space keeps a class named 3A
    // from matching a file that ends with 13A.
    const auto it = std::find_if(fichiers.begin(), fichiers.end(), [&](const fs::path& f) {
      return f.stem().string().ends_with(" " + nom);
    });
    ASSERT_NE(it, fichiers.end()) << nom;
    const std::string texte = essai::Commande("pdftotext -layout '" + it->string() + "' -");
    EXPECT_NE(texte.find(TraduireOuCle("WinConstClasse") + " " + nom), std::string::npos) << texte;
    // pdfinfo prints a line such as "Pages:   1". The character after the last space is compared,
    // here the 1.
    const std::string info = essai::Commande("pdfinfo '" + it->string() + "' | grep '^Pages:'");
    EXPECT_EQ(info.substr(info.find_last_of(' ') + 1, 1), "1") << info;
  }
  // The first class's page as a timetabler sees it.
  (void)essai::Commande("pdftoppm -r 60 -f 1 -l 1 -png '" + fichiers[0].string() + "' '" + (Dossier / "equipe").string() + "'");
  // pdftoppm adds the page number to the name it is given, hence equipe-1.png.
  const QImage page((Dossier / "equipe-1.png").string().c_str());
  ASSERT_FALSE(page.isNull());
  Enregistrer(page, "impression-equipes-pedagogiques-page");
  // The options are written when the dialog goes, so the bag is read only after this.
  dialogue.reset();
  // Still false after a run that printed one list a page: what the run needs for itself is not
  // saved.
  EXPECT_FALSE(LireOptionsEquipesPedagogiques(sac.get()).UneListeParPage);
  // The target chosen for the run is remembered as well. The default of 0 is returned only if
  // nothing was stored.
  EXPECT_EQ(sac->LireEntier("OptionsInterface.CibleImpression", 0), CibleImpPDF);
}

TEST_F(FichesImpClassesListes, ClassConstraintsDialogGivesTheDisplayBack) {
  const std::uint32_t classe = Ecole.Classes[0];
  // The constraint is put on the first class alone, so it is the only one with something to print.
  ASSERT_GT(CreerPaireContraintes(Base, Ecole.Matieres[0], Ecole.Matieres[1], {classe}), 0u);
  TTableContraintesClasse ecran;
  // The display shows the second class, which has no constraint. Its empty table is the mark by
  // which the test knows at the end that this class is shown again.
  ecran.Remplir(Base, Ecole.Classes[1], false);
  TAffichageContraintesClassesTable affichage(Base, ecran);
  // A position other than the start, so that a reset to 0 would be noticed.
  affichage.Position = 2;
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  int rafraichissements = 0;
  // Made by hand and not with Ouvrir, because the refresh callback has to be set on the content
  // before the dialog takes ownership of it.
  auto dialogue = std::unique_ptr<TFicheImpRessourceListe>(TFicheImpRessourceListe::Creer(
      DeclarationContraintesClasses, [&] {
        auto c = std::make_unique<TContenuContraintesClassesImp>(Base, Sources, affichage);
        c->ActualiserAffichages = [&] { ++rafraichissements; };
        return c;
      }(),
      Colonnes, TypeGroupeZOK, Base));
  dialogue->Proprietes = sac.get();
  dialogue->show();
  EXPECT_EQ(dialogue->width(), 553);
  EXPECT_EQ(dialogue->height(), 478);
  EXPECT_EQ(dialogue->Caption(), QString::fromStdString(TraduireOuCle("FicImpRessourceMatiereContraintesTitreFenetre")));
  TBVSkinImprimanteListe& panneau = dialogue->SortieZOK()->Forme();
  // The choice counts every class and part, including those without a constraint. The number of
  // files below is smaller for that reason.
  EXPECT_TRUE(CompteDuTout(panneau, static_cast<std::uint32_t>(Sources.Tous.size())));
  Rendu(*dialogue, "impression-contraintes-classes");
  panneau.Pages()->SetActivePage(panneau.Page(2));
  const QImage image = Rendu(*dialogue, "impression-contraintes-classes-options");
  ControleLisible(*dialogue, image, "CheckBoxUneClasseParPage", "FicImpRessourceClasseContraintesUneClasseParPage");
  // Ticks the option by a click so that a true value has to be found in the bag at the end.
  QTest::mouseClick(dialogue->ControleMembre("CheckBoxUneClasseParPage"), Qt::LeftButton, {}, QPoint(5, 9));
  panneau.Pages()->SetActivePage(panneau.Page(0));
  ImprimerPdfParRessource(*dialogue);
  // Only the class with a couple has a file; the display shows its own class again.
  const auto fichiers = FichiersPdf();
  // Classes and parts without a couple give no file at all, not an empty one.
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string nom = TAccesClasses::GetNom(Base, classe);
  EXPECT_TRUE(fichiers[0].stem().string().ends_with(" " + nom)) << fichiers[0];
  const std::string texte = essai::Commande("pdftotext -layout '" + fichiers[0].string() + "' -");
  EXPECT_NE(texte.find(TraduireOuCle("FicImpRessourceClasseContraintesTitreListe") + " " + nom), std::string::npos)
      << texte;
  (void)essai::Commande("pdftoppm -r 60 -f 1 -l 1 -png '" + fichiers[0].string() + "' '" + (Dossier / "contraintes").string() + "'");
  const QImage page((Dossier / "contraintes-1.png").string().c_str());
  ASSERT_FALSE(page.isNull());
  Enregistrer(page, "impression-contraintes-classes-page");
  // Zero lines means the second class again. Had the printed class stayed in the table, its couple
  // would be counted here.
  EXPECT_EQ(ecran.Nombre(), 0u);
  EXPECT_EQ(affichage.Position, 2u);
  dialogue.reset();
  // Read after the dialog is gone, so a refresh made at closing is included: there must be exactly
  // one over the whole life of the dialog.
  EXPECT_EQ(rafraichissements, 1);
  EXPECT_TRUE(sac->LireBooleen(CleUneClasseParPage, false));
}

TEST_F(FichesImpClassesListes, SubjectWeightsDialogRefusedWithoutClassThenOneFileAClass) {
  TAffichagePoidsFc affichage;
  affichage.Base = Base;
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  {
    // No class has been chosen yet, so the dialog is refused with a message of its own. The block
    // destroys it before the next one is opened on the same bag.
    auto refuse = Ouvrir<TContenuPoidsMatieresImp>(DeclarationPoidsMatieres, *sac, affichage);
    EXPECT_EQ(refuse->MessageImpressionImpossible, TraduireOuCle("WinImpressionPourImprimerPoidsPedagogiques"));
  }
  affichage.ClassesChoisies = Ecole.Classes;
  auto dialogue = Ouvrir<TContenuPoidsMatieresImp>(DeclarationPoidsMatieres, *sac, affichage);
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  // A single period: the period option is not shown.
  EXPECT_EQ(dialogue->ControleMembre("CheckBoxPeriodeDansLeTitre"), nullptr);
  EXPECT_EQ(dialogue->height(), 480);
  ASSERT_NE(dialogue->ControleMembre("CheckBoxClasseparPage"), nullptr);
  ImprimerPdfParRessource(*dialogue);
  const auto fichiers = FichiersPdf();
  // Here the files follow the classes given by the display, one each, with no parts.
  ASSERT_EQ(fichiers.size(), Ecole.Classes.size());
  for (std::size_t i = 0; i < Ecole.Classes.size(); ++i) {
    const std::string nom = TAccesClasses::GetNom(Base, Ecole.Classes[i]);
    const auto it = std::find_if(fichiers.begin(), fichiers.end(), [&](const fs::path& f) {
      return f.stem().string().ends_with(" " + nom);
    });
    ASSERT_NE(it, fichiers.end()) << nom;
    const std::string texte = essai::Commande("pdftotext -layout '" + it->string() + "' -");
    EXPECT_NE(texte.find(nom), std::string::npos) << texte;
    EXPECT_NE(texte.find("Mathématiques"), std::string::npos) << texte;
    EXPECT_NE(texte.find(TraduireOuCle("FicPoidsMaLimitesTitre")), std::string::npos) << texte;
  }
  dialogue.reset();
  // The default passed is the opposite of the value expected, so false can only come from a value
  // stored at closing.
  EXPECT_FALSE(sac->LireBooleen("UneClasseParPage", true));
  // Several periods: the option shows, ticked by default, on a taller dialog.
  auto contenu = std::make_unique<TContenuPoidsMatieresImp>(Base, affichage);
  // Set on the content before the dialog is created from it, because the option and the height
  // depend on it: 480 without the option, 500 with it.
  contenu->PlusieursPeriodes = true;
  // A fresh bag holds no earlier choice, so the tick seen below is the default.
  TPossede<TProprietes> autre = CreerPossede<TProprietes>();
  auto periodes = std::unique_ptr<TFicheImpRessourceListe>(
      TFicheImpRessourceListe::Creer(DeclarationPoidsMatieres, std::move(contenu), Colonnes, TypeGroupeZOK, Base));
  periodes->Proprietes = autre.get();
  periodes->show();
  EXPECT_EQ(periodes->height(), 500);
  auto* periode = dynamic_cast<TBVSkinCheckBox*>(periodes->ControleMembre("CheckBoxPeriodeDansLeTitre"));
  ASSERT_NE(periode, nullptr);
  EXPECT_TRUE(periode->Checked());
  periodes.reset();
  // Read with a default of false, so true proves that the ticked option was written.
  EXPECT_TRUE(autre->LireBooleen("PeriodeDansLeTitre", false));
}

TEST_F(FichesImpClassesListes, SubjectConstraintsDialogPrintsItsCoupleAndGivesTheDialogBack) {
  const std::uint32_t m0 = Ecole.Matieres[0], m1 = Ecole.Matieres[1], m2 = Ecole.Matieres[2];
  TEtatContraintesMatieres etat;
  // Works on the state above, so the test can change the dialog's subjects between two openings
  // and read them after the run.
  TDialogueContraintesMatieresEtat emprunte(Base, etat);
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  int rafraichissements = 0;
  // Every call makes a new content and a new dialog on the same lent state and bag. The counter is
  // shared, so refreshes add up over all the dialogs opened.
  const auto ouvrir = [&] {
    auto c = std::make_unique<TContenuContraintesMatieresImp>(Base, emprunte);
    c->ActualiserAffichages = [&] { ++rafraichissements; };
    auto d = std::unique_ptr<TFicheImpRessourceListe>(
        TFicheImpRessourceListe::Creer(DeclarationContraintesMatieres, std::move(c), Colonnes, TypeGroupeZOK, Base));
    d->Proprietes = sac.get();
    d->show();
    return d;
  };
  // No first subject: refused with its message.
  EXPECT_EQ(ouvrir()->MessageImpressionImpossible, TraduireOuCle("WinImpressionPourImprimerContraintesMatieres"));
  etat.MatiereA = m0;
  // The first subject is set before this, since the two subjects added form their couples with it.
  // The selected couple is then m0 with m1, out of m0 with m1 and m0 with m2.
  ASSERT_TRUE(AjouterMatieresB(Base, etat, {m1, m2}));
  etat.MatiereB = m1;
  // The sort column is set to a value the test can recognise after the run.
  etat.ColonneTri = 3;
  auto dialogue = ouvrir();
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  EXPECT_EQ(dialogue->NomClasse(), "TFicheImpRessourceMatiereContraintes");
  EXPECT_EQ(dialogue->width(), 553);
  EXPECT_EQ(dialogue->height(), 525);
  TBVSkinImprimanteListe& panneau = dialogue->SortieZOK()->Forme();
  // The choices' own captions with their counts: the couple, the two couples of m0, all couples.
  const std::pair<std::int32_t, std::pair<const char*, int>> choix[] = {
      {ChoixImpSelection, {"FicImpRessourceMatiereContraintesUniqCoupleSelect", 1}},
      {ChoixImpExtraction, {"FicImpRessourceMatiereContraintesLesCouplesMatSelect", 2}},
      {ChoixImpTout, {"FicImpRessourceMatiereContraintesToutesLesMat",
                      static_cast<int>(CouplesContraintesMatieres(emprunte, ChoixTous).size())}}};
  // The couples of m0 already make two, so the count of all couples cannot be lower.
  EXPECT_GE(CouplesContraintesMatieres(emprunte, ChoixTous).size(), 2u);
  // Each caption must be the translated text followed by its count, such as " (2)" for the couples
  // of the first subject.
  for (const auto& [n, c] : choix)
    EXPECT_EQ(panneau.ChoixDonnee(n)->Caption(),
              QString::fromStdString(TraduireOuCle(c.first)) + QString(" (%1)").arg(c.second));
  Rendu(*dialogue, "impression-contraintes-matieres");
  panneau.Pages()->SetActivePage(panneau.Page(2));
  const QImage image = Rendu(*dialogue, "impression-contraintes-matieres-options");
  ControleLisible(*dialogue, image, "CheckBoxUnCoupleParPage", "FicImpRessourceMatiereContraintesUnCoupleParPage");
  panneau.Pages()->SetActivePage(panneau.Page(0));
  // Picks the couples of the first subject, so both m1 and m2 must be printed although only m1 is
  // selected in the state.
  QTest::mouseClick(panneau.ChoixDonnee(ChoixImpExtraction), Qt::LeftButton);
  QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
  ASSERT_EQ(panneau.Modele().NumeroCible(), CibleImpPDF);
  // One document for the whole run, so the two couples share a single file.
  panneau.Modele().OptionsDuPDF()->UnDocumentParRessource = false;
  QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
  EXPECT_EQ(dialogue->ModalResult, 1);
  const auto fichiers = FichiersPdf();
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string texte = essai::Commande("pdftotext -layout '" + fichiers[0].string() + "' -");
  // Each couple has its heading, with m0 first and the second subject after the slash.
  for (std::uint32_t b : {m1, m2})
    EXPECT_NE(texte.find(TraduireOuCle("FicImpRessourceMatiereContraintesContraintes") + " " +
                         TMatiere::LibelleDe(Base, m0) + " / " + TMatiere::LibelleDe(Base, b)),
              std::string::npos)
        << texte;
  EXPECT_NE(texte.find(TAccesClasses::GetNom(Base, Ecole.Classes[0])), std::string::npos) << texte;
  (void)essai::Commande("pdftoppm -r 60 -f 1 -l 1 -png '" + fichiers[0].string() + "' '" +
                        (Dossier / "matieres").string() + "'");
  const QImage page((Dossier / "matieres-1.png").string().c_str());
  ASSERT_FALSE(page.isNull());
  Enregistrer(page, "impression-contraintes-matieres-page");
  // The dialog shows its own couple and sort again, refreshed after the run.
  EXPECT_EQ(etat.MatiereA, m0);
  EXPECT_EQ(etat.MatiereB, m1);
  EXPECT_EQ(etat.ColonneTri, 3);
  // Checked while the dialog still exists, so the refresh belongs to the run and not to the
  // closing.
  EXPECT_GE(rafraichissements, 1);
  dialogue.reset();
  // The box was never clicked in this test. Reading with a default of true shows that its unticked
  // state was stored all the same.
  EXPECT_FALSE(sac->LireBooleen(CleUnCoupleParPage, true));
}

}  // namespace brevanor::test
