// The groups-of-resources window offscreen on a school built through the product's orders: one
// teacher's groups (title, one column, every row bold), two classes' groups (the common ones
// bold, read at computed points of the painted window; two chosen groups enable the
// identification outside consultation, which the click starts), the message without a
// selection, and the students display hosted for a teacher's chosen group.
#include "ui/displays/FicheGroupesDeRessource.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "ui/displays/models/GroupesDeRessourceEcole.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {
namespace {

class TContexteGroupesEssai : public IContexteGroupesDeRessource {
 public:
  TNetBase* BaseEssai = nullptr;
  std::uint8_t Genre = 3;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Selection;
  std::uint32_t Periode = 0;
  bool Manip = true, Code = true, Consultation = false, Eleves = false, VS = false;
  int Creations = 0;

  std::uint32_t NombreElementsSelectionnes(std::uint8_t) override { return static_cast<std::uint32_t>(Selection.size()); }
  bool RessourceElementAffichage(std::uint8_t, std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero) override {
    if (element >= Selection.size()) return false;
    genre = Selection[element].first;
    numero = Selection[element].second;
    return true;
  }
  TNetBase* Base() override { return BaseEssai; }
  std::uint8_t GenreListe() override { return Genre; }
  std::uint32_t PeriodeChoisie() override { return Periode; }
  bool ManipGroupes() override { return Manip; }
  bool GestionCodeMatiere() override { return Code; }
  bool ModeConsultation() override { return Consultation; }
  bool GestionEleves() override { return Eleves; }
  bool VieScolaire() override { return VS; }
  std::int32_t FormatNomPartie() override { return 0; }
  TFicheAffEleves* CreerAffichageEleves() override {
    ++Creations;
    return new TFicheAffEleves(BaseEssai);
  }
  void ExecuterAvecPatience(const std::string&, const std::function<void()>& travail) override { travail(); }
};

class FicheGroupesDeRessourceTest : public essai::EcoleGroupesTest {
 protected:
  void SetUp() override {
    CrochetAfficherMessage = nullptr;
    Kit = std::make_unique<TContexteKit>();
    essai::EcoleGroupesTest::SetUp();
    if (HasFatalFailure()) return;
    Appli.BaseEssai = Base;
    Appli.Periode = TPeriode::NumeroAnneeComplete(Base);
    // GA of classes 1 and 2, GB of parts 1a and 2a, GC of class 3 and part 1b.
    GA = Groupe("GA", {{GenreClasse, Classe(1)}, {GenreClasse, Classe(2)}});
    GB = Groupe("GB", {{GenrePartieDeClasse, Partie(1, 'a')}, {GenrePartieDeClasse, Partie(2, 'a')}});
    GC = Groupe("GC", {{GenreClasse, Classe(3)}, {GenrePartieDeClasse, Partie(1, 'b')}});
    DialoguesDonnees(essai::EcoleGroupesTest::Contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t,
                                                                              std::uint8_t, const std::string&) {
      Messages.push_back(texte);
      return 1;
    };
  }
  void TearDown() override {
    Fenetre.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DialoguesDonnees(essai::EcoleGroupesTest::Contexte).AfficherMessage = nullptr;
    essai::EcoleGroupesTest::TearDown();
    Kit.reset();
  }
  void Ouvrir() {
    Fenetre = std::make_unique<TFicheGroupesDeRessource>(Appli);
    Fenetre->Disposition = CalculerDisposition(900, 560, false);
    Fenetre->resize(620, 420);
    Fenetre->show();
    Fenetre->Entrer();
  }
  // The rectangle of a cell (shown column from 0, list row) in the window's coordinates.
  QRect Cellule(TBVSkinListe* liste, int colonne, int ligne) const {
    TZoKCustomList* l = liste->ListeInterne();
    const QRect r = VersQRect(l->RectangleDeCellule(colonne, ligne));
    return QRect(l->mapTo(Fenetre.get(), r.topLeft()), r.size());
  }
  // The dark pixels of the text in a cell: a bold text has more of them than a regular one.
  static int Encre(const QImage& image, const QRect& r) {
    int n = 0;
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y) n += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
    return n;
  }
  // The pixels of another colour than the cell's corner (its background).
  static int Trace(const QImage& image, const QRect& r) {
    const QRgb fond = image.pixel(r.left() + 1, r.top() + 1);
    int n = 0;
    for (int x = r.left() + 1; x < r.right(); ++x)
      for (int y = r.top() + 1; y < r.bottom(); ++y) n += image.pixel(x, y) != fond ? 1 : 0;
    return n;
  }

