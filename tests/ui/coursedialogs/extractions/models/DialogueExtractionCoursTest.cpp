// The course extraction dialog's model on a school built through the product's orders, with
// courses placed, locked, not placed and failed: the rules that tie the state boxes, the
// brushes and the frequency; the strokes of the week grid; the criteria record; and the
// extraction run by the walk in its three actions.
#include "ui/coursedialogs/extractions/models/DialogueExtractionCours.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/constraints/MoteurBase.h"
#include "model/courses/Cours.h"
#include "model/reference/Ponderations.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/MarquesExtraction.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/grid/models/OutilsContenu.h"

namespace brevanor {

namespace {

using TDH = TypeDomaineHebdomadaire;

class DialogueExtractionCoursTest : public test::BaseContenuEssai {
 protected:
  void SetUp() override {
    BaseContenuEssai::SetUp();
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    Dialogues.Base = Base;
    Pose = Cours(EC_Pose, 0);
    Verrouille = Cours(EC_Impose, 3);
    NonPlace = Cours(EC_NonPlace, 0);
    Echoue = Cours(EC_EnEchec, 0);
  }
  void TearDown() override { LibererMoteurBase(Contexte, 0); }
  // A course of the first subject and teacher in the state given (placed at the place).
  std::uint32_t Cours(std::uint8_t etat, std::uint32_t place) {
    const std::uint32_t c = CreerCoursContenu(Ecole.Matieres[0], {Ecole.Professeurs[0]}, {});
    if (etat == EC_EnEchec) {
      EXPECT_EQ(EchecUnCours(*Edt, c, 0), 0u);
      return c;
    }
    if (etat == EC_NonPlace) return c;
    EXPECT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, c, place, 2, TDH::AnneeEntiere(), 0, 3)));
    if (etat != EC_Pose) {
      EXPECT_EQ(VerrouillerUnCours(*Edt, c, etat), 0u);
    }
    return c;
  }
  std::set<std::uint32_t> Marques() {
    std::set<std::uint32_t> m;
    for (std::uint32_t c : {Pose, Verrouille, NonPlace, Echoue})
      if (TCours::GetEstExtrait(Base, c) != 0) m.insert(c);
    return m;
  }

  TContexteDialoguesCours Dialogues;
  std::uint32_t Pose = 0, Verrouille = 0, NonPlace = 0, Echoue = 0;
};

TEST_F(DialogueExtractionCoursTest, LesCasesDEtatSeTiennentAvecLesPinceauxEtLaFrequence) {
  TModeleExtractionCours m(Base, Dialogues);
  EXPECT_EQ(Dialogues.ContexteFicheCours, ContexteFicheExtraction);
  // "Placés" also checks "Verrouillés" and presses the places brush.
  m.CocherNonPlaces(true);
  EXPECT_TRUE(m.Echec.Coche);  // "Non placés" also checks "En échec"
  m.CocherPlaces(true);
  EXPECT_TRUE(m.Verrouilles.Coche && m.Places.Coche);
  EXPECT_FALSE(m.NonPlaces.Coche || m.Echec.Coche);
  EXPECT_EQ(m.Pinceau, TPinceauExtraction::Places);
  EXPECT_EQ(m.Curseur(), CurseurExtractionPlaces);
  // Unchecking "Placés" keeps the brush while "Verrouillés" stays; then both released.
  m.CocherPlaces(false);
  EXPECT_EQ(m.Pinceau, TPinceauExtraction::Places);
  m.CocherVerrouilles(false);
  EXPECT_EQ(m.Pinceau, TPinceauExtraction::Aucun);
  m.CocherVerrouilles(true);
  m.CocherEchec(true);
  EXPECT_FALSE(m.Verrouilles.Coche || m.Places.Coche);
  EXPECT_EQ(m.Pinceau, TPinceauExtraction::Aucun);

  // The unavailability brush disables and unchecks the state boxes; released, they come back.
  m.CliquerIndisponibles();
  EXPECT_EQ(m.Pinceau, TPinceauExtraction::Indisponibles);
  EXPECT_FALSE(m.Verrouilles.Actif || m.Echec.Actif || m.Echec.Coche);
  m.CliquerPlaces();  // the other brush: the boxes enabled, locked and placed checked
  EXPECT_TRUE(m.Verrouilles.Actif && m.Verrouilles.Coche && m.Places.Coche);
  m.CliquerPlaces();  // released: both unchecked
  EXPECT_EQ(m.Pinceau, TPinceauExtraction::Aucun);
  EXPECT_FALSE(m.Verrouilles.Coche || m.Places.Coche);

  // Week A or B: only locked and placed courses, the boxes disabled; every week: all free.
  m.CliquerIndisponibles();
  m.ChoisirPeriode(PeriodeExtractionA);
  EXPECT_EQ(m.Pinceau, TPinceauExtraction::Aucun);
  EXPECT_TRUE(m.Verrouilles.Coche && m.Places.Coche && !m.NonPlaces.Coche && !m.Echec.Coche);
  EXPECT_FALSE(m.Verrouilles.Actif || m.NonPlaces.Actif);
  m.CliquerIndisponibles();  // disabled boxes are not enabled again by the brush
  m.CliquerIndisponibles();
  EXPECT_FALSE(m.Verrouilles.Actif);
  m.ChoisirPeriode(PeriodeExtractionH);
  EXPECT_TRUE(m.Verrouilles.Actif && m.Echec.Actif);
  EXPECT_FALSE(m.Verrouilles.Coche || m.Places.Coche);

  // Fixed and variable exclude each other.
  m.CocherCoursFixes(true);
  m.CocherCoursVariables(true);
  EXPECT_TRUE(m.CoursVariables && !m.CoursFixes);
}

