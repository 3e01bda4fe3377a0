// The service distribution and class service print dialogs, members of the list family, opened
// headless on a school built by the product's orders with the program's printing side: refused
// without the display they read, the teaching team printed to a PDF file (the header continued
// "  (suite)", read by pdftotext), and the class service printed one PDF file a class, each
// named after its class with its part's rows in it (also on the pages they open), the saved
// one-page-per-class option kept.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <filesystem>

#include "OutilsDialoguesListes.h"
#include "OutilsPDF.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "print/lists/RepartitionServicesImp.h"
#include "print/lists/ServicesClassesImp.h"
#include "print/lists/ServicesProfesseursImp.h"
#include "print/outputs/FicheImpRessourceListe.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

namespace fs = std::filesystem;

// Only choice 0, the selection, gives entries. The other choices come back empty, and that is why
// the team test finds the third data choice of the panel disabled. With both overrides below
// answering false, neither a displayed list nor a current resource is offered to the dialog.
struct TSourcesClassesSv : ISourcesRessourcesImp {
  std::vector<TEntreeRessourceImp> Selection;
  std::vector<TEntreeRessourceImp> Liste(std::int32_t, std::uint8_t choix) override {
    return choix == 0 ? Selection : std::vector<TEntreeRessourceImp>{};
  }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

// The team display over the base's classes: 30 rows each, so that a class runs over a page.
class TEquipeSv : public IEquipePedagogiqueRepartition {
 public:
  // Must be set before the dialog opens, since Remplir reads the class's name through it.
  TNetBase* Base = nullptr;
  TEquipeRepartition Remplir(std::uint32_t classe) override {
    TEquipeRepartition e;
    e.NomClasse = TAccesClasses::GetNom(Base, classe);
    e.Effectif = "25";
    e.Niveau = "4EME";
    e.Total = "30h00";
    // Sixty identical rows are more than a page holds, so the class's header has to be repeated
    // with "(suite)" on the next page. With few rows that check would fail.
    for (int i = 0; i < 60; ++i) e.Lignes.push_back({"Mathématiques", "O", "DURAND Paul", "L1300 MATHS", "1h00"});
    return e;
  }
  void Garder() override {}
  // Counts the calls that hand the display back, and the team test expects exactly one after a
  // print.
  void Rendre() override { ++Rendus; }
  int Rendus = 0;
};

// The class service display, whose rows are filled by each test before it opens the dialog. Lignes
// returns a copy, so whatever is done to the returned rows leaves Modele as the test wrote it.
class TServicesClassesSv : public IServicesClassesImp {
 public:
  std::vector<TLigneServiceClasseImp> Lignes() override { return Modele; }
  std::vector<TLigneServiceClasseImp> Modele;
};

// The teacher service display. Its rows go from the general to the particular: the discipline,
// then for each teacher a row of their own followed by a course row, so 1 + 3 * 2 = 7 rows.
class TServicesProfesseursSv : public IServicesProfesseursImp {
 public:
  // One discipline of three teachers, each with a course.
  std::vector<TLigneServiceProfesseurImp> Lignes() override {
    TLigneServiceProfesseurImp d;
    d.NomDiscipline = "L1300";
    d.LibelleDiscipline = "Mathématiques";
    std::vector<TLigneServiceProfesseurImp> r{d};
    for (std::uint32_t p = 1; p <= 3; ++p) {
      // Starting from the discipline's row keeps "L1300" and its caption on each teacher's rows,
      // so a teacher can be printed under the discipline on a page of their own.
      TLigneServiceProfesseurImp t = d;
      t.AvecReference = true;
      // The reference and its group are the same number, and both rows of a teacher carry it:
      // teacher 2 has 2 and 2 on each.
      t.Reference = t.GroupeReference = p;
      t.Professeur = "PROFESSEUR" + std::to_string(p);
      r.push_back(t);
      // push_back stored a copy, so turning t into a course row here does not change the teacher
      // row already in the list.
      t.AvecMatiere = t.AvecCours = true;
      t.Matiere = "Géométrie";
      r.push_back(t);
    }
    return r;
  }
  // The depth to which the display is unfolded. At the default of 4 the teacher box can be used;
  // the boxes test lowers it to 1 to have that box disabled.
  std::int32_t NiveauDeploiement() override { return Niveau; }
  bool NomsPonderations() override { return true; }
  bool AvecBesoinsTRMD() override { return false; }
  TTotauxServiceProfesseur Totaux() override { return {}; }
  std::int32_t Niveau = 4;
};

// Shared steps of the tests: SetUp builds the school, Ouvrir shows a dialog over a property bag
// and a content, and ImprimerPdf drives its panel as a user would. The printed files are then read
// back with FichiersPDF and pdftotext.
class FichesImpServices : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    Preparer("brevanor-fiches-services", essai::DescriptionEcoleSimple(10, 3, 4, 2, 1), 2);
    Fichier = Dossier / "liste.pdf";
  }
  // The dialog keeps the address of the bag, and options are written back to it when the dialog
  // goes. The bag must therefore outlive the dialog, so the tests declare it first. Options a test
  // wants to start from have to be in the bag before this call.
  std::unique_ptr<TFicheImpRessourceListe> Ouvrir(const TDeclarationListeRessource& d, TProprietes& sac,
                                                  std::unique_ptr<IContenuListeRessource> contenu) {
    auto dialogue = std::unique_ptr<TFicheImpRessourceListe>(
        TFicheImpRessourceListe::Creer(d, std::move(contenu), Colonnes, TypeGroupeZOK, Base));
    dialogue->Proprietes = &sac;
    dialogue->show();
    return dialogue;
  }
  // A box of the options page: inside the dialog, on top at its centre, its caption the key's.
  static void CaseVisible(TFicheImpRessourceListe& d, const char* nom, const char* cle) {
    // The cast gives null both for a control that does not exist and for one of another type, so a
    // single check covers the two. An ASSERT here leaves only this helper; the calling test goes
    // on.
    auto* c = dynamic_cast<TBVSkinCheckBox*>(d.ControleMembre(nom));
    ASSERT_NE(c, nullptr) << nom;
    EXPECT_EQ(c->Caption(), QString::fromStdString(TraduireOuCle(cle))) << nom;
    // The box's own coordinates are relative to its parent, so they are mapped to the dialog
    // before being compared with the dialog's rectangle.
    const QRect r(c->mapTo(&d, QPoint(0, 0)), c->size());
    EXPECT_TRUE(d.rect().contains(r)) << nom;
    // childAt gives the deepest visible widget at the point, which may be a child of the box,
    // hence the ancestor test. A box on a page that is not active, or covered by another widget,
    // is not found, so callers activate the options page first.
    QWidget* sous = d.childAt(r.center());
    EXPECT_TRUE(sous == c || c->isAncestorOf(sous)) << nom;
  }
  // Chooses the PDF target, sets its options and prints, in that order. With parRessource true
  // each resource gets its own document; with false everything goes into one.
  void ImprimerPdf(TFicheImpRessourceListe& d, bool parRessource) {
    TBVSkinImprimanteListe& panneau = d.SortieZOK()->Forme();
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    ASSERT_EQ(panneau.Modele().NumeroCible(), CibleImpPDF);
    panneau.Modele().OptionsDuPDF()->UnDocumentParRessource = parRessource;
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
    // A result of 1 means the dialog accepted the print and closed with OK.
    EXPECT_EQ(d.ModalResult, 1);
  }
};

}  // namespace

