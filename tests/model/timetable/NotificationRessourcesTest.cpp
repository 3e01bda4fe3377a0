// The publication of the resources a change touched: made for whoever is subscribed when it
// is made, under the genre's label in the language of that moment; nobody subscribed, nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/ChaineUnicode.h"
#include "kernel/Traduction.h"
#include "model/OutilsCours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Publieur.h"

namespace brevanor::test {

namespace {

struct TRecuRessources {
  std::string Sujet;
  std::vector<std::uint32_t> Ressources;
  bool operator==(const TRecuRessources&) const = default;
};

}  // namespace

class NotificationRessources : public BaseCoursEssai {
 protected:
  // Subscribes a recorder to the topic.
  void Ecouter(const TSujet& sujet) {
    ASSERT_TRUE(base->Publisher()->Abonner(sujet, &recus, [this](TPublisher*, const TSujet& reste, const void* objet) {
      recus.push_back({TPublisher::TexteSujet(reste), *static_cast<const std::vector<std::uint32_t>*>(objet)});
    }));
  }
  std::vector<TRecuRessources> recus;
};

TEST_F(NotificationRessources, EachPublicationReachesTheSubscribersOfItsMoment) {
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(contexte, 0);
  ASSERT_NE(facade, nullptr);
  TPublisherStd* publieur = base->Publisher();
  ASSERT_NE(publieur, nullptr);
  ASSERT_EQ(publieur->NombreAbonnements(), 0u);
  facade->NotifierRessources(2, std::vector<std::uint32_t>{4, 6});
  EXPECT_TRUE(recus.empty());

  // A subscriber of a leading part of the topic hears the genre's label and the list.
  Ecouter({"API"});
  facade->NotifierRessources(2, std::vector<std::uint32_t>{4, 6});
  facade->NotifierRessources(9, std::vector<std::uint32_t>{1});
  // The label follows its translation.
  TDictionnaire* dictionnaire = TDictionnaire::Obtenir();
  ASSERT_NE(dictionnaire, nullptr);
  TChaineUnicode* chaine = dictionnaire->ChaineParCle("WinRessourceClasse");
  ASSERT_NE(chaine, nullptr);
  const std::string avant = chaine->GetChaineUTF8();
  chaine->SetChaineUTF8("Division");
  facade->NotifierRessources(2, std::vector<std::uint32_t>{5});
  chaine->SetChaineUTF8(avant);
  TDictionnaire::Relacher();
  publieur->Desabonner(&recus);
  EXPECT_EQ(recus, (std::vector<TRecuRessources>{
                       {"ressource." + avant + ".", {4, 6}}, {"ressource.???.", {1}}, {"ressource.Division.", {5}}}));

  // Unsubscribed: nothing more; a subscriber of one genre's topic hears that genre only.
  recus.clear();
  facade->NotifierRessources(2, std::vector<std::uint32_t>{4});
  EXPECT_TRUE(recus.empty());
  Ecouter({"API", "ressource", "Salle"});
  facade->NotifierRessources(4, std::vector<std::uint32_t>{7, 8});
  facade->NotifierRessources(0, std::vector<std::uint32_t>{3});
  publieur->Desabonner(&recus);
  EXPECT_EQ(avant, "Classe");
  EXPECT_EQ(recus, (std::vector<TRecuRessources>{{"", {7, 8}}}));
}

}  // namespace brevanor::test
