// The program's grid options: reading bounded and version-aware, writing whole, the content
// order taken only whole, the presets from the school, the course renderer's sets.
#include <gtest/gtest.h>

#include "core/objects/Version.h"
#include "print/timetables/OptionsGrilleProgramme.h"

namespace brevanor {
namespace {

// Checks how the printable grid options read from and write to a property bag, and what they are
// preset to. Each test builds options or a course renderer, fills a bag by hand or by writing,
// runs Echanger with seLire or seEcrire, then looks at the fields. A refused value shows up as a
// field still holding its default, so the expected values below are often defaults. The two
// helpers supply the inputs that recur: school settings at a given base version, and a bag holding
// nothing but a filter.
TReglagesGrilleEcole grilleReglages(std::uint32_t majeure, std::uint32_t mineure, std::uint32_t release,
                                    std::uint32_t build) {
  TReglagesGrilleEcole r;
  r.VersionConnue = true;
  r.VersionBase = TVersionLogiciel::Nouvelle("Brevanor", majeure, mineure, release, build);
  return r;
}

// The set goes in as one raw byte, so a caller can also pass bits that no valid filter holds, such
// as 0x80.
TPossede<TProprietes> grilleSacFiltre(std::uint8_t filtre) {
  auto sac = CreerPossede<TProprietes>();
  sac->AjouterEnsemble("FiltreCours", &filtre, 1);
  return sac;
}

TEST(OptionsGrilleProgramme, FiltreDesVersionsAnciennesSepareClasseEtParties) {
  const std::uint8_t classe = BitImp(impAvecClassePourClasse), parties = BitImp(impAvecPartiePourClasse);
  struct TCas {
    TReglagesGrilleEcole Reglages;
    std::uint8_t Lu, Attendu;
  } cas[] = {
      {grilleReglages(13, 0, 1, 2), classe, static_cast<std::uint8_t>(classe | parties)},
      {grilleReglages(12, 9, 9, 9), classe, static_cast<std::uint8_t>(classe | parties)},
      {grilleReglages(13, 0, 1, 3), classe, classe},
      {grilleReglages(14, 0, 0, 0), classe, classe},
      {grilleReglages(13, 0, 1, 2), BitImp(impAvecPartiePourPartie), BitImp(impAvecPartiePourPartie)},
  };
  for (const TCas& c : cas) {
    // The version comes in through the constructor, so it is known before the bag is read.
    TOptionsImprimableGrilleZOK o(c.Reglages);
    auto sac = grilleSacFiltre(c.Lu);
    o.Echanger(*sac, seLire);
    EXPECT_EQ(o.FiltreCours, c.Attendu) << c.Reglages.VersionBase.Mineure << "." << c.Reglages.VersionBase.Build;
  }
}

// A bad value is dropped and the field keeps what it had; it is neither clamped nor masked. The
// filter here mixes a valid bit with 0x80 and is refused whole: the valid bit does not get through
// either.
TEST(OptionsGrilleProgramme, ValeursHorsBornesGardentLeurValeur) {
  TOptionsImprimableGrilleZOK o;
  auto sac = grilleSacFiltre(0x80 | BitImp(impAvecClassePourPartie));
  sac->Ajouter("CouleurCours", ValeurPropEntier(6));
  sac->Ajouter("NbTranchesParGrille", ValeurPropEntier(1000));
  const std::uint8_t rendu = 0x04;  // no third subject element
  sac->Ajouter("Matiere", ValeurPropProprietes(CreerPossede<TProprietes>()));
  sac->AjouterEnsemble("Matiere.Rendu", &rendu, 1);
  o.Echanger(*sac, seLire);
  EXPECT_EQ(o.FiltreCours, BitImp(impAvecClassePourClasse) | BitImp(impAvecPartiePourClasse));
  EXPECT_EQ(o.CouleurCours, impCouleurFondMatiere);
  EXPECT_EQ(o.NbTranchesParGrille, 10);
  EXPECT_EQ(o.Rendu().RenduMatiere, BitImp(impAffLibelle));

  // The same object and bag are read again with the lower side of the bounds: 0 bands and colour
  // -1 leave 10 and the default colour in place. With 999 and impCouleurTexteSite the fields do
  // change, which puts the upper limit for bands between 999 and 1000.
  sac->Modifier("NbTranchesParGrille", ValeurPropEntier(0));
  sac->Modifier("CouleurCours", ValeurPropEntier(-1));
  o.Echanger(*sac, seLire);
  EXPECT_EQ(o.NbTranchesParGrille, 10);
  EXPECT_EQ(o.CouleurCours, impCouleurFondMatiere);
  sac->Modifier("NbTranchesParGrille", ValeurPropEntier(999));
  sac->Modifier("CouleurCours", ValeurPropEntier(impCouleurTexteSite));
  o.Echanger(*sac, seLire);
  EXPECT_EQ(o.NbTranchesParGrille, 999);
  EXPECT_EQ(o.CouleurCours, impCouleurTexteSite);
}

// Written with one object and read into a fresh one, so an equal field must have travelled through
// the bag or be the default of both.
TEST(OptionsGrilleProgramme, ToutCeQuiEstEcritSeRelitEgal) {
  TOptionsImprimableGrilleZOK o;
  o.CommentaireTitre = "2nde A";
  o.FiltreCours = BitImp(impQueCoursDuDomaine) | BitImp(impAvecComposantePourGroupe);
  o.CouleurCours = impCouleurTexteSite;
  o.LegendePriorite = true;
  o.NbTranchesParGrille = 4;
  o.OptimiserNbLignesParPage = true;
  TRenduCoursZOK& r = o.Rendu();
  r.Matiere.Actif = false;
  r.Salle.Actif = false;
  r.Site.Actif = r.DateClotureNotation.Actif = r.LibelleCours.Actif = true;
  r.RenduMatiere = BitImp(impAffCode);
  r.RenduProf = BitImp(impAffProfCivilite) | BitImp(impAffProfQueInitiale);
  r.RenduClasseGroupePartie = BitImp(impAffUniquementNomPartie);
  // The order is reversed: with nine elements, position 0 gets 8 and position 8 gets 0. That is
  // why Elt_0 must come out as ContenuLibelleCours, the last element.
  for (int i = 0; i < NombreEltsContenuCours; ++i) r.OrdreContenu.SetOrdre(i, NombreEltsContenuCours - 1 - i);

  auto sac = CreerPossede<TProprietes>();
  o.Echanger(*sac, seEcrire);
  EXPECT_EQ(sac->LireEntier("OrdreContenu.Elt_0", -1), ContenuLibelleCours);
  EXPECT_EQ(sac->LireEntier("CouleurCours", -1), impCouleurTexteSite);
  // The fallback is the opposite of the expected value, so a key that was not written fails here;
  // the -1 fallbacks above work the same way.
  EXPECT_FALSE(sac->LireBooleen("Matiere.Actif", true));

  TOptionsImprimableGrilleZOK relu;
  relu.Echanger(*sac, seLire);
  EXPECT_EQ(relu.CommentaireTitre, o.CommentaireTitre);
  EXPECT_EQ(relu.FiltreCours, o.FiltreCours);
  EXPECT_EQ(relu.CouleurCours, o.CouleurCours);
  EXPECT_TRUE(relu.LegendePriorite);
  EXPECT_EQ(relu.NbTranchesParGrille, 4);
  EXPECT_TRUE(relu.OptimiserNbLignesParPage);
  const TRenduCoursZOK& rr = relu.Rendu();
  EXPECT_FALSE(rr.Matiere.Actif);
  EXPECT_FALSE(rr.Salle.Actif);
  EXPECT_TRUE(rr.Site.Actif && rr.DateClotureNotation.Actif && rr.LibelleCours.Actif);
  // These three were never switched on in the written object, so reading must not turn them on.
  EXPECT_FALSE(rr.Alternance.Actif || rr.Ponderation.Actif || rr.AutresClassesGroupes.Actif);
  EXPECT_EQ(rr.RenduMatiere, r.RenduMatiere);
  EXPECT_EQ(rr.RenduProf, r.RenduProf);
  EXPECT_EQ(rr.RenduClasseGroupePartie, r.RenduClasseGroupePartie);
  EXPECT_EQ(rr.OrdreContenu.Ordres(), r.OrdreContenu.Ordres());
  // The styles are not kept.
  EXPECT_EQ(rr.Matiere.Style, StyleGras);
  EXPECT_EQ(rr.Site.Style, StyleItalique);
}

// An order is taken only whole: as many values as positions, every position, a permutation.
TEST(OptionsGrilleProgramme, OrdreContenuPrisSeulementEntier) {
  // The order of a new renderer, 0 to 8, which is what a refused order must leave untouched.
  const auto identite = TOrdresNodeTreeControlZOK::Identite(NombreEltsContenuCours).Ordres();
  // Builds a bag with keys Elt_0, Elt_1 and so on, one per value given, so the length of the list
  // also sets how many positions the bag has.
  const auto sacOrdre = [](std::vector<int> valeurs) {
    auto sac = CreerPossede<TProprietes>();
    sac->Ajouter("OrdreContenu", ValeurPropProprietes(CreerPossede<TProprietes>()));
    for (std::size_t i = 0; i < valeurs.size(); ++i)
      sac->Ajouter("OrdreContenu.Elt_" + std::to_string(i), ValeurPropEntier(valeurs[i]));
    return sac;
  };
  // Each refused list differs from the identity in its first values, so an order taken in part
  // before the fault was met would show. In "doublon", 1 comes twice and 0 is absent; in "hors
  // bornes", 9 is one past the last element.
  struct TCas {
    const char* Nom;
    std::vector<int> Valeurs;
    bool Pris;
  } cas[] = {
      {"huit", {1, 0, 2, 3, 4, 5, 6, 7}, false},
      {"dix", {1, 0, 2, 3, 4, 5, 6, 7, 8, 9}, false},
      {"doublon", {1, 1, 2, 3, 4, 5, 6, 7, 8}, false},
      {"hors bornes", {9, 0, 2, 3, 4, 5, 6, 7, 8}, false},
      {"negatif", {-1, 0, 2, 3, 4, 5, 6, 7, 8}, false},
      {"permutation", {8, 0, 1, 2, 3, 4, 5, 6, 7}, true},
  };
  for (const TCas& c : cas) {
    TRenduCoursZOK r;
    auto sac = sacOrdre(c.Valeurs);
    r.Echanger(*sac, seLire);
    EXPECT_EQ(r.OrdreContenu.Ordres(), c.Pris ? c.Valeurs : identite) << c.Nom;
  }
  // Nine values but a position key missing (Elt_9 in place of Elt_8).
  TRenduCoursZOK r;
  // Eight values fill Elt_0 to Elt_7 and the ninth goes to Elt_9. The count is right and the
  // values form a permutation, so only looking up each position by its key finds the gap at Elt_8.
  auto sac = sacOrdre({8, 0, 1, 2, 3, 4, 5, 6});
  sac->Ajouter("OrdreContenu.Elt_9", ValeurPropEntier(7));
  r.Echanger(*sac, seLire);
  EXPECT_EQ(r.OrdreContenu.Ordres(), identite);
  // An empty order writes nothing.
  TOrdresNodeTreeControlZOK vide;
  // The count of 0 means that not even the parent key OrdreContenu is created.
  auto ecrit = CreerPossede<TProprietes>();
  vide.Echanger(*ecrit, "OrdreContenu", seEcrire);
  EXPECT_EQ(ecrit->Nombre(), 0);
}

// Adding keeps the elements already there: the subject starts with its label, gains the code, then
// loses the label and keeps the code alone.
TEST(OptionsGrilleProgramme, ElementsDeRenduAjoutesEtRetires) {
  TRenduCoursZOK r;
  r.SetElementRenduMatiere(impAffCode, true);
  EXPECT_EQ(r.RenduMatiere, BitImp(impAffCode) | BitImp(impAffLibelle));
  r.SetElementRenduMatiere(impAffLibelle, false);
  EXPECT_EQ(r.RenduMatiere, BitImp(impAffCode));
  r.SetElementRenduProf(impAffProfPrenom, true);
  // Element 8 would need a ninth bit, which a one-byte set lacks. It must be ignored, as must 200
  // when removing below.
  r.SetElementRenduProf(8, true);
  EXPECT_EQ(r.RenduProf, BitImp(impAffProfNom) | BitImp(impAffProfPrenom));
  r.SetElementRenduClasseGroupePartie(impAffNomCompletPartie, true);
  r.SetElementRenduClasseGroupePartie(200, false);
  EXPECT_EQ(r.RenduClasseGroupePartie, BitImp(impAffNomCompletPartie));
}

// The hours cover the whole day whatever the lunch and afternoon limits are: 24 places give a
// first hour of 0 and a last of 24 - 1 = 23. The other school values are carried over as they are.
TEST(OptionsGrilleProgramme, RenduGrillePreregleDepuisLEcole) {
  TReglagesGrilleEcole e;
  e.PasParJour = 24;
  e.PasParSequence = 3;
  e.DebutDemiPension = 11;
  e.DebutApresMidi = 13;
  e.SequencesDepuisApresMidi = true;
  TOptionsImprimableGrilleZOK o(e);
  const TRenduGrille& r = *o.RenduGrille;
  EXPECT_EQ(r.HeureDebut, 0u);
  EXPECT_EQ(r.HeureFin, 23u);
  EXPECT_EQ(r.JoursUtiles, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(r.PasParJour, 24u);
  EXPECT_EQ(r.PasParSequence, 3);
  EXPECT_EQ(r.DebutDemiPension, 11u);
  EXPECT_EQ(r.DebutApresMidi, 13u);
  EXPECT_TRUE(r.SequencesDepuisApresMidi);
  EXPECT_FALSE(r.SecondeBande);
  // The base options hold the renderer by a more general type, and Rendu() is of use only if the
  // object behind it is a TRenduCoursZOK.
  EXPECT_NE(dynamic_cast<TRenduCoursZOK*>(o.RenduCours.get()), nullptr);
  EXPECT_EQ(o.FiltreCours, BitImp(impAvecClassePourClasse) | BitImp(impAvecPartiePourClasse));
  EXPECT_EQ(o.CouleurCours, impCouleurFondMatiere);
  EXPECT_TRUE(o.Semaines.EstVide());
}

}  // namespace
}  // namespace brevanor
