#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "core/services/ObjetEvent.h"

using namespace brevanor;

namespace {

// A subscriber that records what it is told and answers a chosen value.
class TAbonneTest : public TObjetAbonne {
  BV_CLASSE(TAbonneTest)

 public:
  explicit TAbonneTest(std::vector<TypeEventId>* journal = nullptr, bool reponse = true)
      : journal(journal), reponse(reponse) {}
  bool Notification(TObject* editeur, TypeEventId evenement, TObject* objet) override {
    recus.push_back(evenement);
    if (journal != nullptr) journal->push_back(evenement * 100 + ordre);
    dernierEditeur = editeur;
    dernierObjet = objet;
    return reponse;
  }
  std::vector<TypeEventId>* journal;
  bool reponse;
  int ordre = 0;
  std::vector<TypeEventId> recus;
  TObject* dernierEditeur = nullptr;
  TObject* dernierObjet = nullptr;
};

// A subscriber that offers IObjetAbonne itself, without the subscriber base class.
class TAbonneDirectTest : public TObjetInterfacable, public IObjetAbonne {
  BV_CLASSE(TAbonneDirectTest)

 public:
  void SAbonner(IObjetAbonnant* editeur, std::span<const TypeEventId> evenements) override {
    editeur->Abonner(this, evenements);
  }
  void SeDesabonner(IObjetAbonnant* editeur) override { editeur->Desabonner(this); }
  bool Notification(TObject*, TypeEventId evenement, TObject*) override {
    recus.push_back(evenement);
    return true;
  }
  std::vector<TypeEventId> recus;
};

// An object of ours with no interface at all.
class TSansInterfaceTest : public TObject {
  BV_CLASSE(TSansInterfaceTest)
};

BV_DEFINIR_CLASSE(TAbonneTest, TObjetAbonne)
BV_DEFINIR_CLASSE(TAbonneDirectTest, TObjetInterfacable, IObjetAbonne)
BV_DEFINIR_CLASSE(TSansInterfaceTest, TObject)

std::vector<TypeEventId> ListeDe(const TObjetAbonnant& p, TObject* abonne) {
  return p.GetAbonnements() == nullptr ? std::vector<TypeEventId>{} : p.GetAbonnements()->Valeur(abonne).Ids;
}

using Ids = std::vector<TypeEventId>;

}  // namespace

TEST(ObjetEvent, ListOperations) {
  using L = TypeListeEventId;
  const L a = L::DepuisTableau(Ids{5, 7});
  const L b = L::DepuisTableau(Ids{7, 5, 9});
  EXPECT_EQ(L::Union(a, b).Ids, (Ids{5, 7, 9}));
  EXPECT_EQ(L::Union(b, a).Ids, (Ids{7, 5, 9}));
  EXPECT_TRUE(L::Inclus(a, b));
  EXPECT_TRUE(L::StrictementInclus(a, b));
  EXPECT_FALSE(L::StrictementInclus(b, b));
  EXPECT_TRUE(L::Egales(L::DepuisTableau(Ids{7, 5}), a));
  EXPECT_TRUE(L::Differentes(a, b));
  EXPECT_EQ(L::Nombre(TousLesEvenements), 1);
  EXPECT_TRUE(L::Contient(TousLesEvenements, -1));
  EXPECT_EQ(L::Nombre(AucunEvenement), 0);
}

TEST(ObjetEvent, SubscribersAreToldOnlyOfTheirEvents) {
  auto editeur = CreerPossede<TObjetAbonnant>();
  auto cinqSept = CreerPossede<TAbonneTest>();
  auto tous = CreerPossede<TAbonneTest>();
  cinqSept->SAbonner(editeur.get(), Ids{5, 7});
  tous->SAbonner(editeur.get(), TousLesEvenements.Ids);
  TObject* parametre = cinqSept.get();
  for (TypeEventId e : {5, 6, 7}) editeur->Notifier(e, parametre);
  EXPECT_EQ(cinqSept->recus, (Ids{5, 7}));
  EXPECT_EQ(tous->recus, (Ids{5, 6, 7}));
  EXPECT_EQ(cinqSept->dernierEditeur, editeur.get());
  EXPECT_EQ(cinqSept->dernierObjet, parametre);

  cinqSept->SeDesabonner(editeur.get());
  tous->SeDesabonner(editeur.get());
  EXPECT_EQ(editeur->GetAbonnements()->GetNombre(), 0);
  editeur->Notifier(5, nullptr);
  EXPECT_EQ(cinqSept->recus.size(), 2u);
}

