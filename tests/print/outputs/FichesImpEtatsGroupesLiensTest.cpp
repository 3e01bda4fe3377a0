// The course-start states, groups of classes and of teachers, class-part links and group
// components print dialogs, members of the list family, opened headless on a school built by the
// product's orders: the course-start dialog's dates, time-step lists and signature title read and
// changed on the painted dialog, its variants' sort caption, layout, page title and header; the
// groups dialogs' counts, check boxes and one file a teacher; the links dialog refused without a
// single class part, without data choice, printing the other parts of its class; the components'
// titles read from the groups display's columns; the step lists and page titles in the printed
// base's hours, and the groups of teachers in the current display's student sort.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cmath>
#include <algorithm>
#include <filesystem>
#include <map>

#include "OutilsDialoguesListes.h"
#include "OutilsPDF.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/courses/Professeurs.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "engine/constraints/MoteurBase.h"
#include "model/reference/JoursOuvres.h"
#include "model/settings/HeuresPlaces.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "print/lists/ComposantesGroupesImp.h"
#include "print/lists/EtatsDebutCoursImp.h"
#include "print/lists/GroupesRessourcesImp.h"
#include "ui/kit/controls/SkinControles.h"
#include "print/lists/LiensPartiesImp.h"
#include "print/outputs/AffichageCourantImpressions.h"
#include "print/outputs/FicheImpRessourceListe.h"
#include "print/outputs/ImpressionDialoguesListes.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/displays/models/GroupesDeRessource.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor::test {
namespace {

struct TSourcesClassesEgl : ISourcesRessourcesImp {
  std::vector<TEntreeRessourceImp> Tous;
  // The lists of other kinds (none: the classes').
  std::map<std::int32_t, std::vector<TEntreeRessourceImp>> ParListe;
  std::vector<TEntreeRessourceImp> Liste(std::int32_t genre, std::uint8_t choix) override {
    if (choix != ChoixImpTout) return {};
    const auto it = ParListe.find(genre);
    return it != ParListe.end() ? it->second : Tous;
  }
  bool RessourcesAffichage(std::vector<TEntreeRessourceImp>&) override { return false; }
  bool RessourceCourante(TEntreeRessourceImp&) override { return false; }
};

// A course-start display of one time step and one course on every day.
class TAffichageEdcEgl : public IAffichageEtatDebutCoursImp {
 public:
  bool JourImprime(double) override { return true; }
  std::string TitreJour(double date) override { return "Jour " + std::to_string(static_cast<std::int64_t>(date)); }
  std::vector<TLigneJourEdc> Lignes(double, std::uint8_t, std::uint32_t, std::uint32_t, bool) override {
    return {{LignePasEdc, {"08:00", "", "", "1 cours"}}, {LigneCoursEdc, {"08:00", "", "S12", "3A"}}};
  }
  bool AvecSites() override { return false; }
};

class FichesImpEtatsGroupesLiens : public essai::EssaiDialoguesListes {
 protected:
  void SetUp() override {
    // Groups of two classes, some taught.
    essai::TDescriptionEcole ecole = essai::DescriptionEcoleSimple(30, 3, 4, 2, 1);
    ecole.Groupes = 2;
    Preparer("brevanor-fiches-etats-groupes", ecole, 2);
    // The school's hours given by the product's order: every step from 8h00.
    ASSERT_TRUE(ReglageReussi(ModifierHeuresPlaces(*Base->Contexte(), 0, 0, false, 8.0 / 24, false)));
    for (std::uint32_t c : Ecole.Classes) {
      Sources.Tous.push_back({c, GenreImpClasse, 0});
      for (std::uint32_t p : TAccesPartiesDeClasse::PartiesDeClasse(Base, c)) Sources.Tous.push_back({p, GenreImpPartie, 0});
    }
    Fichier = Dossier / "liste.pdf";
  }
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
    auto* c = dynamic_cast<C*>(d.ControleMembre(nom));
    EXPECT_NE(c, nullptr) << nom;
    if (c == nullptr) return nullptr;
    const QRect r(c->mapTo(&d, QPoint(0, 0)), c->size());
    EXPECT_TRUE(d.rect().contains(r)) << nom;
    QWidget* sous = d.childAt(r.center());
    EXPECT_TRUE(sous == c || c->isAncestorOf(sous)) << nom;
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
  // The data choice of all inside the dialog, its caption with ink.
  static void ToutLisible(TFicheImpRessourceListe& d, const QImage& image) {
    TBVSkinImprimanteListe& panneau = d.SortieZOK()->Forme();
    const QRect tout = Zone(d, panneau.ChoixDonnee(ChoixImpTout));
    EXPECT_TRUE(d.rect().contains(tout));
    bool encre = false;
    for (int x = tout.left() + 14; x < tout.right() && !encre; ++x) encre = qGray(image.pixel(x, tout.center().y())) < 100;
    EXPECT_TRUE(encre);
  }
  // A control's rectangle in the dialog.
  static QRect Zone(TFicheImpRessourceListe& d, QWidget* c) { return QRect(c->mapTo(&d, QPoint(0, 0)), c->size()); }
  // Prints to PDF files, one a resource or one in all; the files written.
  std::vector<std::filesystem::path> ImprimerPdfEgl(TFicheImpRessourceListe& d, bool parRessource) {
    TBVSkinImprimanteListe& panneau = d.SortieZOK()->Forme();
    QTest::mouseClick(panneau.ChoixCible(CibleImpPDF), Qt::LeftButton);
    EXPECT_EQ(panneau.Modele().NumeroCible(), CibleImpPDF);
    panneau.Modele().OptionsDuPDF()->UnDocumentParRessource = parRessource;
    QTest::mouseClick(panneau.BoutonImprimer(), Qt::LeftButton);
    EXPECT_EQ(d.ModalResult, 1);
    std::vector<std::filesystem::path> r;
    for (const auto& e : std::filesystem::directory_iterator(Dossier))
      if (e.path().extension() == ".pdf" && e.path().filename() != "imprimante.pdf") r.push_back(e.path());
    std::sort(r.begin(), r.end());
    return r;
  }
  // The first page of a PDF file as a timetabler sees it.
  void PageEgl(const std::filesystem::path& fichier, const char* nom) {
    (void)essai::Commande("pdftoppm -r 60 -f 1 -l 1 -png '" + fichier.string() + "' '" + (Dossier / "page").string() + "'");
    const QImage page((Dossier / "page-1.png").string().c_str());
    ASSERT_FALSE(page.isNull());
    Enregistrer(page, nom);
    std::filesystem::remove(Dossier / "page-1.png");
  }
  static std::string TexteEgl(const std::vector<std::filesystem::path>& fichiers) {
    std::string t;
    for (const auto& f : fichiers) t += essai::Commande("pdftotext -layout '" + f.string() + "' -");
    return t;
  }
  TSourcesClassesEgl Sources;
  TPossede<TProprietes> Sac = CreerPossede<TProprietes>();
};

}  // namespace

