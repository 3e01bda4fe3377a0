// A student's printed grid over a school built through the orders: a student in a class and in
// parts of two partitions of it; his grid holds his class and his parts, his title names him
// and his class, his document is named by name, first name and birth date.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "OutilsRessourcesGrilleEssai.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/orders/ProceduresGenres.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "print/timetables/GrillesRessources.h"
#include "print/timetables/ImprimableEmploi.h"
#include "print/timetables/RessourcesGrille.h"

namespace brevanor {
namespace {

using essai::TPaires;

class GrilleEleveEcole : public essai::TEcoleRessourcesGrilleEssai {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Construire("eleves.ZOK", essai::DescriptionEcoleSimple(0, 1, 1, 2, 1)));
    classe = ecole.Classes.at(0);
    const auto parties = TAccesPartiesDeClasse::PartiesDeClasse(base, classe);
    ASSERT_EQ(parties.size(), 2u);
    demi = parties[0];
    // A second partition of the class: a part of each is compatible with the other.
    langue = essai::CreerPartitionEssai(base, classe, "Langues", {"Allemand"}, ecole).at(0);
    ASSERT_NE(langue, 0u) << ecole.Erreur;

    avecDate = Eleve("MARTIN", "Léa", 38000.0);
    sansDate = Eleve("DUPONT", "Hugo", 0);
    // Genre 2 a class, 3 a class part.
    for (const auto& [genre, ressource] : {std::pair<std::uint8_t, std::uint32_t>{2, classe}, {3, langue}, {3, demi}}) {
      TResultatParCode* r = nullptr;
      ASSERT_TRUE(CreerRelationRessourceEleve(base, ressource, avecDate, genre, &r));
      Liberer(r);
    }
  }
  std::uint32_t Eleve(const char* nom, const char* prenom, double naissance) {
    TypeEleve e = TEleve::Vierge(base);
    EcrireTexteCourt(&e.Nom, LongueurNomEleve, nom);
    EcrireTexteCourt(&e.Prenom, LongueurNomEleve, prenom);
    e.Date = naissance;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(base, e, &r));
    Liberer(r);
    return NumeroCourantGenre(GenreEleve, base);
  }
  std::uint32_t classe = 0, demi = 0, langue = 0, avecDate = 0, sansDate = 0;
};

// Whatever the course filter, a student's grid holds his class, then his parts ascending; a
// student in no class holds nothing.
TEST_F(GrilleEleveEcole, LaGrilleDUnEleveTientSaClasseEtSesParties) {
  ASSERT_EQ(TRelationRessourceEleve::ClasseDEleve(base, avecDate), classe);
  const TPaires attendu = {{classe, ClasseImp}, {std::min(demi, langue), PartieImp}, {std::max(demi, langue), PartieImp}};
  for (std::uint8_t filtre : {std::uint8_t{0}, std::uint8_t{BitImp(impAvecClassePourClasse)},
                              std::uint8_t{BitImp(impAvecClassePourClasse) | BitImp(impAvecPartiePourClasse)}})
    EXPECT_EQ(Ressources(avecDate, EleveImp, filtre), attendu) << int(filtre);
  EXPECT_TRUE(Ressources(sansDate, EleveImp, BitImp(impAvecClassePourClasse)).empty());
}

// The title: the name, the first name when asked, and the class in brackets when he has one.
TEST_F(GrilleEleveEcole, LeTitreDUnEleveNommeSaClasse) {
  TRessourcesGrilles grilles(base, EleveImp);
  const std::string nomClasse = TAccesClasses::GetNom(base, classe);
  EXPECT_EQ(grilles.TitreDeRessourceImp(avecDate, EleveImp, 0), "MARTIN (" + nomClasse + ")");
  EXPECT_EQ(grilles.TitreDeRessourceImp(avecDate, EleveImp, BitImp(impComplementPrenom)),
            "MARTIN Léa (" + nomClasse + ")");
  EXPECT_EQ(grilles.TitreDeRessourceImp(sansDate, EleveImp, BitImp(impComplementPrenom)), "DUPONT Hugo");
}

// The document: name, a blank, first name, a blank and the birth date; without birth date
// nothing after the last blank.
TEST_F(GrilleEleveEcole, LeDocumentDUnEleveSesNomsEtSaDateDeNaissance) {
  const std::string date = eleve::Texte(base, avecDate, eleve::TexteEleve::Date);
  ASSERT_FALSE(date.empty());
  EXPECT_EQ(NomDocumentRessourceImp(base, avecDate, EleveImp), "MARTIN Léa " + date);
  EXPECT_EQ(NomDocumentRessourceImp(base, sansDate, EleveImp), "DUPONT Hugo ");
}

}  // namespace
}  // namespace brevanor
