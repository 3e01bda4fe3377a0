// The delegate and guardian lists' editors: what each field's editor does with students managed
// or not, on the creation row or an existing row, and the typed names stored at their widths.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "meetings/ui/councils/models/ContenuParticipantsConseil.h"
#include "meetings/ui/councils/models/EssaiSessionsConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/courses/Eleves.h"
#include "model/people/Responsables.h"

namespace brevanor::test {
namespace {

using Ed = TEditeurConvoque;
using Ch = TChampConvoque;

TEST(EditeursConvoquesConseil, EachFieldOpensItsEditorByTheStudentsManagedRules) {
  struct Cas {
    std::uint8_t Genre;
    Ch Champ;
    bool Geres, Creation, NonDesignes, Occupe;
    Ed Attendu;
  };
  const Cas cas[] = {
      // Managed: existing rows are not edited here, the creation row chooses existing people.
      {GPC_Eleve, Ch::Nom, true, false, true, false, Ed::Rien},
      {GPC_Eleve, Ch::Naissance, true, false, false, false, Ed::Rien},
      {GPC_Eleve, Ch::Classe, true, false, false, false, Ed::Rien},
      {GPC_Eleve, Ch::Nom, true, true, false, false, Ed::ChoixPersonnes},
      {GPC_Eleve, Ch::Classe, true, true, false, false, Ed::Continuer},
      {GPC_ParentDEleve, Ch::Prenom, true, true, false, false, Ed::ChoixPersonnes},
      {GPC_ParentDEleve, Ch::Civilite, true, false, false, false, Ed::Rien},
      // Not managed: the creation row chooses while some are not designated, else types.
      {GPC_Eleve, Ch::Nom, false, true, true, false, Ed::ChoixPersonnes},
      {GPC_Eleve, Ch::Nom, false, true, false, false, Ed::Texte},
      {GPC_Eleve, Ch::Prenom, false, false, true, false, Ed::Texte},
      {GPC_Eleve, Ch::Naissance, false, false, false, false, Ed::Date},
      {GPC_ParentDEleve, Ch::Nom, false, false, false, false, Ed::Texte},
      {GPC_ParentDEleve, Ch::Civilite, false, false, false, false, Ed::Texte},
      {GPC_ParentDEleve, Ch::Naissance, false, true, false, false, Ed::Rien},
      // The class of a convoked delegate is kept; a free one or the creation row chooses.
      {GPC_Eleve, Ch::Classe, false, false, false, true, Ed::Refuse},
      {GPC_Eleve, Ch::Classe, false, false, false, false, Ed::ChoixClasse},
      {GPC_Eleve, Ch::Classe, false, true, false, true, Ed::ChoixClasse},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(EditeurConvoque(c.Genre, c.Champ, c.Geres, c.Creation, c.NonDesignes, c.Occupe), c.Attendu)
        << int(c.Genre) << " " << int(c.Champ) << " " << c.Geres << c.Creation << c.NonDesignes << c.Occupe;
  // The removal question only when not managed and everybody is designated.
  EXPECT_EQ(QuestionSuppressionConvoques(GPC_Eleve, false, true), "AffZOK_ElevesConseilsConfirmSuppression");
  EXPECT_EQ(QuestionSuppressionConvoques(GPC_ParentDEleve, false, true), "AffZOK_ResponsablesConseilsConfirmSuppression");
  EXPECT_EQ(QuestionSuppressionConvoques(GPC_Eleve, true, true), "");
  EXPECT_EQ(QuestionSuppressionConvoques(GPC_Eleve, false, false), "");
}

class EditeursConvoques : public EssaiSessionsConseil {};

TEST_F(EditeursConvoques, TypedNamesAreTrimmedAndCutToTheirWidthsNeverInsideACharacter) {
  essai::TDescriptionEcole d = essai::DescriptionPetiteEcole();
  essai::TEcoleConstruite ecole;
  ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, ecole)) << ecole.Erreur;
  ASSERT_FALSE(ecole.Classes.empty());
  // 24 letters then "é": the 25th character is two bytes in UTF-8.
  const std::string long25 = "  " + std::string(24, 'a') + "éxyz  ";
  std::string message;
  std::uint32_t eleve = 0;
  ASSERT_TRUE(CreerDelegueConseil(Base, {long25, "Jean  ", Lundi - 5000, ecole.Classes[0], 0}, eleve, message)) << message;
  TypeEleve e;
  ASSERT_TRUE(TEleve::LireArticle(Base, eleve, e));
  EXPECT_EQ(LireTexteCourt(&e.Nom), std::string(24, 'a') + "é");
  EXPECT_EQ(LireTexteCourt(&e.Prenom), "Jean");
  EXPECT_EQ(e.EstDelegue, 1);

  std::uint32_t responsable = 0;
  ASSERT_TRUE(CreerResponsableConseil(Base, {std::string(19, 'b') + "éé", long25, 0, 0, 0}, responsable, message)) << message;
  TypeResponsable r;
  ASSERT_TRUE(TAccesResponsables::LireArticle(Base, responsable, r));
  EXPECT_EQ(LireTexteCourt(&r.Nom), std::string(19, 'b') + "é");
  EXPECT_EQ(LireTexteCourt(&r.Prenoms), std::string(24, 'a') + "é");
  EXPECT_EQ(r.EstDelegue, 1);
  ASSERT_TRUE(ModifierResponsableConseil(Base, responsable, {" Martin ", "Paul", 0, 0, 0}, message)) << message;
  ASSERT_TRUE(TAccesResponsables::LireArticle(Base, responsable, r));
  EXPECT_EQ(LireTexteCourt(&r.Nom), "Martin");
  EXPECT_EQ(r.EstDelegue, 1);
  EXPECT_NE(MessageClasseRefusee(Base, ecole.Classes[0]).find(TraduireOuCle("WinAffParticipantConseilDelegueUtilise")),
            std::string::npos);
}

}  // namespace
}  // namespace brevanor::test