TEST_F(FichesImpEtatsGroupesLiens, CourseStartDialogChoosesItsDatesStepsAndTitle) {
  const TGrilleSemaine grille = GrilleDeBase(Base);
  ASSERT_GE(grille.PasParJour, 4u);
  const auto dernier = static_cast<int>(grille.PasParJour - 1);
  const double jour = std::floor(grille.DebutAnnee) + 10;
  TAffichageEtatDebutCoursBase affichage(Base);
  TPlagePasEdc plage;  // the print context's range: unset at first
  auto contenu = std::make_unique<TContenuEtatsDebutCoursImp>(Base, affichage, plage, SorteProfesseursEdc, jour + 0.5);
  TContenuEtatsDebutCoursImp& membre = *contenu;
  auto dialogue = Ouvrir(DeclarationEtatsDebutCours, std::move(contenu));
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  EXPECT_EQ(dialogue->NomClasse(), "TFicheImpEtatDebutCours");
  TBVSkinImprimanteListe& panneau = dialogue->SortieZOK()->Forme();
  panneau.Pages()->SetActivePage(panneau.Page(2));
  const QImage image = Rendu(*dialogue, "impression-etats-debut-cours-options");
  auto* du = ControleEncre<TBVbsSkinDateEdit>(*dialogue, image, "DateDebut");
  auto* au = ControleEncre<TBVbsSkinDateEdit>(*dialogue, image, "DateFin");
  auto* debut = ControleEncre<TBVbsSkinComboBox>(*dialogue, image, "ComboDebut");
  auto* fin = ControleEncre<TBVbsSkinComboBox>(*dialogue, image, "ComboFin");
  auto* titre = ControleEncre<TBVbsSkinEdit>(*dialogue, image, "MemoRubrique");
  ControleEncre<TBVLabel>(*dialogue, image, "LabelEntre");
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
  EXPECT_EQ(fin->currentIndex(), dernier);
  EXPECT_EQ(debut->itemText(1).toStdString(), TexteHeurePlace(*Base->Contexte(), 0, 1));
  // A last step of 2: the first list stops there, the second is unchanged.
  fin->setCurrentIndex(2);
  emit fin->activated(2);
  EXPECT_EQ(plage.Dernier, 2);
  EXPECT_EQ(debut->count(), 3);
  EXPECT_EQ(fin->count(), dernier + 1);
  // A first step of 1: the second list begins there, the last step kept.
  debut->setCurrentIndex(1);
  emit debut->activated(1);
  EXPECT_EQ(plage.Premier, 1);
  EXPECT_EQ(plage.Dernier, 2);
  EXPECT_EQ(fin->count(), dernier);
  EXPECT_EQ(fin->currentIndex(), 1);
  EXPECT_EQ(fin->itemText(0), debut->itemText(1));
  EXPECT_EQ(Elements(*debut).size(), 3);
  // An end before the start moves the start to it; a start after the end moves the end.
  au->SetDate(jour - 3);
  EXPECT_EQ(membre.Debut, jour - 3);
  EXPECT_EQ(du->Date(), jour - 3);
  du->SetDate(jour + 4);
  EXPECT_EQ(membre.Fin, jour + 4);
  EXPECT_EQ(au->Date(), jour + 4);
  // The signature title: typed, at most 30 characters, saved with the options.
  titre->clear();
  QTest::keyClicks(titre, QString(40, QChar('S')));
  EXPECT_EQ(membre.Options.TitreRubrique, std::string(30, 'S'));
  Rendu(*dialogue, "impression-etats-debut-cours-choisis");
  dialogue.reset();
  EXPECT_EQ(LireOptionsEtatsDebutCours(Sac.get()).TitreRubrique, std::string(30, 'S'));
  // The range is kept for the next opening.
  auto autre = std::make_unique<TContenuEtatsDebutCoursImp>(Base, affichage, plage, SorteProfesseursEdc, jour);
  auto second = Ouvrir(DeclarationEtatsDebutCours, std::move(autre));
  auto* debut2 = dynamic_cast<TBVbsSkinComboBox*>(second->ControleMembre("ComboDebut"));
  ASSERT_NE(debut2, nullptr);
  EXPECT_EQ(debut2->count(), 3);
  EXPECT_EQ(debut2->currentIndex(), 1);
}

