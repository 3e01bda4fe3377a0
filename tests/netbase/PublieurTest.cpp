#include <gtest/gtest.h>
#include <array>
#include <cstring>

#include "netbase/OutilsZoK.h"
#include "netbase/Publieur.h"
#include "netbase/Transactions.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using PublieurZoK = BaseZoKEssai;

// What a subscriber received: the remaining words and the payload's first 32-bit word.
struct TRecuPublieur {
  TSujet Reste;
  std::uint32_t Charge = 0;
};

}  // namespace

TEST(Publieur, UnePublicationAtteintLeSujetExactPuisSesParentsSousUnSujetAllume) {
  auto p = CreerPossede<TPublisher>();
  std::vector<std::string> appels;
  const int a = 0, b = 0, c = 0;
  EXPECT_TRUE(p->Abonner({"a", "b"}, &a, [&](TPublisher*, const TSujet& r, const void*) {
    appels.push_back("ab:" + std::to_string(r.size()));
  }));
  EXPECT_TRUE(p->Abonner({"a"}, &b, [&](TPublisher*, const TSujet& r, const void*) {
    appels.push_back("a:" + (r.empty() ? std::string() : r[0]));
  }));
  EXPECT_TRUE(p->Abonner({"a", "c"}, &c, [&](TPublisher*, const TSujet&, const void*) { appels.push_back("ac"); }));
  EXPECT_FALSE(p->Abonner({"a", "b"}, &a, [](TPublisher*, const TSujet&, const void*) {}));
  p->Publier({"a", "b"}, nullptr);
  EXPECT_EQ(appels, std::vector<std::string>({"ab:0", "a:b"}));
  appels.clear();
  p->Desactiver({"a"}, false);
  p->Publier({"a", "b"}, nullptr);
  EXPECT_TRUE(appels.empty());
  p->Desactiver({"a"}, true);
  p->Desabonner(&b);
  p->Publier({"a", "b"}, nullptr);
  EXPECT_EQ(appels, std::vector<std::string>({"ab:0"}));
}

TEST_F(PublieurZoK, LesSujetsDeTableEtDAPI) {
  TPublisherStd* p = base->Publisher();
  TSujet s;
  p->SujetTable(table, 0, s, 0);
  EXPECT_EQ(s, TSujet({"NETQO", "ESSAI"}));
  p->SujetTable(table, 0, s, 12);
  EXPECT_EQ(s, TSujet({"NETQO", "ESSAI", "NotifGenerique", "12"}));
  p->SujetTable(table, 5, s, 0);
  EXPECT_EQ(s, TSujet({"NETQO", "ESSAI", "AvantSuppression"}));
  p->SujetAPI("conseil", 4, s, 3);
  EXPECT_EQ(s, TSujet({"API", "conseil", "ApresModification", "3"}));
  p->SujetAPIMots({"TEmploiDuTemps", "x"}, s);
  EXPECT_EQ(s, TSujet({"API", "TEmploiDuTemps", "x"}));

  struct {
    TSujet mots;
    std::int32_t evenement;
    std::optional<std::uint32_t> numero;
  } const cas[] = {{{"ApresModification", "345"}, 4, 345u},
                   {{"Inconnu"}, 0, std::nullopt},
                   {{}, 0, std::nullopt},
                   {{"AvantCreation", "x"}, 1, 0u}};
  for (const auto& c : cas) {
    std::optional<std::uint32_t> numero = 99u;
    EXPECT_EQ(TPublisherStd::DecoderSujet(c.mots, numero), c.evenement);
    EXPECT_EQ(numero, c.numero);
  }
}