TEST(ObjetEvent, SubscriptionListsGrowByUnion) {
  auto editeur = CreerPossede<TObjetEvent>();
  auto abonne = CreerPossede<TAbonneTest>();
  editeur->Desabonner(abonne.get());  // never subscribed: nothing
  editeur->Notifier(1, nullptr);      // no subscriber: nothing
  editeur->Abonner(abonne.get(), Ids{});
  EXPECT_TRUE(ListeDe(*editeur, abonne.get()).empty());
  editeur->Abonner(abonne.get(), Ids{5});
  editeur->Abonner(abonne.get(), Ids{7});
  editeur->Abonner(abonne.get(), Ids{5});
  EXPECT_EQ(ListeDe(*editeur, abonne.get()), (Ids{5, 7}));

  // A subscriber to every event that then names 5 receives 5 only.
  auto tous = CreerPossede<TAbonneTest>();
  editeur->Abonner(tous.get(), TousLesEvenements.Ids);
  editeur->Abonner(tous.get(), Ids{5});
  EXPECT_EQ(ListeDe(*editeur, tous.get()), (Ids{5}));
  editeur->Notifier(6, nullptr);
  editeur->Notifier(5, nullptr);
  EXPECT_EQ(tous->recus, (Ids{5}));
  editeur->Desabonner(abonne.get());
  editeur->Desabonner(tous.get());
}

TEST(ObjetEvent, AFalseAnswerEndsThePass) {
  auto editeur = CreerPossede<TObjetAbonnant>();
  std::vector<TypeEventId> journal;
  std::vector<TPossede<TAbonneTest>> abonnes;
  for (int i = 0; i < 3; ++i) abonnes.push_back(CreerPossede<TAbonneTest>(&journal, true));
  // Subscribers are called in the order of their identities.
  std::vector<TAbonneTest*> ordre;
  for (auto& a : abonnes) ordre.push_back(a.get());
  std::sort(ordre.begin(), ordre.end());
  for (int i = 0; i < 3; ++i) ordre[static_cast<std::size_t>(i)]->ordre = i + 1;
  ordre[1]->reponse = false;
  for (auto& a : abonnes) editeur->Abonner(a.get(), Ids{4});
  editeur->Notifier(4, nullptr);
  EXPECT_EQ(journal, (Ids{401, 402}));
  EXPECT_TRUE(ordre[2]->recus.empty());
  for (auto& a : abonnes) editeur->Desabonner(a.get());
}

TEST(ObjetEvent, AnObjectThatIsNoSubscriberIsPassedOver) {
  auto editeur = CreerPossede<TObjetAbonnant>();
  auto autre = CreerPossede<TObjetAbonnant>();  // offers no IObjetAbonne
  auto abonne = CreerPossede<TAbonneTest>();
  editeur->Abonner(autre.get(), Ids{3});
  editeur->Abonner(abonne.get(), Ids{3});
  editeur->Notifier(3, nullptr);
  EXPECT_EQ(abonne->recus, (Ids{3}));
}

