// The replacement settings' parts and subjects over a small school built through the orders.
#include <gtest/gtest.h>

#include <vector>

#include "common/DossierEssai.h"
#include "daily/windows/models/ParametresRemplacementModele.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/absences/RelationsRemplacantMatiere.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/reference/Matieres.h"

namespace brevanor::test {
namespace {

// One model is refilled for four selections in turn (nobody, a alone, a with b, b with c), so each
// Remplir must replace what the previous one left. The flag beside a subject is true when a
// selected teacher lacks it.
TEST(ParametresRemplacementModele, LesPartiesSuiventLaSelectionEtUneMatiereQueCertainsNOntPasEstGrisee) {
  TDossierEssai dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = essai::OuvrirBaseProduitEssai(contexte, dossier.Chemin / "ecole.ZOK");
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(6, 3, 3, 2, 3), ecole)) << ecole.Erreur;
  const std::uint32_t a = ecole.Professeurs[0], b = ecole.Professeurs[1], c = ecole.Professeurs[2];
  // The subjects in the order the list shows them.
  std::vector<std::uint32_t> ordre;
  // Walking the index fixes which subject is m1 and which is m2, so the expected lists below hold
  // whatever order the school created them in.
  for (const std::uint32_t m : NumerosSelonIndex(TMatiere::Table(base), 3))
    if (m == ecole.Matieres[0] || m == ecole.Matieres[1]) ordre.push_back(m);
  ASSERT_EQ(ordre.size(), 2u);
  const std::uint32_t m1 = ordre[0], m2 = ordre[1];
  for (const std::uint32_t p : {a, b}) ASSERT_TRUE(ModifierRemplacantPotentielProfesseurNumero(base, p, true, nullptr));
  // The links of a are made in reverse, m2 before m1, so a list in creation order would fail the
  // comparisons below.
  ASSERT_TRUE(CreerRelationRemplacantMatiere(base, a, m2, nullptr));
  ASSERT_TRUE(CreerRelationRemplacantMatiere(base, a, m1, nullptr));
  ASSERT_TRUE(CreerRelationRemplacantMatiere(base, b, m1, nullptr));
  // No potential replacement: its link counts for nothing.
  ASSERT_TRUE(CreerRelationRemplacantMatiere(base, c, m2, nullptr));

  TParametresRemplacementModele m;
  m.Remplir(base, {});
  EXPECT_FALSE(m.MatieresVisibles());
  EXPECT_TRUE(m.MessageVisible());
  EXPECT_STREQ(m.CleMessage(), "FicAffRemplacementMessage2");
  m.Remplir(base, {a});
  EXPECT_TRUE(m.PlagesVisibles());
  EXPECT_FALSE(m.MessageVisible());
  // With a alone no one lacks a subject, so neither is greyed.
  EXPECT_EQ(m.Matieres(), (std::vector<TMatiereRemplacementAffichee>{{m1, false}, {m2, false}}));
  m.Remplir(base, {a, b});
  EXPECT_TRUE(m.MatieresVisibles());
  EXPECT_FALSE(m.PlagesVisibles());
  EXPECT_STREQ(m.CleMessage(), "FicAffRemplacementMessage1");
  // b has m1 only, so m2 stays listed but greyed.
  EXPECT_EQ(m.Matieres(), (std::vector<TMatiereRemplacementAffichee>{{m1, false}, {m2, true}}));
  m.Remplir(base, {b, c});
  // m2 is missing because only c is linked to it, yet c still counts as selected and lacks m1,
  // which greys it.
  EXPECT_EQ(m.Matieres(), (std::vector<TMatiereRemplacementAffichee>{{m1, true}}));
}

}  // namespace
}  // namespace brevanor::test