  std::unique_ptr<TContexteKit> Kit;
  TContexteGroupesEssai Appli;
  std::unique_ptr<TFicheGroupesDeRessource> Fenetre;
  std::vector<std::string> Messages;
  std::uint32_t GA = 0, GB = 0, GC = 0;
};

// One teacher: the title is the teacher's name in format 3 and "Groupes"; one column; each of
// the teacher's groups is found through the selected teacher alone, so every row is bold.
TEST_F(FicheGroupesDeRessourceTest, UnProfesseurTitreEtUneColonne) {
  const std::uint32_t t = Ecole.Professeurs.at(0);
  Cours(t, GenreGroupe, GB);
  Cours(t, GenreGroupe, GA);
  Cours(Ecole.Professeurs.at(1), GenreGroupe, GC);
  Appli.Genre = 2;
  Appli.Selection = {{GenreProfesseur, t}};
  Ouvrir();
  EXPECT_EQ(Fenetre->Modele().Mode, ModeGroupesProfesseurs);
  EXPECT_EQ(Fenetre->TitreGroupes->Caption().toStdString(), TAccesProfesseurs::GetNomFormate(Base, t, 3) + " - Groupes");
  EXPECT_EQ(Fenetre->ListeGroupes->ColCount(), 1);
  EXPECT_EQ(Fenetre->Modele().NombreGroupes(), 2u);
  EXPECT_TRUE(Fenetre->BoutonIdentifierGroupes->isHidden());
  EXPECT_TRUE(Fenetre->PanelComposantes->isHidden());
  EXPECT_FALSE(Fenetre->ListeGroupes->ZoKOptions() & AvecMultiSelec);
  for (std::uint32_t r = 1; r <= 2; ++r) EXPECT_TRUE(Fenetre->Modele().GroupeCommunALaSelection(r));
  const QImage image = KitTest::Rendu(*Fenetre, "FicheGroupesDeRessourceProfesseur");
  // Both rows are written.
  EXPECT_GT(Encre(image, Cellule(Fenetre->ListeGroupes, 0, 1)), 0);
  EXPECT_GT(Encre(image, Cellule(Fenetre->ListeGroupes, 0, 2)), 0);
  // Choosing a group shows its components.
  Fenetre->ListeGroupes->SelectionnerLigne(2);
  Fenetre->GererSelectionListeGroupes();
  EXPECT_EQ(Fenetre->Choisis().GroupeCourant, GB);
  EXPECT_FALSE(Fenetre->PanelComposantes->isHidden());
  EXPECT_EQ(Fenetre->ListeComposantes->RowCount(), 3);
}

