// The council planning print dialog's rules over a product base: the refusal without session,
// the targets and the resource choice, the stored values read one by one and bounded, the
// date range and the days it prints, the layouts and their boxes, the resources of a run and
// the run values given back after an exception, the labels of the session's slots.
#include "meetings/ui/councils/models/ImpressionPlanningConseils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "model/establishment/HorairesSession.h"
#include "model/settings/HeuresPlaces.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor::test {
namespace {

class ImpressionPlanningConseilsModele : public EssaiSessionsConseil {};

TEST_F(ImpressionPlanningConseilsModele, WithoutSessionItRefusesAndTheGeneralPlanningHasNoMailNorResourceChoice) {
  EXPECT_EQ(TModeleImpressionPlanningConseils(Base, false, false).Refus(), "WinImpressionAucuneDonneeAImprimer");
  ContexteSessionsConseil(Base).SessionConseilCourante = Session("Hiver", Lundi, Lundi + 4);
  const TModeleImpressionPlanningConseils general(Base, true, false), participants(Base, false, false),
      html(Base, true, true);
  EXPECT_TRUE(general.Refus().empty());
  EXPECT_EQ(general.Cibles(), (std::vector<std::uint8_t>{1, 3}));
  EXPECT_FALSE(general.ChoixRessourcesVisible());
  EXPECT_EQ(participants.Cibles(), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_TRUE(participants.ChoixRessourcesVisible());
  EXPECT_EQ(html.Cibles(), (std::vector<std::uint8_t>{4}));
  EXPECT_EQ(html.Valeurs.CibleCourante, 4);
  EXPECT_EQ(html.Dispositions(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 1}}));
  EXPECT_EQ(general.Dispositions().size(), 8u);
}

TEST_F(ImpressionPlanningConseilsModele, EachStoredValueIsReadOnItsOwnAndBounded) {
  ContexteSessionsConseil(Base).SessionConseilCourante = Session("Hiver", Lundi, Lundi + 4);
  TModeleImpressionPlanningConseils m(Base, false, false);
  // No "NumeroOngletFiche": the others are read all the same.
  auto sacPossede = CreerPossede<TProprietes>();
  TProprietes& sac = *sacPossede;
  std::int32_t choix = 2, cible = 3, jours = 40, x = 2, y = 2;
  sac.EchangerEntier("ChoixDonnees", choix, seEcrire);
  sac.EchangerEntier("CibleCourante", cible, seEcrire);
  sac.EchangerEntier("NombreJoursParGrille", jours, seEcrire);
  sac.EchangerEntier("NombreGrilleX", x, seEcrire);
  sac.EchangerEntier("NombreGrilleY", y, seEcrire);
  std::string commentaire(150, 'c');
  sac.EchangerChaine("CommentaireTitre", commentaire, seEcrire);
  m.Lire(sac);
  EXPECT_EQ(m.Valeurs.NumeroOngletFiche, 0);
  EXPECT_EQ(m.Valeurs.ChoixDonnees, 2);
  EXPECT_EQ(m.Valeurs.CibleCourante, 3);
  EXPECT_EQ(m.Valeurs.NombreJoursParGrille, 5) << "31 at most: the default stays";
  EXPECT_EQ(std::pair(m.Valeurs.X, m.Valeurs.Y), std::pair(2, 2));
  EXPECT_EQ(m.Valeurs.CommentaireTitre.size(), 100u);
  // A layout that is not one of the eight, a choice of 1 and an unregistered target keep theirs.
  auto fauxPossede = CreerPossede<TProprietes>();
  TProprietes& faux = *fauxPossede;
  std::int32_t un = 1, quatre = 4, trois = 3;
  faux.EchangerEntier("ChoixDonnees", un, seEcrire);
  faux.EchangerEntier("CibleCourante", quatre, seEcrire);
  faux.EchangerEntier("NombreGrilleX", trois, seEcrire);
  faux.EchangerEntier("NombreGrilleY", trois, seEcrire);
  m.Lire(faux);
  EXPECT_EQ(m.Valeurs.ChoixDonnees, 2);
  EXPECT_EQ(m.Valeurs.CibleCourante, 3);
  EXPECT_EQ(std::pair(m.Valeurs.X, m.Valeurs.Y), std::pair(2, 2));
  // Written and read back whole.
  auto ecritPossede = CreerPossede<TProprietes>();
  TProprietes& ecrit = *ecritPossede;
  m.Valeurs.NumeroOngletFiche = 3;
  m.Ecrire(ecrit);
  TModeleImpressionPlanningConseils relu(Base, false, false);
  relu.Lire(ecrit);
  EXPECT_EQ(relu.Valeurs.NumeroOngletFiche, 3);
  EXPECT_EQ(relu.Valeurs.CommentaireTitre, m.Valeurs.CommentaireTitre);
  // Rows without a selection open on all, whatever was stored.
  relu.Valeurs.ChoixDonnees = 0;
  relu.Ouvrir(0, 12);
  EXPECT_EQ(relu.Valeurs.ChoixDonnees, 2);
  EXPECT_FALSE(relu.SelectionPossible());
  EXPECT_TRUE(relu.ToutPossible());
}

