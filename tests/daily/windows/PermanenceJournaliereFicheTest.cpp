// The daily study-hall display offscreen over the study-hall school (a class of 20 in lessons at
// steps 0 and 6 of day 0, its part G1 busy at step 3): the first visit's ticks, the boxes of the
// planning painted at the cells' points, the message of a day without study hall, the choice
// of classes, and the caption of the mid-day box.
#include <gtest/gtest.h>

#include "core/objects/Traduction.h"
#include "daily/studyhall/OutilsPermanence.h"
#include "daily/windows/PermanenceJournaliereFiche.h"
#include "daily/windows/models/ClasseLibreModele.h"
#include "kernel/Traduire.h"
#include "model/reference/year/JoursFeries.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/Commun.h"

namespace brevanor {
namespace {

class PermanenceJournaliereFiche : public essai::TEcolePermanenceEssai {
 protected:
  void SetUp() override {
    essai::TEcolePermanenceEssai::SetUp();
    if (HasFatalFailure()) return;
    Kit = std::make_unique<TContexteKit>();
    CoursA(GenreClasse, classe, 0);
    CoursA(GenreClasse, classe, 6);
    CoursA(GenrePartieDeClasse, g1, 3);
    EtatPermanenceJournaliere() = {};
    fiche = std::make_unique<TFicheZOKPermanenceJournaliere>(base);
    fiche->ControlePrincipal()->resize(900, 420);
  }
  void TearDown() override {
    fiche.reset();
    EtatPermanenceJournaliere() = {};
    Kit.reset();
    essai::TEcolePermanenceEssai::TearDown();
  }
  // The week of the school year's first lessons, with places without lessons counted alone.
  void SemaineSansCours() {
    fiche->CocherMotifs(MotifPlacesSansCours);
    fiche->CocherPlages(0);
    fiche->ChoisirSemaine(TMethodesDomaine::PremiereSemaine(GrilleDeBase(base).DomainesFrequences[0]));
  }
  static std::string Texte(const char* cle, const char* texte) { return TexteRessource({cle, texte}); }

