// The selection dialog on a school built through the product's orders, offscreen: the list of a
// kind painted in name order, validation and cancellation, placement beside a rectangle, the
// focus-loss rule and the typed search.
#include <gtest/gtest.h>

#include <set>

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/people/Salles.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/kit/Commun.h"
#include "kernel/Traduire.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Patience.h"
#include "ui/engine/OutilsFenetresMoteur.h"

namespace brevanor {

namespace {

class TApplicationSelectionEssai : public IApplicationSelection {
 public:
  bool EnConsultation = false;
  bool Consultation() override { return EnConsultation; }
};

class FicheSelectionTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(12, 4, 6, 3, 5), ecole))
        << ecole.Erreur;
    Source = std::make_unique<TSourceSelectionBase>(base);
    Fiche.reset(TFicheSelection::Creer(Session, *Source, &Application));
  }
  void TearDown() override {
    Fiche.reset();
    Source.reset();
    KitTest::TearDown();
  }
  // The names of the rooms in name order.
  std::vector<std::string> NomsSalles() {
    std::vector<std::string> noms;
    for (std::uint32_t r = 1; r <= Source->NombreRangs(4); ++r)
      if (const std::uint32_t s = Source->ElementAuRang(4, r); s != 0 && s != Source->Vide(4))
        noms.push_back(Source->Nom(4, s));
    return noms;
  }
  // Runs the dialog, acting inside its loop.
  int Executer(const TRect& rectangle, std::function<void()> action) {
    Ensuite(std::move(action));
    return Fiche->Executer(rectangle, Fiche->NombreLignesListe(), {}, {}, false, 0);
  }

  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TSourceSelectionBase> Source;
  TSessionSelection Session;
  TApplicationSelectionEssai Application;
  std::unique_ptr<TFicheSelection> Fiche;
};

}  // namespace

TEST_F(FicheSelectionTest, SallesListeesPeintesEtValidees) {
  Session.Etat.Options[SelectionSalles][OptionUniquementExtraits] = 0;
  Fiche->Preparer(SelectionSalles, 0, false, false, false);
  Fiche->SetCaption("Salles");
  ASSERT_EQ(ecole.Salles.size(), 5u);
  EXPECT_EQ(Fiche->NombreElementsSelectionnes(), 5u);
  EXPECT_EQ(Fiche->ListeSelection->RowCount(), 5);
  EXPECT_EQ(Fiche->CheckBoxExtrait->Caption(), QString::fromStdString(TraduireOuCle("FicSelecUniquementExtraites")));
  // The rows follow the names' order.
  const std::vector<std::string> noms = NomsSalles();
  for (std::uint32_t r = 1; r <= 5; ++r) {
    ASSERT_TRUE(Session.Liste.AllerALigne(r));
    EXPECT_EQ(Source->Nom(4, Session.Liste.Courante()->Numero), noms[r - 1]) << r;
  }

  std::uint32_t choisie = 0;
  const int resultat = Executer({0, 0, 0, 0}, [&] {
    Fiche->ListeSelection->CliquerLigne(3);
    // The rows painted: text in each row's name column, none below the last row.
    const QImage image = KitTest::Rendu(*Fiche, "FicheSelectionSalles");
    TZoKCustomList* l = Fiche->ListeSelection->ListeInterne();
    for (int r = 0; r < 5; ++r) {
      const TRect c = l->RectangleDeCellule(0, r);
      const QRect zone(l->mapTo(Fiche.get(), QPoint(c.Left + 2, c.Top + 1)), QSize(c.Largeur() - 4, c.Hauteur() - 2));
      EXPECT_GT(PixelsSombres(image, zone, 128), 8) << "row " << r;
    }
    const TRect apres = l->RectangleDeCellule(0, 5);
    if (!apres.Vide()) {
      const QRect zone(l->mapTo(Fiche.get(), QPoint(apres.Left + 2, apres.Top + 1)), QSize(40, 10));
      EXPECT_EQ(PixelsSombres(image, zone, 128), 0);
    }
    EXPECT_TRUE(Fiche->BoutonValider->isEnabled());
    Fiche->BoutonValider->Cliquer();
  });
  EXPECT_EQ(resultat, 1);
  EXPECT_FALSE(Fiche->isVisible());
  ASSERT_EQ(Fiche->ListeSelection->NombreLignesSelectionnees(), 1);
  ASSERT_TRUE(Session.Liste.AllerALigne(Fiche->ListeSelection->LigneSelectionnee(1)));
  choisie = Session.Liste.Courante()->Numero;
  EXPECT_EQ(Session.Liste.Courante()->Genre, 4);
  EXPECT_EQ(Source->Nom(4, choisie), noms[Fiche->ListeSelection->LigneSelectionnee(1) - 1]);
}

