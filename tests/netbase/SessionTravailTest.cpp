// Work sessions, composite commands and the notifier of record changes.
#include <gtest/gtest.h>

#include "netbase/OutilsBase.h"
#include "netbase/OutilsReseau.h"
#include "netbase/SessionTravail.h"

namespace brevanor::test {

TEST(SessionTravail, OpensOnlyWhenItsClassAllowsAndAnnouncesEachChange) {
  auto ecouteur = CreerPossede<TEcouteurEssai>();
  const TypeEventId evenement = TNetSessionDeTravail::EvtSessionDeTravail();
  auto simple = CreerPossede<TNetSessionDeTravail>();
  simple->Ouvrir();
  EXPECT_FALSE(simple->EstOuverte());

  auto session = CreerPossede<TSessionEssai>();
  session->Editeur()->Abonner(ecouteur.get(), std::span<const TypeEventId>(&evenement, 1));
  session->Fermer();  // closed already: nothing
  session->Ouvrir();
  session->Ouvrir();  // open already: nothing
  EXPECT_TRUE(session->EstOuverte());
  session->Fermer();
  EXPECT_FALSE(session->EstOuverte());
  EXPECT_EQ(ecouteur->Objets(evenement).size(), 2u);
  session->Editeur()->Desabonner(ecouteur.get());
}

TEST(SessionTravail, CompositeCommandCarriesItsOrdersInRequestMode) {
  auto vide = CreerPossede<TCommandeReseauComposee>(false, false, nullptr);
  auto f = CreerPossede<TBinaryFormatter>();
  TFSModeRequete::Ecrire(vide.get(), f.get());
  // The parent's part (its parameters and the response flag), then a count of 0.
  const std::vector<std::uint8_t> attendu = Octets(f.get());
  ASSERT_EQ(attendu.size(), 5u);
  EXPECT_EQ(std::vector<std::uint8_t>(attendu.end() - 4, attendu.end()), (std::vector<std::uint8_t>{0, 0, 0, 0}));

  auto composee = CreerPossede<TCommandeReseauComposee>(false, false, nullptr);
  composee->Ajouter(Creer<TCommandeReseauComposee>(false, false, nullptr));
  composee->Ajouter(Creer<TNotificationsReseau>(nullptr));
  auto h = CreerPossede<TBinaryFormatter>();
  TFSModeRequete::Ecrire(composee.get(), h.get());
  const std::vector<std::uint8_t> octets = Octets(h.get());
  auto lue = CreerPossede<TCommandeReseauComposee>();
  auto l = Lecteur(octets);
  TFSModeRequete::Lire(lue.get(), l.get());
  ASSERT_EQ(lue->NombreOrdres(), 2);
  EXPECT_EQ(lue->Ordre(1)->NomClasse(), "TNotificationsReseau");
  EXPECT_EQ(lue->Traiter(), nullptr);

  // A count beyond the bytes left is the read error; nothing is kept.
  std::vector<std::uint8_t> faux = attendu;
  faux[faux.size() - 4] = 0xFF;
  auto cible = CreerPossede<TCommandeReseauComposee>();
  auto m = Lecteur(faux);
  EXPECT_THROW(TFSModeRequete::Lire(cible.get(), m.get()), platform::EErreurFlux);
  EXPECT_EQ(cible->NombreOrdres(), 0);
}

using Notifiant = BaseEssai;

TEST_F(Notifiant, SendsBatchesAtTheThresholdAndTheRestAtTheEnd) {
  auto n = CreerPossede<TNetNotifiantReseau>(5, 2);
  n->DefinirTailleLot(10);  // above the threshold: ignored
  EXPECT_EQ(n->GetTailleLot(), 2);
  n->DefinirSeuil(0);  // ignored
  EXPECT_EQ(n->GetSeuil(), 5);
  table->Ajouter(1);
  TypeQo::Premier(table->Curseur(), 0);
  for (int i = 0; i < 4; ++i) {
    auto c = CreerPossede<TCommandeModificationArticle>(table, MA_Modification);
    n->NotifierCommande(c.get());
  }
  EXPECT_EQ(n->NombreEnAttente(), 4);
  auto c = CreerPossede<TCommandeModificationArticle>(table, MA_Modification);
  n->NotifierCommande(c.get());
  EXPECT_EQ(n->NombreEnAttente(), 3);  // the first two went in one notification
  n->FinModifications();
  EXPECT_EQ(n->NombreEnAttente(), 0);

  // Through the base: a batch of modifications holds the notifications until its end.
  ASSERT_EQ(base->Enregistrer(), nullptr);  // the journal goes into an existing file
  base->CreerNotifiant(100, 10);
  ASSERT_TRUE(base->DebuterModifications());
  EXPECT_FALSE(base->DebuterModifications());
  base->Controle()->SetEcritureImmediate(true);
  table->Ajouter(2);
  table->Ajouter(3);
  EXPECT_EQ(base->Notifiant()->NombreEnAttente(), 2);
  base->TerminerModifications();
  EXPECT_EQ(base->Notifiant()->NombreEnAttente(), 0);
}

TEST_F(Notifiant, ChangeMarksTheBaseModifiedAndOnlyAWholeSaveClearsIt) {
  EXPECT_FALSE(base->GetModifiee());
  table->Ajouter(1);
  EXPECT_TRUE(base->GetModifiee());
  ASSERT_EQ(base->Enregistrer(), nullptr);
  EXPECT_FALSE(base->GetModifiee());
  table->Ajouter(ValeurRefusee);  // cannot be written
  EXPECT_NE(base->Enregistrer(), nullptr);
  EXPECT_TRUE(base->GetModifiee());
}

}  // namespace brevanor::test
