// The partition deletion command, its partition services faked and the message hook answered
// by script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/reference/classparts/SuppressionPartition.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"

namespace brevanor::test {

namespace {

// Runs the partition deletion command against faked services and a scripted message box. The
// fixture installs both on base 0; the fake supplies the references, the names and the current
// partition, and notes what it is told to delete. A reference found leads to a refusal message,
// otherwise a question is asked and the answer 6 lets the deletion go ahead. Tests steer a run
// through References, Reussite and reponse, then look at the recorded calls and messages.
struct TFaussesPartitionsSuppression : IPartitionsSuppression {
  std::uint8_t References = 0;
  std::uint8_t Demandees = 0;
  std::vector<std::uint32_t> Supprimees;
  bool Reussite = true;
  std::uint8_t ChercherReferencesPartition(std::uint8_t genres) override {
    Demandees = genres;
    // Only references of the genres asked for are answered, so a genre the command forgot to ask
    // about would go unseen.
    return References & genres;
  }
  std::string NomPartitionCourante(std::int32_t option) override { return option == 1 ? "<2A> Langues" : "Langues"; }
  std::uint32_t PartitionCourante() override { return 12; }
  bool ExecuterSuppressionPartition(std::uint32_t partition, std::uint8_t mode) override {
    EXPECT_EQ(mode, 0);
    // The partition is noted even when Reussite is false: the list holds attempts, not successes.
    Supprimees.push_back(partition);
    return Reussite;
  }
};

struct TMessageSuppression {
  std::string Texte;
  std::uint8_t Boutons;
};

}  // namespace

class SuppressionPartition : public ::testing::Test {
 protected:
  void SetUp() override {
    ServicesSuppressionPartition(contexte, 0).Partitions = &partitions;
    // The hook reads reponse when it is called, so a test can change the answer between two
    // commands.
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t boutons) {
      messages.push_back({texte, boutons});
      return reponse;
    };
  }
  TContexteApplication contexte;
  TFaussesPartitionsSuppression partitions;
  std::vector<TMessageSuppression> messages;
  std::int32_t reponse = 6;
};

TEST_F(SuppressionPartition, APartitionUsedByClassPartsIsRefusedWithTheClassPartReason) {
  partitions.References = 1u << ReferencePartitionParPartiesDeClasse;
  EXPECT_FALSE(brevanor::SupprimerPartition(contexte, 0));
  // Bits 0 and 3 are set: the command asks about two genres of reference in one call.
  EXPECT_EQ(partitions.Demandees, 0b1001);
  EXPECT_TRUE(partitions.Supprimees.empty());
  // A single message: after a refusal the question is not asked.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Texte, "La partition Langues ne peut pas être supprimée car des parties de classe en dépendent.");
  EXPECT_EQ(messages[0].Boutons, BoutonsMessageOk);
  // Numbers 0 and 2 have no refusal text.
  EXPECT_EQ(RaisonRefusPartition(0), "");
  EXPECT_EQ(RaisonRefusPartition(2), "");
}

TEST_F(SuppressionPartition, TheQuestionDecidesTheDeletion) {
  reponse = 7;  // No
  EXPECT_FALSE(brevanor::SupprimerPartition(contexte, 0));
  EXPECT_TRUE(partitions.Supprimees.empty());
  ASSERT_EQ(messages.size(), 1u);
  // The question uses the name of option 1, with the class, while the refusal uses the shorter
  // one.
  EXPECT_EQ(messages[0].Texte, "Voulez-vous supprimer la partition <2A> Langues ?");
  EXPECT_EQ(messages[0].Boutons, 3);

  reponse = 6;  // Yes: the partition of the settings goes; a failed order answers false
  EXPECT_TRUE(brevanor::SupprimerPartition(contexte, 0));
  EXPECT_EQ(partitions.Supprimees, std::vector<std::uint32_t>{12});
  partitions.Reussite = false;
  EXPECT_FALSE(brevanor::SupprimerPartition(contexte, 0));

  // No services on another base: nothing asked, false.
  EXPECT_FALSE(brevanor::SupprimerPartition(contexte, 3));
  // One question for each of the three commands on base 0; base 3 added none.
  EXPECT_EQ(messages.size(), 3u);
}

// The refusal has its title; the question keeps the box's own. A hook that takes the title
// sees it; one that does not (above) is still called.
TEST_F(SuppressionPartition, TheRefusalHasItsTitle) {
  std::vector<std::string> titres;
  // This hook replaces the fixture's and has a fourth parameter, the title. Its answer 7 means No,
  // so nothing is deleted when the question comes.
  DialoguesDonnees(contexte).AfficherMessage = [&](const std::string&, std::uint8_t, std::uint8_t,
                                                  const std::string& titre) {
    titres.push_back(titre);
    return 7;
  };
  partitions.References = 1u << ReferencePartitionParPartiesDeClasse;
  EXPECT_FALSE(brevanor::SupprimerPartition(contexte, 0));
  partitions.References = 0;
  EXPECT_FALSE(brevanor::SupprimerPartition(contexte, 0));
  // The refusal comes first, then the question once References is back to 0, whose title is empty.
  EXPECT_EQ(titres, (std::vector<std::string>{"Suppression impossible", ""}));
  EXPECT_EQ(AfficherMessageDonnees(&contexte, "?", GenreMessageInformation, 3), 7);
  EXPECT_EQ(titres.back(), "");
  DialoguesDonnees(contexte).AfficherMessage = nullptr;
  EXPECT_EQ(AfficherMessageDonnees(&contexte, "?", GenreMessageInformation, 3), 7) << "no hook: as Yes + No's cancel";
}

}  // namespace brevanor::test