// Each slot is labelled by its own recorded time, else counted from the first recorded start by
// the slot's length; without any time, by its number.
TEST_F(ImpressionPlanningConseilsModele, TheSlotsAreLabelledByTheSessionsTimes) {
  const std::uint32_t s = Session("Hiver", Lundi, Lundi + 4);
  ContexteSessionsConseil(Base).SessionConseilCourante = s;
  const std::size_t n = 2 * Grille.PasParHeure;
  ASSERT_GE(n, 2u);
  {
    const TModeleImpressionPlanningConseils m(Base, false, false);
    const std::vector<std::string> debuts = m.LibellesCreneaux(false);
    ASSERT_EQ(debuts.size(), n);
    EXPECT_EQ(debuts[0], "1");
    EXPECT_EQ(debuts[1], "2");
  }
  const double huitHeures30 = 8.5 / 24, dixHeures = 10.0 / 24, pas = TSessionConseil::DureePlace(Base, s);
  ASSERT_GT(pas, 0);
  for (const auto& [place, bord, heure] : {std::tuple{0u, HoraireDebutPlage, huitHeures30}, {1u, HoraireFinPlage, dixHeures}}) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerHoraireSession(Base, s, place, bord, heure, &r)) << (r != nullptr ? r->Message() : "");
    delete r;
  }
  const TModeleImpressionPlanningConseils m(Base, false, false);
  const std::vector<std::string> debuts = m.LibellesCreneaux(false), fins = m.LibellesCreneaux(true);
  ASSERT_EQ(debuts.size(), n);
  ASSERT_EQ(fins.size(), n);
  EXPECT_EQ(debuts[0], FormaterHeure(huitHeures30));
  EXPECT_EQ(debuts[1], FormaterHeure(huitHeures30 + pas));
  EXPECT_EQ(fins[0], FormaterHeure(huitHeures30 + pas));
  EXPECT_EQ(fins[1], FormaterHeure(dixHeures)) << "its own time";
  EXPECT_EQ(fins[n - 1], FormaterHeure(huitHeures30 + static_cast<double>(n) * pas));
}

TEST_F(ImpressionPlanningConseilsModele, TheDateRangePrintsItsOpenDaysAndTheLayoutEnablesItsBoxes) {
  // Thursday to the next Tuesday, a Monday-to-Friday week.
  ContexteSessionsConseil(Base).SessionConseilCourante = Session("Hiver", Lundi, Lundi + 11);
  TModeleImpressionPlanningConseils m(Base, false, false);
  m.DefinirPremiereDate(Lundi + 3);
  m.DefinirDerniereDate(Lundi + 8);
  EXPECT_EQ(m.JoursAImprimer(), (std::vector<std::uint32_t>{3, 4, 0, 1}));
  // A first date after the last moves the last.
  m.DefinirPremiereDate(Lundi + 9);
  EXPECT_EQ(m.DerniereDate, Lundi + 9);
  EXPECT_EQ(m.JoursAImprimer(), (std::vector<std::uint32_t>{2}));
  m.DefinirDernierCreneau(1);
  m.DefinirPremierCreneau(3);
  EXPECT_EQ(m.DernierCreneau, 3);
  // 1 x 1: the three boxes off; 2 x 2 with repetition: the page break and maximise off.
  m.ChoisirDisposition(1, 1);
  EXPECT_FALSE(m.RepeterActif());
  EXPECT_FALSE(m.SautEtMaximiserActifs());
  m.ChoisirDisposition(2, 2);
  EXPECT_TRUE(m.RepeterActif());
  EXPECT_TRUE(m.SautEtMaximiserActifs());
  m.Valeurs.Repeter = true;
  m.Valeurs.SautPage = true;
  EXPECT_FALSE(m.SautEtMaximiserActifs());
  // The run prints the same grid four times with one grid a page; the user's values are back
  // after a run that raised.
  TValeursExecutionPlanning courantes = m.Restaurer();
  try {
    TExecutionPlanningConseils execution(m, courantes, false);
    EXPECT_EQ(courantes.RepetitionGrille, 4);
    EXPECT_EQ(courantes.NbGrillesMaxParPage, 1);
    EXPECT_TRUE(courantes.AutoriserRepetitionGrilles);
    EXPECT_FALSE(courantes.AutoriserSautPageAnticipe);
    throw std::runtime_error("printer lost");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(courantes.RepetitionGrille, 1);
  EXPECT_EQ(courantes.NbGrillesMaxParPage, 4);
  EXPECT_TRUE(courantes.AutoriserSautPageAnticipe);
  // The days per grid go to the printable as chosen, or as 0 while a run maximises the days, the
  // chosen number being back after it.
  m.Valeurs.NombreJoursParGrille = 7;
  for (const bool optimiser : {false, true}) {
    courantes = m.Restaurer();
    {
      const TExecutionPlanningConseils execution(m, courantes, optimiser);
      EXPECT_EQ(courantes.NombreJoursParGrille, optimiser ? 0 : 7) << optimiser;
    }
    EXPECT_EQ(courantes.NombreJoursParGrille, 7) << optimiser;
  }
  // The resources: the selected rows, or all.
  m.Valeurs.ChoixDonnees = 0;
  EXPECT_EQ(m.Ressources({7, 8, 9}, {3, 1, 5}),
            (std::vector<std::pair<std::uint32_t, std::uint8_t>>{{9, 6}, {7, 6}}));
  m.Valeurs.ChoixDonnees = 2;
  EXPECT_EQ(m.Ressources({7, 8}, {}).size(), 2u);
  const TModeleImpressionPlanningConseils general(Base, true, false);
  EXPECT_EQ(general.Ressources({7, 8}, {1}),
            (std::vector<std::pair<std::uint32_t, std::uint8_t>>{{ContexteSessionsConseil(Base).SessionConseilCourante, 6}}));
  // The e-mail defaults by display genre.
  EXPECT_EQ(EmailParticipantsPlanning(18).Genre, 4);
  EXPECT_EQ(EmailParticipantsPlanning(18).Balise, 5);
  EXPECT_EQ(EmailParticipantsPlanning(17).Masque, 16);
  EXPECT_EQ(std::string(EmailParticipantsPlanning(9).CleTexte), "");
}

}  // namespace
}  // namespace brevanor::test