TEST_F(PublieurZoK, UneTableNePublieQueSiOnADemandeSonSujetEtHorsDUneBaseLocale) {
  std::vector<TRecuPublieur> recus;
  TSujet sujet = {"NETQO", "ESSAI"};
  ASSERT_TRUE(base->Publisher()->Abonner(sujet, this, [&](TPublisher*, const TSujet& reste, const void* objet) {
    TRecuPublieur r{reste, 0};
    std::memcpy(&r.Charge, objet, 4);
    recus.push_back(r);
  }));
  table->Ajouter(1);
  EXPECT_TRUE(recus.empty());  // no one asked for the table's topic
  base->Publisher()->SujetTable(table, 0, sujet, 0);
  table->Ajouter(2);
  ASSERT_EQ(recus.size(), 2u);
  EXPECT_EQ(recus[0].Reste, TSujet({"AvantCreation"}));
  EXPECT_EQ(recus[0].Charge, 0u);  // the record's position, before its ident
  EXPECT_EQ(recus[1].Reste, TSujet({"ApresCreation", "2"}));
  recus.clear();
  table->Changer(2, 5);
  ASSERT_EQ(recus.size(), 2u);
  EXPECT_EQ(recus[0].Reste, TSujet({"AvantModification", "2"}));
  EXPECT_EQ(recus[1].Reste, TSujet({"ApresModification", "2"}));
  recus.clear();
  TNetTransaction* t = base->DebuterTransactionSansJournal();
  table->Ajouter(3);
  t->Annuler();
  EXPECT_TRUE(recus.empty());
}

TEST_F(PublieurZoK, LesSuspensionsDeLAPISeComptent) {
  TPublisherStd* p = base->Publisher();
  int recus = 0;
  ASSERT_TRUE(p->Abonner({"API"}, this, [&](TPublisher*, const TSujet&, const void*) { ++recus; }));
  p->SuspendreAPI();
  p->SuspendreAPI();
  p->ReprendreAPI();
  EXPECT_TRUE(p->EstDesactive({"API"}));
  p->PublierAPI("ressource", 0, nullptr, 0);
  EXPECT_EQ(recus, 0);
  p->ReprendreAPI();
  EXPECT_FALSE(p->EstDesactive({"API"}));
  p->ReprendreAPI();  // one too many: nothing
  EXPECT_EQ(p->GetCompteurSuspensionAPI(), 0);
  p->PublierAPI("ressource", 0, nullptr, 0);
  EXPECT_EQ(recus, 1);
  p->SuspendreAPI();
  EXPECT_TRUE(p->EstDesactive({"API"}));
}

// Publishers of bases of several kinds asked by turns: a base that is not local publishes, a
// base whose publications are suspended (a kind that can suspend them) does not, nor a local
// base nor a publisher without a base.
TEST_F(PublieurZoK, LesPublieursDeBasesDeGenresDiversATour) {
  TPossede<TNetBase> simple = CreerPossede<TNetBase>(nullptr, 0);  // not local
  TPossede<TNetBase> locale = CreerPossede<TNetBase>(nullptr, 4);
  ASSERT_FALSE(simple->EstLocale());
  ASSERT_TRUE(locale->EstLocale());
  ASSERT_FALSE(base->EstLocale());
  TPossede<TPublisherStd> deSimple = CreerPossede<TPublisherStd>(simple.get());
  TPossede<TPublisherStd> deLocale = CreerPossede<TPublisherStd>(locale.get());
  TPossede<TPublisherStd> sansBase = CreerPossede<TPublisherStd>();
  const std::array<TPublisherStd*, 4> publieurs = {base->Publisher(), deSimple.get(), deLocale.get(), sansBase.get()};
  std::array<int, 4> recus = {};
  std::array<int, 4> attendus = {};
  for (std::size_t i = 0; i < publieurs.size(); ++i)
    ASSERT_TRUE(publieurs[i]->Abonner({"API"}, this, [&recus, i](TPublisher*, const TSujet&, const void*) { ++recus[i]; }));
  for (int tour = 0; tour < 4; ++tour) {
    SCOPED_TRACE(tour);
    const bool suspendue = tour % 2 == 1;
    if (suspendue) base->SuspendrePublication();
    for (std::size_t i : {0u, 1u, 2u, 3u, 1u, 0u}) publieurs[i]->PublierAPI("ressource", 0, nullptr, 0);
    if (!suspendue) attendus[0] += 2;
    attendus[1] += 2;
    EXPECT_EQ(recus, attendus);
    if (suspendue) base->ReprendrePublication();
  }
  for (TPublisherStd* p : publieurs) p->Desabonner(this);
}