// The elements given before opening are selected, and validating at once answers them; a new
// preparation forgets them.
TEST_F(FicheSelectionTest, ThePreselectedElementsAreSelectedOnOpening) {
  Session.Etat.Options[SelectionSalles][OptionUniquementExtraits] = 0;
  Fiche->Preparer(SelectionSalles, 0, false, false, false);
  ASSERT_EQ(ecole.Salles.size(), 5u);
  Fiche->Preselection = {{4, ecole.Salles[1]}, {4, ecole.Salles[3]}, {4, 999999}};
  const int resultat = Executer({0, 0, 0, 0}, [&] {
    EXPECT_TRUE(Fiche->BoutonValider->isEnabled());
    Fiche->BoutonValider->Cliquer();
  });
  EXPECT_EQ(resultat, 1);
  std::set<std::uint32_t> choisies;
  for (int i = 1; i <= Fiche->ListeSelection->NombreLignesSelectionnees(); ++i) {
    ASSERT_TRUE(Session.Liste.AllerALigne(Fiche->ListeSelection->LigneSelectionnee(i)));
    choisies.insert(Session.Liste.Courante()->Numero);
  }
  EXPECT_EQ(choisies, (std::set<std::uint32_t>{ecole.Salles[1], ecole.Salles[3]}));
  Fiche->Preparer(SelectionSalles, 0, false, false, false);
  EXPECT_TRUE(Fiche->Preselection.empty());
}

// A column's painter draws the elements' cells in place of their text, over the row's
// background; the columns without one keep their text.
TEST_F(FicheSelectionTest, AColumnPainterDrawsTheElementsCells) {
  Session.Etat.Options[SelectionSalles][OptionUniquementExtraits] = 0;
  Fiche->Preparer(SelectionSalles, 0, false, false, false);
  const std::uint32_t marquee = ecole.Salles[2];
  std::set<std::uint32_t> peintes;
  Fiche->RemplacerColonnes({{"Nom", 120, [this](std::uint8_t g, std::uint32_t n) { return Source->Nom(g, n); }, {}},
                            {"Marque", 40, {}, [&](QPainter& p, const TRect& r, std::uint8_t, std::uint32_t n) {
                               peintes.insert(n);
                               if (n == marquee) p.fillRect(QRect(r.Left + 2, r.Top + 2, 10, 8), QColor(255, 0, 255));
                             }}});
  (void)Executer({0, 0, 0, 0}, [&] {
    const QImage image = KitTest::Rendu(*Fiche, "FicheSelectionPeintre");
    TZoKCustomList* l = Fiche->ListeSelection->ListeInterne();
    for (const std::uint32_t salle : ecole.Salles) {
      const int r = static_cast<int>(Session.Liste.LigneDeElement(4, salle)) - 1 + l->FixedRows();
      const TRect nom = l->RectangleDeCellule(0, r), marque = l->RectangleDeCellule(1, r);
      const QRect zoneNom(l->mapTo(Fiche.get(), QPoint(nom.Left + 2, nom.Top + 1)), QSize(nom.Largeur() - 4, nom.Hauteur() - 2));
      EXPECT_GT(PixelsSombres(image, zoneNom, 128), 8) << salle;
      const QPoint centre = l->mapTo(Fiche.get(), QPoint(marque.Left + 7, marque.Top + 6));
      EXPECT_EQ(image.pixelColor(centre) == QColor(255, 0, 255), salle == marquee) << salle;
    }
    Fiche->BoutonAnnuler->Cliquer();
  });
  EXPECT_EQ(peintes, std::set<std::uint32_t>(ecole.Salles.begin(), ecole.Salles.end()));
}

