#pragma once
// Shared by the study-hall tests: a school built through the orders (the course blocks' school)
// with one class of 20 split twice, A (12) and B (8), then G1 (12) and G2 (12), A linked to G1,
// and helpers that place one-step courses of the class or a part on day 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "daily/studyhall/Permanence.h"
#include "daily/studyhall/PlagesPermanence.h"
#include "model/reference/classparts/OrdresLiensParties.h"
#include "print/timetables/OutilsBlocsEssai.h"
#include "print/timetables/OutilsRessourcesGrilleEssai.h"

namespace brevanor::essai {

class TEcolePermanenceEssai : public TEcoleBlocsEssai {
 protected:
  void SetUp() override {
    DureeCours = 1;
    TEcoleBlocsEssai::SetUp();
    if (HasFatalFailure()) return;
    classe = Classe("3A", 20);
    const std::vector<std::uint32_t> moities = CreerPartitionEssai(base, classe, "Moitiés", {"3A-a", "3A-b"}, ecole, {12, 8});
    const std::vector<std::uint32_t> langues =
        CreerPartitionEssai(base, classe, "Langues", {"3A-g1", "3A-g2"}, ecole, {12, 12});
    ASSERT_EQ(moities.size(), 2u);
    ASSERT_EQ(langues.size(), 2u);
    a = moities[0], b = moities[1], g1 = langues[0], g2 = langues[1];
    for (std::uint32_t p : {a, b, g1, g2}) ASSERT_NE(p, 0u) << ecole.Erreur;
    TypeRelationPartiesDeClasse lien;
    lien.Partie1 = a, lien.Partie2 = g1;
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerRelationPartiesDeClasse(base, lien, &r)) << detail::ecoleOrdresTexte(r);
    ppj = GrilleDeBase(base).PasParJour;
  }
  std::uint32_t Classe(const std::string& nom, std::uint32_t effectif) {
    TypeClasse c;
    detail::ecoleOrdresZero(c);
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, 16, nom);
    c.Effectif = effectif;
    const std::uint32_t n = detail::ecoleOrdresCreer(base, "CLASSE", "TOrdreCreerClasseSurModele", c, ecole);
    EXPECT_NE(n, 0u) << ecole.Erreur;
    return n;
  }
  // A one-step course of the resource at the step of day 0 (every week, or week A only), its
  // teacher the next one in turn, so that two courses made one after the other never clash.
  std::uint32_t CoursA(std::uint8_t genre, std::uint32_t ressource, std::uint32_t pas, bool semaineA = false) {
    place = pas;
    return Cours(rouge, {ecole.Professeurs[tour++ % ecole.Professeurs.size()]}, {{genre, ressource}},
                 semaineA ? FC_Quinzaine1 : FC_Hebdomadaire);
  }
  std::unique_ptr<TPermanence> Modele(bool uneSemaine, bool eleves, std::uint8_t motifs, std::int32_t semaine = 0) {
    const TypeDomaineHebdomadaire d =
        semaine != 0 ? TypeDomaineHebdomadaire::Intervalle(semaine, semaine) : TypeDomaineHebdomadaire{};
    std::unique_ptr<TPermanence> m = TPermanence::Creer(base, d, uneSemaine, eleves);
    m->SetMotifs(motifs);
    if (!eleves) m->SetEntite(EntiteClasseEleves), m->SetSelectionClasses(0);
    return m;
  }

  std::size_t tour = 0;
  std::uint32_t classe = 0, a = 0, b = 0, g1 = 0, g2 = 0, ppj = 20;
};

}  // namespace brevanor::essai