// A held topic keeps its publications (topic only) until the last of its holds is released;
// other topics pass. The base's own suspension silences the base's publications.
TEST_F(PublieurZoK, UnSujetRetenuAttendSaLiberation) {
  TPublisherStd* p = base->Publisher();
  std::vector<std::string> recus;
  ASSERT_TRUE(p->Abonner({"API"}, this, [&](TPublisher*, const TSujet& reste, const void* objet) {
    recus.push_back(TPublisher::TexteSujet(reste) + (objet != nullptr ? "+" : ""));
  }));
  const std::uint32_t charge = 7;
  TSujet retenu;
  p->SujetAPI("X", 4, retenu, 3);
  p->Retenir(retenu);
  p->Retenir(retenu);
  p->PublierAPI("X", 4, &charge, 3);
  p->PublierAPI("X", 4, &charge, 5);
  p->PublierAPI("X", 4, &charge, 3);
  p->Relacher(retenu);
  EXPECT_TRUE(p->EstRetenu(retenu));
  EXPECT_EQ(recus, std::vector<std::string>({"X.ApresModification.5.+"}));
  p->Relacher(retenu);
  EXPECT_FALSE(p->EstRetenu(retenu));
  EXPECT_EQ(recus, std::vector<std::string>({"X.ApresModification.5.+", "X.ApresModification.3.",
                                             "X.ApresModification.3."}));
  p->Relacher(retenu);  // one too many: nothing
  p->PublierAPI("X", 4, &charge, 3);
  EXPECT_EQ(recus.size(), 4u);

  base->SuspendrePublication();
  EXPECT_TRUE(base->PublicationSuspendue());
  p->PublierAPI("X", 4, &charge, 3);
  base->ReprendrePublication();
  base->ReprendrePublication();  // one too many: nothing
  EXPECT_FALSE(base->PublicationSuspendue());
  EXPECT_EQ(recus.size(), 4u);
  p->Desabonner(this);
}

// The holds of API topics by their words: a topic someone listens to (exactly or through a
// leading part) is held and its publications wait for the last release; a topic no one listens
// to is not held, and a release without its hold does nothing.
TEST_F(PublieurZoK, LesRetenuesDeSujetsDAPIParLeursMots) {
  TPublisherStd* p = base->Publisher();
  std::vector<std::string> recus;
  ASSERT_TRUE(p->Abonner({"API", "X"}, this, [&](TPublisher*, const TSujet& reste, const void*) {
    recus.push_back(TPublisher::TexteSujet(reste));
  }));
  TSujet retenu;
  p->SujetAPI("X", 4, retenu, 3);
  p->RetenirAPI("X", 4, 3);
  p->RetenirAPI("X", 4, 3);
  EXPECT_TRUE(p->EstRetenu(retenu));
  p->PublierAPI("X", 4, nullptr, 3);
  p->RelacherAPI("X", 4, 3);
  EXPECT_TRUE(recus.empty());
  p->RelacherAPI("X", 4, 3);
  EXPECT_FALSE(p->EstRetenu(retenu));
  EXPECT_EQ(recus, std::vector<std::string>({"ApresModification.3."}));
  // "XY" is not under "X": no one listens, nothing is held.
  TSujet autre;
  p->SujetAPI("XY", 4, autre, 3);
  p->RetenirAPI("XY", 4, 3);
  EXPECT_FALSE(p->EstRetenu(autre));
  p->RelacherAPI("XY", 4, 3);
  p->PublierAPI("XY", 4, nullptr, 3);
  p->PublierAPI("X", 0, nullptr, 0);
  EXPECT_EQ(recus, std::vector<std::string>({"ApresModification.3.", ""}));
  p->Desabonner(this);
}