// Another base without hours made current: the dialog's step lists show the printed base's own
// start times; printed one page a time step over a course placed at the day's first step, the page
// title carries its hour.
TEST_F(FichesImpEtatsGroupesLiens, CourseStartListsAndTitlesShowThePrintedBaseHours) {
  TContexteApplication& contexte = *Base->Contexte();
  const TGrilleSemaine grille = GrilleDeBase(Base);
  ASSERT_GE(grille.PasParJour, 2u);
  const std::string huit = FormaterHeure(8.0 / 24), suivante = FormaterHeure(8.0 / 24 + grille.LongueurPas),
                    derniere = FormaterHeure(8.0 / 24 + (grille.PasParJour - 1) * grille.LongueurPas);
  ASSERT_EQ(huit, "08h00");
  ASSERT_NE(suivante, huit);
  // The first working day of the tenth week, no public holiday.
  TAffichageEtatDebutCoursBase affichage(Base);
  double jour = std::floor(grille.DebutAnnee) + 63;
  while (TJoursOuvres::IndiceJourDeDate(contexte, jour) != 0 || !affichage.JourImprime(jour)) jour += 1;
  // Another base, of no hours, current while the dialog is made and shown.
  auto* autre = static_cast<TNetBaseZoK*>(Application.BaseParNumero(1));
  ASSERT_NE(autre, nullptr);
  autre->CreerBase((Dossier / "autre.ZOK").string(), {}, nullptr);
  Application.DefinirNumeroBaseCourante(1);
  ASSERT_NE(TexteHeurePlace(contexte, 0, 1), suivante);
  TPlagePasEdc plage;
  auto contenu = std::make_unique<TContenuEtatsDebutCoursImp>(Base, affichage, plage, SorteProfesseursEdc, jour);
  TContenuEtatsDebutCoursImp& membre = *contenu;
  auto dialogue = Ouvrir(DeclarationEtatsDebutCours, std::move(contenu));
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  TBVSkinImprimanteListe& panneau = dialogue->SortieZOK()->Forme();
  panneau.Pages()->SetActivePage(panneau.Page(2));
  const QImage image = Rendu(*dialogue, "impression-etats-debut-cours-heures");
  auto* debut = ControleEncre<TBVbsSkinComboBox>(*dialogue, image, "ComboDebut");
  auto* fin = ControleEncre<TBVbsSkinComboBox>(*dialogue, image, "ComboFin");
  ASSERT_TRUE(debut && fin);
  ASSERT_EQ(debut->count(), static_cast<int>(grille.PasParJour));
  EXPECT_EQ(debut->currentText().toStdString(), huit);
  EXPECT_EQ(debut->itemText(1).toStdString(), suivante);
  EXPECT_EQ(fin->currentText().toStdString(), derniere);
  Application.DefinirNumeroBaseCourante(0);
  // A course at the first step of that day, printed one page a time step.
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*TEmploiDuTemps::Instance(contexte, 0), Ecole.Cours[0], 0,
                                                     PS_SemaineAB, TypeDomaineHebdomadaire::AnneeEntiere(), 0, 0)));
  membre.Options.UnPasHoraireParPage = true;
  panneau.Pages()->SetActivePage(panneau.Page(0));
  const auto fichiers = ImprimerPdfEgl(*dialogue, false);
  ASSERT_EQ(fichiers.size(), 1u);
  PageEgl(fichiers[0], "impression-etats-debut-cours-heures-page");
  const std::string texte = TexteEgl(fichiers);
  EXPECT_NE(texte.find(affichage.TitreJour(jour) + " " + TraduireOuCle("WinConstA") + " " + huit + " - "),
            std::string::npos)
      << texte;
  dialogue.reset();
  LibererMoteurBase(contexte, 0);
}

