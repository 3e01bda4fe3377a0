// The student selection list docked by the week timetable of a class display, over a school
// built through the orders (two classes of three students, each student in one part of his
// class, one group of both classes): it lists the students of the display's selection, takes
// the place of the students' list of the displays' selection record while shown, and a picked
// student becomes the week timetable's resource.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>

#include "daily/windows/FicheCoursActualisee.h"
#include "daily/windows/GrilleSemaineFiche.h"
#include "model/absences/ComptesAbsences.h"
#include "daily/windows/ListeElevesSelectionFiche.h"
#include "model/people/RelationsRessourceEleve.h"
#include "print/timetables/EmailEmploi.h"
#include "print/timetables/OutilsBlocsEssai.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/displays/FichesListes.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/ColonnesFicheListe.h"

namespace brevanor::test {
namespace {

struct TApplicationClasseEssai : IApplicationGrilleSemaine {
  TNetBase* BaseEssai = nullptr;
  std::uint8_t Affichage = 3;
  std::uint32_t Classe = 0;
  TNetBase* Base() override { return BaseEssai; }
  std::uint8_t GenreAffichage() override { return Affichage; }
  bool RessourceSelectionnee(std::uint8_t, std::uint8_t& genre, std::uint32_t& ressource) override {
    genre = GenreClasse;
    ressource = Classe;
    return Classe != 0;
  }
};

class ListeElevesSelectionEssai : public essai::TEcoleBlocsEssai {
 protected:
  ListeElevesSelectionEssai() {
    Description.ElevesParClasse = 3;
    Description.Groupes = 1;
  }
  void SetUp() override {
    essai::TEcoleBlocsEssai::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(ecole.Classes.size(), 2u);
    ASSERT_EQ(ecole.Groupes.size(), 1u);
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&application);
    grilles = std::make_unique<TContexteGrilles>();
    grilles->Base = base;
    semaine.BaseEssai = base;
    semaine.Classe = ecole.Classes[0];
    EtatGrilleSemaine() = {};
    SemainesSelectionnees(base) = TypeDomaineHebdomadaire::Intervalle(3, 3);
    precedente = std::make_shared<TAffichageListeParDefaut>();
    SelectionsParGenre()[4].ListeCourante = precedente;
    fiche = std::make_unique<TFicheGrilleZokSemaine>(semaine);
    fiche->resize(900, 500);
    fiche->show();
  }
  void TearDown() override {
    MasquerSelectionEleves();
    fiche.reset();
    LibererFicheCoursActualisee();
    grilles.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    essai::TEcoleBlocsEssai::TearDown();
  }
  std::vector<std::uint32_t> ElevesDe(std::uint8_t genre, std::uint32_t r) {
    return TRelationRessourceEleve::ElevesDeRessource(base, genre, r);
  }
  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai application;
  TApplicationClasseEssai semaine;
  std::unique_ptr<TContexteGrilles> grilles;
  std::unique_ptr<TFicheGrilleZokSemaine> fiche;
  std::shared_ptr<IAffichageListe> precedente;
};

TEST_F(ListeElevesSelectionEssai, AClassDisplayDocksTheListWhichTakesTheStudentsRecordUntilLeft) {
  fiche->Entrer();
  TFicheListeElevesSelection* liste = SelectionElevesAffichee();
  ASSERT_NE(liste, nullptr);
  EXPECT_TRUE(liste->Installee());
  EXPECT_EQ(liste->PanelElevesSelection->parentWidget(), fiche->PanelEleves);
  EXPECT_NE(SelectionsParGenre()[4].ListeCourante, precedente);
  EXPECT_EQ(SelectionsParGenre()[4].ListeCourante.get(), static_cast<IAffichageListe*>(liste));
  // Shown twice: one list.
  AfficherSelectionEleves(fiche->PanelEleves, 0, base);
  EXPECT_EQ(SelectionElevesAffichee(), liste);
  // The class selected in the display: its three students; a class, one of its parts and the
  // group together: a student is listed once for each time he is reached.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> selection{{GenreClasse, ecole.Classes[0]}};
  liste->SelectionAffichage = [&selection] { return selection; };
  liste->RemplirSelection(false);
  std::vector<std::uint32_t> lignes = liste->LignesEleves();
  std::sort(lignes.begin(), lignes.end());
  std::vector<std::uint32_t> attendus = ElevesDe(GenreClasse, ecole.Classes[0]);
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(lignes, attendus);
  std::uint32_t partie = 0;
  for (const std::uint32_t p : {ecole.Parties[0], ecole.Parties[1]})
    if (!ElevesDe(GenrePartieDeClasse, p).empty()) partie = p;
  ASSERT_NE(partie, 0u);
  selection = {{GenreClasse, ecole.Classes[0]}, {GenrePartieDeClasse, partie}, {GenreGroupe, ecole.Groupes[0]}};
  liste->RemplirSelection(false);
  const std::size_t deUnePartie = ElevesDe(GenrePartieDeClasse, partie).size();
  EXPECT_EQ(liste->LignesEleves().size(), 3u + deUnePartie + 6u);
  const std::uint32_t deux = ElevesDe(GenrePartieDeClasse, partie).front();
  EXPECT_EQ(std::count(liste->LignesEleves().begin(), liste->LignesEleves().end(), deux), 3);
  // Sorted on the name: the rows' names never go down.
  std::string avant;
  for (std::uint32_t p = 1; p <= liste->LignesEleves().size(); ++p) {
    const std::string nom = liste->TexteCellule(0, LigneGrilleDePosition(*liste->Liste()->ListeInterne(), p));
    EXPECT_LE(avant, nom) << p;
    avant = nom;
  }
  // Leaving: the list goes, the record has its former list again.
  fiche->Sortir();
  EXPECT_EQ(SelectionElevesAffichee(), nullptr);
  EXPECT_EQ(SelectionsParGenre()[4].ListeCourante, precedente);
  EXPECT_FALSE(fiche->PanelEleves->isVisibleTo(fiche.get()));
}

TEST_F(ListeElevesSelectionEssai, APickedStudentIsTheWeeksResourceAndClearingGivesTheClassBack) {
  fiche->Entrer();
  TFicheListeElevesSelection* liste = SelectionElevesAffichee();
  ASSERT_NE(liste, nullptr);
  liste->SelectionAffichage = [this] {
    return std::vector<std::pair<std::uint8_t, std::uint32_t>>{{GenreClasse, ecole.Classes[1]}};
  };
  fiche->Actualiser(0);
  EXPECT_FALSE(fiche->ModeEleve) << "no student picked yet";
  EXPECT_EQ(fiche->Grille->GenreGrille(), 3);
  ASSERT_EQ(liste->LignesEleves().size(), 3u);
  TBVSkinListe& l = *liste->Liste();
  const int ligne = LigneGrilleDePosition(*l.ListeInterne(), 1);
  const std::uint32_t eleve = liste->EleveDeLigne(ligne);
  ASSERT_NE(eleve, 0u);
  SelectionnerPosition(*l.ListeInterne(), 1);
  liste->AppliquerEleveChoisi();
  EXPECT_EQ(EtatGrilleSemaine().EleveSelectionne, eleve);
  const TypeTableauIndices& record = SelectionsParGenre()[4].Selection;
  ASSERT_EQ(record.Nombre(), 1u);
  EXPECT_EQ(record.Elements()[0], eleve);
  EXPECT_TRUE(fiche->ModeEleve);
  EXPECT_EQ(fiche->Grille->GenreGrille(), 6) << "a student's grid";
  EXPECT_EQ(fiche->Grille->RessourceGrille(), eleve);
  EXPECT_NE(fiche->TexteTitreSemaine().indexOf('('), -1) << "the student's class in brackets";
  // Refilled after the display changed: the picked student stays selected and shown.
  fiche->Actualiser(0);
  EXPECT_EQ(fiche->Grille->RessourceGrille(), eleve);
  // The type-ahead finds a listed student's row, a text of no student none.
  EXPECT_GE(liste->RechercherTexteSelection(liste->TexteCellule(0, ligne).substr(0, 2)), 0);
  EXPECT_EQ(liste->RechercherTexteSelection("zzz"), -1);
  // The list is painted in its host beside the week: the picked row in the selection colour.
  QApplication::processEvents();
  const QImage image = KitTest::Rendu(*fiche, "quotidien-selection-eleves");
  const QRect cellule = VersQRect(l.ListeInterne()->RectangleCellule(0, ligne));
  const QPoint point = l.ListeInterne()->mapTo(fiche.get(), cellule.topLeft() + QPoint(cellule.width() - 3, cellule.height() / 2));
  const QPoint autre = l.ListeInterne()->mapTo(fiche.get(), cellule.topLeft() + QPoint(cellule.width() - 3, cellule.height() * 3 / 2));
  EXPECT_NE(image.pixelColor(point), image.pixelColor(autre)) << "the selected row stands out";
  EXPECT_GE(point.x(), fiche->PanelEleves->geometry().left());
  // Nothing selected: the class again.
  l.ViderSelection();
  liste->AppliquerEleveChoisi();
  EXPECT_EQ(EtatGrilleSemaine().EleveSelectionne, 0u);
  EXPECT_FALSE(fiche->ModeEleve);
  EXPECT_EQ(fiche->Grille->GenreGrille(), 3);
  EXPECT_EQ(fiche->Grille->RessourceGrille(), ecole.Classes[0]);
  // A pick, then the list undocked: no student is left picked.
  SelectionnerPosition(*l.ListeInterne(), 1);
  liste->AppliquerEleveChoisi();
  MasquerSelectionEleves();
  EXPECT_EQ(EtatGrilleSemaine().EleveSelectionne, 0u);
  EXPECT_FALSE(fiche->ModeEleve);
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// The school's odd weeks are its first fortnight, its even ones its second.
TEST_F(ListeElevesSelectionEssai, TheWeekChooserShowsEachWeekOnItsFortnightsColourAndItsFirstDay) {
  const auto fond = [&](int semaine) {
    return fiche->ComboSemaine->itemData(semaine - 1, Qt::BackgroundRole).value<QColor>();
  };
  const TQuinzainesImp defaut;
  EXPECT_EQ(fond(1), VersQColor(defaut.CouleurA));
  EXPECT_EQ(fond(2), VersQColor(defaut.CouleurB));
  EXPECT_EQ(fond(51), VersQColor(defaut.CouleurA));
  EXPECT_NE(fond(1), fond(2));
  const QString premier = fiche->ComboSemaine->itemData(0, Qt::ToolTipRole).toString();
  const QString second = fiche->ComboSemaine->itemData(1, Qt::ToolTipRole).toString();
  EXPECT_FALSE(premier.isEmpty());
  EXPECT_NE(premier, second) << "each week its own first day";
}


// The columns are the list catalogue's, read under the work group's kind: the name column at
// its width for the size class with its title, the first name allowed but hidden; the title
// row shows nothing once the program gives no catalogue.
TEST_F(ListeElevesSelectionEssai, TheColumnsAreReadInTheListCatalogue) {
  TCatalogueColonnesMemoire catalogue;
  TLigneCatalogueColonne l;
  l.Genre = 7;
  l.NumeroListe = 10;
  l.Identifiant = "ColEleveNom";
  l.TitreCourt = l.TitreLong = "NOMS";
  l.Options = OptionColonneAffichable | OptionColonneAffichee;
  l.NumeroColonne = 1;
  l.Largeurs.fill(140);
  ASSERT_TRUE(catalogue.Ajouter(l));
  l.Identifiant = "ColElevePrenom";
  l.TitreCourt = l.TitreLong = "PRENOMS";
  l.Options = OptionColonneAffichable;
  l.NumeroColonne = 2;
  ASSERT_TRUE(catalogue.Ajouter(l));
  CatalogueColonnesListes() = &catalogue;
  struct TRendre {
    ~TRendre() { CatalogueColonnesListes() = nullptr; }
  } rendre;
  fiche->Entrer();
  TFicheListeElevesSelection* liste = SelectionElevesAffichee();
  ASSERT_NE(liste, nullptr);
  liste->GroupeCatalogue = [] { return std::uint8_t{7}; };
  liste->SelectionAffichage = [this] {
    return std::vector<std::pair<std::uint8_t, std::uint32_t>>{{GenreClasse, ecole.Classes[0]}};
  };
  liste->AppliquerColonnes();
  liste->RemplirSelection(false);
  TBVSkinListe& liste10 = *liste->Liste();
  EXPECT_EQ(liste10.GetLargeurColonneNommee("ColEleveNom"), 140);
  EXPECT_TRUE(liste10.ColonneVisible("ColEleveNom"));
  EXPECT_FALSE(liste10.ColonneVisible("ColElevePrenom"));
  EXPECT_TRUE(liste10.ColonneVisible("ColEleveClasse")) << "a column without a row keeps its design";
  const auto encre = [&](const char* nom) {
    QApplication::processEvents();
    const QImage image = KitTest::Rendu(*fiche, nom);
    const QRect titre = VersQRect(liste10.ListeInterne()->RectangleCellule(0, 0));
    const QRect zone(liste10.ListeInterne()->mapTo(fiche.get(), titre.topLeft()), titre.size());
    // Pixels of another colour than the title cell's ground.
    const QRect r = zone.adjusted(2, 2, -2, -2).intersected(image.rect());
    const QRgb fond = image.pixel(r.topLeft());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += image.pixel(x, y) != fond;
    return n;
  };
  EXPECT_GT(encre("quotidien-selection-eleves-titres"), 10) << "the title NOMS";
  CatalogueColonnesListes() = nullptr;
  EXPECT_EQ(encre("quotidien-selection-eleves-sans-catalogue"), 0);
}

}  // namespace
}  // namespace brevanor::test