// Subscribers of several kinds, and objects that are none, subscribed to the same publisher and
// told by turns: each subscriber is told of its events, whatever its kind and those met before.
TEST(ObjetEvent, SubscribersOfSeveralKindsAreToldByTurns) {
  auto editeur = CreerPossede<TObjetAbonnant>();
  auto deBase = CreerPossede<TAbonneTest>();
  auto direct = CreerPossede<TAbonneDirectTest>();
  auto autreEditeur = CreerPossede<TObjetAbonnant>();  // offers no IObjetAbonne
  auto sansInterface = CreerPossede<TSansInterfaceTest>();
  auto deBaseTous = CreerPossede<TAbonneTest>();
  editeur->Abonner(deBase.get(), Ids{1, 3});
  editeur->Abonner(direct.get(), Ids{2, 3});
  editeur->Abonner(autreEditeur.get(), TousLesEvenements.Ids);
  editeur->Abonner(sansInterface.get(), TousLesEvenements.Ids);
  editeur->Abonner(deBaseTous.get(), TousLesEvenements.Ids);
  const Ids evenements{1, 2, 3, 3, 2, 1, 4, 3};
  for (TypeEventId e : evenements) editeur->Notifier(e, nullptr);
  EXPECT_EQ(deBase->recus, (Ids{1, 3, 3, 1, 3}));
  EXPECT_EQ(direct->recus, (Ids{2, 3, 3, 2, 3}));
  EXPECT_EQ(deBaseTous->recus, evenements);
  for (TObject* o : {static_cast<TObject*>(deBase.get()), static_cast<TObject*>(direct.get()),
                     static_cast<TObject*>(autreEditeur.get()), static_cast<TObject*>(sansInterface.get()),
                     static_cast<TObject*>(deBaseTous.get())})
    editeur->Desabonner(o);
}

TEST(ObjetEvent, EventIdentifiersFollowEachOther) {
  // Modules may take identifiers at start-up, so the test goes from the counter's value;
  // the counter starts at 0, so the very first identifier is 1.
  const TypeEventId avant = TObjetAbonnant::DernierEventId();
  EXPECT_GE(avant, 0);
  const TypeEventId premier = TObjetAbonnant::NouvelEventId();
  EXPECT_EQ(premier, avant + 1);
  EXPECT_EQ(TObjetAbonnant::NouvelEventId(), premier + 1);
  EXPECT_EQ(TObjetAbonnant::DernierEventId(), premier + 1);
}

// More subscribers than the pass keeps on the stack, with lists of every shape: each is told of
// the events its list holds, a list of one identifier other than -1 (the size of the list of
// every event) of those only, a list holding -1 with other identifiers of those it holds, and
// the list of every event of each one; the subscribers are told in the order of their identities.
TEST(ObjetEvent, EachListTellsItsSubscriberOfItsOwnEventsWhateverItsSizeAndPlace) {
  auto editeur = CreerPossede<TObjetAbonnant>();
  const std::vector<Ids> listes{{7}, TousLesEvenements.Ids, {5, 7}, {-1, 5}, {5}, {6, -1, 8}, {9}};
  std::vector<TypeEventId> journal;
  std::vector<TPossede<TAbonneTest>> abonnes;
  for (int i = 0; i < 21; ++i) abonnes.push_back(CreerPossede<TAbonneTest>(&journal, true));
  std::vector<TAbonneTest*> ordre;
  for (auto& a : abonnes) ordre.push_back(a.get());
  std::sort(ordre.begin(), ordre.end());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i]->ordre = static_cast<int>(i);
  // Subscriber i, in the order of identities, takes list i modulo 7.
  for (std::size_t i = 0; i < ordre.size(); ++i) editeur->Abonner(ordre[i], listes[i % listes.size()]);
  for (TypeEventId e : {5, 6, 7, 8, 9, -1, 4}) {
    journal.clear();
    editeur->Notifier(e, nullptr);
    Ids attendu;
    for (std::size_t i = 0; i < ordre.size(); ++i) {
      const Ids& liste = listes[i % listes.size()];
      if (liste == TousLesEvenements.Ids || std::find(liste.begin(), liste.end(), e) != liste.end())
        attendu.push_back(e * 100 + static_cast<TypeEventId>(i));
    }
    EXPECT_EQ(journal, attendu) << e;
  }
  for (auto& a : abonnes) editeur->Desabonner(a.get());
  journal.clear();
  editeur->Notifier(5, nullptr);
  EXPECT_TRUE(journal.empty());
}
