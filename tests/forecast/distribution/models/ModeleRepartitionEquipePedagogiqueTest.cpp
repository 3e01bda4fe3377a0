// The teaching team of a class on a base whose services and their class links are made through
// their orders: a subject with two services heads them with its subtotal, a subject alone has
// none, the election mode of a subject without a subject-MEF relation is "S", and a sort on the
// teacher moves a subject's block whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forecast/distribution/models/EssaiRepartiteur.h"
#include "forecast/distribution/models/ModeleRepartitionEquipePedagogique.h"
#include "model/courses/Classes.h"
#include "model/courses/Professeurs.h"
#include "model/forecast/LiensPrevision.h"

namespace brevanor::test {
namespace {

class ModeleRepartitionEquipePedagogiqueEssai : public RepartiteurEssai {
 protected:
  void SetUp() override {
    RepartiteurEssai::SetUp();
    Modele = std::make_unique<TModeleRepartitionEquipePedagogique>(contexte, 0);
    TypeClasse k;
    EcrireTexteCourt(&k.Nom, 16, "3A");
    classe = Ajouter(GenreTableClasse, &k);
  }
  std::uint32_t DansLaClasse(double heures, std::uint32_t matiere, std::uint32_t prof) {
    const std::uint32_t n = Service(heures);
    TypeServiceRepartition s;
    EXPECT_TRUE(LireServiceRepartition(base, n, s));
    s.Matiere = matiere;
    s.Professeur = prof;
    TResultatParCode* r = nullptr;
    EXPECT_EQ(CodesApresAppel(ExecuterModifierServiceRepartitionSurModele(base, n, s, &r), r), TTroisCodes{});
    EXPECT_EQ(CodesApresAppel(CreerLien(GenreRelationServiceRepartClasse, base, n, classe, 0, &r, 0), r), TTroisCodes{});
    return n;
  }
  // The rows as "service" or "S(subject)", with the hours.
  std::vector<std::string> Rangees() const {
    std::vector<std::string> v;
    for (const auto& l : Modele->Lignes)
      v.push_back((l.Service != 0 ? std::to_string(l.Service) : "S " + l.Textes[0]) + " " + l.Textes[4] +
                  (l.MatierePartagee ? " *" : ""));
    return v;
  }
  std::unique_ptr<TModeleRepartitionEquipePedagogique> Modele;
  std::uint32_t classe = 0;
};

TEST_F(ModeleRepartitionEquipePedagogiqueEssai, ASubjectWithTwoServicesHeadsThemWithItsSubtotal) {
  const std::uint32_t anglais = AjouterMatiere("Anglais");
  const std::uint32_t blanc = Prof("Blanc", 18), zola = Prof("Zola", 18), adam = Prof("Adam", 18);
  const std::uint32_t m1 = DansLaClasse(3, maths, zola), m2 = DansLaClasse(1.5, maths, blanc);
  const std::uint32_t a = DansLaClasse(2, anglais, adam);
  EXPECT_FALSE(Modele->Actualiser(0));
  ASSERT_TRUE(Modele->Actualiser(classe));
  EXPECT_EQ(Rangees(), (std::vector<std::string>{std::to_string(a) + " 2h00", "S Maths 4h30 *",
                                                 std::to_string(m1) + " 3h00 *", std::to_string(m2) + " 1h30 *"}));
  EXPECT_EQ(Modele->Lignes[0].Textes[1], "S");  // no subject-MEF relation
  EXPECT_EQ(Modele->Lignes[0].Textes[2].rfind("Adam", 0), 0u);
  EXPECT_EQ(Modele->TexteTotal, TexteModele("FicAffRepartitionEquipePedagogiqueTotal") + " 6h30");
  // On the teacher: Adam's English first; the Maths block moves whole after it, its
  // services by their teachers inside it.
  Modele->Trier(3);
  EXPECT_EQ(Rangees(), (std::vector<std::string>{std::to_string(a) + " 2h00", "S Maths 4h30 *",
                                                 std::to_string(m2) + " 1h30 *", std::to_string(m1) + " 3h00 *"}));
  // On the hours: the Maths block by its subtotal's 4h30, after English's 2h00.
  Modele->Trier(5);
  EXPECT_EQ(Rangees().front(), std::to_string(a) + " 2h00");
  EXPECT_EQ(Rangees()[1], "S Maths 4h30 *");
}

}  // namespace
}  // namespace brevanor::test