TEST_F(DialogueExtractionCoursTest, TraitsDeLaGrille) {
  TModeleExtractionCours m(Base, Dialogues);
  ASSERT_GE(m.Jours, 3u);
  ASSERT_GE(m.PasParJour, 4u);
  EXPECT_FALSE(m.Appuyer({0, 0}));  // no brush, no stroke
  m.CliquerPlaces();
  ASSERT_TRUE(m.Appuyer({1, 1}));
  const auto zone = m.Deplacer({2, 3});
  ASSERT_TRUE(zone.has_value());
  EXPECT_EQ(*zone, (TBlocGrille{1, 1, 2, 3}));
  EXPECT_FALSE(m.Deplacer({2, 3}).has_value());  // the same cell: nothing to repaint
  EXPECT_EQ(m.Deplacer({1, 1}), (TBlocGrille{1, 1, 2, 3}));  // back over the snapshot
  EXPECT_EQ(m.Cellule(0, {2, 3}), 0u);
  (void)m.Deplacer({2, 3});
  m.Relacher();
  for (int moitie = 0; moitie < 2; ++moitie) {
    EXPECT_EQ(m.Cellule(moitie, {2, 3}), BitExtractionPlaces);
    EXPECT_EQ(m.Cellule(moitie, {0, 3}), 0u);
  }
  EXPECT_FALSE(m.PlageActive);
  // A stroke starting on a cell holding the brush's flag erases the rectangle.
  ASSERT_TRUE(m.Appuyer({2, 1}));
  EXPECT_TRUE(m.Effacement());
  (void)m.Deplacer({2, 2});
  m.Relacher();
  EXPECT_EQ(m.Cellule(1, {2, 2}), 0u);
  EXPECT_EQ(m.Cellule(1, {2, 3}), BitExtractionPlaces);

  // "Indisponibles": a new brush clears the grid; over places it replaces them, and places
  // painted over it leave it unavailable.
  m.CliquerIndisponibles();
  EXPECT_EQ(m.Cellule(0, {2, 3}), 0u);
  EXPECT_EQ(PeindreCaseExtraction(BitExtractionPlaces, BitExtractionIndisponibles), BitExtractionIndisponibles);
  EXPECT_EQ(CouleurMoitieExtraction(PeindreCaseExtraction(BitExtractionIndisponibles, BitExtractionPlaces)),
            TCouleurMoitieExtraction::Indisponible);
  ASSERT_TRUE(m.Appuyer({0, 0}));
  m.Relacher();
  EXPECT_TRUE(m.PlageActive);
  EXPECT_EQ(m.Curseur(), CurseurExtractionIndisponibles);
  // The walk reads week A: the unavailable place of the range.
  const TDialogueExtractionCours d = m.Criteres();
  ASSERT_EQ(d.Grille.size(), static_cast<std::size_t>(m.Jours) * m.PasParJour);
  EXPECT_EQ(d.Grille[0], DrapeauPlagePlaces);
  EXPECT_EQ(d.Grille[1], 0);
}