TEST_F(FichesImpEtatsGroupesLiens, GroupsOfClassesDialogCountsClassesAndParts) {
  auto dialogue = Ouvrir(DeclarationGroupesDesClasses, std::make_unique<TContenuGroupesDesClassesImp>(Base, Sources));
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  EXPECT_EQ(dialogue->NomClasse(), "TFicheImpGroupeEtComposante");
  TBVSkinImprimanteListe& panneau = dialogue->SortieZOK()->Forme();
  EXPECT_TRUE(panneau.ChoixDonnee(ChoixImpTout)->Caption().endsWith(QString(" (%1)").arg(Sources.Tous.size())));
  ToutLisible(*dialogue, Rendu(*dialogue, "impression-groupes-classes"));
  panneau.Pages()->SetActivePage(panneau.Page(2));
  const QImage image = Rendu(*dialogue, "impression-groupes-classes-options");
  auto* uneClasse = ControleEncre<TBVSkinCheckBox>(*dialogue, image, "CheckBoxUneClasseParPage");
  ASSERT_NE(uneClasse, nullptr);
  EXPECT_EQ(uneClasse->Caption(), QString::fromStdString(TraduireOuCle("FicImpGroupeEtComposanteUneClasseParPage")));
}

TEST_F(FichesImpEtatsGroupesLiens, ClassPartLinksDialogOpensOnASinglePartAndPrintsItsClass) {
  const std::uint32_t classe = Ecole.Classes[0];
  const auto parties = TAccesPartiesDeClasse::PartiesDeClasse(Base, classe);
  ASSERT_GE(parties.size(), 2u);
  const std::string refus = TraduireOuCle("WinImpressionPourImprimerLiens");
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
  // No data choice at all: the target band at the top of the panel.
  EXPECT_FALSE(panneau.AvecChoixDonnees);
  EXPECT_TRUE(panneau.BandeDonnees()->isHidden());
  for (int c = 0; c < 3; ++c) EXPECT_FALSE(panneau.ChoixDonnee(c)->isVisible()) << c;
  const QRect cible = Zone(*dialogue, panneau.ChoixCible(CibleImpPDF));
  EXPECT_LT(cible.top(), Zone(*dialogue, &panneau).top() + TBVSkinImprimanteListe::HauteurBandeCible + 8);
  const QRect bouton(panneau.BoutonImprimer()->mapTo(dialogue.get(), QPoint(0, 0)), panneau.BoutonImprimer()->size());
  EXPECT_TRUE(dialogue->rect().contains(bouton));
  bool encre = false;
  for (int x = bouton.left() + 2; x < bouton.right() && !encre; ++x)
    encre = qGray(image.pixel(x, bouton.center().y())) < 100;
  EXPECT_TRUE(encre);
  // Printed to a PDF file: the header and the other part of the class.
  const std::string texte = TexteEgl(ImprimerPdfEgl(*dialogue, false));
  EXPECT_NE(texte.find(TraduireOuCle("FicAffLiensPartieA")), std::string::npos) << texte;
  EXPECT_NE(texte.find(TAccesPartiesDeClasse::GetNomFormate(Base, parties[1], 2)), std::string::npos) << texte;
}