TEST_F(FichesImpServices, DistributionDialogsRefusedWithoutTheirDisplay) {
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  TSourcesClassesSv sources;
  // The expected text goes through the same translation call as the program's captions, so the
  // test does not depend on the wording.
  const std::string refus = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
  // Each dialog is a temporary destroyed at the end of its statement, so the three share the bag
  // one after the other. A null display is enough for the refusal message to be set on opening.
  EXPECT_EQ(Ouvrir(DeclarationEquipeRepartition, *sac,
                   std::make_unique<TContenuEquipeRepartitionImp>(Base, sources, nullptr))
                ->MessageImpressionImpossible,
            refus);
  EXPECT_EQ(Ouvrir(DeclarationRepartitionDiscipline, *sac,
                   std::make_unique<TContenuRepartitionDisciplineImp>(Base, nullptr))
                ->MessageImpressionImpossible,
            refus);
  EXPECT_EQ(Ouvrir(DeclarationServiceClasse, *sac, std::make_unique<TContenuServiceClasseImp>(Base, nullptr, nullptr, 0))
                ->MessageImpressionImpossible,
            refus);
}

TEST_F(FichesImpServices, TeachingTeamPrintedWithItsHeaderContinued) {
  TSourcesClassesSv sources;
  // Only the first class is selected, so the printed document and the checks below concern that
  // class alone.
  sources.Selection.push_back({Ecole.Classes[0], GenreImpClasse, 0});
  TEquipeSv equipe;
  equipe.Base = Base;
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  auto dialogue = Ouvrir(DeclarationEquipeRepartition, *sac,
                         std::make_unique<TContenuEquipeRepartitionImp>(Base, sources, &equipe));
  // An empty message means printing is possible. It is asserted because the clicks that follow
  // would have nothing to print otherwise.
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  ASSERT_NE(dialogue->ControleMembre("CheckBoxClasseParPage"), nullptr);
  // All classes are not offered; nothing extracted, the selection prints.
  EXPECT_FALSE(dialogue->SortieZOK()->Forme().ChoixDonnee(2)->isEnabled());
  ImprimerPdf(*dialogue, false);
  EXPECT_EQ(equipe.Rendus, 1);
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string texte = essai::Commande("pdftotext -layout '" + fichiers[0].string() + "' -");
  const std::string nom = TAccesClasses::GetNom(Base, Ecole.Classes[0]);
  // The header joins the name with the values Remplir gave: size "25" and level "4EME" are printed
  // as "(25 élèves) 4EME".
  EXPECT_NE(texte.find(nom + " (25 élèves) 4EME"), std::string::npos) << texte;
  EXPECT_NE(texte.find("(suite)"), std::string::npos) << texte;
  EXPECT_NE(texte.find("30h00"), std::string::npos) << texte;
  // The dialog is destroyed before the bag is read, so that its options have been written back.
  // The default passed to LireBooleen is true, the opposite of what is expected, so a key that was
  // never written fails the check instead of passing unnoticed.
  dialogue.reset();
  EXPECT_FALSE(sac->LireBooleen("BUneClasseParPage", true));
}