// Two classes: "Groupes de la sélection"; GA (of both) bold, GB (of both through their parts)
// bold, GC (of class 1's part only) regular. Two chosen groups enable the identification, not in
// consultation; the click asks the identification, which refuses groups of other classes.
TEST_F(FicheGroupesDeRessourceTest, DeuxClassesGroupesCommunsEnGrasEtIdentification) {
  Appli.Selection = {{GenreClasse, Classe(1)}, {GenreClasse, Classe(2)}};
  Ouvrir();
  EXPECT_EQ(Fenetre->Modele().Mode, ModeGroupesClasses);
  EXPECT_EQ(Fenetre->TitreGroupes->Caption(), QStringLiteral("Groupes de la sélection"));
  EXPECT_EQ(Fenetre->ListeGroupes->ColCount(), 3);
  ASSERT_EQ(Fenetre->Modele().NombreGroupes(), 3u);
  EXPECT_TRUE(Fenetre->Modele().GroupeCommunALaSelection(1));
  EXPECT_TRUE(Fenetre->Modele().GroupeCommunALaSelection(2));
  EXPECT_FALSE(Fenetre->Modele().GroupeCommunALaSelection(3));
  EXPECT_FALSE(Fenetre->BoutonIdentifierGroupes->isHidden());
  EXPECT_FALSE(Fenetre->BoutonIdentifierGroupes->isEnabled());
  EXPECT_TRUE(Fenetre->PanelMessage->isHidden());

  const QImage image = KitTest::Rendu(*Fenetre, "FicheGroupesDeRessourceClasses");
  // "GA" bold and "GC" regular in the same font: the bold one has more ink.
  const int ga = Encre(image, Cellule(Fenetre->ListeGroupes, 0, 1));
  const int gc = Encre(image, Cellule(Fenetre->ListeGroupes, 0, 3));
  EXPECT_GT(ga, 0);
  EXPECT_GT(gc, 0);
  EXPECT_GT(ga, gc);
  // The titles of the columns on the title row.
  EXPECT_GT(Trace(image, Cellule(Fenetre->ListeGroupes, 1, 0)), 0);

  Fenetre->ListeGroupes->SelectionnerLigne(1);
  Fenetre->ListeGroupes->SelectionnerLigne(3);
  Fenetre->GererSelectionListeGroupes();
  EXPECT_TRUE(Fenetre->BoutonIdentifierGroupes->isEnabled());
  // C1, C2, C3, C1 b: each component of either group once; class 1's row and its part's not
  // bold with two classes selected.
  EXPECT_EQ(Fenetre->Modele().NombreComposantes(), 4u);
  Fenetre->BoutonIdentifierGroupesClick();
  EXPECT_EQ(Messages, std::vector<std::string>{TraduireOuCle("WinGroupCompIssuesMemeClasse")});

  Appli.Consultation = true;
  Fenetre->GererSelectionListeGroupes();
  EXPECT_FALSE(Fenetre->BoutonIdentifierGroupes->isEnabled());
  // Nor does a click identify anything then.
  Fenetre->BoutonIdentifierGroupesClick();
  EXPECT_EQ(Messages.size(), 1u);
  Appli.Consultation = false;
  Fenetre->ListeGroupes->DeselectionnerLigne(3);
  Fenetre->GererSelectionListeGroupes();
  EXPECT_FALSE(Fenetre->BoutonIdentifierGroupes->isEnabled());

  // Without group handling the button never shows; without subject codes two columns.
  Appli.Manip = false;
  Appli.Code = false;
  Fenetre->Sortir();
  Fenetre->Entrer();
  EXPECT_TRUE(Fenetre->BoutonIdentifierGroupes->isHidden());
  EXPECT_EQ(Fenetre->ListeGroupes->ColCount(), 2);
}

// One class: its title; choosing its group makes the class's row and its part's rows bold.
TEST_F(FicheGroupesDeRessourceTest, UneClasseSesComposantesEnGras) {
  Appli.Selection = {{GenreClasse, Classe(3)}};
  Ouvrir();
  EXPECT_EQ(Fenetre->TitreGroupes->Caption().toStdString(), TAccesClasses::GetNom(Base, Classe(3)) + " - Groupes d'appartenance");
  ASSERT_EQ(Fenetre->Modele().NombreGroupes(), 1u);
  Fenetre->ListeGroupes->SelectionnerLigne(1);
  Fenetre->GererSelectionListeGroupes();
  ASSERT_EQ(Fenetre->Modele().NombreComposantes(), 2u);  // C1 b, C3
  EXPECT_FALSE(Fenetre->Modele().ComposanteEstLaSelection(1));
  EXPECT_TRUE(Fenetre->Modele().ComposanteEstLaSelection(2));
  const QImage image = KitTest::Rendu(*Fenetre, "FicheGroupesDeRessourceUneClasse");
  // The class column of both rows: "C1" regular, "C3" bold.
  const int c1 = Encre(image, Cellule(Fenetre->ListeComposantes, 0, 1));
  const int c3 = Encre(image, Cellule(Fenetre->ListeComposantes, 0, 2));
  EXPECT_GT(c1, 0);
  EXPECT_GT(c3, c1);
  EXPECT_EQ(Fenetre->ListeComposantesSurAccederHint(0, 2).toStdString(), TAccesClasses::GetNom(Base, Classe(3)));
  EXPECT_EQ(Fenetre->ListeGroupesSurAccederHint(0, 1), QStringLiteral("GC"));
  // Choosing a component row.
  Fenetre->ListeComposantes->SelectionnerLigne(2);
  Fenetre->ListeComposantesSurSelection();
  EXPECT_EQ(Fenetre->NumeroComposante(), Classe(3));
  EXPECT_EQ(Fenetre->GenreComposante(), GenreClasse);
}