TEST_F(FichesImpEtatsGroupesLiens, CourseStartVariantsCaptionTheirSortTitleAndHeader) {
  struct TVariante {
    std::uint8_t Sorte;
    const char *CleTitre, *CleTri, *CleEnTete, *Image;
  };
  for (const TVariante v : {TVariante{SorteClassesEdc, "FicImpEtatDebutCoursTitreClasse", "FicImpEtatDebutCoursParClasse",
                                      "FicImpEtatDebutCoursClassesParties", "impression-etats-debut-cours-classes"},
                            TVariante{SorteProfesseursEdc, "FicImpEtatDebutCoursTitre", "FicImpEtatDebutCoursParProf",
                                      "FicImpEtatDebutCoursProfesseur", "impression-etats-debut-cours-professeurs"}}) {
    SCOPED_TRACE(v.CleTitre);
    for (const auto& e : std::filesystem::directory_iterator(Dossier))
      if (e.path().extension() == ".pdf") std::filesystem::remove(e.path());
    TAffichageEdcEgl affichage;
    TPlagePasEdc plage;
    const double jour = std::floor(GrilleDeBase(Base).DebutAnnee) + 3;
    // Each variant with its own saved options (a page title saved is read back).
    Sac = CreerPossede<TProprietes>();
    auto dialogue = Ouvrir(DeclarationEtatsDebutCoursDe(v.Sorte),
                           std::make_unique<TContenuEtatsDebutCoursImp>(Base, affichage, plage, v.Sorte, jour));
    ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
    EXPECT_EQ(dialogue->Caption(), QString::fromStdString(TraduireOuCle("FicImpEtatDebutCoursBarTitreFenetre")));
    EXPECT_EQ(dialogue->width(), 553);
    EXPECT_EQ(dialogue->height(), 560);
    TBVSkinImprimanteListe& panneau = dialogue->SortieZOK()->Forme();
    panneau.Pages()->SetActivePage(panneau.Page(2));
    const QImage image = Rendu(*dialogue, v.Image);
    auto* parSalle = ControleEncre<TBVSkinRadioButton>(*dialogue, image, "TriParSalle");
    auto* parProf = ControleEncre<TBVSkinRadioButton>(*dialogue, image, "TriParProf");
    ASSERT_TRUE(parSalle && parProf);
    EXPECT_EQ(parProf->Caption(), QString::fromStdString(TraduireOuCle(v.CleTri)));
    // The second sort button under the first, in the sort box.
    EXPECT_EQ(Zone(*dialogue, parProf).left(), Zone(*dialogue, parSalle).left());
    EXPECT_GE(Zone(*dialogue, parProf).top(), Zone(*dialogue, parSalle).bottom());
    // The sort and the dates side by side: the same top and height, the dates reaching the
    // dialog's right side.
    const QRect tri = Zone(*dialogue, dialogue->ControleMembre("GroupBoxTri"));
    const QRect dates = Zone(*dialogue, dialogue->ControleMembre("GroupBoxDate"));
    EXPECT_EQ(tri.top(), dates.top());
    EXPECT_EQ(tri.height(), dates.height());
    EXPECT_LT(tri.right(), dates.left());
    EXPECT_GT(dates.right(), dialogue->width() - 40);
    EXPECT_LT(dates.right(), dialogue->width());
    // The two dates one under the other, 100 wide, 35 in from the box; the signature title 100 in.
    auto* du = ControleEncre<TBVbsSkinDateEdit>(*dialogue, image, "DateDebut");
    auto* au = ControleEncre<TBVbsSkinDateEdit>(*dialogue, image, "DateFin");
    auto* titre = ControleEncre<TBVbsSkinEdit>(*dialogue, image, "MemoRubrique");
    ControleEncre<TBVLabel>(*dialogue, image, "LabelRubrique");
    ASSERT_TRUE(du && au && titre);
    EXPECT_EQ(Zone(*dialogue, du).left() - dates.left(), 35);
    EXPECT_EQ(Zone(*dialogue, au).left(), Zone(*dialogue, du).left());
    EXPECT_EQ(du->width(), 100);
    EXPECT_GE(Zone(*dialogue, au).top(), Zone(*dialogue, du).bottom());
    const QRect rubrique = Zone(*dialogue, dialogue->ControleMembre("GroupBoxRubrique"));
    EXPECT_EQ(Zone(*dialogue, titre).left() - rubrique.left(), 100);
    EXPECT_EQ(titre->width(), 350);
    EXPECT_GT(rubrique.top(), dates.bottom());
    // Printed: the variant's page title and teacher column header.
    panneau.Pages()->SetActivePage(panneau.Page(0));
    const auto fichiers = ImprimerPdfEgl(*dialogue, false);
    ASSERT_EQ(fichiers.size(), 1u);
    PageEgl(fichiers[0], (std::string(v.Image) + "-page").c_str());
    const std::string texte = TexteEgl(fichiers);
    EXPECT_NE(texte.find(TraduireOuCle(v.CleTitre)), std::string::npos) << texte;
    EXPECT_NE(texte.find(TraduireOuCle(v.CleEnTete)), std::string::npos) << texte;
    EXPECT_NE(texte.find("S12"), std::string::npos) << texte;
  }
}