TEST_F(DialogueExtractionCoursTest, LeRecordDesCriteres) {
  if (!TPonderation::PourChaque(Base, 4, [](std::uint32_t, const TypePonderation&) { return true; })) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerPonderationsParDefaut(Base, &r));
  }
  TModeleExtractionCours m(Base, Dialogues);
  // The items: "Toutes" first, then every duration of a day and every weighting.
  EXPECT_EQ(m.Durees.size(), m.PasParJour + 1u);
  EXPECT_EQ(m.Durees[0], "Toutes");
  ASSERT_FALSE(m.NumerosPonderations.empty());
  EXPECT_EQ(m.Ponderations.size(), m.NumerosPonderations.size() + 1);
  TDialogueExtractionCours vide = m.Criteres();
  EXPECT_FALSE(vide.Criteres.AvecDuree || vide.Criteres.AvecPeriode || vide.Criteres.AvecPonderation);
  EXPECT_TRUE(vide.Matieres.empty() && vide.Ressources.empty());

  m.Duree = 2;
  m.Ponderation = 1;
  m.AuMoinsClasses = 2;
  m.CocherCoursFixes(true);  // one period: the placement properties are hidden and not used
  const struct {
    int Item;
    std::uint8_t Periode;
  } frequences[] = {{PeriodeExtractionA, 0}, {PeriodeExtractionB, 1}, {PeriodeExtractionH, 2}, {PeriodeExtractionQ, 3}};
  for (const auto& f : frequences) {
    m.ChoisirPeriode(f.Item);
    const TDialogueExtractionCours d = m.Criteres();
    EXPECT_TRUE(d.Criteres.AvecPeriode);
    EXPECT_EQ(d.Criteres.Periode, f.Periode) << f.Item;
  }
  m.Ajouter(ListeFicheMatieres, Ecole.Matieres[1]);
  m.Ajouter(ListeFicheProfesseurs, Ecole.Professeurs[0]);
  EXPECT_FALSE(m.NombreRessourcesActif);
  m.Ajouter(ListeFicheSalles, 0);  // "none": courses without a room
  EXPECT_TRUE(m.NombreRessourcesActif);
  m.BasculerSite(7);
  const TDialogueExtractionCours d = m.Criteres();
  EXPECT_TRUE(d.Criteres.AvecDuree);
  EXPECT_EQ(d.Criteres.Duree, 2u);
  EXPECT_TRUE(d.Criteres.AvecPonderation);
  EXPECT_EQ(d.Criteres.Ponderation, m.NumerosPonderations[0]);
  EXPECT_EQ(d.Criteres.MinClasses, 2);
  EXPECT_FALSE(m.ProprietesVisibles());
  EXPECT_FALSE(d.Criteres.AvecProprietes);
  EXPECT_EQ(d.Matieres, std::vector<std::uint32_t>{Ecole.Matieres[1]});
  ASSERT_EQ(d.Ressources.size(), 2u);
  EXPECT_EQ(d.Ressources[0].Genre, GenreProfesseur);
  EXPECT_EQ(d.Ressources[0].Numero, Ecole.Professeurs[0]);
  EXPECT_EQ(d.Ressources[1].Genre, GenreSalle);
  EXPECT_EQ(d.Ressources[1].Numero, 0u);
  EXPECT_TRUE(d.FiltreSites && d.Sites.count(7) == 1);
  // The "none" request taken off, then the teacher's row.
  m.Supprimer(ListeFicheSalles, 1);
  m.Supprimer(ListeFicheProfesseurs, 2);
  EXPECT_TRUE(m.Criteres().Ressources.empty());
  EXPECT_EQ(m.NombreLignes(ListeFicheProfesseurs), 1u);
}

TEST_F(DialogueExtractionCoursTest, ExtraireAjouterEnlever) {
  // "Placés": the placed and the locked courses.
  {
    TModeleExtractionCours m(Base, Dialogues);
    m.CocherPlaces(true);
    m.Extraire(ME_Nouvelle);
    EXPECT_EQ(m.ResultatModal, 1);
    EXPECT_FALSE(m.BoutonsActifs);
    EXPECT_EQ(Marques(), (std::set<std::uint32_t>{Pose, Verrouille}));
  }
  // Week A leaves only placed or locked courses eligible: the others never join.
  {
    TModeleExtractionCours m(Base, Dialogues);
    m.ChoisirPeriode(PeriodeExtractionA);
    m.Extraire(ME_Ajout);
    EXPECT_EQ(Marques().count(NonPlace) + Marques().count(Echoue), 0u);
  }
  // "Non placés" added.
  {
    TModeleExtractionCours m(Base, Dialogues);
    m.CocherNonPlaces(true);
    m.Extraire(ME_Ajout);
    EXPECT_EQ(Marques().size(), 4u);
  }
  // Among the extracted courses only, extracting can only shrink the extraction.
  MarquerExtractionCours(Base, NonPlace, false, false);
  {
    TModeleExtractionCours m(Base, Dialogues);
    m.DepuisListeCours = true;
    m.Extraire(ME_Nouvelle);
    EXPECT_EQ(Marques(), (std::set<std::uint32_t>{Pose, Verrouille, Echoue}));
  }
  // Removing with no criterion empties the extraction; the choice of the range is remembered.
  {
    TModeleExtractionCours m(Base, Dialogues);
    m.ChoisirDansPlage(true);
    m.Extraire(ME_Retrait);
    EXPECT_TRUE(Marques().empty());
  }
  TModeleExtractionCours suivant(Base, Dialogues);
  EXPECT_TRUE(suivant.DansPlage);
}

TEST_F(DialogueExtractionCoursTest, LeContexteEtLOutilPartageSontRendus) {
  Dialogues.OutilDisponibilites = 0x20000000u;
  const std::set<std::uint32_t> avant = Marques();
  {
    TModeleExtractionCours m(Base, Dialogues);
    EXPECT_EQ(Dialogues.OutilDisponibilites, 0u);
    m.Annuler();
    EXPECT_EQ(m.ResultatModal, 2);
  }
  EXPECT_EQ(Dialogues.OutilDisponibilites, 0x20000000u);
  EXPECT_EQ(Dialogues.ContexteFicheCours, ContexteFicheNormal);
  EXPECT_EQ(Marques(), avant);  // cancelling marks nothing
}

}  // namespace

}  // namespace brevanor