TEST_F(FicheSelectionTest, ExtraitesSeulementEtRechercheParTexte) {
  // No room is extracted in a new school: the only-extracted option empties the list.
  Fiche->Preparer(SelectionSalles, 0, true, false, false);
  EXPECT_EQ(Fiche->NombreElementsSelectionnes(), 1u);  // the empty room only
  Fiche->CheckBoxExtrait->SetChecked(false);
  Fiche->CheckBoxExtrait->OnClick(Fiche->CheckBoxExtrait);
  EXPECT_EQ(Session.Etat.Options[SelectionSalles][OptionUniquementExtraits], 0);
  EXPECT_EQ(Fiche->NombreElementsSelectionnes(), 6u);
  const std::vector<std::string> noms = NomsSalles();
  // The typed start of the third name gives its row (the empty room is row 1).
  const QString debut = QString::fromStdString(noms[2]);
  EXPECT_EQ(Fiche->ListeSelection->SurParseur(Fiche->ListeSelection, debut), 4);
  EXPECT_TRUE(Fiche->ParseurActif);
  EXPECT_EQ(Fiche->ListeSelection->SurParseur(Fiche->ListeSelection, "~~~"), 6);
  // Draw routines find the dialog and the caller's array from the inner list.
  std::vector<std::uint32_t> tableau{7};
  Fiche->TableauAppelant = &tableau;
  EXPECT_EQ(TFicheSelection::FicheSelectionDeListe(Fiche->ListeSelection->ListeInterne()), Fiche.get());
  EXPECT_EQ(TFicheSelection::TableauSelectionDeListe(Fiche->ListeSelection->ListeInterne()), &tableau);
  EXPECT_EQ(TFicheSelection::FicheSelectionDeListe(Fiche->CheckBoxExtrait), nullptr);
  Fiche->Preparer(SelectionSalles, 0, true, false, false);
  EXPECT_EQ(TFicheSelection::TableauSelectionDeListe(Fiche->ListeSelection->ListeInterne()), nullptr);
}

TEST_F(FicheSelectionTest, PlaceeAGaucheDUnRectangleTropADroite) {
  Session.Etat.Options[SelectionSalles][OptionUniquementExtraits] = 0;
  Fiche->Preparer(SelectionSalles, 0, false, false, false);
  const QRect ecran = QGuiApplication::primaryScreen()->geometry();
  const TRect rectangle{ecran.width() - 60, 100, ecran.width() - 20, 120};
  QPoint place;
  EXPECT_EQ(Executer(rectangle,
                     [&] {
                       place = Fiche->pos();
                       Fiche->BoutonAnnuler->Cliquer();
                     }),
            2);
  if (rectangle.Left - Fiche->width() > 0)
    EXPECT_EQ(place, QPoint(rectangle.Left - Fiche->width(), 88));
  else
    EXPECT_EQ(place.x(), (ecran.width() - Fiche->width()) / 2);
  // The next execution, without a click on another resource list, keeps the place.
  Fiche->move(10, 20);
  EXPECT_EQ(Executer({100, 100, 200, 120},
                     [&] {
                       place = Fiche->pos();
                       Fiche->hide();  // hidden without an answer: cancelled
                     }),
            2);
  EXPECT_EQ(place, QPoint(10, 20));
}

TEST_F(FicheSelectionTest, LaFenetreDAttenteNAnnulePas) {
  Session.Etat.Options[SelectionSalles][OptionUniquementExtraits] = 0;
  Fiche->Preparer(SelectionSalles, 0, false, false, false);
  TPatienter attente(nullptr, "...");
  TFantome fantome;
  QWidget autre;
  bool visibleApresAttente = false, visibleApresFantome = false;
  bool visibleApresClicAttente = false;
  const int resultat = Executer({0, 0, 0, 0}, [&] {
    // A click on the waiting window makes it active: the dialog stays.
    Fiche->activateWindow();
    QApplication::processEvents();
    attente.show();
    attente.activateWindow();
    QApplication::processEvents();
    visibleApresClicAttente = Fiche->isVisible() && attente.isActiveWindow();
    attente.hide();
    Fiche->PerteActivation(&attente);
    visibleApresAttente = Fiche->isVisible();
    Fiche->PerteActivation(&fantome);
    visibleApresFantome = Fiche->isVisible();
    Fiche->PerteActivation(&autre);
  });
  EXPECT_TRUE(visibleApresClicAttente);
  EXPECT_TRUE(visibleApresAttente);
  EXPECT_TRUE(visibleApresFantome);
  EXPECT_EQ(resultat, 2);
  EXPECT_FALSE(Session.Etat.Ctrl);
}