TEST_F(FichesImpEtatsGroupesLiens, GroupsOfTeachersDialogPrintsOneFileATeacher) {
  const std::uint32_t annee = TInfosImpressionGroupesDeRessource(Base).Periode;
  // Nobody to print: the dialog does not open.
  TSourcesClassesEgl aucun;
  aucun.ParListe[ChoixListeImpProfesseurs] = {};
  auto refuse = Ouvrir(DeclarationGroupesDesProfesseurs,
                       std::make_unique<TContenuGroupesDesProfesseursImp>(Base, aucun, annee));
  EXPECT_EQ(refuse->MessageImpressionImpossible, TraduireOuCle("WinImpressionAucuneDonneeAImprimer"));
  refuse.reset();
  std::vector<std::uint32_t> avecGroupes;
  for (std::uint32_t p : Ecole.Professeurs) {
    Sources.ParListe[ChoixListeImpProfesseurs].push_back({p, GenreImpProfesseur, 0});
    if (!LignesGroupesDesProfesseurs(Base, {p}, annee, false, 40).empty()) avecGroupes.push_back(p);
  }
  ASSERT_FALSE(avecGroupes.empty());
  auto dialogue = Ouvrir(DeclarationGroupesDesProfesseurs,
                         std::make_unique<TContenuGroupesDesProfesseursImp>(Base, Sources, annee));
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  EXPECT_EQ(dialogue->NomClasse(), "TFicheImpGroupeEtComposante");
  EXPECT_EQ(dialogue->Caption(),
            QString::fromStdString(TraduireOuCle("FicImpGroupeEtComposanteImpressionListeDesGroupesDesProfesseurs")));
  EXPECT_EQ(dialogue->width(), 555);
  EXPECT_EQ(dialogue->height(), 480);
  TBVSkinImprimanteListe& panneau = dialogue->SortieZOK()->Forme();
  EXPECT_TRUE(panneau.AffichagePDFUnDocumentParRessource);
  EXPECT_TRUE(panneau.ChoixDonnee(ChoixImpTout)->Caption().endsWith(QString(" (%1)").arg(Ecole.Professeurs.size())));
  // No detail texts under the data choices.
  EXPECT_TRUE(panneau.Detail()->text().isEmpty());
  ToutLisible(*dialogue, Rendu(*dialogue, "impression-groupes-professeurs"));
  panneau.Pages()->SetActivePage(panneau.Page(2));
  const QImage image = Rendu(*dialogue, "impression-groupes-professeurs-options");
  auto* unGroupe = ControleEncre<TBVSkinCheckBox>(*dialogue, image, "CheckBoxUneClasseParPage");
  ASSERT_NE(unGroupe, nullptr);
  EXPECT_EQ(unGroupe->Caption(), QString::fromStdString(TraduireOuCle("FicImpGroupeEtComposanteUnGroupeParPage")));
  EXPECT_FALSE(unGroupe->Checked());
  QTest::mouseClick(unGroupe, Qt::LeftButton, {}, QPoint(5, 9));
  EXPECT_TRUE(unGroupe->Checked());
  panneau.Pages()->SetActivePage(panneau.Page(0));
  // One file a teacher who takes a group, named after him, under the page title.
  const auto fichiers = ImprimerPdfEgl(*dialogue, true);
  ASSERT_EQ(fichiers.size(), avecGroupes.size());
  for (std::uint32_t p : avecGroupes) {
    const std::string nom = TAccesProfesseurs::GetNomFormate(Base, p, 2);
    const auto it = std::find_if(fichiers.begin(), fichiers.end(), [&](const std::filesystem::path& f) {
      return f.stem().string().ends_with(" " + nom);
    });
    ASSERT_NE(it, fichiers.end()) << nom;
    const std::string texte = TexteEgl({*it});
    EXPECT_NE(texte.find(TraduireOuCle("FicImpGroupeEtComposanteListeDesGroupesDesProfesseurs")), std::string::npos)
        << texte;
    EXPECT_NE(texte.find(TAccesProfesseurs::GetNomFormate(Base, p, 5)), std::string::npos) << texte;
  }
  PageEgl(fichiers[0], "impression-groupes-professeurs-page");
  dialogue.reset();
  EXPECT_TRUE(Sac->LireBooleen("AutoriserSautPageAnticipe", false));
}