TEST_F(FichesImpServices, ClassServiceOneFileAClassWithItsParts) {
  TServicesClassesSv services;
  std::vector<std::string> noms;
  for (std::uint32_t c : Ecole.Classes) {
    TLigneServiceClasseImp l;
    // A class is its own group, while its part below has another reference but keeps the class as
    // group.
    l.Reference = l.GroupeReference = c;
    l.Classe = TAccesClasses::GetNom(Base, c);
    noms.push_back(l.Classe);
    services.Modele.push_back(l);
    // A part of the class: its own resource, the class as its group.
    TLigneServiceClasseImp q = l;
    // The offset keeps the part's reference distinct from its class's: class 5 would have part
    // 1005, still in group 5 through the copy of l.
    q.Reference = 1000 + c;
    q.Partie = "Partie-" + l.Classe;
    services.Modele.push_back(q);
    // A copy and not a reference, because the push_back calls below may move the vector's storage.
    // It inherits the part's name, reference and group, so the subject and course rows belong to
    // the part.
    TLigneServiceClasseImp m = services.Modele.back();
    m.AvecMatiere = true;
    m.Matiere = "Histoire";
    m.Professeurs = "MARTIN Lise";
    services.Modele.push_back(m);
    // Enough courses of the part that its rows open the class's next pages.
    m.AvecCours = true;
    // The same base number is given to the content when the dialog opens below.
    m.NumeroBase = Base->GetNumero();
    for (int i = 0; i < 150; ++i) services.Modele.push_back(m);
  }
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  // The null third argument stands for no feature at all, which hides the not-assured box. The
  // last test of this class passes a function answering true and finds the box.
  auto dialogue = Ouvrir(DeclarationServiceClasse, *sac,
                         std::make_unique<TContenuServiceClasseImp>(Base, &services, nullptr, Base->GetNumero()));
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  // Without the feature its box is not offered.
  EXPECT_EQ(dialogue->ControleMembre("colNAssuree"), nullptr);
  ASSERT_NE(dialogue->ControleMembre("UnePageParClasse"), nullptr);
  ImprimerPdf(*dialogue, true);
  const auto fichiers = FichiersPDF();
  ASSERT_EQ(fichiers.size(), noms.size());
  for (const std::string& nom : noms) {
    // The space before the name makes the match cover the whole class name: looking for "6A" must
    // not accept a file ending in "16A".
    const auto it = std::find_if(fichiers.begin(), fichiers.end(),
                                 [&](const fs::path& f) { return f.stem().string().ends_with(" " + nom); });
    ASSERT_NE(it, fichiers.end()) << nom;
    const std::string texte = essai::Commande("pdftotext -layout '" + it->string() + "' -");
    EXPECT_NE(texte.find(nom), std::string::npos) << texte;
    EXPECT_NE(texte.find("Histoire"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Partie-" + nom), std::string::npos) << texte;
    // No other class's rows in its file.
    for (const std::string& autre : noms)
      if (autre != nom) EXPECT_EQ(texte.find("Partie-" + autre), std::string::npos) << nom;
  }
  dialogue.reset();
  // The run forced one page per class; the saved option did not change.
  EXPECT_FALSE(sac->LireBooleen("OnImprimeUnePageParClasse", true));
}

}  // namespace brevanor::test

namespace brevanor::test {

TEST_F(FichesImpServices, TeacherServiceBoxesAndTheirDisplay) {
  TServicesProfesseursSv services;
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  {
    // The block ends the dialog's life, which puts its options into the bag before the checks that
    // follow the block.
    auto dialogue = Ouvrir(DeclarationServiceProfesseur, *sac,
                           std::make_unique<TContenuServiceProfesseurImp>(Base, &services, nullptr, Base->GetNumero()));
    ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
    EXPECT_EQ(dialogue->height(), 520);
    TBVSkinImprimanteListe& panneau = dialogue->SortieZOK()->Forme();
    // The options page has to be the active one, otherwise CaseVisible would find the widgets of
    // another page at the boxes' centres.
    panneau.Pages()->SetActivePage(panneau.Page(2));
    (void)Rendu(*dialogue, "impression-service-professeurs-options");
    CaseVisible(*dialogue, "UnePageParDiscipline", "FicImpServiceProfesseurUneDisciplineParPage");
    CaseVisible(*dialogue, "colPonderation", "FicAffServiceProfesseurPonderation");
    CaseVisible(*dialogue, "colHSA", "FicImpServiceProfesseurHSA");
    // Without the features, no not-assured nor needs box.
    EXPECT_EQ(dialogue->ControleMembre("colNAssuree"), nullptr);
    EXPECT_EQ(dialogue->ControleMembre("colBesoins"), nullptr);
    // The page options exclude each other, on the boxes too.
    auto* discipline = dynamic_cast<TBVSkinCheckBox*>(dialogue->ControleMembre("UnePageParDiscipline"));
    auto* professeur = dynamic_cast<TBVSkinCheckBox*>(dialogue->ControleMembre("UnePageParProfesseur"));
    ASSERT_NE(discipline, nullptr);
    ASSERT_NE(professeur, nullptr);
    EXPECT_TRUE(professeur->isEnabled());
    // The discipline box is ticked first so that ticking the teacher box has something to undo.
    // Clicking the teacher box alone would not show the exclusion.
    QTest::mouseClick(discipline, Qt::LeftButton);
    QTest::mouseClick(professeur, Qt::LeftButton);
    EXPECT_TRUE(professeur->Checked());
    EXPECT_FALSE(discipline->Checked());
  }
  // Each default is the opposite of the expected value, so both options must have been written.
  EXPECT_TRUE(sac->LireBooleen("OnImprimeUnePageParProfesseur", false));
  EXPECT_FALSE(sac->LireBooleen("OnImprimeUnePageParDiscipline", true));
  // A display of its disciplines only: the teacher box disabled, the option off.
  services.Niveau = 1;
  auto niveau1 = Ouvrir(DeclarationServiceProfesseur, *sac,
                        std::make_unique<TContenuServiceProfesseurImp>(Base, &services, nullptr, Base->GetNumero()));
  auto* professeur = dynamic_cast<TBVSkinCheckBox*>(niveau1->ControleMembre("UnePageParProfesseur"));
  ASSERT_NE(professeur, nullptr);
  EXPECT_FALSE(professeur->isEnabled());
  EXPECT_FALSE(professeur->Checked());
  niveau1.reset();
  EXPECT_FALSE(sac->LireBooleen("OnImprimeUnePageParProfesseur", true));
}

TEST_F(FichesImpServices, TeacherServiceOneTeacherAPageInAPdfFile) {
  TServicesProfesseursSv services;
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  TOptionsServiceProfesseur saved;
  saved.UnePageParProfesseur = true;
  // Written before the dialog opens, so the option comes from the bag and no box has to be
  // clicked.
  EcrireOptionsServiceProfesseur(*sac, saved);
  auto dialogue = Ouvrir(DeclarationServiceProfesseur, *sac,
                         std::make_unique<TContenuServiceProfesseurImp>(Base, &services, nullptr, Base->GetNumero()));
  ImprimerPdf(*dialogue, false);
  const auto fichiers = FichiersPDF();
  // One page per teacher splits pages, not documents: with parRessource false there is still a
  // single file.
  ASSERT_EQ(fichiers.size(), 1u);
  const std::string texte = essai::Commande("pdftotext -layout '" + fichiers[0].string() + "' -");
  // Three pages, each with the discipline above its teacher; no grand total.
  std::vector<std::string> pages;
  // pdftotext ends each page with a form feed, so the text is cut there. For "A\fB\f" the loop
  // takes 0 to 1, then 2 to 3, and stops at 4, the size, giving pages "A" and "B".
  for (std::size_t debut = 0, fin; debut < texte.size(); debut = fin + 1) {
    fin = texte.find('\f', debut);
    if (fin == std::string::npos) fin = texte.size();
    // A page of spaces and line breaks is skipped: its first other character is the form feed at
    // fin, or there is none and npos is not below fin.
    if (texte.find_first_not_of(" \n", debut) < fin) pages.push_back(texte.substr(debut, fin - debut));
  }
  ASSERT_EQ(pages.size(), 3u) << texte;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NE(pages[i].find("L1300"), std::string::npos) << pages[i];
    // The display numbers its teachers from 1, so page index 0 must hold PROFESSEUR1.
    EXPECT_NE(pages[i].find("PROFESSEUR" + std::to_string(i + 1)), std::string::npos) << pages[i];
  }
  const std::string total = TraduireOuCle("FicImpServiceProfesseurTotal");
  EXPECT_EQ(texte.find(total), std::string::npos) << texte;
  // Neither page option: the grand total ends the print.
  dialogue.reset();
  // The first document is removed so that the second print can be checked as the only file in the
  // folder.
  std::filesystem::remove(fichiers[0]);
  // A new bag is needed because the first one holds the option of one page per teacher.
  TPossede<TProprietes> defaut = CreerPossede<TProprietes>();
  auto suite = Ouvrir(DeclarationServiceProfesseur, *defaut,
                      std::make_unique<TContenuServiceProfesseurImp>(Base, &services, nullptr, Base->GetNumero()));
  ImprimerPdf(*suite, false);
  ASSERT_EQ(FichiersPDF().size(), 1u);
  const std::string tout = essai::Commande("pdftotext -layout '" + FichiersPDF()[0].string() + "' -");
  EXPECT_NE(tout.find(total), std::string::npos) << tout;
  // The position of a missing total would be npos, greater than any other, so the check above is
  // what gives this comparison its meaning. A missing PROFESSEUR3 fails here for the same reason.
  EXPECT_GT(tout.find(total), tout.find("PROFESSEUR3"));
}

TEST_F(FichesImpServices, ClassServiceBoxesOnTheOptionsPage) {
  TServicesClassesSv services;
  TLigneServiceClasseImp l;
  // One class row is enough for the dialog to have something to print; this test only looks at the
  // boxes.
  l.Reference = l.GroupeReference = Ecole.Classes[0];
  services.Modele.push_back(l);
  TPossede<TProprietes> sac = CreerPossede<TProprietes>();
  auto dialogue = Ouvrir(DeclarationServiceClasse, *sac,
                         std::make_unique<TContenuServiceClasseImp>(
                             Base, &services, [](std::string_view) { return true; }, Base->GetNumero()));
  TBVSkinImprimanteListe& panneau = dialogue->SortieZOK()->Forme();
  panneau.Pages()->SetActivePage(panneau.Page(2));
  (void)Rendu(*dialogue, "impression-service-classes-options");
  // The first element names std::pair so that the type of the list can be deduced; the braced
  // elements after it are converted to that type.
  for (const auto& [nom, cle] : {std::pair{"UnePageParClasse", "FicImpServiceClasseUneClasseParPage"},
                                 {"colModalite", "FicImpServiceClasseModalite"},
                                 {"colHEff", "FicImpServiceClasseHEff"},
                                 {"colNAssuree", "FicAffServiceProfesseurNonAssure"}})
    CaseVisible(*dialogue, nom, cle);
}

}  // namespace brevanor::test