  std::unique_ptr<TContexteKit> Kit;
  std::unique_ptr<TFicheZOKPermanenceJournaliere> fiche;
};

TEST_F(PermanenceJournaliereFiche, LaPremiereVisiteCocheToutEtMontreLePremierJour) {
  fiche->Entrer();
  for (TBVSkinCheckBox* c : {fiche->CBCoursNonRemplaces, fiche->CBCoursPermanence, fiche->CBPlacesSansCours,
                             fiche->CBPlageDebutFin, fiche->CBPlageIndispo, fiche->CBPlageDemiPension})
    EXPECT_TRUE(c->Checked()) << c->objectName().toStdString();
  EXPECT_EQ(fiche->ListeJoursPlanning->currentIndex(), 0);
  const TEtatPermanenceJournaliere& etat = EtatPermanenceJournaliere();
  EXPECT_GE(etat.Semaine, 1);
  EXPECT_LE(etat.Semaine, 52);
  // Without half-board services the third time-range box names the mid-day break.
  EXPECT_EQ(fiche->CBPlageDemiPension->Caption().toStdString(),
            Texte("FicheZOK_PermanenceJournaliere_RS_MiJournee", "Pause de la mi-journée"));
  // Left, the boxes are kept; a new window ticks them so again.
  fiche->CocherMotifs(MotifCoursPermanence);
  fiche->Sortir();
  fiche = std::make_unique<TFicheZOKPermanenceJournaliere>(base);
  fiche->Entrer();
  EXPECT_EQ(fiche->MotifsCoches(), MotifCoursPermanence);
  EXPECT_EQ(fiche->PlagesCochees(), 7);
}

TEST_F(PermanenceJournaliereFiche, LePlanningPeintUneBoiteParSuiteDeMemeCertitude) {
  fiche->Entrer();
  SemaineSansCours();
  ASSERT_NE(fiche->GrillePlanning, nullptr);
  EXPECT_TRUE(fiche->LabelAucunEtFerie->isHidden());
  TGrillePlanningPermanence& g = *fiche->GrillePlanning;
  const QImage image = KitTest::Rendu(g, "permanence-journaliere");
  // A point inside a box, clear of its centred text.
  const auto interieur = [&](std::uint32_t pas, std::uint32_t rang) {
    const QRect c = g.Case(pas, rang);
    return image.pixelColor(c.left() + 7, c.top() + 7);
  };
  // Row 1, the class: steps 1-2 certain (one white box, over the line between the cells),
  // step 3 an upper bound (silver), step 0 a lesson (no box: the bare cell).
  const QRect deux = g.Case(2, 1);
  EXPECT_EQ(image.pixelColor(deux.left(), deux.top() + 4), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(g.Case(2, 2).left(), g.Case(2, 2).top() + 4), QColor(128, 128, 128));
  EXPECT_EQ(interieur(1, 1), QColor(Qt::white));
  EXPECT_EQ(interieur(3, 1), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(image.pixelColor(g.Case(0, 1).left(), g.Case(0, 1).center().y()), QColor(128, 128, 128));
  const QRect borne = g.Case(3, 1).adjusted(3, 3, -3, -3);
  bool encre = false;
  for (int x = borne.left(); x < borne.right(); ++x)
    encre = encre || image.pixelColor(x, borne.center().y()).red() < 60;
  EXPECT_TRUE(encre) << "the bound's text";
  // Rows 3 and 4, parts A and B: a box inset by 5 pixels at step 3, framed in black, white
  // inside.
  const QRect a3 = g.Case(3, 3), b3 = g.Case(3, 4);
  EXPECT_EQ(image.pixelColor(a3.left() + 5, a3.top() + 8), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(b3.left() + 6, b3.top() + 6), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(b3.left() + 3, b3.top() + 3), QColor(Qt::white));  // the bare cell
  EXPECT_EQ(interieur(1, 3), QColor(Qt::white));
  const auto centre = [&](std::uint32_t pas, std::uint32_t rang) { return image.pixelColor(g.Case(pas, rang).center()); };
  // The total row under the four rows, filled.
  EXPECT_NE(centre(1, 5), QColor(Qt::white));
  // The mid-day break's lime line.
  const TGrilleSemaine grille = GrilleDeBase(base);
  if (grille.FinMatin < grille.PasParJour)
    EXPECT_EQ(image.pixelColor(g.Case(grille.FinMatin, 2).left() + 1, g.Case(grille.FinMatin, 2).center().y() - 8),
              QColor(0, 255, 0));
}

TEST_F(PermanenceJournaliereFiche, UnJourSansPermanenceEtLAnnulationDuChoixNeRecalculentRien) {
  fiche->Entrer();
  SemaineSansCours();
  const std::uint32_t calculs = fiche->Infos().NombreCalculsModele();
  fiche->ChoisirJour(1);
  EXPECT_EQ(fiche->GrillePlanning, nullptr);
  EXPECT_FALSE(fiche->LabelAucunEtFerie->isHidden());
  EXPECT_EQ(fiche->LabelAucunEtFerie->Caption().toStdString(),
            Texte("FicheZOK_PermanenceJournaliere_RS_AucunePermamence", "Aucune permamence ce jour"));
  fiche->ChoisirClasses(false, true);
  EXPECT_EQ(fiche->Infos().NombreCalculsModele(), calculs);
  EXPECT_FALSE(EtatPermanenceJournaliere().ClassesExtraites);
  // Validated, the extracted classes count alone: recomputed, and the title says so.
  fiche->ChoisirClasses(true, true);
  EXPECT_EQ(fiche->Infos().NombreCalculsModele(), calculs + 1);
  EXPECT_TRUE(fiche->LabelTitre->Caption().endsWith(QString::fromStdString(Texte(
      "FicheZOK_PermanenceJournaliere_RS_UniquementExtraites", "(Unqiuement pour les classes extraites)"))));
  // The print's day computes the same rows.
  fiche->ChoisirClasses(true, false);
  fiche->ChoisirJour(0);
  std::unique_ptr<IInfosPermanenceJournaliere> jour = fiche->CreerJour();
  jour->Calculer(fiche->Semaine(), 0, false, fiche->Plages(), fiche->Criteres());
  ASSERT_EQ(jour->NombreLignes(), static_cast<std::int32_t>(fiche->Infos().NombreLignes()));
  ASSERT_GT(jour->NombreLignes(), 0);
  EXPECT_EQ(jour->Ligne(1)->Nom, "3A");
  EXPECT_EQ(TexteEffectifPermanence(jour->Ligne(1)->Effectifs.at(3)), "<= 8");
  // A public holiday on that Monday shows its message instead of the planning, and the
  // students-without-a-course titles its column by the holiday key.
  const TGrilleSemaine grille = GrilleDeBase(base);
  const double lundi = grille.DebutAnnee + 7.0 * (fiche->Semaine() - 1) + JourOuvreNumero(grille, 0);
  ASSERT_TRUE(CreerJourFerie(base, lundi, lundi));
  fiche->ChoisirJour(0);
  EXPECT_EQ(fiche->LabelAucunEtFerie->Caption().toStdString(),
            Texte("FicheZOK_PermanenceJournaliere_RS_JourFerie", "Jour férié ou période de vacances"));
  EXPECT_EQ(TitreColonneClasseLibre(base, JourOuvreNumero(grille, 0), fiche->Semaine()),
            TraduireOuCle("FicAffClasseLibreFerie"));
  EXPECT_NE(TitreColonneClasseLibre(base, JourOuvreNumero(grille, 1), fiche->Semaine()),
            TraduireOuCle("FicAffClasseLibreFerie"));
}

}  // namespace
}  // namespace brevanor