// Nothing selected: the mode's message and no list.
TEST_F(FicheGroupesDeRessourceTest, SansSelectionLeMessage) {
  Ouvrir();
  EXPECT_FALSE(Fenetre->PanelMessage->isHidden());
  EXPECT_TRUE(Fenetre->PanelGroupes->isHidden());
  EXPECT_TRUE(Fenetre->PanelComposantes->isHidden());
  EXPECT_TRUE(Fenetre->BoutonIdentifierGroupes->isHidden());
  EXPECT_EQ(Fenetre->PanelMessage->Caption,
            QStringLiteral("Sélectionnez une classe ou une partie pour afficher ses groupes d'appartenance"));
  QSize taille(100, 300);
  Fenetre->GetTailleNecessaire(CalculerDisposition(900, 560, false), taille);
  EXPECT_EQ(taille.width(), TaillesGroupesDeRessource(CalculerDisposition(900, 560, false).NiveauLargeur).LargeurFenetre);
  EXPECT_EQ(taille.height(), 300);
  Fenetre->Sortir();
  EXPECT_TRUE(Fenetre->PanelGroupesEtComposantes->isHidden());
}

// A teacher with students managed and the school-life switch on: a chosen group hosts the
// students display, which is given the window as its provider (the group) and its container;
// another choice refreshes it, no choice hands it to the collector.
TEST_F(FicheGroupesDeRessourceTest, AffichageDesElevesDuGroupeChoisi) {
  const std::uint32_t t = Ecole.Professeurs.at(0);
  Cours(t, GenreGroupe, GA);
  Cours(t, GenreGroupe, GB);
  Appli.Genre = 2;
  Appli.Eleves = Appli.VS = true;
  Appli.Selection = {{GenreProfesseur, t}};
  Ouvrir();
  EXPECT_EQ(Fenetre->AffichageEleves(), nullptr);
  Fenetre->ListeGroupes->SelectionnerLigne(1);
  Fenetre->GererSelectionListeGroupes();
  ASSERT_NE(Fenetre->AffichageEleves(), nullptr);
  EXPECT_EQ(Appli.Creations, 1);
  EXPECT_FALSE(Fenetre->PanelEleves->isHidden());
  TFicheAffEleves* eleves = Fenetre->AffichageEleves();
  EXPECT_FALSE(eleves->AvecCreation());
  EXPECT_FALSE(eleves->AvecSuppression());
  EXPECT_EQ(eleves->ControlePrincipal()->parentWidget(), Fenetre->PanelEleves);
  std::uint32_t r = 0;
  std::uint8_t g = 0;
  ASSERT_TRUE(eleves->RessourceDesignee(r, g));
  EXPECT_EQ(r, GA);
  EXPECT_EQ(g, GenreGroupe);
  // The container's answers, through its identifiers.
  void* p = nullptr;
  ASSERT_EQ(Fenetre->QueryInterface(IAffichageContainerEleveComposante::IID, &p), S_OK);
  auto* container = static_cast<IAffichageContainerEleveComposante*>(p);
  EXPECT_EQ(container->GenreContainer(), 1);
  EXPECT_EQ(container->GroupeCourant(), GA);
  EXPECT_EQ(container->NumeroComposante(), 0u);
  ASSERT_EQ(Fenetre->QueryInterface(IAffichageContainerEleve::IID, &p), S_OK);
  EXPECT_NE(Fenetre->QueryInterface(TGUID::Depuis("{00000000-0000-0000-0000-000000000001}"), &p), S_OK);

  Fenetre->ListeGroupes->ViderSelection();
  Fenetre->ListeGroupes->SelectionnerLigne(2);
  Fenetre->GererSelectionListeGroupes();
  EXPECT_EQ(Fenetre->AffichageEleves(), eleves);
  EXPECT_EQ(Appli.Creations, 1);
  ASSERT_TRUE(eleves->RessourceDesignee(r, g));
  EXPECT_EQ(r, GB);
  // A component row of GB (parts 1a and 2a) is passed on too; the display stays.
  Fenetre->ListeComposantes->SelectionnerLigne(1);
  Fenetre->ListeComposantesSurSelection();
  EXPECT_EQ(container->GroupeCourant(), GB);
  EXPECT_EQ(container->GenreComposante(), GenrePartieDeClasse);
  EXPECT_EQ(container->NumeroComposante(), Partie(1, 'a'));
  EXPECT_EQ(Fenetre->AffichageEleves(), eleves);
  (void)KitTest::Rendu(*Fenetre, "FicheGroupesDeRessourceEleves");

  QPointer<TFicheAffEleves> garde(eleves);
  Fenetre->ListeGroupes->ViderSelection();
  Fenetre->GererSelectionListeGroupes();
  EXPECT_EQ(Fenetre->AffichageEleves(), nullptr);
  EXPECT_TRUE(Fenetre->PanelEleves->isHidden());
  // Freed once the handler has returned, not under it.
  EXPECT_FALSE(garde.isNull());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(garde.isNull());
}

}  // namespace
}  // namespace brevanor