// The groups display's student sort read from the current display: by name by default; a display
// giving the birth date puts the elder of two students of a taught group first on the page.
class TAffichageCourantEgl : public IAffichageCourantImpressions {
 public:
  TTriElevesGroupes TriElevesGroupes() override { return {ColEleveNaissance, 0}; }
};

TEST_F(FichesImpEtatsGroupesLiens, GroupsOfTeachersFollowTheDisplayStudentSort) {
  EXPECT_EQ(AffichageCourantImpressions().TriElevesGroupes(), (TTriElevesGroupes{ColEleveNom, 0}));
  TAffichageCourantEgl affichage;
  InstallerAffichageCourantImpressions(&affichage);
  const TTriElevesGroupes tri = AffichageCourantImpressions().TriElevesGroupes();
  InstallerAffichageCourantImpressions(nullptr);
  EXPECT_EQ(tri, (TTriElevesGroupes{ColEleveNaissance, 0}));
  const std::uint32_t annee = TInfosImpressionGroupesDeRessource(Base).Periode;
  std::uint32_t professeur = 0;
  for (std::uint32_t p : Ecole.Professeurs)
    if (professeur == 0 && !LignesGroupesDesProfesseurs(Base, {p}, annee, false, 40).empty()) professeur = p;
  ASSERT_NE(professeur, 0u);
  const auto lignes = LignesGroupesDesProfesseurs(Base, {professeur}, annee, false, 40);
  const auto g = std::find_if(lignes.begin(), lignes.end(), [](const auto& l) { return l.Sorte == SorteGroupeGroupesProf; });
  ASSERT_NE(g, lignes.end());
  std::uint32_t classe = 0;
  (void)TRelationGroupeComposante::ParcourirComposantesGroupe(
      Base, static_cast<std::uint32_t>(g->Valeur), [&](std::uint8_t genre, std::uint32_t c) {
        if (classe == 0 && genre == GenreImpClasse) classe = c;
        return 0u;
      });
  ASSERT_NE(classe, 0u);
  // Zacharie, the elder, after Albert by name.
  for (const auto& [nom, naissance] : {std::pair{"Albert", 41300.0}, std::pair{"Zacharie", 40500.0}}) {
    TypeEleve e = TEleve::Vierge(Base);
    EcrireTexteCourt(&e.Nom, 25, nom);
    e.Date = naissance;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerDelegueSurModele(Base, e, classe, &r)) << nom;
    Liberer(r);
  }
  Sources.ParListe[ChoixListeImpProfesseurs] = {{professeur, GenreImpProfesseur, 0}};
  auto dialogue = Ouvrir(DeclarationGroupesDesProfesseurs,
                         std::make_unique<TContenuGroupesDesProfesseursImp>(Base, Sources, annee, tri));
  ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
  const std::string texte = TexteEgl(ImprimerPdfEgl(*dialogue, false));
  const std::size_t zacharie = texte.find("Zacharie"), albert = texte.find("Albert");
  ASSERT_NE(zacharie, std::string::npos) << texte;
  ASSERT_NE(albert, std::string::npos) << texte;
  EXPECT_LT(zacharie, albert) << texte;
}