TEST_F(FicheSelectionTest, ConsultationSansNouveauNiModification) {
  Application.EnConsultation = true;
  Fiche->SurNouveau = [](std::uint8_t) {};
  Fiche->Preparer(SelectionProfesseurs, 0, false, false, true);
  EXPECT_EQ(Executer({0, 0, 0, 0},
                     [&] {
                       EXPECT_TRUE(Fiche->BoutonNouveau->isVisible());
                       EXPECT_FALSE(Fiche->BoutonNouveau->isEnabled());
                       EXPECT_EQ(Fiche->ListeSelection->ZoKOptions() & AvecModification, 0);
                       Fiche->BoutonAnnuler->Cliquer();
                     }),
            2);
}

// The fill for the edited courses is the installed one; the arrows enable BoutonValider only
// on a row whose element is available.
TEST_F(FicheSelectionTest, FlechesSurLesLignesDisponibles) {
  // The first two rooms by name: the first available, the second not.
  const std::vector<std::string> noms = NomsSalles();
  std::uint32_t salleA = 0, salleB = 0;
  for (const std::uint32_t s : ecole.Salles) {
    if (Source->Nom(4, s) == noms[0]) salleA = s;
    if (Source->Nom(4, s) == noms[1]) salleB = s;
  }
  Session.Remplisseurs.RessourcesDesCours = [&](TListeSelection& l, const TContexteSelection& c) {
    EXPECT_TRUE(c.AvecCours);
    for (const std::uint32_t s : {salleA, salleB}) {
      TypeLigneSelection r;
      r.Liste = r.Selectionnable = 1;
      r.Disponible = s == salleA ? 1 : 0;
      r.Genre = 4;
      r.Numero = s;
      r.Cle1 = 100 * static_cast<std::int32_t>(Source->RangNom(4, s));
      l.Inserer(r);
    }
  };
  Fiche->Preparer(SelectionSalles, 0, false, true, false);
  ASSERT_EQ(Fiche->NombreLignesListe(), 2u);
  bool versIndisponible = true, resteSurDisponible = false;
  Executer({0, 0, 0, 0}, [&] {
    Fiche->ListeSelection->CliquerLigne(1);
    int bas = Qt::Key_Down, haut = Qt::Key_Up;
    Fiche->ToucheListe(bas);  // toward the second room, not available
    versIndisponible = Fiche->BoutonValider->isEnabled();
    Fiche->ToucheListe(haut);  // above the first row: the first row itself
    resteSurDisponible = Fiche->BoutonValider->isEnabled();
    EXPECT_EQ(Fiche->PasFleche, -1);
    Fiche->BoutonAnnuler->Cliquer();
  });
  EXPECT_FALSE(versIndisponible);
  EXPECT_TRUE(resteSurDisponible);
  EXPECT_EQ(Fiche->PasFleche, 0);  // cleared when the window hides
}

// Another window of the application becoming active cancels the dialog through its activation.
TEST_F(FicheSelectionTest, UneAutreFenetreActiveAnnule) {
  Session.Etat.Options[SelectionSalles][OptionUniquementExtraits] = 0;
  Fiche->Preparer(SelectionSalles, 0, false, false, false);
  QWidget autre;
  autre.resize(50, 50);
  bool actifAvant = false;
  const int resultat = Executer({0, 0, 0, 0}, [&] {
    Fiche->activateWindow();
    QApplication::processEvents();
    actifAvant = Fiche->isActiveWindow();
    autre.setWindowModality(Qt::NonModal);
    autre.show();
    autre.activateWindow();
    QApplication::processEvents();
    if (Fiche->isVisible()) Fiche->BoutonValiderClick();  // not cancelled: validated
  });
  EXPECT_TRUE(actifAvant);
  EXPECT_EQ(resultat, 2);
}

}  // namespace brevanor
