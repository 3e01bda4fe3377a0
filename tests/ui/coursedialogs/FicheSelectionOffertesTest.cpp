// The selection dialog prepared with the with-courses flag, offscreen: in course creation with a
// room group taken as often as it takes courses at once, the rooms offered are the others, in
// name order, each row painted with its name.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <string>

#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/SourceCoursBase.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/engine/OutilsFenetresMoteur.h"

namespace brevanor {

namespace {

// Joins a real base, the course engine and the selection dialog, so that the offer is computed
// from the edited course sheet and not from a fill supplied by the test.
class FicheSelectionOffertesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // A fatal failure here skips the test body but still runs TearDown, where resetting the empty
    // pointers does nothing.
    ASSERT_TRUE(Dossier.isValid());
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier.filePath("ecole.ZOK").toStdString());
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(10, 4, 6, 3, 6);
    d.GroupesDeSalles = 1;
    d.SallesParGroupe = 3;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, d, ecole)) << ecole.Erreur;
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
    Moteur = std::make_unique<TSourceCoursBase>(base);
    Dialogues.Base = base;
    Dialogues.SourceDonnee = Moteur.get();
    Source = std::make_unique<TSourceSelectionBase>(base);
    Session.ContexteOffre = &Dialogues;
    // Created last, because it works on Session and Source, which must both be ready and must
    // outlive it.
    Fiche.reset(TFicheSelection::Creer(Session, *Source, nullptr));
  }
  void TearDown() override {
    // Release runs against the order of SetUp: the dialog before the source it reads, and the
    // course source before the engine is freed.
    Fiche.reset();
    Source.reset();
    Moteur.reset();
    LibererMoteurBase(contexte, 0);
    KitTest::TearDown();
  }

  // Members are destroyed in reverse order of declaration, so the temporary folder goes only after
  // the context that opened the base file in it.
  QTemporaryDir Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  std::unique_ptr<TSourceCoursBase> Moteur;
  TContexteDialoguesCours Dialogues;
  std::unique_ptr<TSourceSelectionBase> Source;
  TSessionSelection Session;
  std::unique_ptr<TFicheSelection> Fiche;
};

}  // namespace

TEST_F(FicheSelectionOffertesTest, SallesOffertesPourLaCreation) {
  ASSERT_TRUE(Session.Remplisseurs.RessourcesDesCours);
  const std::uint32_t groupe = ecole.GroupesDeSalles.front();
  const std::span<const std::uint32_t> s = Moteur->SallesDuGroupe(groupe);
  // Copied because a span owns nothing and would depend on the storage of the course source.
  const std::vector<std::uint32_t> membres(s.begin(), s.end());
  ASSERT_FALSE(membres.empty());
  TypeFicheCours creation;
  InitialiserTypeFicheCours(Dialogues, creation);
  // Takes the group as many times as it accepts courses at once, which leaves none of its capacity
  // for the course being created.
  CreerElementFicheCours(groupe, 0, Moteur->NombreSimultane(GenreMoteurSalle, groupe), creation, ListeFicheSalles);
  Dialogues.ContexteFicheCours = ContexteFicheCreation;
  Session.FicheCreation = &creation;
  // No room is extracted in a new school, so leaving this option on would hide the rooms the test
  // expects.
  Session.Etat.Options[SelectionSalles][OptionUniquementExtraits] = 0;
  // The fourth argument is the with-courses flag, which makes the list come from the fill asserted
  // at the top of the test.
  Fiche->Preparer(SelectionSalles, 0, false, true, false);
  Fiche->SetCaption("Salles libres");

  // The rooms outside the group, in name order.
  std::vector<std::string> attendus;
  for (std::uint32_t r = 1; r <= Source->NombreRangs(4); ++r) {
    const std::uint32_t salle = Source->ElementAuRang(4, r);
    if (salle == 0 || salle == Source->Vide(4) || salle == groupe) continue;
    if (std::find(membres.begin(), membres.end(), salle) != membres.end()) continue;
    attendus.push_back(Source->Nom(4, salle));
  }
  // Checks the expectation itself before the dialog: 6 rooms described less 3 in the group leave
  // 3.
  ASSERT_EQ(attendus.size(), ecole.Salles.size() - membres.size());
  ASSERT_EQ(Fiche->NombreElementsSelectionnes(), attendus.size());
  for (std::uint32_t r = 1; r <= attendus.size(); ++r) {
    // Courante follows the last AllerALigne, so each row is reached before it is read. Rows count
    // from 1 and the vector from 0.
    ASSERT_TRUE(Session.Liste.AllerALigne(r));
    EXPECT_EQ(Source->Nom(4, Session.Liste.Courante()->Numero), attendus[r - 1]) << r;
    EXPECT_EQ(Session.Liste.Courante()->PlacesLibres, 1u);
  }

  // Queued before Executer, which blocks until the dialog is answered.
  Ensuite([&] {
    const QImage image = KitTest::Rendu(*Fiche, "FicheSelectionSallesOffertes");
    TZoKCustomList* l = Fiche->ListeSelection->ListeInterne();
    const int n = static_cast<int>(attendus.size());
    for (int r = 0; r < n; ++r) {
      const TRect c = l->RectangleDeCellule(0, r);
      // Inset by 2 pixels at the sides and 1 above and below, so that cell borders are not counted
      // as text.
      const QRect zone(l->mapTo(Fiche.get(), QPoint(c.Left + 2, c.Top + 1)), QSize(c.Largeur() - 4, c.Hauteur() - 2));
      EXPECT_GT(PixelsSombres(image, zone, 128), 8) << "row " << r;
    }
    // Nothing below the last offered room.
    const TRect apres = l->RectangleDeCellule(0, n);
    // An empty rectangle means the list shows no such row, and there is nothing to examine.
    if (!apres.Vide()) {
      const QRect zone(l->mapTo(Fiche.get(), QPoint(apres.Left + 2, apres.Top + 1)), QSize(40, 10));
      EXPECT_EQ(PixelsSombres(image, zone, 128), 0);
    }
    // Ends the loop; a cancelled dialog makes Executer return 2.
    Fiche->BoutonAnnuler->Cliquer();
  });
  EXPECT_EQ(Fiche->Executer({0, 0, 0, 0}, Fiche->NombreLignesListe(), {}, {}, false, 0), 2);
}

}  // namespace brevanor