TEST_F(FichesImpEtatsGroupesLiens, GroupComponentsTitlesAreThoseOfTheGroupsDisplayColumns) {
  ASSERT_FALSE(Ecole.Groupes.empty());
  for (std::uint32_t g : Ecole.Groupes) Sources.ParListe[ChoixListeImpGroupes].push_back({g, GenreImpGroupe, 0});
  const auto titre = [&](const char* id) {
    TLigneCatalogueColonne l;
    std::uint32_t n = 0;
    EXPECT_TRUE(TrouverColonneCatalogue(Listes.Catalogue, TypeGroupeZOK, listescatalogue::Groupes, id, l, n)) << id;
    return l.TitreLong;
  };
  const std::string occupation = titre("ColGroupeOcc"), niveau = titre("ColGroupeNiv");
  ASSERT_FALSE(occupation.empty());
  ASSERT_FALSE(niveau.empty());
  // The display's columns in its order: the occupation's title first.
  struct TCas {
    std::vector<std::string> Colonnes;
    std::string Premier;
  };
  for (const TCas& c : {TCas{{"ColGroupeOcc", "ColGroupeNom"}, occupation}, TCas{{}, titre("ColGroupeNom")}}) {
    for (const auto& e : std::filesystem::directory_iterator(Dossier))
      if (e.path().extension() == ".pdf") std::filesystem::remove(e.path());
    auto dialogue = Ouvrir(DeclarationComposantesGroupes,
                           std::make_unique<TContenuComposantesGroupesImp>(Base, Sources, nullptr,
                                                                           TOptionsComposantesGroupes{false, {}, c.Colonnes}));
    ASSERT_TRUE(dialogue->MessageImpressionImpossible.empty());
    const auto fichiers = ImprimerPdfEgl(*dialogue, false);
    ASSERT_EQ(fichiers.size(), 1u);
    if (!c.Colonnes.empty()) {
      PageEgl(fichiers[0], "impression-composantes-groupes-page");
    }
    const std::string texte = TexteEgl(fichiers);
    const std::size_t ligne = texte.find(c.Premier);
    ASSERT_NE(ligne, std::string::npos) << texte;
    // Without identifiers, the printed figures' own: the level's title on the titles line.
    if (c.Colonnes.empty()) {
      EXPECT_NE(texte.find(niveau, ligne), std::string::npos) << texte;
    }
    EXPECT_NE(texte.find(TAccesGroupes::GetNom(Base, Ecole.Groupes[0])), std::string::npos) << texte;
  }
}

}  // namespace brevanor::test
